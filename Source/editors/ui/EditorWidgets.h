#pragma once
// What the editors' panels share: lists and pop-ups filled from their
// models' names.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QListWidget;

namespace qor {

// Fills a list with the names when they differ from what it shows, and
// selects a row (-1: none), scrolled into view. Sends no signals: the
// panel is showing its model, not the administrator choosing.
void fillList(QListWidget* list, const std::vector<std::string>& names, int current);

// The same for a pop-up; the placeholder shows while no row is selected.
void fillMenu(QComboBox* menu, const std::vector<std::string>& names, int current,
              const QString& placeholder = QString());

class ContentEditorModel;
using EditorCommand = bool (ContentEditorModel::*)();

// The text editors' row of buttons: New, Open..., Save, Save As... and
// Readability..., which hand their command to run, then Done, which accepts
// the panel. None is a default button: Return belongs to the text.
QHBoxLayout* editorButtonRow(QDialog* panel, const std::function<void(EditorCommand)>& run);

} // namespace qor
