#include "help/ui/HelpWindow.h"

#include "help/ui/HelpDocument.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

namespace qor::help {

namespace {
constexpr int kPositionRole = Qt::UserRole;
}

HelpWindow::HelpWindow(const QString& markdown, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(makeHelpDocument(markdown))
{
    setWindowTitle(tr("Quorlinth Help"));
    setObjectName(QStringLiteral("HelpWindow"));

    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    QTreeWidgetItem* chapter = nullptr;
    for (const ContentsEntry& e : contentsOf(*m_document)) {
        QTreeWidgetItem* item = (e.level == 1 || !chapter) ? new QTreeWidgetItem(m_contents)
                                                            : new QTreeWidgetItem(chapter);
        if (e.level == 1)
            chapter = item;
        item->setText(0, e.title);
        item->setData(0, kPositionRole, e.position);
    }
    m_contents->expandAll();

    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("HelpText"));
    m_text->setOpenExternalLinks(true);
    // The browser shows the document the PDF is written from; it does not
    // own it (the window does).
    m_text->setDocument(m_document.get());

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_contents);
    split->addWidget(m_text);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 620});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    resize(900, 640);

    // Closed like any window of the desktop, and with Escape.
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showPosition(item->data(0, kPositionRole).toInt());
    });
}

HelpWindow::~HelpWindow()
{
    // The browser goes with the widgets, before the document it shows.
    m_text->setDocument(nullptr);
}

void HelpWindow::showPosition(int position)
{
    QTextCursor cursor(m_document.get());
    cursor.setPosition(position);
    // Scrolled to the end first, the heading then comes to the top rather
    // than just into view at the bottom.
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

}  // namespace qor::help
