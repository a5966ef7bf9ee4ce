#pragma once
// An editor panel's side of its core: the text view, and the save, open
// and readability dialogs run over the panel.

#include "editors/EditorSaveFlow.h"

#include <string>

class QPlainTextEdit;
class QWidget;

namespace qor {

class CurrentPrefs;

class EditorPanelHost final : public EditorHost {
public:
    EditorPanelHost(QWidget* panel, QPlainTextEdit* view, const EditorKind& kind, std::string externalFolder,
                    CurrentPrefs& prefs);

    std::string text() const override;
    void showText(const std::string& utf8) override;
    std::optional<EditorItem> runSaveDialog(const std::optional<std::string>& set,
                                            const std::optional<std::string>& name) override;
    // The chooser remembers its choice under the editor's own keys.
    std::optional<EditorOpenChoice> runOpenDialog() override;
    void runReadability(const std::string& utf8) override;

    // A text is being shown: the view's change is no edit.
    bool loading() const { return m_loading; }

private:
    QWidget* m_panel;
    QPlainTextEdit* m_view;
    const EditorKind& m_kind;
    std::string m_external;
    CurrentPrefs& m_prefs;
    bool m_loading = false;
};

} // namespace qor
