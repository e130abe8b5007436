// Boot rules: launch arguments, render size, copies out of the bundle.
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "port/basics/VyrReplaceFile.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds an argc/argv pair from plain strings. The pointers lead into the strings of this same
// object, so use it where it was made: a copy would still point into its source.
struct Args {
    std::vector<std::string> text;
    std::vector<char*> ptrs;
    explicit Args(std::vector<std::string> a) : text(std::move(a))
    {
        // The program name takes index 0, as in a real launch. It goes in before the pointers are
        // collected, because inserting moves the strings.
        text.insert(text.begin(), "vyrclient");
        for (std::string& s : text)
            ptrs.push_back(s.data());
    }
    int argc() { return static_cast<int>(ptrs.size()); }
    char** argv() { return ptrs.data(); }
};

TEST(VyrBoot, LaunchArgumentRules)
{
    struct Case {
        std::vector<std::string> args;
        std::string folder;
        bool skip;
    };
    // Without a usable value the folder is "datos" under the given "/doc". The download is skipped
    // only for a value of exactly "1", so "11" and "1 " do not count, and the first argument with
    // the key and '=' decides.
    const Case cases[] = {
        {{}, "/doc/datos", false},
        {{"datos=", "datos=/x"}, "/doc/datos", false}, // the first match decides, even when empty
        {{"datos=/y", "datos=/x"}, "/y", false},
        {{"datosx=/y", "datos=rel/z"}, "rel/z", false}, // taken as given, not joined to Documents
        {{"datos"}, "/doc/datos", false},
        {{"sin_descarga=1"}, "/doc/datos", true},
        {{"sin_descarga=1 "}, "/doc/datos", false},
        {{"sin_descarga=0"}, "/doc/datos", false},
        {{"sin_descarga="}, "/doc/datos", false},
        {{"sin_descarga=11"}, "/doc/datos", false},
        {{"sin_descarga", "sin_descarga=1"}, "/doc/datos", true}, // no '=': skipped by the scan
        {{"sin_descarga=0", "sin_descarga=1"}, "/doc/datos", false},
    };
    for (const Case& c : cases) {
        // A named object keeps the strings alive for both calls below.
        Args a(c.args);
        EXPECT_EQ(vyrDataFolder(a.argc(), a.argv(), "/doc"), c.folder) << testing::PrintToString(c.args);
        EXPECT_EQ(vyrWithoutDownload(a.argc(), a.argv()), c.skip) << testing::PrintToString(c.args);
    }
}

TEST(VyrBoot, RenderSizeRule)
{
    struct Case {
        int w, h, rw, rh;
    };
    // Up to a height of 792, which is 1.1 × 720, the size stays; from 793 on it is scaled to 720
    // high. Widths land on the nearest even number: 2388 × 720 / 1668 is 1030.8 and gives 1030,
    // 1200 × 720 / 793 is 1089.5 and gives 1090. An upright screen is turned first, so 1170 x 2532
    // gives the same as 2532 x 1170.
    const Case cases[] = {
        {2532, 1170, 1558, 720}, {1170, 2532, 1558, 720}, {2388, 1668, 1030, 720}, {1920, 1080, 1280, 720},
        {1334, 750, 1334, 750},  {1200, 792, 1200, 792},  {1200, 793, 1090, 720},  {1024, 768, 1024, 768},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        vyrRenderSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.rw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.rh) << c.w << "x" << c.h;
    }
}

TEST(VyrBoot, TheScreenARunNamesIsAWellFormedSizeOrNone)
{
    // The limits are tried from both sides: 640x480 and 16384x16384 pass, while 639, 479 and 16385
    // are refused. Only a small x may part the numbers, with nothing before or after them.
    const struct {
        const char* text;
        bool taken;
        int w, h;
    } cases[] = {
        {"1920x1080", true, 1920, 1080}, {"1024x768", true, 1024, 768},
        {"640x480", true, 640, 480},     {"16384x16384", true, 16384, 16384},
        {nullptr, false, 0, 0},          {"", false, 0, 0},
        {"1920", false, 0, 0},           {"x1080", false, 0, 0},
        {"1920x", false, 0, 0},          {"1920X1080", false, 0, 0},
        {"1920x1080 ", false, 0, 0},     {"-1920x1080", false, 0, 0},
        {"639x480", false, 0, 0},        {"640x479", false, 0, 0},
        {"16385x720", false, 0, 0},      {"99999999x720", false, 0, 0},
        {"1920x10x80", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Both start at 0 and a refused text must leave them so, which catches a half-read size
        // such as the 1920 of "1920x".
        int w = 0, h = 0;
        EXPECT_EQ(vyrRequestedDisplay(c.text, &w, &h), c.taken) << (c.text ? c.text : "(none)");
        EXPECT_EQ(w, c.w) << (c.text ? c.text : "(none)");
        EXPECT_EQ(h, c.h) << (c.text ? c.text : "(none)");
    }
}

class BundleCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs side by side out of each other's folders.
        root = fs::temp_directory_path() / ("vyr_boot_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a broken-off run with the same id may have left.
        fs::remove_all(root);
        // The nested folders are made only on the bundle's side; the data folder starts empty, and
        // the vertex program test depends on that.
        fs::create_directories(root / "bundle/rwvs_ffp/a/b");
        fs::create_directories(root / "datos");
        bundle = (root / "bundle").string();
        data = (root / "datos").string();
    }
    void TearDown() override
    {
        ::chmod((root / "datos").c_str(), 0755);
        // Needs the write permission just given back, since one test makes the data folder
        // read-only and its entries could not be removed then.
        fs::remove_all(root);
    }
    // Binary, so that line ends and sizes are exactly those given. The stream is a temporary and
    // closes with the statement, so the text is on disk before the next call.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string Read(const fs::path& p)
    {
        // A file that cannot be opened reads as an empty text, not as an error.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path root;
    std::string bundle, data;
};

// The data folder the start makes is the group's, not the world's: its mode is 0770 whatever
// the process's mask leaves, and a folder whose parent is missing is still made.
TEST_F(BundleCopy, TheDataFolderIsMadeForTheGroupOnly)
{
    struct Case {
        const char* folder;
        bool parentMissing;
    };
    const Case cases[] = {{"fresh", false}, {"missing/fresh", true}};
    for (const Case& c : cases) {
        const fs::path folder = root / c.folder;
        // With a mask of 0 the mode on disk is the one the code asked for. The mask belongs to the
        // whole process, so it is put back before any check can leave the test.
        const mode_t mask = ::umask(0);
        const std::string because = vyrUnusableDataFolder(folder.string());
        ::umask(mask);
        // An empty reason means that the folder can be used.
        EXPECT_EQ(because, "") << c.folder;
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << c.folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.folder;
        if (!c.parentMissing) {
            // The & 0777 leaves only the permission bits, since st_mode also holds the file type.
            EXPECT_EQ(st.st_mode & 0777, 0770u) << c.folder;
        }
    }
}

TEST_F(BundleCopy, CopiesComparesContentAndReplaces)
{
    Write(root / "bundle/ffp.pak", std::string(200000, 'p'));
    // The result is 1 for a copy made, 0 for a file already the same and -1 for a failure.
    EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), 1);
    EXPECT_EQ(Read(root / "datos/ffp.pak"), std::string(200000, 'p'));
    EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), 0);
    // Same size, other content: replaced.
    Write(root / "datos/ffp.pak", std::string(200000, 'q'));
    EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), 1);
    EXPECT_EQ(Read(root / "datos/ffp.pak"), std::string(200000, 'p'));
    // Other size: replaced.
    Write(root / "datos/ffp.pak", "short");
    EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), 1);
    EXPECT_EQ(fs::file_size(root / "datos/ffp.pak"), 200000u);
    EXPECT_EQ(copiarDelBundle(bundle, data, "missing.pak"), -1);
    EXPECT_FALSE(fs::exists(root / "datos/missing.pak"));
}

TEST_F(BundleCopy, WriteErrorsAreFailures)
{
    Write(root / "bundle/ffp.pak", "data");
    // The destination folder does not exist (it is the caller's to create).
    EXPECT_EQ(copiarDelBundle(bundle, data + "/nowhere", "ffp.pak"), -1);
    // Writes that fail part way (a file-size limit): a failure, and nothing under the real name.
    {
        const std::string big(300000, 'z');
        Write(root / "bundle/big.pak", big);
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action of SIGXFSZ ends the process; ignored, the write past the limit
        // returns an error that the copy can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit drops, to a third of the file's 300000 bytes. The hard limit stays,
        // so the process may raise the soft one again afterwards.
        small.rlim_cur = 100000;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const int r = copiarDelBundle(bundle, data, "big.pak");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Signal and limit are both restored before the checks, so a failure report written to a
        // file is not cut short.
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(r, -1);
        EXPECT_FALSE(fs::exists(root / "datos/big.pak"));
        // The half-written temporary must be gone as well, not just the real name.
        EXPECT_FALSE(fs::exists(root / "datos/big.pak.tmp"));
    }
    // A destination that stays unreplaced keeps its old content.
    if (::geteuid() != 0) {
        // Written while the folder still allows it. This part is left out for root, whom the
        // folder's mode would not stop.
        Write(root / "datos/ffp.pak", "old!");
        ::chmod((root / "datos").c_str(), 0555);
        Write(root / "bundle/ffp.pak", "new!");
        EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), -1);
        ::chmod((root / "datos").c_str(), 0755);
        EXPECT_EQ(Read(root / "datos/ffp.pak"), "old!");
    }
}

TEST_F(BundleCopy, AFailedWriteOrRenameKeepsTheOldCopy)
{
    for (vyr_fs::ReplaceStep step : {vyr_fs::ReplaceStep::Write, vyr_fs::ReplaceStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Old and new text are both four bytes long, so only a comparison of content can call for
        // the copy.
        Write(root / "datos/ffp.pak", "old!");
        Write(root / "bundle/ffp.pak", "new!");
        // Makes the chosen step fail for this file name; it stays in force until it is set to None
        // below.
        vyr_fs::FailReplace(step, "ffp.pak");
        EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), -1);
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        EXPECT_EQ(Read(root / "datos/ffp.pak"), "old!");
        EXPECT_FALSE(fs::exists(root / "datos/ffp.pak.tmp"));
    }
    // With the failure switched off the same call succeeds, so neither failed round left anything
    // in its way.
    EXPECT_EQ(copiarDelBundle(bundle, data, "ffp.pak"), 1);
    EXPECT_EQ(Read(root / "datos/ffp.pak"), "new!");
}

TEST_F(BundleCopy, VertexProgramListWithCrlfAndNestedNames)
{
    Write(root / "bundle/rwvs_ffp/rwvs_00000001.bin", "one");
    Write(root / "bundle/rwvs_ffp/rwvs_00000002.bin", "two");
    Write(root / "bundle/rwvs_ffp/a/b/c.bin", "deep");
    // Five lines but three names: the blanks after the first are trimmed, and the empty and the
    // blank line are passed over. Two copied and one failed account for all three, so a skipped
    // line counts as neither.
    Write(root / "bundle/rwvs_ffp/lista.txt", "rwvs_00000001.bin  \r\n\r\n  \r\nrwvs_00000002.bin\r\na/b/c.bin\r\n");
    const auto [copied, failed] = vyrCopyVertexPrograms(bundle, data);
    EXPECT_EQ(copied, 2);
    EXPECT_EQ(failed, 1); // rwvs_ffp/a is missing, so the single mkdir of a/b fails, and so does the copy
    EXPECT_EQ(Read(root / "datos/rwvs_ffp/rwvs_00000002.bin"), "two");

    // The same names with plain line feeds must lead to the same files.
    Write(root / "bundle/rwvs_ffp/lista.txt", "rwvs_00000001.bin\nrwvs_00000002.bin\n");
    const auto [again, none] = vyrCopyVertexPrograms(bundle, data);
    EXPECT_EQ(again, 0); // already there, same content
    EXPECT_EQ(none, 0);
    fs::remove(root / "bundle/rwvs_ffp/lista.txt");
    // -1 in the first value tells a missing list from a list with nothing to copy, which gives 0.
    EXPECT_EQ(vyrCopyVertexPrograms(bundle, data).first, -1);
}

} // namespace

// The box of a start that cannot go on says its cause once, and names the
// log files only where they were written.
TEST(VyrBootNotice, TheBoxSaysItsCauseOnceAndNamesOnlyTheLogsWritten)
{
    const std::string cause = "La carpeta de datos /x no es una carpeta: es un archivo.";
    const struct {
        const char* name;
        // The log lines as written, with their "VYR " in front. A line that only repeats the cause
        // is dropped, and the others keep their prefix.
        std::vector<std::string> errors;
        // Empty means that no folder was settled yet, and the sentence about the log files is left
        // out.
        std::string dataFolder;
        bool withCreateFail;
        std::string wanted;
    } caseRows[] = {
        {"before the folder, the cause alone", {"VYR " + cause}, "", false, cause + "\n"},
        {"a step that failed in the folder",
         {"VYR CVyrApplication::Create fallo: paso", "VYR " + cause},
         "/d",
         true,
         cause + "\n\nVYR CVyrApplication::Create fallo: paso\n\nEl registro completo está en vyrlog.txt y "
                 "create_fail.txt, en la carpeta de datos /d."},
        {"a log but no failure file",
         {"VYR TABLA: falta"},
         "/d",
         false,
         cause + "\n\nVYR TABLA: falta\n\nEl registro completo está en vyrlog.txt, en la carpeta de datos /d."},
    };
    for (const auto& c : caseRows)
        EXPECT_EQ(vyrNoticeText(cause, c.errors, c.dataFolder, c.withCreateFail), c.wanted) << c.name;
}

// The start-up box's lines are broken where a reader expects it, never past
// the width, and no character is lost or added but the breaks.
TEST(VyrBootNotice, TheBoxsLinesAreBrokenWithinTheirWidth)
{
    // With a width of 9, "uno dos" is 7 letters and " tres" would make it 12, so the break takes
    // the blank's place. "/datos/largas" has 13 letters for a width of 12, so the break goes in
    // before "/largas" and no letter is lost.
    const struct {
        const char* name;
        std::string content;
        std::size_t width;
        std::string wanted;
    } caseRows[] = {
        {"a short line stays", "No se puede jugar.", 20, "No se puede jugar."},
        {"at the last blank within the width", "uno dos tres cuatro", 9, "uno dos\ntres\ncuatro"},
        {"a line of exactly the width stays", "uno dos tres", 12, "uno dos tres"},
        {"the text's own breaks and blank lines stay", "uno dos tres\n\nfin", 8, "uno dos\ntres\n\nfin"},
        {"a path without blanks before one of its folders", "/datos/largas/cosas", 12, "/datos\n/largas\n/cosas"},
        {"a name without blanks or folders at the width", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"letters of two bytes count once", "más más más", 7, "más más\nmás"},
        {"a blank at the line's start is no place to break", " abcdefgh", 4, " abc\ndefg\nh"},
    };
    for (const auto& c : caseRows)
        EXPECT_EQ(vyrWrapNotice(c.content, c.width), c.wanted) << c.name;

    // The box of a folder that is not the game's, with a long name: every line within the box's width.
    const std::string dataFolder = "/home/alguien/Documentos de la familia con un nombre bastante largo/fotos de las "
                                "vacaciones/a_folder_with_a_very_long_name_and_not_one_blank_anywhere_in_it_at_all";
    const std::string cause = "La carpeta de datos " + dataFolder +
                              " no es la de los datos del juego: tiene otros archivos (agenda.txt, fotos, notas.txt y "
                              "1 más) y ni datos_manifiesto.json ni el estado de una descarga.";
    // The folder's long name comes twice, in the cause and in the sentence about the log; the
    // error line is the cause again and adds nothing.
    const std::string noticeText = vyrNoticeText(cause, {"VYR " + cause}, dataFolder, false);
    const std::string match = vyrWrapNotice(noticeText, kNoticeLineChars);
    std::size_t lines = 0;
    // Runs up to and including the size, so the last line is checked though no break follows it;
    // from then passes the size and the loop ends.
    for (std::size_t from = 0; from <= match.size(); ++lines) {
        const std::size_t end = std::min(match.find('\n', from), match.size());
        std::size_t letters = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 letter and are not counted, so "á" with its
        // two bytes is one letter.
        for (std::size_t i = from; i < end; ++i)
            letters += (static_cast<unsigned char>(match[i]) & 0xC0) != 0x80;
        EXPECT_LE(letters, kNoticeLineChars) << match.substr(from, end - from);
        from = end + 1;
    }
    // Keeps the loop above from passing on a text that is empty or was cut short.
    EXPECT_GT(lines, 4u) << match;
    // Only blanks became breaks, or breaks went in before a folder or inside a name.
    std::string sin, con;
    for (char ch : noticeText)
        if (ch != ' ' && ch != '\n')
            sin += ch;
    for (char ch : match)
        if (ch != ' ' && ch != '\n')
            con += ch;
    // Blanks and breaks are left out on both sides, so a moved break passes, but a lost, doubled
    // or swapped letter does not.
    EXPECT_EQ(con, sin);
}
