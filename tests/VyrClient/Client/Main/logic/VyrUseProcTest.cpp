// Using an item: an ordinary one through its icon, the special types refused
// or taken by their own dialogs, and nothing for what is not there.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace invtest;

// Drives item use from an object handle and watches three outcomes: the use message sent, the
// alarm keys raised and the message boxes shown. The fixture lists one item per case and links an
// alarm hook that writes to this shared list, which outlives a test and is therefore cleared in
// SetUp. The return value alone is not enough, since false covers a request in flight, a refusal
// and an unknown handle; true means a dialog has taken the item.
std::vector<std::string> g_useKeys;

class UseProcTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        // The third and fourth arguments are the place and slot that the box tests read back, so
        // changing them here changes the expected pairs below.
        Listed(200, kPotion, 1, 0, 5);
        Listed(201, kNeverNow, 1, 1);
        Listed(202, kOwnDialog, 1, 2);
        Listed(203, kRename, 1, 3);
        Listed(204, kGuildRename, 1, 4);
        // Same kind of item as 202, but equipped, so that only its location can explain a
        // different result.
        Listed(300, kOwnDialog, CONTAINER_TYPE_EQUIP, 6);
        MakeAvatar();
        Logic_SetLp(avatar, 10, 100); // hurt, so that the potion heals
        CVyrAlarmLink::SHooks alarms;
        alarms.pKeyAlarm = [](const std::string& key, int) { g_useKeys.push_back(key); };
        CVyrAlarmLink::Link(alarms);
        g_useKeys.clear();
    }
    void TearDown() override
    {
        // The hook is unlinked before the base fixture goes, in the reverse order of SetUp.
        CVyrAlarmLink::UnLink();
        InventoryFixture::TearDown();
    }
};

TEST_F(UseProcTest, OrdinaryItemsGoToTheirIconAndSpecialOnesAreTakenOrRefused)
{
    sltest::Recorder uses({&g_EventActionMapItemUse});
    EXPECT_FALSE(Logic_UseProc(200, 255, 0xFFFFFFFF, false)) << "the use request is in flight";
    EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 1);
    EXPECT_FALSE(Logic_UseProc(201, 255, 0xFFFFFFFF, false));
    // Comparing the whole list also proves that the potion before it raised no alarm.
    EXPECT_EQ(g_useKeys, std::vector<std::string>{"GAME_ITEM_CANT_USE_NOW"});
    EXPECT_TRUE(Logic_UseProc(202, 255, 0xFFFFFFFF, false)) << "used from its own dialog";
    // The count runs over the whole test: it is still the potion's 1, so the dialog item sent no
    // use message.
    EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 1);
    EXPECT_FALSE(Logic_UseProc(999, 255, 0xFFFFFFFF, false)) << "no such object";
    EXPECT_FALSE(Logic_UseProc(0xFFFFFFFF, 255, 0xFFFFFFFF, false));
    EXPECT_FALSE(Logic_UseProc(100, 255, 0xFFFFFFFF, false)) << "a bag has no use";
}

// A rename asks first and sends nothing; a guild rename is the leader's; an
// equipped special item is out of the bags and ignored without a word.
TEST_F(UseProcTest, RenamesAskFirstAndASpecialItemOutsideTheBagsIsIgnored)
{
    // Registers the client's messages, the box message among them, before a recorder listens for
    // it.
    CVyrEventHandler clientEvents;
    ASSERT_TRUE(clientEvents.Create());
    sltest::Recorder uses({&g_EventActionMapItemUse});
    std::vector<std::string> boxes;
    std::vector<std::pair<int, int>> places;
    {
        sltest::Recorder shown({&g_EventMsgBoxShow});
        shown.onMessage = [&](RWS::CMsg& msg) {
            const auto* box = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
            boxes.emplace_back(box->pcKey);
            // A box without data is recorded as -1, -1, so it fails the comparison below instead
            // of being dereferenced.
            places.emplace_back(box->pData ? box->pData->acKeyData[0] : -1, box->pData ? box->pData->acKeyData[1] : -1);
        };
        EXPECT_TRUE(Logic_UseProc(203, 255, 0xFFFFFFFF, false));
        EXPECT_FALSE(Logic_UseProc(204, 255, 0xFFFFFFFF, false));
        EXPECT_FALSE(Logic_UseProc(300, 255, 0xFFFFFFFF, false));
    }
    // One box for three calls: neither the refused guild rename nor the equipped item opened any.
    EXPECT_EQ(boxes, std::vector<std::string>{"DST_RENAME_MB_CHARAC_RENAME"});
    // Place 1, slot 3 is where SetUp listed handle 203.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(g_useKeys, std::vector<std::string>{"DST_GUILD_IS_ONLY_MASTER"});
    EXPECT_EQ(uses.Count(g_EventActionMapItemUse), 0);

    // The leader's guild rename asks with the item view, where its answer reads
    // the bag and slot it sends (bytes 0-1 of the box would send bag 0, slot 0).
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    ASSERT_NE(info, nullptr);
    // Giving the guild the avatar's own character id as master turns the refusal above into an
    // accepted request for the same item.
    avatar->GetGuild()->SetMasterID(info->sCharPf.charId);
    ASSERT_TRUE(Logic_I_am_GuildLeader());
    // The first rename's key is still in the list and would break the exact comparison below.
    boxes.clear();
    sMsgVyrItemInfo asked;
    {
        sltest::Recorder shown({&g_EventMsgBoxShow});
        shown.onMessage = [&](RWS::CMsg& msg) {
            const auto* box = static_cast<const SVyrEventMsgBoxShow*>(msg.pData);
            boxes.emplace_back(box->pcKey);
            if (box->pData)
                asked = sMsgVyrItemInfo::Read(box->pData);
        };
        EXPECT_TRUE(Logic_UseProc(204, 255, 0xFFFFFFFF, false)) << "taken by its box";
    }
    EXPECT_EQ(boxes, std::vector<std::string>{"DST_GUILD_CHANGE_GUILD_NAME"});
    EXPECT_EQ(asked.nPlaceIdx, 1);
    EXPECT_EQ(asked.nSlotIdx, 4);
}

TEST(UseProcModes, TheExtensionModeFollowsTheCommonPointType)
{
    EXPECT_EQ(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(1), 1);
    EXPECT_EQ(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(2), 2);
    // Types other than 1 and 2 tried here, below and above them, fall back to mode 0.
    EXPECT_EQ(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(0), 0);
    EXPECT_EQ(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(7), 0);
}

} // namespace
