#include "editors/ui/TextEditorPanel.h"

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
    m_model = std::make_unique<TextEditorModel>(*m_host, externalFolder);

    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& title, const char* name, bool (ContentEditorModel::*command)()) {
        auto* b = new QPushButton(title, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, command] { run(command); });
        buttons->addWidget(b);
    };
    add(tr("&New"), "mNewButton", &ContentEditorModel::newButton);
    add(tr("&Open..."), "mOpenButton", &ContentEditorModel::openButton);
    add(tr("&Save"), "mSaveButton", &ContentEditorModel::saveButton);
    add(tr("Save &As..."), "mSaveAsButton", &ContentEditorModel::saveAsButton);
    add(tr("&Readability..."), "mReadabilityButton", &ContentEditorModel::readabilityButton);
    buttons->addStretch(1);
    auto* doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName("mDoneButton");
    doneButton->setAutoDefault(false);
    connect(doneButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    buttons->addWidget(doneButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
    resize(680, 480);

    connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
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
    if (!m_model->doneButton()) {
        activateWindow();
        return;
    }
    QDialog::done(result);
}

} // namespace qor
