// The global object: its configuration file, the character-server candidates,
// the terms of use and the session values.
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/CVyrExtraErrorReport.h"

#include "port/download/DownloadSettings.h"
#include "port/download/StateFiles.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// op holds the attributes of the op element, while rest holds whole elements placed after it.
// Leaving an attribute out of op is how the table builds its incomplete files.
std::string GlobalConfigXml(const std::string& op, const std::string& rest = "")
{
    return "<?xml version=\"1.0\"?>\n<config_options>\n\t<op " + op + "/>\n" + rest + "</config_options>\n";
}

// The contract loader the tests link: hands out a copy of this text.
std::string& GlobalContractText()
{
    // One text for the whole program: a test assigns it through the reference before loading, and
    // the loader reads it at the time of the call.
    static std::string text;
    return text;
}

// The buffer holds exactly size bytes with no terminator, so the reader has to go by the size. An
// empty text still counts as loaded, with size 0, which is how the "empty" case differs from a
// file that is not there.
bool GlobalContractLoader(const char* name, char** buffer, int* size)
{
    if (std::strcmp(name, "script\\Contract.htm") != 0)
        return false;
    *buffer = new char[GlobalContractText().size()];
    std::memcpy(*buffer, GlobalContractText().data(), GlobalContractText().size());
    *size = static_cast<int>(GlobalContractText().size());
    return true;
}

// The fields after loads are compared for failed loads too, so a row also fixes what a failure
// leaves behind: without a port the address is already stored, without ver nothing is.
struct GlobalConfigCase {
    const char* what;
    std::string file;
    bool loads;
    std::string address;
    int port;
    std::string reportAddress;
    int reportPort;
    std::string reportFolder;
    std::string language;
};

} // namespace

TEST(CVyrGlobalConfig, ReadsTheFileAsTheTableSays)
{
    const std::string longAddress(1024, 'a');
    // A port is read up to its first non-digit, so 20200abc gives 20200 and abc gives 0, and
    // neither fails the load. A file that loads without a localize element gets "english"; one
    // that fails leaves the language empty.
    const GlobalConfigCase cases[] = {
        {"op only", GlobalConfigXml("ver=\"0.1\" ip=\"10.0.0.1\" port=\"20200\""), true, "10.0.0.1", 20200, "", 0, "",
         "english"},
        {"everything",
         GlobalConfigXml("ver=\"0.1\" ip=\"h\" port=\"1\"", "<BUGTRAP ip=\"r\" port=\"9999\" folder=\"f\" />"
                                                            "<localize folder=\"korean\" />"),
         true, "h", 1, "r", 9999, "f", "korean"},
        {"port with letters", GlobalConfigXml("ver=\"1\" ip=\"h\" port=\"20200abc\""), true, "h", 20200, "", 0, "",
         "english"},
        {"port without digits", GlobalConfigXml("ver=\"1\" ip=\"h\" port=\"abc\""), true, "h", 0, "", 0, "", "english"},
        {"no ver", GlobalConfigXml("ip=\"h\" port=\"1\""), false, "", 0, "", 0, "", ""},
        {"no port", GlobalConfigXml("ver=\"1\" ip=\"h\""), false, "h", 0, "", 0, "", ""},
        {"address of 1024", GlobalConfigXml("ver=\"1\" ip=\"" + longAddress + "\" port=\"1\""), false, "", 0, "", 0, "",
         ""},
        {"no op", "<config_options><localize folder=\"x\"/></config_options>", false, "", 0, "", 0, "", ""},
        {"not xml", "<config_options><op", false, "", 0, "", 0, "", ""},
    };
    // The loads name the file without a path, so they depend on this folder being the place where
    // such names resolve, and it has to outlive the loop.
    TempFolder folder("vyr_global_");
    for (const auto& c : cases) {
        TempFolder::Write(folder.File("ConfigOptions.local.xml"), c.file);
        // A new object for each row keeps the values of one file from showing up in the next row's
        // results.
        CVyrGlobal global;
        EXPECT_EQ(global.LoadConfigOptions("ConfigOptions.local.xml"), c.loads) << c.what;
        const SConfigData& config = global.GetConfigData();
        EXPECT_EQ(config.strAddr, c.address) << c.what;
        EXPECT_EQ(config.dwPort, c.port) << c.what;
        EXPECT_EQ(config.strBugTrapServerIP, c.reportAddress) << c.what;
        EXPECT_EQ(config.dwBugTrapServerPort, c.reportPort) << c.what;
        EXPECT_EQ(config.strBugTrapFolder, c.reportFolder) << c.what;
        EXPECT_EQ(config.strLanguageFolder, c.language) << c.what;
    }
}

TEST(CVyrGlobalConfig, CreateFailsWithoutTheFileAndNamesIt)
{
    TempFolder folder("vyr_global_");
    CVyrGlobal global;
    EXPECT_FALSE(global.Create(nullptr));
    // Destroy has to cope with a Create that failed, and the same object must then be able to
    // start again once the file exists.
    global.Destroy();
    TempFolder::Write(folder.File("ConfigOptions.local.xml"), GlobalConfigXml("ver=\"1\" ip=\"h\" port=\"7\""));
    EXPECT_TRUE(global.Create(nullptr));
    EXPECT_NE(global.GetNetwork(), nullptr);
    EXPECT_EQ(global.GetConfigData().dwPort, 7);
    global.Destroy();
    EXPECT_EQ(global.GetNetwork(), nullptr);
}

TEST(CVyrGlobalConfig, AFileThatCannotBeReadIsSetAsideForTheDefault)
{
    TempFolder folder("vyr_global_");
    // The text breaks off inside the ip value, so it is not well-formed XML. LoadConfigOptions
    // alone returns false for such a file; Create recovers from it. A file that is absent, by
    // contrast, makes Create fail.
    const std::string cut = "<?xml version=\"1.0\"?>\n<config_options>\n\t<op ver=\"0.1\" ip=\"1";
    TempFolder::Write(folder.File("ConfigOptions.local.xml"), cut);
    CVyrGlobal global;
    // The capture has to be in place before Create, which is where the report is written.
    rwstest::ReportCapture reports;
    EXPECT_TRUE(global.Create(nullptr));
    EXPECT_EQ(global.GetConfigData().strAddr, vyr::DefaultServerHost());
    // The damaged file keeps its bytes under the new name, and the default content takes its place
    // under the old one.
    EXPECT_EQ(TempFolder::Read(folder.File("ConfigOptions.local.xml.roto")), cut) << "kept as it was";
    EXPECT_EQ(TempFolder::Read(folder.File("ConfigOptions.local.xml")), vyr::DefaultConfigContent());
    EXPECT_NE(reports.Text().find("ConfigOptions.local.xml could not be read: kept as ConfigOptions.local.xml.roto"),
              std::string::npos)
        << reports.Text();
    global.Destroy();
}

TEST(CVyrGlobalCandidates, PopTakesTheLastBelowTheLimit)
{
    _SConnectData data;
    _SCharServerInfo info;
    EXPECT_FALSE(data.PopCharacterServer(&info));
    data.AddCharacterServer("a", 1, 5);
    data.AddCharacterServer("b", 2, 2);
    data.AddCharacterServer("c", 3, 7);
    // Candidates come out in the reverse order of their arrival, not sorted by load: added as 5,
    // 2, 7, taken as 7, 2, 5. Each pop also removes its candidate, so the fourth finds nothing.
    const std::uint32_t expected[] = {7, 2, 5};
    for (std::uint32_t load : expected) {
        ASSERT_TRUE(data.PopCharacterServer(&info));
        EXPECT_EQ(info.uiValue, load);
    }
    EXPECT_FALSE(data.PopCharacterServer(&info));
    // A full server is never chosen; a long address is cut with its terminator.
    data.AddCharacterServer(std::string(100, 'x').c_str(), 4, 1000000000u);
    EXPECT_FALSE(data.PopCharacterServer(&info));
    data.AddCharacterServer(std::string(100, 'y').c_str(), 5, 1);
    ASSERT_TRUE(data.PopCharacterServer(&info));
    // One hundred characters are cut to 64.
    EXPECT_EQ(std::string(info.chAddress), std::string(64, 'y'));
    // A null address is stored as an empty one, and the candidate can still be taken.
    data.AddCharacterServer(nullptr, 6, 1);
    ASSERT_TRUE(data.PopCharacterServer(&info));
    EXPECT_EQ(std::string(info.chAddress), "");
}

TEST(CVyrGlobalContract, VersionTextAndDecoding)
{
    // The first four characters are the version field and the text starts at the fifth: "12ab"
    // counts as 12 and its letters are dropped. Fewer than four characters give version 0 and no
    // text. The bytes C3 A9 and E2 82 AC decode to two characters, while the incomplete E3 81 is
    // taken byte by byte as U+00E3 and U+0081.
    struct Case {
        const char* what;
        std::string file;
        int version;
        std::wstring text; // empty: no text
    } cases[] = {
        {"leading zeros", "0012Terms", 12, L"Terms"},
        {"digits then letters", "12abTerms", 12, L"Terms"},
        {"utf-8 text", "0001\xC3\xA9\xE2\x82\xAC", 1, L"\u00E9\u20AC"},
        {"cut sequence", "0001\xE3\x81", 1, L"\u00E3\u0081"},
        {"too short", "12", 0, L""},
        {"empty", "", 0, L""},
    };
    // The link belongs to the class, not to an object, so it serves every object made in the loop.
    // It is undone at the end because the next test expects the contract to come from the disk.
    CVyrGlobal::LinkLoadContract(GlobalContractLoader);
    for (const auto& c : cases) {
        GlobalContractText() = c.file;
        CVyrGlobal global;
        EXPECT_EQ(global.GetContract(), nullptr);
        global.LoadingContractInfo();
        EXPECT_EQ(global.GetContractVerstion(), c.version) << c.what;
        // No text means a null pointer, not an empty string, so callers have to check before
        // reading.
        if (c.text.empty()) {
            EXPECT_EQ(global.GetContract(), nullptr) << c.what;
        } else {
            ASSERT_NE(global.GetContract(), nullptr) << c.what;
        }
        if (global.GetContract()) {
            EXPECT_EQ(std::wstring(global.GetContract()), c.text) << c.what;
        }
        // Acceptance starts at 0 and is kept apart from the text: it can be set even in the cases
        // that gave none.
        EXPECT_EQ(global.IsAcceptGameContract(), 0);
        global.SetGameContract(1);
        EXPECT_EQ(global.IsAcceptGameContract(), 1) << c.what;
    }
    CVyrGlobal::UnLinkLoadContract();
}

TEST(CVyrGlobalContract, ReadsTheFileWithoutALoaderAndSurvivesItsAbsence)
{
    TempFolder folder("vyr_global_");
    // The folder holds no contract yet, so this load finds nothing and must leave the object
    // usable.
    CVyrGlobal missing;
    missing.LoadingContractInfo();
    EXPECT_EQ(missing.GetContract(), nullptr);
    missing.SetGameContract(1); // the record exists, without text
    EXPECT_EQ(missing.GetContractVerstion(), 0);
    TempFolder::Write(folder.Path() / "script" / "Contract.htm", "0003Hello");
    // The file now exists, and a second object reads it, independent of the failed load before.
    CVyrGlobal global;
    global.LoadingContractInfo();
    EXPECT_EQ(global.GetContractVerstion(), 3);
    ASSERT_NE(global.GetContract(), nullptr);
    EXPECT_EQ(std::wstring(global.GetContract()), L"Hello");
}

TEST(CVyrGlobalSession, FunctionsAndReset)
{
    CVyrGlobal global;
    // Constructing the object is enough to make it the instance.
    EXPECT_EQ(CVyrGlobal::GetInstance(), &global);
    // Bits 1, 3 and 5 are set, yet function 5 is expected to be false: its number is out of range,
    // whatever its bit says. 0xFFFFFFFF is turned down in the same way.
    global.m_uiFunctionFlag = 0b1010u | (1u << 5);
    const bool expected[] = {false, true, false, true, false, false};
    for (std::uint32_t f = 0; f < 6; ++f)
        EXPECT_EQ(global.HaveFunction(f), expected[f]) << f;
    EXPECT_FALSE(global.HaveFunction(0xFFFFFFFFu));
    // Each value is set to something other than what Reset gives it, so a field that Reset forgot
    // would show. The two targets go back to -1, not to 0.
    global.m_bTextInputFocus = 1;
    global.m_bFirstWorldEntry = 0;
    global.m_bDevDisplay = 0;
    global.m_iTradeTarget = 4;
    global.m_iCommunityTarget = 5;
    global.m_bServerChange = 1;
    global.Reset();
    EXPECT_EQ(global.m_bTextInputFocus, 0);
    EXPECT_EQ(global.m_bFirstWorldEntry, 1);
    EXPECT_EQ(global.m_bDevDisplay, 1);
    EXPECT_EQ(global.m_iTradeTarget, -1);
    EXPECT_EQ(global.m_iCommunityTarget, -1);
    EXPECT_EQ(global.m_bServerChange, 0);
}

TEST(CVyrExtraErrorReport, SavesItsItemsInOrder)
{
    TempFolder folder("vyr_global_");
    CVyrExtraErrorReport report;
    report.WriteInfo("USER_ID", L"jugador");
    report.WriteInfo("CLIENT_VER", "1.20");
    report.WriteInfo("TOON_GEOMS", "a<b");
    // A save without a name fails but keeps the items, which the next save still writes.
    EXPECT_FALSE(report.Save(nullptr));
    ASSERT_TRUE(report.Save("VyrErrorInfo.xml"));
    const std::string saved = TempFolder::Read(folder.File("VyrErrorInfo.xml"));
    EXPECT_EQ(saved.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0u) << saved;
    const auto user = saved.find("<USER_ID>jugador</USER_ID>");
    const auto version = saved.find("<CLIENT_VER>1.20</CLIENT_VER>");
    const auto toon = saved.find("<TOON_GEOMS>a&lt;b</TOON_GEOMS>");
    ASSERT_NE(user, std::string::npos) << saved;
    ASSERT_NE(toon, std::string::npos) << saved;
    // The version needs no assertion of its own: if it were missing, its position would be npos,
    // the largest value, and the comparison with toon would fail.
    EXPECT_LT(user, version);
    EXPECT_LT(version, toon);
}
