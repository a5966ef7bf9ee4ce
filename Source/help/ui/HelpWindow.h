#pragma once
// The help inside the application: the contents (chapters and their
// sections) on the left, the text on the right. Picking an entry of the
// contents shows its heading at the top of the text. Escape closes it.

#include <QWidget>

#include <memory>

class QTextBrowser;
class QTextDocument;
class QTreeWidget;

namespace qor::help {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& markdown, QWidget* parent = nullptr);
    ~HelpWindow() override;

    QTreeWidget* contents() const { return m_contents; }
    QTextBrowser* text() const { return m_text; }

    // Shows the heading at that position of the document at the top.
    void showPosition(int position);

private:
    std::unique_ptr<QTextDocument> m_document;
    QTreeWidget* m_contents = nullptr;
    QTextBrowser* m_text = nullptr;
};

}  // namespace qor::help
