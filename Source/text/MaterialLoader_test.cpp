/*
 * Checks MaterialLoader against fakes. FakeWindow records what reached the reading window and
 * LoggingAlerts records each alert, and both append to one shared Events log, so tests can check
 * whether the text was loaded before or after an alert. MaterialTest installs the fake clipboard
 * and alert presenter as the platform in SetUp, and in TearDown restores the platform and the
 * TextBuffer size limit, so a test that lowers the limit cannot affect later ones. Many tests
 * first load something, then make a load fail and use expectUnchanged to confirm the window,
 * caption and count kept the earlier values.
 */
#include "text/MaterialLoader.h"

#include "base/ChildRun.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "text/PdfTestFiles.h"
#include "text/QorFile.h"
#include "text/testbooks/EpubMaker.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_pdf::makePdf;

// What reached the reading window, and in which order with the alerts.
struct Events {
    // Entries are "load file", "load text" or "alert " followed by the message, in the order they
    // happened.
    std::vector<std::string> log;
};

class FakeWindow final : public ReadingWindowTarget {
public:
    explicit FakeWindow(Events& events) : m_events(events) {}
    void loadTextBuffer(TextBuffer block, const std::string& path, int32_t position) override
    {
        m_events.log.push_back("load file");
        text = std::string(block.view());
        // Reads the byte just past size() to check that the buffer is zero-terminated after its
        // contents.
        terminated = block.data()[block.size()] == 0;
        encoding = block.encoding();
        this->path = path;
        this->position = position;
        fromFile = true;
    }
    void loadTextFromClipboardBuffer(TextBuffer block) override
    {
        m_events.log.push_back("load text");
        text = std::string(block.view());
        terminated = block.data()[block.size()] == 0;
        encoding = block.encoding();
        // Path, position and fromFile are reset so a clipboard-style load can be told apart from a
        // file load.
        path.clear();
        position = 0;
        fromFile = false;
    }
    void setMaterialCaption(const std::string& c) override { caption = c; }

    // These starting values show whether anything has reached the window yet.
    std::string text = "previous text";
    std::string caption = "previous caption";
    std::string path;
    int32_t position = -1;
    bool terminated = false;
    bool fromFile = false;
    TextEncoding encoding = TextEncoding::Utf8;

private:
    Events& m_events;
};

class LoggingAlerts final : public AlertPresenter {
public:
    explicit LoggingAlerts(Events& events) : m_events(events) {}
    int run(const AlertRequest& request) override
    {
        m_events.log.push_back("alert " + request.message);
        shown.push_back(request);
        // Returns the escape button at once, as if the alert were dismissed, so no test waits on a
        // user.
        return request.escapeButton;
    }
    std::vector<AlertRequest> shown;

private:
    Events& m_events;
};

class FakeClipboard final : public Clipboard {
public:
    // hasText follows contents, so contents.reset() sets up an empty clipboard.
    bool hasText() const override { return contents.has_value(); }
    std::optional<std::string> text() const override { return contents; }
    std::optional<std::string> contents;
};

class FakeStories final : public StoryReader {
public:
    TextBuffer getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat) override
    {
        asked.push_back(path);
        // Records whether either flag was set; the story test expects false, meaning the loader
        // passed both as false.
        flags.push_back(fromEditor || keepFormat);
        // Without a story, the fake returns an empty buffer, which stands for a failed read.
        if (!story)
            return {};
        return TextBuffer::fromBytes(*story, TextEncoding::Utf8);
    }
    std::optional<std::string> story;
    std::vector<std::string> asked;
    std::vector<bool> flags;
};

class MaterialTest : public testing::Test {
protected:
    void SetUp() override { installPlatform({.clipboard = &m_clipboard, .alerts = &m_alerts}); }
    void TearDown() override
    {
        installPlatform({});
        // Resets the size limit that some tests lower, so it cannot carry over into the next test.
        TextBuffer::setMaxTextSizeForTesting(0);
    }
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::string path = m_dir / name;
        EXPECT_EQ(fs::writeFileAtomic(path, bytes), fs::kNoErr);
        return path;
    }
    // The window, caption and count as a failed load must leave them.
    void expectUnchanged(const std::string& text, const std::string& caption, int32_t words)
    {
        EXPECT_EQ(m_window.text, text);
        EXPECT_EQ(m_window.caption, caption);
        EXPECT_EQ(m_loader.caption(), caption);
        EXPECT_EQ(m_loader.wordCount(), words);
    }

    TempFolder m_dir;
    Events m_events;
    // Members are built in declaration order: m_events exists before the window and alerts that
    // keep references to it, and m_window exists before m_loader.
    FakeWindow m_window{m_events};
    LoggingAlerts m_alerts{m_events};
    FakeClipboard m_clipboard;
    MaterialLoader m_loader{m_window};
};

TEST_F(MaterialTest, TextFileLoadsCleanedAndCaptioned)
{
    // The leading three bytes, the at sign on "@time", the trailing spaces and the blank lines all
    // go, and each CR LF becomes a single CR.
    std::string path = write("My Story.txt", "\xEF\xBB\xBF  Caf\xC3\xA9 @time  \r\nis here.\r\n\r\n");
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 7, false, false));
    EXPECT_EQ(m_window.text, "  Caf\xC3\xA9 time\ris here.");
    EXPECT_TRUE(m_window.terminated);
    EXPECT_EQ(m_window.encoding, TextEncoding::Utf8);
    EXPECT_EQ(m_window.path, path);
    EXPECT_EQ(m_window.position, 7);
    EXPECT_TRUE(m_window.fromFile);
    // Four words in the cleaned text: two on the first line and "is here." on the second.
    EXPECT_EQ(m_loader.wordCount(), 4);
    EXPECT_EQ(m_window.caption, "File: My Story.txt (4 Words)");
    EXPECT_EQ(m_loader.caption(), m_window.caption);
    EXPECT_TRUE(m_alerts.shown.empty());

    // Bytes that are not valid UTF-8 load unchanged, but the buffer is marked as Mac OS Roman.
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("old.txt", "Caf\x8E cr\x8Ame"), 0, false, false));
    EXPECT_EQ(m_window.text, "Caf\x8E cr\x8Ame");
    EXPECT_EQ(m_window.encoding, TextEncoding::MacRoman);
}

TEST_F(MaterialTest, EmptyFileLoadsWithACountOfOne)
{
    // An empty file loads without an alert, and getWordCount still reports 1 for it, as the
    // caption shows.
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("empty.txt", ""), 0, false, false));
    EXPECT_EQ(m_window.text, "");
    EXPECT_TRUE(m_window.terminated);
    EXPECT_EQ(m_window.caption, "File: empty.txt (1 Words)");
    EXPECT_TRUE(m_alerts.shown.empty()) << "an empty file is no failure";
}

TEST_F(MaterialTest, FailedReadsKeepThePreviousText)
{
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("first.txt", "first words"), 0, false, false));
    const std::string text = m_window.text, caption = m_window.caption;
    const int32_t words = m_loader.wordCount();

    // A missing file: nothing is said.
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(m_dir / "missing.txt", 0, false, false));
    // An empty path takes the same silent exit as a missing file.
    EXPECT_FALSE(m_loader.loadMaterialFromFileName("", 0, false, false));
    EXPECT_TRUE(m_alerts.shown.empty());
    expectUnchanged(text, caption, words);

    // A folder cannot be read: the platform's error.
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(m_dir.path(), 0, false, false));
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    // The expected message is whatever the alert table describes for that code.
    EXPECT_EQ(m_alerts.shown[0].message, QorAlert::errorForCode(256).description);
    expectUnchanged(text, caption, words);

    // Over 2 GB: refused with Err021 before anything is read.
    std::string huge = m_dir / "huge.txt";
    int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0666);
    ASSERT_GE(fd, 0);
    // 3 << 30 is 3,221,225,472 bytes; ftruncate sets that length without writing the data.
    ASSERT_EQ(::ftruncate(fd, off_t(3) << 30), 0);
    ::close(fd);
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(huge, 0, false, false));
    ASSERT_EQ(m_alerts.shown.size(), 2u);
    EXPECT_EQ(m_alerts.shown[1].message, "Err021");
    expectUnchanged(text, caption, words);

    // A story without a story reader.
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(write("s.sty", "story"), 0, true, false));
    expectUnchanged(text, caption, words);
}

TEST_F(MaterialTest, APipeIsRefusedAtOnceAndTheTextStays)
{
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("first.txt", "first words"), 0, false, false));
    const std::string text = m_window.text, caption = m_window.caption;
    const int32_t words = m_loader.wordCount();
    std::string pipe = m_dir / "pipe.pdf";
    const std::string book = m_dir / "pipe.epub";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo((m_dir / "pipe.txt").c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo(book.c_str(), 0666), 0);
    // Runs in a child process so that a load which blocks cannot hang the test; ended is empty if
    // the child does not finish.
    auto ended = runInChild(
        [&] {
            // Neither document sniffer may identify a pipe, and all three load paths (text, PDF
            // flag, e-book) must return false.
            bool refused = !isPdfDocument(m_dir / "pipe.txt") && !isEpubDocument(m_dir / "pipe.txt") &&
                           !m_loader.loadMaterialFromFileName(pipe, 0, false, false) &&
                           !m_loader.loadMaterialFromFileName(pipe, 0, false, true) &&
                           !m_loader.loadMaterialFromFileName(book, 0, false, false);
            return refused ? 0 : 1;
        },
        10);
    ASSERT_TRUE(ended.has_value()) << "loading a named pipe did not end";
    EXPECT_EQ(*ended, 0);

    // Repeated in this process so that the alerts appear in the log checked here.
    m_alerts.shown.clear();
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(pipe, 0, false, false));
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(pipe, 0, false, true));
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(book, 0, false, false));
    ASSERT_EQ(m_alerts.shown.size(), 3u);
    EXPECT_EQ(m_alerts.shown[0].message, "FileNotPlain");
    EXPECT_EQ(m_alerts.shown[1].message, "FileNotPlain");
    EXPECT_EQ(m_alerts.shown[2].message, "FileNotPlain");
    expectUnchanged(text, caption, words);
}

TEST_F(MaterialTest, PdfTextLoads)
{
    std::string path = m_dir / "paper.pdf";
    ASSERT_TRUE(makePdf(path, testing_pdf::textPages({"Reading is fun. Speed it up.", "The end."})));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 0, false, true));
    EXPECT_NE(m_window.text.find("Reading is fun. Speed it up."), std::string::npos) << m_window.text;
    EXPECT_NE(m_window.text.find("The end."), std::string::npos);
    for (unsigned char c : m_window.text)
        EXPECT_TRUE(c == 9 || c == 13 || (c >= 32 && c <= 254)) << "cleaned";
    // The stored count must match a recount of exactly the text the window received.
    EXPECT_EQ(m_loader.wordCount(),
              QorFile::getWordCount(m_window.text.data(), static_cast<int32_t>(m_window.text.size())));
    EXPECT_EQ(m_window.caption, "File: paper.pdf (" + std::to_string(m_loader.wordCount()) + " Words)");
    EXPECT_TRUE(m_alerts.shown.empty());
}

TEST_F(MaterialTest, ImageOnlyPdfLoadsItsMessageThenSaysImagePDF)
{
    std::string path = m_dir / "scan.pdf";
    ASSERT_TRUE(makePdf(path, testing_pdf::imagePage()));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 0, false, true));
    // The reader's message, followed by the full path, becomes the loaded text.
    const std::string message = "No Text Found in File (PDF maybe image only): " + path;
    EXPECT_EQ(m_window.text, message);
    int32_t words = QorFile::getWordCount(message.data(), static_cast<int32_t>(message.size()));
    EXPECT_EQ(m_loader.wordCount(), words);
    EXPECT_EQ(m_window.caption, "File: scan.pdf (" + std::to_string(words) + " Words)");
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].severity, kSeverityInformational);
    // The order in the shared log shows that the text loads first and the informational alert
    // follows.
    EXPECT_EQ(m_events.log, (std::vector<std::string>{"load file", "alert ImagePDF"}))
        << "the message comes after the text is loaded";
}

TEST_F(MaterialTest, TextBeginningLikeTheMessageIsNoImagePdf)
{
    std::string path = m_dir / "notes.pdf";
    // Real text that merely begins like the message must not trigger the image-only alert.
    ASSERT_TRUE(makePdf(path, testing_pdf::textPages({"No Text Found in File is a phrase I like."})));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 0, false, true));
    EXPECT_NE(m_window.text.find("No Text Found in File is a phrase"), std::string::npos);
    EXPECT_TRUE(m_alerts.shown.empty());
}

TEST_F(MaterialTest, LockedPdfLoadsItsMessageQuietly)
{
    std::string path = m_dir / "locked.pdf";
    // The PDF is made with a password, and its text is replaced by a locked-file message without
    // any alert.
    ASSERT_TRUE(makePdf(path, testing_pdf::textPages({"Secret words."}), "pw"));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 0, false, true));
    EXPECT_EQ(m_window.text, "The following file is locked: " + path);
    EXPECT_TRUE(m_alerts.shown.empty());
}

TEST_F(MaterialTest, FailedPdfReadKeepsThePreviousText)
{
    std::string path = m_dir / "paper.pdf";
    ASSERT_TRUE(makePdf(path, testing_pdf::textPages({"Words that will not fit the limit."})));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("a.txt", "kept text"), 0, false, false));
    // With a 10-byte limit, the PDF's longer text cannot fit, so the read fails with Err021.
    TextBuffer::setMaxTextSizeForTesting(10);
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(path, 0, false, true));
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].message, "Err021");
    // "kept text" is two words, which is why its caption reads 2.
    expectUnchanged("kept text", "File: a.txt (2 Words)", 2);
}

TEST_F(MaterialTest, BookLoadsItsTextAndChapters)
{
    // A three-chapter book; in the loaded text, chapter titles and paragraphs are separated by CR.
    const std::string bytes = testbooks::zipBytes(testbooks::bookEntries(testbooks::smallBook(3)));
    const std::string path = write("Small Book.epub", bytes);
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 12, false, false));
    EXPECT_EQ(m_window.text.substr(0, 15), "Chapter One\rTom");
    EXPECT_EQ(m_window.text.substr(m_window.text.size() - 9), "\rThe end.");
    EXPECT_TRUE(m_window.terminated);
    EXPECT_EQ(m_window.encoding, TextEncoding::Utf8);
    EXPECT_EQ(m_window.path, path);
    EXPECT_EQ(m_window.position, 12);
    const int32_t words = QorFile::getWordCount(m_window.text.data(), static_cast<int32_t>(m_window.text.size()));
    EXPECT_EQ(words, 26);
    EXPECT_EQ(m_loader.wordCount(), words);
    EXPECT_EQ(m_window.caption, "File: Small Book.epub (26 Words)");
    ASSERT_EQ(m_loader.chapters().size(), 3u);
    // A chapter's position is the byte offset of its title in the cleaned text, so cleaning must
    // not shift positions.
    EXPECT_EQ(m_loader.chapters()[1].position, static_cast<int32_t>(m_window.text.find("Chapter Two")));
    EXPECT_EQ(m_loader.chaptersPath(), path);
    EXPECT_TRUE(m_alerts.shown.empty());

    // Known by its first entry whatever its name, even with the PDF flag.
    const std::string renamed = write("book.pdf", bytes);
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(renamed, 0, false, true));
    EXPECT_EQ(m_window.text.substr(0, 11), "Chapter One");
    EXPECT_EQ(m_loader.chaptersPath(), renamed);

    // Any other material has no chapters.
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(write("plain.txt", "plain words"), 0, false, false));
    EXPECT_TRUE(m_loader.chapters().empty());
    EXPECT_TRUE(m_loader.chaptersPath().empty());
    // Loading the book again brings chapters back, so the next check proves that given text clears
    // them.
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 0, false, false));
    ASSERT_TRUE(m_loader.loadMaterialFromText("given words"));
    EXPECT_TRUE(m_loader.chapters().empty());
}

TEST_F(MaterialTest, BooksThatCannotBeReadSayWhyAndLeaveTheWindowAsItWas)
{
    using testbooks::ZipEntry;
    const std::vector<ZipEntry> good = testbooks::bookEntries(testbooks::smallBook(3));
    const std::string first = write("first.epub", testbooks::zipBytes(good));
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(first, 40, false, false));
    const std::string text = m_window.text, caption = m_window.caption;
    const int32_t words = m_loader.wordCount();

    // One copy of the book lacks a chapter file; the other adds an encryption entry that names the
    // first chapter.
    std::vector<ZipEntry> missing = good, encrypted = good;
    std::erase_if(missing, [](const ZipEntry& e) { return e.name == "OEBPS/ch2.xhtml"; });
    encrypted.push_back({"META-INF/encryption.xml",
                         "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                         "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData>"
                         "<enc:CipherReference URI=\"OEBPS/ch1.xhtml\"/></enc:CipherData></enc:EncryptedData>"
                         "</encryption>"});
    const std::string whole = testbooks::zipBytes(good);
    struct Case {
        std::string file, bytes, message;
    };
    std::vector<ZipEntry> climbing = good;
    // An entry whose name climbs out of the book's folder must count as damage.
    climbing.push_back({"../../escaped.xhtml", "<html/>"});
    std::string countLies = whole;
    // Both corrupted copies are patched relative to the last occurrence of this four-byte marker.
    const size_t end = countLies.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(end, std::string::npos);
    countLies.replace(end + 8, 4, "\xff\xff\xff\xff"); // entries on this disk and in all
    std::string hugeSize = whole;
    hugeSize.replace(end + 12, 4, "\xff\xff\xff\x7f"); // the central directory's size
    std::vector<Case> cases = {
        {"missing part.epub", testbooks::zipBytes(missing), "BookPartMissing"},
        {"encrypted.epub", testbooks::zipBytes(encrypted), "BookEncrypted"},
        {"truncated.epub", whole.substr(0, whole.size() * 2 / 3), "BookDamaged"},
        {"empty.epub", "", "BookDamaged"},
        {"climbing.epub", testbooks::zipBytes(climbing), "BookDamaged"},
        {"count lies.epub", countLies, "BookDamaged"},
        {"huge size.epub", hugeSize, "BookDamaged"},
    };
    // Cuts at 1 byte, 30 bytes, half the file and 10 bytes short of the end.
    for (size_t cut : {size_t{1}, size_t{30}, whole.size() / 2, whole.size() - 10})
        cases.push_back({"cut after " + std::to_string(cut) + ".epub", whole.substr(0, cut), "BookDamaged"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = write(c.file, c.bytes);
        // The folder listing before and after the load shows that reading a book writes nothing
        // beside it.
        const std::string before = treeListing(m_dir.path());
        m_alerts.shown.clear();
        m_events.log.clear();
        EXPECT_FALSE(m_loader.loadMaterialFromFileName(path, 0, false, false)) << c.file;
        ASSERT_EQ(m_alerts.shown.size(), 1u) << c.file;
        EXPECT_EQ(m_alerts.shown[0].message, c.message);
        // Only the alert is logged; no load event means nothing reached the window.
        EXPECT_EQ(m_events.log, std::vector<std::string>{"alert " + c.message}) << "nothing reached the window";
        expectUnchanged(text, caption, words);
        // The first book's path, position 40 and three chapters survive every failed load.
        EXPECT_EQ(m_window.path, first);
        EXPECT_EQ(m_window.position, 40);
        EXPECT_EQ(m_loader.chapters().size(), 3u);
        EXPECT_EQ(m_loader.chaptersPath(), first);
        EXPECT_EQ(treeListing(m_dir.path()), before) << "a book is only read";
    }
}

TEST_F(MaterialTest, StoryComesFromTheStoryReaderAndIsCleaned)
{
    FakeStories stories;
    // Leading spaces, an at sign and a trailing CR LF test how a story is cleaned.
    stories.story = "  @Once upon a time \r\n";
    m_loader.setStoryReader(&stories);
    std::string path = write("Tale.sty", "stored story bytes");
    ASSERT_TRUE(m_loader.loadMaterialFromFileName(path, 3, true, false));
    EXPECT_EQ(stories.asked, std::vector<std::string>{path});
    EXPECT_EQ(stories.flags, std::vector<bool>{false});
    // The at sign goes and the leading spaces stay, while trailing spaces and the line end are
    // dropped.
    EXPECT_EQ(m_window.text, "  Once upon a time");
    EXPECT_EQ(m_window.position, 3);
    EXPECT_EQ(m_window.caption, "File: Tale.sty (4 Words)");

    stories.story.reset();
    // A failed story read leaves the first story loaded, with its count of 4.
    EXPECT_FALSE(m_loader.loadMaterialFromFileName(path, 0, true, false));
    expectUnchanged("  Once upon a time", "File: Tale.sty (4 Words)", 4);
}

TEST_F(MaterialTest, GivenTextIsMacRomanZeroFilledAndCleaned)
{
    struct Case {
        std::string given;
        std::string loaded;
        int32_t words;
    };
    const Case cases[] = {
        {"This is a test and only a test", "This is a test and only a test", 8},
        {"caf\xC3\xA9 \xE6\x97\xA5 \xE2\x82\xAC", "caf\x8E ? \xDB", 2}, // a lone '?' does not count
        {"one  \r\ntwo @three  ", "one\rtwo @three", 3},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_loader.loadMaterialFromText(c.given));
        EXPECT_EQ(m_window.text, c.loaded);
        EXPECT_TRUE(m_window.terminated);
        EXPECT_FALSE(m_window.fromFile);
        EXPECT_EQ(m_window.encoding, TextEncoding::MacRoman);
        EXPECT_EQ(m_loader.wordCount(), c.words) << c.given;
        EXPECT_EQ(m_window.caption, "Text: (" + std::to_string(c.words) + " Words)");
    }
    // With an 8-byte limit, the longer text cannot be stored.
    TextBuffer::setMaxTextSizeForTesting(8);
    EXPECT_FALSE(m_loader.loadMaterialFromText("far too long for the limit"));
    // The expected values are those of the last case loaded, the empty string.
    expectUnchanged("", "Text: (1 Words)", 1);
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].message, "Err021");
}

TEST_F(MaterialTest, PasteLoadsTheClipboardWithAtSignsKept)
{
    // With contents reset, hasText is false, so paste must do nothing at all, not even alert.
    m_clipboard.contents.reset();
    EXPECT_FALSE(m_loader.paste());
    EXPECT_EQ(m_events.log.size(), 0u) << "no text on the clipboard: nothing happens";
    EXPECT_EQ(m_window.text, "previous text");
    EXPECT_EQ(m_window.caption, "previous caption");

    // The leading line end and trailing spaces go, while the double space inside and the at sign
    // stay; 3 words.
    m_clipboard.contents = "\r\n@keep  th\xC3\xA9 words  \r\n";
    ASSERT_TRUE(m_loader.paste());
    EXPECT_EQ(m_window.text, "@keep  th\xC3\xA9 words");
    EXPECT_EQ(m_window.encoding, TextEncoding::Utf8);
    EXPECT_FALSE(m_window.fromFile);
    EXPECT_EQ(m_window.caption, "Clipboard: (3 Words)");

    // Bytes that are not UTF-8 never reach a buffer marked UTF-8.
    m_clipboard.contents = "bad \xFF\xC3 end";
    ASSERT_TRUE(m_loader.paste());
    // Each of the two bad bytes becomes its own three-byte replacement.
    EXPECT_EQ(m_window.text, "bad \xEF\xBF\xBD\xEF\xBF\xBD end");

    // A 4-byte limit makes the paste fail with Err021, and the previous paste stays in the window.
    TextBuffer::setMaxTextSizeForTesting(4);
    EXPECT_FALSE(m_loader.paste());
    EXPECT_EQ(m_window.text, "bad \xEF\xBF\xBD\xEF\xBF\xBD end");
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].message, "Err021");
}

TEST_F(MaterialTest, PasteUsesAGivenClipboardFirst)
{
    FakeClipboard own;
    own.contents = "own words";
    m_clipboard.contents = "platform words";
    // The injected clipboard wins even though the platform's clipboard also holds text.
    m_loader.setClipboard(&own);
    ASSERT_TRUE(m_loader.paste());
    EXPECT_EQ(m_window.text, "own words");
}

} // namespace
} // namespace qor
