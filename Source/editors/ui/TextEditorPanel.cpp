/*
 * Builds the modal drill text editor, with a title label, the text view and the shared button row,
 * over a TextEditorModel that reaches the view through an EditorPanelHost. Buttons send model
 * commands through run, which reads the title again and gives focus back to the text. done closes
 * the dialog only when the model agrees.
 */
#include "editors/ui/TextEditorPanel.h"

#include "editors/ui/EditorWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TextEditorPanel::TextEditorPanel(QWidget* parent, const std::string& externalFolder, CurrentPrefs& prefs)
    : QDialog(parent)
{
    setObjectName("CreateEditDrillTextPanel");
    setWindowTitle(tr("Drill Text Editor"));
    setModal(true);

    mTitleText = new QLabel(this);
    mTitleText->setObjectName("mTitleText");
    mTextView = new QPlainTextEdit(this);
    mTextView->setObjectName("mTextView");
    mTextView->setFont(QFont("Helvetica", 12));
    mTextView->setTabChangesFocus(true);
    m_host = std::make_unique<EditorPanelHost>(this, mTextView, editorKind(EditorKindId::DrillText), externalFolder,
                                               prefs);
    // The model keeps a reference to the host, so the host is made first and, being declared
    // first, outlives the model.
    m_model = std::make_unique<TextEditorModel>(*m_host, externalFolder);

    QHBoxLayout* buttons = editorButtonRow(this, [this](EditorCommand command) { run(command); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
    resize(680, 480);

    connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        // Loading text into the view is not an edit, so it does not reach the model.
        if (!m_host->loading())
            m_model->textChanged();
    });
    initialize();
}

void TextEditorPanel::initialize()
{
    m_model->initialize();
    mTitleText->setText(QString::fromStdString(m_model->titleLine()));
    mTextView->setFocus();
}

void TextEditorPanel::run(bool (ContentEditorModel::*command)())
{
    ((*m_model).*command)();
    mTitleText->setText(QString::fromStdString(m_model->titleLine()));
    // The dialogs and alerts a command ran have gone: the editor takes the
    // keyboard back (a desktop without a window manager does not give it).
    activateWindow();
    mTextView->setFocus();
}

void TextEditorPanel::done(int result)
{
    // Refused: the dialog stays open and takes the window back after the model's question.
    if (!m_model->doneButton()) {
        activateWindow();
        return;
    }
    QDialog::done(result);
}

} // namespace qor
