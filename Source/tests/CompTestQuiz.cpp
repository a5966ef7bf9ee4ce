/*
 * Keeps a comprehension test being edited and moves it to and from the quiz format. The setters
 * store texts the way the records keep them. readQuiz sorts a quiz text into the 100 records using
 * the line kinds that QuizTool reports, and overflowOf walks the same lines to say what readQuiz
 * would lose. quizText writes the records back out. checkTheTest returns the first problem
 * together with the field to focus. validateTheTest shows that problem and moves
 * m_nCurrentQuestion and m_nCurrentSet to it. The save methods run checkSave first, then write
 * through TestFiles and report any failure in an alert.
 */
#include "tests/CompTestQuiz.h"

#include "base/Files.h"
#include "base/NameRule.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "tests/QuizTool.h"
#include "tests/TestFiles.h"

#include <algorithm>

namespace qor {

namespace {

// Keeps at most kQuizTextField - 1 = 255 bytes, counted as bytes rather than characters; substr
// clamps, so a shorter text comes through whole.
std::string cut(std::string_view text)
{
    return std::string(text.substr(0, kQuizTextField - 1));
}

// A text as the records keep it: leading spaces would be read back as part
// of the label, so they go; then at most 255 bytes.
std::string recordText(std::string_view text)
{
    // Only the space character is stripped, not tabs. An empty or all-space text gives npos and
    // becomes empty, and for a question that marks the record unused. For example, "  Why?" is
    // stored as "Why?".
    size_t from = text.find_first_not_of(' ');
    return from == std::string_view::npos ? std::string() : cut(text.substr(from));
}

// A question or choice line without its label: everything up to and
// including the first space, then any further spaces.
std::string_view withoutLabel(std::string_view line)
{
    // For example, "B.   Two" has its first space at 2 and its first non-space at 5, giving "Two".
    // "2." has no space and gives an empty view, and so does "B. " with nothing after its label.
    size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return {};
    size_t from = line.find_first_not_of(' ', space);
    return from == std::string_view::npos ? std::string_view() : line.substr(from);
}

// Longer texts are silently cut here; overflowOf is what reports them.
std::string dropLabel(const std::string& line)
{
    return cut(withoutLabel(line));
}

// A text that would not come back as it was written: a line break splits
// its line, a tab or another control byte is cleaned away on reading.
bool hasControlByte(const std::string& text)
{
    // The cast matters because, where char is signed, bytes of 128 and above are negative and
    // would otherwise count as control bytes; those bytes occur in Mac OS Roman and UTF-8 text.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// choiceField is only read for QuizField::Choice; for other fields it stays 0.
QuizProblem problem(const char* key, int q, int page, QuizField field, int choiceField = 0)
{
    QuizProblem p;
    p.key = key;
    p.question = q;
    p.page = page;
    p.field = field;
    p.choiceField = choiceField;
    return p;
}

// Turns a slot into a page and a field on that page: slot 4 (E) gives page 1, field 1, and slot 7
// (H) gives page 2, field 1.
QuizProblem choiceProblem(const char* key, int q, int slot)
{
    return problem(key, q, slot / kChoicesPerPage, QuizField::Choice, slot % kChoicesPerPage);
}

// Only kNotAFile gets a message that names the test and the set; every other status shows the
// generic "TestSaveErr".
void showSaveFailure(int status, std::string_view testName, std::string_view setName)
{
    if (status == fs::kNotAFile)
        QorAlert::message(localizedFormat("TestNotAFile", table::kError, {testName, setName}), kAlertOK,
                          kSeverityInformational);
    else
        QorAlert::showErrorKey("TestSaveErr");
}

}  // namespace

// Counts every non-empty slot, whether or not there are gaps between them: choices A and C count
// as 2.
int QuestionRecord::choiceCount() const
{
    return static_cast<int>(std::count_if(sAnswer.begin(), sAnswer.end(), [](const auto& s) { return !s.empty(); }));
}

// Also resets the current question and page and forgets the last problem, so nothing left over
// from an earlier validation points into the new test.
void CompTestQuiz::clear()
{
    m_story.clear();
    m_aQuestions.fill(QuestionRecord{});
    m_nCurrentQuestion = 0;
    m_nCurrentSet = 0;
    m_lastProblem.reset();
}

// An out-of-range index is ignored without any report, as in the other setters.
void CompTestQuiz::setQuestion(int q, std::string_view text)
{
    if (q >= 0 && q < kMaxQuestions)
        record(q).sQuestion = recordText(text);
}

void CompTestQuiz::setChoice(int q, int slot, std::string_view text)
{
    if (q >= 0 && q < kMaxQuestions && slot >= 0 && slot < kMaxChoices)
        record(q).sAnswer[static_cast<size_t>(slot)] = recordText(text);
}

// The slot does not need to hold text here; checkTheTest reports a mark on an empty slot as
// "AnswerNotValidErr".
void CompTestQuiz::setCorrect(int q, int slot)
{
    if (q >= 0 && q < kMaxQuestions && slot >= 0 && slot < kMaxChoices)
        record(q).nCorrectAnswer = slot;
}

// Empties every record but leaves the story and the current position as they were.
int CompTestQuiz::readQuiz(std::string_view quizText)
{
    m_aQuestions.fill(QuestionRecord{});
    QuizTool tool;
    tool.initalize(quizText);
    int lines = tool.generateLines();
    // q starts at -1, so choice lines before the first question fall into the skip below, and the
    // return value is 0 when there is no question.
    int q = -1;
    int slot = 0;
    for (int i = 0; i < lines; ++i) {
        if (tool.isQuestion(i)) {
            // A 101st question ends the reading entirely; nothing after it is read.
            if (q + 1 >= kMaxQuestions)
                break;
            ++q;
            slot = 0;
            record(q).sQuestion = dropLabel(tool.getSentence(i));
            continue;
        }
        if (q < 0 || slot >= kMaxChoices)
            continue;  // before the first question, or beyond the ninth choice
        // The slot is the choice's position under its question, not its letter: "   B. Monday" as
        // the first choice goes into slot 0.
        record(q).sAnswer[static_cast<size_t>(slot)] = dropLabel(tool.getSentence(i));
        if (tool.isCorrect(i))
            record(q).nCorrectAnswer = slot;
        ++slot;
    }
    return q + 1;
}

std::optional<CompTestQuiz::Overflow> CompTestQuiz::overflowOf(std::string_view quizText)
{
    QuizTool tool;
    tool.initalize(quizText);
    int lines = tool.generateLines();
    int q = -1;
    int choices = 0;
    // Follows the same line walk as readQuiz. The tenth choice returns before its length is
    // checked, and lines before the first question are never checked.
    for (int i = 0; i < lines; ++i) {
        bool question = tool.isQuestion(i);
        if (question) {
            ++q;
            choices = 0;
        } else if (q < 0) {
            continue;  // before the first question: never read
        } else if (++choices > kMaxChoices) {
            return Overflow{q, Overflow::TooManyChoices};
        }
        // The check is >= 256 because cut keeps 255 bytes. Extra spaces after the label do not
        // count toward the length.
        if (withoutLabel(tool.getSentence(i)).size() >= kQuizTextField)
            return Overflow{q, Overflow::TextTooLong};
    }
    // Reports the last question that was read; std::max gives 0 when no question was read at all.
    if (tool.cutShort())
        return Overflow{std::max(q, 0), Overflow::TooManyLines};
    return std::nullopt;
}

std::string CompTestQuiz::quizText() const
{
    // An empty result is what checkSave refuses as unwritable.
    if (record(0).empty())
        return {};
    for (const auto& r : m_aQuestions)
        if (!r.empty() && r.choiceCount() == 0)
            return {};
    std::string out;
    int number = 0;
    for (const auto& r : m_aQuestions) {
        if (r.empty())
            continue;
        // Numbers count only used records, so a gap renumbers the questions that follow it. Each
        // line ends in CR alone.
        out += std::to_string(++number) + ". " + r.sQuestion + "\r";
        for (int j = 0; j < kMaxChoices; ++j) {
            const std::string& choice = r.sAnswer[static_cast<size_t>(j)];
            if (choice.empty())
                continue;
            // The mark and the three spaces are the same width, so the columns line up. The letter
            // comes from the slot, so empty slots leave gaps in the letters, for example "   B.
            // Monday\r  *D. Friday\r".
            out += j == r.nCorrectAnswer ? "  *" : "   ";
            out += static_cast<char>('A' + j);
            out += ". " + choice + "\r";
        }
    }
    return out;
}

std::optional<QuizProblem> CompTestQuiz::checkTheTest() const
{
    if (m_story.empty())
        return problem("StoryFieldEmptyErr", 0, 0, QuizField::Story);
    if (record(0).empty())
        return problem("Missing1stQuestionErr", 0, 0, QuizField::Question);

    // Once an empty record is seen, the next used record is an error, reported on the empty record
    // just before it: {used, empty, used} gives question 1.
    bool gap = false;
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& r = record(q);
        if (r.empty()) {
            if (r.choiceCount() > 0)
                return problem("BlankQuestionWithChoiceErr", q, 0, QuizField::Question);
            gap = true;
            continue;
        }
        if (gap)
            return problem("EmptyQuestionErr", q - 1, 0, QuizField::Question);
        bool sawEmpty = false;
        for (int slot = 0; slot < kMaxChoices; ++slot) {
            bool isEmpty = r.sAnswer[static_cast<size_t>(slot)].empty();
            // A choice after an empty slot is reported at the later slot: {"a","","c"} gives page
            // 0, field 2.
            if (!isEmpty && sawEmpty)
                return choiceProblem("EmptyChoiceErr", q, slot);
            sawEmpty = sawEmpty || isEmpty;
        }
        // This also catches a question with no choices, because no choice ever follows an empty
        // slot in that case.
        if (r.choiceCount() < 2)
            return problem("LessThanTwoChoicesErr", q, 0, QuizField::Choice, 0);
        if (hasControlByte(r.sQuestion))
            return problem("ControlCharInTextErr", q, 0, QuizField::Question);
        for (int slot = 0; slot < kMaxChoices; ++slot)
            if (hasControlByte(r.sAnswer[static_cast<size_t>(slot)]))
                return choiceProblem("ControlCharInTextErr", q, slot);
    }

    // The correct mark is checked only after every record has passed the structural checks above.
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& r = record(q);
        if (r.empty())
            continue;
        int slot = r.nCorrectAnswer;
        // An out-of-range mark focuses the first choice; a mark on an empty slot focuses that
        // slot, so slot 7 gives page 2, field 1.
        if (slot < 0 || slot >= kMaxChoices)
            return choiceProblem("AnswerNotValidErr", q, 0);
        if (r.sAnswer[static_cast<size_t>(slot)].empty())
            return choiceProblem("AnswerNotValidErr", q, slot);
    }

    // The quiz reader gives back at most 99 lines: a longer quiz would lose
    // its last questions or choices.
    int lines = 0;
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& r = record(q);
        if (r.empty())
            continue;
        // Each used record takes one question line plus one line per choice. The first record that
        // pushes the total past the limit is the one reported.
        lines += 1 + r.choiceCount();
        if (lines > QuizTool::kMaxLines)
            return problem("QuizTooLongErr", q, 0, QuizField::Question);
    }

    int fewest = kMaxChoices;
    int most = 0;
    for (const auto& r : m_aQuestions) {
        if (r.empty())
            continue;
        fewest = std::min(fewest, r.choiceCount());
        most = std::max(most, r.choiceCount());
    }
    // Unequal choice counts keep the editor's current question and page instead of pointing at one
    // record.
    if (fewest != most) {
        QuizProblem p = problem("EqualQuestionErr", m_nCurrentQuestion, m_nCurrentSet, QuizField::Question);
        p.ask = true;
        return p;
    }
    return std::nullopt;
}

bool CompTestQuiz::validateTheTest()
{
    m_lastProblem = checkTheTest();
    if (!m_lastProblem)
        return true;
    const QuizProblem& p = *m_lastProblem;
    std::string text = MessageTables::localizedString(p.key, table::kError);
    // When the answer is not 1 the result is false. In either case the position does not move and
    // m_lastProblem still holds the question.
    if (p.ask)
        return QorAlert::message(text, kAlertYesNo, kSeverityInformational) == 1;
    QorAlert::message(text, kAlertOK, kSeverityInformational);
    m_nCurrentQuestion = p.question;
    m_nCurrentSet = p.page;
    return false;
}

// The read-only set is checked before the names. A bad test name, a bad set name and an unwritable
// quiz all share "TestSaveErr" and kBadName.
int CompTestQuiz::checkSave(std::string_view testName, std::string_view setName, const std::string& quiz) const
{
    if (ObjUtils::readOnlyName(setName)) {
        QorAlert::showErrorKey("ReadOnlySet");
        return fs::kWritePermission;
    }
    if (!isValidName(testName, kTestNameField) || !isValidName(setName, kTestNameField) || quiz.empty()) {
        QorAlert::showErrorKey("TestSaveErr");
        return fs::kBadName;
    }
    return fs::kNoErr;
}

int CompTestQuiz::saveTheStoryAndQuiz(const std::string& externalFolder, std::string_view testName,
                                      std::string_view setName)
{
    // The quiz is built and checked before the story, so a test with an unwritable quiz and no
    // story reports "TestSaveErr", not "NoText".
    std::string quiz = quizText();
    if (int s = checkSave(testName, setName, quiz); s != fs::kNoErr)
        return s;
    if (m_story.empty()) {
        QorAlert::showErrorKey("NoText");
        return fs::kParamError;
    }
    // A story the test reader could not read back is never written.
    if (static_cast<int64_t>(kShiftMarker.size() + m_story.size()) > kMaxTestFileSize) {
        QorAlert::showErrorKey("StoryTooLongErr");
        return fs::kParamError;
    }
    // Both files are written, or the test stays as it was.
    int s = TestFiles::saveTest(externalFolder, m_story, quiz, testName, setName);
    if (s != fs::kNoErr)
        showSaveFailure(s, testName, setName);
    return s;
}

int CompTestQuiz::saveTheQuiz(const std::string& externalFolder, std::string_view testName, std::string_view setName)
{
    // The story is neither checked nor measured here.
    std::string quiz = quizText();
    if (int s = checkSave(testName, setName, quiz); s != fs::kNoErr)
        return s;
    int s = TestFiles::saveQuizFile(externalFolder, quiz, testName, setName);
    if (s != fs::kNoErr)
        showSaveFailure(s, testName, setName);
    return s;
}

}  // namespace qor
