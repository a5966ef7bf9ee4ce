/*
 * Builds the create, duplicate and delete set dialogs from a shared head and foot and runs each
 * modally for the set commands through setPanelHooks. QorPanels offers a process-wide way to
 * create a new set from other code. Each dialog reads its title, description and labels from its
 * model and passes the typed name or chosen index to the model's ok. A dialog stays open while ok
 * returns false; Cancel, or closing the window, calls the model's cancel.
 */
#include "sets/ui/SetPanels.h"

#include "shell/ui/NameLists.h"

#include "users/QorAdmin.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}
std::string typed(const QLineEdit* e)
{
    return e->text().toStdString();
}

QLabel* descriptionLabel(const std::string& text, QWidget* parent)
{
    auto* l = new QLabel(q(text), parent);
    l->setObjectName("mDescriptionText");
    l->setWordWrap(true);
    return l;
}

QDialogButtonBox* okCancel(QDialog* d)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    return buttons;
}

QComboBox* setPopUp(const std::vector<std::string>& names, QWidget* parent)
{
    auto* menu = new QComboBox(parent);
    menu->setObjectName("mSetNameMenu");
    fillNames(menu, names, 24);
    return menu;
}

// The head of a set dialog: its title, its description and a form whose
// first row the caller completes beside the set label.
template <class Model>
QFormLayout* setDialogHead(QDialog* d, const Model& model, QVBoxLayout* layout, QLabel*& description,
                           QLabel*& setText)
{
    d->setWindowTitle(q(model.title()));
    description = descriptionLabel(model.description(), d);
    layout->addWidget(description);
    setText = new QLabel(q(model.setLabel()), d);
    setText->setObjectName("mSetText");
    // The form is returned outside any layout; setDialogFoot adds it, so the rows the caller adds
    // in between appear above the buttons.
    return new QFormLayout;
}

// The foot of a set dialog: the form and OK and Cancel. OK closes the
// dialog when `ok` accepts; Cancel, or closing the window, cancels the
// model.
template <class Model>
QDialogButtonBox* setDialogFoot(QDialog* d, Model& model, QVBoxLayout* layout, QFormLayout* form,
                                std::function<bool()> ok)
{
    // Adding the form here fixes the order: description, then the form rows, then the buttons.
    layout->addLayout(form);
    auto* buttons = okCancel(d);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, [d, ok = std::move(ok)] {
        // A false return leaves the dialog open for another try.
        if (ok())
            d->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    // The model is captured by reference and must outlive the dialog; the run functions below keep
    // both in one frame.
    QObject::connect(d, &QDialog::rejected, d, [&model] { model.cancel(); });
    return buttons;
}

} // namespace

CreateSetPanel::CreateSetPanel(CreateSetModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    QFormLayout* form = setDialogHead(this, model, layout, mDescriptionText, mSetText);
    mSetNameEdit = new QLineEdit(this);
    mSetNameEdit->setObjectName("mSetNameEdit");
    mSetNameEdit->setMinimumWidth(240);
    form->addRow(mSetText, mSetNameEdit);
    // The typed name goes to the model unchanged; the model decides whether it is acceptable.
    setDialogFoot(this, m_model, layout, form, [this] { return m_model.ok(typed(mSetNameEdit)); });
    setMinimumWidth(420);
}

DuplicateSetPanel::DuplicateSetPanel(DuplicateSetModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    QFormLayout* form = setDialogHead(this, model, layout, mDescriptionText, mSetText);
    mSetNameMenu = setPopUp(model.setNames(), this);
    form->addRow(mSetText, mSetNameMenu);
    mNewSetText = new QLabel(q(model.newSetLabel()), this);
    mNewSetText->setObjectName("mNewSetText");
    mNewSetNameEdit = new QLineEdit(this);
    mNewSetNameEdit->setObjectName("mNewSetNameEdit");
    form->addRow(mNewSetText, mNewSetNameEdit);
    setDialogFoot(this, m_model, layout, form,
                  [this] { return m_model.ok(mSetNameMenu->currentIndex(), typed(mNewSetNameEdit)); });
    setMinimumWidth(480);
}

DeleteSetPanel::DeleteSetPanel(DeleteSetModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    QFormLayout* form = setDialogHead(this, model, layout, mDescriptionText, mSetText);
    mSetNameMenu = setPopUp(model.setNames(), this);
    form->addRow(mSetText, mSetNameMenu);
    QDialogButtonBox* buttons = setDialogFoot(this, m_model, layout, form,
                                              [this] { return m_model.ok(mSetNameMenu->currentIndex()); });
    // Relabelled here because setDialogFoot creates the box; with no sets, Remove starts disabled
    // and only Cancel closes the dialog.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Remove"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!model.setNames().empty());
    setMinimumWidth(440);
}

void runCreateSetPanel(CreateSetModel& model, QWidget* parent)
{
    CreateSetPanel panel(model, parent);
    // exec blocks until the dialog closes, so the caller's model holds the outcome when this
    // returns.
    panel.exec();
}

void runDuplicateSetPanel(DuplicateSetModel& model, QWidget* parent)
{
    DuplicateSetPanel panel(model, parent);
    panel.exec();
}

void runDeleteSetPanel(DeleteSetModel& model, QWidget* parent)
{
    DeleteSetPanel panel(model, parent);
    panel.exec();
}

SetCommandHooks setPanelHooks(QWidget* parent)
{
    SetCommandHooks h;
    h.runCreate = [parent](CreateSetModel& m) { runCreateSetPanel(m, parent); };
    h.runDuplicate = [parent](DuplicateSetModel& m) { runDuplicateSetPanel(m, parent); };
    h.runDelete = [parent](DeleteSetModel& m) { runDeleteSetPanel(m, parent); };
    return h;
}

QorPanels& QorPanels::instance()
{
    // A function-local static, made on the first call and shared by every later one.
    static QorPanels panels;
    return panels;
}

std::optional<std::string> QorPanels::createNewSet(SetKindId kind, QWidget* parent)
{
    // Builds a fresh SetCommands carrying only the panel runners and returns its optional result
    // for the given kind.
    SetCommands commands(QorAdmin::instance(), setPanelHooks(parent));
    return commands.createSetUnchecked(kind);
}

std::optional<std::string> QorPanels::createNewCompTestSet(QWidget* parent)
{
    // Shorthand for the Comprehension Test kind, as createNewDrillTextSet is for Drill Text.
    return createNewSet(SetKindId::CompTest, parent);
}

std::optional<std::string> QorPanels::createNewDrillTextSet(QWidget* parent)
{
    return createNewSet(SetKindId::DrillText, parent);
}

} // namespace qor
