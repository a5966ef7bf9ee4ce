#include "editors/ui/EditorPanels.h"

#include "editors/ui/EditorDialogPanels.h"
#include "editors/ui/TestEditorPanel.h"
#include "editors/ui/TextEditorPanel.h"
#include "users/UserAdmin.h"

namespace qor {

void runTextEditor(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    TextEditorPanel panel(parent);
    panel.exec();
}

void runTestEditor(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    TestEditorPanel panel(parent);
    panel.exec();
}

void runRemoveTextPanel(QWidget* parent, QorAdmin& admin)
{
    if (adminCheckOK(admin))
        runRemoveItemPanel(parent, editorKind(EditorKindId::DrillText));
}

void runRemoveTestPanel(QWidget* parent, QorAdmin& admin)
{
    if (adminCheckOK(admin))
        runRemoveItemPanel(parent, editorKind(EditorKindId::CompTest));
}

} // namespace qor
