#pragma once
// The help as a Qt text document: the Markdown of the chapters laid out in
// the help's own style, its contents (the chapter and section headings),
// and the PDF written from it. The help window and the build's help PDF
// both come from makeHelpDocument, so they show the same text.

#include <QList>
#include <QString>

#include <memory>

class QTextDocument;

namespace qor::help {

std::unique_ptr<QTextDocument> makeHelpDocument(const QString& markdown);

// A heading of the document: its level (1 a chapter, 2 a section), its
// title and the position of its block.
struct ContentsEntry {
    int level = 0;
    QString title;
    int position = 0;
    bool operator==(const ContentsEntry&) const = default;
};
// The headings of levels 1 and 2, in document order.
QList<ContentsEntry> contentsOf(const QTextDocument& document);

// Writes the document as an A4 PDF with page numbers, whole or not at all
// (a temporary file renamed into place). False, with a reason, when it
// could not be written.
bool writeHelpPdf(const QTextDocument& document, const QString& path, QString* error = nullptr);

}  // namespace qor::help
