#pragma once
// Filling pop-ups and lists with names, a site's sets or readers among
// them: in one step, and a pop-up sized without measuring every name, so
// a thousand names cost no more to show than a few.

#include <QComboBox>
#include <QListWidget>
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
inline void fillNames(QComboBox* menu, const std::vector<std::string>& names, int minimumLength = 20)
{
    menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (menu->minimumContentsLength() < minimumLength)
        menu->setMinimumContentsLength(minimumLength);
    menu->clear();
    menu->addItems(toQStringList(names));
}

inline void fillNames(QListWidget* list, const std::vector<std::string>& names)
{
    list->clear();
    list->addItems(toQStringList(names));
}

}  // namespace qor
