/*
 * Qt dialogs over the import and export models for game texts. Import shows the model's proposed
 * name in a line edit and accepts only when the model's ok() takes the typed name. Export lists
 * the model's names in a menu, asks for a file path through chooseExportPath, and accepts only
 * when the model's ok() takes the chosen index and that path. In both, a rejection calls the
 * model's cancel(), while an OK the model refuses leaves the dialog open.
 */
#include "games/ui/GameTextPanels.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString importExportFolder()
{
    // The folder is made on each call, before the save dialog starts in it.
    std::string folder = fs::joinPath(ObjUtils::externalPath(), "ImportExport");
    fs::makeFolders(folder);
    return q(folder);
}

}  // namespace

ImportGameTextPanel::ImportGameTextPanel(ImportGameTextModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("ImportGameTextPanel");
    setWindowTitle(q(model.title()));
    auto* layout = new QVBoxLayout(this);
    auto* description = new QLabel(q(model.description()), this);
    description->setObjectName("mDescriptionText");
    layout->addWidget(description);
    auto* form = new QFormLayout;
    mSetNameEdit = new QLineEdit(q(model.proposed()), this);
    mSetNameEdit->setObjectName("mSetNameEdit");
    form->addRow(q(model.label()), mSetNameEdit);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOKButton = buttons->button(QDialogButtonBox::Ok);
    mOKButton->setObjectName("okButton");
    layout->addWidget(buttons);
    // A name the model refuses keeps the dialog open, so the reader can correct it.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_model.ok(mSetNameEdit->text().toStdString()))
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Tied to the rejected signal rather than to the Cancel button, so Escape and the close box
    // cancel the model too.
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });
    setMinimumWidth(420);
}

ExportGameTextPanel::ExportGameTextPanel(ExportGameTextModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("ExportGameTextPanel");
    setWindowTitle(q(model.title()));
    // A replaceable member; this default adds ".exp" when the chosen name lacks it, checked
    // case-insensitively, so "Pairs" becomes "Pairs.exp" while "Pairs.EXP" stays as it is. A
    // cancelled file dialog gives an empty path.
    chooseExportPath = [this](const std::string& proposed) {
        QString path = QFileDialog::getSaveFileName(this, tr("Export Game Text"),
                                                    importExportFolder() + "/" + q(proposed),
                                                    tr("Export files (*.exp)"));
        if (!path.isEmpty() && !path.endsWith(".exp", Qt::CaseInsensitive))
            path += ".exp";
        return path.toStdString();
    };
    auto* layout = new QVBoxLayout(this);
    auto* description = new QLabel(q(model.description()), this);
    description->setObjectName("mDescriptionText");
    layout->addWidget(description);
    auto* form = new QFormLayout;
    mSetNameMenu = new QComboBox(this);
    mSetNameMenu->setObjectName("mSetNameMenu");
    for (const std::string& n : model.names())
        mSetNameMenu->addItem(q(n));
    form->addRow(q(model.label()), mSetNameMenu);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOKButton = buttons->button(QDialogButtonBox::Ok);
    mOKButton->setObjectName("okButton");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // An empty menu gives index -1, and OK then does nothing.
        int selected = mSetNameMenu->currentIndex();
        if (selected < 0)
            return;
        // The file name offered comes from the selected text's name; an empty path keeps the
        // export dialog open.
        std::string path = chooseExportPath(
            ExportGameTextModel::proposedFileName(m_model.names()[static_cast<size_t>(selected)]));
        if (!path.empty() && m_model.ok(selected, path))
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });
    setMinimumWidth(420);
}

}  // namespace qor
