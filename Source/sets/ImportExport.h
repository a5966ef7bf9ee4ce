#pragma once
// Export and import of sets between sites, in the export file format of
// sets/ExportFormat.h. Four kinds travel: custom option sets, drill text
// sets, comprehension test sets, and drill sets, whose file also carries
// every custom option set and drill text set their drills use.
//
// An export reads the set from the site, assembles the export file in
// memory and writes it atomically to a path outside the site's data
// folders (ObjUtils::checkOutSide): a failure leaves no file, or the file
// that was there, behind. Test files travel in their shifted form, drill
// set files as opaque bytes.
//
// An import reads and checks the whole export file first: the kind's
// marks in their order (a drill set: 22, its 20s, then only 21s), every
// name, every size. Only then does it touch the disk: each set it brings
// is written into a hidden staging folder inside its kind's folder, and
// when all are written each takes its place, a new set by a rename that
// never replaces, an existing one (only after the reader agreed) by
// moving it into the staging folder first and back should anything fail.
// The staging folder, with the sets replaced, goes at the end. A failed
// import leaves the site as it was.
//
// Set names of the file are compared with the site's ignoring letter case
// and resolve to the site's own set. Sets whose names begin with "#" ship
// with the system and are never replaced: one identical to the site's is
// taken as it is, any other is imported as a copy under a name the reader
// chooses, and the drill set is changed to use that copy.
//
// Both run in steps (ExchangeJob), so a progress panel can keep the event
// loop live. Faults are "Error" keys (ExchangeFault); nothing here shows
// a message.

#include "sets/ExportFormat.h"
#include "sets/SetKinds.h"
#include "shell/ObjUtils.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Export files larger than this are neither written nor read.
inline constexpr size_t kMaxExportFileBytes = size_t{256} << 20;
// The largest file of a set an export reads.
inline constexpr size_t kMaxExportedFileBytes = size_t{64} << 20;
// Set names a drill set refers to fit its 81-byte fields: 79 bytes.
inline constexpr size_t kDrillSetReferenceField = 80;
// Names of imported sets fit the export header: 99 bytes.
inline constexpr size_t kImportedSetNameField = exportfmt::kNameField;
inline constexpr const char* kImportExportFolderName = "ImportExport";

// What import and export need to know of a drill set file. The drills
// module reads drill set files and provides it.
class DrillSetLinks {
public:
    virtual ~DrillSetLinks() = default;
    // The custom option sets and the drill text sets the drill set's
    // sessions use (UTF-8 names, each once, letter case ignored, in the
    // order of first use). False when the bytes are no drill set file.
    virtual bool usedSets(std::string_view drillSetFile, std::vector<std::string>& optionSets,
                          std::vector<std::string>& textSets) const = 0;
    // Changes, in every session, the use of a set of the kind (letter case
    // ignored) to another name. False when the bytes are no drill set file
    // or the name does not fit.
    virtual bool renameUses(std::string& drillSetFile, SetKindId kind, std::string_view from,
                            std::string_view to) const = 0;
};

// A job done in steps.
class ExchangeJob {
public:
    virtual ~ExchangeJob() = default;
    // Does the next piece of work; false once the job has finished.
    virtual bool step() = 0;
    void runToEnd()
    {
        while (step()) {
        }
    }
    // The steps in all and those done, for a progress bar.
    virtual int stepCount() const = 0;
    virtual int stepsDone() const = 0;
    // The file or set being worked on (UTF-8).
    virtual const std::string& currentName() const = 0;
    virtual const ExchangeFault& fault() const = 0;
    bool failed() const { return fault().any(); }
};

class SetExport final : public ExchangeJob {
public:
    SetExport(SetKindId kind, std::string externalFolder = ObjUtils::externalPath(),
              const DrillSetLinks* links = nullptr);

    // Plans the export of a set of the kind into the file at exportPath,
    // which must lie outside the site's data folders ("InvalidExport").
    // A drill set's file is read here, and every set it uses must exist.
    // False with the fault; nothing is written then.
    bool begin(std::string_view setName, std::string exportPath);

    // Each step reads one file of a set; the last one writes the export.
    bool step() override;
    int stepCount() const override { return static_cast<int>(m_sources.size()) + 1; }
    int stepsDone() const override { return m_done; }
    const std::string& currentName() const override { return m_current; }
    const ExchangeFault& fault() const override { return m_fault; }

private:
    enum class SourceKind { OptionSet, DrillSet, StreamFile };
    struct Source {
        std::string path;
        std::string writtenName; // in the stream, escaped Mac OS Roman; "" for a set file
        std::string shownName;   // UTF-8, for progress and faults
        SourceKind kind;
        size_t block;
        bool last; // the last file of its block
    };
    struct Block {
        BlockHeader header;
        std::string data;
    };

    // The fault of a file that cannot be read: missing (or not to be
    // opened), or unreadable.
    static const char* sourceFaultKey(SourceKind kind, bool missing);
    bool setFault(const char* key, std::string name = {});
    bool addFileBlock(int32_t mark, std::string_view setName, std::string_view headerName,
                      const std::string& path, SourceKind kind);
    bool addFolderBlock(int32_t mark, std::string_view setName, const std::string& folder,
                        std::initializer_list<const char*> suffixes);
    void readSource(const Source& source);
    void writeExport();

    SetKindId m_kind;
    std::string m_external;
    const DrillSetLinks* m_links;
    std::string m_path;
    std::vector<Block> m_blocks;
    std::vector<Source> m_sources;
    size_t m_next = 0;
    int m_done = 0;
    bool m_finished = true;
    std::string m_current;
    ExchangeFault m_fault;
};

// A set of a drill set's export file that the site has already, or a
// "#" set the site has not in the same form.
struct ImportConflict {
    SetKindId kind;        // CustomOptions or DrillText
    std::string name;      // as the file names it
    std::string existing;  // the site's spelling; "" when the site lacks it
    bool readOnly = false; // "#": imported as a copy under newName
    std::string newName;
};

class SetImport final : public ExchangeJob {
public:
    SetImport(SetKindId kind, std::string externalFolder = ObjUtils::externalPath(),
              const DrillSetLinks* links = nullptr);
    ~SetImport() override;
    SetImport(const SetImport&) = delete;
    SetImport& operator=(const SetImport&) = delete;

    // Reads and checks the whole export file (at most kMaxExportFileBytes:
    // "ImportFileTooLargeErr"; "ImportFileOpenErr" when it cannot be read).
    // False with the fault. Nothing on disk changes.
    bool load(const std::string& exportPath);
    bool loadBytes(std::string bytes);

    // A drill set's: the sets of the file the site has (replaced once the
    // reader agrees) and the "#" sets that need a name for their copy.
    const std::vector<ImportConflict>& conflicts() const { return m_conflicts; }
    bool hasConflicts() const { return !m_conflicts.empty(); }
    // The conflicts as the conflict panel lists them, at most `limit` bytes
    // (a longer list is cut at a line and ends in "...").
    std::string conflictText(size_t limit = 2000) const;
    // The names of a kind the import will give its sets besides those the
    // site has: a new name must differ from them.
    std::vector<std::string> incomingNames(SetKindId kind) const;
    // Names the copy of a read-only conflict. False when the name breaks
    // the rules (the name rule, no leading "#", at most 79 bytes) or is
    // taken on the site or by the import.
    bool nameCopy(size_t conflict, std::string_view newName);

    // Starts writing: the new set's name (for a drill set, the drill set's
    // name; its sets keep theirs). False with the fault when the name is
    // refused or taken (the kind's duplicate-name key), when a "#" set has
    // no name for its copy, or when nothing was loaded.
    bool begin(std::string_view newSetName);

    bool step() override;
    int stepCount() const override { return static_cast<int>(m_steps.size()) + 1; }
    int stepsDone() const override { return m_done; }
    const std::string& currentName() const override { return m_current; }
    const ExchangeFault& fault() const override { return m_fault; }
    bool finished() const { return m_finished; }

private:
    struct Incoming {
        SetKindId kind;
        size_t block;
        std::string name;     // UTF-8, from the header
        std::string existing; // the site's set of that name: its path
        bool readOnly = false;
        bool useExisting = false; // a "#" set the site has in the same form
    };
    struct Target {
        SetKindId kind;
        size_t block;
        std::string name; // for progress and faults
        std::string finalPath;
        bool replace = false;
        std::string data; // a file kind's bytes when they differ from the block's
        bool ownData = false;
        std::string staged, old;
        bool swapped = false;
    };
    struct Step {
        size_t target;
        int file; // -1: the set file, or the set's folder
    };

    bool setFault(const char* key, std::string name = {});
    bool readBlocks();
    bool checkIncoming();
    void findConflicts();
    bool sameAsSite(const Incoming& in) const;
    bool planTarget(SetKindId kind, size_t block, const std::string& name, const std::string& existing);
    std::string stagingFolder(SetKindId kind);
    void writeStep(const Step& s);
    void swapAll();
    void unswap(size_t upTo);
    void cleanUp();

    SetKindId m_kind;
    std::string m_external;
    const DrillSetLinks* m_links;
    std::string m_bytes;
    std::vector<ExportBlock> m_blocks;
    std::vector<Incoming> m_incoming;
    std::vector<ImportConflict> m_conflicts;
    std::vector<size_t> m_conflictOf; // per conflict, its m_incoming index
    bool m_loaded = false;

    std::vector<Target> m_targets;
    std::vector<Step> m_steps;
    std::map<std::string, std::string> m_staging; // kind folder -> staging folder
    size_t m_next = 0;
    int m_done = 0;
    bool m_finished = true;
    bool m_keepStaging = false; // an old set could not be put back: it waits there
    std::string m_current;
    ExchangeFault m_fault;
};

// The folder export files are kept in by default, with a trailing "/";
// created (0777) when missing.
std::string importExportFolder(const std::string& externalFolder = ObjUtils::externalPath());

} // namespace qor
