/*
 * Runs two modal helpers for tests: a story chooser whose model reports the picked path and set,
 * and the unpacking of each pending test pack into the internal folder under one progress panel.
 */
#include "tests/ui/TestPanels.h"

#include "shell/ObjUtils.h"
#include "tests/ui/LoadCompTestStoryPanel.h"
#include "tests/ui/UnpackProgressPanel.h"

namespace qor {

bool runLoadCompTestStory(QWidget* parent, const std::string& setPrefKey, const std::string& textPrefKey,
                          std::string& storyPath, std::string& setName, CurrentPrefs& prefs)
{
    LoadCompTestStory model(prefs, setPrefKey, textPrefKey);
    LoadCompTestStoryPanel panel(model, parent);
    panel.initialize();
    // The outputs are written after exec returns, whatever the result, so callers must check the
    // return value before using them.
    panel.exec();
    storyPath = model.testStoryFileName();
    setName = model.testStorySetName();
    return model.result();
}

int checkForTests(QWidget* parent, int edition)
{
    int done = 0;
    UnpackProgressPanel panel(parent);
    // A job that fails to start is skipped and not counted, and one that reports an error is not
    // counted either. For example, three jobs where one fails to start and one errors return 1.
    for (const TestPackJob& job : testPacksToUnpack(ObjUtils::externalPath(), edition, ObjUtils::internalPath())) {
        UnpackTests unpacker;
        if (!unpacker.startUnpackingInto(ObjUtils::internalPath(), ObjUtils::externalPath(), job.pack, job.set))
            continue;
        panel.unpack(unpacker);
        done += unpacker.hadError() ? 0 : 1;
    }
    return done;
}

}  // namespace qor
