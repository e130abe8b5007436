// Game entry: the avatar information with its counts and lengths cut to the
// body, the world information pausing the pump, the chat key answered with
// the chat entry, and a refused exit keeping the connections.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace {

using vyr::netpeer::Bytes;

using prottest::CapturingSender;

using prottest::Body;

// Each generator writes to a capturing sender of its own, so a test can tell what went to the game
// server from what went to the chat server. The senders are declared before the generators that
// hold their addresses, and so are destroyed after them.
class GameEntryTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        global.SetGamePacketGenerator(&game);
        global.SetChatPacketGenerator(&chat);
    }
    void TearDown() override
    {
        // The generators are members of this fixture, so the global's pointers to them are cleared
        // before they are destroyed.
        global.SetGamePacketGenerator(nullptr);
        global.SetChatPacketGenerator(nullptr);
        ProtocolFixture::TearDown();
    }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    CQelSLGlobal sl;
    CapturingSender gameSender;
    CapturingSender chatSender;
    CGamePacketGenerator game{&gameSender};
    CChatPacketGenerator chat{&chatSender};
};

// The state's length stands at 424 and its bytes start at 426. A claim larger than the body must
// shorten the copy, not make it read past the end.
TEST_F(GameEntryTest, CharacterStateLengthsAreCutToTheBody)
{
    // Two honest claims, then two that exceed the body: 900 with 60 bytes present, and 65535, the
    // largest value the field can hold, with the 51 bytes that are the least used here.
    const struct {
        std::uint16_t claimed;
        std::size_t present;
    } cases[] = {{51, 51}, {60, 60}, {900, 60}, {65535, 51}};
    for (const auto& c : cases) {
        Bytes body = Body(5007, 426 + c.present);
        body[2] = 0x33;
        std::memcpy(&body[424], &c.claimed, 2);
        // Bytes past the first 51 get a value of their own; the rows with 51 present skip this
        // loop.
        for (std::size_t i = 51; i < c.present; ++i)
            body[426 + i] = 0x77;
        Dispatch(body);
        // The handle is read from the body's bytes 2 to 5, so 0x33 in byte 2 alone gives 0x33.
        EXPECT_EQ(sl.GetAvatarInfo()->uiSerialID, 0x33u) << c.claimed;
    }
}

// Every field of the profile lands in the field of its name: each value
// differs from the others, so two fields swapped or one left out show.
TEST_F(GameEntryTest, TheProfileIsKeptFieldByFieldFromItsRecord)
{
    sPC_PROFILE_RECORD r;
    r.tblidx = 1;
    r.bIsAdult = 2;
    // A short name with its terminator, then a mark in cell 16. The mark lies beyond the string's
    // end, so it survives only if the whole array is copied and not just the text.
    r.awchName.items = {u'A', u'n', u'a', 0};
    r.awchName[16] = u'z';
    r.charId = 3;
    r.byReserved0 = 4;
    r.byFace = 5;
    r.byHair = 6;
    r.byHairColor = 7;
    r.bySkinColor = 8;
    r.byLevel = 9;
    r.dwCurLP = 10;
    r.dwMaxLP = 11;
    r.dwCurEP = 12;
    r.dwMaxEP = 13;
    // The negative value shows a lost sign: held in an unsigned field it would come back as a
    // large positive number in the 64-bit comparison below.
    r.iCurAP = -14;
    r.iMaxAP = 15;
    r.dwMaxRP = 16;
    r.dwExp = 17;
    r.dwMaxExp = 18;
    r.dwKolda = 19;
    r.dwSpPoint = 20;
    r.dwTrevikPoint = 21;
    r.dwZinTor = 22;
    r.dwReputation = 23;
    r.dwQmxCash = 24;
    // On the wire the six abilities are one array; in the kept profile they are six named fields.
    // 25 to 30 must come out as wStr, wCon, wFoc, wDex, wSol and wEng in that order.
    r.awAbility.items = {25, 26, 27, 28, 29, 30};
    r.wAttackSpeedRate = 31;
    // Another array that is split by name: physical offence, physical defence, energy offence,
    // energy defence, as 32 to 35.
    r.awOffence.items = {32, 33, 34, 35};
    r.fAttackRange = 36;
    r.afTimeChange.items = {37, 38, 39, 40, 41, 42};
    r.fWalkSpeed = 43;
    r.fRunSpeed = 44;
    r.fFlySpeed = 45;
    r.fFlyDashSpeed = 46;
    r.fFlyAccelSpeed = 47;
    // Each byte holds its own index, so a block shifted by even one byte fails the comparison. The
    // two later blocks are filled with one value and are checked at their ends only.
    for (std::size_t i = 0; i < r.abyKept0.bytes.size(); ++i)
        r.abyKept0.bytes[i] = static_cast<std::uint8_t>(i);
    r.dwHelpHintBits = 48;
    r.byBindType = 49;
    r.bindWorldId = 50;
    r.bindObjectTblidx = 51;
    r.bCanChangeClass = 52;
    r.byMixLevel = 53;
    r.dwMixExp = 54;
    r.abyKept1.bytes.fill(55);
    r.bIsGameMaster = 56;
    r.abyKept2.bytes.fill(57);
    sGU_AVATAR_CHAR_INFO info;
    info.handle = 0x44;
    // The record is written into the packet's profile first, then the state follows. The size
    // field and the bytes given to Set must agree on 51, since the receiver cuts by the one and
    // reads the other.
    Vyr_WriteRecord(r, info.sPcProfile);
    info.wCharStateSize = 51;
    info.sCharState.Set(Bytes(51, 0));
    const CQelBodyWriter body = info.Body();
    Dispatch(Bytes(body.Bytes().begin(), body.Bytes().end()));

    // An assertion, not an expectation: if the packet was not taken, the profile was never filled
    // and the comparisons below would only add noise.
    ASSERT_EQ(sl.GetAvatarInfo()->uiSerialID, 0x44u);
    const sPC_PROFILE& p = sl.GetAvatarInfo()->sCharPf;
    EXPECT_EQ(std::u16string(p.awchName), u"Ana");
    EXPECT_EQ(p.awchName[16], u'z');
    // The fields have different integer types; widening them to 64 bits allows one comparison in
    // which the position of a mismatch names the field. The braces reject a narrowing conversion,
    // so an unsigned 64-bit field could not be listed here.
    EXPECT_EQ((std::vector<std::int64_t>{p.tblidx,
                                         p.bIsAdult,
                                         p.charId,
                                         p.byReserved0,
                                         p.byFace,
                                         p.byHair,
                                         p.byHairColor,
                                         p.bySkinColor,
                                         p.byLevel,
                                         p.dwCurLP,
                                         p.dwMaxLP,
                                         p.dwCurEP,
                                         p.dwMaxEP,
                                         p.iCurAP,
                                         p.iMaxAP,
                                         p.dwMaxRP,
                                         p.dwExp,
                                         p.dwMaxExp,
                                         p.dwKolda,
                                         p.dwSpPoint,
                                         p.dwTrevikPoint,
                                         p.dwZinTor,
                                         p.dwReputation,
                                         p.dwQmxCash,
                                         p.wStr,
                                         p.wCon,
                                         p.wFoc,
                                         p.wDex,
                                         p.wSol,
                                         p.wEng,
                                         p.wAttackSpeedRate,
                                         p.wPhysicalOffence,
                                         p.wPhysicalDefence,
                                         p.wEnergyOffence,
                                         p.wEnergyDefence}),
              (std::vector<std::int64_t>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, -14, 15, 16, 17, 18,
                                         19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,  33, 34, 35}));
    // Small whole numbers are exact in a float, so plain equality holds without a tolerance.
    EXPECT_EQ((std::vector<float>{p.fAttackRange, p.fCastingTimeChangePercent, p.fCoolTimeChangePercent,
                                  p.fKeepTimeChangePercent, p.fDotValueChangePercent, p.fDotTimeChangeAbsolute,
                                  p.fRequiredEpChangePercent, p.fWalkSpeed, p.fRunSpeed, p.fFlySpeed, p.fFlyDashSpeed,
                                  p.fFlyAccelSpeed}),
              (std::vector<float>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ((std::vector<std::int64_t>{p.dwHelpHintBits, p.byBindType, p.bindWorldId, p.bindObjectTblidx,
                                         p.bCanChangeClass, p.byMixLevel, p.dwMixExp, p.bIsGameMaster}),
              (std::vector<std::int64_t>{48, 49, 50, 51, 52, 53, 54, 56}));
    // The kept blocks, byte for byte.
    EXPECT_TRUE(std::equal(r.abyKept0.bytes.begin(), r.abyKept0.bytes.end(), p.abyKept179));
    // First and last byte: a block copied short, or starting too late, spoils one of the two.
    EXPECT_EQ(p.abyKept371[0], 55);
    EXPECT_EQ(p.abyKept371[std::size(p.abyKept371) - 1], 55);
    EXPECT_EQ(p.abyKept399[0], 57);
    EXPECT_EQ(p.abyKept399[std::size(p.abyKept399) - 1], 57);
}

// The tournament state is kept for later dialogs, and announced, only when
// the notice holds all of it.
TEST_F(GameEntryTest, TheTournamentStateIsKeptAndAnnouncedWhenTheNoticeIsWhole)
{
    // The two match states take 9 bytes each from 18, so the second starts at 27 and the entry at
    // 36. The entry's last byte, at 282, is abyRegistration[243]. A change of any size moves these
    // offsets together.
    Bytes notice = Body(5336, 283);
    notice[2] = 0x78;   // the notice's first value, low byte
    notice[5] = 0x12;   // and its high byte
    notice[7] = 3;      // the tournament's state
    notice[16] = 0x34;  // the state tag
    notice[18 + 9] = 4; // the team competition's state
    notice[36] = 1;     // a team entry
    notice[282] = 9;    // the entry's last byte
    std::vector<SQelEventTolvarStateInfoNfy> told;
    sltest::Recorder recorder({&g_EventTolvarStateInfoNfy});
    // The event is copied out while the handler runs, because its data need not outlive the
    // message.
    recorder.onMessage = [&](RWS::CMsg& msg) { told.push_back(*static_cast<SQelEventTolvarStateInfoNfy*>(msg.pData)); };
    // A reference, so the same name shows the block before and after the whole notice arrives.
    const SQelTolvarStateBlock& kept = *sl.GetTolvarStateBlock();
    // The cut notice goes first, while the block still holds its initial values: state 0 and join
    // kind 0xFF. Sent second, it could not show that nothing was written.
    Dispatch(Bytes(notice.begin(), notice.end() - 1));
    EXPECT_EQ(kept.sStateInfo.byState, 0) << "one byte short";
    EXPECT_EQ(kept.sJoinInfo.byJoinKind, 0xFF);
    EXPECT_TRUE(told.empty());
    Dispatch(notice);
    EXPECT_EQ(kept.sStateInfo.byState, 3);
    EXPECT_EQ(kept.asMatchStateInfo[1].byMatchState, 4);
    EXPECT_EQ(kept.sJoinInfo.byJoinKind, 1);
    EXPECT_EQ(kept.sJoinInfo.abyRegistration[243], 9);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].wStateTag, 0x34);
    // The low byte 0x78 at 2 and the high byte 0x12 at 5 make 0x12000078, which a reversed byte
    // order or a 16-bit read would not give.
    EXPECT_EQ(told[0].dwValue, 0x12000078u);
    EXPECT_EQ(told[0].sStateInfo.byState, 3);
    EXPECT_EQ(told[0].asMatchStateInfo[1].byMatchState, 4);
    EXPECT_EQ(told[0].sJoinInfo.byJoinKind, 1);
    EXPECT_EQ(told[0].sJoinInfo.abyRegistration[243], 9);
}

// The server's progress notice passes its bytes on as a flash notice, the
// value at 4 first; a notice cut short reaches no handler.
TEST_F(GameEntryTest, TheProgressNoticeBecomesAFlashNoticeWithItsBytesReordered)
{
    // Bytes 2, 3 and 4 hold 5, 7 and 12, and the event must hold 5, 12, 7: the value at 4 moves
    // ahead of the one at 3. Three different numbers make any other order fail.
    Bytes notice = Body(5252, 5);
    notice[2] = 5;
    notice[3] = 7;
    notice[4] = 12;
    std::vector<SVyrEventFlashNotify> told;
    sltest::Recorder recorder({&g_EventFlashNotify});
    recorder.onMessage = [&](RWS::CMsg& msg) { told.push_back(*static_cast<SVyrEventFlashNotify*>(msg.pData)); };
    Dispatch(Bytes(notice.begin(), notice.end() - 1));
    EXPECT_TRUE(told.empty());
    Dispatch(notice);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (SVyrEventFlashNotify{5, 12, 7}));
}

// Both replies carry a count before fixed-size records, and the count kept is limited by the whole
// records that fit in the body.
TEST_F(GameEntryTest, ItemAndSkillCountsAreCutToTheRecordsPresent)
{
    // Byte 2 is where the records begin, byte 3 how many follow, and the records of 124 bytes
    // start at 4. Beginning at 10 with 5 records gives a count of 15.
    Bytes items = Body(5008, 4 + 5 * 124);
    items[2] = 10;
    items[3] = 5;
    Dispatch(items);
    EXPECT_EQ(+sl.GetAvatarInfo()->wItemCount, 15);
    // The same body again with a false count. The result stays 10 + 5 = 15, neither 210 nor 20, so
    // the count is also set anew and not added to the earlier one.
    items[3] = 200;
    Dispatch(items);
    EXPECT_EQ(+sl.GetAvatarInfo()->wItemCount, 15) << "200 claimed, 5 present";
    // Two whole records of 15 bytes and 7 bytes of a third. The partial one does not count: 37 /
    // 15 gives 2.
    Bytes skills = Body(5009, 3 + 2 * 15 + 7);
    skills[2] = 90;
    Dispatch(skills);
    EXPECT_EQ(+sl.GetAvatarInfo()->bySkillCount, 2);
}

// Two steps of the way in: the end of the information is answered with the request to enter the
// world, and the world information then stops the packet pump while the stages change.
TEST_F(GameEntryTest, TheInformationEndEntersTheWorldAndTheWorldPausesThePump)
{
    Dispatch(Body(5001, 2));
    ASSERT_EQ(gameSender.sent.size(), 1u);
    // The expected request is the two bytes of its opcode and nothing more.
    EXPECT_EQ(gameSender.sent[0], Body(4041, 2));
    // The character screen must report that it waits for the game server; in a state that does not
    // wait, the world information changes no stage.
    SVyrStageStateLink waiting;
    waiting.pfnGetCurrentState = [] { return int{CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE}; };
    Vyr_LinkCharStageState(waiting);
    prottest::StageRequests stages;
    Dispatch(Body(5005, 51));
    // Checked before the queue runs: the pause comes with the packet itself, not with the stage
    // change that it requests.
    EXPECT_FALSE(CPacketProc::GetInstance()->IsActivePop());
    RunQueue();
    EXPECT_EQ(stages.got, (std::vector<std::string>{"delete Character", "create Game"}));
    Vyr_LinkCharStageState({});
    // The pump belongs to a single shared instance, so it is started again here or later tests
    // would find it stopped.
    CPacketProc::GetInstance()->ActivePop(1);
}

// The world entry's completion asks for the chat server's key and the cash
// balance on the first entry only, and ends a server move either way.
TEST_F(GameEntryTest, TheFirstWorldEntryAsksForTheChatKeyAndTheCashBalanceOnce)
{
    // The counts are running totals, since the sender is not cleared between rows: nothing at
    // first, one of each after the first entry, and still one after the third row.
    const struct {
        std::int32_t firstEntry;
        std::size_t asked; // each of the two requests, so far
    } cases[] = {{0, 0}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        global.m_bFirstWorldEntry = c.firstEntry;
        // Set for every row, so the zero checked below shows that the move ends on a first entry
        // and on a later one alike.
        global.m_uiServerMove = 1;
        Dispatch(Body(5019, 2));
        const auto keys = std::count(gameSender.sent.begin(), gameSender.sent.end(), Body(4040, 2));
        const auto refreshes = std::count(gameSender.sent.begin(), gameSender.sent.end(), Body(4201, 2));
        EXPECT_EQ(static_cast<std::size_t>(keys), c.asked) << "first entry " << c.firstEntry;
        EXPECT_EQ(static_cast<std::size_t>(refreshes), c.asked) << "first entry " << c.firstEntry;
        // One key request and one balance request per first entry make 2 * asked; a larger total
        // would mean some third packet.
        EXPECT_EQ(gameSender.sent.size(), 2 * c.asked) << "nothing else is sent";
        EXPECT_EQ(global.m_bFirstWorldEntry, 0);
        EXPECT_EQ(global.m_uiServerMove, 0u);
    }
}

// The key moves from the game server's reply to the chat server's entry unchanged, together with
// the account id, and goes out through the chat sender.
TEST_F(GameEntryTest, TheChatKeyIsAnsweredWithTheChatEntry)
{
    global.m_uiAccountId = 0x0A0B0C0D;
    Bytes reply = Body(5020, 20);
    // 0xF4, 0x01 is 500 with its low byte first, the success result.
    reply[2] = 0xF4;
    reply[3] = 0x01;
    // The key begins with a zero byte, so a copy that treated it as text would stop at once. The
    // other bytes run from 0x81 to 0x8F, different from each other and from zero.
    for (int i = 0; i < 16; ++i)
        reply[4 + i] = static_cast<std::uint8_t>(i == 0 ? 0 : 0x80 + i);
    Dispatch(reply);
    ASSERT_EQ(chatSender.sent.size(), 1u);
    // 26 bytes: opcode, account id at 2, the 16 key bytes from 6 to 21, and four more that stay as
    // Body makes them.
    Bytes expected = Body(6001, 26);
    std::memcpy(&expected[2], &global.m_uiAccountId, 4);
    std::memcpy(&expected[6], &reply[4], 16);
    EXPECT_EQ(chatSender.sent[0], expected);
}

// Any exit reply closes the game and chat connections before its result is
// read; a refusal then shows its alarm and leaves the character connection
// and the candidates alone, an acceptance closes that one too.
TEST_F(GameEntryTest, AnyExitReplyClosesGameAndChatAndAnAcceptedOneClosesAllThree)
{
    _SConnectData& connect = global.GetConnectData();
    // The character connection of the way into the game, still bound.
    connect.sCharCon.hSocket = 13;
    connect.sCharCon.byConnected = 1;
    // A connection is recorded twice, in the connect data and as the sender's handle. Both are
    // filled for all three connections, because the checks below look at both places.
    global.GetLobbyNetSender()->SetData(13, nullptr, 0);
    connect.sGameCon.hSocket = 11;
    connect.sGameCon.byConnected = 1;
    connect.sChatCon.hSocket = 12;
    connect.sChatCon.byConnected = 1;
    global.GetGameNetSender()->SetData(11, nullptr, 0);
    global.GetChatNetSender()->SetData(12, nullptr, 0);
    // The candidate from before the exit. It must survive the refusal and be replaced, not joined,
    // by the one in the accepted reply.
    connect.AddCharacterServer("10.9.9.9", 50, 0);
    std::vector<std::string> said;
    sltest::Recorder recorder({&g_EventSysMsg});
    recorder.onMessage = [&](RWS::CMsg& msg) { said.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
    // 21 bytes is the reply without entries: its last byte, at 20, is the number of entries, and
    // entries of 73 bytes follow. 0xF5, 0x01 is 501, a refusal.
    Bytes refused = Body(5048, 21);
    refused[2] = 0xF5;
    refused[3] = 0x01;
    Dispatch(refused);
    EXPECT_EQ(connect.sGameCon.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_EQ(connect.sGameCon.byConnected, 0);
    EXPECT_EQ(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_EQ(connect.sChatCon.byConnected, 0);
    EXPECT_EQ(global.GetGameNetSender()->GetHandle(), _SConnectRecord::kNoHandle);
    EXPECT_EQ(global.GetChatNetSender()->GetHandle(), _SConnectRecord::kNoHandle);
    EXPECT_EQ(said, std::vector<std::string>{"DST_CHAR_SERVER_CONNECT_FAIL"});
    EXPECT_EQ(connect.sCharCon.hSocket, 13u) << "a refusal leaves the character connection";
    ASSERT_EQ(connect.listCharServer.size(), 1u);
    EXPECT_STREQ(connect.listCharServer.front().chAddress, "10.9.9.9");
    // A cut reply is refused at its read and closes nothing.
    connect.sGameCon.hSocket = 11;
    connect.sGameCon.byConnected = 1;
    // Twenty bytes leave out the count, so the read fails before the connections are touched. The
    // game connection was bound again just above to make a wrong close visible.
    Dispatch(Body(5048, 20));
    EXPECT_EQ(connect.sGameCon.hSocket, 11u);
    // Accepted, with more entries claimed than present.
    Bytes accepted = Body(5048, 21 + 73);
    accepted[2] = 0xF4;
    accepted[3] = 0x01;
    // Nine entries claimed, one present: a single candidate comes out, and it is the new one
    // because the old list is dropped.
    accepted[20] = 9;
    std::memcpy(&accepted[21], "10.1.1.1", 8);
    Dispatch(accepted);
    EXPECT_EQ(connect.sGameCon.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_EQ(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_EQ(global.GetLobbyNetSender()->GetHandle(), _SConnectRecord::kNoHandle)
        << "the lobby's requests wait for the new character connection";
    ASSERT_EQ(connect.listCharServer.size(), 1u);
    EXPECT_STREQ(connect.listCharServer.front().chAddress, "10.1.1.1");
}

} // namespace

namespace {

// Two unrelated notices share one recorder. The zone's flag is passed on with the night effect,
// and a fog reply raises a map event only when its result is success.
TEST_F(GameEntryTest, ZoneInfoRaisesTheNightEffectAndWarFogTheMapEvent)
{
    std::vector<std::pair<std::int32_t, std::uint32_t>> maps;
    std::vector<std::int32_t> nights;
    sltest::Recorder recorder({&g_EventNightEffect, &g_EventMap, &g_EventSysMsg});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        // System messages match neither test here; they are subscribed only so that Count can be
        // asked for them.
        if (msg.Id == g_EventNightEffect.GetRegisteredMsgs())
            nights.push_back(static_cast<SQelEventNightEffect*>(msg.pData)->bOn);
        if (msg.Id == g_EventMap.GetRegisteredMsgs()) {
            const auto* map = static_cast<SVyrEventMap*>(msg.pData);
            maps.emplace_back(map->iType, map->uiValue);
        }
    };
    // The flag is the last of the seven bytes.
    Bytes zone = Body(5006, 7);
    zone[6] = 1;
    Dispatch(zone);
    EXPECT_EQ(nights, std::vector<std::int32_t>{1});

    Bytes fog = Body(5500, 8);
    const std::uint16_t refused = 501;
    // The result is at 2 and the object at 4. The refused reply goes first, when an empty list can
    // still prove that it raised nothing.
    std::memcpy(&fog[2], &refused, 2);
    Dispatch(fog);
    EXPECT_TRUE(maps.empty());
    const std::uint16_t success = 500;
    const std::uint32_t object = 0xABCD1234;
    std::memcpy(&fog[2], &success, 2);
    std::memcpy(&fog[4], &object, 4);
    // Taken after the refusal, so a message raised by that reply is not counted as the success's
    // own.
    const int messagesBefore = recorder.Count(g_EventSysMsg);
    Dispatch(fog);
    EXPECT_EQ(maps, (std::vector<std::pair<std::int32_t, std::uint32_t>>{{4, object}}));
    EXPECT_EQ(recorder.Count(g_EventSysMsg), messagesBefore + 1);
}

} // namespace

namespace {

// The server's records are limited three ways: by the claimed count, by the records in the body
// and by the 48 places of the bar. The smallest of the three is kept.
TEST_F(GameEntryTest, QuickSlotsAreCopiedWithinTheBodyAndTheirRoom)
{
    constexpr std::size_t kWire = 10;
    sltest::Recorder recorder({&g_EventQuickSlotInfo});
    // In order: an honest count, five claimed with three present, more than the bar can hold, and
    // records present that the count does not claim. An empty list still counts as received.
    const struct {
        std::uint8_t claimed;
        std::size_t present;
        std::uint8_t kept;
    } cases[] = {{2, 2, 2}, {5, 3, 3}, {60, 60, 48}, {0, 4, 0}};
    for (const auto& c : cases) {
        Bytes body = Body(5218, 3 + c.present * kWire);
        body[2] = c.claimed;
        // Slot ids stay within 0 to 47 even with 60 records. The first 48 ids equal their index,
        // so the last record kept must carry kept - 1.
        for (std::size_t i = 0; i < c.present; ++i)
            body[3 + i * kWire + 4] = static_cast<std::uint8_t>(i % 48); // the slot id
        // Cleared each time, otherwise the first row's flag would satisfy the check for all later
        // ones.
        sl.GetAvatarInfo()->bSetQuickSlotInfo = 0;
        Dispatch(body);
        const _SAvatarInfo& info = *sl.GetAvatarInfo();
        EXPECT_EQ(info.byQuickSlotInfoCount, c.kept) << int(c.claimed);
        EXPECT_EQ(info.bSetQuickSlotInfo, 1) << int(c.claimed);
        // With nothing kept, kept - 1 would index before the array.
        if (c.kept) {
            EXPECT_EQ(VyrReadKeptQuickSlot(info.abyQuickSlotInfo[c.kept - 1]).bySlot, c.kept - 1);
        }
    }
    EXPECT_EQ(recorder.Count(g_EventQuickSlotInfo), 0) << "no avatar object yet";
}

// Before the avatar exists a slot the server empties leaves the kept list,
// so the bar never fills it; the other slots stay.
TEST_F(GameEntryTest, AnEmptiedSlotLeavesTheKeptListBeforeTheAvatar)
{
    sltest::Recorder recorder({&g_EventQuickSlotDelNfy});
    // The first three rows empty each kept slot in turn, at the middle, start and end of the list.
    // Slot 9 is not in the list and 0xFF is no slot, so both leave it whole.
    const struct {
        std::uint8_t emptied;
        std::vector<std::uint8_t> left;
    } cases[] = {{5, {3, 47}}, {3, {5, 47}}, {47, {3, 5}}, {9, {3, 5, 47}}, {0xFF, {3, 5, 47}}};
    for (const auto& c : cases) {
        _SAvatarInfo& info = *sl.GetAvatarInfo();
        // The list is rebuilt for each row, because the row before may have taken an entry out of
        // it.
        info.bSetQuickSlotInfo = 1;
        info.byQuickSlotInfoCount = 3;
        VyrKeepQuickSlot(info.abyQuickSlotInfo[0], 100, 3, 1, 0);
        VyrKeepQuickSlot(info.abyQuickSlotInfo[1], 200, 5, 0, 0x7003);
        VyrKeepQuickSlot(info.abyQuickSlotInfo[2], 300, 47, 3, 0);
        Bytes body = Body(5217, 3);
        body[2] = c.emptied;
        Dispatch(body);
        // Entries marked deleted are skipped while the count is followed, so the test accepts a
        // removal that marks the entry as well as one that closes the gap.
        std::vector<std::uint8_t> left;
        for (int i = 0; i < info.byQuickSlotInfoCount; ++i)
            if (const SQuickSlotKept kept = VyrReadKeptQuickSlot(info.abyQuickSlotInfo[i]);
                kept.bySlot != VYR_QUICK_SLOT_DELETED)
                left.push_back(kept.bySlot);
        EXPECT_EQ(left, c.left) << int(c.emptied);
    }
    EXPECT_EQ(recorder.Count(g_EventQuickSlotDelNfy), 0) << "no avatar object yet: no bar to redraw";
}

// The server's 10-byte record (u32 table id, u8 slot, u8 kind, u32 item
// serial) is kept in 5 bytes: the object the slot names, then the slot id
// with its kind in the top two bits.
TEST_F(GameEntryTest, AQuickSlotRecordIsKeptInFiveBytesWithTheObjectItNames)
{
    static_assert(VYR_QUICK_SLOT_SIZE == 5);
    // The fifth byte is slot | kind << 6: slot 1 with kind 1 gives 0x41, slot 47 with kind 2 gives
    // 0xAF, slot 12 with kind 3 gives 0xCC. Kind 4 has no room in two bits and is kept as an item
    // naming no object. Slot 48 is past the last slot, 47, so the whole byte becomes 0xFF, and
    // reading it back gives no object although the 9 is still stored.
    const struct Case {
        const char* what;
        std::uint32_t tblidx;
        std::uint8_t slot, type;
        std::uint32_t serial;
        std::uint8_t kept[5];
        SQuickSlotKept read;
    } cases[] = {
        {"item by serial", 0x11223344, 5, 0, 0xA0B0C0D0, {0xD0, 0xC0, 0xB0, 0xA0, 5}, {0xA0B0C0D0, 5, 0}},
        {"skill by table id", 0x00010203, 1, 1, 0x99, {0x03, 0x02, 0x01, 0x00, 0x41}, {0x00010203, 1, 1}},
        {"combo skill", 7, 47, 2, 0, {7, 0, 0, 0, 0x80 | 47}, {7, 47, 2}},
        {"action", 9, 12, 3, 0, {9, 0, 0, 0, 0xC0 | 12}, {9, 12, 3}},
        {"unknown kind: an item no serial names", 9, 3, 4, 0x55, {0xFF, 0xFF, 0xFF, 0xFF, 3}, {0xFFFFFFFF, 3, 0}},
        {"slot past the bar: deleted", 9, 48, 1, 0, {9, 0, 0, 0, 0xFF}, {0xFFFFFFFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        Bytes body = Body(5218, 3 + 10);
        body[2] = 1;
        // Written byte by byte with the low byte first. The record starts at 3, so the table id
        // fills 3 to 6, the slot and kind 7 and 8, and the serial 9 to 12.
        for (int i = 0; i < 4; ++i) {
            body[3 + i] = static_cast<std::uint8_t>(c.tblidx >> (8 * i));
            body[9 + i] = static_cast<std::uint8_t>(c.serial >> (8 * i));
        }
        body[7] = c.slot;
        body[8] = c.type;
        Dispatch(body);
        const _SAvatarInfo& info = *sl.GetAvatarInfo();
        ASSERT_EQ(info.byQuickSlotInfoCount, 1) << c.what;
        // The raw bytes are checked besides the reader's answer: a writer and reader that were
        // wrong in the same way would still agree with each other.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(info.abyQuickSlotInfo[0][i], c.kept[i]) << c.what << " byte " << i;
        const SQuickSlotKept read = VyrReadKeptQuickSlot(info.abyQuickSlotInfo[0]);
        EXPECT_EQ(read.uiObject, c.read.uiObject) << c.what;
        EXPECT_EQ(read.bySlot, c.read.bySlot) << c.what;
        EXPECT_EQ(read.byType, c.read.byType) << c.what;
    }
}

} // namespace

namespace {

// Four kinds of list share one layout, a count at 2 and fixed-size records from 3. The claimed
// count, the body and the room of the array each have a row in which they are the limit.
TEST_F(GameEntryTest, CountedAvatarRecordsAreCutToTheBodyAndTheirRoom)
{
    _SAvatarInfo& info = *sl.GetAvatarInfo();
    // The rooms show in the rows that overflow them: 2 for 5003, 32 for 5004 and 30 for 5011. The
    // pointers name the count and the first record, so one loop serves all four arrays.
    const struct {
        std::uint16_t opcode;
        std::size_t size;
        std::uint8_t claimed;
        std::size_t present;
        std::uint8_t kept;
        const std::uint8_t* count;
        const std::uint8_t* first;
    } cases[] = {
        {5003, VYR_QZB_INFO_SIZE, 2, 2, 2, &info.byQZBSkillCount, info.abyQZBSkillInfo[0]},
        {5003, VYR_QZB_INFO_SIZE, 9, 9, 2, &info.byQZBSkillCount, info.abyQZBSkillInfo[0]},
        {5004, VYR_BUFF_INFO_SIZE, 40, 3, 3, &info.byBuffCount, info.abyBuffInfo[0]},
        {5004, VYR_BUFF_INFO_SIZE, 255, 40, 32, &info.byBuffCount, info.abyBuffInfo[0]},
        {5011, VYR_QUEST_PROGRESS_SIZE, 31, 31, 30, &info.byQuestProgressCount, info.abyQuestProgress[0]},
        {5012, VYR_QUEST_INVENTORY_SIZE, 4, 1, 1, &info.byQuestInventoryCount, info.abyQuestInventory[0]},
        {5012, VYR_QUEST_INVENTORY_SIZE, 0, 5, 0, &info.byQuestInventoryCount, info.abyQuestInventory[0]},
    };
    for (const auto& c : cases) {
        Bytes body = Body(c.opcode, 3 + c.present * c.size);
        body[2] = c.claimed;
        // The first byte of a record tells its index. With 32 kept out of 40 the last must read
        // 0x10 + 31 = 0x2F; a wrong record size or start gives another value.
        for (std::size_t i = 0; i < c.present; ++i)
            body[3 + i * c.size] = static_cast<std::uint8_t>(0x10 + i);
        Dispatch(body);
        EXPECT_EQ(*c.count, c.kept) << c.opcode << " claiming " << int(c.claimed);
        if (c.kept) {
            // The records are stepped through as one flat run of bytes, which relies on each array
            // holding its rows back to back at exactly the size in the table.
            EXPECT_EQ(c.first[(c.kept - 1) * c.size], 0x10 + c.kept - 1) << c.opcode;
        }
    }

    // No count here: the block follows the opcode directly, and its last byte shows that it was
    // copied to the end.
    Bytes complete = Body(5010, 2 + VYR_QUEST_COMPLETE_SIZE);
    complete.back() = 0x5A;
    Dispatch(complete);
    EXPECT_EQ(info.abyQuestComplete[VYR_QUEST_COMPLETE_SIZE - 1], 0x5A);
    Bytes fog = Body(5499, 12);
    // The flags start at 2, so the body's last byte, 11, lands in flag byte 9.
    fog[11] = 0x81;
    Dispatch(fog);
    EXPECT_EQ(info.abyWarFogFlag[9], 0x81);

    Bytes passive = Body(5409, 24);
    passive[2] = 7;
    passive[23] = 3;
    // Sent twice on purpose: the same effect is appended again, not merged with the first.
    Dispatch(passive);
    Dispatch(passive);
    ASSERT_EQ(sl.GetPassiveEffects().size(), 2u);
    EXPECT_EQ(sl.GetPassiveEffects().back().uiSkillIndex, 7u);
    EXPECT_EQ(sl.GetPassiveEffects().back().byValue2, 3);
}

} // namespace

namespace {

// A variable outside the fixture, because the stage link takes a function that captures nothing.
// Null means that no stage is active.
const char* GameEntryStage = nullptr;

// A world information body: position, direction, the world record with its
// world id, table index and rule type, and the dojo records given.
Bytes WorldInfo(std::uint32_t worldId, std::uint8_t rule, std::uint8_t claimedDojos,
                std::vector<std::array<std::uint8_t, 15>> dojos)
{
    // 51 fixed bytes, then 15 for each dojo given. The claimed count is a separate argument so
    // that a test can make it disagree with the records.
    Bytes body = Body(5005, 51 + dojos.size() * 15);
    const float where[6] = {1.5f, 2.5f, 3.5f, 0.0f, 0.0f, 1.0f};
    std::memcpy(&body[2], where, sizeof where);
    std::memcpy(&body[26], &worldId, 4);
    // Table index and trigger offset are derived from the world id but never equal to it: world 7
    // gets 107 and 0x40007. Reading one field for another therefore shows.
    const std::uint32_t table = worldId + 100;
    std::memcpy(&body[30], &table, 4);
    const std::uint32_t triggerOffset = 0x40000 + worldId;
    std::memcpy(&body[34], &triggerOffset, 4);
    body[38] = rule;
    body[50] = claimedDojos;
    for (std::size_t i = 0; i < dojos.size(); ++i)
        std::memcpy(&body[51 + i * 15], dojos[i].data(), 15);
    return body;
}

// The id is at 4, the level at 8 and the emblem's six bytes at 9 to 14, numbered 0xB0 to 0xB5 so
// that their order can be followed into the scene. The first four bytes stay zero.
std::array<std::uint8_t, 15> DojoRecord(std::uint32_t id, std::uint8_t level)
{
    std::array<std::uint8_t, 15> r{};
    std::memcpy(&r[4], &id, 4);
    r[8] = level;
    for (std::uint8_t b = 0; b < 6; ++b)
        r[9 + b] = static_cast<std::uint8_t>(0xB0 + b);
    return r;
}

// Adds what the world information needs beyond the packets: an active scene that takes the dojos,
// and a stage name that each test can set.
class WorldInfoTest : public GameEntryTest
{
protected:
    void SetUp() override
    {
        GameEntryTest::SetUp();
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        // The name outlives a test, so it is reset before the link makes it visible.
        GameEntryStage = nullptr;
        Vyr_LinkActiveStageName([] { return GameEntryStage; });
    }
    void TearDown() override
    {
        Vyr_LinkActiveStageName(nullptr);
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        // World information pauses the shared pump, so it is started again after each of these
        // tests.
        CPacketProc::GetInstance()->ActivePop(1);
        GameEntryTest::TearDown();
    }
    // A scene that was never created still holds the dojos it is told of.
    struct DojoScene : CQelPLVisualManager {
        CQelPLDojoContainer dojos;
        CQelPLDojoContainer* GetDojoContainer() override { return &dojos; }
    } scene;
};

// The world information is copied whole, the dojos registered by the world's
// rule (emblem layers before their colours), and in the game stage only a
// change of world id counts as a world change.
TEST_F(WorldInfoTest, TheWorldIsCopiedItsDojosRegisteredAndAChangeOfWorldTold)
{
    sltest::Recorder changes({&g_EventWorldChange});
    std::vector<std::int32_t> changed;
    changes.onMessage = [&](RWS::CMsg& msg) {
        changed.push_back(static_cast<SQelEventWorldChange*>(msg.pData)->bWorldChange);
    };
    // Three dojos claimed, two present: the count follows the body.
    Dispatch(WorldInfo(7, 2, 3, {DojoRecord(11, 4), DojoRecord(12, 5)}));
    const _SAvatarInfo& info = *sl.GetAvatarInfo();
    float where[6];
    // Twelve bytes are three floats, copied out to be read as such: where[1] is the position's
    // second value, where[5] the direction's third.
    std::memcpy(where, info.vCurLoc, 12);
    std::memcpy(where + 3, info.vCurDir, 12);
    EXPECT_EQ(where[1], 2.5f);
    EXPECT_EQ(where[5], 1.0f);
    EXPECT_EQ(+info.sWorldInfo.tblidx, 107u);
    EXPECT_EQ(Logic_GetActiveWorldId(), 7u);
    EXPECT_EQ(Logic_GetActiveWorldTableId(), 107u);
    EXPECT_EQ(Logic_GetCurrentWorldTriggerOffsetHandle(), 0x40007u) << "the world's trigger objects count from it";
    EXPECT_EQ(+info.byDojoCount, 2);
    SQelPLDojoProp dojo;
    ASSERT_TRUE(scene.GetDojoContainer()->GetDojo(12, &dojo));
    EXPECT_EQ(dojo.iLevel, 5);
    // The record gives each layer followed by its colour, and this list gives the three layers
    // first. 0xB0 to 0xB5 therefore come out as B0, B2, B4 and then B1, B3, B5.
    const std::uint8_t emblem[6] = {dojo.sEmblem.byTypeA,      dojo.sEmblem.byTypeB,      dojo.sEmblem.byTypeC,
                                    dojo.sEmblem.byTypeAColor, dojo.sEmblem.byTypeBColor, dojo.sEmblem.byTypeCColor};
    EXPECT_EQ(std::vector<std::uint8_t>(emblem, emblem + 6),
              (std::vector<std::uint8_t>{0xB0, 0xB2, 0xB4, 0xB1, 0xB3, 0xB5}));

    GameEntryStage = "Game";
    // A dojo world with two dojos: both go to the dojo world's entry, the
    // earlier dojos are gone.
    sltest::ReportCapture reports;
    // The same world id with rule 3. The report tells that there is more than one dojo, yet both
    // are registered in turn, so the dojo world's entry ends with the second one's level 3.
    Dispatch(WorldInfo(7, 3, 2, {DojoRecord(21, 2), DojoRecord(22, 3)}));
    EXPECT_NE(reports.Text().find("A dogo world must have one dojo."), std::string::npos);
    EXPECT_FALSE(scene.GetDojoContainer()->GetDojo(12, nullptr));
    ASSERT_TRUE(scene.GetDojoContainer()->GetDojoWorld(&dojo));
    EXPECT_EQ(dojo.iLevel, 3);
    // Now the id changes from 7 to 8. Together with the packet before, the events read 0 for the
    // same world and 1 for another.
    Dispatch(WorldInfo(8, 2, 0, {}));
    EXPECT_EQ(changed, (std::vector<std::int32_t>{0, 1}));
    // The record's first four bytes are the world id; the previous record must still hold 7 while
    // the current one holds 8.
    EXPECT_EQ(std::memcmp(info.abyPrevWorldRecord, info.abyWorldRecord, 4) != 0, true);
}

// Outside the game the world information ends the character screen and keeps
// the selected character's name under option 1000.
TEST_F(WorldInfoTest, EnteringFromTheCharacterScreenKeepsTheCharactersName)
{
    sLOBBY_CHARACTER* character = prottest::SelectLobbyCharacter(2, 0, 5);
    ASSERT_NE(character, nullptr);
    // Eight bytes are the four UTF-16 letters without their terminator, so the name ends where the
    // summary's own zeros follow. The stored option is a narrow string.
    std::memcpy(character->tSummary.awchName, u"Kaya", 8);
    SVyrStageStateLink link;
    link.pfnGetCurrentState = [] { return int{CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE}; };
    Vyr_LinkCharStageState(link);
    GameEntryStage = "Character";
    prottest::StageRequests stages;
    // The stage requests are queued by the packet and seen only after the queue has run.
    Dispatch(WorldInfo(7, 0, 0, {}));
    RunQueue();
    EXPECT_EQ(stages.got, (std::vector<std::string>{"delete Character", "create Game"}));
    EXPECT_EQ(GetQelStorageManager()->GetStringData(1000), "Kaya");
    Vyr_LinkCharStageState({});
    CLobbyManager::DestoryInstance();
}

// The stage link takes functions without captures, so the state to report and the changes received
// are kept outside the test.
int g_charStageState = 0;
std::vector<int> g_charStageChanges;

// The character screen goes into the world only from the two states that
// wait for it: the game server's answer and the tutorial's queue.
TEST_F(WorldInfoTest, OnlyACharacterScreenWaitingForTheWorldGoesIntoIt)
{
    struct Case {
        int state;
        bool enters;
    };
    // The two states that wait come first; the other three must neither change the state nor
    // request a stage, even though the packet is the same.
    const Case cases[] = {{CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE, true},
                          {CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL, true},
                          {CHAR_STAGE_STATE_SELECT_IDLE, false},
                          {CHAR_STAGE_STATE_SUCCESS_ENTER_GAME, false},
                          {CHAR_STAGE_STATE_READY_ENTER_TUTORIAL, false}};
    SVyrStageStateLink link;
    link.pfnGetCurrentState = [] { return g_charStageState; };
    link.pfnChangeState = [](int state) { g_charStageChanges.push_back(state); };
    Vyr_LinkCharStageState(link);
    GameEntryStage = "Character";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        g_charStageState = c.state;
        g_charStageChanges.clear();
        // Made inside the loop, so each row sees only its own requests, and the queue is run
        // before the row ends so that none is left for the next one.
        prottest::StageRequests stages;
        Dispatch(WorldInfo(7, 0, 0, {}));
        RunQueue();
        EXPECT_EQ(g_charStageChanges, c.enters ? std::vector<int>{CHAR_STAGE_STATE_STATE_END} : std::vector<int>{});
        EXPECT_EQ(stages.got, c.enters ? (std::vector<std::string>{"delete Character", "create Game"})
                                       : std::vector<std::string>{});
    }
    Vyr_LinkCharStageState({});
}

// Each world rule enters its world concept, after the concepts of the last
// world have been left; a dojo world only while a scramble is under way. The
// concepts whose content does not exist yet are refused by the concepts.
TEST_F(WorldInfoTest, TheWorldsRuleEntersItsConceptAndReleasesTheObjectSounds)
{
    // The object sounds are released through the sound layer, which is up.
    ASSERT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
    {
        // An inner scope, so that the recorder and the concepts are gone before the sound manager
        // is released below.
        sltest::Recorder sounds({&g_EventSoundReleaseObjectGroup});
        CQelWorldConcept concepts;
        // Makes the tutorial's concept available; it has to be linked before the first row asks
        // for rule 7.
        CQelWorldConceptTutorial::LinkMaker();
        GameEntryStage = "Game";
        // The rows run through one set of concepts, so each also tests leaving the one before:
        // after rule 6 has entered its concept, rule 0 must leave none active. Rule 3, the dojo
        // world, enters none here, as no scramble is under way.
        const struct {
            std::uint8_t rule;
            EWorldPlayConcept entered; // WORLD_CONCEPT_FIRST_GRADE: none
            bool refused;
        } cases[] = {
            {7, WORLD_PLAY_TUTORIAL, false},       {6, WORLD_PLAY_TIME_MACHINE, false},
            {0, WORLD_CONCEPT_FIRST_GRADE, false}, {2, WORLD_CONCEPT_FIRST_GRADE, false},
            {3, WORLD_CONCEPT_FIRST_GRADE, false}, {1, WORLD_PLAY_RANK_BATTLE, false},
            {5, WORLD_PLAY_PARTY_DUNGEON, false},  {9, WORLD_PLAY_TOLVAR, false},
            {12, WORLD_PLAY_ZQH, false},           {14, WORLD_PLAY_QWXJ, false},
        };
        int released = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "rule " << int(c.rule));
            sltest::ReportCapture reports;
            Dispatch(WorldInfo(7, c.rule, 0, {}));
            // Exactly one release for each world information, although the world id stays 7 and
            // only the rule differs.
            EXPECT_EQ(sounds.Count(g_EventSoundReleaseObjectGroup), ++released);
            EXPECT_EQ(reports.Text().find("find not id") != std::string::npos, c.refused);
            const bool none = c.entered == WORLD_CONCEPT_FIRST_GRADE || c.refused;
            EXPECT_EQ(concepts.IsActivePlayGrade(WORLD_CONCEPT_FIRST_GRADE), !none);
            if (!none) {
                EXPECT_TRUE(concepts.IsActivePlayConcept(c.entered));
            }
            // The tutorial world is entered in the server's game state 3.
            if (auto* tutorial =
                    dynamic_cast<CQelWorldConceptTutorial*>(concepts.GetWorldConceptController(c.entered))) {
                EXPECT_EQ(tutorial->GetClientState(), 4);
            }
        }
    }
    CQelSoundManager::GetInstance()->Release();
}

// The time-machine quest takes the server's quest state from the world record,
// a tournament arena its match type from the rule and starts running.
TEST_F(WorldInfoTest, TheEnteredConceptsTakeTheirStateFromTheWorldRecord)
{
    CQelWorldConcept concepts;
    CQelWorldConceptTutorial::LinkMaker();
    GameEntryStage = "Game";
    Bytes quest = WorldInfo(7, 6, 0, {});
    // The quest state is at 48 in the body. The client's state is one above it, 8 giving 9, as the
    // tutorial's is 4 for the server's 3.
    quest[48] = 8;
    Dispatch(quest);
    auto* vur = static_cast<CQelWorldConceptVUR*>(concepts.GetWorldConceptController(WORLD_PLAY_TIME_MACHINE));
    ASSERT_NE(vur, nullptr);
    EXPECT_EQ(vur->GetClientState(), 9);
    // The match type is the rule less 8, so 8, 9 and 10 give 0, 1 and 2, each already in state 2.
    for (std::uint8_t rule : {8, 9, 10}) {
        Dispatch(WorldInfo(7, rule, 0, {}));
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts.GetWorldConceptController(WORLD_PLAY_TOLVAR));
        ASSERT_NE(match, nullptr) << int(rule);
        EXPECT_EQ(match->GetQVTType(), rule - 8);
        EXPECT_EQ(match->GetState(), 2);
        EXPECT_EQ(match->GetMatchTbl(), nullptr) << "no world table here";
    }
    // The arena worlds replaced the quest's world, so its concept has been left. The pointer taken
    // from it above must not be used from here on.
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_TIME_MACHINE), nullptr);
}

// The replies that end a wait remove the "connecting" box; the world
// information only while the character screen waits for it, the queue count
// only when no one is ahead.
TEST_F(WorldInfoTest, TheRepliesThatEndAWaitRemoveTheConnectingBox)
{
    // Static, because the link takes a function without captures and this one has to count.
    static int removed = 0;
    Vyr_LinkNetConnectBoxDelete([] { ++removed; });
    // Writes a value of whatever width the caller gives it, so the type at the call decides how
    // many bytes change: two for a result, four for the queue's count.
    auto withValue = [](std::uint16_t opcode, std::size_t size, std::size_t at, auto value) {
        Bytes body = Body(opcode, size);
        std::memcpy(&body[at], &value, sizeof value);
        return body;
    };
    auto refusedBody = [&](std::uint16_t opcode, std::size_t size) {
        return withValue(opcode, size, 2, std::uint16_t{501});
    };
    // Most results are at 2, but the 3022 has its own at 6. A 3017 removes the box at count 0 and
    // leaves it at 3. The 3016 and 3018 appear with a refusal and with another result, and both
    // remove it.
    const struct {
        Bytes body;
        const char* stage;
        int removes;
    } cases[] = {
        {refusedBody(5021, 79), "Character", 1},
        {WorldInfo(7, 0, 0, {}), "Character", 1},
        {WorldInfo(7, 0, 0, {}), "Game", 0},
        {refusedBody(5048, 21), "Game", 1},
        {Body(5261, 4), "Character", 1},
        {refusedBody(5262, 4), "Character", 1},
        {refusedBody(3008, 91), "Character", 1},
        {refusedBody(3010, 4), "Character", 1},
        {refusedBody(3016, 4), "Character", 1},
        {withValue(3016, 4, 2, std::uint16_t{229}), "Character", 1},
        {withValue(3017, 6, 2, std::uint32_t{0}), "Character", 1},
        {withValue(3017, 6, 2, std::uint32_t{3}), "Character", 0},
        {refusedBody(3018, 4), "Character", 1},
        {withValue(3018, 4, 2, std::uint16_t{200}), "Character", 1},
        {withValue(3022, 8, 6, std::uint16_t{501}), "Character", 1},
    };
    for (const auto& c : cases) {
        removed = 0;
        GameEntryStage = c.stage;
        Dispatch(c.body);
        // The opcode is put together from the first two bytes, low byte first, to name the failing
        // row.
        EXPECT_EQ(removed, c.removes) << (c.body[0] | c.body[1] << 8) << " in " << c.stage;
    }
    Vyr_LinkNetConnectBoxDelete(nullptr);
    // Some of these replies may have asked for a stage change; running the queue here keeps such
    // work from reaching the next test.
    RunQueue();
}

// Entered from the character screen, the game-enter reply tells whether the
// character enters for the first time (and marks it entered), and keeps the
// channel and farm it enters; in the game it leaves them alone.
TEST_F(WorldInfoTest, EnteringFromTheCharacterScreenMarksTheFirstEntry)
{
    // The first argument is the server farm: it returns as the lobby asked for next and as the
    // last farm remembered.
    sLOBBY_CHARACTER* character = prottest::SelectLobbyCharacter(2, 1, 5);
    ASSERT_NE(character, nullptr);
    CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(2);
    SVyrStageStateLink link;
    link.pfnGetSelectedChannel = [] { return 4; };
    Vyr_LinkCharStageState(link);
    Bytes accepted = Body(5021, 79);
    const std::uint16_t success = 500;
    std::memcpy(&accepted[2], &success, 2);

    GameEntryStage = "Character";
    Dispatch(accepted);
    EXPECT_EQ(global.m_bFirstEntry, 1);
    EXPECT_EQ(character->tSummary.reserved2[0], 1) << "marked entered";
    EXPECT_EQ(lobby->GetCurrentChannel(), 4);
    EXPECT_EQ(global.m_byLastServerFarm, 2);
    // The same reply again: the mark left on the character by the first one now makes this a later
    // entry.
    Dispatch(accepted);
    EXPECT_EQ(global.m_bFirstEntry, 0);

    // 7 and 9 are values that the replies above did not write, and the link now offers channel 6.
    // If the reply acted in the game stage too, at least one of the three checks would change.
    global.m_bFirstEntry = 7;
    global.m_byLastServerFarm = 9;
    link.pfnGetSelectedChannel = [] { return 6; };
    Vyr_LinkCharStageState(link);
    GameEntryStage = "Game";
    Dispatch(accepted);
    EXPECT_EQ(global.m_bFirstEntry, 7);
    EXPECT_EQ(global.m_byLastServerFarm, 9);
    EXPECT_EQ(lobby->GetCurrentChannel(), 4);
    Vyr_LinkCharStageState({});
    RunQueue();
    CLobbyManager::DestoryInstance();
}

// The tutorial queue: the waiting number as a formatted alarm, a refused
// cancel as the result's alarm, an accepted one silent.
TEST_F(GameEntryTest, TheTutorialQueueShowsTheWaitingNumber)
{
    sltest::Recorder recorder({&g_EventFormatSysMsg, &g_EventSysMsg});
    std::vector<std::string> got;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventFormatSysMsg.GetRegisteredMsgs()) {
            const auto* p = static_cast<SQelEventFormatSysMsg*>(msg.pData);
            // The number is shown only when the message has exactly one argument; with none or
            // several the text ends in 0 and the comparison with 12 fails.
            got.push_back(p->strMsg + " " + std::to_string(p->args.size() == 1 ? p->args[0].ullValue : 0));
        } else
            got.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    Bytes wait = Body(5261, 4);
    wait[2] = 12;
    Dispatch(wait);
    Bytes cancel = Body(5262, 4);
    const std::uint16_t success = 500, refused = 501;
    std::memcpy(&cancel[2], &success, 2);
    Dispatch(cancel);
    std::memcpy(&cancel[2], &refused, 2);
    Dispatch(cancel);
    // Three packets and two messages: the waiting number and the refused cancel. The accepted
    // cancel between them adds nothing.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "DST_TUTORIAL_WAITING_NUMBER 12");
}

// A teleport to another game server asks only for the change; a failed one
// does nothing at all.
TEST_F(GameEntryTest, ATeleportToAnotherServerOnlyAsksForTheChange)
{
    sltest::Recorder revived({&g_EventSobRevivalNotify});
    Bytes reply = Body(5054, 38);
    const std::uint16_t failed = 501;
    std::memcpy(&reply[2], &failed, 2);
    // Byte 33 says that the place is on another server. It is set for the failed reply too, so the
    // result must be looked at before it.
    reply[33] = 1;
    Dispatch(reply);
    EXPECT_TRUE(gameSender.sent.empty());
    EXPECT_TRUE(revived.got.empty()) << "a failure shows nothing";
    const std::uint16_t ok = 500;
    std::memcpy(&reply[2], &ok, 2);
    Dispatch(reply);
    ASSERT_EQ(gameSender.sent.size(), 1u);
    // The opcode alone is compared: 4018 asks for the change of server, and nothing else has been
    // sent with it.
    EXPECT_EQ(gameSender.sent[0][0] | (gameSender.sent[0][1] << 8), 4018);
    EXPECT_EQ(revived.got.size(), 1u);

    // Within the same server the new place is kept and the avatar enters the world again.
    reply[33] = 0;
    const float to[3] = {30.0f, 1.0f, -4.0f};
    // The new place is at 4. In this case the request is 4041, the same one that ends the avatar's
    // information.
    std::memcpy(&reply[4], to, sizeof to);
    gameSender.sent.clear();
    Dispatch(reply);
    ASSERT_EQ(gameSender.sent.size(), 1u);
    EXPECT_EQ(gameSender.sent[0][0] | (gameSender.sent[0][1] << 8), 4041);
    EXPECT_FLOAT_EQ(sl.GetAvatarInfo()->vCurLoc[0], 30.0f);
    EXPECT_FLOAT_EQ(sl.GetAvatarInfo()->vCurLoc[2], -4.0f);
}

// The pet's information keeps its index and its three parts back to back, the
// tail cut to the bytes present; its end of summoning forgets the pet.
TEST_F(GameEntryTest, ThePetsProfileIsKeptWithItsTailCutToTheBody)
{
    // The profile's 306 bytes fill 7 to 312, the length stands at 313, the 51 bytes run from 315
    // to 365 and the tail starts at 366, here with ten bytes.
    Bytes info = Body(5219, 366 + 10);
    info[2] = 0x71;
    info[6] = 0x02;     // the pet's index among the avatar's pets
    info[7 + 9] = 0x42; // the owner, at offset 9 of the profile
    info[315] = 0xAB;   // the 51 bytes' first
    info[366] = 0xCD;   // the tail's first
    // The length covers the 51 bytes and the tail, so it claims a tail of 400 where the body has
    // 10.
    const std::uint16_t claimed = 51 + 400;
    std::memcpy(&info[313], &claimed, 2);
    Dispatch(info);
    EXPECT_EQ(sl.GetPetSerial(), 0x71u);
    EXPECT_EQ(sl.GetPetIndex(), 0x02u);
    EXPECT_EQ(sl.GetPetProfileOwner(), 0x42u);
    ASSERT_EQ(sl.GetPetProfileSize(), 306u + 51u + 10u) << "only the tail bytes present";
    // The length field is not kept, so byte 315 of the body moves to 306, directly behind the
    // profile, and the tail begins at 306 + 51 = 357.
    EXPECT_EQ(sl.GetPetProfile()[306], 0xAB);
    EXPECT_EQ(sl.GetPetProfile()[357], 0xCD);
    Dispatch(Body(5222));
    EXPECT_EQ(sl.GetPetSerial(), 0xFFFFFFFFu);
}

// A refused revival says why; an accepted one closes every revival question.
TEST_F(GameEntryTest, ARevivalClosesItsQuestionsOrSaysWhyNot)
{
    // Static for the link's function, which captures nothing. It keeps its contents if the test is
    // run again in one process, hence the clear.
    static std::vector<std::string> closed;
    closed.clear();
    SVyrDialogLink link;
    link.pfnDeleteMsgBox = [](const char* key) { closed.emplace_back(key); };
    Vyr_LinkDialogs(link);
    std::vector<std::string> said;
    sltest::Recorder messages({&g_EventSysMsg});
    messages.onMessage = [&](RWS::CMsg& msg) { said.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
    Bytes reply = Body(5053, 4);
    const std::uint16_t failed = 501;
    std::memcpy(&reply[2], &failed, 2);
    // The refusal goes first, while an empty list can still show that it closed no question.
    Dispatch(reply);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(said.size(), 1u);
    const std::uint16_t ok = 500;
    std::memcpy(&reply[2], &ok, 2);
    Dispatch(reply);
    // Unlinked before the assertion below, which would leave the test at once on a failure and
    // skip anything after it.
    Vyr_LinkDialogs({});
    // The number and both ends of the list are checked, so a question added or dropped shows, as
    // does a change of the first or last one.
    ASSERT_EQ(closed.size(), 7u);
    EXPECT_EQ(closed.front(), "DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO");
    EXPECT_EQ(closed.back(), "DST_REGEN_PLAYER_QWXJ");
}

} // namespace
