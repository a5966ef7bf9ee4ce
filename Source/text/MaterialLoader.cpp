/*
 * Loads reading material into the reading window from a file, a given string or the clipboard.
 * Each path builds a TextBuffer, cleans it with QorFile::cleanData and counts it with
 * QorFile::getWordCount, then sets the word count, chapter list and caption, and only then hands
 * the buffer to m_window. The caption reaches the window before the text does. Any failure returns
 * before that shared state is touched, so the previous material stays in place. String and
 * clipboard loads share handOver, while file loads do the same steps inline so that they can keep
 * a path, a position and chapters.
 */
#include "text/MaterialLoader.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "shell/Messages.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "text/QorFile.h"

#include <utility>

namespace qor {

namespace {

// Clipboard text as valid UTF-8: an invalid sequence becomes U+FFFD.
std::string validUtf8(std::string text)
{
    // Valid text is returned as it came in, so only bad input pays for the rebuild below.
    if (isValidUtf8(text))
        return text;
    std::string out;
    // The 16 extra bytes only spare some early regrowth: each U+FFFD takes three bytes in UTF-8,
    // so replacements can make the text longer than it was.
    out.reserve(text.size() + 16);
    size_t pos = 0;
    // Each bad byte gets its own replacement: in the paste test, two bad bytes in a row become two
    // U+FFFD.
    while (pos < text.size())
        appendUtf8(out, decodeUtf8(text, pos));
    return out;
}

} // namespace

bool MaterialLoader::loadMaterialFromFileName(const std::string& path, int32_t position, bool isStory,
                                              bool isPDF)
{
    // A negative size stands for a missing file. This exit shows no alert, unlike the read
    // failures further down.
    if (path.empty() || fs::fileSize(path) < 0)
        return false; // no such file: nothing to say

    TextBuffer block;
    int32_t words = 0;
    bool imageOnly = false;
    std::vector<EpubChapter> chapters;
    // The e-book check runs before the PDF branch and ignores isPDF, so a book saved under a .pdf
    // name still loads as a book. Stories never reach this check.
    if (!isStory && isEpubDocument(path)) {
        block = readBook(path, chapters);
        if (!block)
            return false;
        // Already in its cleaned form: the cleaning keeps every chapter's
        // position, as it does any text's.
        block.setSize(QorFile::cleanData(block.data(), block.size(), true));
        words = QorFile::getWordCount(block.data(), block.size());
    } else if (isStory) {
        if (!m_stories)
            return false;
        block = m_stories->getStoryFileFromURL(path, false, false);
        if (!block)
            return false;
        block.setSize(QorFile::cleanData(block.data(), block.size(), true));
        words = QorFile::getWordCount(block.data(), block.size());
    } else if (isPDF) {
        // The status starts as Text, so imageOnly turns true only when the reader reports NoText.
        PdfStatus status = PdfStatus::Text;
        block = QorFile::readBufferFromFileCF(path, true, &status, m_pdf);
        if (!block)
            return false;
        block.setSize(QorFile::cleanData(block.data(), block.size(), true));
        words = QorFile::getWordCount(block.data(), block.size());
        // An image-only PDF still loads: the buffer holds the reader's message text, and the alert
        // waits until after the window has it.
        imageOnly = status == PdfStatus::NoText;
    } else {
        // readCleanedText cleans and counts in one call, so this branch skips cleanData and
        // getWordCount.
        TextReadResult read = QorFile::readCleanedText(path, block);
        if (read.status != fs::kNoErr) {
            QorFile::showReadFailure(read.status);
            return false;
        }
        words = read.wordCount;
    }

    // Shared state changes only from this point on, after the branch has succeeded.
    m_nWordCount = words;
    m_chapters = std::move(chapters);
    // The path is kept only alongside a non-empty chapter list, so a path is never paired with an
    // empty one.
    m_chaptersPath = m_chapters.empty() ? std::string() : path;
    mFileNameStr = formatMessage("File: %@ (%d Words)", {fs::lastComponent(path), words});
    m_window.setMaterialCaption(mFileNameStr);
    m_window.loadTextBuffer(std::move(block), path, position);
    // The alert comes after loadTextBuffer, so the window already shows the PDF's message when the
    // alert appears.
    if (imageOnly)
        QorAlert::message(MessageTables::localizedString("ImagePDF", table::kError), kAlertOK,
                          kSeverityInformational);
    return true;
}

bool MaterialLoader::loadMaterialFromText(const std::string& text)
{
    TextBuffer block = TextBuffer::fromBytes(utf8ToMacRomanLossy(text), TextEncoding::MacRoman);
    // A null buffer here is reported as kMemFull; in the tests this happens when the text is over
    // the size limit.
    if (!block) {
        QorFile::showReadFailure(fs::kMemFull);
        return false;
    }
    // false keeps at signs at the start of words, unlike the file loads above, which pass true.
    block.setSize(QorFile::cleanData(block.data(), block.size(), false));
    int32_t words = QorFile::getWordCount(block.data(), block.size());
    handOver(std::move(block), words, formatMessage("Text: (%d Words)", {words}));
    return true;
}

bool MaterialLoader::paste()
{
    // An injected clipboard takes precedence over the platform's; with neither, paste returns
    // false without an alert.
    Clipboard* clipboard = m_clipboard ? m_clipboard : platform().clipboard;
    if (!clipboard || !clipboard->hasText())
        return false;
    std::optional<std::string> text = clipboard->text();
    // The clipboard can claim to hold text and still return none; that also fails without an
    // alert.
    if (!text)
        return false;
    TextBuffer block = TextBuffer::fromBytes(validUtf8(std::move(*text)), TextEncoding::Utf8);
    if (!block) {
        QorFile::showReadFailure(fs::kMemFull);
        return false;
    }
    block.setSize(QorFile::cleanData(block.data(), block.size(), false));
    int32_t words = QorFile::getWordCount(block.data(), block.size());
    handOver(std::move(block), words, formatMessage("Clipboard: (%d Words)", {words}));
    return true;
}

TextBuffer MaterialLoader::readBook(const std::string& path, std::vector<EpubChapter>& chapters)
{
    // This check runs before any reader is called, so a pipe or device fails with the not-a-file
    // alert instead of being read.
    if (!fs::isPlainFile(path)) { // a pipe or a device, as for any text
        QorFile::showReadFailure(fs::kNotAFile);
        return {};
    }
    // An injected reader is used when one is set; otherwise the standard reader is.
    EpubContent book = (m_epub ? *m_epub : standardEpubReader()).read(path);
    if (book.status != EpubStatus::Text) {
        // The alert's wording depends on the status, and it is filled in with the file name and
        // the book's part.
        QorAlert::message(localizedFormat(epubMessageKey(book.status), table::kError,
                                          {fs::lastComponent(path), book.part}),
                          kAlertOK, kSeverityInformational);
        return {};
    }
    TextBuffer block = TextBuffer::fromBytes(book.text, TextEncoding::Utf8);
    if (!block) {
        QorFile::showReadFailure(fs::kMemFull);
        return {};
    }
    // Chapters are moved out only on success, so the caller's list stays empty after any failure.
    chapters = std::move(book.chapters);
    return block;
}

void MaterialLoader::handOver(TextBuffer block, int32_t words, std::string caption)
{
    // Given and pasted text have no chapters, so both the list and its path are cleared. The
    // window's load carries no path or position.
    m_nWordCount = words;
    m_chapters.clear();
    m_chaptersPath.clear();
    mFileNameStr = std::move(caption);
    m_window.setMaterialCaption(mFileNameStr);
    m_window.loadTextFromClipboardBuffer(std::move(block));
}

} // namespace qor
