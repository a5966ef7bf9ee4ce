#pragma once
// The drill text editor (the administrator's "Drill Text Editor..."): a
// title line naming the set and text, the text view, and New, Open, Save,
// Save As, Readability and Done over TextEditorModel. Escape and the
// close box ask about unsaved changes as Done does.

#include "editors/TextEditorModel.h"
#include "editors/ui/EditorPanelHost.h"
#include "users/CurrentPrefs.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;

namespace qor {

class TextEditorPanel : public QDialog {
    Q_OBJECT
public:
    explicit TextEditorPanel(QWidget* parent = nullptr, const std::string& externalFolder = ObjUtils::externalPath(),
                             CurrentPrefs& prefs = CurrentPrefs::instance());

    // Starts clean.
    void initialize();

    TextEditorModel& model() { return *m_model; }
    QPlainTextEdit* textView() const { return mTextView; }
    QLabel* titleText() const { return mTitleText; }

    // Done, Escape and the close box: closes unless the administrator
    // stops it at the question about unsaved changes.
    void done(int result) override;

private:
    void run(bool (ContentEditorModel::*command)());

    QLabel* mTitleText = nullptr;
    QPlainTextEdit* mTextView = nullptr;
    std::unique_ptr<EditorPanelHost> m_host;
    std::unique_ptr<TextEditorModel> m_model;
};

} // namespace qor
