#pragma once
// Comprehension tests in the application: File > Open Test Story..., and
// the two tests of the Train menu (task codes 100 and 101).

#include "shell/ui/AppModule.h"

namespace qor {

class ScoreStore;

class TestMenus final : public AppModule {
public:
    // `scores`: the reader's score store, for the marks of the tests taken.
    explicit TestMenus(ScoreStore* scores = nullptr) : m_scores(scores) {}
    std::string_view moduleName() const override { return "tests"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    ScoreStore* m_scores;
};

// Open Test Story...: refused while the site locks test stories out;
// otherwise the story chooser, and the chosen story as reading material
// (it then joins the recent documents).
void openTestStory(const AppContext& app);

} // namespace qor
