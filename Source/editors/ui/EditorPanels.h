#pragma once
// The entry points of the administrator's text editors: each checks that
// the administrator is logged on ("AdminOnly" otherwise) and runs its
// panel modally over the parent.

#include "users/QorAdmin.h"

class QWidget;

namespace qor {

void runTextEditor(QWidget* parent, QorAdmin& admin = QorAdmin::instance());        // the drill text editor
void runTestEditor(QWidget* parent, QorAdmin& admin = QorAdmin::instance());        // the comprehension test editor
void runRemoveTextPanel(QWidget* parent, QorAdmin& admin = QorAdmin::instance());   // remove a drill text
void runRemoveTestPanel(QWidget* parent, QorAdmin& admin = QorAdmin::instance());   // remove a test

} // namespace qor
