#include "help/ui/HelpDocument.h"

#include "base/Files.h"

#include <QBuffer>

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qor::help {

namespace {

// The help's look: headings in the icon's deep teal, with room above them;
// a chapter starts on a new page of the PDF.
void styleHeadings(QTextDocument& document)
{
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 0)
            continue;
        cursor.setPosition(b.position());
        QTextBlockFormat block;
        block.setTopMargin(level == 1 ? 6 : 14);
        block.setBottomMargin(6);
        if (level == 1 && b.position() > 0)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.mergeBlockFormat(block);
        cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat chars;
        chars.setForeground(QColor(level <= 2 ? 0x1c4e63 : 0x333333));
        cursor.mergeCharFormat(chars);
    }
}

}  // namespace

std::unique_ptr<QTextDocument> makeHelpDocument(const QString& markdown)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document->setDefaultFont(font);
    document->setDocumentMargin(12);
    document->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    styleHeadings(*document);
    document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Quorlinth Help"));
    return document;
}

QList<ContentsEntry> contentsOf(const QTextDocument& document)
{
    QList<ContentsEntry> out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            out.push_back({level, b.text().trimmed(), b.position()});
    }
    return out;
}

bool writeHelpPdf(const QTextDocument& document, const QString& path, QString* error)
{
    // Laid out in memory, then written whole through the one atomic rewrite.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Quorlinth Help"));
        pdf.setCreator(QStringLiteral("Quorlinth"));
        // print() lays a copy out on the writer's pages with margins of its
        // own (2 cm) and numbers them; the document itself (the window's)
        // keeps its own layout.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        document.print(&pdf);
    }
    // A shipped document, read by everyone and written only by the build.
    const int status = fs::writeFileAtomic(path.toStdString(),
                                           std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                           0644);
    if (status != fs::kNoErr) {
        if (error)
            *error = QStringLiteral("the file could not be written (status %1)").arg(status);
        return false;
    }
    return true;
}

}  // namespace qor::help
