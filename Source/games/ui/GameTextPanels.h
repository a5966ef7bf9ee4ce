#pragma once
// The dialogs that name an imported game text and choose the text and the
// file of an export.

#include "games/GameTextEditor.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qor {

class ImportGameTextPanel : public QDialog {
    Q_OBJECT
public:
    ImportGameTextPanel(ImportGameTextModel& model, QWidget* parent = nullptr);
    QLineEdit* nameField() const { return mSetNameEdit; }
    QPushButton* okButton() const { return mOKButton; }

private:
    ImportGameTextModel& m_model;
    QLineEdit* mSetNameEdit = nullptr;
    QPushButton* mOKButton = nullptr;
};

class ExportGameTextPanel : public QDialog {
    Q_OBJECT
public:
    ExportGameTextPanel(ExportGameTextModel& model, QWidget* parent = nullptr);
    QComboBox* textMenu() const { return mSetNameMenu; }
    QPushButton* okButton() const { return mOKButton; }
    // The save dialog OK runs: the export path for a proposed file name,
    // "" when cancelled (the panel then stays open).
    std::function<std::string(const std::string& proposedName)> chooseExportPath;

private:
    ExportGameTextModel& m_model;
    QComboBox* mSetNameMenu = nullptr;
    QPushButton* mOKButton = nullptr;
};

}  // namespace qor
