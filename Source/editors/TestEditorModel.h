#pragma once
// The comprehension test editor's core: a story and its quiz in a test
// set. Every write (Save, Save As, and Yes to the question about unsaved
// changes) runs the quiz validator first and writes the quiz before the
// story, so a set never lists a story whose quiz was refused.

#include "editors/EditorSaveFlow.h"
#include "editors/QuizPageModel.h"
#include "shell/ObjUtils.h"

namespace qor {

class TestEditorModel : public ContentEditorModel {
public:
    explicit TestEditorModel(EditorHost& host, std::string externalFolder = ObjUtils::externalPath());

    // "Test Set: <set>, Test: <name>", or "... Not Specified".
    std::string titleLine() const override;

    const QuizPageModel& quiz() const { return m_quiz; }
    QuizPageModel& quiz() { return m_quiz; }

    // Edits of the shown question and choices and the radios: each is an
    // edit of the test.
    void questionEdited(std::string_view utf8);
    void choiceEdited(int field, std::string_view utf8);
    void answerRadio(int field);

protected:
    void clearContent() override { m_quiz.clear(); }
    bool checkBeforeSave() override;
    bool writeItem(const EditorItem& item) override;
    std::optional<EditorItem> readItem(const EditorOpenChoice& choice) override;

private:
    // The story and quiz in their stored form; false (shown, and the
    // field shown) when a text holds a character Mac OS Roman lacks.
    bool storedForm(CompTestQuiz& out);

    QuizPageModel m_quiz;
};

} // namespace qor
