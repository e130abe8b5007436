// The avatar's values the server sends on their own: each reply's bytes in,
// what it changes out (the message it raises with its fields, or the state
// it keeps).
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace statuspacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

// A body from its opcode and little-endian fields of the given sizes.
Bytes StatusBody(std::uint16_t opcode, std::initializer_list<std::pair<std::uint64_t, int>> fields)
{
    // The opcode takes the first two bytes in the machine's own order, which matches the
    // little-endian fields on the little-endian machines the client runs on.
    Bytes b(2, 0);
    std::memcpy(b.data(), &opcode, 2);
    // The lowest byte goes first. The field {500, 2} is 0x01F4 and becomes F4, then 01. A size may
    // be 8 at most, since the shift has to stay below the 64 bits of the value. Nothing is added
    // between fields, so the sizes alone decide where the next one starts.
    for (const auto& [value, size] : fields)
        for (int i = 0; i < size; ++i)
            b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return b;
}

// Gives every test an avatar, a created event registry and registered packet handlers, so that a
// body can be dispatched as if it came from the server. Tests share no registry, because the
// framework builds a new fixture for each of them.
class StatusPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, then the avatar that many replies act on, and the handlers last,
        // once everything they may reach is in place.
        InventoryFixture::SetUp();
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the handlers go while the registry and the avatar still exist,
        // and the base cleans up at the end.
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    CVyrEventHandler clientRegistry;
};

// What a message said, written out so that a row can name it in one string.
std::string StatusHeard(RWS::CMsg& msg)
{
    // The id decides which struct pData is cast to, so an id paired with the wrong struct would
    // read foreign memory. An id without a branch gives an empty string, which the tests would
    // still record as a message. An event added to a recorder therefore needs a branch here too.
    std::ostringstream out;
    if (msg.Id == g_EventCharTitleSelectRes) {
        out << "title selected " << static_cast<const SVyrEventCharTitleSelectRes*>(msg.pData)->uiTitle;
    } else if (msg.Id == g_EventCharTitleUpdate) {
        const auto& p = *static_cast<const SVyrEventCharTitleUpdate*>(msg.pData);
        out << (p.bDelete ? "title removed " : "title added ") << p.uiTitle;
    } else if (msg.Id == g_EventRPCharge) {
        const auto& p = *static_cast<const SVyrEventRPCharge*>(msg.pData);
        out << "rp charge " << p.bIncrease << " stop " << p.bStop;
    } else if (msg.Id == g_EventCharAway) {
        out << "away " << static_cast<const SQelEventCharAway*>(msg.pData)->bIsAway;
    } else if (msg.Id == g_EventActionMapLoadInfo) {
        const auto& p = *static_cast<const SQelEventActionMapLoadInfo*>(msg.pData);
        // The count becomes an int because a stream writes a byte type as a character, not as a
        // number. The loop then reads only as many bindings as the message says it holds.
        out << "keys " << int{p.byCount};
        for (int i = 0; i < p.byCount; ++i)
            out << " " << p.asData[i].wActionID << "=" << p.asData[i].wKey;
    } else if (msg.Id == g_EventActionMapUpdateRes) {
        out << "keys saved " << static_cast<const SQelEventActionMapUpdateRes*>(msg.pData)->bSuccess;
    } else if (msg.Id == g_EventAfterEffectRemainTimeNfy) {
        out << "after effect " << static_cast<const SQelEventAfterEffectRemainTimeNfy*>(msg.pData)->uiTime;
    } else if (msg.Id == g_EventMobTransform) {
        const auto& p = *static_cast<const SQelEventMobTransform*>(msg.pData);
        // Serial ids are written in decimal, so the 0x51 a row sends is expected as 81.
        out << "monster " << p.hSerialId << " becomes " << p.uiMobTblidx;
    } else if (msg.Id == g_EventTransform) {
        const auto& p = *static_cast<const SQelEventTransform*>(msg.pData);
        out << "transform " << p.hSerialId << " aspect " << int{p.sAspectState.byAspectStateId};
    } else if (msg.Id == g_EventSobUpdateLPStatusNfy) {
        const auto& p = *static_cast<const SQelEventSobUpdateLPStatusNfy*>(msg.pData);
        out << "lp status " << p.hSerialId << " " << p.bEmergency;
    } else if (msg.Id == g_EventOstreviaMemberShipNfy) {
        out << "membership";
    } else if (msg.Id == g_EventGaugel) {
        const auto& p = *static_cast<const SQelEventGaugel*>(msg.pData);
        out << "reading " << p.iType << " of " << p.hSerialId << ":";
        for (std::int32_t v : p.iValue)
            out << " " << v;
    } else if (msg.Id == g_EventQZBRPResult) {
        const auto& p = *static_cast<const SQelEventQZBRPResult*>(msg.pData);
        out << "rp balls " << p.iFirstCount << " " << p.iSecondCount << " avatar second " << p.bAvatarIsSecond
            << " first " << p.bAvatarIsFirst;
    } else if (msg.Id == g_EventSysMsg) {
        out << "alarm " << static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg;
    }
    return out.str();
}

} // namespace statuspacket_test

using namespace statuspacket_test;

// Each row dispatches one body and compares all the recorded messages, in their order, with the
// expected texts. An empty list means that none of the recorded events may be raised. The rows
// share one avatar, so a row starts from the state the earlier ones left.
TEST_F(StatusPacketTest, EachReplyRaisesWhatItsStateFollows)
{
    struct Row {
        const char* name;
        Bytes body;
        std::vector<std::string> heard;
    };
    // Result 500 grants a request, 501 refuses it with the alarm GAME_FAIL, and 9999 is a code
    // with no text. The power reading sends 11 to 16 and expects 11 13 12 14 16 15, so the second
    // and third values change places, and so do the last two; refused, it keeps 4321 and clears
    // the six. In the rp balls a flag of 0 turns its count into -1, so the 5 of the first row does
    // not appear.
    const Row rows[] = {
        {"title selected", StatusBody(5580, {{500, 2}, {7, 4}}), {"title selected 7"}},
        {"title refused", StatusBody(5580, {{501, 2}, {7, 4}}), {"alarm GAME_FAIL"}},
        {"title added", StatusBody(5581, {{9, 4}}), {"title added 9"}},
        {"title removed", StatusBody(5582, {{9, 4}}), {"title removed 9"}},
        {"rp increase starts", StatusBody(5384, {}), {"rp charge 1 stop 0"}},
        {"rp decrease starts", StatusBody(5385, {}), {"rp charge 0 stop 0"}},
        {"rp increase stops", StatusBody(5386, {}), {"rp charge 1 stop 1"}},
        {"away on", StatusBody(5043, {{1, 1}, {500, 2}}), {"away 1"}},
        {"away off", StatusBody(5043, {{0, 1}, {500, 2}}), {"away 0"}},
        {"key bindings", StatusBody(5045, {{2, 1}, {3, 2}, {65, 2}, {4, 2}, {66, 2}}), {"keys 2 3=65 4=66"}},
        {"key update saved", StatusBody(5052, {{500, 2}}), {"keys saved 1"}},
        {"after effect", StatusBody(5076, {{12000, 4}}), {"after effect 12000"}},
        {"monster transformed", StatusBody(5410, {{0x51, 4}, {2001, 4}}), {"monster 81 becomes 2001"}},
        {"transformation ends", StatusBody(5524, {{500, 2}}), {"transform 10 aspect 255"}},
        // A code without a text of its own shows nothing: these replies have no name to fall back on.
        {"away refused for no known reason", StatusBody(5043, {{1, 1}, {9999, 2}}), {}},
        {"key update refused for no known reason", StatusBody(5052, {{9999, 2}}), {"keys saved 0", "keys saved 1"}},
        {"transformation cancel refused for no known reason", StatusBody(5524, {{9999, 2}}), {}},
        {"away refused", StatusBody(5043, {{1, 1}, {501, 2}}), {"alarm GAME_FAIL"}},
        {"lp status", StatusBody(5441, {{0x51, 4}, {1, 1}}), {"lp status 81 1"}},
        {"membership from the game server", StatusBody(5424, {}), {"membership"}},
        {"membership from the character server", StatusBody(3020, {}), {"membership"}},
        {"maximum lp notice", StatusBody(5460, {}), {}},
        {"maximum ep notice", StatusBody(5461, {}), {}},
        {"maximum rp notice", StatusBody(5462, {}), {}},
        {"trigger sync notice", StatusBody(5188, {}), {}},
        // The reading's battle values come at 12 to 22 and go out as 12, 16, 14, 18, 22, 20.
        {"power reading",
         StatusBody(5176, {{0x62, 4}, {500, 2}, {4321, 4}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {16, 2}}),
         {"reading 2 of 98: 4321 11 13 12 14 16 15"}},
        {"power reading refused",
         StatusBody(5176, {{0x62, 4}, {501, 2}, {4321, 4}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {16, 2}}),
         {"reading 3 of 98: 4321 0 0 0 0 0 0", "alarm GAME_FAIL"}},
        {"rp balls, the avatar second",
         StatusBody(5085, {{0x51, 4}, {kAvatar, 4}, {1, 1}, {0, 1}, {4, 1}, {5, 1}}),
         {"rp balls 4 -1 avatar second 1 first 0"}},
        {"rp balls, the avatar first",
         StatusBody(5085, {{kAvatar, 4}, {0x51, 4}, {1, 1}, {1, 1}, {2, 1}, {3, 1}}),
         {"rp balls 2 3 avatar second 0 first 1"}},
    };
    for (const Row& row : rows) {
        // Declared before the recorder, whose callback refers to it, so the list is destroyed
        // after the recorder. A fresh list per row keeps earlier messages out of the comparison.
        std::vector<std::string> heard;
        sltest::Recorder recorder({&g_EventCharTitleSelectRes, &g_EventCharTitleUpdate, &g_EventRPCharge,
                                   &g_EventCharAway, &g_EventActionMapLoadInfo, &g_EventActionMapUpdateRes,
                                   &g_EventAfterEffectRemainTimeNfy, &g_EventMobTransform, &g_EventTransform,
                                   &g_EventSobUpdateLPStatusNfy, &g_EventOstreviaMemberShipNfy, &g_EventSysMsg,
                                   &g_EventGaugel, &g_EventQZBRPResult});
        // Has to be set before the dispatch, as the messages are expected by the time
        // DispatchExact returns.
        recorder.onMessage = [&](RWS::CMsg& msg) { heard.push_back(StatusHeard(msg)); };
        prottest::DispatchExact(row.body);
        EXPECT_EQ(heard, row.heard) << row.name;
    }
}

// The avatar's state keeps its form until the server grants the cancel.
TEST_F(StatusPacketTest, AGrantedTransformationCancelLeavesTheAvatarWithoutAForm)
{
    ASSERT_NE(avatar, nullptr);
    const struct {
        const char* name;
        std::uint16_t result;
        std::uint8_t aspect;
    } rows[] = {{"granted", 500, 255}, {"refused", 501, 2}};
    for (const auto& row : rows) {
        // Works on a copy of the whole state and changes only the aspect, so the other values go
        // back as they were. Setting aspect 2 again for each row matters, because the granted row
        // before has left 255, the value for no form.
        sCHARSTATE_BASE state = *avatar->GetServerFullState();
        state.sAspectState.byAspectStateId = 2;
        avatar->SetServerFullState(state);
        prottest::DispatchExact(StatusBody(5524, {{row.result, 2}}));
        EXPECT_EQ(avatar->GetServerFullState()->sAspectState.byAspectStateId, row.aspect) << row.name;
    }
}

// One refused reply leads to two messages: the first reports the failure, the second that the
// defaults were saved. No second body is dispatched, so both come out of handling the first, and
// their order is part of the check.
TEST_F(StatusPacketTest, AFailedKeyUpdateGoesBackToTheDefaultsThenSavesThem)
{
    std::vector<std::string> heard;
    sltest::Recorder recorder({&g_EventActionMapUpdateRes});
    recorder.onMessage = [&](RWS::CMsg& msg) { heard.push_back(StatusHeard(msg)); };
    prottest::DispatchExact(StatusBody(5052, {{501, 2}}));
    EXPECT_EQ(heard, (std::vector<std::string>{"keys saved 0", "keys saved 1"}));
}

TEST_F(StatusPacketTest, TheAwayStateAndTheValuesAreKeptWhereTheyAreRead)
{
    ASSERT_NE(avatar, nullptr);
    prottest::DispatchExact(StatusBody(5043, {{1, 1}, {500, 2}}));
    EXPECT_TRUE(avatar->GetMailSystem()->IsAway());
    // The body asks for away off but carries the refusal 501. The state was on, so a handler that
    // applied the flag before looking at the result would fail here.
    prottest::DispatchExact(StatusBody(5043, {{0, 1}, {501, 2}}));
    EXPECT_TRUE(avatar->GetMailSystem()->IsAway()) << "a refused switch keeps the state";
    prottest::DispatchExact(StatusBody(5043, {{0, 1}, {500, 2}}));
    EXPECT_FALSE(avatar->GetMailSystem()->IsAway());

    // Three different numbers tell the fields apart: only the middle one, 450, may end up in
    // m_iAp.
    prottest::DispatchExact(StatusBody(5666, {{0, 4}, {450, 4}, {900, 4}}));
    auto* attr = dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->m_iAp, 450);

    // The maximum is read first, and the body then carries a value 100 above it. A handler that
    // took the number from the notice would raise the maximum and fail the comparison.
    const unsigned int maxLp = Logic_GetMaxLp(avatar);
    prottest::DispatchExact(StatusBody(5460, {{maxLp + 100, 4}}));
    EXPECT_EQ(Logic_GetMaxLp(avatar), maxLp) << "the notice carries no value of its own";

    // The combo's last step lands in the actor's combo record; an unknown actor is passed over.
    prottest::DispatchExact(StatusBody(5393, {{kAvatar, 4}, {3, 1}}));
    auto* behaviour = avatar->GetBehaviorData();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->sQZBStuff.byStepCount, 3);
    // No actor has the id 0x99 here. The step count has to stay at 3, so the 5 must not fall to
    // the avatar for want of another actor.
    prottest::DispatchExact(StatusBody(5393, {{0x99, 4}, {5, 1}}));
    EXPECT_EQ(behaviour->sQZBStuff.byStepCount, 3);

    // The flags fill 64 bytes after the opcode. Only the first and the last are set, to 0x05 and
    // 0x80, so a copy that starts late or stops early loses one of them.
    Bytes titles = StatusBody(5579, {});
    for (int i = 0; i < 64; ++i)
        titles.push_back(static_cast<std::uint8_t>(i == 0 ? 0x05 : i == 63 ? 0x80 : 0));
    prottest::DispatchExact(titles);
    EXPECT_EQ(Info().abyTitleFlag[0], 0x05);
    EXPECT_EQ(Info().abyTitleFlag[63], 0x80);
}

// The money picked up and the class changed are told in words: the gain as
// money text, the classes by their names. Each row follows the one before.
TEST_F(StatusPacketTest, TheMoneyAndClassNoticesCarryTheirTexts)
{
    // Supplies the two class names the notices need and returns null for other keys. The key is
    // put in a std::string so that its characters are compared and not its address. The names are
    // literals, so the returned pointers stay valid after the call.
    Logic_LinkDisplayText([](const char* key) -> const wchar_t* {
        const std::string k = key;
        return k == "DST_HUMAN_FIGHTER" ? L"Luchador" : k == "DST_STREET_FIGHTER" ? L"Peleador" : nullptr;
    });
    const auto money = [](std::uint32_t kolda, std::uint8_t pickUp, std::uint8_t reason) {
        return StatusBody(5125, {{0, 4}, {kolda, 4}, {pickUp, 1}, {reason, 1}});
    };
    struct Row {
        const char* name;
        Bytes body;
        std::vector<std::string> heard;
    };
    // The packet carries the new total, and the notice tells the gain. After the first row the
    // avatar has 1000, so 1235567 gives 1,234,567. The third row adds 33 but its reason is 2, so
    // nothing is said. Moving or removing a money row changes the gain expected in those after it.
    const Row rows[] = {
        {"money set without a pick-up", money(1000, 0, 0), {}},
        {"money picked up", money(1235567, 1, 0), {"DST_NOTIFY_GET_KOLDA [1,234,567]"}},
        {"money picked up for a reason told elsewhere", money(1235600, 1, 2), {}},
        {"the avatar's class changed",
         StatusBody(5055, {{kAvatar, 4}, {7, 1}}),
         {"DST_NOTIFY_CHANGE_CLASS [Luchador] [Peleador]"}},
        {"another character's class changed", StatusBody(5055, {{0x51, 4}, {7, 1}}), {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> heard;
        sltest::Recorder recorder({&g_EventFormatSysMsg});
        recorder.onMessage = [&](RWS::CMsg& msg) {
            const auto& p = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
            std::string line = p.strMsg;
            // Text arguments are put in brackets and numbers are not, so the expected lines also
            // show which kind was sent: the money arrives as finished text with its separators.
            // Narrowing the characters one by one is enough for the plain letters and digits used
            // here.
            for (const SVyrFormatArg& arg : p.args)
                line += arg.eKind == SVyrFormatArg::TEXT
                            ? " [" + std::string(arg.strText.begin(), arg.strText.end()) + "]"
                            : " " + std::to_string(arg.llValue + arg.ullValue);
            heard.push_back(line);
        };
        prottest::DispatchExact(row.body);
        EXPECT_EQ(heard, row.heard) << row.name;
    }
    // Takes the lookup away again so that later tests don't get these names. The rows use EXPECT
    // and not ASSERT, so a failed row does not skip this step.
    Logic_LinkDisplayText(nullptr);
}
