// The trigger main: its life cycle, and the loaders over script folders, zip
// archives, enciphered archives and one trigger at a time.
#include <gtest/gtest.h>

#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"
#include "shared/io/QelUnzip.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"

using vyr_trigger::CTSArchiveWriter;
using vyrts_test::CStdoutCapture;
using vyrts_test::CTestMain;

namespace {

// Archives load when they were enciphered with the key that is set on CVyrTSMain, so the fixture
// and the archive writer have to use the same one.
constexpr const char* kTestArchiveKey = "abcdefghijklmnopqrstuvw";

// Writes the smallest trigger these tests need, one empty group 0. The tid becomes the key in the
// trigger map, whatever the file or entry is called.
std::string TriggerScript(int tid)
{
    return vyr_trigger::CTSScriptWriter()
        .Open("CQelTSTrigger")
        .Prop("tid", tid)
        .Open("CQelTSGroup")
        .Prop("gid", 0)
        .Close()
        .Close()
        .Text();
}

// Gives each test a created main, an empty trigger map and a temporary folder. The folder is
// declared first and so is destroyed last, after the main and the map.
class TSMainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The key belongs to the class and not to `main`, so it can be set before Create.
        CVyrTSMain::SetArchiveKey(kTestArchiveKey);
        ASSERT_TRUE(main.Create());
    }
    void TearDown() override
    {
        main.DeleteTriggers(triggers);
        main.Delete();
        // Without this the test key would stay set for tests that run later in the same process.
        CVyrTSMain::SetArchiveKey("pmqexrvlzhcuwyajsbgikto");
    }

    TempFolder folder;
    CTestMain main;
    CVyrTSMain::TRIGGER_MAP triggers;
};

// Makes one step of Create fail, to show that the steps already done are taken back.
struct CFailingScripts : CVyrTSMain {
    bool LoadScripts() override { return false; }
};

} // namespace

TEST(TSMainLifeCycle, FailedStepUndoesEverything)
{
    // Works without the fixture, whose SetUp requires a Create that succeeds.
    CFailingScripts main;
    EXPECT_FALSE(main.Create());
    EXPECT_EQ(CQelTSLog::GetRegistered(), nullptr);
    EXPECT_EQ(main.GetEntityFactory(), nullptr);
    EXPECT_EQ(main.GetControlFactory(), nullptr);
    EXPECT_EQ(main.GetUIFactory(), nullptr);

    CVyrTSMain ok;
    ASSERT_TRUE(ok.Create());
    // The registered log is shared by the whole process. The failed main had to give it up, and
    // this one has to do so in Delete.
    EXPECT_NE(CQelTSLog::GetRegistered(), nullptr);
    // The game's factories make the game's objects by keyword.
    CQelTSUIObject* agency = ok.GetUIFactory()->CreateObj("CVyrTSQAgency");
    ASSERT_NE(agency, nullptr);
    EXPECT_TRUE(agency->IsDerivedClass("CVyrTSTAgency"));
    // The keyword made a CVyrTSQAgency, which is what allows the cast down from the UI object.
    // DeleteAgency clears the pointer it is given, but `agency` keeps the old address and must not
    // be used after it.
    CQelTSAgency* asAgency = static_cast<CVyrTSQAgency*>(agency);
    ok.DeleteAgency(asAgency);
    EXPECT_EQ(asAgency, nullptr);
    CQelTSControlObject* ctrl = ok.GetControlFactory()->CreateObj("CVyrTSQCtrl");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(ctrl->IsDerivedClass("CVyrTSTCtrl"));
    // What a factory made goes back to it before Delete, which takes the factories away.
    ok.GetControlFactory()->DeleteObj(ctrl);
    ok.Delete();
    EXPECT_EQ(CQelTSLog::GetRegistered(), nullptr);
}

TEST_F(TSMainTest, FolderLoadsOnlyPlainScriptFiles)
{
    // One file loads. The others each miss by one thing: an upper-case extension, a leading dot, a
    // longer extension, and a folder that is itself named like a script and is not searched.
    TempFolder::Write("ts/a.t", TriggerScript(1));
    TempFolder::Write("ts/b.T", TriggerScript(2));
    TempFolder::Write("ts/.c.t", TriggerScript(3));
    TempFolder::Write("ts/x.txt", TriggerScript(4));
    TempFolder::Write("ts/d.t/inner.t", TriggerScript(5));
    CStdoutCapture capture;
    EXPECT_TRUE(main.LoadTSPath("ts", triggers));
    capture.Text();
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers.count(1), 1u);

    CStdoutCapture none;
    // Nothing was written under this path. A path without scripts counts as a failure, and the
    // message shows it with the backslash the loader added.
    EXPECT_FALSE(main.LoadTSPath("empty", triggers));
    EXPECT_NE(none.Text().find("Can not find the scripts to load. Info[empty\\]."), std::string::npos);
}

TEST_F(TSMainTest, RootsMustBeTriggersAndLaterScriptsReplace)
{
    // The group stands between two good triggers, so the result shows what happens on both sides
    // of a refused root.
    TempFolder::Write("ts/mixed.t", TriggerScript(7) + "CQelTSGroup { gid = 1; } " + TriggerScript(8));
    TempFolder::Write("ts/again.t", TriggerScript(7));
    CStdoutCapture capture;
    EXPECT_FALSE(main.LoadTriggerObject("ts\\", "mixed.t", triggers));
    EXPECT_NE(capture.Text().find("The root class type must have to be the CQelTSTrigger class. Info[CQelTSGroup]."),
              std::string::npos);
    // The load failed, yet trigger 7, read before the refused root, stays in the map, while
    // trigger 8 after it is not added. A caller cannot take false to mean that the map is
    // unchanged.
    ASSERT_EQ(triggers.size(), 1u);
    CQelTSTrigger* first = triggers[7];
    EXPECT_TRUE(main.LoadTriggerObject("ts\\", "again.t", triggers));
    // The old pointer is compared but not followed: the map now holds another object under id 7,
    // and `first` must not be used any more.
    EXPECT_NE(triggers[7], first);
    EXPECT_EQ(triggers.size(), 1u);

    // A null buffer is refused even with a size of 5, and the log names the script by path and
    // name joined.
    EXPECT_FALSE(main.LoadTriggerObject("mem\\", "none.t", nullptr, 5, triggers));
    EXPECT_TRUE(main.Log().Has("0 == pBuff || 0 == nSize. Info[mem\\none.t]."));
}

TEST_F(TSMainTest, ZipLoadsScriptEntriesWithTheArchivePrefix)
{
    // Two entries load, x.t and sub/z.t. "y.tt" and "t" lack the exact extension, "sub/" is a
    // folder entry, and bad.t has the right name but does not parse.
    const std::string zip = CTSArchiveWriter::Zip({{"x.t", TriggerScript(1)},
                                                   {"y.tt", TriggerScript(2)},
                                                   {"t", TriggerScript(3)},
                                                   {"sub/", ""},
                                                   {"sub/z.t", TriggerScript(4)},
                                                   {"bad.t", "CQelTSTrigger { nope = 1; }"}});
    ASSERT_FALSE(zip.empty());
    ASSERT_TRUE(CTSArchiveWriter::WriteFile("ts/scripts.zip", zip));
    CStdoutCapture capture;
    // One script that fails to parse does not fail the archive: the result is true with two
    // triggers loaded, and the log is where bad.t shows up.
    EXPECT_TRUE(main.LoadTSZip(".\\ts\\scripts.zip", triggers));
    capture.Text();
    EXPECT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers.count(1), 1u);
    EXPECT_EQ(triggers.count(4), 1u);
    EXPECT_TRUE(main.Log().Has("Loading the trigger script is failed. Info[.\\ts\\bad.t]."));
    EXPECT_FALSE(main.LoadTSZip("ts/none.zip", triggers));
    // The prefix is everything up to and including the last backslash, so a bare file name gives
    // an empty one.
    EXPECT_EQ(CVyrTSMain::MakeScriptPrefix(".\\ts\\quest.e"), ".\\ts\\");
    EXPECT_EQ(CVyrTSMain::MakeScriptPrefix("quest.e"), "");
}

TEST_F(TSMainTest, EncipheredArchiveLoadsAndBadEnvelopesFail)
{
    const std::string zip = CTSArchiveWriter::Zip({{"10.t", TriggerScript(10)}, {"11.t", TriggerScript(11)}});
    // The same zip is used for the good archive and the foreign key case, so the key is the sole
    // difference between those two.
    const std::string archive = CTSArchiveWriter::Encipher(zip, kTestArchiveKey);
    ASSERT_FALSE(archive.empty());
    CTSArchiveWriter::WriteFile("ts/quest.e", archive);
    EXPECT_TRUE(main.LoadTSCryptoData(".\\ts\\quest.e", triggers));
    EXPECT_EQ(triggers.size(), 2u);

    // A header longer than what deciphers, a cut file, a foreign key: nothing opens.
    std::string longHeader = archive;
    longHeader[2] = 0x7F;
    const std::pair<const char*, std::string> broken[] = {
        {"long header", longHeader},
        {"cut", archive.substr(0, 3)},
        {"foreign key", CTSArchiveWriter::Encipher(zip, "zyxwvutsrqponmlkjihgfed")},
    };
    for (const auto& [what, bytes] : broken) {
        // Each case overwrites the same file but loads into a map of its own, so a trigger from an
        // earlier case cannot hide or fake a result.
        CTSArchiveWriter::WriteFile("ts/broken.e", bytes);
        CVyrTSMain::TRIGGER_MAP more;
        EXPECT_FALSE(main.LoadTSCryptoData(".\\ts\\broken.e", more)) << what;
        EXPECT_TRUE(more.empty()) << what;
    }
    EXPECT_FALSE(main.LoadTSCryptoData(".\\ts\\missing.e", triggers));
}

TEST_F(TSMainTest, LazyLoadingFindsOneTriggerByItsEntryName)
{
    // Entry 77 lies in a folder and 79 at the top. The script of 79 has the right name but does
    // not parse.
    const std::string zip = CTSArchiveWriter::Zip(
        {{"quest/", ""}, {"quest/77.t", TriggerScript(77)}, {"79.t", "CQelTSTrigger { tid = 79; nope; }"}});
    CTSArchiveWriter::WriteFile("ts/quest.e", CTSArchiveWriter::Encipher(zip, kTestArchiveKey));
    // The caller owns the opened archive and hands it to each later load, so it has to outlive
    // them.
    CQelUnzip unzip;
    ASSERT_TRUE(main.LoadTSCryptoData_UnZip(".\\ts\\quest.e", unzip));
    // Opening the archive parses nothing; triggers enter the map one by one as they are asked for.
    EXPECT_TRUE(triggers.empty());
    EXPECT_TRUE(main.LoadTriggerObjectFromUnZip(77, unzip, triggers));
    EXPECT_EQ(triggers.count(77), 1u);
    EXPECT_FALSE(main.LoadTriggerObjectFromUnZip(78, unzip, triggers));
    CStdoutCapture capture;
    // True means that the entry was found, not that a trigger came out of it. A caller has to look
    // in the map, as the count of 0 for 79 shows.
    EXPECT_TRUE(main.LoadTriggerObjectFromUnZip(79, unzip, triggers));
    capture.Text();
    EXPECT_EQ(triggers.count(79), 0u);
}
