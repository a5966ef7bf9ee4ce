#pragma once
// Filling pop-ups and lists with names, a site's sets or readers among
// them: in one step, and a pop-up sized without measuring every name, so
// a thousand names cost no more to show than a few.

#include "base/Encoding.h"

#include <QAbstractTableModel>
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
        out.append(QString::fromStdString(displayText(n)));
    return out;
}

// One column of names for a table view or a pop-up, headed by `heading`.
// The names are kept as they come and made into text only for the rows
// drawn, so a table of a whole site's readers holds no item per row. A
// name that is no UTF-8 reads as Mac OS Roman, as everywhere names are
// shown.
class NameTableModel final : public QAbstractTableModel {
public:
    explicit NameTableModel(QString heading, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_heading(std::move(heading))
    {
    }

    // Replaces the names; false, and the views told nothing (their current
    // row and selection stay), when the table holds these names already.
    bool setNames(const std::vector<std::string>& names)
    {
        if (names == m_names)
            return false;
        beginResetModel();
        m_names = names;
        endResetModel();
        return true;
    }
    const std::vector<std::string>& names() const { return m_names; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_names.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.column() != 0 || index.row() < 0 ||
            static_cast<size_t>(index.row()) >= m_names.size())
            return {};
        return QString::fromStdString(displayText(m_names[static_cast<size_t>(index.row())]));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_heading;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QString m_heading;
    std::vector<std::string> m_names;
};

// The pop-up is as wide as `minimumLength` characters (or its layout
// makes it), whatever the names; its list shows every name whole.
// The names are held as they come (a NameTableModel), not an item each.
inline void fillNames(QComboBox* menu, const std::vector<std::string>& names, int minimumLength = 20)
{
    menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (menu->minimumContentsLength() < minimumLength)
        menu->setMinimumContentsLength(minimumLength);
    auto* model = dynamic_cast<NameTableModel*>(menu->model());
    if (!model) {
        model = new NameTableModel({}, menu);
        menu->setModel(model);
    }
    model->setNames(names);
    menu->setCurrentIndex(names.empty() ? -1 : 0);
}

inline void fillNames(QListWidget* list, const std::vector<std::string>& names)
{
    list->clear();
    list->addItems(toQStringList(names));
}

}  // namespace qor
