/*
 * A main window that shows loaded text, either in its own read-only editor under a caption label
 * or, after setReadingArea, by passing each text block to a ReadingWindowTarget. loadTextBuffer
 * and loadTextFromClipboardBuffer store the block with its path, position and origin, and showText
 * then sends it to the target or converts it to UTF-8 for the editor. The window owns a
 * MaterialLoader built with the window itself, so material loaded through material() comes back
 * through these target methods. Drops are taken only once a handler is set. The enter, move and
 * drop events all use the same droppedFile test.
 */
#include "app/ui/ReadingWindow.h"

#include "base/Encoding.h"
#include "session/MaterialCommands.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorVersion.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

// The loader is made before the constructor body runs, so it gets the window before the label and
// editor exist.
ReadingWindow::ReadingWindow(QWidget* parent)
    : QMainWindow(parent), m_pMaterial(std::make_unique<MaterialLoader>(*this))
{
    setWindowTitle(QString::fromStdString(QorVersion::qorVersionString()));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    mCaption = new QLabel(central);
    mCaption->setObjectName("caption");
    // Tests find the editor by the object name "readingText", so renaming it breaks them.
    mText = new QPlainTextEdit(central);
    mText->setObjectName("readingText");
    mText->setReadOnly(true);
    QFont f = mText->font();
    f.setPointSize(16);
    mText->setFont(f);
    layout->addWidget(mCaption);
    layout->addWidget(mText, 1);
    setCentralWidget(central);
    resize(900, 640);
}

ReadingWindow::~ReadingWindow() = default;

void ReadingWindow::showAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About"));
    QPixmap logo(QString::fromStdString(ObjUtils::internalPath() + "Images/" + QorVersion::logo()));
    if (!logo.isNull())
        box.setIconPixmap(logo.scaledToHeight(96, Qt::SmoothTransformation));
    box.setText(QString::fromStdString(QorVersion::qorVersionString()));
    box.setInformativeText(tr("Version %1").arg(QString::fromStdString(ObjUtils::version())));
    box.exec();
}

void ReadingWindow::setDropHandler(std::function<bool(const std::string&)> open)
{
    m_openDropped = std::move(open);
    // An empty function turns drops off again.
    setAcceptDrops(static_cast<bool>(m_openDropped));
}

std::string ReadingWindow::droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const std::string path = url.toLocalFile().toStdString();
        if (isReadableDocument(path))
            return path;
    }
    return {};
}

void ReadingWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag carrying a readable local file is accepted; anything else is left ignored.
    if (m_openDropped && !droppedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void ReadingWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The move repeats the enter test, so a move over the window is accepted only under the same
    // condition.
    if (m_openDropped && !droppedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void ReadingWindow::dropEvent(QDropEvent* event)
{
    const std::string path = droppedFile(event->mimeData());
    if (!m_openDropped || path.empty())
        return;
    // The handler's bool result is not used here; the drop counts as accepted either way.
    event->acceptProposedAction();
    m_openDropped(path);
}

void ReadingWindow::loadTextBuffer(TextBuffer block, const std::string& path, int32_t position)
{
    m_text = std::move(block);
    m_path = path;
    m_position = position;
    // The flag tells showText which of the two target methods gets the block later.
    m_fromFile = true;
    showText();
}

void ReadingWindow::loadTextFromClipboardBuffer(TextBuffer block)
{
    m_text = std::move(block);
    m_path.clear();
    m_position = 0;
    // A clipboard text carries no file, so the path is cleared and the position reset to 0.
    m_fromFile = false;
    showText();
}

void ReadingWindow::setMaterialCaption(const std::string& caption)
{
    mCaption->setText(QString::fromStdString(caption));
}

void ReadingWindow::setReadingArea(QWidget* area, ReadingWindowTarget* target)
{
    QLayout* layout = centralWidget()->layout();
    // mText stays a child of the central widget, hidden rather than deleted, and its pointer stays
    // valid.
    delete layout->replaceWidget(mText, area);  // the old item is ours to free
    mText->hide();
    m_target = target;
    // A text loaded before the area was set is handed on at once, so it is not lost.
    if (m_target && m_text)
        showText();
}

void ReadingWindow::showText()
{
    if (m_target) {
        // The block is moved out to the target, which then owns it.
        if (m_fromFile)
            m_target->loadTextBuffer(std::move(m_text), m_path, m_position);
        else
            m_target->loadTextFromClipboardBuffer(std::move(m_text));
        return;
    }
    // The cleaned text keeps CR as its only line break.
    std::string shown = toUtf8(m_text.view(), m_text.encoding());
    QString text = QString::fromStdString(shown);
    // For example "one\rtwo" shows as two lines, "one" and "two".
    text.replace(QChar('\r'), QChar('\n'));
    mText->setPlainText(text);
}

void ReadingWindow::showMaterial(const QString& caption, const QString& text)
{
    mCaption->setText(caption);
    // This writes the editor directly; it does not touch m_text and does not reach a target.
    mText->setPlainText(text);
}

QString ReadingWindow::caption() const
{
    return mCaption->text();
}

}  // namespace qor
