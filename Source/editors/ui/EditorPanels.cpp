/*
 * Entry points for the administrator's editors and remove dialogs. Each one first calls
 * adminCheckOK and does nothing if it fails. Otherwise it runs its panel modally and, once that
 * returns, gives keyboard focus back to the parent window.
 */
#include "editors/ui/EditorPanels.h"

#include "editors/ui/EditorDialogPanels.h"
#include "editors/ui/TestEditorPanel.h"
#include "editors/ui/TextEditorPanel.h"
#include "users/UserAdmin.h"

#include <QWidget>

namespace qor {

namespace {

// The window the panel ran over takes the keyboard back.
void giveBack(QWidget* parent)
{
    // A null parent is allowed, in which case nothing is reactivated.
    if (parent)
        parent->activateWindow();
}

} // namespace

void runTextEditor(QWidget* parent, QorAdmin& admin)
{
    // Nothing opens when the check fails, and giveBack is skipped too.
    if (!adminCheckOK(admin))
        return;
    // The panel lives on the stack, and exec blocks until it closes.
    TextEditorPanel panel(parent);
    panel.exec();
    giveBack(parent);
}

void runTestEditor(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    TestEditorPanel panel(parent);
    panel.exec();
    giveBack(parent);
}

void runRemoveTextPanel(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    runRemoveItemPanel(parent, editorKind(EditorKindId::DrillText));
    giveBack(parent);
}

void runRemoveTestPanel(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    runRemoveItemPanel(parent, editorKind(EditorKindId::CompTest));
    giveBack(parent);
}

} // namespace qor
