// The message registry: every id registered once under its own name and
// format, unregistered again, and the payload sizes the event queue copies.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"

#include <cstring>
#include <set>

namespace {

using sltest::SLFixture;

std::string Text(const char* s)
{
    return s ? s : "<null>";
}

TEST_F(SLFixture, EveryIdIsRegisteredOnceUnderItsOwnRecord)
{
    const auto entries = Helper_GetSLEventEntries();
    ASSERT_EQ(entries.size(), 473u);
    std::set<const RWS::CRegisteredMsgs*> records;
    std::set<std::string> names;
    int str = 0, own = 0, plainFormat = 0;
    for (const SQelSLEventEntry& e : entries) {
        const RWS::CRegisteredMsgs* record = e.pId->GetRegisteredMsgs();
        ASSERT_NE(record, nullptr) << e.pszName;
        EXPECT_EQ(e.pId->m_registered_count, 1) << e.pszName;
        EXPECT_STREQ(record->GetName(), e.pszName);
        EXPECT_EQ(Text(record->GetFormat()), Text(e.pszFormat)) << e.pszName;
        records.insert(record);
        names.insert(e.pszName);
        const std::string id = e.pszIdName;
        str += std::string(e.pszName) == id + "Str" ? 1 : 0;
        own += std::string(e.pszName) != id && std::string(e.pszName) != id + "Str" ? 1 : 0;
        plainFormat += e.pszFormat && std::string(e.pszFormat) == "SQelEvent" + id.substr(7) ? 1 : 0;
    }
    EXPECT_EQ(records.size(), 473u);
    EXPECT_EQ(names.size(), 473u);
    EXPECT_EQ(str, 115);
    EXPECT_EQ(own, 13);
    EXPECT_EQ(plainFormat, 381);
}

TEST_F(SLFixture, NamesAndFormatsAsTheServerSideKnowsThem)
{
    struct Case {
        RWS::CEventId* id;
        const char* name;
        const char* format;
    };
    const Case cases[] = {
        {&g_EventSobMove, "g_EventSobMoveStr", "SQelEventSobMove"},
        {&g_EventMailCloseNfy, "g_EvnetMailCloseNfy", ""},
        {&g_EventActionFuncAssist, "g_EventActionFuncAssist", nullptr},
        {&g_EventSobItemDelete, "g_EventSobItemDelete", "SQelEventSobItemDelete"},
        {&g_EventSysStringMsg, "g_EventSysSTringMsgStr", "SQelEventSysStringMsg"},
        {&g_EventSobCheckItemInOut, "g_EventSobCheckInOutItem", " "},
        {&g_EventActionMapJump, "g_EventActionMapJumpStr", "g_EventActionMapJump"},
        {&g_EventNotifyReceivePacket, "g_EventNotifyReceivePacket", "sQELPACKETHEADER"},
        {&g_EventMinorMatchTeamInfo, "g_EventMinorMatchTeamInfo", "SQelMinorMatchTeamInfo"},
        {&g_EventSobTargetInfoUpdate, "g_EventSobTargetInfoUpdateStr", "SQelEventSobTargetChanged"},
        {&g_EventZRXScatter, "g_EventWGMScatter", ""},
        {&g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot"},
    };
    for (const Case& c : cases) {
        const RWS::CRegisteredMsgs* record = c.id->GetRegisteredMsgs();
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_STREQ(record->GetName(), c.name);
        EXPECT_EQ(Text(record->GetFormat()), Text(c.format)) << c.name;
    }
}

TEST_F(SLFixture, DestroyUnregistersAndASecondCreateRegistersOnceAgain)
{
    registry.Destroy();
    for (const SQelSLEventEntry& e : Helper_GetSLEventEntries())
        EXPECT_EQ(e.pId->GetRegisteredMsgs(), nullptr) << e.pszName;
    registry.Create();
    for (const SQelSLEventEntry& e : Helper_GetSLEventEntries())
        EXPECT_EQ(e.pId->m_registered_count, 1) << e.pszName;
}

TEST_F(SLFixture, QueuedPayloadSizes)
{
    // The hit and attack payloads are the simulation's own records, copied whole.
    constexpr int kHitBytes = sizeof(SQelEventSobHit), kAttackBytes = sizeof(SQelEventSobAttack);
    struct Case {
        RWS::CEventId* id;
        int size;
    };
    const Case cases[] = {
        {&g_EventSobHit, kHitBytes},  {&g_EventKeyboardMoveStop, 0},  {&g_EventSobCreate, 16},
        {&g_EventSobBuffAdd, -1},     {&g_EventSobMove, 64},          {&g_EventNetSendError, 0},
        {&g_EventActionMapJump, 0},   {&g_EventSobVehicleEngine, 12}, {&g_EventSobAttack, kAttackBytes},
    };
    for (const Case& c : cases) {
        RWS::CMsg msg(*c.id, nullptr);
        EXPECT_EQ(Helper_GetSLEventDataSize(msg), c.size) << c.id->GetRegisteredMsgs()->GetName();
    }
    RWS::CMsg unregistered;
    EXPECT_EQ(Helper_GetSLEventDataSize(unregistered), -1);
}

} // namespace
