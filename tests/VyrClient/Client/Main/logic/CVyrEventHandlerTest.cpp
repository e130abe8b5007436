// The client messages: 142 ids under unique names, registered by the
// handler's Create and dropped by its Destroy; every sender raises its id with
// its record, at once or, when posted, in a later queue pass.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventPayloads.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"

#include <cstring>
#include <functional>
#include <memory>
#include <list>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// Declared outside the unnamed namespace so that it refers to the program's own global. The bus
// test points it at a local generator and has to put the old value back before that generator goes
// out of scope.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

// The set is filled with the simulation's registered names first and the client table's names are
// then inserted into it, so one check catches a name repeated inside the table as well as one that
// clashes with a simulation event.
TEST(ClientEventTableTest, EveryIdHasItsOwnNameBesideTheSimulationOnes)
{
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    ASSERT_EQ(count, 142u);
    // The list header is included with VYR_SL_EVENT defined as an insert, so each entry of the
    // list becomes one statement here. The other three macro arguments are ignored, and the macro
    // is undefined right after so that a later inclusion can give it another meaning.
    std::set<std::string> names;
#define VYR_SL_EVENT(Name, Registered, Format, Payload) names.insert(Registered);
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#undef VYR_SL_EVENT
    // The second member of insert's result is false when the name was already in the set, and the
    // message then prints the name that clashed.
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(names.insert(table[i].pName).second) << table[i].pName;
    EXPECT_STREQ(table[0].pName, "g_EventVirtualServerPacketStr");
}

// Registration is observed through the ids themselves: GetRegisteredMsgs gives a non-null pointer
// while an id is registered and null once it has been dropped. Both loops walk the same table, so
// an id that Create skips or Destroy forgets is reported by name.
TEST(ClientEventHandlerTest, CreateRegistersEveryIdAndDestroyDropsThem)
{
    // This test does not use the fixture, so it opens and closes the event system itself. Both
    // handlers live in the inner block and are gone before Close runs.
    RWS::CEventHandler::Open(0, 0);
    std::size_t count = 0;
    const SVyrEventEntry* table = Vyr_GetEventTable(&count);
    {
        // The simulation's handler is created first and destroyed last, so its events are
        // registered for the whole life of the client's handler.
        CQelSLEventHandler sl;
        sl.Create();
        CVyrEventHandler handler;
        // An assertion rather than an expectation: if Create fails, the loops below would only
        // repeat that one failure for each of the 142 ids.
        ASSERT_TRUE(handler.Create());
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_NE(table[i].pId->GetRegisteredMsgs(), nullptr) << table[i].pName;
        handler.Destroy();
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(table[i].pId->GetRegisteredMsgs(), nullptr) << table[i].pName;
        sl.Destroy();
    }
    RWS::CEventHandler::Close();
}

// Adds nothing to the protocol fixture except a suite name of its own. Tests built on it raise
// events and call RunQueue without opening the event system themselves, unlike the plain test
// above.
class ClientEventTest : public prottest::ProtocolFixture
{};

TEST_F(ClientEventTest, ConnectionEventsArriveInALaterPass)
{
    // The recorder listens for the ids it is given and calls onMessage for each message that
    // arrives. The payload is read inside that callback, while the message is being delivered, and
    // only the plain value is kept.
    sltest::Recorder recorder({&g_EventLobbyServerConnect});
    std::vector<int> types;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        types.push_back(static_cast<SVyrServerConnect*>(msg.pData)->byConnectType);
    };
    CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_FAIL);
    CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_SUCCESS);
    // Nothing may have arrived yet: both calls only post. The queue pass that follows then has to
    // deliver both messages in the order they were posted, failure first, without merging the two
    // although they carry the same id.
    EXPECT_TRUE(types.empty());
    RunQueue();
    EXPECT_EQ(types, (std::vector<int>{VYR_CONNECT_FAIL, VYR_CONNECT_SUCCESS}));
}

// AtOnce means the message is delivered before the sender returns; Later means it is posted and
// reaches its handlers when the queue next runs. The table test turns this into the number of
// arrivals it expects before the queue pass: 1 or 0.
enum class ClientEventArrival { AtOnce, Later };

using ClientEventCheck = std::function<void(const void*)>;

// One row of the sender tables. The raise function wraps a sender call with fixed arguments, and
// check gets the message's raw data pointer during delivery. The sender text is just a label for
// failure output, so two rows may share an id, as the long and the ordinary StageCreate do.
struct ClientEventCase {
    const char* sender;
    RWS::CEventId* id;
    ClientEventArrival arrival;
    std::function<void()> raise;
    ClientEventCheck check;
};

// Compares the whole record through its own equality operator, so T must have one. The expected
// value is captured by copy and lives as long as the check does, which matters because the rows
// outlast the functions that build them.
template <typename T>
ClientEventCheck ClientEventRecord(T expected)
{
    return [expected](const void* data) {
        // A fatal assertion leaves only the lambda it stands in. That is enough to keep a null
        // pointer from being read on the next line, while the table loop goes on with the next
        // row.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(*static_cast<const T*>(data) == expected);
    };
}

// For records that cannot be compared whole, such as those holding character arrays or pointers to
// short-lived text. T has to be spelled out by the caller, because it cannot be deduced from a
// lambda passed where a std::function is expected.
template <typename T>
ClientEventCheck ClientEventFields(std::function<void(const T&)> check)
{
    return [check](const void* data) {
        ASSERT_NE(data, nullptr);
        check(*static_cast<const T*>(data));
    };
}

// Compares the data pointer itself and reads nothing behind it. Null is the expected value for
// signals without a record; a real address shows that the sender handed over the caller's own
// object.
ClientEventCheck ClientEventDataIs(const void* expected)
{
    return [expected](const void* data) { EXPECT_EQ(data, expected); };
}

// Some messages carry a number in the data pointer itself. IconMoveClick(1) arrives with a pointer
// whose value is 1, so it is converted back to an integer and must not be dereferenced.
ClientEventCheck ClientEventIntData(std::intptr_t expected)
{
    return [expected](const void* data) { EXPECT_EQ(reinterpret_cast<std::intptr_t>(data), expected); };
}

// Fixed addresses the pointer fields are checked against.
int g_clientEventData[4];
// Only the addresses matter. The casts give each record type a pointer of the right kind, but
// nothing here may read through them, since ints lie behind them. Different elements have
// different addresses, so a mix-up between two pointers shows.
void* const kClientEventData = &g_clientEventData[0];
auto* const kClientEventQuest = reinterpret_cast<sQUEST_INFO*>(&g_clientEventData[1]);
auto* const kClientEventVariable = reinterpret_cast<sVARIABLE_DATA*>(&g_clientEventData[2]);
auto* const kClientEventTeleport = reinterpret_cast<sQUICK_TELEPORT_INFO*>(&g_clientEventData[3]);
// Shares its element with the teleport pointer. That does no harm because no single row uses both.
auto* const kClientEventBrief = reinterpret_cast<sCASHITEM_BRIEF*>(&g_clientEventData[3]);
const wchar_t* const kClientEventWide = L"wide";
const char* const kClientEventText = "Level_Up.swf";
// Needs more than 32 bits, so a sender or record that narrowed the value would keep only
// 0x9ABCDEF0 and fail the comparison.
const std::uint64_t kClientEventBig = 0x1234'5678'9ABC'DEF0ull;

// Builds a text of any length from a repeating alphabet, so neighbouring units differ and a cut at
// the wrong place shows. In a text of 300 units, index 25 is z, index 26 is a again, and index 256
// is w because 256 % 26 is 22.
std::wstring ClientEventUnits(std::size_t count)
{
    std::wstring text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(static_cast<wchar_t>(L'a' + i % 26));
    return text;
}

// Several senders share the commercial-extend id and differ by command number. This checks the
// number in the outer record, then hands the nested data pointer to a second check, so any of the
// other helpers can be used for the inner part.
ClientEventCheck ClientEventCommand(std::int32_t command, ClientEventCheck data)
{
    return ClientEventFields<SVyrEventCommercialExtendCommand>([command, data](const auto& p) {
        EXPECT_EQ(p.iCommand, command);
        data(p.pData);
    });
}

// Rows for connecting, stages and the login and lobby messages. The lambdas at the top build
// checks for records that several senders share; each takes the expected values and returns a
// check that owns its copies.
std::vector<ClientEventCase> ClientEventConnectionAndStageCases()
{
    using G = CVyrEventGenerator;
    const auto connect = [](std::uint8_t type) {
        return ClientEventFields<SVyrServerConnect>([type](const auto& p) { EXPECT_EQ(p.byConnectType, type); });
    };
    const auto state = [](std::uint8_t value) {
        return ClientEventFields<SVyrStageState>([value](const auto& p) { EXPECT_EQ(p.byState, value); });
    };
    // Reads the stage name as terminated text and also looks at index 127, which must be zero.
    // That second check pins the terminator of a name that fills the field to its limit, and a
    // short or null name must leave that element zero as well.
    const auto stage = [](std::string name) {
        return ClientEventFields<SQelEventStageData>([name](const auto& p) {
            EXPECT_EQ(std::string(p.chStageName), name);
            EXPECT_EQ(p.chStageName[127], '\0');
        });
    };
    const auto message = [](std::uint8_t kind, float value, std::uint32_t ex) {
        return ClientEventFields<SVyrEventLoginMessage>([=](const auto& p) {
            EXPECT_EQ(p.byMessage, kind);
            EXPECT_EQ(p.fValue, value);
            EXPECT_EQ(p.uiExData, ex);
        });
    };
    const auto later = ClientEventArrival::Later;
    const auto now = ClientEventArrival::AtOnce;
    // Static, so the raising lambdas can use it without capturing it and it is still alive after
    // this function has returned. At 200 characters it exceeds the 127 that the stage record is
    // expected to keep.
    static const std::string longName(200, 's');
    return {
        {"LogInServerConnect", &g_EventLogInServerConnect, later, [] { G::LogInServerConnect(2); }, connect(2)},
        {"LobbyServerConnect", &g_EventLobbyServerConnect, later, [] { G::LobbyServerConnect(1); }, connect(1)},
        {"GameServerConnect", &g_EventGameServerConnect, later, [] { G::GameServerConnect(0); }, connect(0)},
        {"StageCreate", &g_EventCreateStage, later, [] { G::StageCreate("GameStage"); }, stage("GameStage")},
        {"StageCreate long", &g_EventCreateStage, later, [] { G::StageCreate(longName.c_str()); },
         stage(longName.substr(0, 127))},
        {"StageDelete null", &g_EventDeleteStage, later, [] { G::StageDelete(nullptr); }, stage("")},
        {"LogInStageStateEnter", &g_EventLogInStageStateEnter, now, [] { G::LogInStageStateEnter(3); }, state(3)},
        {"LogInStageStateExit", &g_EventLogInStageStateExit, now, [] { G::LogInStageStateExit(4); }, state(4)},
        {"LogInStageTimeOut", &g_EventLogInStageTimeOut, now, [] { G::LogInStageTimeOut(5); }, state(5)},
        {"CharStageStateEnter", &g_EventCharStageStateEnter, now, [] { G::CharStageStateEnter(6); }, state(6)},
        {"CharStageStateExit", &g_EventCharStageStateExit, now, [] { G::CharStageStateExit(7); }, state(7)},
        {"CharMaking", &g_EventCharMake, now, [] { G::CharMaking(1, 2, 3, 4, 5, 6, 7, 8); },
         ClientEventFields<SVyrEventCharMake>([](const auto& p) {
             // The first of the eight arguments is a flag of its own; the remaining seven are
             // collected in argument order and compared as one list. All seven values differ, so
             // two swapped fields fail the comparison and the whole list is printed.
             EXPECT_EQ(p.bSetRace, 1);
             const std::uint8_t got[] = {p.byRace, p.byClass,     p.byHair,  p.byHairColor,
                                         p.byFace, p.bySkinColor, p.byGender};
             EXPECT_EQ(std::vector<std::uint8_t>(std::begin(got), std::end(got)),
                       (std::vector<std::uint8_t>{2, 3, 4, 5, 6, 7, 8}));
         })},
        {"LoginEvent", &g_EventLoginMessage, now, [] { G::LoginEvent(9, 1.5f, 77); }, message(9, 1.5f, 77)},
        {"LobbyEvent", &g_EventLobbyMessage, now, [] { G::LobbyEvent(8, 2.5f, 66); }, message(8, 2.5f, 66)},
        {"LoginGuiEnable", &g_EventLoginGuiEnable, now, [] { G::LoginGuiEnable(); }, ClientEventDataIs(nullptr)},
    };
}

std::vector<ClientEventCase> ClientEventChatAndNoticeCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    // With 300 units this is longer than the 256 that the chat and notify records are expected to
    // keep. It is static for the same reason as the button list and box data below: the raisers
    // and checks use them after this function has returned.
    static const std::wstring longLine = ClientEventUnits(300);
    static std::list<sMsgBoxCustomBtn> buttons;
    static sMsgBoxData boxData;
    return {
        {"MsgBoxShow", &g_EventMsgBoxShow, now,
         [] {
             // Both strings die when the raiser returns. That is long enough, because this message
             // is sent rather than posted and the check reads the texts while MsgBoxShow is still
             // running.
             std::wstring text = L"box text";
             std::string key = "DST_KEY";
             G::MsgBoxShow(key.c_str(), text.c_str(), 1, 2, 3.5f, &boxData, &buttons, 4, 5);
         },
         ClientEventFields<SVyrEventMsgBoxShow>([](const auto& p) {
             // Texts are compared by content here, the box data and the button list by address.
             // The small numbers follow the arguments rather than the field order: 1 is bPopup, 2
             // is bInput, 4 is bAllowDuplicate and 5 is bUpdate. They differ on purpose of telling
             // the flags apart, so they must arrive unconverted.
             EXPECT_STREQ(p.pwcText, L"box text");
             EXPECT_STREQ(p.pcKey, "DST_KEY");
             EXPECT_EQ(p.bPopup, 1);
             EXPECT_EQ(p.fTime, 3.5f);
             EXPECT_EQ(p.bAllowDuplicate, 4);
             EXPECT_EQ(p.bInput, 2);
             EXPECT_EQ(p.pData, &boxData);
             EXPECT_EQ(p.bUpdate, 5);
             EXPECT_EQ(p.pButtons, &buttons);
         })},
        {"MsgBoxShow null text", &g_EventMsgBoxShow, now,
         [] { G::MsgBoxShow("DST_KEY", nullptr, 0, 0, 0.0f, nullptr, nullptr, 0, 0); },
         ClientEventFields<SVyrEventMsgBoxShow>([](const auto& p) { EXPECT_STREQ(p.pwcText, L""); })},
        {"MsgBoxResult", &g_EventMsgBoxResult, now, [] { G::MsgBoxResult(3, "DST_RESULT", &boxData); },
         ClientEventFields<SVyrEventMsgBoxResult>([](const auto& p) {
             // The box data given by the caller must come back as the same pointer, so whoever
             // opened a box can recognise its own data in the result.
             EXPECT_EQ(p.iResult, 3);
             EXPECT_STREQ(p.pcKey, "DST_RESULT");
             EXPECT_EQ(p.pData, &boxData);
         })},
        {"ChatGuiMode", &g_EventChatGuiMode, now, [] { G::ChatGuiMode(2); },
         ClientEventFields<SVyrEventChatGuiMode>([](const auto& p) { EXPECT_EQ(p.bMode, 2); })},
        {"SayMessage", &g_EventSayMessage, now,
         [] { G::SayMessage(7, L"a name longer than sixteen", 300, longLine.c_str(), 42, 255); },
         ClientEventFields<SVyrEventSayMessage>([](const auto& p) {
             // Name and message are both cut to a fixed length. The 16 units kept of the name end
             // in the middle of \"than\", giving \"a name longer th\"; the message keeps 256 of
             // its 300 units although the length passed along is 300. The channel value 255 is the
             // largest a byte can hold.
             EXPECT_EQ(p.byMsgType, 7);
             EXPECT_EQ(p.uiSerial, 42u);
             EXPECT_EQ(std::wstring(p.pwcUserName), L"a name longer th");
             EXPECT_EQ(std::wstring(p.pwcMessage), longLine.substr(0, 256));
             EXPECT_EQ(p.byChannel, 255);
         })},
        {"SayMessage null name", &g_EventSayMessage, now, [] { G::SayMessage(1, nullptr, 2, L"hi", 0xFFFFFFFF, 3); },
         ClientEventFields<SVyrEventSayMessage>([](const auto& p) {
             // A null name must arrive as empty text rather than as a null pointer, and a serial
             // with all bits set must pass through unchanged.
             EXPECT_EQ(std::wstring(p.pwcUserName), L"");
             EXPECT_EQ(std::wstring(p.pwcMessage), L"hi");
             EXPECT_EQ(p.uiSerial, 0xFFFFFFFFu);
         })},
        {"SetTextToInputChat", &g_EventSetTextToChatInput, now, [] { G::SetTextToInputChat(kClientEventWide); },
         ClientEventDataIs(kClientEventWide)},
        {"TimeFixedNotifyMessage", &g_EventTimeFixedNotify, now,
         [] { G::TimeFixedNotifyMessage(1, "DST_TIME", kClientEventWide); },
         ClientEventFields<SVyrEventTimeFixedNotify>([](const auto& p) {
             // The key is compared by content and the text by address: the sender passes the text
             // pointer on as it got it, so the text must stay alive until delivery is over.
             EXPECT_EQ(p.bActive, 1);
             EXPECT_STREQ(p.pcKey, "DST_TIME");
             EXPECT_EQ(p.pwcText, kClientEventWide);
         })},
        {"CautionSideNotify", &g_EventCautionSideNotify, now,
         [] { G::CautionSideNotify(1, "DST_CAUTION", kClientEventWide, 4.5f); },
         ClientEventFields<SVyrEventCautionSideNotify>([](const auto& p) {
             EXPECT_EQ(p.bActive, 1);
             EXPECT_STREQ(p.pcKey, "DST_CAUTION");
             EXPECT_EQ(p.pwcText, kClientEventWide);
             EXPECT_EQ(p.fLifeTime, 4.5f);
         })},
        {"NotifyMessage", &g_EventNotify, now, [] { G::NotifyMessage(2, longLine.c_str()); },
         ClientEventFields<SVyrEventNotify>([](const auto& p) {
             // Unlike the two notices above, this one is compared by content: it is cut to the
             // first 256 units, just like a chat message.
             EXPECT_EQ(p.iType, 2);
             EXPECT_EQ(std::wstring(p.pwcText), longLine.substr(0, 256));
         })},
        {"FlashNotify", &g_EventFlashNotify, now, [] { G::FlashNotify(1, 2, 3); },
         ClientEventRecord(SVyrEventFlashNotify{1, 2, 3})},
        {"GroupNotify", &g_EventGroupNotify, now, [] { G::GroupNotify(4, kClientEventWide); },
         ClientEventRecord(SVyrEventGroupNotify{4, kClientEventWide})},
        {"NameNotify", &g_EventNameNotify, now, [] { G::NameNotify(kClientEventWide); },
         ClientEventFields<SVyrEventNameNotify>([](const auto& p) { EXPECT_EQ(p.pwcText, kClientEventWide); })},
        {"FlashNotifyString", &g_EventFlashNotifyString, now,
         [] { G::FlashNotifyString(kClientEventText, nullptr, 6); },
         ClientEventRecord(SVyrEventFlashNotifyString{kClientEventText, nullptr, 6})},
        {"FlashFinishNotify", &g_EventFlashFinishNotify, now,
         [] { G::FlashFinishNotify(1, 2, 3, kClientEventText, kClientEventText); },
         ClientEventRecord(SVyrEventFlashFinishNotify{1, 2, 3, kClientEventText, kClientEventText})},
    };
}

std::vector<ClientEventCase> ClientEventIconAndDialogCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    // Shared by the sent and the posted dialog event, which take the same arguments but use
    // different ids. The type, 1 for the sent and 2 for the posted one, is the only value that
    // differs between the two rows.
    const auto dialog = [](std::int32_t type) {
        return ClientEventFields<SVyrEventDialog>([type](const auto& p) {
            // The five signed fields are compared as one list, so a swap shows up with all its
            // values; the two unsigned ones follow separately because their type differs.
            const std::int32_t got[] = {p.iType, p.iSrcDialog, p.iDestDialog, p.iUserData, p.iUserData2};
            EXPECT_EQ(std::vector<std::int32_t>(std::begin(got), std::end(got)),
                      (std::vector<std::int32_t>{type, 255, 3, 4, 5}));
            EXPECT_EQ(p.uiUserData3, 6u);
            EXPECT_EQ(p.uiUserData4, 7u);
        });
    };
    // Expected records are written in field order, which is not always argument order. ShopEvent
    // takes 9 as its last argument, but in the record it stands before 2, 3 and 4. IconMoveClick
    // and PickedUpHide have no record at all: their number travels as the data pointer.
    return {
        {"IconMoveClick", &g_EventIconMoveClick, now, [] { G::IconMoveClick(1); }, ClientEventIntData(1)},
        {"IconPopupShow", &g_EventIconPopupShow, now, [] { G::IconPopupShow(1, 42, 25, 3, 100, 200); },
         ClientEventRecord(SVyrEventIconPopupShow{1, 42, 25, 3, 100, 200})},
        {"IconPopupResult", &g_EventIconPopupResult, now, [] { G::IconPopupResult(42, 25, 3, 26); },
         ClientEventRecord(SVyrEventIconPopupResult{42, 25, 3, 26})},
        {"CalcPopupShow", &g_EventCalcPopupShow, now, [] { G::CalcPopupShow(1, 42, 2, 10, 20, 999, true); },
         ClientEventRecord(SVyrEventCalcPopupShow{1, 42, 2, 10, 20, 999, true})},
        {"CalcPopupResult", &g_EventCalcPopupResult, now, [] { G::CalcPopupResult(42, 2, 15); },
         ClientEventRecord(SVyrEventCalcPopupResult{42, 2, 15})},
        {"PickedUpHide", &g_EventPickedUpHide, now, [] { G::PickedUpHide(17); }, ClientEventIntData(17)},
        {"ShopEvent", &g_EventShop, now, [] { G::ShopEvent(1, 42, kClientEventBig, kClientEventWide, 2, 3, 4, 9); },
         ClientEventRecord(SVyrEventShop{1, 42, kClientEventBig, kClientEventWide, 9, 2, 3, 4})},
        {"DialogEvent", &g_EventDialog, now, [] { G::DialogEvent(1, 255, 3, 4, 5, 6, 7); }, dialog(1)},
        {"DialogPostEvent", &g_EventPostDialog, ClientEventArrival::Later,
         [] { G::DialogPostEvent(2, 255, 3, 4, 5, 6, 7); }, dialog(2)},
    };
}

std::vector<ClientEventCase> ClientEventCharacterAndItemCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    // Two points to watch when editing these rows: CapsuleLockItem takes the serial 42 third,
    // while its record holds it last, and RegisterItemChangeBattleAttribute reuses the upgrade's
    // record type under an id of its own. Signals such as QuickSlotInfo must arrive with a null
    // data pointer.
    return {
        {"UpdateRP", &g_EventUpdateRP, now, [] { G::UpdateRP(42, 5, 10); },
         ClientEventRecord(SVyrEventUpdateRP{42, 5, 10})},
        {"UpdateRPStock", &g_EventUpdateRpStock, now, [] { G::UpdateRPStock(42, 1, 3, true); },
         ClientEventRecord(SVyrEventUpdateRpStock{42, 1, 3, true})},
        {"UpdateExp", &g_EventUpdateExp, now, [] { G::UpdateExp(100, 80, 20); },
         ClientEventRecord(SVyrEventUpdateExp{100, 80, 20})},
        {"CharObjDelete", &g_EventCharObjDelete, now, [] { G::CharObjDelete(42); },
         ClientEventRecord(SVyrEventCharObjDelete{42})},
        {"ItemUpgradeResult", &g_EventItemUpgradeResult, now, [] { G::ItemUpgradeResult(500, 2, 600, 3, 4); },
         ClientEventRecord(SVyrItemUpgradeResult{500, 2, 600, 3, 4})},
        {"RegistItemUpgrade", &g_EventRegisterItemUpgrade, now, [] { G::RegistItemUpgrade(42, 2, 5); },
         ClientEventRecord(SVyrRegisterItemUpgrade{42, 2, 5})},
        {"ItemChangeOptionConfirmation", &g_EventItemChangeOptionConfirmation, now,
         [] { G::ItemChangeOptionConfirmation(); }, ClientEventDataIs(nullptr)},
        {"ItemChangeOptionResult", &g_EventItemChangeOptionResult, now,
         [] { G::ItemChangeOptionResult(kClientEventData, 3); },
         ClientEventRecord(SVyrItemChangeOptionResult{kClientEventData, 3})},
        {"ItemChangeBattleAttributeResult", &g_EventItemChangeBattleAttributeResult, now,
         [] { G::ItemChangeBattleAttributeResult(500, 4); },
         ClientEventRecord(SVyrItemChangeBattleAttributeResult{500, 4})},
        {"RegisterItemChangeBattleAttribute", &g_EventRegisterItemChangeBattleAttribute, now,
         [] { G::RegisterItemChangeBattleAttribute(42, 2, 6); }, ClientEventRecord(SVyrRegisterItemUpgrade{42, 2, 6})},
        {"CharTitleSelectRes", &g_EventCharTitleSelectRes, now, [] { G::CharTitleSelectRes(12); },
         ClientEventRecord(SVyrEventCharTitleSelectRes{12})},
        {"CharTitleUpdate", &g_EventCharTitleUpdate, now, [] { G::CharTitleUpdate(12, true); },
         ClientEventRecord(SVyrEventCharTitleUpdate{12, true})},
        {"QuickSlotInfo", &g_EventQuickSlotInfo, now, [] { G::QuickSlotInfo(); }, ClientEventDataIs(nullptr)},
        {"QuickSlotDelNfy", &g_EventQuickSlotDelNfy, now, [] { G::QuickSlotDelNfy(9, 1234, 1); },
         ClientEventFields<SVyrEventQuickSlotDelNfy>([](const auto& p) {
             // Only the slot index and the origin are compared; the middle argument, 1234, is not
             // checked by this row.
             EXPECT_EQ(p.bySlotIdx, 9);
             EXPECT_EQ(p.nOrigin, 1);
         })},
        {"NPCDialogOpen", &g_EventNPCDialogOpen, now, [] { G::NPCDialogOpen(0xFFFFFFFF, 14); },
         ClientEventRecord(SVyrNPCDialogOpen{0xFFFFFFFF, 14})},
        {"EnterWorld", &g_EventEndterWorld, now, [] { G::EnterWorld(); }, ClientEventDataIs(nullptr)},
        {"MapEvent", &g_EventMap, now, [] { G::MapEvent(5, 9); }, ClientEventFields<SVyrEventMap>([](const auto& p) {
             EXPECT_EQ(p.iType, 5);
             EXPECT_EQ(p.uiValue, 9u);
         })},
        {"UserTrade", &g_EventUserTrade, now, [] { G::UserTrade(1, 42, 7, 8, kClientEventData); },
         ClientEventRecord(SVyrEventUserTrade{1, 42, 7, 8, kClientEventData})},
        {"ServerCharDialog", &g_EventServerCharDialog, now,
         [] { G::ServerCharDialog(42, 1, 2, -3, 4, kClientEventWide); },
         ClientEventRecord(SVyrEventServerCharDialog{42, 1, 2, -3, 4, kClientEventWide})},
        {"OpenHelpWindow", &g_EventOpenHelpWindow, now, [] { G::OpenHelpWindow(11); },
         ClientEventRecord(SVyrEventOpenHelpWindow{11})},
        {"OpenHelpContent", &g_EventOpenHelpContent, now, [] { G::OpenHelpContent(12); },
         ClientEventRecord(SVyrEventOpenHelpContent{12})},
        {"EnableItemIcon", &g_EventEnableItemIcon, now, [] { G::EnableItemIcon(1, 2, 5, 3); },
         ClientEventFields<SVyrEventEnableItemIcon>([](const auto& p) {
             // Compared field by field, with the arguments in the order enable, place, slot index
             // and place index: 1, 2, 5 and 3.
             EXPECT_EQ(p.bEnable, 1);
             EXPECT_EQ(p.ePlace, 2);
             EXPECT_EQ(p.uiSlotIdx, 5u);
             EXPECT_EQ(p.nPlaceIdx, 3);
         })},
        {"CapsuleLockItem", &g_EventCapsuleLockItem, now, [] { G::CapsuleLockItem(1, 2, 42, 3); },
         ClientEventRecord(SVyrEventCapsuleLockItem{1, 2, 3, 42})},
        {"CapsuleLockItemWithoutBag", &g_EventCapsuleLockItemWithoutBag, now,
         [] { G::CapsuleLockItemWithoutBag(1, 4); }, ClientEventRecord(SVyrEventCapsuleLockWithoutBag{1, 4})},
        {"DirectMoveIcon", &g_EventDirectMoveIcon, now, [] { G::DirectMoveIcon(42, 2, 17, 3, 5); },
         ClientEventRecord(SVyrEventDirectMoveIcon{42, 2, 17, 3, 5})},
    };
}

std::vector<ClientEventCase> ClientEventShopMailAndSlotCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    // Seven senders fill this same record type and differ only in their id. Each row passes its
    // own serial, from 41 to 47, followed by the same 2, 1 and 3, so a failure output shows which
    // call the record came from.
    const auto slot = [](std::uint32_t serial) {
        return ClientEventRecord(SVyrEventRegMailAttachItem{serial, 2, 1, 3});
    };
    // OpenSendMail keeps 16 units of the name, so \"twenty units name....\" arrives as \"twenty
    // units nam\", and a null name arrives as empty text. The teleport rows pass a pointer that
    // the record must hold unchanged; deleting and moving share one record type and are told apart
    // by their id.
    return {
        {"PrivateShopSelectNfy", &g_EventPrivateShopSelectNfy, now, [] { G::PrivateShopSelectNfy(1, 2); },
         ClientEventRecord(SVyrEventPrivateShopSelectNfy{1, 2})},
        {"RegPrivateShopCartItem", &g_EventRegPrivateShopCartItem, now,
         [] { G::RegPrivateShopCartItem(1, 2, 3, 4, 5, kClientEventData); },
         ClientEventRecord(SVyrEventRegPrivateShopCartItem{1, 2, 3, 4, 5, kClientEventData})},
        {"RegPrivateShopItem", &g_EventRegPrivateShopItem, now, [] { G::RegPrivateShopItem(2, 1, 3); },
         ClientEventRecord(SVyrEventRegPrivateShopItem{2, 1, 3})},
        {"SummonPet", &g_EventSummonPet, now, [] { G::SummonPet(1, 42); },
         ClientEventRecord(SVyrEventSummonPet{1, 42})},
        {"OpenSendMail", &g_EventOpenSendMail, now, [] { G::OpenSendMail(L"twenty units name...."); },
         ClientEventFields<SVyrEventOpenSendMail>(
             [](const auto& p) { EXPECT_EQ(std::wstring(p.awcTargetName), L"twenty units nam"); })},
        {"OpenSendMail null", &g_EventOpenSendMail, now, [] { G::OpenSendMail(nullptr); },
         ClientEventFields<SVyrEventOpenSendMail>(
             [](const auto& p) { EXPECT_EQ(std::wstring(p.awcTargetName), L""); })},
        {"ReadingMail", &g_EventReadingMail, now, [] { G::ReadingMail(77, 1); },
         ClientEventRecord(SVyrEventReadingMail{77, 1})},
        {"MailSlotUpdate", &g_EventMailSlotUpdate, now, [] { G::MailSlotUpdate(1, 2, 3); },
         ClientEventRecord(SVyrEventMailSlotUpdate{1, 2, 3})},
        {"RegMailAttatchItem", &g_EventRegMailAttachItem, now, [] { G::RegMailAttatchItem(41, 2, 1, 3); }, slot(41)},
        {"RegBindSealingItem", &g_EventRegBindSealingAttachItem, now, [] { G::RegBindSealingItem(42, 2, 1, 3); },
         slot(42)},
        {"RegQuiBoMixMaterialItem", &g_EventRegQuiBoMixMaterialItem, now,
         [] { G::RegQuiBoMixMaterialItem(43, 2, 1, 3); }, slot(43)},
        {"RegQWXJCouponItem", &g_EventRegQWXJCouponItem, now, [] { G::RegQWXJCouponItem(44, 2, 1, 3); }, slot(44)},
        {"RegOptionReconstructItem", &g_EventRegOptionReconstructItem, now,
         [] { G::RegOptionReconstructItem(45, 2, 1, 3); }, slot(45)},
        {"EventOpenQuickTeleport", &g_EventOpenQuickTeleport, now, [] { G::EventOpenQuickTeleport(46, 2, 1, 3); },
         slot(46)},
        {"RegAuctionHouseItem", &g_EventRegAuctionHouseItem, now, [] { G::RegAuctionHouseItem(47, 2, 1, 3); },
         slot(47)},
        {"EventQuickTeleportLoad", &g_EventQuickTeleportLoad, now,
         [] { G::EventQuickTeleportLoad(3, kClientEventTeleport); },
         ClientEventRecord(SVyrEventQuickTeleportLoad{3, kClientEventTeleport})},
        {"EventQuickTeleportUpdate", &g_EventQuickTeleportUpdate, now,
         [] { G::EventQuickTeleportUpdate(kClientEventTeleport); },
         ClientEventRecord(SVyrEventQuickTeleportUpdate{kClientEventTeleport})},
        {"EventQuickTeleportDelete", &g_EventQuickTeleportDelete, now, [] { G::EventQuickTeleportDelete(4); },
         ClientEventRecord(SVyrEventQuickTeleportDeleteAndMove{4})},
        {"EventQuickTeleportMove", &g_EventQuickTeleportMove, now, [] { G::EventQuickTeleportMove(5); },
         ClientEventRecord(SVyrEventQuickTeleportDeleteAndMove{5})},
    };
}

std::vector<ClientEventCase> ClientEventQuestRankingAndEventCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    const auto later = ClientEventArrival::Later;
    // The tournament info records hold these two numbers in an array of their own, so the
    // comparison is by value and not by the address of this array.
    static const std::uint16_t pair[2] = {21, 22};
    // A link of the full 64 units still arrives as a terminated text.
    static wchar_t link[64] = {};
    // Fills all 64 elements, so the source has no terminator. It must therefore be handled by
    // length and not as ordinary text.
    std::wmemset(link, L'x', 64);
    // These two structures are static because their addresses are what is checked: the senders
    // hand the caller's structure over as the message data, without building another record. The
    // contents are not looked at.
    static SVyrEventTeleportProposalNfy proposal{1, 2, 3, {4, 5, 6}, L"name"};
    static SVyrEventTeleportConfirmRes confirm{500, 1, {2, 3}};
    // Used by both petition senders, which raise the same id. One sends and the other posts, so
    // the arrival column and the type, 3 or 4, tell the rows apart.
    const auto petition = [](std::int32_t type) {
        return ClientEventFields<SVyrEventPetition>([type](const auto& p) { EXPECT_EQ(p.iType, type); });
    };
    // RankBattleRankCompareDayRes gets one argument more than its expected record shows: the 99
    // appears nowhere in it. QuestMessage has two forms, one taking a number and one taking a
    // quest pointer, and each raises an id of its own.
    return {
        {"QuestMessage", &g_EventQuestMessage, now, [] { G::QuestMessage(std::uint32_t{11}, 12); },
         ClientEventRecord(SVyrEventQuestMessage{11, 12})},
        {"QuestMessage info", &g_EventQuestMessage2, now, [] { G::QuestMessage(kClientEventQuest, 1, 2); },
         ClientEventRecord(SVyrEventQuestMessage2{kClientEventQuest, 1, 2})},
        {"RpBonusSetup", &g_EventRpBonusSetup, now, [] { G::RpBonusSetup(10, 20, kClientEventData); },
         ClientEventRecord(SVyrEventRpBonusSetup{10, 20, kClientEventData})},
        {"RpBonusSelect", &g_EventRpBonusSelect, now, [] { G::RpBonusSelect(kClientEventData); },
         ClientEventDataIs(kClientEventData)},
        {"RpBonusAuto", &g_EventRpBonusAuto, now, [] { G::RpBonusAuto(3); },
         ClientEventRecord(SVyrEventRpBonusAuto{3})},
        {"RankBattleRankListRes", &g_EventRankBattleRankListRes, now,
         [] { G::RankBattleRankListRes(500, 2, 3, 4, 5, kClientEventData); },
         ClientEventRecord(SVyrEventRankBattleRankListRes{500, 2, 3, 4, 5, kClientEventData})},
        {"RankBattleRankFindCharacterRes", &g_EventRankBattleRankFindCharacterRes, now,
         [] { G::RankBattleRankFindCharacterRes(500, 2, 3, kClientEventWide, 4, 5, kClientEventData); },
         ClientEventRecord(
             SVyrEventRankBattleRankFindCharacterRes{500, 2, 3, kClientEventWide, 4, 5, kClientEventData})},
        {"RankBattleRankCompareDayRes", &g_EventRankBattleRankCompareDayRes, now,
         [] { G::RankBattleRankCompareDayRes(500, 2, 3, 1, 4, 99, 5, kClientEventData); },
         ClientEventRecord(SVyrEventRankBattleRankCompareDayRes{500, 2, 3, 1, 4, 5, kClientEventData})},
        {"KoldaLootingEffect", &g_EventKoldaLootingEffect, now, [] { G::KoldaLootingEffect(1500); },
         ClientEventRecord(SVyrEventKoldaLootingEffect{1500})},
        {"ItemCreatedEffect", &g_EventItemCreatedEffect, now, [] { G::ItemCreatedEffect(42, 1, 2); },
         ClientEventRecord(SVyrEventItemCreatedEffect{42, 1, 2})},
        {"SideDialogEvent", &g_EventSideDialog, now, [] { G::SideDialogEvent(1, 2, 3, 4); },
         ClientEventRecord(SVyrEventSideDialog{1, 2, 3, 4})},
        {"VURRecordListRes", &g_EventVURRecordListRes, now, [] { G::VURRecordListRes(500, 2, 3, 4, kClientEventData); },
         ClientEventRecord(SVyrVURRecordListRes{500, 2, 3, 4, kClientEventData})},
        {"VURMemberListRes", &g_EventVURMemberListRes, now, [] { G::VURMemberListRes(501, 2, 3, 4, kClientEventData); },
         ClientEventRecord(SVyrVURMemberListRes{501, 2, 3, 4, kClientEventData})},
        {"TolvarPrizeWinnerName", &g_EventTolvarPrizeWinnerName, now,
         [] { G::TolvarPrizeWinnerName(1, 2, 3, kClientEventData); },
         ClientEventRecord(SVyrEventTolvarPrizeWinnerName{1, 2, 3, kClientEventData})},
        {"TolvarTournamentIndividualList", &g_EventTolvarTournamentIndividualList, now,
         [] { G::TolvarTournamentIndividualList(500, 1, 2, kClientEventVariable); },
         ClientEventRecord(SVyrEventTournamentList{500, 1, 2, kClientEventVariable})},
        {"TolvarTournamentIndividualInfo", &g_EventTolvarTournamentIndividualInfo, now,
         [] { G::TolvarTournamentIndividualInfo(pair, kClientEventVariable); },
         ClientEventRecord(SVyrEventTournamentInfo{{21, 22}, kClientEventVariable})},
        {"TolvarTournamentTeamList", &g_EventTolvarTournamentTeamList, now,
         [] { G::TolvarTournamentTeamList(501, 1, 2, kClientEventVariable); },
         ClientEventRecord(SVyrEventTournamentList{501, 1, 2, kClientEventVariable})},
        {"TolvarTournamentTeamInfo", &g_EventTolvarTournamentTeamInfo, now,
         [] { G::TolvarTournamentTeamInfo(pair, kClientEventVariable); },
         ClientEventRecord(SVyrEventTournamentInfo{{21, 22}, kClientEventVariable})},
        {"ScriptLinkNotify", &g_EventScriptLinkNotify, now, [] { G::ScriptLinkNotify(1, 2, link); },
         ClientEventFields<SVyrEventScriptLinkNotify>([](const auto& p) {
             EXPECT_EQ(p.byType, 1);
             EXPECT_EQ(p.byAction, 2);
             // The source has no terminator, so exactly 64 units are compared by count. The next
             // line then needs a 65th element in the record, at index 64, to hold the terminator.
             EXPECT_EQ(std::wmemcmp(p.wszValue, link, 64), 0);
             EXPECT_EQ(p.wszValue[64], L'\0');
         })},
        {"DiceStart", &g_EventDiceStart, now, [] { G::DiceStart(3, kClientEventData); },
         ClientEventRecord(SVyrEventDiceStart{3, kClientEventData})},
        {"DiceResult", &g_EventDiceResult, now, [] { G::DiceResult(42, 1, 6); },
         ClientEventRecord(SVyrEventDiceResult{42, 1, 6})},
        {"DiceResultShow", &g_EventDiceResultShow, now, [] { G::DiceResultShow(42, 2, 5); },
         ClientEventRecord(SVyrEventDiceResult{42, 2, 5})},
        {"DiceRequestResulttoServer", &g_EventDiceRollReqtoServer, now, [] { G::DiceRequestResulttoServer(2); },
         ClientEventRecord(SVyrEventDiceRollReqtoServer{2})},
        {"ShopGambleBuyRes", &g_EventShopGambleBuyRes, now, [] { G::ShopGambleBuyRes(500, 42, 43); },
         ClientEventRecord(SVyrEventShopGambleRes{500, 42, 43})},
        {"GambleUseEffect", &g_EventGambleUseEffect, now,
         [] { G::GambleUseEffect(1, 2, 3, "an effect name of more than thirty-two bytes"); },
         ClientEventFields<SVyrEventGambleUseEffect>([](const auto& p) {
             EXPECT_EQ(p.byValue1, 1);
             EXPECT_EQ(p.byValue2, 2);
             EXPECT_EQ(p.uiValue, 3u);
             // The name keeps its first 32 characters, ending inside \"thirty\". Building a
             // std::string from it relies on a terminator following those 32.
             EXPECT_EQ(std::string(p.szEffectName), "an effect name of more than thir");
         })},
        {"PetitionEvent", &g_EventPetition, now, [] { G::PetitionEvent(3); }, petition(3)},
        {"PetitionPostEvent", &g_EventPetition, later, [] { G::PetitionPostEvent(4); }, petition(4)},
        {"TeleportProposalNfy", &g_EventTeleportProposalNfy, now, [] { G::TeleportProposalNfy(&proposal); },
         ClientEventDataIs(&proposal)},
        {"TeleportConfirmRes", &g_EventTeleportConfirmRes, now, [] { G::TeleportConfirmRes(&confirm); },
         ClientEventDataIs(&confirm)},
        {"ObserverMenu", &g_EventObserverMenu, now, [] { G::ObserverMenu(1, 2, 3, kClientEventData); },
         ClientEventRecord(SVyrEventObserver{1, 2, 3, kClientEventData})},
        {"ObserverMenuPost", &g_EventObserverMenu, later, [] { G::ObserverMenuPost(4, 5, 6); },
         ClientEventFields<SVyrEventObserver>([](const auto& p) {
             // The posting form takes no pointer argument, so just the event type and the two
             // parameters are compared.
             EXPECT_EQ(p.byEventType, 4);
             EXPECT_EQ(p.uiParam1, 5u);
             EXPECT_EQ(p.uiParam2, 6u);
         })},
        {"RPCharge", &g_EventRPCharge, now, [] { G::RPCharge(1, 0); }, ClientEventRecord(SVyrEventRPCharge{1, 0})},
        {"BattleCombatMode", &g_EventBattleCombatMode, now, [] { G::BattleCombatMode(true); },
         ClientEventRecord(SVyrEventBattleCombatMode{true})},
        {"ItemIdentifyEffect", &g_EventItemIdentifyEffect, now, [] { G::ItemIdentifyEffect(1, 42, 2, 3); },
         ClientEventRecord(SVyrEventItemIdentifyEffect{1, 42, 2, 3})},
        {"QuiboMixItemMake", &g_EventQuiboMixItemMakeRes, now, [] { G::QuiboMixItemMake(500, 1, 2, 3, 4); },
         ClientEventRecord(SVyrEventQuiboMixItemMakeRes{500, {1, 2, 3, 4}})},
        {"HintSideViewClosed", &g_EventHintViewClosed, now, [] { G::HintSideViewClosed(); },
         ClientEventDataIs(nullptr)},
        {"LoadingEvent", &g_EventLoading, now, [] { G::LoadingEvent(2); }, ClientEventRecord(SVyrEventLoading{2})},
    };
}

std::vector<ClientEventCase> ClientEventPremiumShopCases()
{
    using G = CVyrEventGenerator;
    const auto now = ClientEventArrival::AtOnce;
    // Four move, use and delete rows with a 64-bit product number and two result rows need just
    // one value each, so these helpers keep them to a line. The product rows use the big number
    // plus 0, 1 and 2 to stay distinct.
    const auto product = [](std::uint64_t id) { return ClientEventRecord(SVyrEventQMXShopEventProduct{id}); };
    const auto result = [](std::uint32_t value) { return ClientEventRecord(SVyrEventQMXShopEventResult{value}); };
    return {
        {"UpdateZinTor", &g_EventUpdateZinTor, now, [] { G::UpdateZinTor(1, 2, 3); },
         ClientEventRecord(SVyrEventUpdateZinTor{{1, 2, 3}})},
        {"OstreviaMemberShipNfy", &g_EventOstreviaMemberShipNfy, now, [] { G::OstreviaMemberShipNfy(); },
         ClientEventDataIs(nullptr)},
        {"ZinTorShopEvent", &g_EventZinTorShopEvent, now,
         [] { G::ZinTorShopEvent(1, 42, kClientEventBig, kClientEventWide, 2, 3, 4); },
         ClientEventRecord(SVyrEventZinTorShopEvent{1, 42, kClientEventBig, kClientEventWide, 2, 3, 4})},
        {"StartProcessBuyDurItemNPC", &g_EventCommercialExtendCommand, now,
         [] {
             // The cart entry is a temporary that ends with this call. Delivery happens inside the
             // call, so the nested data is still there when the check below reads it.
             G::StartProcessBuyDurItemNPC(300, 42, sSHOP_BUY_CART{1, 2, 3});
         },
         ClientEventCommand(0,
                            [](const void* data) {
                                // The outer check has already confirmed command 0, which is what
                                // makes this cast the right one: the type behind the nested
                                // pointer depends on the command number.
                                const auto& d = *static_cast<const SVyrCommercialExtendBuyNpc*>(data);
                                EXPECT_EQ(d.uiItemTblIdx, 300u);
                                EXPECT_EQ(d.hNpc, 42u);
                                const std::uint8_t tabAndPos[] = {1, 2};
                                // Tab and position share one 16-bit field. Comparing its bytes in
                                // memory, tab 1 first and position 2 second, states the layout
                                // directly and does not depend on how the number itself reads: on
                                // a little-endian machine it would be 0x0201.
                                EXPECT_EQ(std::memcmp(&d.wMerchantTabAndPos, tabAndPos, 2), 0);
                                EXPECT_EQ(d.byStack, 3);
                            })},
        {"StartProcessBuyDurItemZintor", &g_EventCommercialExtendCommand, now,
         [] { G::StartProcessBuyDurItemZintor(300, 1003, 1); },
         ClientEventCommand(1, ClientEventRecord(SVyrCommercialExtendBuyZintor{300, 1003, 1}))},
        {"SetDurExtendTargetItemOfCommercialExtend", &g_EventCommercialExtendCommand, now,
         [] { G::SetDurExtendTargetItemOfCommercialExtend(kClientEventData); },
         ClientEventCommand(4, ClientEventDataIs(kClientEventData))},
        {"ChangeCommercialExtendmode", &g_EventCommercialExtendCommand, now, [] { G::ChangeCommercialExtendmode(2); },
         ClientEventCommand(5, ClientEventRecord(SVyrCommercialExtendMode{2}))},
        {"OpenCommercialExtendGui", &g_EventCommercialExtendCommand, now, [] { G::OpenCommercialExtendGui(3, 42); },
         ClientEventCommand(6, ClientEventRecord(SVyrCommercialExtendOpenGui{3, 42}))},
        {"QMXShopEvent", &g_EventQMXShopEvent, now, [] { G::QMXShopEvent(1, 2); },
         ClientEventRecord(SVyrEventQMXShopEvent{1, 2})},
        {"QMXShopEventBuy", &g_EventQMXShopEventBuy, now, [] { G::QMXShopEventBuy(true, 77); },
         ClientEventRecord(SVyrEventQMXShopEventBuy{true, 77})},
        {"QMXShopEventGift", &g_EventQMXShopEventGift, now,
         [] { G::QMXShopEventGift(true, 77, L"a receiver name too long"); },
         ClientEventFields<SVyrEventQMXShopEventGift>([](const auto& p) {
             EXPECT_TRUE(p.bShow);
             EXPECT_EQ(p.uiProductId, 77u);
             // Sixteen units are kept, and the last of them is the space after \"name\", so the
             // trailing blank in the expected text is intended.
             EXPECT_EQ(std::wstring(p.awcTargetName), L"a receiver name ");
         })},
        {"QMXShopEventGift null", &g_EventQMXShopEventGift, now, [] { G::QMXShopEventGift(false, 78, nullptr); },
         ClientEventFields<SVyrEventQMXShopEventGift>(
             [](const auto& p) { EXPECT_EQ(std::wstring(p.awcTargetName), L""); })},
        {"QMXShopEventItemInfo", &g_EventQMXShopEventItemInfo, now,
         [] { G::QMXShopEventItemInfo(4, kClientEventBrief); },
         ClientEventRecord(SVyrEventQMXShopEventItemInfo{4, kClientEventBrief})},
        {"QMXShopEventItemInfoRes", &g_EventQMXShopEventItemInfoRes, now, [] { G::QMXShopEventItemInfoRes(); },
         ClientEventDataIs(nullptr)},
        {"QMXShopEventItemBuyRes", &g_EventQMXShopEventItemBuyRes, now, [] { G::QMXShopEventItemBuyRes(5); },
         result(5)},
        {"QMXShopEventItemGiftRes", &g_EventQMXShopEventItemGiftRes, now, [] { G::QMXShopEventItemGiftRes(6); },
         result(6)},
        {"QMXShopEventItemMoveRes", &g_EventQMXShopEventItemMoveRes, now,
         [] { G::QMXShopEventItemMoveRes(kClientEventBig); }, product(kClientEventBig)},
        {"QMXShopEventItemUseRes", &g_EventQMXShopEventItemUseRes, now,
         [] { G::QMXShopEventItemUseRes(kClientEventBig + 1); }, product(kClientEventBig + 1)},
        {"QMXShopEventItemAddNfy", &g_EventQMXShopEventItemAddNfy, now,
         [] { G::QMXShopEventItemAddNfy(kClientEventBrief); },
         ClientEventRecord(SVyrEventQMXShopEventItemAddNfy{kClientEventBrief})},
        {"QMXShopEventItemDelNfy", &g_EventQMXShopEventItemDelNfy, now,
         [] { G::QMXShopEventItemDelNfy(kClientEventBig + 2); }, product(kClientEventBig + 2)},
        {"OpenBagGui", &g_EventOpenBagGui, now, [] { G::OpenBagGui(); }, ClientEventDataIs(nullptr)},
    };
}

// Each sender raises its own id once with its record: a sent one before the
// sender returns, a posted one only in the next queue pass.
TEST_F(ClientEventTest, EverySenderRaisesItsIdWithItsRecord)
{
    // The stage ids are the stage manager's; registered here in its stead.
#define CLIENT_EVENT_REGISTER(Name, Registered, Payload) RWS::CEventHandler::RegisterMsg(Name, Registered, Payload);
    // The macro applies the given macro to each stage id, so this one line becomes a list of
    // registrations. Without them the stage rows would have no registered message to raise or
    // record. The matching list at the end of the test drops them again.
    QEL_STAGE_EVENT_IDS(CLIENT_EVENT_REGISTER)
#undef CLIENT_EVENT_REGISTER
    const std::vector<std::vector<ClientEventCase>> groups = {
        ClientEventConnectionAndStageCases(), ClientEventChatAndNoticeCases(),   ClientEventIconAndDialogCases(),
        ClientEventCharacterAndItemCases(),   ClientEventShopMailAndSlotCases(), ClientEventQuestRankingAndEventCases(),
        ClientEventPremiumShopCases(),
    };
    // Each row runs on its own: a fresh recorder listens to that row's id alone and is gone before
    // the next row starts, so nothing carries over between rows that share an id.
    for (const auto& group : groups)
        for (const ClientEventCase& c : group) {
            SCOPED_TRACE(c.sender);
            sltest::Recorder recorder({c.id});
            int arrived = 0;
            recorder.onMessage = [&](RWS::CMsg& msg) {
                ++arrived;
                // The check has to run here, during delivery. Records and the texts they point to
                // may live only as long as the sender call, so keeping the pointer for later would
                // not do.
                c.check(msg.pData);
            };
            c.raise();
            // This tells sent from posted: a sent message has arrived by now, a posted one has
            // not. After the queue pass the count must be exactly 1 in both cases, which also
            // catches a sender that both sends and posts, or one that never raises its id.
            EXPECT_EQ(arrived, c.arrival == ClientEventArrival::AtOnce ? 1 : 0);
            RunQueue();
            EXPECT_EQ(arrived, 1);
        }
#define CLIENT_EVENT_UNREGISTER(Name, Registered, Payload) RWS::CEventHandler::UnRegisterMsg(Name);
    // Runs after the last row, when no recorder is linked to the stage ids any more.
    QEL_STAGE_EVENT_IDS(CLIENT_EVENT_UNREGISTER)
#undef CLIENT_EVENT_UNREGISTER
}

// The list names each client message's payload: a generated sender and Raise
// hand that record to a handler linked on the bus, a signal hands nothing.
static_assert(std::is_same_v<vyr_events::Payload<g_EventMap>, SVyrEventMap>);
static_assert(std::is_same_v<vyr_events::Payload<g_EventUpdateRP>, SVyrEventUpdateRP>);
// A message that carries no record is listed with void as its payload, so generic code can tell a
// signal from a message with data at compile time.
static_assert(std::is_void_v<vyr_events::Payload<g_EventEndterWorld>>);

TEST_F(ClientEventTest, AListedMessageReachesItsHandlerWithTheListedRecord)
{
    sltest::Recorder recorder({&g_EventMap, &g_EventUpdateRP, &g_EventEndterWorld});
    std::vector<std::string> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        // The message carries the registered message pointer and not the id object, so each id is
        // asked for its pointer in order to find out which of the three arrived. The payload type
        // is then taken from the list instead of being named by hand.
        if (msg.Id == g_EventMap.GetRegisteredMsgs()) {
            const auto& p = *static_cast<const vyr_events::Payload<g_EventMap>*>(msg.pData);
            seen.push_back("map " + std::to_string(p.iType) + " " + std::to_string(p.uiValue));
        } else if (msg.Id == g_EventUpdateRP.GetRegisteredMsgs()) {
            const auto& p = *static_cast<const vyr_events::Payload<g_EventUpdateRP>*>(msg.pData);
            seen.push_back("rp " + std::to_string(p.hSerial) + " " + std::to_string(p.iCurRP) + "/" +
                           std::to_string(p.iMaxRP));
        } else
            seen.push_back(msg.pData ? "world with data" : "world");
    };
    CVyrEventGenerator::MapEvent(4, 77);
    SVyrEventUpdateRP rp{9, 30, 120};
    // Raises the message directly through the template, without a named sender. The record belongs
    // to this test and is passed by reference, which the last check of the test relies on.
    vyr_events::Raise<g_EventUpdateRP>(rp);
    CVyrEventGenerator::EnterWorld();
    EXPECT_EQ(seen, (std::vector<std::string>{"map 4 77", "rp 9 30/120", "world"}));
    ASSERT_EQ(recorder.got.size(), 3u);
    // Entry 1 is the second message, the one from Raise. Its data pointer must be the address of
    // the local record, which shows that Raise hands over the caller's record and not a copy.
    EXPECT_EQ(recorder.got[1].data, &rp);
}

// A message posted while another is being delivered waits for a later pass;
// one sent from inside the delivery arrives nested in it.
TEST_F(ClientEventTest, APostedMessageWaitsForTheDeliveryChainToUnwind)
{
    // Listens to the sent dialog, the posted dialog and the map message with one callback, so a
    // single list records how their deliveries interleave.
    sltest::Recorder recorder({&g_EventDialog, &g_EventPostDialog, &g_EventMap});
    std::vector<std::string> order;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventDialog.GetRegisteredMsgs()) {
            order.push_back("dialog in");
            // The post is made before the map message is sent, yet the map must arrive first:
            // sending runs the handler inside this call, posting only queues.
            CVyrEventGenerator::DialogPostEvent(1, 2, 3);
            CVyrEventGenerator::MapEvent(0, 0);
            order.push_back("dialog out");
        } else
            order.push_back(msg.Id == g_EventMap.GetRegisteredMsgs() ? "map" : "posted");
    };
    CVyrEventGenerator::DialogEvent(1, 2, 3);
    // Marks the point where the sender has returned but the queue has not yet run, so the list can
    // show that the posted message comes after it.
    order.push_back("returned");
    RunQueue();
    EXPECT_EQ(order, (std::vector<std::string>{"dialog in", "map", "dialog out", "returned", "posted"}));
}

// The tutorial's lock turns dialog moving off; without it the stored option
// decides.
TEST_F(ClientEventTest, TheTutorialsDialogMoveLockFollowsTheMoveOption)
{
    // One combination: the stored move option, the lock value the tutorial sends, and the type
    // expected in the dialog-move message that follows.
    struct LockCase {
        bool moveable;
        std::int32_t lock;
        std::int32_t kind;
    };
    // Type 1 is expected only when the option is on and the lock is 0. With the option off the
    // result is 2 whatever the lock says, so releasing the lock does not override the player's
    // setting.
    const LockCase cases[] = {{true, 0, 1}, {true, 1, 2}, {false, 0, 2}, {false, 1, 2}};
    // The storage manager outlives this test, so the option's value is read first and written back
    // at the end.
    const bool stored = GetQelStorageManager()->GetBoolData(6004);
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "moveable " << c.moveable << " lock " << c.lock);
        GetQelStorageManager()->SetData(6004, c.moveable);
        sltest::Recorder moves({&g_EventDialogMove});
        std::vector<std::int32_t> kinds;
        moves.onMessage = [&](RWS::CMsg& msg) { kinds.push_back(static_cast<SQelEventDialogMove*>(msg.pData)->iType); };
        // The payload is a local, which is enough because _SendMsg delivers before it returns and
        // the resulting dialog-move message has arrived by the next line.
        SQelEventTLDisableDialogMoveOption lock{c.lock};
        RWS::CMsg msg(g_EventTLDisableDialogMoveOption, &lock);
        RWS::_SendMsg(msg);
        // The whole list is compared, so exactly one dialog-move message must follow from each
        // lock message.
        EXPECT_EQ(kinds, std::vector<std::int32_t>{c.kind});
    }
    GetQelStorageManager()->SetData(6004, stored);
}

// What the alarm manager would show, as the links hand it over.
std::vector<std::wstring>& LinkedAlarms()
{
    static std::vector<std::wstring> got;
    return got;
}

// Turns the typed arguments into text, each preceded by a space. Numbers are printed as the sum of
// the signed and the unsigned member, which works as long as the one not in use is zero: 42u gives
// 42 and 7 gives 7.
std::wstring LinkedArgs(std::span<const SVyrFormatArg> args)
{
    std::wstring out;
    for (const SVyrFormatArg& a : args)
        out += L" " + (a.eKind == SVyrFormatArg::TEXT ? a.strText : std::to_wstring(a.llValue + a.ullValue));
    return out;
}

// Each hook starts its line with a word of its own (key, text, format or wide), so the recorded
// text shows which route a message took as well as what it carried.
CVyrAlarmLink::SHooks RecordingAlarmHooks()
{
    CVyrAlarmLink::SHooks hooks;
    hooks.pKeyAlarm = [](const std::string& key, int type) {
        // The key is widened one character at a time, which is correct for the plain ASCII keys
        // used here.
        LinkedAlarms().push_back(L"key " + std::wstring(key.begin(), key.end()) + L" " + std::to_wstring(type));
    };
    hooks.pTextAlarm = [](const wchar_t* text, unsigned int kind) {
        LinkedAlarms().push_back(L"text " + std::wstring(text) + L" " + std::to_wstring(kind));
    };
    hooks.pFormattedKeyAlarm = [](const std::string& key, int type, std::span<const SVyrFormatArg> args) {
        LinkedAlarms().push_back(L"format " + std::wstring(key.begin(), key.end()) + L" " + std::to_wstring(type) +
                                 LinkedArgs(args));
    };
    hooks.pFormattedTextAlarm = [](const wchar_t* format, std::span<const SVyrFormatArg> args) {
        // The format is recorded as it came, with its placeholders still in it and the arguments
        // listed behind, so the test sees what is handed over and not a finished sentence.
        LinkedAlarms().push_back(L"wide " + std::wstring(format) + LinkedArgs(args));
    };
    return hooks;
}

// The four system messages reach the alarm manager through its link, with
// their arguments typed; without a link they are dropped.
TEST_F(ClientEventTest, SystemMessagesReachTheLinkedAlarmManager)
{
    LinkedAlarms().clear();
    CVyrAlarmLink::Link(RecordingAlarmHooks());
    wchar_t text[] = L"ready text";
    const SVyrFormatArg wideArgs[] = {SVyrFormatArg(7), SVyrFormatArg(L"name")};
    // A lambda, so exactly the same four messages can be raised once with the link in place and
    // once without it.
    const auto raiseAll = [&] {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_BUS_ASK_GET_OFF", 1);
        CQelSLEventGenerator::SysMsg(text, 3);
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_TRY", 0, L"title", 42u);
        // This message is built by hand and sent directly, where the other three go through the
        // generator. The record refers to the argument array above, which is declared outside the
        // lambda and so stays alive throughout the delivery.
        SQelEventFormatSysStringMsg wide{L"%d of %s", wideArgs};
        RWS::CMsg msg(g_EventFormatSysStringMsg, &wide);
        RWS::_SendMsg(msg);
    };
    raiseAll();
    EXPECT_EQ(LinkedAlarms(),
              (std::vector<std::wstring>{L"key DST_BUS_ASK_GET_OFF 1", L"text ready text 3",
                                         L"format DST_QUEST_SHARE_TRY 0 title 42", L"wide %d of %s 7 name"}));
    // The link is removed before the list is cleared and the messages are raised again. The list
    // must then stay empty, and raising the messages without a link must not crash.
    CVyrAlarmLink::UnLink();
    LinkedAlarms().clear();
    raiseAll();
    EXPECT_TRUE(LinkedAlarms().empty());
}

// Talking to a trigger object asks the game server to uncover the war fog
// only for a sign of the war fog, and only for an object that exists.
TEST_F(ClientEventTest, TalkingToAWarFogSignAsksToUncoverIt)
{
    // Copies the bytes of each packet into a list, so they can be compared after the call that
    // sent them. Returning true tells the caller that the send worked.
    struct Capture : CQelNetSender {
        bool SendPacket(int size, void* data) override
        {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            sent.emplace_back(bytes, bytes + size);
            return true;
        }
        std::vector<std::vector<std::uint8_t>> sent;
    } sender;
    CGamePacketGenerator game(&sender);
    // The generator is a local, so this pointer has to be taken back before the test ends; the
    // last line does that.
    global.SetGamePacketGenerator(&game);
    CQelSobManager objects;
    objects.Create();
    // Both records have the lowest function bit set. Only the sign also has 0x200, so that bit is
    // what has to decide between the two.
    sOBJECT_TBLDAT sign{}, chest{};
    sign.dwFunction = 0x201;
    chest.dwFunction = 0x1;
    // No world's object table here: the records are given to the objects.
    for (auto [serial, id, record] : {std::tuple{0x1234u, 7u, &sign}, std::tuple{0x1235u, 8u, &chest},
                                      std::tuple{0x1236u, 9u, static_cast<sOBJECT_TBLDAT*>(nullptr)}}) {
        // Each object is created through the simulation event and gets its record afterwards. The
        // third is given a null record, so the code that looks at the function bits has to cope
        // with an object that has none.
        CQelSob* sob = CQelSLEventGenerator::SobTriggerObject(23, serial, id, {0, 0, 0}, nullptr);
        static_cast<CQelSobTriggerObjectAttr*>(sob->GetSobAttr())->m_pTriggerObjTbl = record;
    }
    // The four serials cover a sign, an object with another function, an object without a record
    // and a serial that no object has. Only the first may lead to a packet.
    for (std::uint32_t serial : {0x1234u, 0x1235u, 0x1236u, 0x9999u})
        CQelSLEventGenerator::SobTriggerObjCommunity(serial, 1, 0, 0);
    // The last four bytes are the sign's serial 0x1234, lowest byte first. Comparing with a list
    // of one packet also proves that the other three serials sent nothing.
    const std::vector<std::uint8_t> request = {0x2F, 0x10, 0x34, 0x12, 0x00, 0x00};
    EXPECT_EQ(sender.sent, std::vector<std::vector<std::uint8_t>>{request});
    objects.Destroy();
    global.SetGamePacketGenerator(nullptr);
}

// An avatar whose layer holds a state the test sets, riding what the test says.
class ClientEventRidingAvatar : public CQelSobAvatar
{
public:
    // Gives the avatar a bare layer with an agent bound to it, so that the test alone decides the
    // current state. The agent belongs to the layer; the layer itself is returned as a plain
    // pointer for the avatar to keep.
    CQelFSMLayer* CreateFSM() override
    {
        auto* layer = new CQelFSMLayer;
        layer->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(this));
        return layer;
    }
    // Puts the avatar into a state with the given id and records the serial of what it rides. The
    // layer takes ownership of the new state. The serial is written whatever the state is, so the
    // on-foot case has to pass 0 itself.
    void Ride(std::uint32_t stateId, std::uint32_t carrier)
    {
        auto state = std::make_unique<CQelFSMStateBase>();
        state->SetStateId(stateId);
        static_cast<CQelFSMLayer*>(m_pFSMLayer)->SetCurrState(std::move(state));
        GetBehaviorData()->sCtrlStuff.uExtra.sRide.hTargetSerialId = carrier;
    }
};

// Talking to a bus boards it on foot; on that bus it asks about getting off,
// on another bus nothing happens.
TEST_F(ClientEventTest, TalkingToABusBoardsItOrAsksAboutGettingOff)
{
    LinkedAlarms().clear();
    CVyrAlarmLink::Link(RecordingAlarmHooks());
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    // The previous generator is remembered and put back during clean-up, because the one used here
    // is a local.
    CQelSLPacketGenerator* kept = g_pSLPacketGenerator;
    g_pSLPacketGenerator = &generator;
    CQelSobManager objects;
    objects.Create();
    CQelSLGlobal sl;
    // The avatar info and the avatar object get the same serial, 70, so that the player's own
    // avatar can be found among the objects.
    sl.GetAvatarInfo()->uiSerialID = 70;
    ClientEventRidingAvatar avatar;
    avatar.SetClassID(1);
    avatar.SetSerialID(70);
    ASSERT_TRUE(avatar.Create());
    objects.AddObject(1, &avatar);
    ASSERT_NE(avatar.GetBehaviorData(), nullptr);
    // Before any ride is set the carrier must read 0, so a freshly created avatar does not look as
    // if it were riding something.
    EXPECT_EQ(avatar.GetBehaviorData()->sCtrlStuff.uExtra.sRide.hTargetSerialId, 0u) << "zero-filled";
    sNPC_TBLDAT busRecord{};
    // Bit 12, or 0x1000, is the only function flag set on the record, so this bit alone has to
    // mark the NPC as a bus.
    busRecord.dwFunc_Bit_Flag = 1u << 12;
    // Two buses are needed to tell riding this one from riding another. Both point at the same
    // local record, which is declared before the loop so that it outlives their use.
    for (std::uint32_t bus : {0x500u, 0x501u}) {
        CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, bus, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        ASSERT_NE(npc, nullptr);
        dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&busRecord);
    }
    // Only the bytes from index 2 on are compared, so the two leading zeros are mere filler. The
    // remaining four are the serial 0x500, lowest byte first: 00 05 00 00.
    const std::vector<std::uint8_t> boardFirst = {0x00, 0x00, 0x00, 0x05, 0x00, 0x00};

    // One situation of the avatar: its state id, the serial it rides, and how many boarding
    // packets and how many get-off questions the talk must cause.
    struct BusCase {
        const char* name;
        std::uint32_t state;
        std::uint32_t riding;
        std::size_t boards;
        std::size_t asks;
    };
    // The talk is always to bus 0x500. The carrier counts only in state 49: with 0x500 it asks,
    // with 0x501 nothing happens. In state 50 the same carrier 0x500 still leads to boarding, so
    // the state has to be checked before the serial.
    const BusCase cases[] = {
        {"on foot", 3, 0, 1, 0},
        {"on this bus", 49, 0x500, 0, 1},
        {"on another bus", 49, 0x501, 0, 0},
        {"in a vehicle", 50, 0x500, 1, 0},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Packets and alarms are cleared for each case, so the counts below belong to this talk
        // alone.
        sender.packets.clear();
        LinkedAlarms().clear();
        avatar.Ride(c.state, c.riding);
        CQelSLEventGenerator::SobNpcCommunity(0x500, 1, 0, 0);
        // Fatal on a mismatch, because the next lines read the first packet and need it to exist.
        ASSERT_EQ(sender.packets.size(), c.boards);
        if (c.boards) {
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()),
                      std::vector<std::uint8_t>(boardFirst.begin() + 2, boardFirst.end()));
        }
        EXPECT_EQ(LinkedAlarms().size(), c.asks);
        if (c.asks) {
            EXPECT_EQ(LinkedAlarms()[0], L"key DST_BUS_ASK_GET_OFF 0");
        }
    }
    // The avatar is a local that the manager merely refers to, so it is taken out and destroyed by
    // hand before the manager clears its remaining objects, the two buses.
    objects.RemoveObject(1, &avatar);
    avatar.Destroy();
    objects.RemoveAllObject();
    objects.Destroy();
    // From here on the global no longer points at the local generator, and unlinking the alarm
    // hooks leaves the next test without a listener.
    g_pSLPacketGenerator = kept;
    CVyrAlarmLink::UnLink();
    LinkedAlarms().clear();
}

} // namespace
