// The data folder's files: state lines, the quick check, the zero-tail rule,
// atomic writes, compaction, the default configuration, sandbox paths and
// the backup-exclusion mark.
#include "port/download/DownloadSettings.h"
#include "port/download/StateFiles.h"
#include "port/basics/VyrConfig.h"
#include "port/basics/VyrReplaceFile.h"
#include "port/download/RutasIos.h"
#include "tools/download/DataSet.h"
#include "tools/download/Process.h"
#include "shared/crypto/Sha256.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The framework builds a new fixture for each test, so each has an empty folder of its own and
// tests can use the same short names, such as "e" or "v", without meeting each other's files.
class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override { folder = vyr_tests::FolderTemporary("vyr_estado_"); }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const std::string& r) const { return folder + "/" + r; }
    // Makes the parent folders and replaces the whole file. The stream is a temporary, closed at
    // the end of its statement, so the bytes are in the file before a caller takes its stamp.
    // Binary mode keeps \r\n as given.
    void WriteFile(const std::string& r, const std::string& t) const
    {
        fs::create_directories(fs::path(Path(r)).parent_path());
        std::ofstream(Path(r), std::ios::binary) << t;
    }
    // The result of LeerTexto is not looked at; a failed read shows as text that differs from the
    // expected one.
    std::string Read(const std::string& r) const
    {
        std::string t;
        vyr::LeerTexto(Path(r), t);
        return t;
    }
    std::string folder;
};

// Two well-formed digests that differ. Most tests here use them as labels for "the manifest's
// bytes" and "other bytes", whatever the files contain.
const std::string kA = std::string(64, 'a');
const std::string kB = std::string(64, 'b');

} // namespace

using StateFiles = FolderTest;

// The trimming is at the end and takes blanks, \r and \n in any mix, so "v20\r\n  " gives "v20". A
// tab is not trimmed, and an empty file is a good read of an empty line.
TEST_F(StateFiles, ReadLineRemovesOnlySpacesAndEndsOfLine)
{
    std::string l;
    WriteFile("v1", "v20\r\n  ");
    ASSERT_TRUE(vyr::LeerLinea(Path("v1"), l));
    EXPECT_EQ(l, "v20");
    WriteFile("v2", "v20\t\n");
    ASSERT_TRUE(vyr::LeerLinea(Path("v2"), l));
    EXPECT_EQ(l, "v20\t");
    WriteFile("v3", "");
    ASSERT_TRUE(vyr::LeerLinea(Path("v3"), l));
    EXPECT_EQ(l, "");
    // The length is given because the literal holds a zero byte, where the string would otherwise
    // end. A file with such a byte is refused as a whole, not cut there.
    WriteFile("v4", std::string("a\0b", 3));
    EXPECT_FALSE(vyr::LeerLinea(Path("v4"), l));
    EXPECT_FALSE(vyr::LeerLinea(Path("no existe"), l));
    // On Linux a folder can be opened for reading and it is the read that fails, so a successful
    // open is not enough.
    fs::create_directories(Path("carpeta"));
    EXPECT_FALSE(vyr::LeerTexto(Path("carpeta"), l));
}

// A line is 64 lowercase hex digits, a blank and the name, which runs to the end of the line and
// may hold blanks. Refused are 63 digits, a capital A and a missing blank. One \r before the line
// feed is dropped, so "cr\r\r\n" keeps one in its name, and the last line needs no line feed.
// "uno" stands there twice and counts once, which leaves four names.
TEST_F(StateFiles, ReadStateTakesOnlyWellFormedLines)
{
    WriteFile("e", kA + " uno\n" + std::string(63, 'a') + " corta\n" + std::string(63, 'a') + "A mayuscula\n" + kA +
                      "xsin_espacio\n" + kB + " con espacio/dos\r\n" + kA + " uno\n" + kB + " cr\r\r\n" + kB +
                      " ultima");
    const vyr::StateMap m = vyr::LeerEstado(Path("e"));
    EXPECT_EQ(m.size(), 4u);
    EXPECT_EQ(m.at("uno"), kA);
    EXPECT_EQ(m.at("con espacio/dos"), kB);
    EXPECT_EQ(m.at("cr\r"), kB);
    EXPECT_EQ(m.at("ultima"), kB);
    EXPECT_TRUE(vyr::LeerEstado(Path("falta")).empty());
}

// AnotarEstado adds a line at the end and leaves the older ones, and on reading the last line of a
// name wins: "a" is noted with kB, then with kA, and reads as kA. Compaction then drops the
// overtaken line of "a", "viejo", which the manifest does not have, and "b", whose line says kA
// where the manifest says kB.
TEST_F(StateFiles, NoteAndCompact)
{
    vyr::Manifiesto m;
    m.archivos = {{"a", 1, kA}, {"b", 1, kB}};
    vyr::AnotarEstado(Path("e"), {"a", 1, kB});
    vyr::AnotarEstado(Path("e"), {"viejo", 1, kB});
    vyr::AnotarEstado(Path("e"), {"a", 1, kA});
    vyr::AnotarEstado(Path("e"), {"b", 1, kA});
    EXPECT_EQ(vyr::LeerEstado(Path("e")).at("a"), kA);
    vyr::CompactState(Path("e"), m);
    // Only lines that still vouch for an entry of the manifest stay.
    EXPECT_EQ(Read("e"), kA + " a\n");
    EXPECT_FALSE(fs::exists(Path("e.tmp")));
}

// The files of the saved manifest that are not its bytes: a file whose line still vouches for it is taken
// without a read, so only one changed since its check (or without a line) is read and found out.
TEST_F(StateFiles, TheDamagedFilesAreThoseWhoseBytesAreNotTheManifests)
{
    const auto digest = [](const std::string& bytes) {
        vyr::Sha256 sha;
        sha.Sumar(bytes.data(), bytes.size());
        return sha.Hex();
    };
    const std::string good = "records of the table";
    // The order of the names matters: the expected list follows it, and m.archivos[4] below is
    // data/in_place.rdf.
    vyr::Manifiesto m;
    m.version = "v1";
    for (const char* name : {"data/intact.rdf", "data/written.rdf", "data/cut.rdf", "data/unlined.rdf",
                             "data/in_place.rdf", "data/gone.rdf"})
        m.archivos.push_back({name, int64_t(good.size()), digest(good)});
    // An empty answer therefore also means that there was nothing to compare with, not just that
    // the files are good.
    EXPECT_TRUE(vyr::DamagedFiles(folder).empty()) << "no saved manifest";
    WriteFile(vyr::kManifestFile, vyr_tests::TextManifest(m));
    fs::create_directories(Path("data"));
    // The file is written before its stamp is taken; the other way round the line would carry no
    // stamp of these bytes. One file gets no line, so that it has to be read.
    for (const vyr::ArchivoManifiesto& a : m.archivos) {
        WriteFile(a.ruta, good);
        if (a.ruta != "data/unlined.rdf")
            vyr::AnotarEstado(Path(vyr::kStateFile), a, vyr::FileStampOf(Path(a.ruta)));
    }
    EXPECT_TRUE(vyr::DamagedFiles(folder).empty()) << "every file as it was checked, or read and found good";
    // Changed since the check: the same size with other bytes, cut short, and without a line with other
    // bytes; one changed beneath the check, its line given its new stamps, is what the line vouches for,
    // as for the download.
    const std::string other(good.size(), '{');
    // The new line comes after the old one and so counts. It pairs the manifest's digest with the
    // stamp of the wrong bytes, and as the stamp fits, the file is not read.
    WriteFile("data/in_place.rdf", other);
    vyr::AnotarEstado(Path(vyr::kStateFile), m.archivos[4], vyr::FileStampOf(Path("data/in_place.rdf")));
    // The size is unchanged, so the stamp that no longer fits its line is what leads to a read.
    WriteFile("data/written.rdf", other);
    WriteFile("data/cut.rdf", good.substr(0, 5));
    WriteFile("data/unlined.rdf", other);
    // A missing file is not listed as damaged: data/gone.rdf is not in the expected list.
    fs::remove(Path("data/gone.rdf"));
    EXPECT_EQ(vyr::DamagedFiles(folder),
              (std::vector<std::string>{"data/written.rdf", "data/cut.rdf", "data/unlined.rdf"}));
}

// A page the game found damaged loses its line, named as the game names it;
// the other lines stay as they were, times included.
TEST_F(StateFiles, ForgettingALineDropsOnlyThatFile)
{
    const struct {
        const char* name;
        const char* asked;
        bool dropped;
    } cases[] = {
        {"as the state holds it", "gui/TradeCart.frm", true},
        {"with the game's separator", "gui\\TradeCart.frm", true},
        {"in another letter case", "GUI\\tradecart.FRM", true},
        {"a file without a line", "gui\\Other.frm", false},
        {"a name one letter longer", "gui\\TradeCart.frmx", false},
        {"an empty name", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // AnotarEstado adds to what is there, so each case starts without the lines of the one
        // before.
        fs::remove(Path(vyr::kStateFile));
        vyr::AnotarEstado(Path(vyr::kStateFile), {"gui/TradeCart.frm", 1, kA}, vyr::FileStamp{1234, 1234, 1});
        vyr::AnotarEstado(Path(vyr::kStateFile), {"gui/Kept.frm", 1, kB}, vyr::FileStamp{5678, 5678, 2});
        EXPECT_EQ(vyr::ForgetStateLine(folder, c.asked), c.dropped);
        const vyr::StateLines lines = vyr::ReadStateLines(Path(vyr::kStateFile));
        EXPECT_EQ(lines.count("gui/TradeCart.frm"), c.dropped ? 0u : 1u);
        ASSERT_EQ(lines.count("gui/Kept.frm"), 1u);
        EXPECT_EQ(lines.at("gui/Kept.frm").sha, kB);
        // Both the digest and the time must come through the rewriting; a line that lost its time
        // would make the next check read the file again.
        EXPECT_EQ(lines.at("gui/Kept.frm").modifiedTime, 5678);
    }
    fs::remove(Path(vyr::kStateFile));
    EXPECT_FALSE(vyr::ForgetStateLine(folder, "gui/TradeCart.frm")) << "no state file";
    // Forgetting a line in a folder without a state file must not create one.
    EXPECT_FALSE(fs::exists(Path(vyr::kStateFile)));
}

// Lines with the file's time and lines of older folders without it are read
// side by side, and compaction keeps each as it was, or as a change says.
TEST_F(StateFiles, LinesWithAndWithoutATimeAreReadAndCompacted)
{
    // The time stands between @ and the blank, and may be negative. No line are an empty time,
    // 12x, a number past the int64_t range and a time without a name after it, which leaves three
    // of the seven.
    WriteFile("e", kA + " viejo con espacio\n" + kB + "@-1234567 nuevo con espacio\n" + kA + "@ sin numero\n" + kA +
                      "@12x letra\n" + kA + "@99999999999999999999 desborde\n" + kA + "@5 \n" + kB + "@0 cero\r\n");
    const vyr::StateLines l = vyr::ReadStateLines(Path("e"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l.at("viejo con espacio").sha, kA);
    EXPECT_FALSE(l.at("viejo con espacio").modifiedTime.has_value());
    EXPECT_EQ(l.at("nuevo con espacio").sha, kB);
    EXPECT_EQ(l.at("nuevo con espacio").modifiedTime, -1234567);
    // Zero is a time like others, unlike the line without one, whose modifiedTime has no value.
    EXPECT_EQ(l.at("cero").modifiedTime, 0);
    EXPECT_EQ(vyr::LeerEstado(Path("e")).at("nuevo con espacio"), kB);

    vyr::Manifiesto m;
    m.archivos = {{"viejo con espacio", 1, kA}, {"nuevo con espacio", 1, kB}, {"cero", 1, kB}, {"otro", 1, kA}};
    // The last argument replaces lines before they are weighed against the manifest. "viejo con
    // espacio" gets the time 77; the empty line given for "cero" vouches for nothing, so it goes;
    // "otro" is given kB where the manifest has kA, so it is not written; "nuevo con espacio" is
    // not named and stays as it was.
    vyr::CompactState(Path("e"), m, {{"viejo con espacio", {kA, 77}}, {"cero", {}}, {"otro", {kB, 1}}});
    EXPECT_EQ(Read("e"), kA + "@77 viejo con espacio\n" + kB + "@-1234567 nuevo con espacio\n");
    // A whole stamp is written as modification time, change time and inode with commas between.
    // The times are signed; the inode here is the largest unsigned 64-bit number, which a signed
    // type would not hold.
    vyr::AnotarEstado(Path("e"), {"otro", 1, kA}, vyr::FileStamp{9, -3, 18446744073709551615u});
    vyr::AnotarEstado(Path("e"), {"sin", 1, kA});
    EXPECT_EQ(Read("e"), kA + "@77 viejo con espacio\n" + kB + "@-1234567 nuevo con espacio\n" + kA +
                             "@9,-3,18446744073709551615 otro\n" + kA + " sin\n");
    const vyr::StateLines readLines = vyr::ReadStateLines(Path("e"));
    EXPECT_TRUE(readLines.at("otro").Matches(vyr::FileStamp{9, -3, 18446744073709551615u}));
    // A line with one number leaves the change time without a value rather than zero, so it can be
    // told from a line with a whole stamp.
    EXPECT_FALSE(readLines.at("nuevo con espacio").changeTime.has_value());
    EXPECT_FALSE(readLines.at("sin").modifiedTime.has_value());

    // The whole stamp or the time alone; anything else is no line.
    WriteFile("e", kA + "@1,2,3 tres con espacio\n" + kA + "@1,2 dos\n" + kA + "@1,2,3,4 cuatro\n" + kA +
                      "@1,,3 hueco\n" + kA + "@1,2,-3 inodo negativo\n" + kA + "@1,2,x letra\n");
    const vyr::StateLines seal = vyr::ReadStateLines(Path("e"));
    // Refused are two parts, four parts, an empty part, a negative inode and a letter.
    ASSERT_EQ(seal.size(), 1u);
    EXPECT_TRUE(seal.at("tres con espacio").Matches(vyr::FileStamp{1, 2, 3}));
}

// A file is read again exactly when its stamp (modification time, change time
// and inode) is not its line's; its bytes then decide. A line of the client
// before change times were kept is taken on its modification time.
TEST_F(StateFiles, CheckFileReadsOnlyFilesWhoseStampChanged)
{
    const std::string contents(3000, 'q');
    // The expected digest of the 3000 bytes, written out so that the test does not get it from the
    // hash code that CheckFile relies on.
    const std::string sha = "d27fcc5259c0a4e01682799f30b4666816eb165b1c1d01702279e1379622cf20";
    WriteFile("f", contents);
    WriteFile("g", contents);
    WriteFile("h", contents);
    const auto modifiedTime = vyr::FileTime(Path("f"));
    const auto stamp = vyr::FileStampOf(Path("f"));
    ASSERT_TRUE(modifiedTime.has_value());
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->modifiedTime, *modifiedTime);
    // Opened for reading and writing together, the file is not cut to zero length. One byte in the
    // middle changes and the size stays 3000, so the size check cannot notice it.
    const auto flip = [this](const char* name) {
        std::fstream f(Path(name), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1500);
        f.put('r');
    };
    // One file gets a time of its own, its bytes flipped in place.
    flip("g");
    // The three seconds make the times differ even where the file system's clock is coarse.
    fs::last_write_time(Path("g"), fs::last_write_time(Path("f")) + std::chrono::seconds(3));
    // Another has its bytes flipped and its modification time put back to the nanosecond.
    const auto hStamp = vyr::FileStampOf(Path("h"));
    // The time is taken before the flip, so that it can be put back afterwards. Putting it back
    // does not bring back the change time, which the system moves on by itself; that is what gives
    // the file away.
    const auto hTime = fs::last_write_time(Path("h"));
    flip("h");
    fs::last_write_time(Path("h"), hTime);
    // If the file system had rounded the time, the rows for "h" would be testing a changed
    // modification time instead.
    ASSERT_EQ(vyr::FileTime(Path("h")), hStamp->modifiedTime);
    // Each of the two copies differs from the real stamp in one member, so a check that skipped
    // that member would let its row pass without a read.
    vyr::FileStamp otherInode = *stamp;
    otherInode.inode += 1;
    vyr::FileStamp otherChange = *stamp;
    otherChange.changeTime += 1;
    const struct {
        const char* testCase;
        const char* file;
        vyr::StateLine line;
        // ok is the verdict, read tells whether the bytes were digested, and renew whether the
        // line should be written again. In these rows renew is true exactly where the line does
        // not hold the file's whole present stamp, even when the bytes turn out wrong.
        bool ok, read, renew;
    } caseRows[] = {
        {"su marca", "f", {sha, stamp}, true, false, false},
        {"sin hora", "f", {sha}, true, true, true},
        {"otra hora, mismos bytes", "f", {sha, *modifiedTime + 1}, true, true, true},
        {"otro inodo, mismos bytes", "f", {sha, std::optional(otherInode)}, true, true, true},
        {"otro cambio, mismos bytes", "f", {sha, std::optional(otherChange)}, true, true, true},
        {"otra hora, un byte cambiado", "g", {sha, stamp}, false, true, true},
        {"la hora devuelta, un byte cambiado", "h", {sha, hStamp}, false, true, true},
        // A line with the modification time alone: taken as the client that wrote it took it, and
        // written again with the whole stamp; so a change that kept size and time goes by this once.
        {"solo su hora", "f", {sha, modifiedTime}, true, false, true},
        {"solo la hora devuelta, un byte cambiado", "h", {sha, hStamp->modifiedTime}, true, false, true},
        {"otro resumen", "f", {kA, stamp}, false, false, false},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        // The lines passed in hold this row's line and no other, and nothing is written back, so
        // the rows do not affect each other.
        const vyr::CheckedFile r = vyr::CheckFile(folder, {c.file, 3000, sha}, {{c.file, c.line}}, {});
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.read, c.read);
        EXPECT_EQ(r.renew, c.renew);
    }
    // The bytes are right, but without a line the file is not accepted here; DamagedFiles, in
    // contrast, reads such a file and finds it good.
    EXPECT_FALSE(vyr::CheckFile(folder, {"f", 3000, sha}, {}, {}).ok) << "no line";
    // A line whose stamp and digest both fit does not make up for a wrong size.
    EXPECT_FALSE(vyr::CheckFile(folder, {"f", 2999, sha}, {{"f", {sha, stamp}}}, {}).ok) << "size";
}

TEST_F(StateFiles, ASafeWriteReplacesTheWhole)
{
    // The old text is longer than the new one, so writing over it in place would leave some of its
    // end behind.
    WriteFile("v", "viejo contenido largo");
    ASSERT_TRUE(vyr::WriteTextSafely(Path("v"), "nuevo"));
    EXPECT_EQ(Read("v"), "nuevo");
    EXPECT_FALSE(fs::exists(Path("v.tmp")));
    // Missing parent folders are not made; the write fails.
    EXPECT_FALSE(vyr::WriteTextSafely(Path("no/existe/v"), "x"));
}

TEST_F(StateFiles, AFailedSafeWriteKeepsTheOld)
{
    for (vyr_fs::ReplaceStep step :
         {vyr_fs::ReplaceStep::Write, vyr_fs::ReplaceStep::Synchronise, vyr_fs::ReplaceStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        WriteFile("v", "viejo");
        // Makes the chosen step of the replacement of "v" fail, so that each stage is seen to
        // leave the old file whole and no .tmp behind.
        vyr_fs::FailReplace(step, "v");
        EXPECT_FALSE(vyr::WriteTextSafely(Path("v"), "nuevo"));
        // Taken back at once, so that the failure cannot reach the writes that follow. The check
        // above is an EXPECT, which lets the test go on to this line even when it fails.
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        EXPECT_EQ(Read("v"), "viejo");
        EXPECT_FALSE(fs::exists(Path("v.tmp")));
    }
}

// The second argument is the offset where the looked-at region ends, not the length of the tail.
// With nine zeros and an x, the end at 10 takes in the x and the end at 9 does not. An end of 0
// leaves nothing to look at and gives false, while a missing file or one shorter than the end
// gives true.
TEST_F(StateFiles, ColaEsCeros)
{
    WriteFile("ceros", std::string(10, '\0'));
    EXPECT_TRUE(vyr::ColaEsCeros(Path("ceros"), 10));
    WriteFile("ultimo", std::string(9, '\0') + "x");
    EXPECT_FALSE(vyr::ColaEsCeros(Path("ultimo"), 10));
    EXPECT_TRUE(vyr::ColaEsCeros(Path("ultimo"), 20)) << "shorter than n";
    EXPECT_TRUE(vyr::ColaEsCeros(Path("ultimo"), 9)) << "the region before n";
    EXPECT_FALSE(vyr::ColaEsCeros(Path("ultimo"), 0));
    EXPECT_TRUE(vyr::ColaEsCeros(Path("no existe"), 5));
    // The region is at most 4096 bytes long: ending at 4097 it starts at byte 1 and misses the x,
    // ending at 4096 it starts at byte 0 and finds it.
    WriteFile("grande", "x" + std::string(4096, '\0'));
    EXPECT_TRUE(vyr::ColaEsCeros(Path("grande"), 4097));
    EXPECT_FALSE(vyr::ColaEsCeros(Path("grande"), 4096));
}

// The bytes are not digested here: "d/bien" passes though kA is not its digest. The size must be
// the manifest's, and an empty file passes when the manifest says 0.
TEST_F(StateFiles, AFileIsGoodByItsSizeAndTail)
{
    const vyr::StateMap withoutZeros;
    WriteFile("d/bien", std::string(5000, 'x'));
    EXPECT_TRUE(vyr::ArchivoBien(folder, {"d/bien", 5000, kA}, withoutZeros));
    EXPECT_FALSE(vyr::ArchivoBien(folder, {"d/bien", 4999, kA}, withoutZeros));
    EXPECT_FALSE(vyr::ArchivoBien(folder, {"falta", 1, kA}, withoutZeros));
    WriteFile("vacio", "");
    EXPECT_TRUE(vyr::ArchivoBien(folder, {"vacio", 0, kA}, withoutZeros));
    // The last 4096 of its 5001 bytes are zeros, as in a file given its full length before its
    // data arrived. A file may really end so, and then a state line with the manifest's digest
    // lets it pass; a line with another digest does not.
    WriteFile("cola", "x" + std::string(5000, '\0'));
    EXPECT_FALSE(vyr::ArchivoBien(folder, {"cola", 5001, kA}, withoutZeros));
    EXPECT_FALSE(vyr::ArchivoBien(folder, {"cola", 5001, kA}, {{"cola", kB}}));
    EXPECT_TRUE(vyr::ArchivoBien(folder, {"cola", 5001, kA}, {{"cola", kA}}));
}

TEST_F(StateFiles, EnsureConfigOnlyReplacesUnusable)
{
    vyr::AsegurarConfig(folder);
    const std::string defaults = Read("ConfigOptions.local.xml");
    EXPECT_EQ(defaults,
              "<?xml version=\"1.0\"?>\n<config_options>\n\t<op ver=\"0.1\" ip=\"127.0.0.1\" port=\"20200\"/>\n"
              "\t<BUGTRAP ip=\"127.0.0.1\" port=\"9999\" folder=\"\" />\n\t<localize folder=\"english\" />\n"
              "</config_options>\n");
    // A usable file is left as it is, byte for byte, even though it lacks elements that the
    // default one has.
    WriteFile("ConfigOptions.local.xml", "<config_options><op ver=\"1\" ip=\"mio\" port=\"1\"/></config_options>");
    vyr::AsegurarConfig(folder);
    EXPECT_EQ(Read("ConfigOptions.local.xml"),
              "<config_options><op ver=\"1\" ip=\"mio\" port=\"1\"/></config_options>");
    // Unusable means empty or holding a zero byte in these cases.
    for (const std::string& bad : {std::string(), std::string("a\0b", 3)}) {
        WriteFile("ConfigOptions.local.xml", bad);
        vyr::AsegurarConfig(folder);
        EXPECT_EQ(Read("ConfigOptions.local.xml"), defaults);
    }
    // The file that xmllint reads is well-formed.
    std::string output;
    // The tool may not be installed; the check is then left out and the test still passes.
    if (vyr_tests::Ejecutar("command -v xmllint") == 0) {
        EXPECT_EQ(vyr_tests::Ejecutar("xmllint --noout '" + Path("ConfigOptions.local.xml") + "'", &output), 0)
            << output;
    }
}

TEST_F(StateFiles, DefaultConfigTakesItsAddressesFromTheSettings)
{
    // The two lists go together by position: each name is set to the value at the same index.
    const char* names[] = {"VYR_SERVER_HOST", "VYR_SERVER_PORT", "VYR_REPORTS_HOST", "VYR_REPORTS_PORT"};
    const char* values[] = {"juego.example\"x", "30300", "informes.example", "8080"};
    for (int i = 0; i < 4; ++i)
        ::setenv(names[i], values[i], 1);
    const std::string contents = vyr::DefaultConfigContent();
    // The environment belongs to the whole process, so the variables are removed before the checks
    // and later tests do not see them.
    for (const char* entryName : names)
        ::unsetenv(entryName);
    // The quotation mark in the host must be escaped as &quot;, or it would end the attribute
    // early and break the XML.
    EXPECT_NE(contents.find("ip=\"juego.example&quot;x\" port=\"30300\"/>"), std::string::npos) << contents;
    EXPECT_NE(contents.find("<BUGTRAP ip=\"informes.example\" port=\"8080\" folder=\"\" />"), std::string::npos)
        << contents;
}

TEST_F(StateFiles, SandboxPaths)
{
    // These variables are changed below and put back at the end. One that is unset is saved as an
    // empty string, so both come back as unset.
    const char* before[] = {"VYR_DOCUMENTS", "VYR_BUNDLE", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    std::vector<std::pair<std::string, std::string>> savedOnes;
    for (const char* n : before)
        savedOnes.emplace_back(n, std::getenv(n) ? std::getenv(n) : "");
    ::setenv("VYR_DOCUMENTS", Path("docs").c_str(), 1);
    ::setenv("VYR_BUNDLE", Path("bundle").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    vyr::RutasIos r;
    // A null pointer is refused with false instead of being written through.
    EXPECT_FALSE(vyr::ObtenerRutasIos(nullptr));
    EXPECT_TRUE(vyr::ObtenerRutasIos(&r));
    EXPECT_EQ(r.documentos, Path("docs"));
    EXPECT_EQ(r.bundle, Path("bundle"));
    EXPECT_EQ(r.soporte, Path("config") + "/vyr");
    // The temporary folder starts empty, so it is the call above that made this one.
    EXPECT_TRUE(fs::is_directory(r.soporte));
    ::unsetenv("VYR_DOCUMENTS");
    ::setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    // Without VYR_DOCUMENTS the documents folder falls back to a subfolder of XDG_DATA_HOME.
    EXPECT_EQ(vyr::RutaDe(vyr::DocumentsDirectory), Path("data") + "/vyr");
    // An unknown folder number gives an empty path.
    EXPECT_EQ(vyr::RutaDe(12345), "");
    for (const auto& [n, v] : savedOnes)
        v.empty() ? ::unsetenv(n.c_str()) : ::setenv(n.c_str(), v.c_str(), 1);
}

TEST_F(StateFiles, BackupExclusionIsAnAttributeReadBack)
{
    // Starts as true, so that a function that failed without setting it would be found out by the
    // comparison with the result.
    bool marked = true;
    const std::string data = Path("a/b/datos");
    const bool r = vyr::ExcluirDeRespaldo(data, &marked);
    EXPECT_TRUE(fs::is_directory(data));
    // The file system may not support such attributes, so the test does not insist on success,
    // just on the result and the read-back value agreeing.
    EXPECT_EQ(r, marked);
    std::string output;
    // Reads the attribute from outside the program. The command also fails where python3 or the
    // attribute is missing, and then nothing more is asked.
    if (vyr_tests::Ejecutar(
            "python3 -c 'import os,sys; print(os.getxattr(sys.argv[1], \"user.vyr.excluido_de_respaldo\"))' '" + data +
                "'",
            &output) == 0) {
        EXPECT_TRUE(r);
        EXPECT_NE(output.find("b'1'"), std::string::npos) << output;
    }
    // A regular file stands where the parent folder should be, so the folder cannot be made, and
    // marked must go from its old value to false.
    WriteFile("archivo", "x");
    EXPECT_FALSE(vyr::ExcluirDeRespaldo(Path("archivo/sub"), &marked));
    EXPECT_FALSE(marked);
}

TEST_F(StateFiles, DataServerAddress)
{
    // The preferences are pointed at the temporary folder for this test, so that the address set
    // below does not end up in the user's own; the old value is put back at the end.
    const char* before = std::getenv("VYR_PREF_DIR");
    const std::string saved = before ? before : "";
    ::setenv("VYR_PREF_DIR", Path("prefs").c_str(), 1);
    ::setenv("VYR_DATA_URL", "http://127.0.0.1:9/movil/", 1);
    // The environment variable is asked for while it is set; without it the stored setting counts,
    // and without that the built-in address.
    EXPECT_EQ(vyr::ServerDataUrl(), "http://127.0.0.1:9/movil/");
    ::unsetenv("VYR_DATA_URL");
    vyr_config_detail::Download();
    EXPECT_EQ(vyr::ServerDataUrl(), vyr::kDefaultDataUrl);
    vyr_config::Set("Descarga", "urlDatos", "https://datos.ejemplo/movil/");
    // The stored address takes effect at the next call, without a restart.
    EXPECT_EQ(vyr::ServerDataUrl(), "https://datos.ejemplo/movil/");
    vyr_config_detail::Download();
    saved.empty() ? ::unsetenv("VYR_PREF_DIR") : ::setenv("VYR_PREF_DIR", saved.c_str(), 1);
}
