#pragma once
// A site with a reader logged on, an in-memory score store and a fake
// clock: what the test-flow tests, core and panels alike, start from.

#include "base/Clock.h"
#include "display/CurrentOptions.h"
#include "tests/TestFlows.h"
#include "tests/TestsTestSupport.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"
#include "users/ScoreRecord.h"

#include <string>
#include <vector>

namespace qor::testing_tests {

// The score store as the user store reaches it, in memory.
class MemoryScores final : public ScoreStore {
public:
    std::vector<ScoreRecord> scores(const std::string&) override { return list; }
    bool addScore(const std::string&, const ScoreRecord& s) override
    {
        list.push_back(s);
        return true;
    }
    int currentBRS(const std::string&) override { return brs; }
    std::vector<ScoreRecord> list;
    int brs = 0;
};

struct Reader : TestSite {
    Reader() : admin(external, 3), prefs(admin)
    {
        admin.createUsersDirectory();
        admin.setTheUser("Ann");
        admin.setScoreStore(&store);
        admin.setClock(&clock);
        prefs.loadPrefsFileForUser("Ann");
        options.setUserFolderSource([this] { return external + "Users/Ann/"; });
        options.loadOptionsFile();
    }
    ~Reader() { admin.logoff(); }

    // A test of a set: its story and quiz, plain.
    ChosenTest test(const std::string& set, const std::string& name, const std::string& story,
                    const std::string& quiz)
    {
        put(set, name + ".sty", story);
        put(set, name + ".tst", quiz);
        return {this->set(set) + name + ".sty", this->set(set) + name + ".tst", set, name};
    }

    FakeClock clock;
    MemoryScores store;
    QorAdmin admin;
    CurrentPrefs prefs;
    CurrentOptions options;
};

}  // namespace qor::testing_tests
