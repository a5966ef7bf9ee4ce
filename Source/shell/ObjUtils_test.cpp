/*
 * Exercises ObjUtils, together with the QorDebug log and the QorVersion names, against a temporary
 * installation and fake platform services. SiteTest builds site/Quorlinth/Resources with the data
 * folders Users/Bob, ImportExport and ImportExportOld beside it. It points the shared folder state
 * of ObjUtils at that tree and clears it again in TearDown. Platform tests install fakes through
 * installPlatform and install an empty set at the end, because the fakes live on the stack.
 * TimeZoneTest saves and restores TZ, so date checks run in a fixed zone without changing the
 * process for later tests.
 */
#include "shell/ObjUtils.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/QorDebug.h"
#include "shell/QorVersion.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <set>

namespace qor {
namespace {

// An installation in a temporary folder: site/Quorlinth/... with the data
// folders beside the application folder.
class SiteTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The site sits one level inside the temporary root, so the root itself is a folder above
        // the external folder, which removeFolder must refuse.
        m_site = m_tmp / "site";
        fs::makeFolders(m_site + "/Quorlinth/Resources");
        fs::makeFolders(m_site + "/Users/Bob");
        fs::makeFolders(m_site + "/ImportExport");
        // ImportExportOld shares its leading text with ImportExport. It is there to show that
        // checkOutSide compares whole path components, not string prefixes.
        fs::makeFolders(m_site + "/ImportExportOld");
        // elsewhere lies outside the site and serves as a link target and as a copy source that
        // checkOutSide treats as outside.
        fs::makeFolders(m_tmp / "elsewhere");
        ObjUtils::setFolders(AppFolders::forApplicationFolder(m_site + "/Quorlinth"));
    }
    // Empty folders stop a later test that does not use SiteTest from seeing paths into a site
    // that no longer exists.
    void TearDown() override { ObjUtils::setFolders({}); }

    TempFolder m_tmp;
    std::string m_site;
};

// The external folder is the parent of the application folder and ends in "/". The internal and
// SharedSupport folders lie inside the application folder, whether or not they exist on disk.
TEST_F(SiteTest, FoldersFollowTheApplicationFolder)
{
    EXPECT_EQ(ObjUtils::externalPath(), m_site + "/");
    EXPECT_EQ(ObjUtils::internalPath(), m_site + "/Quorlinth/Resources/");
    EXPECT_EQ(ObjUtils::sharedSupport(), m_site + "/Quorlinth/SharedSupport/");
    std::string ext;
    EXPECT_TRUE(ObjUtils::getExternalDir(ext));
    EXPECT_EQ(ext, m_site + "/");
    // A leading "/" plus 1030 bytes is at least 1031 bytes, over the 1023-byte limit, so
    // getExternalDir must report failure.
    ObjUtils::setFolders({"/" + std::string(1030, 'x'), "", ""});
    EXPECT_FALSE(ObjUtils::getExternalDir(ext));
}

TEST_F(SiteTest, CheckOutSideCompareswholeCanonicalComponents)
{
    // users-link leads from outside into Users, and out-link leads from ImportExport to elsewhere.
    // Canonical resolution must follow both links before checkOutSide decides.
    ASSERT_EQ(::symlink((m_site + "/Users").c_str(), (m_tmp / "elsewhere/users-link").c_str()), 0);
    ASSERT_EQ(::symlink((m_tmp / "elsewhere").c_str(), (m_site + "/ImportExport/out-link").c_str()), 0);
    struct Case {
        std::string path;
        bool outside;
    };
    // Several paths do not exist, such as deeper/sets.exp and new-file. checkOutSide must still
    // resolve them, including ".." steps, runs of "/" and ImportExport itself, which counts as
    // outside.
    const Case cases[] = {
        {m_site + "/ImportExport/sets.exp", true},
        {m_site + "/ImportExport/deeper/sets.exp", true},
        {m_site + "/ImportExport", true},
        {m_tmp / "elsewhere/file.exp", true},
        {"/proc/version", true},
        {m_site + "/globalConfig", false},
        {m_site + "/Users/Bob/prefs", false},
        {m_site + "/ImportExport/../Users/Bob/prefs", false},
        {m_site + "/ImportExport/./../globalConfig", false},
        {m_site + "/ImportExportOld/sets.exp", false},
        {m_site + "/Quorlinth/Resources/example.txt", false},
        // A link from outside into the data folders is inside.
        {m_tmp / "elsewhere/users-link/Bob/prefs", false},
        // A link out of ImportExport leads outside.
        {m_site + "/ImportExport/out-link/x.exp", true},
        {m_site + "//Users///Bob/new-file", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjUtils::checkOutSide(c.path), c.outside) << c.path;
}

// The source holds a sub-folder, a dotted file and a link. Only the two plain, undotted files may
// arrive. The 100000-byte file checks that a large file is copied whole.
TEST_F(SiteTest, CopyFileAndFolder)
{
    std::string src = m_tmp / "elsewhere/src";
    std::string dst = m_tmp / "elsewhere/dst";
    fs::makeFolders(src + "/sub");
    fs::writeFileAtomic(src + "/a.txt", "alpha");
    fs::writeFileAtomic(src + "/b.db", std::string(100000, 'b'));
    fs::writeFileAtomic(src + "/.hidden", "h");
    fs::writeFileAtomic(src + "/sub/inner", "i");
    ASSERT_EQ(::symlink("a.txt", (src + "/link").c_str()), 0);
    fs::makeFolder(dst);
    ASSERT_TRUE(ObjUtils::copyFolderFrom(src, dst));
    std::vector<fs::Entry> e;
    fs::listFolder(dst, e);
    std::set<std::string> names;
    for (auto& x : e)
        names.insert(x.name);
    EXPECT_EQ(names, (std::set<std::string>{"a.txt", "b.db"}));
    std::string data;
    // The read limit of 1 << 20 (1048576 bytes) is well above the 100000 bytes expected.
    fs::readFile(dst + "/b.db", data, 1 << 20);
    EXPECT_EQ(data, std::string(100000, 'b'));

    // An empty folder copies; a missing source or destination fails.
    fs::makeFolder(m_tmp / "elsewhere/empty");
    fs::makeFolder(m_tmp / "elsewhere/empty-copy");
    EXPECT_TRUE(ObjUtils::copyFolderFrom(m_tmp / "elsewhere/empty", m_tmp / "elsewhere/empty-copy"));
    // A missing source cannot be listed. With a missing destination the single copies fail, and
    // either case gives NO.
    EXPECT_FALSE(ObjUtils::copyFolderFrom(m_tmp / "elsewhere/none", dst));
    EXPECT_FALSE(ObjUtils::copyFolderFrom(src, m_tmp / "elsewhere/none"));
    EXPECT_FALSE(ObjUtils::copyFileFrom(m_tmp / "elsewhere/none", dst + "/x"));
    // A folder given as the source of copyFileFrom is refused rather than read.
    EXPECT_FALSE(ObjUtils::copyFileFrom(src, dst + "/x"));  // a folder is no file
}

TEST_F(SiteTest, CopyFolderFailsWhenOneFileCannotBeCopied)
{
    std::string src = m_tmp / "elsewhere/src";
    std::string dst = m_tmp / "elsewhere/dst";
    fs::makeFolders(src);
    fs::writeFileAtomic(src + "/a.txt", "alpha");
    fs::writeFileAtomic(src + "/b.txt", "beta");
    fs::makeFolders(dst + "/b.txt");  // a folder stands where the file must go
    EXPECT_FALSE(ObjUtils::copyFolderFrom(src, dst));
}

TEST_F(SiteTest, RemoveFolderRefusesTheDataRootsAndNeverFollowsLinks)
{
    // victim lies outside the site and is reached only through a link inside the folder being
    // removed. It must survive because links are removed, not followed.
    std::string victim = m_tmp / "elsewhere/keep-me";
    fs::makeFolders(victim);
    fs::writeFileAtomic(victim + "/precious", "p");
    std::string set = m_site + "/Drills/Set";
    fs::makeFolders(set + "/nested");
    fs::writeFileAtomic(set + "/a.db", "a");
    fs::writeFileAtomic(set + "/nested/b", "b");
    ASSERT_EQ(::symlink(victim.c_str(), (set + "/link").c_str()), 0);

    // Each refusal form is tried: the external folder with and without its "/", Users, Users
    // reached through "..", and the temporary root above the site.
    EXPECT_FALSE(ObjUtils::removeFolder(m_site, false));
    EXPECT_FALSE(ObjUtils::removeFolder(m_site + "/", true));
    EXPECT_FALSE(ObjUtils::removeFolder(m_site + "/Users", true));
    EXPECT_FALSE(ObjUtils::removeFolder(m_site + "/Users/../Users/", false));
    EXPECT_FALSE(ObjUtils::removeFolder(m_tmp.path(), false));  // holds the site
    // Bob still existing proves that none of the refused calls deleted anything before refusing.
    EXPECT_TRUE(fs::isFolder(m_site + "/Users/Bob"));

    // With keepFolder true the folder stays and is empty: listing succeeds with no entries, and
    // the linked target is untouched.
    EXPECT_TRUE(ObjUtils::removeFolder(set, true));
    std::vector<fs::Entry> e;
    EXPECT_EQ(fs::listFolder(set, e), fs::kNoErr);
    EXPECT_TRUE(e.empty());
    EXPECT_TRUE(fs::exists(victim + "/precious"));

    ObjUtils::removeFolderWithPath(set);
    EXPECT_FALSE(fs::exists(set));
    // A folder below Users is not one of the refused roots, so it may be removed along with the
    // folder itself.
    EXPECT_TRUE(ObjUtils::removeFolder(m_site + "/Users/Bob", false));  // a reader's folder may go
}

TEST_F(SiteTest, CreateFileAndFolderCodes)
{
    std::string ref;
    // On success the created path comes back in ref unchanged.
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(m_site + "/new.db", "QORL", "DATA", &ref), 0);
    EXPECT_EQ(ref, m_site + "/new.db");
    ref.clear();
    // ref is cleared first, so the check shows that -48 still sets outRef.
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(m_site + "/new.db", "QORL", "DATA", &ref), -48);
    EXPECT_EQ(ref, m_site + "/new.db");
    // -4960 is returned when the parent folders are missing, not a generic error.
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(m_site + "/no/such/x", "", "", &ref), -4960);
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(m_site, "Drills", &ref), 0);
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(m_site, "Drills", &ref), -48);
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(m_site + "/none", "x", &ref), -4960);
    // A name that climbs out with ".." is refused with kBadName rather than creating a folder
    // outside site.
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(m_site, "../escape", &ref), fs::kBadName);
    // A plain file with the folder's name counts as already existing and gives -48.
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(m_site, "new.db", &ref), -48);  // a file is in the way
    struct stat st;
    ASSERT_EQ(::stat((m_site + "/Drills").c_str(), &st), 0);
    // All nine permission bits are expected, matching the mode 0777 the header promises.
    EXPECT_EQ(st.st_mode & 0777, 0777u);
    // createFileAtPath succeeds on a file that already exists and fails when the parent folder is
    // missing.
    EXPECT_TRUE(ObjUtils::createFileAtPath(m_site + "/new.db"));
    EXPECT_FALSE(ObjUtils::createFileAtPath(m_site + "/none/x"));
}

TEST(ObjUtilsNames, CharacterClasses)
{
    // Only the exact leading character counts: a blank before "#" or an empty name is not
    // read-only.
    EXPECT_TRUE(ObjUtils::readOnlyName("# Standard Options"));
    EXPECT_FALSE(ObjUtils::readOnlyName(" # Standard Options"));
    EXPECT_FALSE(ObjUtils::readOnlyName(""));
    EXPECT_TRUE(ObjUtils::startsWithBlank(" # Standard Options"));
    EXPECT_FALSE(ObjUtils::startsWithBlank(""));
    // '.' and '?' end sentences, while ';' and ',' are punctuation. The two classes do not
    // overlap, so "end." has no punctuation.
    EXPECT_FALSE(ObjUtils::punctuation('.'));
    EXPECT_TRUE(ObjUtils::punctuation(';'));
    EXPECT_FALSE(ObjUtils::sentence(';'));
    EXPECT_TRUE(ObjUtils::sentence('?'));
    EXPECT_TRUE(ObjUtils::hasSentence("Done!"));
    EXPECT_FALSE(ObjUtils::hasSentence(""));
    EXPECT_TRUE(ObjUtils::hasPunctuation("first,"));
    EXPECT_FALSE(ObjUtils::hasPunctuation("end."));

    std::string s = "@@@name@";
    // Only the leading run of three '@' goes, and the count removed is returned. The trailing '@'
    // stays.
    EXPECT_EQ(ObjUtils::removeCharFromBeginningOfString('@', s), 3);
    EXPECT_EQ(s, "name@");
    char buf[] = "a@b@@c";
    // Over 6 bytes, the three '@' are squeezed out in place and the new length 3 is returned. Only
    // the first 3 bytes are checked. A null buffer gives 0.
    EXPECT_EQ(ObjUtils::removeCharFromBuffer('@', buf, 6), 3);
    EXPECT_EQ(std::string(buf, 3), "abc");
    EXPECT_EQ(ObjUtils::removeCharFromBuffer('@', nullptr, 6), 0);
    std::string p = "C:\\Texts\\story.txt";
    // Backslashes become "/", and the drive prefix is kept.
    ObjUtils::cleanMicrosoftPath(p);
    EXPECT_EQ(p, "C:/Texts/story.txt");
}

TEST(ObjUtilsNumbers, RoundDivNom)
{
    struct Case {
        int a, b, expected;
    };
    // Half up: 7/2 = 3.5 gives 4, 9/4 = 2.25 gives 2, and 14/4 = 3.5 gives 4. b of 0 or less gives
    // 0. INT_MAX / 1 must not overflow while rounding, and INT_MAX / 10 = 214748364.7 gives
    // 214748365.
    const Case cases[] = {
        {7, 2, 4},   {9, 4, 2},     {5, 5, 1},         {0, 3, 0},          {14, 4, 4},
        {1, 0, 0},   {5, -2, 0},    {2147483647, 1, 2147483647}, {2147483647, 10, 214748365},
        {300000000, 7, 42857143},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjUtils::roundDivNom(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

TEST(ObjUtilsNumbers, Colours)
{
    EXPECT_EQ(ObjUtils::colorFloatToInt(1.0f), 65535);
    EXPECT_EQ(ObjUtils::colorFloatToInt(0.0f), 0);
    // 0.5 × 65535 = 32767.5 becomes 32767, so the fraction is dropped. Inputs outside 0 to 1 are
    // clamped to 0 or 65535.
    EXPECT_EQ(ObjUtils::colorFloatToInt(0.5f), 32767);
    EXPECT_EQ(ObjUtils::colorFloatToInt(2.0f), 65535);
    EXPECT_EQ(ObjUtils::colorFloatToInt(-1.0f), 0);
    EXPECT_FLOAT_EQ(ObjUtils::colorIntToFloat(65535), 1.0f);
    // The alphas differ, 0 against 65535, yet the colours are equal, so equalColor compares only
    // red, green and blue.
    EXPECT_TRUE(ObjUtils::equalColor({1, 2, 3, 0}, {1, 2, 3, 65535}));
    EXPECT_FALSE(ObjUtils::equalColor({1, 2, 3, 0}, {1, 2, 4, 0}));
}

// Answers hasFont from a fixed set of names, so the choice of font depends only on the test.
class FakeFonts final : public FontCatalog {
public:
    explicit FakeFonts(std::set<std::string> names) : m_names(std::move(names)) {}
    bool hasFont(const std::string& n) const override { return m_names.count(n) > 0; }

private:
    std::set<std::string> m_names;
};

TEST(ObjUtilsFonts, Replacements)
{
    // Times, Arial and Helvetica are installed, but no Courier. CourierNewPSMT therefore has a
    // replacement that is missing and falls back to Helvetica.
    FakeFonts fonts({"Times", "Arial", "Helvetica", "Verdana"});
    PlatformServices s;
    s.fonts = &fonts;
    installPlatform(s);
    EXPECT_EQ(ObjUtils::fontWithName("Verdana"), "Verdana");
    EXPECT_EQ(ObjUtils::fontWithName("TimesNewRomanPSMT"), "Times");
    EXPECT_EQ(ObjUtils::fontWithName("ArialMT"), "Arial");
    EXPECT_EQ(ObjUtils::fontWithName("CourierNewPSMT"), "Helvetica");  // replacement missing too
    EXPECT_EQ(ObjUtils::fontWithName("NoSuchFont"), "Helvetica");
    // Clears the services before fonts, a stack object, goes out of scope.
    installPlatform({});
}

class TimeZoneTest : public testing::Test {
protected:
    // Records whether TZ was set at all, so TearDown can unset it rather than set it to an empty
    // value.
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz)
            m_oldTz = tz;
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        // tzset makes the C library reread TZ after the restore. Without it, later time
        // conversions could keep the test's zone.
        tzset();
    }
    void use(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(TimeZoneTest, DatesCountFrom2001InTheLocalZone)
{
    use("UTC0");
    EXPECT_EQ(ObjUtils::formatDateDT(0), "01/01/2001");
    EXPECT_EQ(ObjUtils::formatTimeDT(0), "00:00");
    // 59 days after 1 January 2001 is 1 March, because January has 31 days and February 28 in
    // 2001.
    EXPECT_EQ(ObjUtils::formatDateDT(86400 * 59), "03/01/2001");
    // 3600 × 13 + 60 × 7 + 59 = 47279 seconds gives "13:07". The 59 seconds are dropped, not
    // rounded up.
    EXPECT_EQ(ObjUtils::formatTimeDT(3600 * 13 + 60 * 7 + 59), "13:07");
    use("EST5");
    // EST5 is five hours behind, so second 0 falls at 19:00 on the last day of 2000.
    EXPECT_EQ(ObjUtils::formatDateDT(0), "12/31/2000");
    EXPECT_EQ(ObjUtils::formatTimeDT(0), "19:00");
    // The largest uint32_t must format as a date in 2137, so seconds are treated as unsigned and
    // do not wrap negative.
    EXPECT_EQ(ObjUtils::formatDateDT(4294967295u), "02/07/2137");
}

TEST(ObjUtilsFiles, ForkGetSReadsOneBoundedLine)
{
    TempFolder dir;
    fs::writeFileAtomic(dir / "f", "first line\nsecond\nlast");
    std::FILE* f = std::fopen((dir / "f").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[8];
    // A buffer of 8 takes at most 7 bytes plus the terminator. "first line\n" therefore comes back
    // in two parts, and "second\n" fills all 7 exactly.
    ASSERT_NE(ObjUtils::forkGetS(buf, 8, f), nullptr);
    EXPECT_STREQ(buf, "first l");
    ASSERT_NE(ObjUtils::forkGetS(buf, 8, f), nullptr);
    EXPECT_STREQ(buf, "ine\n");
    ASSERT_NE(ObjUtils::forkGetS(buf, 8, f), nullptr);
    EXPECT_STREQ(buf, "second\n");
    ASSERT_NE(ObjUtils::forkGetS(buf, 8, f), nullptr);
    // A final line without a line feed is still returned. Only the read after it yields nullptr,
    // and so does a length of 0.
    EXPECT_STREQ(buf, "last");
    EXPECT_EQ(ObjUtils::forkGetS(buf, 8, f), nullptr);
    EXPECT_EQ(ObjUtils::forkGetS(buf, 0, f), nullptr);
    std::fclose(f);
}

// Records the last path or URL passed in. canOpen decides whether the desktop accepts a file,
// while URLs are always accepted.
class FakeWorkspace final : public Workspace {
public:
    bool openFile(const std::string& p) override
    {
        opened = p;
        return canOpen;
    }
    bool openUrl(const std::string& u) override
    {
        opened = u;
        return true;
    }
    std::string opened;
    bool canOpen = true;
};

class FakeHelpViewer final : public HelpViewer {
public:
    // Counts the requests so the tests can tell whether the fallback ran, and returns readable as
    // the outcome.
    bool showHelp() override
    {
        ++shown;
        return readable;
    }
    int shown = 0;
    bool readable = true;
};

class FakeClipboard final : public Clipboard {
public:
    // An empty optional stands for a clipboard without text.
    bool hasText() const override { return value.has_value(); }
    std::optional<std::string> text() const override { return value; }
    std::optional<std::string> value;
};

TEST_F(SiteTest, PlatformQuestionsGoThroughTheServices)
{
    // No services are installed here. Every platform question gives its empty answer, and
    // displayHelp fails.
    EXPECT_FALSE(ObjUtils::validPasteBoardData());  // no clipboard at all
    EXPECT_TRUE(ObjUtils::visibleRect().isEmpty());
    EXPECT_FALSE(ObjUtils::displayHelp());
    FakeWorkspace ws;
    FakeClipboard cb;
    PlatformServices s;
    s.workspace = &ws;
    s.clipboard = &cb;
    installPlatform(s);
    EXPECT_TRUE(ObjUtils::onlineHelp());
    EXPECT_EQ(ws.opened.rfind("https://", 0), 0u);
    bool ok = true;
    EXPECT_EQ(ObjUtils::clipboardString(&ok), "");
    EXPECT_FALSE(ok);
    cb.value = "pasted words";
    EXPECT_TRUE(ObjUtils::validPasteBoardData());
    EXPECT_EQ(ObjUtils::clipboardString(&ok), "pasted words");
    EXPECT_TRUE(ok);
    installPlatform({});
}

// The help PDF opens in the desktop's viewer; without the file, without a
// viewer or when the desktop refuses it, the help window shows the text.
TEST_F(SiteTest, HelpOpensThePdfOrElseTheHelpWindow)
{
    // The PDF is looked for directly in the external folder.
    const std::string pdf = m_site + "/Quorlinth Home Help.pdf";
    struct Case {
        const char* name;
        bool pdfThere;
        bool workspace;
        bool viewerOpens;
        bool helpWindow;
        bool helpReadable;
        bool expectPdf;     // the desktop was asked to open the PDF
        int expectShown;    // times the help window was asked for
        bool expectResult;
    };
    // The result is true when the desktop opens the PDF or the help window reads its text. The
    // window is asked for only when the PDF route fails, and at most once.
    const Case cases[] = {
        {"viewer opens the pdf", true, true, true, true, true, true, 0, true},
        {"no pdf viewer", true, true, false, true, true, true, 1, true},
        {"pdf missing", false, true, true, true, true, false, 1, true},
        {"no desktop services", true, false, true, true, true, false, 1, true},
        {"no viewer, help text unreadable", true, true, false, true, false, true, 1, false},
        {"no viewer, no help window", true, true, false, false, true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the PDF each round keeps a case from inheriting the previous case's file.
        fs::removeFile(pdf);
        if (c.pdfThere)
            fs::writeFileAtomic(pdf, "%PDF-1.4");
        FakeWorkspace ws;
        ws.canOpen = c.viewerOpens;
        FakeHelpViewer viewer;
        viewer.readable = c.helpReadable;
        PlatformServices s;
        s.workspace = c.workspace ? &ws : nullptr;
        s.help = c.helpWindow ? &viewer : nullptr;
        installPlatform(s);
        EXPECT_EQ(ObjUtils::displayHelp(), c.expectResult);
        // Without workspace services nothing is recorded, so opened stays "".
        EXPECT_EQ(ws.opened, c.expectPdf ? pdf : "");
        EXPECT_EQ(viewer.shown, c.expectShown);
    }
    installPlatform({});
}

TEST(QorDebugLog, AppendsLinesAndCutsLongOnes)
{
    TempFolder dir;
    QorDebug::setLogFile(dir / "QorDebug.txt");
    QorDebug::LogMessage("started");
    QorDebug::LogMessage("open failed", -43);
    // The 600-byte message is cut to 511 bytes, and its " (7)" suffix is cut away too. A message
    // with a code gets it in parentheses.
    QorDebug::LogMessage(std::string(600, 'x').c_str(), 7);
    // The two-byte UTF-8 sequence must appear in the log as one converted byte, as the expected
    // string shows.
    QorDebug::LogString("caf\xC3\xA9");
    std::string log;
    fs::readFile(dir / "QorDebug.txt", log, 1 << 20);
    std::string expected = "started\nopen failed (-43)\n" + std::string(511, 'x') + "\ncaf\x8E\n";
    EXPECT_EQ(log, expected);
    QorDebug::stopLogging();
}

TEST(QorDebugLog, GoesWhereItCanBeWrittenWhenTheDesktopIsMissing)
{
    TempFolder dir;
    AppFolders folders;
    folders.external = dir / "site/";
    ASSERT_EQ(fs::makeFolder(dir / "site"), 0);
    ObjUtils::setFolders(folders);
    // No reader folder and a desktop path whose folder is missing: the line must go to the
    // external folder instead.
    QorDebug::setReaderFolder("");
    QorDebug::setLogFile(dir / "Desktop/QorDebug.txt");
    auto read = [](const std::string& path) {
        std::string text;
        fs::readFile(path, text, 1 << 20);
        return text;
    };

    QorDebug::LogMessage("before logon");
    EXPECT_EQ(read(dir / "site/QorDebug.txt"), "before logon\n") << "the external folder";
    QorDebug::setLogFile("");  // no desktop at all
    QorDebug::LogMessage("no desktop");
    EXPECT_EQ(read(dir / "site/QorDebug.txt"), "before logon\nno desktop\n") << "still logged";
    QorDebug::setLogFile(dir / "Desktop/QorDebug.txt");
    ASSERT_EQ(fs::makeFolder(dir / "reader"), 0);
    // Once a reader folder is set, it takes the line ahead of the external folder while the
    // desktop folder is still missing.
    QorDebug::setReaderFolder(dir / "reader/");
    QorDebug::LogMessage("after logon");
    EXPECT_EQ(read(dir / "reader/QorDebug.txt"), "after logon\n") << "the reader's folder";
    ASSERT_EQ(fs::makeFolder(dir / "Desktop"), 0);
    // With the Desktop folder present, the configured log file is used first, and the logger never
    // creates the folder itself.
    QorDebug::LogMessage("on the desktop");
    EXPECT_EQ(read(dir / "Desktop/QorDebug.txt"), "on the desktop\n");
    EXPECT_FALSE(fs::exists(dir / "site/Desktop")) << "no folder is made for it";

    // A link planted where the log goes is never written through: the
    // next place takes the line.
    ::unlink((dir / "Desktop/QorDebug.txt").c_str());
    // The link at the log path points into site/target. The logger must skip it, create no target
    // and write to the reader's folder next.
    ASSERT_EQ(::symlink((dir / "site/target").c_str(), (dir / "Desktop/QorDebug.txt").c_str()), 0);
    QorDebug::LogMessage("not through a link");
    EXPECT_FALSE(fs::exists(dir / "site/target"));
    EXPECT_EQ(read(dir / "reader/QorDebug.txt"), "after logon\nnot through a link\n");

    QorDebug::setReaderFolder("");
    QorDebug::stopLogging();
    ObjUtils::setFolders({});
}

TEST(QorVersionNames, EditionsTable)
{
    EXPECT_EQ(QorVersion::displayName(1), "Quorlinth Home");
    EXPECT_EQ(QorVersion::displayName(4), "Quorlinth Campus");
    EXPECT_EQ(QorVersion::logoName(2), "qst_logo.png");
    // Numbers outside the table, such as 5 and 0, give "" rather than failing.
    EXPECT_EQ(QorVersion::logoName(5), "");
    EXPECT_EQ(QorVersion::displayName(0), "");
    // The version string is the display name of the current edition number.
    EXPECT_EQ(QorVersion::qorVersionString(), QorVersion::displayName(QorVersion::qorVersion()));
}

}  // namespace
}  // namespace qor
