#pragma once
// Export and import of sets between sites, in the export file format of
// sets/ExportFormat.h. Four kinds travel: custom option sets, drill text
// sets, comprehension test sets, and drill sets, whose file also carries
// every custom option set and drill text set their drills use.
//
// An export reads the set from the site a file at a time and writes the
// export file beside its place under a temporary name, which the last step
// renames into place, to a path outside the site's data folders
// (ObjUtils::checkOutSide) where nothing but a plain file is replaced: a
// failure leaves no file, or the file that was there, behind. Test files
// travel in their shifted form, drill set files as opaque bytes (as the
// application reads them: a record cut short at the end stays behind).
//
// An import reads the export file a piece at a time and checks it whole
// first: the kind's marks in their order (a drill set: 22, its 20s, then
// only 21s), every name, every size. Only then does it touch the disk:
// each set it brings is written into a hidden staging folder (".qimp...")
// inside its kind's folder, and when all are written and synced each
// takes its place, a new set by a rename that never replaces, an existing
// one (only after the reader agreed) by moving it into the staging folder
// first and back should anything fail. The rename is each set's commit.
// The staging folder, with the sets replaced, goes at the end. A failed
// import leaves the site as it was.
//
// A process that ends during an import (a crash, a kill) leaves its
// staging folder behind; recoverInterruptedImports cleans it up.
//
// Set names of the file are compared with the site's ignoring letter case
// and resolve to the site's own set. Sets whose names begin with "#" ship
// with the system and are never replaced: one identical to the site's is
// taken as it is, any other is imported as a copy under a name the reader
// chooses, and the drill set is changed to use that copy.
//
// Both run in steps (ExchangeJob), so a progress panel can keep the event
// loop live: an import's reading and checking as well as its writing.
// Faults are "Error" keys (ExchangeFault); nothing here shows a message.

#include "base/Files.h"
#include "sets/ExportFormat.h"
#include "sets/SetKinds.h"
#include "shell/ObjUtils.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Export files larger than this are neither written nor read.
inline constexpr size_t kMaxExportFileBytes = size_t{256} << 20;
// The largest file of a set an export reads.
inline constexpr size_t kMaxExportedFileBytes = size_t{64} << 20;
// The most bytes of a set name a drill session holds (in its 81-byte
// fields, which keep a terminator and one reserved byte).
inline constexpr size_t kDrillSessionSetNameMax = 79;
// Names of imported sets fit the export header's name field (99 bytes and
// the terminator).
inline constexpr size_t kImportedSetNameField = exportfmt::kNameField;
inline constexpr const char* kImportExportFolderName = "ImportExport";

// What import and export need to know of a drill set file. The drills
// module reads drill set files and provides it.
class DrillSetLinks {
public:
    virtual ~DrillSetLinks() = default;
    // The custom option sets and the drill text sets the drill set's
    // sessions use (UTF-8 names, each once, letter case ignored). False
    // when the bytes are no whole drill set file.
    virtual bool usedSets(std::string_view drillSetFile, std::vector<std::string>& optionSets,
                          std::vector<std::string>& textSets) const = 0;
    // Changes, in every session, the use of a set of the kind (letter case
    // ignored) to another name. False when the bytes are no drill set file
    // or the name does not fit.
    virtual bool renameUses(std::string& drillSetFile, SetKindId kind, std::string_view from,
                            std::string_view to) const = 0;
    // The drill set file as the application reads it: the drills and
    // sessions whole in it. A record cut short at its end, which the
    // application leaves out, is left out (a drill's session count then
    // says how many it keeps); a whole file comes back as it is.
    virtual std::string readablePart(std::string_view drillSetFile) const = 0;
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
    // which must lie outside the site's data folders ("InvalidExport");
    // anything there but a plain file (a folder, a pipe, a device, a link)
    // is never replaced ("ExportCreateErr"). A drill set's file is read
    // here, and every set it uses must exist. False with the fault; nothing
    // is written then.
    bool begin(std::string_view setName, std::string exportPath);

    // Each step reads one file of a set and appends it to the export file;
    // the last one fills in the block headers, syncs the file and puts it
    // in place.
    bool step() override;
    int stepCount() const override { return static_cast<int>(m_sources.size()) + 1; }
    int stepsDone() const override { return m_done; }
    const std::string& currentName() const override { return m_current; }
    const ExchangeFault& fault() const override { return m_fault; }

    // The files of the set folders that the export leaves out, known from
    // begin on: they carry their kind's extension, but the catalogue does
    // not list them (their names break the name rule: a leading blank, a
    // tab or another control byte, a character Mac OS Roman lacks; or they
    // are links or special files), so no reader of this site sees them in
    // the set either. Hidden files are no part of a set and are not
    // named. Each as "<set>/<file>" (UTF-8, control bytes as "?"). The
    // export goes on without them; the command tells the administrator.
    const std::vector<std::string>& leftOut() const { return m_leftOut; }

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
        uint64_t offset = 0; // of its header in the export file
    };

    // The fault of a file that cannot be read: missing (or not to be
    // opened), or unreadable.
    static const char* sourceFaultKey(SourceKind kind, bool missing);
    bool setFault(const char* key, std::string name = {});
    void planSetFile(int32_t mark, std::string_view setName, std::string_view headerName,
                     const std::string& path, SourceKind kind);
    bool planSetFolder(int32_t mark, std::string_view setName, const std::string& folder);
    void noteLeftOut(int32_t mark, std::string_view setName, const std::string& folder,
                     const std::vector<Source>& taken);
    bool planDrillSet(const std::string& name, const std::string& path);
    bool readSource(const Source& source, std::string& bytes);
    bool writeHeadersThrough(size_t block);
    bool append(std::string_view bytes);
    void exportSource(const Source& source);
    void finish();

    SetKindId m_kind;
    std::string m_external;
    const DrillSetLinks* m_links;
    std::string m_path;
    std::vector<Block> m_blocks;
    std::vector<Source> m_sources;
    std::string m_drillSetFile; // a drill set's file as read when planned
    std::vector<std::string> m_leftOut;
    fs::AtomicFileWriter m_out;
    size_t m_headersWritten = 0;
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
    std::string siteName;  // the site's spelling; "" when the site lacks it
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

    // Starts reading an export file. It must lie outside the site's data
    // folders ("InvalidImport"), be a plain file that opens
    // ("ImportFileOpenErr") and hold at most kMaxExportFileBytes
    // ("ImportFileTooLargeErr"). The steps then read it a piece at a time,
    // check it whole and find the conflicts; nothing on disk changes. False
    // with the fault.
    bool startLoad(const std::string& exportPath);
    // startLoad and its steps at once.
    bool load(const std::string& exportPath);
    // An export file at hand (tests, the fuzz target), checked at once.
    bool loadBytes(std::string bytes);
    bool loaded() const { return m_phase == Phase::Loaded; }

    // A drill set's: the sets of the file the site has (replaced once the
    // reader agrees) and the "#" sets that need a name for their copy.
    const std::vector<ImportConflict>& conflicts() const { return m_conflicts; }
    bool hasConflicts() const { return !m_conflicts.empty(); }
    // Whether some conflict replaces a set of the site; whether some is
    // the copy of a "#" set.
    bool replacesSets() const;
    bool copiesShippedSets() const;
    // The conflicts as the conflict panel lists them, each line ending in
    // CR, at most `limit` bytes (a longer list is cut at a line and ends
    // in "...").
    std::string conflictText(size_t limit = 2000) const;
    // The names of a kind the import will give its sets besides those the
    // site has: a new name must differ from them.
    std::vector<std::string> incomingNames(SetKindId kind) const;
    // Names the copy of a read-only conflict. False when the name breaks
    // the rules (the name rule, no leading "#", what a drill session holds)
    // or is taken on the site or by the import.
    bool nameCopy(size_t conflict, std::string_view newName);

    // Starts writing, once loaded: the new set's name (for a drill set, the
    // drill set's name; its sets keep theirs). False with the fault when
    // the name is refused or taken (the kind's duplicate-name key) or a "#"
    // set has no name for its copy (the job stays loaded, to begin again),
    // or with the load's own fault when the load failed.
    bool begin(std::string_view newSetName);

    // The load's steps, then the writing's.
    bool step() override;
    int stepCount() const override;
    int stepsDone() const override;
    const std::string& currentName() const override { return m_current; }
    const ExchangeFault& fault() const override { return m_fault; }

private:
    enum class Phase { Idle, Reading, Checking, Loaded, Writing, Done };
    struct Incoming {
        SetKindId kind;
        size_t block;
        std::string name;         // UTF-8, from the header
        std::string existingPath; // the site's set of that name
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
    struct Staging {
        std::string path;
        int lockFd = -1; // held while the import runs
    };

    bool setFault(const char* key, std::string name = {});
    // A fault that leaves the job as it was (a name refused at the start).
    bool refuse(const char* key, std::string name);
    void reset();
    void readPiece();
    void checkPiece();
    void failAsReader();
    bool expectedMark(int32_t mark) const;
    bool checkIncoming();
    void findConflicts();
    bool sameAsSite(const Incoming& in) const;
    std::string_view blockData(size_t block) const;
    bool planWriting(const std::string& name);
    bool planTarget(SetKindId kind, size_t block, const std::string& name, const std::string& existingPath);
    std::string stagingFolder(SetKindId kind);
    void writeStep(const Step& s);
    bool syncStaged();
    void swapAll();
    void unswap(size_t upTo);
    void cleanUp();

    SetKindId m_kind;
    std::string m_external;
    const DrillSetLinks* m_links;
    Phase m_phase = Phase::Idle;

    // Loading.
    std::string m_bytes;
    int m_fd = -1;
    size_t m_fileSize = 0;
    size_t m_piecesRead = 0;
    std::unique_ptr<ExportReader> m_reader;
    ExportBlock m_block; // the block being read
    std::vector<ExportBlock> m_blocks;
    std::vector<Incoming> m_incoming;
    std::vector<ImportConflict> m_conflicts;
    std::vector<size_t> m_conflictOf; // per conflict, its m_incoming index

    // Writing.
    std::vector<Target> m_targets;
    std::vector<Step> m_steps;
    std::map<std::string, Staging> m_staging; // kind folder -> its staging folder
    size_t m_next = 0;
    int m_done = 0;
    bool m_keepStaging = false; // an old set could not be put back: it waits there
    std::string m_current;
    ExchangeFault m_fault;
};

// Cleans up after imports that ended without cleaning up (the process
// crashed or was killed): in every kind folder of the site, each hidden
// staging folder no running import holds. A set the interrupted swap had
// moved aside goes back to its place when that place is still empty (the
// swap did not complete); when its place holds the new set, it was
// replaced as the reader agreed and goes with the rest. Answers the number
// of sets put back.
int recoverInterruptedImports(const std::string& externalFolder = ObjUtils::externalPath());

// The folder export files are kept in by default, with a trailing "/";
// created (0777) when missing.
std::string importExportFolder(const std::string& externalFolder = ObjUtils::externalPath());

} // namespace qor
