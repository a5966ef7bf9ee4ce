#pragma once
// Test results in the application: the reader's own results (task 102)
// and the administrator's commands to view, remove and export readers'
// results (1023, 1025, 1027), each for the administrator only.

#include "shell/ui/AppModule.h"
#include "tests/ui/ResultsPanels.h"

#include <memory>

namespace qor {

class ScoresFileStore;

class ResultsMenus final : public AppModule {
public:
    // Over the application's score store (not owned); without one, over a
    // store of the module's own on the site's files.
    explicit ResultsMenus(ScoreStore* scores = nullptr);
    ~ResultsMenus() override;

    std::string_view moduleName() const override { return "results"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

    // What the panels work with: the store, the site's settings and the
    // filter of the reader logged on, the site's folder.
    ResultsContext context() const;

private:
    std::unique_ptr<ScoresFileStore> m_own;
    ScoreStore* m_scores;
};

// Task 102: the results of the reader logged on. The reading window is
// hidden while the panel is up.
void viewOwnTestResults(QWidget* window, const ResultsContext& context, QorAdmin& admin);
// The administrator's commands ("AdminOnly" for anyone else). In the
// single-user edition removing and exporting work on the reader logged on.
void viewUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin);
void clearUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin);
void exportUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin);

} // namespace qor
