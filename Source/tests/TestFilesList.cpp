/*
 * Builds the list of test sets and the list of tests in one set. TestFilesList finds the set
 * folder in its on-disk spelling, finishes interrupted saves there and lists the .sty files. It
 * keeps only the stories that pass the quiz-list check, and records each kept test's quiz path at
 * the same index. quizPath and getFileCount therefore rely on generateList having run.
 */
#include "tests/TestFilesList.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "tests/TestFiles.h"

namespace qor {

TestSets::TestSets(const std::string& externalFolder)
{
    // An unknown external folder leaves the set list empty.
    if (!externalFolder.empty())
        generateDirectoryList(kindFolder(externalFolder, kTestsFolderName));
}

TestFilesList::TestFilesList(std::string setName, const std::string& externalFolder)
    : m_setName(std::move(setName)), m_external(externalFolder)
{
    generateList();
}

void TestFilesList::generateList()
{
    // A missing set clears m_path and returns before listing anything.
    if (!TestFiles::existingSetFolder(m_external, m_setName, m_path)) {
        m_path.clear();
        return;
    }
    // A save cut short lists as the test it was finished into.
    fs::finishInterruptedWrites(m_path);
    if (!generateFileList(m_path, "sty", true))
        return;
    QorCat quizzes;
    quizzes.generateFileList(m_path, "tst", true);
    // Walking from the end keeps lower indices valid while items are deleted; a story for which
    // quizzes.isDuplicate is false is dropped.
    for (int i = count() - 1; i >= 0; --i)
        if (!quizzes.isDuplicate(getStringAtIndex(i)))
            deleteItemAtIndex(i);
    // Rebuilt in the order of the remaining stories, with an empty string where refForName finds
    // nothing, so both lists stay the same length.
    m_quizPaths.clear();
    for (int i = 0; i < count(); ++i)
        m_quizPaths.push_back(quizzes.refForName(getStringAtIndex(i)).value_or(std::string()));
}

std::string TestFilesList::quizPath(int index) const
{
    return validIndex(index) ? m_quizPaths[size_t(index)] : std::string();
}

TextBuffer TestFilesList::getFileCount(int index, std::string& testName, bool isTest, bool fromEditor,
                                       bool keepFormat) const
{
    testName.clear();
    // An invalid index answers a null block with testName left empty.
    if (!validIndex(index))
        return {};
    testName = getStringAtIndex(index);
    // isTest picks the quiz path, otherwise the story path; both are read through the same story
    // reader with the caller's flags.
    return TestFiles::getStoryFileFromURL(isTest ? quizPath(index) : storyPath(index), fromEditor, keepFormat);
}

}  // namespace qor
