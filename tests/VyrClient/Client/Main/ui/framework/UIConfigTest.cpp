// The UI configuration read from files the writer makes and xmllint accepts.
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tools/dialogs/UIConfigWriter.h"

namespace {

using vyr_dialogs_tools::UIConfigWriter;

// Writes UI configuration files, loads them through CVYRUIConfig and checks what is read, what
// keeps its earlier value and how a load fails. Write puts the file where Load looks for it, so it
// has to come first except where a missing or broken file is the point. Load fills the notify,
// broadcast and telecast blocks and may set the camera's shared ratio, while Reflash loads again
// into the same object and sends the reload message.
class UIConfigTest : public dlgtest::MessagesFixture
{
protected:
    // Written as the client's file, checked by xmllint as a person's editor would.
    void Write(const UIConfigWriter& writer)
    {
        ASSERT_TRUE(writer.Write("script/UIConfig.xml"));
        // The check runs where xmllint is installed; elsewhere it is skipped and the test still
        // runs.
        if (std::system("command -v xmllint > /dev/null 2>&1") == 0) {
            EXPECT_EQ(std::system("xmllint --noout script/UIConfig.xml"), 0);
        }
    }
};

TEST_F(UIConfigTest, OneRateChangesOnlyItself)
{
    UIConfigWriter writer;
    writer.Attribute("NOTIFY/ACTION", "YPOSRATE", "0.5");
    Write(writer);
    CVYRUIConfig config;
    ASSERT_TRUE(config.Load());
    const SUIConfigNotify* n = config.GetNotify();
    // Replaces the 0.215 this rate has without a file; the other rates below keep their own
    // starting values.
    EXPECT_FLOAT_EQ(n->fActionNotify_YPosRate, 0.5f);
    EXPECT_FLOAT_EQ(n->fPublicNotify_YPosRate, 0.123f);
    EXPECT_FLOAT_EQ(n->fTerritoryNotify_YPosRate, 0.345f);
    EXPECT_FLOAT_EQ(n->fCautionNotifiy_YPosRate, 0.293f);
    EXPECT_FLOAT_EQ(n->fGroupNotify_YPosRate, 0.7f);
    EXPECT_FLOAT_EQ(n->fNameNotify_YPosRate, 0.6f);
    // The broadcast block starts at zero.
    EXPECT_FLOAT_EQ(config.GetBroadCast()->fPosX, 0.0f);
    // Without the element the config reports no ratio and leaves the camera's static value alone.
    EXPECT_FALSE(config.HasCameraTargetHeightRatio());
    EXPECT_FLOAT_EQ(CQelCameraController::m_fTargetHeightRatio, 0.7f) << "the camera keeps its own ratio";
}

TEST_F(UIConfigTest, TelecastPairsBalloonsAndTypeOnlyValues)
{
    UIConfigWriter writer;
    // The path names the nested elements. Where the last argument is true another element of that
    // name is begun, so the balloon lines below make three BALLOON_RES elements and not one with
    // its attributes overwritten.
    writer.Attribute("VUR/TELECAST/POS", "SIZE", "300;120")
        .Attribute("VUR/TELECAST/POS", "Y_POS", "500")
        .Attribute("VUR/TELECAST/FADE", "TIME", "2.5")
        .Attribute("VUR/TELECAST/FLASH", "OPENING", "open.swf")
        .Attribute("VUR/TELECAST/DIALOG_BALLOON/BALLOON_RES", "INDEX", "3", true)
        .Attribute("VUR/TELECAST/DIALOG_BALLOON/BALLOON_RES", "FILE", "first.png")
        .Attribute("VUR/TELECAST/DIALOG_BALLOON/BALLOON_RES", "INDEX", "3", true)
        .Attribute("VUR/TELECAST/DIALOG_BALLOON/BALLOON_RES", "FILE", "second.png")
        .Attribute("VUR/TELECAST/DIALOG_BALLOON/BALLOON_RES", "SIZE", "12345678;9", true)
        .Text("VUR/TELECAST/NPC_TBLID", "77")
        .Text("SERVER_NOTIFY/TELECAST/NPC_TBLID", "88")
        .Text("SERVER_NOTIFY/TELECAST/SHOWTIME", "4.5")
        .Attribute("SERVER_NOTIFY/TELECAST/POS", "SIZE", "300")
        .Attribute("BROADCAST/SHAKE/WARNING", "AMPY", "7")
        .Attribute("BROADCAST/POS", "X_POS", "1.5")
        .Attribute("FLASH_TOO_LONG", "X", std::string(64, '9'))
        .Text("CAMERA_TARGET_RATIO", "0.8");
    Write(writer);
    CVYRUIConfig config;
    ASSERT_TRUE(config.Load());
    const SUIConfigTeleCast* t = config.GetTeleCast();
    EXPECT_FLOAT_EQ(t->v2dSize.x, 300.0f);
    EXPECT_FLOAT_EQ(t->v2dSize.y, 120.0f);
    EXPECT_EQ(t->nYPos, 500);
    EXPECT_FLOAT_EQ(t->fFadeTime, 2.5f);
    EXPECT_EQ(t->strOpeningFlash, "open.swf");
    // Three elements but two entries: the second with INDEX 3 replaces the first, and the one
    // without INDEX goes under 0.
    ASSERT_EQ(t->mapBalloonRes.size(), 2u);
    EXPECT_EQ(t->mapBalloonRes.at(3).strFile, "second.png");
    // The first half, 12345678, is cut to 1234567 before it is converted.
    EXPECT_FLOAT_EQ(t->mapBalloonRes.at(0).v2dSize.x, 1234567.0f) << "no INDEX is 0; pairs keep 7 characters";
    // The file gives 77 here, yet a plain Load leaves the field at its unset value.
    EXPECT_EQ(t->uiNPCTblIdx, 0xFFFFFFFFu) << "read for the server-notice type only";
    // The warning shake is entry 1 of the array.
    EXPECT_FLOAT_EQ(config.GetBroadCast()->fShakeYAmp[1], 7.0f);
    EXPECT_FLOAT_EQ(config.GetBroadCast()->fPosX, 1.5f);
    EXPECT_FLOAT_EQ(config.GetCameraTargetHeightRatio(), 0.8f);
    EXPECT_FLOAT_EQ(CQelCameraController::m_fTargetHeightRatio, 0.8f);
    // The ratio is a static that outlives this config, and another test expects 0.7, so it is put
    // back.
    CQelCameraController::m_fTargetHeightRatio = 0.7f;
    // The same config now takes its telecast values from the SERVER_NOTIFY part, where the number
    // is 88 and not 77.
    ASSERT_TRUE(config.LoadTeleCast(TELECAST_TYPE_SERVER_NOTIFY));
    EXPECT_EQ(config.GetTeleCast()->uiNPCTblIdx, 88u);
    EXPECT_FLOAT_EQ(config.GetTeleCast()->fShowTime, 4.5f);
    EXPECT_FLOAT_EQ(config.GetTeleCast()->v2dSize.y, 300.0f) << "a value without a semicolon gives both";
}

TEST_F(UIConfigTest, MissingOrBrokenFilesFailAndReloadsKeepWhatTheyLack)
{
    CVYRUIConfig missing;
    // Nothing has been written yet, so there is no file to find.
    EXPECT_FALSE(missing.Load());
    // A failed load leaves the starting values in place, so the config can still be read.
    EXPECT_FLOAT_EQ(missing.GetNotify()->fActionNotify_YPosRate, 0.215f);
    // Made after the first Load, so the count covers the reload alone. The message goes out once
    // even though the load behind it fails.
    sltest::Recorder reloads({&g_EventUIConfigReload});
    EXPECT_FALSE(missing.Reflash()) << "the reload answers what its load gave";
    EXPECT_EQ(reloads.Count(g_EventUIConfigReload), 1);

    std::filesystem::create_directories("script");
    // Two elements are left open. The temporary stream closes at the end of this statement, so the
    // text is on disk before Load reads it.
    std::ofstream("script/UIConfig.xml") << "<CONFIG><NOTIFY>";
    CVYRUIConfig broken;
    EXPECT_FALSE(broken.Load());

    UIConfigWriter first;
    first.Attribute("VUR/TELECAST/POS", "Y_POS", "100").Attribute("NOTIFY/PUBLIC", "YPOSRATE", "0.4");
    Write(first);
    CVYRUIConfig config;
    ASSERT_TRUE(config.Load());
    UIConfigWriter second;
    // The second file leaves out the public rate on purpose.
    second.Attribute("VUR/TELECAST/POS", "Y_POS", "200");
    Write(second);
    EXPECT_TRUE(config.Reflash());
    EXPECT_EQ(config.GetTeleCast()->nYPos, 200);
    // Still the 0.4 of the first file and not the starting 0.123: a reload writes over what the
    // new file holds and does not reset the rest.
    EXPECT_FLOAT_EQ(config.GetNotify()->fPublicNotify_YPosRate, 0.4f);
}

// A load that fails says which file and what was wrong with it.
TEST_F(UIConfigTest, AFailedLoadNamesTheFileAndTheCause)
{
    UIConfigWriter writer;
    // Several values, so that the file is well over the 200 bytes at which it is cut later.
    writer.Attribute("VUR/TELECAST/POS", "Y_POS", "100")
        .Attribute("NOTIFY/PUBLIC", "YPOSRATE", "0.4")
        .Attribute("NOTIFY/ACTION", "YPOSRATE", "0.5")
        .Attribute("NOTIFY/GROUP", "YPOSRATE", "0.6")
        .Attribute("NOTIFY/NAME", "YPOSRATE", "0.65");
    Write(writer);
    // Read and written back in binary mode, so the bytes restored at the end are exactly those
    // that were written.
    std::ifstream in("script/UIConfig.xml", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Guards the cut: with a shorter file, substr would return the whole text and nothing would be
    // damaged.
    ASSERT_GT(whole.size(), 200u);
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* cause;
    } rows[] = {
        {"missing", [] { std::filesystem::remove("script/UIConfig.xml"); },
         ".\\script\\UIConfig.xml: not loaded: The system cannot locate the object specified."},
        {"a folder", [] { std::filesystem::create_directories("script/UIConfig.xml"); },
         ".\\script\\UIConfig.xml: not loaded: The path names a folder or something else, not a file."},
        {"cut at 200 bytes",
         [&whole] { std::ofstream("script/UIConfig.xml", std::ios::binary) << whole.substr(0, 200); },
         ".\\script\\UIConfig.xml: not loaded: "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The first row removes the good file. The later rows build their damage on an empty
        // place, which the cleanup at the end of each round provides.
        r.damage();
        CVYRUIConfig config;
        EXPECT_FALSE(config.Load());
        // Searching backwards from position 0 finds the text at the very start or not at all, so
        // this is a prefix check. The row for the cut file stops before the cause, whose wording
        // is left open.
        EXPECT_EQ(config.GetLoadError().rfind(r.cause, 0), 0u) << config.GetLoadError();
        // remove_all is used because the path may be a file, a folder or nothing by now.
        std::filesystem::remove_all("script/UIConfig.xml");
    }
    std::ofstream("script/UIConfig.xml", std::ios::binary) << whole.substr(0, 200);
    CVYRUIConfig cut;
    EXPECT_FALSE(cut.Load());
    // For a file that opens but does not parse, the message also tells the line.
    EXPECT_NE(cut.GetLoadError().find("(line "), std::string::npos) << cut.GetLoadError();
    // The full bytes load again and leave an empty error, which shows that the cut was the cause
    // of the failure and not the content.
    std::ofstream("script/UIConfig.xml", std::ios::binary) << whole;
    CVYRUIConfig whole_again;
    EXPECT_TRUE(whole_again.Load());
    EXPECT_EQ(whole_again.GetLoadError(), "");
}

} // namespace
