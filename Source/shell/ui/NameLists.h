#pragma once
// Filling pop-ups and lists with names, a site's sets or readers among
// them: in one step, and a pop-up sized without measuring every name, so
// a thousand names cost no more to show than a few.

#include <QComboBox>
#include <QListWidget>
#include <QStringListModel>
#include <QStringList>

#include <string>
#include <vector>

namespace qor {

inline QStringList toQStringList(const std::vector<std::string>& names)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& n : names)
        out.append(QString::fromStdString(n));
    return out;
}

// The pop-up is as wide as `minimumLength` characters (or its layout
// makes it), whatever the names; its list shows every name whole.
// The names are held as one list of strings, not an item each.
inline void fillNames(QComboBox* menu, const std::vector<std::string>& names, int minimumLength = 20)
{
    menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (menu->minimumContentsLength() < minimumLength)
        menu->setMinimumContentsLength(minimumLength);
    if (auto* list = qobject_cast<QStringListModel*>(menu->model())) {
        list->setStringList(toQStringList(names));
    } else {
        auto* model = new QStringListModel(toQStringList(names), menu);
        menu->setModel(model);
    }
    menu->setCurrentIndex(names.empty() ? -1 : 0);
}

inline void fillNames(QListWidget* list, const std::vector<std::string>& names)
{
    list->clear();
    list->addItems(toQStringList(names));
}

}  // namespace qor
