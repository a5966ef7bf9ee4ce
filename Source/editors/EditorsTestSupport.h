#pragma once
// Test support for the editors: a site with drill text and test sets in a
// temporary folder, alerts recorded and answered from a script, and a
// host that stands in for an editor's panel. Included by tests only.

#include "base/Files.h"
#include "base/TempFolder.h"
#include "editors/EditorSaveFlow.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "tests/TestFiles.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qor::testing_editors {

// Alert buttons, as RecordingAlerts presses them (0-based).
inline constexpr int kYes = 0;
inline constexpr int kNo = 1;
inline constexpr int kCancel = 2;

struct EditorSite {
    EditorSite() : external(dir.path() + "/")
    {
        AppFolders f;
        f.external = external;
        f.internal = external + "Quorlinth/Resources/";
        f.sharedSupport = external + "Quorlinth/SharedSupport/";
        ObjUtils::setFolders(f);
        fs::makeFolder(external + "DrillText");
        fs::makeFolder(external + "Tests");
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
    }
    ~EditorSite() { installPlatform({}); }

    std::string path(const std::string& rel) const { return external + rel; }
    void drillSet(const std::string& set) const { fs::makeFolder(path("DrillText/" + set)); }
    void testSet(const std::string& set) const { fs::makeFolder(path("Tests/" + set)); }
    void drillText(const std::string& set, const std::string& name, const std::string& bytes) const
    {
        drillSet(set);
        fs::writeFileAtomic(path("DrillText/" + set + "/" + name + ".txt"), bytes);
    }
    // A test as the system stores it (shifted); no quiz file when `quiz`
    // is none.
    void test(const std::string& set, const std::string& name, const std::string& story,
              const std::optional<std::string>& quiz) const
    {
        testSet(set);
        fs::writeFileAtomic(path("Tests/" + set + "/" + name + ".sty"), shiftTestText(story));
        if (quiz)
            fs::writeFileAtomic(path("Tests/" + set + "/" + name + ".tst"), shiftTestText(*quiz));
    }
    // A file's bytes; none when it does not exist.
    std::optional<std::string> read(const std::string& rel) const
    {
        std::string out;
        if (fs::readFile(path(rel), out, 1u << 24) != fs::kNoErr)
            return std::nullopt;
        return out;
    }
    // A test file's content, unshifted.
    std::optional<std::string> readTest(const std::string& rel) const
    {
        std::optional<std::string> bytes = read(rel);
        if (bytes)
            bytes->resize(static_cast<size_t>(unshiftTestText(bytes->data(), static_cast<int32_t>(bytes->size()))));
        return bytes;
    }
    // The alerts shown: their keys, as no table is loaded.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        for (const auto& a : alerts.shown)
            out.push_back(a.message);
        return out;
    }

    TempFolder dir;
    std::string external;
    RecordingAlerts alerts;
};

// The panel of an editor: its text view, and the dialogs answered from
// what the test put in.
struct FakeEditorHost : EditorHost {
    std::string text() const override { return view; }
    void showText(const std::string& utf8) override
    {
        view = utf8;
        ++shown;
    }
    std::optional<EditorItem> runSaveDialog(const std::optional<std::string>& set,
                                            const std::optional<std::string>& name) override
    {
        saveDialogStarts.emplace_back(set, name);
        return saveAnswer;
    }
    std::optional<EditorOpenChoice> runOpenDialog() override
    {
        ++openDialogs;
        return openAnswer;
    }
    void runReadability(const std::string& utf8) override { readability.push_back(utf8); }

    std::string view;
    int shown = 0;
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> saveDialogStarts;
    std::optional<EditorItem> saveAnswer;
    int openDialogs = 0;
    std::optional<EditorOpenChoice> openAnswer;
    std::vector<std::string> readability;
};

} // namespace qor::testing_editors
