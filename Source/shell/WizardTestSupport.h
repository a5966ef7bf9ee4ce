/*
 * Stands in for the launcher's settings and window in tests. FakeWizardSettings answers every
 * query from its public fields and maps, and falls back to fixed defaults for keys never set. Each
 * write is also recorded in `stored`. LoggingWizardWindow appends "hide" and "show" to a log
 * shared with the test, so a task's window moves and its posted notification can be checked as one
 * sequence.
 */
#pragma once
// Test support: the launcher's settings in memory, with the defaults a
// reader's preferences give, and a launcher window that logs its moves.

#include "shell/WizardModel.h"

#include <map>
#include <string>
#include <vector>

namespace qor::testing_wizard {

class FakeWizardSettings final : public WizardSettings {
public:
    int edition() const override { return editionNumber; }
    std::string userName() const override { return user; }
    // Edition 1 counts as administrator whatever `admin` holds, so single-reader cases need not
    // set it.
    bool isAdmin() const override { return admin || editionNumber == 1; }
    WizardLockouts lockouts() const override { return site; }
    int baseReadingSpeed() const override { return brs; }

    std::string stringValue(std::string_view key) const override
    {
        auto it = strings.find(std::string(key));
        if (it != strings.end())
            return it->second;
        // An unset TabLabel reads as the course page; any other unset string reads empty.
        return key == wizardkey::kTabLabel ? std::string(wizardpage::kCourse) : std::string();
    }
    int intValue(std::string_view key) const override
    {
        auto it = ints.find(std::string(key));
        if (it != ints.end())
            return it->second;
        // An unset TipNumber reads 1; any other unset int reads 0, so an unset LastAdminMode
        // selects row 0.
        return key == wizardkey::kTipNumber ? 1 : 0;
    }
    bool boolValue(std::string_view key) const override
    {
        auto it = bools.find(std::string(key));
        return it != bools.end() ? it->second : true;  // every switch the launcher reads is on by default
    }
    void setStringValue(std::string_view key, const std::string& value) override
    {
        strings[std::string(key)] = value;
        // Each setter appends its key, so an empty `stored` proves nothing was written, and a
        // repeated write appears twice.
        stored.push_back(std::string(key));
    }
    void setIntValue(std::string_view key, int value) override
    {
        ints[std::string(key)] = value;
        stored.push_back(std::string(key));
    }
    void setBoolValue(std::string_view key, bool value) override
    {
        bools[std::string(key)] = value;
        stored.push_back(std::string(key));
    }

    int editionNumber = 3;
    std::string user = "Ann";
    bool admin = false;
    WizardLockouts site;
    int brs = 0;
    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::vector<std::string> stored;  // the keys written, in order
};

class LoggingWizardWindow final : public WizardWindow {
public:
    explicit LoggingWizardWindow(std::vector<std::string>& log) : m_log(log) {}
    void hideForTask() override { m_log.push_back("hide"); }
    void showAfterTask() override { m_log.push_back("show"); }

private:
    // Held by reference: the vector passed in must outlive the window.
    std::vector<std::string>& m_log;
};

}  // namespace qor::testing_wizard
