// qel_fopen against a real folder: case resolution, warnings, write mode and
// refusal of relative names that climb out of the working folder.
#include "port/basics/QelFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {
std::string ReadAll(FILE* f)
{
    std::string s;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

TEST(QelFile, WrongCaseNameOpensTheFileOnDiskAndWarnsOnce)
{
    TempFolder tmp;
    TempFolder::Write("language/local_data.dat", "local");

    testing::internal::CaptureStderr();
    FILE* f = qel_fopen(".\\Language\\Local_Data.DAT", "rb");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "local");
    std::fclose(f);
    EXPECT_EQ(err, "[vyr_fs] aviso: ruta con otras mayusculas: '.\\Language\\Local_Data.DAT' -> "
                   "'./language/local_data.dat'\n");
    // Nothing is remembered: the same name warns again at every open, and another wrong spelling has its own.
    for (int again = 0; again < 2; ++again) {
        testing::internal::CaptureStderr();
        FILE* g = qel_fopen(".\\Language\\Local_Data.DAT", "rb");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), err);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(ReadAll(g), "local");
        std::fclose(g);
    }
    testing::internal::CaptureStderr();
    FILE* other = qel_fopen("LANGUAGE\\local_data.dat", "rb");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[vyr_fs] aviso: ruta con otras mayusculas: 'LANGUAGE\\local_data.dat' -> 'language/local_data.dat'\n");
    ASSERT_NE(other, nullptr);
    std::fclose(other);
}

TEST(QelFile, ExactNameOpensWithoutWarning)
{
    TempFolder tmp;
    TempFolder::Write("gui/GlobalGui.rsr", "g");
    testing::internal::CaptureStderr();
    FILE* f = qel_fopen("gui\\GlobalGui.rsr", "rb");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST(QelFile, MissingUnderEveryCaseIsEnoentWithoutWarning)
{
    TempFolder tmp;
    TempFolder::Write("language/other.dat", "x");
    testing::internal::CaptureStderr();
    errno = 0;
    EXPECT_EQ(qel_fopen("Language\\Missing.dat", "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(QelFile, WriteModeCreatesExactlyTheNormalisedName)
{
    TempFolder tmp;
    std::filesystem::create_directory("sub");
    errno = 0;
    EXPECT_EQ(qel_fopen("Sub\\new.bin", "wb"), nullptr); // "sub" is not found through case folding
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(std::filesystem::exists("sub/new.bin"));

    std::filesystem::create_directory("Sub");
    FILE* f = qel_fopen("Sub\\\\new.bin", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("w", f);
    std::fclose(f);
    EXPECT_EQ(TempFolder::Read("Sub/new.bin"), "w");
}

TEST(QelFile, NullArgumentsAreEinval)
{
    errno = 0;
    EXPECT_EQ(qel_fopen(nullptr, "rb"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(qel_fopen("x", nullptr), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(qel_fopen_s(nullptr, "x", "rb"), EINVAL);
}

TEST(QelFile, FopenSReportsTheStreamOrTheErrno)
{
    TempFolder tmp;
    TempFolder::Write("a.txt", "a");
    FILE* f = reinterpret_cast<FILE*>(1);
    EXPECT_EQ(qel_fopen_s(&f, "A.TXT", "r"), 0);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(qel_fopen_s(&f, "b.txt", "r"), ENOENT);
    EXPECT_EQ(f, nullptr);
}

TEST(QelFile, RelativeNamesFromDataCannotClimbOutOfTheFolder)
{
    TempFolder tmp;
    TempFolder::Write("outside.txt", "secret");
    TempFolder::Write("datos/sub/inside.txt", "inside");
    std::filesystem::current_path("datos");

    const char* escapes[] = {"..\\outside.txt", "sub\\..\\..\\outside.txt", "./../outside.txt", "..\\OUTSIDE.TXT"};
    for (const char* entryName : escapes) {
        testing::internal::CaptureStderr();
        errno = 0;
        EXPECT_EQ(qel_fopen(entryName, "rb"), nullptr) << entryName;
        EXPECT_EQ(errno, EACCES) << entryName;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("[vyr_fs] "), std::string::npos);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(qel_fopen("..\\created.bin", "wb"), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "created.bin"));

    // Staying inside, and absolute paths the program builds, keep working.
    FILE* f = qel_fopen("sub\\..\\sub\\Inside.txt", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const std::string absolute = (tmp.Path() / "datos" / ".." / "outside.txt").string();
    f = qel_fopen(absolute.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "secret");
    std::fclose(f);
}
} // namespace

namespace {
TEST(QelFile, EverySpellingOnDiskIsFound)
{
    struct Row {
        const char* onDisk;
        const char* requested;
    };
    const Row caseRows[] = {
        {"language/local_data.dat", "language\\LOCAL_DATA.DAT"}, // file name only
        {"language/File.Dat", "Language\\File.Dat"},             // folder only
        {"LANGUAGE/DATA.BIN", "language\\data.bin"},             // upper case on disk
        {"Gui/MiXed.Rsr", "gui\\mixed.RSR"},                     // found by listing the folder
        {"a/b/c/d.txt", ".\\A\\B\\C\\D.TXT"},
    };
    for (const Row& c : caseRows) {
        TempFolder tmp;
        TempFolder::Write(c.onDisk, c.onDisk);
        testing::internal::CaptureStderr();
        FILE* f = qel_fopen(c.requested, "rb");
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(f, nullptr) << c.requested;
        EXPECT_EQ(ReadAll(f), c.onDisk);
        std::fclose(f);
        EXPECT_NE(err.find(std::string("' -> '")), std::string::npos) << err;
    }
}

TEST(QelFile, ExactSpellingWinsWhenTwoCasingsExist)
{
    TempFolder tmp;
    TempFolder::Write("Dir/a.txt", "upper folder");
    TempFolder::Write("dir/a.txt", "lower folder");
    testing::internal::CaptureStderr();
    FILE* f = qel_fopen("Dir\\A.TXT", "rb");
    testing::internal::GetCapturedStderr();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "upper folder");
    std::fclose(f);
}
} // namespace

namespace {
// Ages a folder's times so that the next listing of it counts as settled.
void Age(const std::filesystem::path& folder)
{
    timespec makes_a_hour{};
    ::clock_gettime(CLOCK_REALTIME, &makes_a_hour);
    makes_a_hour.tv_sec -= 3600;
    const timespec times[2] = {makes_a_hour, makes_a_hour};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

std::string ReadByName(const char* requested)
{
    testing::internal::CaptureStderr();
    FILE* f = qel_fopen(requested, "rb");
    testing::internal::GetCapturedStderr();
    if (!f)
        return "<missing>";
    std::string s = ReadAll(f);
    std::fclose(f);
    return s;
}

TEST(QelFile, NamesRenamedOrAddedAfterALookupAreStillFound)
{
    TempFolder tmp;
    TempFolder::Write("language/data.bin", "data");
    TempFolder::Write("language/other.bin", "other");
    Age("language");
    Age(".");
    ASSERT_EQ(ReadByName(".\\Language\\DATA.BIN"), "data"); // the folder is now listed

    std::filesystem::rename("language/data.bin", "language/Data.Bin");
    EXPECT_EQ(ReadByName(".\\Language\\DATA.BIN"), "data");
    TempFolder::Write("language/Added.Bin", "added");
    EXPECT_EQ(ReadByName(".\\LANGUAGE\\added.bin"), "added");
    std::filesystem::remove("language/other.bin");
    errno = 0;
    EXPECT_EQ(ReadByName("Language\\OTHER.BIN"), "<missing>");
    EXPECT_EQ(errno, ENOENT);
    std::filesystem::rename("language", "Idioma");
    EXPECT_EQ(ReadByName("idioma\\added.bin"), "added");
    EXPECT_EQ(ReadByName("Language\\Added.Bin"), "<missing>");
}

// A name that no spelling in a settled folder's listing matches is missing without a search of the folders,
// and found as soon as it is added, in any folder of the path.
TEST(QelFile, AMissingNameInASettledFolderIsFoundOnceAdded)
{
    TempFolder tmp;
    TempFolder::Write("texture/effect/pc_1.png", "one");
    for (const char* folder : {"texture/effect", "texture", "."})
        Age(folder);
    ASSERT_EQ(ReadByName(".\\Texture\\Effect\\PC_1.PNG"), "one"); // every folder of the path is now listed
    for (const char* requested : {".\\Texture\\Effect\\Pc_2.png", ".\\Texture\\Effect\\pc_1.png.png",
                               ".\\Texture\\Nowhere\\pc_1.png", "Nowhere\\pc_1.png"}) {
        errno = 0;
        EXPECT_EQ(ReadByName(requested), "<missing>") << requested;
        EXPECT_EQ(errno, ENOENT) << requested;
    }
    TempFolder::Write("texture/effect/PC_2.PNG", "two");
    Age("texture/effect");
    EXPECT_EQ(ReadByName(".\\Texture\\Effect\\Pc_2.png"), "two");
    TempFolder::Write("texture/Nowhere/pc_1.png", "elsewhere");
    Age("texture/Nowhere");
    Age("texture");
    EXPECT_EQ(ReadByName(".\\Texture\\NOWHERE\\pc_1.png"), "elsewhere");
}

TEST(QelFile, TheSameRelativeNameInAnotherWorkingFolderFindsThatFoldersFile)
{
    for (const char* contents : {"first", "second"}) {
        TempFolder tmp;
        TempFolder::Write(std::string("Dir/") + contents + ".txt", contents);
        TempFolder::Write("Dir/a.txt", contents);
        EXPECT_EQ(ReadByName("dir\\A.TXT"), contents);
    }
    // Another spelling in the next folder: the kept listing of the first does not open it.
    const char* const spellings[][2] = {{"Dir/a.txt", "one"}, {"dIR/A.txt", "two"}, {"DIR/a.Txt", "three"}};
    for (const auto& [file, contents] : spellings) {
        TempFolder tmp;
        TempFolder::Write(file, contents);
        EXPECT_EQ(ReadByName("dir\\A.TXT"), contents) << file;
    }
}
// A folder opens for reading here and reports LONG_MAX bytes from its end:
// it is refused at the open, under either spelling, with the line.
TEST(QelFile, AFolderWhereAFileShouldBeIsRefusedWithALineNamingIt)
{
    TempFolder tmp;
    std::filesystem::create_directories("gui/skill/HFI_SKILL.scr");
    TempFolder::Write("gui/skill/other.scr", "x");
    const struct {
        const char* asked;
        const char* mode;
    } rows[] = {
        {"gui\\skill\\HFI_SKILL.scr", "rb"},
        {"GUI\\Skill\\hfi_skill.SCR", "rb"},
        {"gui/skill/HFI_SKILL.scr", "rt"},
        {"gui/skill", "rb"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.asked);
        testing::internal::CaptureStderr();
        errno = 0;
        FILE* f = qel_fopen(r.asked, r.mode);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f, nullptr);
        if (f)
            std::fclose(f);
        EXPECT_EQ(errno, EISDIR);
        EXPECT_NE(err.find(std::string("not a file, it is a folder: '") + r.asked + "'"), std::string::npos)
            << err;
        FILE* g = reinterpret_cast<FILE*>(1);
        EXPECT_EQ(qel_fopen_s(&g, r.asked, r.mode), EISDIR);
        EXPECT_EQ(g, nullptr);
    }
    FILE* f = qel_fopen("gui\\skill\\other.scr", "rb");
    ASSERT_NE(f, nullptr) << "a file beside it still opens";
    std::fclose(f);
}

// A name found in another spelling warns before it is opened: an open that then fails still names both forms.
TEST(QelFile, AWrongCaseNameThatFailsToOpenStillWarns)
{
    TempFolder tmp;
    std::filesystem::create_directories("data/inner");
    const struct {
        const char* asked;
        const char* found;
    } rows[] = {
        {"DATA", "data"},
        {"Data\\Inner", "data/inner"},
        {".\\data\\INNER", "./data/inner"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.asked);
        testing::internal::CaptureStderr();
        errno = 0;
        FILE* f = qel_fopen(r.asked, "r+"); // a folder opened for update fails with EISDIR
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f, nullptr);
        if (f)
            std::fclose(f);
        EXPECT_EQ(errno, EISDIR);
        EXPECT_EQ(err, std::string("[vyr_fs] aviso: ruta con otras mayusculas: '") + r.asked + "' -> '" + r.found +
                           "'\n");
    }
}

// A device named for reading is refused the same way, with its own word in the line.
TEST(QelFile, ADeviceNamedForReadingIsRefused)
{
    testing::internal::CaptureStderr();
    errno = 0;
    FILE* f = qel_fopen("/dev/null", "rb");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(f, nullptr);
    if (f)
        std::fclose(f);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_NE(err.find("not a file, it is something else: '/dev/null'"), std::string::npos) << err;
}

// Every way of writing the same name reaches the same file: plain names open as given, the others normalised.
TEST(QelFile, EveryWritingOfAnExactNameOpensTheFile)
{
    TempFolder tmp;
    TempFolder::Write("gui/skill/a..b.scr", "dots");
    const char* const names[] = {
        "gui/skill/a..b.scr", "gui\\skill\\a..b.scr", "gui//skill///a..b.scr", "./gui/skill/a..b.scr",
        "gui/../gui/skill/a..b.scr", "gui\\skill\\..\\skill\\a..b.scr",
    };
    for (const char* name : names) {
        testing::internal::CaptureStderr();
        FILE* f = qel_fopen(name, "rb");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(ReadAll(f), "dots") << name;
        std::fclose(f);
    }
}

} // namespace
