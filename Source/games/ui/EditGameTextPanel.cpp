/*
 * Builds the game text editor dialog and its save-name dialog as thin Qt views over
 * GameTextEditorModel and SaveGameTextModel. The editor's buttons call save, saveAs, newText and
 * openText, and newText, openText and done first ask the model to confirm discarding changes,
 * passing save as the way to keep them. Saving hands the view's plain text to the model: a refused
 * text gets its fault selected in the view, and a text with no name goes on to Save As. Text put
 * in the view by code is wrapped in m_loading so it does not mark the model modified.
 */
#include "games/ui/EditGameTextPanel.h"

#include "base/Encoding.h"
#include "shell/ObjUtils.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Runs the save panel modally and returns the name the model holds afterwards, or an empty string
// when it holds none, which callers read as a cancel.
std::string runSaveDialog(QWidget* parent, const GameTextFileList& list, const std::string& proposed)
{
    SaveGameTextModel model(list, proposed);
    SaveGameTextPanel panel(model, parent);
    panel.exec();
    auto name = model.name();
    return name ? *name : std::string();
}

std::string runOpenDialog(QWidget* parent, const GameTextFileList& list)
{
    QStringList names;
    for (const std::string& n : list.names())
        names << q(n);
    // With no texts to offer, returns an empty string without showing a dialog, the same answer as
    // a cancel.
    if (names.isEmpty())
        return "";
    bool ok = false;
    QString chosen = QInputDialog::getItem(parent, QObject::tr("Open Game Text"), QObject::tr("Game text:"),
                                           names, 0, false, &ok);
    // ok is false when the user cancels, so the empty string then stands for a cancel.
    return ok ? chosen.toStdString() : std::string();
}

} // namespace

// --- the save dialog -----------------------------------------------------------------------

SaveGameTextPanel::SaveGameTextPanel(SaveGameTextModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName("SaveGameTextPanel");
    setWindowTitle(tr("Save Game Text"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Game texts:"), this));
    mTextList = new QListWidget(this);
    mTextList->setObjectName("mTextList");
    for (const std::string& n : model.names())
        mTextList->addItem(q(n));
    layout->addWidget(mTextList);
    layout->addWidget(new QLabel(tr("Save as:"), this));
    mNameEdit = new QLineEdit(q(model.field()), this);
    mNameEdit->setObjectName("mNameEdit");
    layout->addWidget(mNameEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOKButton = buttons->button(QDialogButtonBox::Ok);
    mOKButton->setObjectName("okButton");
    layout->addWidget(buttons);
    // Picking a row lets the model choose that entry, and the field is refilled from the model, so
    // it shows what the model holds.
    connect(mTextList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.choose(row);
        mNameEdit->setText(q(m_model.field()));
    });
    // The typed name reaches the model before ok() is asked; if the model rejects it, the dialog
    // stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_model.setField(mNameEdit->text().toStdString());
        if (m_model.ok())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every rejection, including closing the window, reaches the model through cancel().
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });
    setMinimumWidth(360);
}

// --- the editor --------------------------------------------------------------------------------

EditGameTextPanel::EditGameTextPanel(int game, QWidget* parent, std::string externalFolder)
    : QDialog(parent), m_model(game, externalFolder.empty() ? ObjUtils::externalPath() : externalFolder),
      m_external(externalFolder.empty() ? ObjUtils::externalPath() : externalFolder)
{
    setObjectName("EditGameTextPanel");
    setWindowTitle(q(m_model.title()));
    // The default dialogs use this panel as parent; tests may assign other functions after
    // construction.
    askSaveName = [this](const GameTextFileList& l, const std::string& p) {
        return runSaveDialog(this, l, p);
    };
    askOpenName = [this](const GameTextFileList& l) { return runOpenDialog(this, l); };

    auto* layout = new QVBoxLayout(this);
    mDescriptionText = new QLabel(q(m_model.description()), this);
    mDescriptionText->setObjectName("mDescriptionText");
    mDescriptionText->setWordWrap(true);
    layout->addWidget(mDescriptionText);
    mGameTextName = new QLabel(this);
    mGameTextName->setObjectName("mGameTextName");
    layout->addWidget(mGameTextName);
    mTextView = new QPlainTextEdit(this);
    mTextView->setObjectName("mTextView");
    mTextView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mTextView->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(mTextView, 1);

    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& title, const char* name, auto slot) {
        auto* b = new QPushButton(title, this);
        b->setObjectName(name);
        // Keeps these buttons from becoming the dialog's default, so Enter does not press one of
        // them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add(tr("New"), "mNewButton", [this] { newText(); });
    add(tr("Open..."), "mOpenButton", [this] { openText(); });
    add(tr("Save"), "mSaveButton", [this] { save(); });
    add(tr("Save As..."), "mSaveAsButton", [this] { saveAs(); });
    buttons->addStretch(1);
    // Goes through the overridden done(), so unsaved changes are confirmed before closing.
    add(tr("Done"), "mDoneButton", [this] { done(QDialog::Accepted); });
    layout->addLayout(buttons);

    // Only user edits set the modified flag; clears and loads set m_loading around them.
    connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_model.setModified(true);
    });
    updateLabel();
    resize(640, 480);
}

void EditGameTextPanel::updateLabel()
{
    mGameTextName->setText(q(m_model.textLabel()));
}

void EditGameTextPanel::select(const GameTextCheck& fault)
{
    // A negative line means the fault has no position, so nothing is selected.
    if (fault.line < 0)
        return;
    // Block numbers count from zero, so fault.line is a zero-based line; a line past the end gives
    // an invalid block and is ignored.
    QTextBlock block = mTextView->document()->findBlockByNumber(fault.line);
    if (!block.isValid())
        return;
    QTextCursor c(block);
    // Moves column characters into the line, then extends the selection by selLength; for column 4
    // and selLength 3, characters 4 to 6 are selected.
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, static_cast<int>(fault.column));
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, static_cast<int>(fault.selLength));
    mTextView->setTextCursor(c);
    mTextView->setFocus();
}

bool EditGameTextPanel::finishSave(GameTextEditorModel::SaveResult r, const GameTextCheck& fault)
{
    // Only a Refused result carries a fault to show; the label is refreshed for every result, and
    // only Saved counts as success.
    if (r == GameTextEditorModel::SaveResult::Refused)
        select(fault);
    updateLabel();
    return r == GameTextEditorModel::SaveResult::Saved;
}

bool EditGameTextPanel::save()
{
    GameTextCheck fault;
    const std::string text = mTextView->toPlainText().toStdString();
    auto r = m_model.save(text, &fault);
    // A text with no name has nowhere to be saved, so the Save As path runs and its result is
    // returned.
    if (r == GameTextEditorModel::SaveResult::NeedsName)
        return saveAs();
    return finishSave(r, fault);
}

bool EditGameTextPanel::saveAs()
{
    const std::string text = mTextView->toPlainText().toStdString();
    GameTextCheck fault;
    // Check first, so a faulty text is shown before a name is asked for.
    if (!m_model.check(text, &fault)) {
        select(fault);
        return false;
    }
    GameTextFileList list(m_model.game(), m_external);
    // The current text name is proposed; an empty answer is a cancel and nothing is saved.
    const std::string name = askSaveName(list, m_model.textName());
    if (name.empty())
        return false;
    return finishSave(m_model.saveAs(text, name, &fault), fault);
}

void EditGameTextPanel::newText()
{
    // When confirmDiscard returns false, the current text stays as it is.
    if (!m_model.confirmDiscard([this] { return save(); }))
        return;
    // Clearing fires textChanged, so m_loading keeps it from marking the model modified.
    m_loading = true;
    mTextView->clear();
    m_loading = false;
    m_model.newText();
    updateLabel();
}

void EditGameTextPanel::openText()
{
    if (!m_model.confirmDiscard([this] { return save(); }))
        return;
    GameTextFileList list(m_model.game(), m_external);
    const std::string name = askOpenName(list);
    if (name.empty())
        return;
    std::string text;
    // If the model cannot open the chosen text, the view keeps its old text.
    if (!m_model.open(name, text))
        return;
    m_loading = true;
    mTextView->setPlainText(q(text));
    m_loading = false;
    updateLabel();
}

void EditGameTextPanel::done(int result)
{
    if (!m_model.confirmDiscard([this] { return save(); }))
        return;
    // Reached only after confirmDiscard agrees to drop or save the changes.
    QDialog::done(result);
}

} // namespace qor
