#pragma once
// The game text editor (the administrator's "… Text Editor" commands) and
// its save dialog, over GameTextEditorModel and SaveGameTextModel. A text
// that fails its game's check is not saved, and the faulty line, word or
// set is selected.

#include "games/GameTextEditor.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class SaveGameTextPanel : public QDialog {
    Q_OBJECT
public:
    SaveGameTextPanel(SaveGameTextModel& model, QWidget* parent = nullptr);
    QListWidget* textList() const { return mTextList; }
    QLineEdit* nameField() const { return mNameEdit; }
    QPushButton* okButton() const { return mOKButton; }

private:
    SaveGameTextModel& m_model;
    QListWidget* mTextList = nullptr;
    QLineEdit* mNameEdit = nullptr;
    QPushButton* mOKButton = nullptr;
};

class EditGameTextPanel : public QDialog {
    Q_OBJECT
public:
    EditGameTextPanel(int game, QWidget* parent = nullptr, std::string externalFolder = "");

    GameTextEditorModel& model() { return m_model; }
    QPlainTextEdit* editor() const { return mTextView; }
    QLabel* textLabel() const { return mGameTextName; }

    // The dialogs it runs, replaceable for tests: the name for Save As
    // ("" when cancelled) and the text to open ("" when cancelled).
    std::function<std::string(const GameTextFileList&, const std::string& proposed)> askSaveName;
    std::function<std::string(const GameTextFileList&)> askOpenName;

public slots:
    bool save();
    bool saveAs();
    void newText();
    void openText();
    void done(int result) override;

private:
    bool finishSave(GameTextEditorModel::SaveResult r, const GameTextCheck& fault);
    void select(const GameTextCheck& fault);
    void updateLabel();

    GameTextEditorModel m_model;
    std::string m_external;
    QLabel* mDescriptionText = nullptr;
    QLabel* mGameTextName = nullptr;
    QPlainTextEdit* mTextView = nullptr;
    bool m_loading = false;
};

} // namespace qor
