// The preferences store against real files: letter case, escapes surviving a
// reload, migration marks, legacy import and saves that fail part-way.
#include "port/basics/VyrConfig.h"
#include "port/basics/VyrReplaceFile.h"

#include <SDL3/SDL_stdinc.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {
// Tests save through vyr_config, then compare the text of vyr.ini or reload it and query the
// values again. The environment variable VYR_PREF_DIR steers the store into a temporary folder,
// and vyr_config_detail::Download drops the state held in memory, so later lookups must come from
// disk. Failures are provoked with real obstacles in the folder or by arming one step of the file
// replacement, and are judged by the stderr line, the old file and the leftovers.
class VyrConfigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is only named here, not created, so the store has to make it.
        m_prefs = m_tmp.Path() / "prefs";
        ::setenv("VYR_PREF_DIR", m_prefs.c_str(), 1);
        // Tests can share one process, so values loaded by an earlier one must go before this
        // folder is used.
        vyr_config_detail::Download();
    }
    void TearDown() override
    {
        vyr_config_detail::Download();
        ::unsetenv("VYR_PREF_DIR");
    }
    std::string Ini() const { return TempFolder::Read(m_prefs / "vyr.ini"); }
    // Starts from a marker that a failed lookup leaves in place, so an absent key differs from one
    // stored with an empty value.
    static std::string Get(const std::string& section, const std::string& key)
    {
        std::string value = "<missing>";
        vyr_config::Get(section, key, value);
        return value;
    }

    TempFolder m_tmp;
    std::filesystem::path m_prefs;
};

TEST_F(VyrConfigTest, PathFollowsThePreferenceDirectory)
{
    EXPECT_EQ(vyr_config::RutaIni(), (m_prefs / "vyr.ini").string());
    EXPECT_TRUE(std::filesystem::is_directory(m_prefs));
    ::setenv("VYR_PREF_DIR", (m_prefs.string() + "/").c_str(), 1);
    // A trailing slash must not be doubled; a backslash, below, also counts as a closing
    // separator.
    EXPECT_EQ(vyr_config::RutaIni(), (m_prefs / "vyr.ini").string());
    ::setenv("VYR_PREF_DIR", "win\\", 1);
    EXPECT_EQ(vyr_config::RutaIni(), "win\\vyr.ini");
}

TEST_F(VyrConfigTest, MissingDirectoryIsCreatedAndTheFileWrittenThere)
{
    const auto nested = m_tmp.Path() / "a" / "b" / "prefs";
    ::setenv("VYR_PREF_DIR", nested.c_str(), 1);
    vyr_config::Set("S", "k", "v");
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / "vyr.ini"));
}

TEST_F(VyrConfigTest, FirstAccessToASectionOnlyMarksIt)
{
    std::string value = "untouched";
    EXPECT_FALSE(vyr_config::Get("AutoBatalla", "x", value));
    EXPECT_EQ(value, "untouched");
    // Even a failed lookup writes the file: the section gets its mark, but no section or key of
    // its own.
    EXPECT_EQ(Ini(), "[__migrado__]\nAutoBatalla=1\n");
}

TEST_F(VyrConfigTest, NamesIgnoreAsciiLetterCaseAndKeepTheirFirstSpelling)
{
    vyr_config::Set("AutoBatalla", "Contraataque", "1");
    vyr_config::Set("AUTOBATALLA", "CONTRAATAQUE", "2");
    EXPECT_EQ(Get("autobatalla", "contraataque"), "2");
    // The second Set replaces the value 1 with 2 under the names written first, rather than adding
    // a second entry.
    EXPECT_NE(Ini().find("[AutoBatalla]\nContraataque=2\n"), std::string::npos) << Ini();
}

TEST_F(VyrConfigTest, AwkwardNamesAndValuesSurviveAReload)
{
    struct Entry {
        std::string sectionName, keyText, valueText;
    };
    const Entry entryCount[] = {
        {"S", "saltos", "linea1\nlinea2\r\nfin\\"},
        {"S", "a=b", "x=y=z"},
        {"S", ";no es comentario", "v"},
        {"S", "[no es cabecera]", "w"},
        {"S", "\\", "\\n literal"},
        {"S", "vacio", ""},
        {"S", " blancos ", " dentro "},
        {"Secci\xC3\xB3n [x]", "clave\nrara", "\xE2\x82\xAC"},
        {"", "sin seccion", "1"},
    };
    for (const Entry& e : entryCount)
        vyr_config::Set(e.sectionName, e.keyText, e.valueText);

    // Without this the lookups would be answered from memory and prove nothing about the escapes.
    vyr_config_detail::Download();
    for (const Entry& e : entryCount)
        EXPECT_EQ(Get(e.sectionName, e.keyText), e.valueText) << e.keyText;

    // Each entry stands on one line of its own.
    const std::string ini = Ini();
    EXPECT_NE(ini.find("saltos=linea1\\nlinea2\\r\\nfin\\\\\n"), std::string::npos) << ini;
    // The equals sign in the key is escaped because the first bare one ends the key; those in the
    // value need no escape.
    EXPECT_NE(ini.find("a\\=b=x=y=z\n"), std::string::npos) << ini;
    // A leading semicolon or bracket is escaped so the line is not read back as a comment or a
    // header. The newline in the search text ties the match to the start of a line.
    EXPECT_NE(ini.find("\n\\;no es comentario=v\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\n\\[no es cabecera]=w\n"), std::string::npos) << ini;
}

TEST_F(VyrConfigTest, GetIntReadsALeadingDecimalNumber)
{
    struct Row {
        const char* valueText;
        int wanted;
    };
    // The default of -5 separates two cases: an empty value yields the default, while text without
    // digits yields 0. Numbers too large for int stop at INT_MAX.
    const Row caseRows[] = {{"12abc", 12}, {"abc", 0}, {"", -5}, {"  -7", -7}, {"+3", 3}, {"99999999999", INT_MAX}};
    for (const Row& c : caseRows) {
        vyr_config::Set("N", "k", c.valueText);
        EXPECT_EQ(vyr_config::GetInt("N", "k", -5), c.wanted) << c.valueText;
    }
    EXPECT_EQ(vyr_config::GetInt("N", "missing", 9), 9);
}

TEST_F(VyrConfigTest, LegacySectionIsImportedOnceWithoutOverwriting)
{
    TempFolder::Write("AutoBatalla.INI",
                      "; comentario\r\n[Otra]\r\nContraataque=no\r\n[AUTOBATALLA]\r\nContraataque=1\r\n"
                      "Key = Value\r\nsin igual\r\nPocion=30\r\n");
    vyr_config::Set("AutoBatalla", "pocion", "50");

    // Two entries count: Contraataque=1 and "Key ". The line under [Otra] belongs to another
    // section, "sin igual" has no equals sign, and Pocion is already set as pocion. The requested
    // name also differs in case from the file on disk.
    EXPECT_EQ(vyr_config::ImportarIni(".\\autobatalla.ini", "AutoBatalla"), 2);
    EXPECT_EQ(Get("AutoBatalla", "Contraataque"), "1");
    // Blanks around the equals sign stay part of the key and the value.
    EXPECT_EQ(Get("AutoBatalla", "Key "), " Value");
    EXPECT_EQ(Get("AutoBatalla", "Pocion"), "50");

    TempFolder::Write("AutoBatalla.INI", "[AutoBatalla]\nNueva=1\n");
    // Nueva would be new to the store, so a result of 0 shows that the mark stops the import; the
    // repeat after the reload shows that the mark was saved.
    EXPECT_EQ(vyr_config::ImportarIni(".\\autobatalla.ini", "AutoBatalla"), 0);
    vyr_config_detail::Download();
    EXPECT_EQ(vyr_config::ImportarIni(".\\autobatalla.ini", "AutoBatalla"), 0);
    EXPECT_EQ(Get("AutoBatalla", "Nueva"), "<missing>");
}

TEST_F(VyrConfigTest, LegacyLinesWithANulByteAreLeftOut)
{
    // The explicit length of 38 bytes carries the text past its embedded NULs; a plain literal
    // would end at the first one, after the header.
    TempFolder::Write("legacy.ini", std::string("[AutoBatalla]\n\0clave=x\nbien=1\nmal=a\0b\n", 38));
    EXPECT_EQ(vyr_config::ImportarIni("legacy.ini", "AutoBatalla"), 1);
    EXPECT_EQ(Get("AutoBatalla", "bien"), "1");
    // Cutting the first line at its NUL would leave an empty key, hence this lookup.
    EXPECT_EQ(Get("AutoBatalla", ""), "<missing>");
    EXPECT_EQ(Get("AutoBatalla", "mal"), "<missing>");
    vyr_config_detail::Download(); // what was stored reads back the same
    EXPECT_EQ(Get("AutoBatalla", "bien"), "1");
    EXPECT_EQ(Get("AutoBatalla", ""), "<missing>");
}

TEST_F(VyrConfigTest, MissingLegacyFileStillMarksTheImport)
{
    EXPECT_EQ(vyr_config::ImportarIni("missing.ini", "AutoBatalla"), 0);
    EXPECT_NE(Ini().find("ini:AutoBatalla=1\n"), std::string::npos);
    // The file turns up after the mark was written, so its entry must stay out even after a
    // reload.
    TempFolder::Write("missing.ini", "[AutoBatalla]\na=1\n");
    vyr_config_detail::Download();
    EXPECT_EQ(vyr_config::ImportarIni("missing.ini", "AutoBatalla"), 0);
}

TEST_F(VyrConfigTest, FailedWriteLeavesTheOldFileIntact)
{
    vyr_config::Set("S", "k", "old");
    const std::string before = Ini();

    // Every write to the temporary file now fails (no space left).
    std::filesystem::create_symlink("/dev/full", m_prefs / "vyr.ini.tmp");
    testing::internal::CaptureStderr();
    // The link lets the temporary file open normally, and the error comes only when data is
    // written to /dev/full.
    vyr_config::Set("S", "k", std::string(10000, 'n'));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[vyr_config] no se pudo escribir " + (m_prefs / "vyr.ini.tmp").string() + "\n");
    EXPECT_EQ(Ini(), before);
    // symlink_status looks at the link itself, not at the device behind it. A link left behind
    // would send the next save to the full device as well.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_prefs / "vyr.ini.tmp")));
    EXPECT_EQ(Get("S", "k"), std::string(10000, 'n')); // the change is kept in memory

    vyr_config::Set("S", "otra", "1"); // the next save succeeds and carries both
    vyr_config_detail::Download();
    EXPECT_EQ(Get("S", "k"), std::string(10000, 'n'));
    EXPECT_EQ(Get("S", "otra"), "1");
}

TEST_F(VyrConfigTest, UncreatableOrUnmovableFilesAreReported)
{
    vyr_config::Set("S", "k", "old");
    const std::string before = Ini();
    // A directory holding the temporary name prevents the file from being created at all.
    std::filesystem::create_directory(m_prefs / "vyr.ini.tmp");
    testing::internal::CaptureStderr();
    vyr_config::Set("S", "k", "new");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[vyr_config] no se pudo escribir " + (m_prefs / "vyr.ini.tmp").string() + "\n");
    EXPECT_EQ(Ini(), before);
    std::filesystem::remove(m_prefs / "vyr.ini.tmp");

    std::filesystem::remove(m_prefs / "vyr.ini");
    // Now the temporary file can be written, but a file cannot be renamed over a directory, so the
    // message names vyr.ini instead. The child keeps the directory from being removed as an empty
    // one.
    std::filesystem::create_directories(m_prefs / "vyr.ini" / "blocked");
    testing::internal::CaptureStderr();
    vyr_config::Set("S", "k", "newer");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[vyr_config] no se pudo escribir " + (m_prefs / "vyr.ini").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_prefs / "vyr.ini.tmp"));
}
} // namespace

namespace {
TEST(VyrConfigPrefs, EmptyVariableFallsBackToSdlPreferencePath)
{
    TempFolder tmp;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because changing the environment may invalidate the pointer from getenv; afterwards
    // oldXdg is only tested for null, which tells an unset variable from an empty one.
    const std::string saved = oldXdg ? oldXdg : "";
    // SDL keeps its own copy of the environment: change both.
    SDL_setenv_unsafe("XDG_DATA_HOME", (tmp.Path() / "xdg").c_str(), 1);
    ::setenv("VYR_PREF_DIR", "", 1);
    const std::string folder = vyr_config::CarpetaPrefs();
    EXPECT_EQ(folder, (tmp.Path() / "xdg" / "VYR" / "AURELON").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(vyr_config::RutaIni(), folder + "vyr.ini");
    ::unsetenv("VYR_PREF_DIR");
    if (oldXdg)
        SDL_setenv_unsafe("XDG_DATA_HOME", saved.c_str(), 1);
    else
        SDL_unsetenv_unsafe("XDG_DATA_HOME");
}
} // namespace

namespace {
class VyrConfigFailures : public testing::Test
{
protected:
    void SetUp() override
    {
        m_prefs = m_tmp.Path() / "prefs";
        ::setenv("VYR_PREF_DIR", m_prefs.c_str(), 1);
        vyr_config_detail::Download();
    }
    void TearDown() override
    {
        // Disarms the failure even when an assertion ended the test early, so it cannot leak into
        // a later test.
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        vyr_config_detail::Download();
        ::unsetenv("VYR_PREF_DIR");
    }
    TempFolder m_tmp;
    std::filesystem::path m_prefs;
};

// Write, sync and rename each fail once: the old vyr.ini stays and the
// failure is reported under the name that could not be written.
TEST_F(VyrConfigFailures, EveryFailedStepKeepsTheOldFileAndIsReported)
{
    struct Row {
        vyr_fs::ReplaceStep step;
        const char* name;
    };
    // Write and sync work on the temporary file and report its name; the rename reports the final
    // one.
    for (const Row& c :
         {Row{vyr_fs::ReplaceStep::Write, "vyr.ini.tmp"}, Row{vyr_fs::ReplaceStep::Synchronise, "vyr.ini.tmp"},
          Row{vyr_fs::ReplaceStep::Rename, "vyr.ini"}}) {
        SCOPED_TRACE(c.name);
        // After a failed row memory may still hold "new", so this save puts memory and disk back
        // to "old".
        vyr_config::Set("S", "k", "old");
        const std::string before = TempFolder::Read(m_prefs / "vyr.ini");
        vyr_fs::FailReplace(c.step, "vyr.ini");
        testing::internal::CaptureStderr();
        vyr_config::Set("S", "k", "new");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[vyr_config] no se pudo escribir " + (m_prefs / c.name).string() + "\n");
        EXPECT_EQ(TempFolder::Read(m_prefs / "vyr.ini"), before);
        EXPECT_FALSE(std::filesystem::exists(m_prefs / "vyr.ini.tmp"));
        // Must be disarmed before the next row, whose first save has to succeed.
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
    }
}
} // namespace
