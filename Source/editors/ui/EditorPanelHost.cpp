/*
 * Implements the editor host over a Qt panel and its plain-text view. Text goes in and out of the
 * view as UTF-8 std::string. Save, open and readability requests each run a modal dialog parented
 * to the panel, with the choice of dialog and preference keys decided by the editor kind. The
 * m_loading flag marks when the view is changed programmatically, so that the owner can tell a
 * shown text apart from an edit.
 */
#include "editors/ui/EditorPanelHost.h"

#include "drills/ui/DrillPanels.h"
#include "editors/ui/EditorDialogPanels.h"
#include "readability/ui/ReadabilityStatisticsPanel.h"
#include "tests/ui/TestPanels.h"

#include <QPlainTextEdit>

namespace qor {

EditorPanelHost::EditorPanelHost(QWidget* panel, QPlainTextEdit* view, const EditorKind& kind,
                                 std::string externalFolder, CurrentPrefs& prefs)
    : m_panel(panel), m_view(view), m_kind(kind), m_external(std::move(externalFolder)), m_prefs(prefs)
{
}

std::string EditorPanelHost::text() const
{
    return m_view->toPlainText().toStdString();
}

void EditorPanelHost::showText(const std::string& utf8)
{
    // setPlainText also empties the undo stack: a text read is no edit to undo.
    m_loading = true;
    m_view->setPlainText(QString::fromStdString(utf8));
    m_loading = false;
}

std::optional<EditorItem> EditorPanelHost::runSaveDialog(const std::optional<std::string>& set,
                                                         const std::optional<std::string>& name)
{
    return runSaveItemPanel(m_panel, m_kind, m_external, set, name);
}

std::optional<EditorOpenChoice> EditorPanelHost::runOpenDialog()
{
    EditorOpenChoice choice;
    // A drill text editor uses the drill text chooser and a test editor uses the test story
    // chooser, each with its own remembered-choice keys, and both fill choice.path and choice.set.
    const bool ok = m_kind.id == EditorKindId::DrillText
                        ? runLoadDrillTextPanel(m_panel, "LastDrillSetInEditor", "LastDrillTextInEditor",
                                                choice.path, choice.set, m_prefs)
                        : runLoadCompTestStory(m_panel, "LastTestSetSavedInEditor", "LastTestSavedInEditor",
                                               choice.path, choice.set, m_prefs);
    if (!ok)
        return std::nullopt;
    return choice;
}

void EditorPanelHost::runReadability(const std::string& utf8)
{
    // The text is marked as UTF-8 to match text() and showText().
    runReadabilityStatistics(m_panel, utf8, TextEncoding::Utf8);
}

} // namespace qor
