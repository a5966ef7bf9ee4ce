#pragma once
// What the editors' panels share: lists and pop-ups filled from their
// models' names.

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace qor {

// Fills a list with the names when they differ from what it shows, and
// selects a row (-1: none), scrolled into view. Sends no signals: the
// panel is showing its model, not the administrator choosing.
void fillList(QListWidget* list, const std::vector<std::string>& names, int current);

// The same for a pop-up; the placeholder shows while no row is selected.
void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int current,
              const QString& placeholder = QString());

} // namespace qor
