/*
 * Mirrors a model's names into Qt lists and pop-ups without emitting their change signals, and
 * rebuilds the items only when the names differ from what is shown. It also builds the editors'
 * shared button row, whose buttons hand a ContentEditorModel member to the panel's run callback.
 * Panels call the fill functions to show model state, and add the returned row to their own
 * layout.
 */
#include "editors/ui/EditorWidgets.h"

#include "editors/EditorSaveFlow.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace qor {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

void fillList(QListWidget* list, const std::vector<std::string>& names, int current)
{
    // The blocker stays in force until return, so the clear, the adds and the row change below
    // reach no slot connected to the list.
    QSignalBlocker block(list);
    // Comparing first keeps the existing items when the names are unchanged; an empty vector
    // against an empty list counts as the same.
    bool same = list->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == qs(names[static_cast<size_t>(i)]);
    if (!same) {
        list->clear();
        for (const std::string& n : names)
            list->addItem(qs(n));
    }
    list->setCurrentRow(current);
    if (current < 0)
        list->clearSelection();
    else if (QListWidgetItem* item = list->item(current))
        list->scrollToItem(item);
}

void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int current, const QString& placeholder)
{
    QSignalBlocker block(menu);
    bool same = menu->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < menu->count(); ++i)
        same = menu->itemText(i) == qs(names[static_cast<size_t>(i)]);
    if (!same) {
        menu->clear();
        for (const std::string& n : names)
            menu->addItem(qs(n));
    }
    // With current -1 the combo box has no current item, so it shows the placeholder.
    menu->setPlaceholderText(placeholder);
    menu->setCurrentIndex(current);
}

QHBoxLayout* editorButtonRow(QDialog* panel, const std::function<void(EditorCommand)>& run)
{
    // The layout is returned without a parent for the caller to add, while each button is parented
    // to the panel.
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& title, const char* name) {
        auto* b = new QPushButton(title, panel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    auto add = [&](const QString& title, const char* name, EditorCommand command) {
        // The slot copies run and command, so the std::function passed in may be a temporary that
        // is gone before any click.
        QObject::connect(button(title, name), &QPushButton::clicked, panel, [run, command] { run(command); });
    };
    add(QDialog::tr("&New"), "mNewButton", &ContentEditorModel::newButton);
    add(QDialog::tr("&Open..."), "mOpenButton", &ContentEditorModel::openButton);
    add(QDialog::tr("&Save"), "mSaveButton", &ContentEditorModel::saveButton);
    add(QDialog::tr("Save &As..."), "mSaveAsButton", &ContentEditorModel::saveAsButton);
    add(QDialog::tr("&Readability..."), "mReadabilityButton", &ContentEditorModel::readabilityButton);
    buttons->addStretch(1);
    // This calls the virtual done, so a panel's override can refuse to close.
    QObject::connect(button(QDialog::tr("&Done"), "mDoneButton"), &QPushButton::clicked, panel,
                     [panel] { panel->done(QDialog::Accepted); });
    return buttons;
}

} // namespace qor
