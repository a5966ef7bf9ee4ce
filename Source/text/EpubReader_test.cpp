#include "text/EpubReader.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "text/testbooks/EpubMaker.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testbooks::bookEntries;
using testbooks::smallBook;
using testbooks::zipBytes;
using testbooks::ZipEntry;

using Entries = std::vector<ZipEntry>;

ZipEntry* entryNamed(Entries& entries, const std::string& name)
{
    for (ZipEntry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

void remove(Entries& entries, const std::string& name)
{
    std::erase_if(entries, [&](const ZipEntry& e) { return e.name == name; });
}

std::string encryptionXml(const std::string& algorithm, const std::string& uri)
{
    return "<?xml version=\"1.0\"?>\n"
           "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\""
           " xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\">\n"
           "<enc:EncryptedData><enc:EncryptionMethod Algorithm=\"" +
           algorithm + "\"/><enc:CipherData><enc:CipherReference URI=\"" + uri +
           "\"/></enc:CipherData></enc:EncryptedData>\n</encryption>\n";
}

class EpubReaderTest : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir / name;
        EXPECT_EQ(fs::writeFileAtomic(path, bytes), fs::kNoErr);
        return path;
    }
    EpubContent read(const std::string& name, const Entries& entries)
    {
        const std::string bytes = zipBytes(entries);
        EXPECT_FALSE(bytes.empty()) << "libzip made no book";
        return standardEpubReader().read(write(name, bytes));
    }
    TempFolder m_dir;
};

TEST_F(EpubReaderTest, SmallBookGivesItsTextAndChapters)
{
    const std::string text = "Chapter One\r"
                             "Tom & Jerry said \xE2\x80\x9Chello\xE2\x80\x9D \xE2\x80\x94 twice over.\r"
                             "A second paragraph, with inline marks.\r"
                             "Chapter Two\r"
                             "Apples\r"
                             "Green ones\r"
                             "Red ones\r"
                             "Pears <ripe>\r"
                             "The end.";
    for (int version : {3, 2}) {
        SCOPED_TRACE("EPUB " + std::to_string(version));
        EpubContent book = read("small.epub", bookEntries(smallBook(version)));
        ASSERT_EQ(book.status, EpubStatus::Text);
        EXPECT_EQ(book.text, text);
        ASSERT_EQ(book.chapters.size(), 3u);
        const struct {
            std::string title;
            size_t position;
            int level;
        } expected[] = {{"Chapter One", 0, 0}, {"Chapter Two", 96, 0}, {"Fruit", 108, 1}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(book.chapters[i].title, expected[i].title);
            EXPECT_EQ(book.chapters[i].position, static_cast<int32_t>(expected[i].position));
            EXPECT_EQ(book.chapters[i].level, expected[i].level);
        }
        EXPECT_EQ(text.substr(96, 11), "Chapter Two");
        EXPECT_EQ(text.substr(108, 6), "Apples");
    }
}

TEST_F(EpubReaderTest, BooksThatCannotBeReadSayWhy)
{
    struct Case {
        const char* name;
        std::function<void(Entries&)> change;
        EpubStatus status;
        std::string part;
    };
    const std::string bomb(8 << 20, ' ');
    const Case cases[] = {
        {"a document of the reading order is missing", [](Entries& e) { remove(e, "OEBPS/ch2.xhtml"); },
         EpubStatus::MissingPart, "OEBPS/ch2.xhtml"},
        {"the reading order names an item the manifest lacks",
         [](Entries& e) {
             std::string& opf = entryNamed(e, "OEBPS/content.opf")->data;
             opf.replace(opf.find("idref=\"c2\""), 10, "idref=\"c9\"");
         },
         EpubStatus::MissingPart, "c9"},
        {"the reading order climbs out of the book",
         [](Entries& e) {
             std::string& opf = entryNamed(e, "OEBPS/content.opf")->data;
             opf.replace(opf.find("href=\"ch2.xhtml\""), 16, "href=\"../../ch2.xhtml\"");
         },
         EpubStatus::MissingPart, "../../ch2.xhtml"},
        {"encryption.xml names a chapter",
         [](Entries& e) {
             e.push_back({"META-INF/encryption.xml",
                          encryptionXml("http://www.w3.org/2001/04/xmlenc#aes256-cbc", "OEBPS/ch1.xhtml")});
         },
         EpubStatus::Encrypted, "OEBPS/ch1.xhtml"},
        {"no container", [](Entries& e) { remove(e, "META-INF/container.xml"); }, EpubStatus::Damaged,
         "META-INF/container.xml"},
        {"the container names no package", [](Entries& e) { remove(e, "OEBPS/content.opf"); },
         EpubStatus::Damaged, "OEBPS/content.opf"},
        {"the package is not XML",
         [](Entries& e) { entryNamed(e, "OEBPS/content.opf")->data = "not xml at all"; }, EpubStatus::Damaged,
         "OEBPS/content.opf"},
        {"an entry name climbs out of the folder",
         [](Entries& e) {
             e.push_back({"OEBPS/../../evil.txt", "x"});
         },
         EpubStatus::Damaged, ""},
        {"a chapter would unpack to 8 MB from a few kilobytes",
         [&bomb](Entries& e) { entryNamed(e, "OEBPS/ch2.xhtml")->data = bomb; }, EpubStatus::TooLarge,
         "OEBPS/ch2.xhtml"},
        {"pictures only",
         [](Entries& e) {
             for (const char* ch : {"OEBPS/ch1.xhtml", "OEBPS/ch2.xhtml"})
                 entryNamed(e, ch)->data =
                     "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><img src=\"a.png\" "
                     "alt=\"\"/></body></html>";
         },
         EpubStatus::NoText, "OEBPS/content.opf"},
    };
    for (const Case& c : cases) {
        Entries entries = bookEntries(smallBook(3));
        c.change(entries);
        EpubContent book = read("case.epub", entries);
        EXPECT_EQ(book.status, c.status) << c.name;
        EXPECT_EQ(book.part, c.part) << c.name;
        EXPECT_TRUE(book.text.empty()) << c.name;
        EXPECT_TRUE(book.chapters.empty()) << c.name;
    }
}

TEST_F(EpubReaderTest, DamagedFilesAreNoBooks)
{
    const std::string whole = zipBytes(bookEntries(smallBook(3)));
    const std::string files[] = {
        whole.substr(0, whole.size() / 2),  // truncated
        whole.substr(0, whole.size() - 10), // the end of the directory cut off
        "just some words, not a zip",       // not a zip
        "",                                 // empty
    };
    for (const std::string& bytes : files)
        EXPECT_EQ(standardEpubReader().read(write("damaged.epub", bytes)).status, EpubStatus::Damaged)
            << bytes.size() << " bytes";

    // A chapter whose bytes were changed after it was packed: its checksum.
    Entries entries = bookEntries(smallBook(3));
    for (ZipEntry& e : entries)
        e.stored = true;
    std::string flipped = zipBytes(entries);
    const size_t at = flipped.find("Tom &amp; Jerry");
    ASSERT_NE(at, std::string::npos);
    flipped[at] = 'X';
    EpubContent book = standardEpubReader().read(write("flipped.epub", flipped));
    EXPECT_EQ(book.status, EpubStatus::Damaged);
    EXPECT_EQ(book.part, "OEBPS/ch1.xhtml");
}

TEST_F(EpubReaderTest, AnEntryEncryptedInsideTheZipIsEncrypted)
{
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        GTEST_SKIP() << "this libzip cannot encrypt";
    Entries entries = bookEntries(smallBook(3));
    entryNamed(entries, "OEBPS/ch2.xhtml")->password = "secret";
    EpubContent book = read("locked.epub", entries);
    EXPECT_EQ(book.status, EpubStatus::Encrypted);
    EXPECT_EQ(book.part, "OEBPS/ch2.xhtml");
}

TEST_F(EpubReaderTest, ObfuscatedFontsDoNotLockTheBook)
{
    Entries entries = bookEntries(smallBook(3));
    entries.push_back({"OEBPS/font.otf", std::string(200, 'f')});
    entries.push_back(
        {"META-INF/encryption.xml", encryptionXml("http://www.idpf.org/2008/embedding", "OEBPS/font.otf")});
    EXPECT_EQ(read("fonts.epub", entries).status, EpubStatus::Text);
}

// A bomb spread thin: each chapter under the one-entry check (1 MB of
// blanks from a kilobyte), forty of them. Refused once what was unpacked
// passes its floor, long before all forty are read.
TEST_F(EpubReaderTest, ManySmallChaptersThatEachUnpackAThousandfoldAreTooLarge)
{
    testbooks::Book book;
    for (int i = 0; i < 40; ++i)
        book.chapters.push_back({"ch" + std::to_string(i) + ".xhtml", "Blank",
                                 "<p>word" + std::string(1000000, ' ') + "</p>"});
    EpubContent read = this->read("thin bomb.epub", bookEntries(book));
    EXPECT_EQ(read.status, EpubStatus::TooLarge);
    EXPECT_TRUE(read.text.empty());
}

TEST_F(EpubReaderTest, PipesAreRefusedWithoutWaiting)
{
    const std::string pipe = m_dir / "pipe.epub";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_EQ(standardEpubReader().read(pipe).status, EpubStatus::Damaged);
}

TEST_F(EpubReaderTest, EbooksAreKnownByNameOrByTheirFirstEntry)
{
    const std::string book = zipBytes(bookEntries(smallBook(3)));
    Entries plain = {{"readme.txt", "a zip, but no book", true}};
    struct Case {
        std::string name, bytes;
        bool epub;
    };
    const Case cases[] = {
        {"Book.EPUB", "anything", true},
        {"book", book, true},
        {"book.zip", book, true},
        {"archive.zip", zipBytes(plain), false},
        {"notes.txt", "mimetypeapplication/epub+zip", false},
        {"short", "PK\x03\x04", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isEpubDocument(write(c.name, c.bytes)), c.epub) << c.name;
    EXPECT_FALSE(isEpubDocument(m_dir / "missing"));
}

TEST(EpubChapters, APositionIsInTheLastChapterStartingAtOrBeforeIt)
{
    const std::vector<EpubChapter> chapters = {
        {"Part", 0, 0}, {"One", 0, 1}, {"Two", 50, 1}, {"Notes", 20, 0}};
    const struct {
        int32_t position;
        int index;
    } cases[] = {{0, 1}, {19, 1}, {20, 3}, {49, 3}, {50, 2}, {9999, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(chapterIndexAt(chapters, c.position), c.index) << c.position;
    EXPECT_EQ(chapterIndexAt({{"Late", 10, 0}}, 5), -1);
    EXPECT_EQ(chapterIndexAt({}, 5), -1);
}

} // namespace
} // namespace qor
