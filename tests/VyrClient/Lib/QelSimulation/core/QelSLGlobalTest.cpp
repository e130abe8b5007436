// The simulation globals, the layer's clock, the double-click interval and
// the developer options, whose access code is a setting the tests supply.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <span>
#include <vector>

namespace {

using sltest::ReportCapture;

// Checks the starting values of a new session object, then the range check on the money
// adjustments: types 0 and 2 are stored, type 4 is reported as invalid, and reading type -1 gives
// 0.
TEST(QelSLGlobal, ANewSessionStartsEmptyAndHeldBackMoneyIsChecked)
{
    ReportCapture reports;
    CQelSLGlobal global;
    // Constructing the object is enough to make it the one GetInstance returns, so a local
    // variable serves as the session here.
    EXPECT_EQ(CQelSLGlobal::GetInstance(), &global);
    // The unary plus hands EXPECT_EQ a promoted copy of the value instead of a reference to the
    // field itself.
    EXPECT_EQ(+global.GetAvatarInfo()->uiSerialID, 0u);
    EXPECT_EQ(+global.GetAvatarInfo()->wItemCount, 0);
    EXPECT_TRUE(global.GetPassiveEffects().empty());
    EXPECT_EQ(global.GetNpcFacingHandle(), 0xFFFFFFFFu);
    EXPECT_EQ(global.GetSobAvatar(), nullptr);

    SAdjustKoldaInfo* adjust = global.GetAdjustKoldaInfo();
    adjust->SetAdjustKolda(0, -500);
    adjust->SetAdjustKolda(2, -200);
    adjust->SetAdjustKolda(4, 1);
    EXPECT_NE(reports.Text().find("SAdjustKolda::SetAdjustKolda : Invalid Adjust Type"), std::string::npos);
    // -500 and -200 add up to -700, which also shows that the refused call changed neither slot.
    EXPECT_EQ(adjust->GetAdjustKolda(0) + adjust->GetAdjustKolda(2), -700);
    EXPECT_EQ(adjust->GetAdjustKolda(-1), 0);
}

// The first argument is the index at which a packet's records start. The count ends at start plus
// number, so 0 + 100 gives 100 and the second packet's 100 + 40 gives 140.
TEST(QelSLGlobal, ItemInformationInSeveralPacketsCountsToTheLast)
{
    CQelSLGlobal global;
    std::vector<std::uint8_t> records(124 * 100);
    EXPECT_TRUE(global.SetAvatarItemInfo(0, 100, records));
    EXPECT_TRUE(global.SetAvatarItemInfo(100, 40, std::span(records).first(124 * 40)));
    EXPECT_EQ(+global.GetAvatarInfo()->wItemCount, 140);
    // A state whose detail is longer than its room keeps what fits.
    std::vector<std::uint8_t> state(51 + sCHARSTATE::kDetailRoom + 100, 0x5A);
    EXPECT_TRUE(global.SetAvatarCharInfo(9, sPC_PROFILE{}, state));
    // This is the last byte of the room, so finding 0x5A here shows that the copy fills the room
    // right to its end.
    EXPECT_EQ(+global.GetAvatarInfo()->sCharState.abyCharStateDetail[sCHARSTATE::kDetailRoom - 1], 0x5A);
    EXPECT_EQ(+global.GetAvatarInfo()->wItemCount, 140); // the next field is untouched
}

// The head is three 4-byte values and one rule type byte, 13 bytes in all, and the rule index
// takes the next 4, making 17. The cuts at 12, 15 and 17 bytes fall inside the head, inside the
// index and at the full length.
TEST(QelSLGlobal, TheWorldInformationNeedsItsHeadAndTakesTheRuleIndexOnlyWhole)
{
    ReportCapture reports;
    CQelSLGlobal global;
    sWORLD_INFO& world = global.GetAvatarInfo()->sWorldInfo;
    // A value the bytes do not contain, so an index left alone can be told from one that was
    // overwritten.
    world.dwRuleIndex = 99;
    // world 1, record 2, trigger offset 3, rule type 6, rule index 0x0A0B0C0D
    const std::vector<std::uint8_t> bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 6, 0x0D, 0x0C, 0x0B, 0x0A};
    const std::span<const std::uint8_t> all(bytes);

    EXPECT_FALSE(global.SetAvatarWorldInfo(all.first(12)));
    EXPECT_EQ(world.worldID, 0u) << "a short head changes nothing";

    // 15 bytes hold the full head but only 2 of the 4 index bytes, so the call succeeds and the
    // old index stays.
    ASSERT_TRUE(global.SetAvatarWorldInfo(all.first(15)));
    EXPECT_EQ(world.worldID, 1u);
    EXPECT_EQ(world.tblidx, 2u);
    EXPECT_EQ(world.hTriggerObjectOffset, 3u);
    EXPECT_EQ(world.byRuleType, 6);
    EXPECT_EQ(world.dwRuleIndex, 99u) << "a rule index cut short is not taken";

    ASSERT_TRUE(global.SetAvatarWorldInfo(all));
    // The bytes 0D 0C 0B 0A are read lowest first, giving 0x0A0B0C0D.
    EXPECT_EQ(world.dwRuleIndex, 0x0A0B0C0Du);
}

// The first update counts 1000, the one at 5000 falls in the pause and adds nothing, and 7000 adds
// the 1000 since the resume at 6000, which makes 2000.
TEST(QelClock, CountsOnlyUnpausedTime)
{
    CQelClock clock;
    clock.Update(1000);
    clock.SetPause_AvatarTime(true, 0);
    clock.Update(5000);
    // The resume time becomes the new base. Measured from the paused update at 5000 instead, the
    // total would be 3000.
    clock.SetPause_AvatarTime(false, 6000);
    clock.Update(7000);
    EXPECT_EQ(clock.GetAvatarTime(), 2000u);
}

TEST(QelSLApi, DoubleClickIntervalIsAFraction)
{
    API_InitDoubleClickInterval();
    EXPECT_EQ(g_uiSystemMouseClickInterval, 500u);
    EXPECT_FLOAT_EQ(g_fCurMouseClickInterval, 1.0f / 7.0f);
    // Values outside 0 to 1 are clamped to the nearer end, so -3 becomes 0 and 2.5 becomes 1.
    API_SetDoubleClickInterval(-3.0f);
    EXPECT_FLOAT_EQ(g_fCurMouseClickInterval, 0.0f);
    API_SetDoubleClickInterval(2.5f);
    EXPECT_FLOAT_EQ(g_fCurMouseClickInterval, 1.0f);
}

// Writes a small options file for each load. The code setting and the loaded options outlive a
// test, so TearDown resets both to keep them from reaching the next one.
class DevMaster : public ::testing::Test
{
protected:
    void Write(const std::string& key, bool withThreadLoad, bool withCamera = true)
    {
        // Opening the stream truncates the previous file, so a test can call Write repeatedly. The
        // stream closes when the method returns, before the loader opens the path.
        std::ofstream out(folder.Path() / "devmaster.xml");
        out << "<master_options><op key=\"" << key << "\"/>"
            << "<cheat cool_time_factor=\"2.5\" data_file_xml=\"1\" pack_file_use=\"0\""
            << (withThreadLoad ? " thread_load=\"0\"" : "") << "/>";
        if (withCamera)
            out << "<camera fov=\"60\" near=\"0.5\" far=\"900\" zoom_min=\"2\" zoom_max=\"30\"/>";
        out << "<screen modechange=\"1\"/></master_options>";
    }
    void TearDown() override
    {
        API_SetSLDevMasterCode("");
        API_SLTerminate();
    }
    std::string Path() const { return (folder.Path() / "devmaster.xml").string(); }
    TempFolder folder{"vyr_devmaster_", TempFolder::Stay};
};

TEST_F(DevMaster, WithoutTheSettingNoFileIsAccepted)
{
    Write("", true);
    EXPECT_EQ(API_LoadSLDevMasterInformation(Path().c_str()), 1);
    API_SetSLDevMasterCode("short");
    // Here the key in the file equals the setting and the load still answers 1, so a match alone
    // is not enough.
    Write("short", true);
    EXPECT_EQ(API_LoadSLDevMasterInformation(Path().c_str()), 1);
    EXPECT_EQ(API_GetSLDevMasterInformation(), nullptr);
    EXPECT_FALSE(Logic_IsDevUser());
    // A missing file gives 2, which keeps it apart from a refused key.
    EXPECT_EQ(API_LoadSLDevMasterInformation((folder.Path() / "absent.xml").string().c_str()), 2);
}

// Takes the loader through three results in order: 1 for a key that differs in its last character,
// 0 for the matching key, and 3 for a matching key in a file without the camera element.
TEST_F(DevMaster, TheRightCodeReadsTheOptions)
{
    API_SetSLDevMasterCode("Test_Code_42");
    Write("Test_Code_43", true);
    EXPECT_EQ(API_LoadSLDevMasterInformation(Path().c_str()), 1);
    Write("Test_Code_42", false);
    EXPECT_EQ(API_LoadSLDevMasterInformation(Path().c_str()), 0);
    const SDevMasterInfo* info = API_GetSLDevMasterInformation();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->iThreadLoad, 1); // absent: stays on
    EXPECT_EQ(info->iDataFileXml, 1);
    EXPECT_FLOAT_EQ(info->fZoomMax, 30.0f);
    EXPECT_TRUE(Logic_IsDevUser());

    Write("Test_Code_42", true, false);
    EXPECT_EQ(API_LoadSLDevMasterInformation(Path().c_str()), 3);
    // The failed reload also ends the developer state the successful load had set, so earlier
    // options do not stay in force.
    EXPECT_FALSE(Logic_IsDevUser());
}

} // namespace

// Runs six setters through the same three calls. Their order matters: the refused call expects a
// count of 0, which holds only before the fitting call has stored 2.
TEST(QelSLGlobal, EveryCountedCopyIsHeldToItsBytesAndItsRoom)
{
    CQelSLGlobal global;
    _SAvatarInfo& info = *global.GetAvatarInfo();
    using Setter = bool (CQelSLGlobal::*)(std::uint32_t, std::span<const std::uint8_t>);
    // The count is a reference and the last member a pointer, both into the live avatar
    // information, so each check reads the current value after a call.
    struct Case {
        const char* what;
        Setter set;
        std::size_t size, room;
        const std::uint8_t& count;
        const std::uint8_t* after; // the byte just past the array
    };
    const Case cases[] = {
        {"skills", &CQelSLGlobal::SetAvatarSkillInfo, VYR_SKILL_INFO_SIZE, VYR_MAX_COUNT_AVATAR_SKILL,
         info.bySkillCount, &info.byQZBSkillCount},
        {"combo skills", &CQelSLGlobal::SetAvatarQZBSkillInfo, VYR_QZB_INFO_SIZE, VYR_MAX_COUNT_AVATAR_QZB,
         info.byQZBSkillCount, &info.byBuffCount},
        {"buffs", &CQelSLGlobal::SetAvatarBuffInfo, VYR_BUFF_INFO_SIZE, VYR_MAX_COUNT_AVATAR_BUFF, info.byBuffCount,
         reinterpret_cast<const std::uint8_t*>(&info.sWorldInfo)},
        {"quest progress", &CQelSLGlobal::SetAvatarQuestProgressInfo, VYR_QUEST_PROGRESS_SIZE,
         VYR_MAX_COUNT_QUEST_PROGRESS, info.byQuestProgressCount, &info.byQuestInventoryCount},
        {"quest items", &CQelSLGlobal::SetAvatarQuestInventoryInfo, VYR_QUEST_INVENTORY_SIZE,
         VYR_MAX_COUNT_QUEST_INVENTORY, info.byQuestInventoryCount, &info.bSetQuickSlotInfo},
        {"quick slots", &CQelSLGlobal::SetAvatarQuickSlotInfo, VYR_QUICK_SLOT_SIZE, VYR_MAX_COUNT_QUICK_SLOT,
         info.byQuickSlotInfoCount, &info.byMaxRpStock},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the "cut to" report has to come from the setter under
        // test.
        ReportCapture reports;
        // There are bytes for ten records more than the room, so in the last call only the room
        // can limit the copy. The 0xAB fill would show in the neighbouring field if the copy ran
        // over.
        const std::vector<std::uint8_t> records((c.room + 10) * c.size, 0xAB);
        // More records claimed than the bytes hold: refused, nothing copied.
        EXPECT_FALSE((global.*c.set)(3, std::span(records).first(3 * c.size - 1))) << c.what;
        // Three records were claimed with one byte too few, and not even the two complete ones are
        // taken.
        EXPECT_EQ(+c.count, 0) << c.what;
        // A fitting count is copied as it stands.
        EXPECT_TRUE((global.*c.set)(2, records)) << c.what;
        EXPECT_EQ(+c.count, 2) << c.what;
        // More than the room: cut to it, the field after the array untouched.
        const std::uint8_t next = *c.after;
        EXPECT_TRUE((global.*c.set)(static_cast<std::uint32_t>(c.room + 10), records)) << c.what;
        EXPECT_EQ(+c.count, static_cast<int>(c.room)) << c.what;
        EXPECT_EQ(*c.after, next) << c.what;
        EXPECT_NE(reports.Text().find("cut to"), std::string::npos) << c.what;
    }
    // The quest item case uses this flag as the field behind its array and must leave it alone,
    // yet once the whole table has run it reads 1.
    EXPECT_EQ(info.bSetQuickSlotInfo, 1);
}
