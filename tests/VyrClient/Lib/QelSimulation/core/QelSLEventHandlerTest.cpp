// The message registry: every id registered once under its own name and
// format, unregistered again, and the payload sizes the event queue copies.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>
#include <set>

namespace {

using sltest::SLFixture;

// A null format and an empty one are different registrations, and this keeps them apart: null
// becomes "<null>" while "" stays empty. Building a std::string straight from a null pointer would
// be undefined behaviour.
std::string Text(const char* s)
{
    return s ? s : "<null>";
}

// Walks the whole entry table and compares each entry with the record its id points to. The sets
// then prove uniqueness and the three counters pin how many names and formats follow each pattern,
// so adding, removing or renaming an entry means updating these totals.
TEST_F(SLFixture, EveryIdIsRegisteredOnceUnderItsOwnRecord)
{
    const auto entries = Helper_GetSLEventEntries();
    ASSERT_EQ(entries.size(), 473u);
    // Duplicates collapse in a set, so two ids sharing one record or one name would leave fewer
    // than 473 elements.
    std::set<const RWS::CRegisteredMsgs*> records;
    std::set<std::string> names;
    int str = 0, own = 0, plainFormat = 0;
    for (const SQelSLEventEntry& e : entries) {
        const RWS::CRegisteredMsgs* record = e.pId->GetRegisteredMsgs();
        // Has to stop the test, because the record is dereferenced just below.
        ASSERT_NE(record, nullptr) << e.pszName;
        EXPECT_EQ(e.pId->m_registered_count, 1) << e.pszName;
        EXPECT_STREQ(record->GetName(), e.pszName);
        EXPECT_EQ(Text(record->GetFormat()), Text(e.pszFormat)) << e.pszName;
        records.insert(record);
        names.insert(e.pszName);
        const std::string id = e.pszIdName;
        str += std::string(e.pszName) == id + "Str" ? 1 : 0;
        // Counts names that are neither the id nor the id plus "Str", such as g_EvnetMailCloseNfy
        // for g_EventMailCloseNfy. With 115 and 13 taken out of 473, the other 345 names equal
        // their id.
        own += std::string(e.pszName) != id && std::string(e.pszName) != id + "Str" ? 1 : 0;
        // The prefix "g_Event" is 7 characters long, so g_EventSobMove leaves "SobMove" and
        // matches the format "SQelEventSobMove". The null test must come first, since a null
        // format cannot become a std::string.
        plainFormat += e.pszFormat && std::string(e.pszFormat) == "SQelEvent" + id.substr(7) ? 1 : 0;
    }
    EXPECT_EQ(records.size(), 473u);
    EXPECT_EQ(names.size(), 473u);
    EXPECT_EQ(str, 115);
    EXPECT_EQ(own, 13);
    EXPECT_EQ(plainFormat, 383);
}

// Pins names and formats that cannot be derived from the id by rule. Spellings, letter case and
// blanks are compared exactly, so tidying one up in the registry fails here.
TEST_F(SLFixture, NamesAndFormatsAsTheServerSideKnowsThem)
{
    struct Case {
        RWS::CEventId* id;
        const char* name;
        const char* format;
    };
    // The formats cover null, empty and a single blank as three distinct values, and also types
    // whose name differs from the id, such as SQelEventSobTargetChanged for
    // g_EventSobTargetInfoUpdate.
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
        {&g_EventQuestDirectForward, "g_EventQuestDirectForward", "SQelEventQuestDirectForward"},
        {&g_EventQuestDirectEcho, "g_EventQuestDirectEcho", "SQelEventQuestDirectEcho"},
    };
    for (const Case& c : cases) {
        const RWS::CRegisteredMsgs* record = c.id->GetRegisteredMsgs();
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_STREQ(record->GetName(), c.name);
        EXPECT_EQ(Text(record->GetFormat()), Text(c.format)) << c.name;
    }
}

// Checks a full round trip on the fixture's own registry: after Destroy no id may still point to a
// record, and after the second Create each count is 1 again, so nothing carries over from the
// first registration.
TEST_F(SLFixture, DestroyUnregistersAndASecondCreateRegistersOnceAgain)
{
    registry.Destroy();
    for (const SQelSLEventEntry& e : Helper_GetSLEventEntries())
        EXPECT_EQ(e.pId->GetRegisteredMsgs(), nullptr) << e.pszName;
    registry.Create();
    for (const SQelSLEventEntry& e : Helper_GetSLEventEntries())
        EXPECT_EQ(e.pId->m_registered_count, 1) << e.pszName;
}

// Distinguishes two answers that are easy to confuse: 0 is a valid size for an event that carries
// no data, while -1 means no size is given, as for g_EventSobBuffAdd even though its id is
// registered.
TEST_F(SLFixture, QueuedPayloadSizes)
{
    // The hit and attack payloads are the simulation's own records, copied whole.
    constexpr int kHitBytes = sizeof(SQelEventSobHit), kAttackBytes = sizeof(SQelEventSobAttack);
    struct Case {
        RWS::CEventId* id;
        int size;
    };
    // Apart from the two sizeof entries the sizes are literal byte counts, so a payload struct
    // that grows or shrinks without its entry being adjusted shows up here.
    const Case cases[] = {
        {&g_EventSobHit, kHitBytes},
        {&g_EventKeyboardMoveStop, 0},
        {&g_EventSobCreate, 16},
        {&g_EventSobBuffAdd, -1},
        {&g_EventSobMove, 64},
        {&g_EventNetSendError, 0},
        {&g_EventActionMapJump, 0},
        {&g_EventSobVehicleEngine, 12},
        {&g_EventSobAttack, kAttackBytes},
        {&g_EventCameraShake, 16},
        {&g_EventActionMapAirJump, 0},
        {&g_EventActionMapSitAndStand, 0},
        {&g_EventActionMapSkillUse, 28},
        {&g_EventActionMapQZBUse, 20},
        {&g_EventActionMapItemUse, 20},
        {&g_EventTerrainClick, 16},
        {&g_EventKeyboardMove, 12},
        {&g_EventSobTargetSelect, 12},
        {&g_EventSobTargetSelectRelease, 4},
        {&g_EventSobAttackSelect, 16},
        {&g_EventSobGotFocus, 4},
        {&g_EventSobLostFocus, 4},
        {&g_EventSobDelete, 4},
        {&g_EventSobSecondDestMove, 48},
        {&g_EventSobMoveStop, 28},
        {&g_EventSobFollowMove, 36},
        {&g_EventSobAdjustMove, 28},
        {&g_EventSobAirJump, 20},
        {&g_EventSobAirAccel, 32},
        {&g_EventSobItemMove, 20},
        {&g_EventSobSpecialAttack, 28},
        {&g_EventSobAttackFollow, 8},
        {&g_EventSobAttackMode, 8},
        {&g_EventSobJump, 32},
        {&g_EventSobSit, 8},
        {&g_EventSobAnimPlay, 16},
        {&g_EventSobSkillCancel, 8},
        {&g_EventSobSkillCasting, 20},
        {&g_EventSobSkillAction, 48},
        {&g_EventSobInfoUpdate, 12},
        {&g_EventSobNpcCommunity, 16},
        {&g_EventSobTargetInfoUpdate, 8},
    };
    for (const Case& c : cases) {
        // The message has no payload, so the size has to come from the id alone.
        RWS::CMsg msg(*c.id, nullptr);
        EXPECT_EQ(Helper_GetSLEventDataSize(msg), c.size) << c.id->GetRegisteredMsgs()->GetName();
    }
    // A default-built message was given no id, and the lookup must answer -1 for it.
    RWS::CMsg unregistered;
    EXPECT_EQ(Helper_GetSLEventDataSize(unregistered), -1);
}

} // namespace
