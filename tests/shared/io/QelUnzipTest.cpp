// The zip reader against archives made by the zip tool: every entry reads
// byte-identical to "unzip -p", from a file and from memory; damaged
// archives fail cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shared/io/QelUnzip.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

namespace fs = std::filesystem;

// Takes the bytes unchanged; a missing file gives an empty vector instead of an error.
std::vector<char> ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the parent folders first, since opening a stream doesn't. The file is closed when the
// statement ends, so a zip command run next sees it whole.
void WriteFiles(const fs::path& p, const std::string& content)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// What a command writes to standard output (the test runs in its own folder).
std::string Output(const std::string& order)
{
    // A command that fails returns a marker text instead of partial output, so the comparison in
    // the caller fails visibly.
    if (std::system((order + " > salida.out").c_str()) != 0)
        return "<failed>";
    std::vector<char> v = ReadBytes("salida.out");
    return std::string(v.begin(), v.end());
}

// Own copy of what one entry reported, so that two walks can be compared after their readers have
// moved on.
struct Entry {
    std::string entryName; // as stored, with "\"
    bool dataFolder;
    std::string data;
};

// The caller's usual sequence: walk, skip folders, allocate the declared size, read.
std::vector<Entry> AllEntries(CQelUnzip& zip)
{
    std::vector<Entry> out;
    for (bool has = zip.GotoFirstFile(nullptr); has; has = zip.GotoNextFile(nullptr)) {
        sUZ_FILEINFO info;
        EXPECT_TRUE(zip.GetFileInfo(info));
        Entry e{info.szFileName, info.bFolder, {}};
        if (!info.bFolder) {
            // For an empty file the size is 0, and the read of 0 bytes must still succeed.
            e.data.resize(info.dwUncompressedSize);
            EXPECT_TRUE(zip.ReadFileData(e.data.data(), int(info.dwUncompressedSize))) << info.szFileName;
        }
        out.push_back(std::move(e));
    }
    return out;
}

class CQelUnzipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(std::system("zip -v >/dev/null 2>&1") == 0 &&
                                      std::system("unzip -v >/dev/null 2>&1") == 0,
                                  "zip and unzip not installed");
        // The files to pack go in a folder of their own, so archives and command output written
        // beside it never end up inside an archive.
        fs::create_directories(m_dir / "src");
    }
    // Runs zip from inside src, so stored names are relative to it, and writes the archive one
    // level up. With several names in the last argument, they also set the order of the entries.
    // The ASSERT needs a void function and ends this helper, not the test that called it.
    void Zip(const std::string& options, const std::string& file, const std::string& que = ".")
    {
        std::string order = "cd src && zip -q -r " + options + " ../" + file + " " + que;
        ASSERT_EQ(std::system(order.c_str()), 0);
    }
    TempFolder m_tmp{"vyr_unzip_"};
    // Must stay below m_tmp: members are initialised in declaration order, and this one is taken
    // from it.
    const fs::path& m_dir = m_tmp.Path();
};

TEST_F(CQelUnzipTest, EveryEntryMatchesUnzipFromFileAndFromMemory)
{
    std::mt19937 rng(11);
    std::string binaryData(150000, '\0');
    for (char& c : binaryData)
        c = char(rng() & 0x3F); // compressible but not trivial
    WriteFiles(m_dir / "src/top.txt", "top level\n");
    // An entry without data, read with a count of 0 in AllEntries.
    WriteFiles(m_dir / "src/vacio.dat", "");
    WriteFiles(m_dir / "src/dir/sub/a.t", "nested entry");
    WriteFiles(m_dir / "src/dir/sub/binary.bin", binaryData);
    WriteFiles(m_dir / "src/dir/otro/ruido.bin", std::string(5000, 'x') + binaryData.substr(0, 3000));
    fs::create_directories(m_dir / "src/dir/empty_folder");

    // The default level, no compression and the highest level, so both stored and deflated entries
    // are read.
    for (const char* options : {"", "-0", "-9"}) {
        SCOPED_TRACE(options);
        std::string file = std::string("a") + options + ".zip";
        Zip(options, file);
        std::vector<char> bytes = ReadBytes(file);

        CQelUnzip fromFile(file.c_str());
        CQelUnzip fromMemory;
        ASSERT_TRUE(fromMemory.OpenZip("memoria.zip", bytes.data(), int(bytes.size())));
        bytes.assign(bytes.size(), 0); // the reader keeps its own copy
        // The name given to OpenZip loses its extension, for memory archives as for files.
        EXPECT_STREQ(fromMemory.GetName(), "memoria");

        std::vector<Entry> a = AllEntries(fromFile), m = AllEntries(fromMemory);
        ASSERT_EQ(a.size(), m.size());
        int folders = 0, files = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].entryName, m[i].entryName);
            EXPECT_EQ(a[i].data, m[i].data);
            if (a[i].dataFolder) {
                ++folders;
                continue;
            }
            ++files;
            std::string entryName = a[i].entryName;
            // The reader reports names with "\", while unzip looks them up with the "/" kept in
            // the archive.
            std::replace(entryName.begin(), entryName.end(), '\\', '/');
            EXPECT_EQ(a[i].data, Output("unzip -p " + file + " '" + entryName + "'")) << entryName;
        }
        EXPECT_EQ(files, 5);
        // dir, dir/sub, dir/otro and dir/empty_folder have entries of their own; the test asks for
        // at least these four.
        EXPECT_GE(folders, 4);
    }
}

TEST_F(CQelUnzipTest, AThousandEntriesInArchiveOrder)
{
    // Contents differ in length and end in the file's number: file 38 is one 'm' followed by "38",
    // in folder d8. Two entries swapped in the walk would change the joined text.
    for (int i = 0; i < 1000; ++i)
        WriteFiles(m_dir / "src" / ("d" + std::to_string(i % 10)) / ("f" + std::to_string(i) + ".t"),
                 std::string(size_t(i % 37), char('a' + i % 26)) + std::to_string(i));
    // -D leaves out folder entries, so the walk should count exactly the 1000 files.
    Zip("-D", "mil.zip");
    std::vector<char> bytes = ReadBytes("mil.zip");
    CQelUnzip zip;
    ASSERT_TRUE(zip.OpenZip("mil", bytes.data(), int(bytes.size())));
    std::string everything;
    int n = 0;
    for (const Entry& e : AllEntries(zip)) {
        everything += e.data;
        ++n;
    }
    EXPECT_EQ(n, 1000);
    // Without names, unzip -p prints the entries one after another in archive order, so one
    // comparison covers both the order and the contents.
    EXPECT_EQ(everything, Output("unzip -p mil.zip"));
}

TEST_F(CQelUnzipTest, ExtensionsNamesAndFolders)
{
    WriteFiles(m_dir / "src/a.txt", "a");
    WriteFiles(m_dir / "src/b.t", "b");
    WriteFiles(m_dir / "src/C.T", "C");
    WriteFiles(m_dir / "src/12.t", "doce");
    WriteFiles(m_dir / "src/quest/12.t", "quest doce");
    WriteFiles(m_dir / "src/quest/7.t", "quest siete");
    // The argument order puts a.txt, b.t, C.T and 12.t first and the quest folder last; the
    // lookups below rely on it.
    Zip("", "e.zip", "a.txt b.t C.T 12.t quest");
    CQelUnzip zip("e.zip");
    EXPECT_STREQ(zip.GetName(), "e");
    sUZ_FILEINFO info;
    // The extension walk gives, in archive order, the entries whose names end in ".t" in any case.
    std::vector<std::string> allOf, withT;
    for (bool has = zip.GotoFirstFile(nullptr); has; has = zip.GotoNextFile(nullptr)) {
        zip.GetFileInfo(info);
        std::string n = info.szFileName;
        if (n.size() > 2 && (n.ends_with(".t") || n.ends_with(".T")))
            allOf.push_back(n);
    }
    // The extension is passed without its dot, and every GotoNextFile call must repeat it, as the
    // filter is an argument of each step.
    for (bool has = zip.GotoFirstFile("t"); has; has = zip.GotoNextFile("t")) {
        zip.GetFileInfo(info);
        withT.push_back(info.szFileName);
    }
    EXPECT_EQ(withT, allOf);
    ASSERT_EQ(withT.size(), 5u) << "a star spans folders";
    // The first three positions are fixed by the zip command. The two quest files are left
    // unchecked by position, as their order comes from the folder listing.
    EXPECT_EQ(withT[0], "b.t");
    EXPECT_EQ(withT[1], "C.T");
    EXPECT_EQ(withT[2], "12.t");
    EXPECT_TRUE(zip.GotoFirstFile("*"));

    EXPECT_TRUE(zip.GotoFile("12.T", false));
    zip.GetFileInfo(info);
    EXPECT_STREQ(info.szFileName, "12.t");
    // 7.t exists only inside quest. With false the stored name must match, so the lookup fails;
    // with true the bare file name is enough.
    EXPECT_FALSE(zip.GotoFile("7.t", false));
    EXPECT_TRUE(zip.GotoFile("7.t", true));
    zip.GetFileInfo(info);
    EXPECT_STREQ(info.szFileName, "quest\\7.t");
    EXPECT_TRUE(zip.GotoFile("quest/12.t", false));
    // Both 12.t and quest/12.t fit this pattern by bare name.
    EXPECT_TRUE(zip.GotoFile("1?.t", true));
    zip.GetFileInfo(info);
    EXPECT_STREQ(info.szFileName, "12.t") << "the first in archive order wins";
    // A folder is an entry of its own, found with its trailing "/" and reported with "\".
    EXPECT_TRUE(zip.GotoFile("quest/", false));
    zip.GetFileInfo(info);
    EXPECT_TRUE(info.bFolder);
    EXPECT_STREQ(info.szFileName, "quest\\");

    ASSERT_TRUE(zip.GotoFile("quest/12.t"));
    char buf[32] = {};
    // 10 is the full length of "quest doce". One byte more than the entry holds is refused, while
    // a shorter count gives a prefix.
    EXPECT_TRUE(zip.ReadFileData(buf, 10));
    EXPECT_STREQ(buf, "quest doce");
    EXPECT_FALSE(zip.ReadFileData(buf, 11));
    std::memset(buf, 0, sizeof buf);
    // The read starts again at the beginning of the entry without another GotoFile, whatever
    // earlier calls did. The buffer was zeroed, so the prefix ends in a terminator.
    EXPECT_TRUE(zip.ReadFileData(buf, 5));
    EXPECT_STREQ(buf, "quest");
}

TEST_F(CQelUnzipTest, OpeningRules)
{
    WriteFiles(m_dir / "src/x.t", "x");
    Zip("", "x.zip");
    CQelUnzip zip("x.zip");
    ASSERT_TRUE(zip.GotoFirstFile());
    // A failed open still closes what was open, so a caller can't fall back on the previous
    // archive.
    EXPECT_FALSE(zip.OpenZip(""));
    EXPECT_FALSE(zip.GotoFirstFile()) << "the previous archive is closed either way";
    EXPECT_STREQ(zip.GetName(), "");
    EXPECT_FALSE(zip.OpenZip(static_cast<const char*>(nullptr)));
    char one = 0;
    EXPECT_FALSE(zip.OpenZip("m", &one, 0));
    EXPECT_FALSE(zip.OpenZip("m", nullptr, 1));
    EXPECT_FALSE(zip.OpenZip("no_such.zip"));
    EXPECT_TRUE(zip.OpenZip(".\\x.zip")) << "Windows separators are normalised";
    // Just the extension is removed; the folder part stays, in normalised form.
    EXPECT_STREQ(zip.GetName(), "./x");
    sUZ_FILEINFO info;
    // A reader that was never opened answers false to these calls instead of failing on a missing
    // archive.
    CQelUnzip blank;
    EXPECT_FALSE(blank.GetFileInfo(info));
    EXPECT_FALSE(blank.GotoFile("x.t"));
    EXPECT_FALSE(blank.ReadFileData(&one, 1));
}

TEST_F(CQelUnzipTest, MemoryFileFunctions)
{
    WriteFiles(m_dir / "src/x.t", "x");
    Zip("", "x.zip");
    std::vector<char> bytes = ReadBytes("x.zip");
    CQelUnzip zip;
    ASSERT_TRUE(zip.OpenZip("x", bytes.data(), int(bytes.size())));
    void* yo = &zip;
    // For a memory archive the reader object itself is the stream handle: an accepted mode hands
    // back the first argument, and the other mode or a null object gives null.
    EXPECT_EQ(CQelUnzip::Open_File_Func(yo, "ignored", 1 | 4), yo);
    EXPECT_EQ(CQelUnzip::Open_File_Func(yo, "ignored", 2 | 8), nullptr);
    EXPECT_EQ(CQelUnzip::Open_File_Func(nullptr, "ignored", 1 | 4), nullptr);
    char buf[8];
    EXPECT_EQ(CQelUnzip::Seek_File_Func(yo, yo, 10, 2), 0) << "past the end is allowed";
    // The position 10 past the end shows that origin 2 counts from the end; it is kept as asked,
    // not clamped, and reads from there return 0 bytes.
    EXPECT_EQ(CQelUnzip::Tell_File_Func(yo, yo), long(bytes.size()) + 10);
    EXPECT_EQ(CQelUnzip::Read_File_Func(yo, yo, buf, sizeof buf), 0u);
    // The offset parameter is unsigned, so a backward move arrives as a wrapped value and has to
    // be taken as signed again. From here it lands before the first byte.
    EXPECT_EQ(CQelUnzip::Seek_File_Func(yo, yo, static_cast<unsigned long>(-100000L), 1), 0);
    EXPECT_EQ(CQelUnzip::Read_File_Func(yo, yo, buf, sizeof buf), 0u) << "before the start reads nothing";
    // An unknown origin is an error, unlike a position out of range, which fails only by reading
    // nothing.
    EXPECT_EQ(CQelUnzip::Seek_File_Func(yo, yo, 0, 7), -1);
    EXPECT_EQ(CQelUnzip::Seek_File_Func(yo, yo, 0, 0), 0);
    EXPECT_EQ(CQelUnzip::Read_File_Func(yo, yo, buf, 4), 4u);
    // Origin 0 counts from the start, where a zip file has its first local header signature.
    EXPECT_EQ(std::memcmp(buf, "PK\x03\x04", 4), 0);
    EXPECT_EQ(CQelUnzip::Read_File_Func(yo, nullptr, buf, 4), 0u);
    EXPECT_EQ(CQelUnzip::Tell_File_Func(yo, nullptr), -1);
    EXPECT_EQ(CQelUnzip::Close_file_Func(yo, yo), 0);
    // Four bytes had been read, so the 0 shows that closing rewinds the stream; the object remains
    // usable as a handle.
    EXPECT_EQ(CQelUnzip::Tell_File_Func(yo, yo), 0);
    EXPECT_EQ(CQelUnzip::Write_File_Func(yo, yo, buf, 4), 0u);
    EXPECT_EQ(CQelUnzip::TestError_File_Func(yo, yo), 0);
}

// Little-endian 32-bit field at an offset of every header with the signature.
void Patch(std::vector<char>& z, uint32_t signature, size_t field, uint32_t value)
{
    // The limit keeps the whole four-byte field inside the vector. Headers may start at odd
    // offsets, so memcpy does the reads and writes instead of a cast pointer.
    for (size_t i = 0; i + field + 4 <= z.size(); ++i) {
        uint32_t s;
        std::memcpy(&s, &z[i], 4);
        if (s == signature)
            std::memcpy(&z[i + field], &value, 4);
    }
}

TEST_F(CQelUnzipTest, DamagedArchivesFailCleanly)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "linea " + std::to_string(i) + "\n";
    WriteFiles(m_dir / "src/datos.txt", text);
    Zip("", "d.zip");
    const std::vector<char> sound = ReadBytes("d.zip");
    const int declaredOne = int(text.size());

    // Truncated anywhere before the central directory's end: no archive.
    for (size_t cut : {size_t(1), size_t(10), sound.size() / 2, sound.size() - 22}) {
        CQelUnzip zip;
        // The last cut drops the 22-byte end record, which closes an archive without a comment and
        // tells where the central directory is.
        EXPECT_FALSE(zip.OpenZip("t", sound.data(), int(std::max<size_t>(cut, 1)))) << cut;
    }

    // A flipped byte inside the deflated data: the entry does not read back.
    {
        std::vector<char> z = sound;
        // Finds where the data of the first entry starts: a local header is 30 fixed bytes, then
        // the name, whose length is at offset 26, then the extra field, whose length is at 28. For
        // datos.txt that is 30 + 9 plus the extra length. The uint8_t casts keep bytes of 128 and
        // up from turning negative.
        size_t data = 30 + uint8_t(z[26]) + 256u * uint8_t(z[27]) + uint8_t(z[28]) + 256u * uint8_t(z[29]);
        z[data + 200] ^= 0x55;
        CQelUnzip zip;
        // Opening and walking use the directory, which the flipped byte doesn't touch, so the
        // damage appears at the read.
        ASSERT_TRUE(zip.OpenZip("c", z.data(), int(z.size())));
        ASSERT_TRUE(zip.GotoFirstFile());
        std::string buf(size_t(declaredOne), '\0');
        EXPECT_FALSE(zip.ReadFileData(buf.data(), declaredOne));
    }

    // An entry that inflates past the size it declares is refused.
    {
        std::vector<char> z = sound;
        // The uncompressed size is at offset 24 of a central header and 22 of a local one. Both
        // are changed alike, so the refusal comes from the data outgrowing the size and not from
        // headers that disagree. The text has 20890 bytes, so the declared size becomes 10445.
        Patch(z, 0x02014b50, 24, uint32_t(declaredOne / 2));
        Patch(z, 0x04034b50, 22, uint32_t(declaredOne / 2));
        CQelUnzip zip;
        ASSERT_TRUE(zip.OpenZip("p", z.data(), int(z.size())));
        ASSERT_TRUE(zip.GotoFirstFile());
        sUZ_FILEINFO info;
        ASSERT_TRUE(zip.GetFileInfo(info));
        ASSERT_EQ(int(info.dwUncompressedSize), declaredOne / 2);
        std::string buf(info.dwUncompressedSize, '\0');
        EXPECT_FALSE(zip.ReadFileData(buf.data(), int(info.dwUncompressedSize)));
    }

    // A declared size beyond the cap is refused before anyone allocates it.
    {
        std::vector<char> z = sound;
        Patch(z, 0x02014b50, 24, 0x7FFFFFFFu);
        CQelUnzip zip;
        ASSERT_TRUE(zip.OpenZip("g", z.data(), int(z.size())));
        ASSERT_TRUE(zip.GotoFirstFile());
        sUZ_FILEINFO info;
        EXPECT_FALSE(zip.GetFileInfo(info));
        // The record is zeroed on refusal, so a caller that ignores the result would size its
        // buffer at 0.
        EXPECT_EQ(info.dwUncompressedSize, 0u);
    }

    // Garbage of the same length.
    std::vector<char> garbage(sound.size(), 'Z');
    CQelUnzip zip;
    EXPECT_FALSE(zip.OpenZip("b", garbage.data(), int(garbage.size())));
}

} // namespace

TEST_F(CQelUnzipTest, MethodsOtherThanStoredAndDeflatedAreRefused)
{
    // 4000 equal characters shrink under both methods, so zip has no reason to store the file
    // instead and the requested method stays.
    const std::string text(4000, 'z');
    WriteFiles(m_dir / "src/b.txt", text);
    Zip("-Z bzip2", "bz.zip", "b.txt");
    Zip("-Z store", "st.zip", "b.txt");
    Zip("-Z deflate", "df.zip", "b.txt");
    for (const char* file : {"bz.zip", "st.zip", "df.zip"}) {
        CQelUnzip zip(file);
        // The unsupported method doesn't hide the entry: it can be found and described, and the
        // refusal comes at ReadFileData.
        ASSERT_TRUE(zip.GotoFile("b.txt", false)) << file;
        sUZ_FILEINFO info;
        ASSERT_TRUE(zip.GetFileInfo(info));
        std::string data(info.dwUncompressedSize, '\0');
        const bool readText = zip.ReadFileData(data.data(), int(data.size()));
        if (std::string(file) == "bz.zip") {
            EXPECT_EQ(info.dwCompressionMethod, 12u);
            EXPECT_FALSE(readText) << "bzip2 bytes are not the entry's data";
        } else {
            EXPECT_TRUE(readText) << file;
            EXPECT_EQ(data, text) << file;
        }
    }
}

// The exact lookup compares the whole name as stored, "/" and all, without
// case; only the second chance looks at bare names.
TEST_F(CQelUnzipTest, ExactLookupTakesTheStoredName)
{
    WriteFiles(m_dir / "src/dir/sub/a.t", "a");
    Zip("", "n.zip", "dir");
    CQelUnzip zip("n.zip");
    sUZ_FILEINFO info;
    ASSERT_TRUE(zip.GotoFile("dir/sub/a.t", false));
    ASSERT_TRUE(zip.GetFileInfo(info));
    // The reported name has "\" where the archive has "/", so it can't be handed back to GotoFile
    // for a nested entry, as the cases below show.
    const std::string reported = info.szFileName;
    EXPECT_EQ(reported, "dir\\sub\\a.t");
    // "A.T" is found through its bare name on the second chance. The "\" form fails even then,
    // because it is neither the stored name nor a bare one.
    const struct {
        const char* name;
        bool secondChance;
        bool found;
    } cases[] = {
        {"DIR/SUB/A.T", false, true},  {"dir\\sub\\a.t", false, false}, {"DIR\\SUB\\A.T", false, false},
        {"dir\\a.t", false, false},    {"A.T", true, true},             {"dir\\sub\\a.t", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the reader back on the first entry, so a lookup doesn't depend on where the
        // previous one left it.
        ASSERT_TRUE(zip.GotoFirstFile(nullptr));
        EXPECT_EQ(zip.GotoFile(c.name, c.secondChance), c.found);
    }
}

namespace {

// A path of exactly `length` bytes: folders of at most 200 bytes and the given file name last.
std::string PathOfLength(size_t length, const std::string& file)
{
    // need counts the bytes still to fill with folders, slashes included. For 2048 and "limit.t"
    // it starts at 2041: ten folders of 200 plus a slash use 2010, and one of 30 plus a slash the
    // last 31. The length must be that of the file name or at least 2 more; a smaller one would
    // wrap the unsigned subtraction.
    std::string path;
    for (size_t need = length - file.size(); need > 0;) {
        size_t folder = std::min<size_t>(200, need - 1);
        // With 202 bytes left, a folder of 200 and its slash would leave one byte, enough for a
        // slash but no name. Using 199 leaves two, which make a one-letter folder.
        if (need - (folder + 1) == 1) // a last folder of no name
            --folder;
        path += std::string(folder, char('a' + path.size() % 26)) + "/";
        need -= folder + 1;
    }
    return path + file;
}

} // namespace

// Names past the 2,048 bytes the entry record holds are refused, never cut:
// no information, no match by extension or bare name, and the walk goes on
// past them to the entries after.
TEST_F(CQelUnzipTest, EntryNamesLongerThanTheRecordAreRefused)
{
    // The longest name that is still accepted; the next one is a single byte longer.
    const std::string at = PathOfLength(2048, "limit.t");
    const std::string over = PathOfLength(2049, "over.t");
    const std::string far = PathOfLength(3000, "far.t");
    ASSERT_EQ(at.size(), 2048u);
    ASSERT_EQ(over.size(), 2049u);
    ASSERT_EQ(far.size(), 3000u);
    for (const std::string* name : {&at, &over, &far})
        WriteFiles(m_dir / "src" / *name, "body of " + name->substr(name->rfind('/') + 1));
    WriteFiles(m_dir / "src/z.t", "last");
    // The names go in with the longest first, so the walk must get past two refused entries to
    // reach the good ones.
    Zip("-D", "long.zip", "'" + far + "' '" + over + "' '" + at + "' z.t");
    ASSERT_NE(Output("unzip -Z1 long.zip").find(far), std::string::npos) << "the zip tool keeps the whole name";

    CQelUnzip zip("long.zip");
    std::vector<std::pair<bool, std::string>> walked;
    for (bool more = zip.GotoFirstFile(nullptr); more; more = zip.GotoNextFile(nullptr)) {
        sUZ_FILEINFO info;
        const bool read = zip.GetFileInfo(info);
        // The name is recorded even when the call fails, to show that a refused entry leaves it
        // empty and not cut short.
        walked.emplace_back(read, info.szFileName);
        if (!read) {
            EXPECT_EQ(info.dwUncompressedSize, 0u) << "a refused entry leaves the record empty";
        }
    }
    std::string atReported = at;
    std::replace(atReported.begin(), atReported.end(), '/', '\\');
    EXPECT_EQ(walked,
              (std::vector<std::pair<bool, std::string>>{{false, ""}, {false, ""}, {true, atReported}, {true, "z.t"}}));

    // By extension: the long ones are passed over, not the end of the walk.
    std::vector<std::string> byExtension;
    for (bool more = zip.GotoFirstFile("t"); more; more = zip.GotoNextFile("t")) {
        sUZ_FILEINFO info;
        ASSERT_TRUE(zip.GetFileInfo(info));
        byExtension.push_back(info.szFileName);
    }
    // Both refused names end in ".t" as well, so the filter has to skip them and keep going
    // instead of ending the walk.
    EXPECT_EQ(byExtension, (std::vector<std::string>{atReported, "z.t"}));

    // These are bare names, so the three nested files can match only through the second chance,
    // which must not match a name that the record can't hold.
    const struct {
        const char* name;
        bool found;
    } bareNames[] = {{"far.t", false}, {"over.t", false}, {"limit.t", true}, {"z.t", true}};
    for (const auto& c : bareNames) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(zip.GotoFirstFile(nullptr));
        EXPECT_EQ(zip.GotoFile(c.name, true), c.found);
        sUZ_FILEINFO info;
        if (c.found && zip.GetFileInfo(info)) {
            std::vector<char> body(info.dwUncompressedSize);
            ASSERT_TRUE(zip.ReadFileData(body.data(), int(body.size())));
            // Reading the body proves that the lookup stopped on the right entry and not merely on
            // some entry.
            EXPECT_EQ(std::string(body.begin(), body.end()), c.name == std::string("z.t") ? "last" : "body of limit.t");
        }
    }
}
