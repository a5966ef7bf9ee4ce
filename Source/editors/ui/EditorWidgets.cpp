#include "editors/ui/EditorWidgets.h"

#include <QComboBox>
#include <QListWidget>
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
    QSignalBlocker block(list);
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
    menu->setPlaceholderText(placeholder);
    menu->setCurrentIndex(current);
}

} // namespace qor
