// The senders: payloads filled in field order, copies where the caller's
// record may go away, names cut to their room, and posted deletions.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "core/QelCoreApi.h"
#include "core/QelEventQueue.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using sltest::Recorder;

// Takes set-up and tear-down unchanged from SLFixture. The tests share one pattern: link a
// Recorder to the messages under test, set onMessage, then call the senders. What a test needs
// from a payload is mostly copied out inside the callback, since the payload need not outlive the
// delivery.
class GeneratorTest : public sltest::SLFixture
{};

TEST_F(GeneratorTest, ProjectileNamesAreCutToTheirRoom)
{
    Recorder recorder({&g_EventSobCreate});
    std::string bone, second;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        auto* p = static_cast<SQelEventSobProjectileCreate*>(msg.pData);
        EXPECT_EQ(p->hSerialId, INVALID_SERIAL_ID);
        EXPECT_EQ(p->uiBehavior, 2001u);
        bone = p->chBoneName;
        second = p->chSecondName;
    };
    // Both names are longer than their fields: 40 characters come out as 31 and 50 as 39. The cut
    // must leave a terminator, because the callback reads the fields as C strings.
    const std::string forty(40, 'b'), fifty(50, 's');
    EXPECT_EQ(CQelSLEventGenerator::SobProjectileCreate(9, 1, 2, 2001, 0, 0, 0, 1, forty.c_str(), fifty.c_str(), 0.5f,
                                                        nullptr, 0),
              nullptr); // nobody makes projectiles yet
    EXPECT_EQ(bone, std::string(31, 'b'));
    EXPECT_EQ(second, std::string(39, 's'));
    // A null name and an empty one both have to arrive as an empty string. The strings still hold
    // the names of the first call, so the empty results must come from this one.
    CQelSLEventGenerator::SobProjectileCreate(9, 1, 2, 2001, 0, 0, 0, 0, nullptr, "", 0, nullptr, 0);
    EXPECT_EQ(bone, "");
    EXPECT_EQ(second, "");
}

TEST_F(GeneratorTest, SharedTargetsAndTheClassChangeRightCarryTheirValues)
{
    Recorder recorder({&g_EventShareTargetSelect, &g_EventShareTargetRelease, &g_EventChangeClassAuthorityChangedNfy});
    // The three payload types are flattened into one list in order of arrival. The marking gives
    // two entries, the release and the class change one each, which makes {77, 4, 78, 1}.
    std::vector<std::uint32_t> values;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventShareTargetSelect) {
            const auto& p = *static_cast<SQelEventShareTargetSelect*>(msg.pData);
            values.insert(values.end(), {p.hSerialId, p.byMarkSlot});
        } else if (msg.Id == g_EventShareTargetRelease) {
            values.push_back(static_cast<SQelEventShareTargetRelease*>(msg.pData)->hSerialId);
        } else {
            values.push_back(
                static_cast<std::uint32_t>(static_cast<SQelEventChangeClassAuthorityChanged*>(msg.pData)->bAllowed));
        }
    };
    CQelSLEventGenerator::ShareTargetMarking(77, 4);
    CQelSLEventGenerator::ShareTargetRelease(78);
    CQelSLEventGenerator::ChangeClassAuthorityChanged(1);
    EXPECT_EQ(values, (std::vector<std::uint32_t>{77, 4, 78, 1}));
    EXPECT_EQ(recorder.got.size(), 3u);
}

TEST_F(GeneratorTest, MovesOfBothKindsShareOnePayload)
{
    Recorder recorder({&g_EventSobMove, &g_EventSobMoveStop});
    // Each payload is copied, but pPathNode inside it stays a pointer to the sender's nodes, not a
    // copy of them.
    std::vector<SQelEventSobMove> moves;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobMove)
            moves.push_back(*static_cast<SQelEventSobMove*>(msg.pData));
    };
    RwV3d nodes[3] = {};
    // A directed move arrives as move type 0 without path nodes, a move to a destination as type 1
    // with its nodes. A receiver has to look at uiMoveType before it uses the path, which is null
    // for the first kind.
    CQelSLEventGenerator::SobMove(5, 3, 1, {1, 2, 3}, {0, 0, 1}, 77);
    CQelSLEventGenerator::SobDestMove(5, 1, {1, 2, 3}, {9, 9, 9}, 78, 3, nodes);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].uiMoveType, 0u);
    EXPECT_EQ(moves[0].byPathNodeNum, 0);
    EXPECT_EQ(moves[0].pPathNode, nullptr);
    EXPECT_EQ(moves[0].byMoveFlags, 3);
    EXPECT_EQ(moves[1].uiMoveType, 1u);
    EXPECT_EQ(moves[1].byPathNodeNum, 3);
    EXPECT_EQ(moves[1].pPathNode, nodes);
    EXPECT_FLOAT_EQ(moves[1].vDest.x, 9.0f);
}

TEST_F(GeneratorTest, AttackFlagsLandWithTheUpperBitsFirstAndHitsAreCopied)
{
    Recorder recorder({&g_EventSobAttack, &g_EventSobHit});
    SQelEventSobAttack attack{};
    std::uint8_t firstHitByte = 0;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobAttack)
            attack = *static_cast<SQelEventSobAttack*>(msg.pData);
        else
            firstHitByte = static_cast<std::uint8_t>(static_cast<SQelEventSobHit*>(msg.pData)->sHitStuff.uiHitWord);
    };
    // The 30 is the second member and must come out as dwLpRecovered, which shows that the whole
    // structure travels with the attack.
    sVYR_LP_EP_RECOVERED lpEp{1, 30, 0, 0};
    CQelSLEventGenerator::SobAttack(1, 1, 2, 1, 5, 0, 0, 100, 0, 0, lpEp, 9);
    EXPECT_EQ(attack.byAttackResult, 5);
    EXPECT_EQ(attack.bChainAttack, 1);
    EXPECT_EQ(+attack.lpEpRecovered.dwLpRecovered, 30u);
    EXPECT_FLOAT_EQ(attack.vPushDir.x + attack.vPushDir.y + attack.vPushDir.z, 0.0f);
    {
        SHitStuff hit{};
        hit.uiHitWord = 42;
        // The sender gets a pointer, yet the payload has an SHitStuff of its own, so a receiver
        // reads the copy and not the caller's record.
        CQelSLEventGenerator::SobHit(2, &hit);
    }
    EXPECT_EQ(firstHitByte, 42);
}

TEST_F(GeneratorTest, APostedDeletionArrivesAtTheNextCoreUpdateInOrder)
{
    // Posted messages wait in the core's queue until API_CoreUpdate, so the core is started before
    // the first post and terminated at the end of the test.
    API_CoreInit();
    Recorder recorder({&g_EventSobDelete});
    std::vector<std::uint32_t> serials;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        serials.push_back(static_cast<SQelEventSobDelete*>(msg.pData)->hSerialId);
    };
    CQelSLEventGenerator::SobDeletePostMsg(31);
    // The same serial is posted twice on purpose: the queue must not merge equal deletions, so 31
    // arrives two times before 32.
    CQelSLEventGenerator::SobDeletePostMsg(31);
    CQelSLEventGenerator::SobDeletePostMsg(32);
    EXPECT_TRUE(serials.empty());
    API_CoreUpdate(0.016f);
    EXPECT_EQ(serials, (std::vector<std::uint32_t>{31, 31, 32}));
    API_CoreTerminate();
}

// The state record is read when the message arrives, so the receiver sees
// what the record holds at the next core update, not at posting.
TEST_F(GeneratorTest, AServerStatePostedInsideADeliveryArrivesAtTheNextCoreUpdate)
{
    API_CoreInit();
    // The message carries a pointer to this record and no copy, so the record has to stay alive
    // until the update that delivers it.
    auto state = std::make_unique<sCHARSTATE>();
    state->sCharStateBase.byStateID = CHARSTATE_STANDING;
    Recorder recorder({&g_EventSobSit, &g_EventSobServerUpdateState});
    bool delivering = false;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> seen; // serial, state read on arrival
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobSit) {
            // The flag is up only while the posting call runs. If that call delivered at once, the
            // callback would be entered a second time with the flag still set, and the check below
            // would fail.
            delivering = true;
            CQelSLEventGenerator::SobServerUpdateStatePostMsg(44, state.get());
            delivering = false;
            return;
        }
        EXPECT_FALSE(delivering);
        const auto& update = *static_cast<const SQelEventSobServerUpdateState*>(msg.pData);
        EXPECT_EQ(update.pState, state.get());
        seen.emplace_back(update.hSerialId, update.pState->sCharStateBase.byStateID);
    };
    CQelSLEventGenerator::SobSit(44, 1);
    EXPECT_TRUE(seen.empty());
    // Changed between posting and delivery: the receiver must see sitting, although the record
    // said standing when it was posted.
    state->sCharStateBase.byStateID = CHARSTATE_SITTING;
    API_CoreUpdate(0.016f);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{44, CHARSTATE_SITTING}}));
    // A second update must bring nothing, as a posted message leaves the queue once it is
    // delivered.
    API_CoreUpdate(0.016f);
    EXPECT_EQ(seen.size(), 1u);
    API_CoreTerminate();
}

TEST_F(GeneratorTest, BuffAddsCarryTheirOwnCopyOfTheParameterBlockFlaggedOne)
{
    using AddSender = void (*)(std::uint32_t, std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t,
                               const sVYR_BUFF_PARAMETER*);
    // Both senders have the same signature and fill the same payload type, so one function pointer
    // type and one set of checks serve for both.
    struct Case {
        const char* name;
        RWS::CEventId* id;
        AddSender send;
    };
    const Case cases[] = {{"buff", &g_EventSobBuffAdd, &CQelSLEventGenerator::SobBuffAdd},
                          {"fake buff", &g_EventSobFakeBuffAdd, &CQelSLEventGenerator::SobFakeBuffAdd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto block = std::make_unique<sVYR_BUFF_PARAMETER>();
        // Byte i holds i + 1, so a shifted or shortened copy shows: byte 0 must be 1 and byte 45
        // must be 46.
        for (std::size_t i = 0; i < sizeof block->abyData; ++i)
            block->abyData[i] = static_cast<std::uint8_t>(i + 1);
        Recorder recorder({c.id});
        std::vector<SQelEventSobBuffAdd> got;
        recorder.onMessage = [&](RWS::CMsg& msg) {
            // The caller's block is spent before the receiver reads the payload.
            std::memset(block->abyData, 0xEE, sizeof block->abyData);
            // This copy is taken after the caller's block has been overwritten with 0xEE. A
            // payload that merely pointed at the block would therefore fail the checks on its
            // bytes.
            got.push_back(*static_cast<const SQelEventSobBuffAdd*>(msg.pData));
        };
        c.send(71, 3, 1, 5005, 12000, 30000, block.get());
        ASSERT_EQ(got.size(), 1u);
        const SQelEventSobBuffAdd& add = got[0];
        EXPECT_EQ(add.hSerialId, 71u);
        EXPECT_EQ(add.byBuffIndex, 3);
        EXPECT_EQ(add.bySourceType, 1);
        EXPECT_EQ(add.uiSourceTblidx, 5005u);
        EXPECT_EQ(add.uiRemainTime, 12000u);
        EXPECT_EQ(add.uiKeepTime, 30000u);
        EXPECT_EQ(add.sParameter.abyData[0], 1);
        EXPECT_EQ(add.sParameter.abyData[45], 46);
        // None of the arguments stands for this flag; the sender sets it itself.
        EXPECT_EQ(add.bFlag, 1);
    }
}

TEST_F(GeneratorTest, TheAspectRecordFollowsTheSerialByteForByte)
{
    Recorder recorder({&g_EventSobServerUpdateAspect});
    std::vector<std::uint8_t> bytes;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const auto* at = static_cast<const std::uint8_t*>(msg.pData);
        // The record is read from right behind the four bytes of the serial. Its size is nine
        // bytes, the state followed by eight of data, so padding in the record or before it would
        // break the comparison.
        bytes.assign(at + 4, at + 4 + sizeof(sASPECTSTATE));
    };
    const sASPECTSTATE aspect{ASPECTSTATE_VEHICLE, {9, 8, 7, 6, 5, 4, 3, 2}};
    CQelSLEventGenerator::SobServerUpdateAspect(81, aspect);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{ASPECTSTATE_VEHICLE, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST_F(GeneratorTest, TheNpcCameraRemembersTheFacedNpcEvenWithoutObject)
{
    // The sender stores the handle in the global object, so one has to exist before the call.
    CQelSLGlobal global;
    Recorder recorder({&g_EventCameraNpc});
    // Starts as a value that is not null and is not dereferenced, so that the null seen later must
    // have come from the message.
    CQelSob* seen = reinterpret_cast<CQelSob*>(1);
    recorder.onMessage = [&](RWS::CMsg& msg) { seen = static_cast<SQelEventCameraNpc*>(msg.pData)->pSobObj; };
    CQelSLEventGenerator::CameraNpc(4321);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(global.GetNpcFacingHandle(), 4321u);
}

} // namespace

namespace {

TEST_F(GeneratorTest, KeyBindingsAreCopiedUpToTheHundredThePayloadHolds)
{
    Recorder recorder({&g_EventActionMapLoadInfo});
    std::vector<int> counts;
    std::uint8_t lastKey = 0;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        auto* p = static_cast<SQelEventActionMapLoadInfo*>(msg.pData);
        counts.push_back(p->byCount);
        // With a count of 0 the index byCount - 1 would point before the array, so the last entry
        // is read only when there is one.
        if (p->byCount)
            std::memcpy(&lastKey, reinterpret_cast<const std::uint8_t*>(&p->asData[p->byCount - 1]) + 3, 1);
    };
    std::vector<sSHORTCUT_DATA> bindings(150);
    // The byte at offset 3 of each binding holds its index, which lets the last copied entry name
    // itself: 2 after three bindings, 99 after 150 are cut to 100.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        reinterpret_cast<std::uint8_t*>(&bindings[i])[3] = static_cast<std::uint8_t>(i);
    // A null pointer is allowed together with a count of 0, and the message is still sent.
    CQelSLEventGenerator::ActionMapLoadInfo(0, nullptr);
    CQelSLEventGenerator::ActionMapLoadInfo(3, bindings.data());
    EXPECT_EQ(lastKey, 2);
    CQelSLEventGenerator::ActionMapLoadInfo(150, bindings.data());
    EXPECT_EQ(counts, (std::vector<int>{0, 3, 100}));
    EXPECT_EQ(lastKey, 99);
}

TEST_F(GeneratorTest, AwayPortalAndDirectionNoticesCarryTheirValues)
{
    Recorder recorder({&g_EventCharAway, &g_EventPortalAddReq, &g_EventPortalAddRes, &g_EventPortalRes,
                       &g_EventDirectionNfy, &g_EventActionMapUpdateRes});
    std::vector<std::string> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        // Each message becomes one short text, so a single list checks both the values and the
        // order across six payload types.
        char line[64];
        if (msg.Id == g_EventCharAway)
            std::snprintf(line, sizeof line, "away %d", static_cast<SQelEventCharAway*>(msg.pData)->bIsAway);
        else if (msg.Id == g_EventPortalAddReq)
            std::snprintf(line, sizeof line, "portal %u", static_cast<SQelEventPortalAddReq*>(msg.pData)->hNPCSerialID);
        else if (msg.Id == g_EventPortalAddRes)
            std::snprintf(line, sizeof line, "added %d", static_cast<SQelEventPortalAddRes*>(msg.pData)->byPoint);
        else if (msg.Id == g_EventPortalRes)
            std::snprintf(line, sizeof line, "used %d", static_cast<SQelEventPortalRes*>(msg.pData)->byPoint);
        else if (msg.Id == g_EventActionMapUpdateRes)
            std::snprintf(line, sizeof line, "keys %d", static_cast<SQelEventActionMapUpdateRes*>(msg.pData)->bSuccess);
        else {
            // The last branch takes whatever id the others did not. An id added to the recorder
            // needs a branch of its own above, or its payload would be read as a direction notice.
            auto* p = static_cast<SQelEventDirectionNfy*>(msg.pData);
            std::snprintf(line, sizeof line, "direction %d %g %g %g", p->iType, p->vLoc.x, p->vLoc.y, p->vLoc.z);
        }
        seen.push_back(line);
    };
    CQelSLEventGenerator::CharAway(true);
    CQelSLEventGenerator::PortalAddReq(77);
    CQelSLEventGenerator::PortalAddRes(3);
    CQelSLEventGenerator::PortalRes(4);
    CQelSLEventGenerator::ActionMapUpdateRes(false);
    CQelSLEventGenerator::SLDirection_Nfy(1, RwV3d{1, 2, 3});
    CQelSLEventGenerator::SLDirection_Nfy(0, RwV3d{});
    EXPECT_EQ(seen, (std::vector<std::string>{"away 1", "portal 77", "added 3", "used 4", "keys 0", "direction 1 1 2 3",
                                              "direction 0 0 0 0"}));
}

} // namespace

namespace {

sTS_KEY QuestKey(std::uint16_t id)
{
    sTS_KEY key;
    key.byKind = 0;
    key.tID = id;
    return key;
}

TEST_F(GeneratorTest, QuestDialogsStoreGradeBeforeSortAndAQuestWithoutRewardsAsAllOnes)
{
    Recorder recorder({&g_EventQuestProposalDialog_Req, &g_EventQuestRewardDialog_Req});
    // The payloads are kept as raw bytes, because the test checks where a field lies as well as
    // its value. The size to copy depends on the message id.
    std::vector<std::vector<std::uint8_t>> payloads;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const std::size_t size = msg.Id == g_EventQuestProposalDialog_Req ? sizeof(SQelEventQuestProposalDialog_Req)
                                                                          : sizeof(SQelEventQuestRewardDialog_Req);
        const auto* bytes = static_cast<const std::uint8_t*>(msg.pData);
        payloads.emplace_back(bytes, bytes + size);
    };
    CVyrTSContReward::REWARDS chosen;
    // The slot is type 0, index 501 and value 2. The other slots stay in their default state,
    // whose reward type is -1, as the check on slot 1 shows.
    chosen[0] = {0, 501, 2};
    // The two calls mirror each other: the proposal has no default reward and the reward dialog no
    // reward to perform, so the null case is checked once for each array.
    CQelSLEventGenerator::QuestProposalDialog_Req(QuestKey(7), 1, 100, 101, /*sort*/ 9, /*grade*/ 3, eGRADE_TYPE(1),
                                                  102, nullptr, chosen.data(), 500, 60);
    CQelSLEventGenerator::QuestRewardDialog_Req(QuestKey(7), eREWARD_CONTAINER_TYPE_TIMEMACHINE, 30, 100, 101, 9, 3,
                                                eGRADE_TYPE(1), 103, chosen.data(), nullptr, 500, 60);
    ASSERT_EQ(payloads.size(), 2u);

    SQelEventQuestProposalDialog_Req proposal;
    std::memcpy(&proposal, payloads[0].data(), sizeof proposal);
    // Counts 32-bit words from behind the quest key. Grade 3 is word 3, grade type 1 is word 4 and
    // sort 9 is word 5, although the sort is passed before the grade.
    const std::uint32_t* words = reinterpret_cast<const std::uint32_t*>(payloads[0].data() + sizeof(sTS_KEY));
    EXPECT_EQ(words[3], 3u) << "the grade stands where an argument-order reader expects the sort";
    EXPECT_EQ(words[4], 1u);
    EXPECT_EQ(words[5], 9u);
    EXPECT_EQ(proposal.uiQuestContents, 102u);
    const auto* none = reinterpret_cast<const std::uint8_t*>(proposal.sDefaultReward);
    // A null reward list fills the whole array with 0xFF bytes. Read as a signed number the reward
    // type is then -1, the same as in an empty slot.
    EXPECT_TRUE(std::all_of(none, none + sizeof proposal.sDefaultReward, [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(proposal.sPerformReward[0].uiIdx, 501u);
    EXPECT_EQ(proposal.sPerformReward[1].eRewardType, -1) << "an empty slot is copied as empty";
    EXPECT_EQ(proposal.uiRewardExp, 500u);
    EXPECT_EQ(proposal.uiRewardMoney, 60u);

    SQelEventQuestRewardDialog_Req reward;
    std::memcpy(&reward, payloads[1].data(), sizeof reward);
    EXPECT_EQ(reward.eRewardType, eREWARD_CONTAINER_TYPE_TIMEMACHINE);
    EXPECT_EQ(reward.uiLimitTime, 30u);
    EXPECT_EQ(reward.uiQuestGrade, 3u);
    EXPECT_EQ(reward.uiQuestSort, 9u);
    EXPECT_EQ(reward.uiQuestDesc, 103u);
    EXPECT_EQ(reward.sDefaultReward[0].uiValue, 2u);
    const auto* noSel = reinterpret_cast<const std::uint8_t*>(reward.sPerformReward);
    EXPECT_TRUE(std::all_of(noSel, noSel + sizeof reward.sPerformReward, [](std::uint8_t b) { return b == 0xFF; }));
}

// The quest trackers read these payloads by byte offset.
TEST_F(GeneratorTest, QuestNoticesLayTheirFieldsWhereTheTrackersReadThem)
{
    // These offsets fail as soon as a field is added, widened or moved. In the progress notice the
    // event data begins at 12 and the time limit at 84, which leaves 72 bytes for the union
    // between them.
    EXPECT_EQ(offsetof(sTS_KEY, tID), 2u);
    EXPECT_EQ(offsetof(SQelEventRegQuest_Nfy, uiQuestTitle), 20u);
    EXPECT_EQ(offsetof(SQelEventRegQuest_Nfy, eQuestSortType), 28u);
    EXPECT_EQ(offsetof(SQelEventUpdateQuestProgressInfo_Nfy, eEvtInfoType), 8u);
    EXPECT_EQ(offsetof(SQelEventUpdateQuestProgressInfo_Nfy, uEvtInfoData), 12u);
    EXPECT_EQ(offsetof(SQelEventUpdateQuestProgressInfo_Nfy, uiTimeLimit), 84u);

    Recorder recorder({&g_EventRegQuest_Nfy, &g_EventUpdateQuestProgressInfo_Nfy, &g_EventQuestUserSelectDialog_Req,
                       &g_EventDoQuest, &g_EventTSSkipContainer});
    // The payloads are flattened into one list of 32-bit values, so the expected list below reads
    // in the order of the calls and, within a call, in the order of the fields named here.
    std::vector<std::uint32_t> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventRegQuest_Nfy) {
            const auto& p = *static_cast<SQelEventRegQuest_Nfy*>(msg.pData);
            seen.insert(seen.end(), {p.sTSKey.tID, p.bNewRegister, p.bQuestShare, p.uiQuestAreaName, p.uiQuestState,
                                     p.uiQuestTitle, p.uiQuestGoal, p.eQuestSortType});
        } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
            const auto& p = *static_cast<SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
            seen.insert(seen.end(), {p.eEvtInfoType, p.uEvtInfoData.sCountSlot[2].nCurCount, p.uiTimeLimit});
        } else if (msg.Id == g_EventQuestUserSelectDialog_Req) {
            const auto& p = *static_cast<SQelEventQuestUserSelectDialog_Req*>(msg.pData);
            seen.insert(seen.end(), {static_cast<std::uint32_t>(p.nBranchCnt), p.asBranchInfo.asBranch[9].tcID,
                                     p.uiQuestTitle, p.uiConv});
        } else if (msg.Id == g_EventDoQuest) {
            const auto& p = *static_cast<SQelEventDoQuest*>(msg.pData);
            seen.insert(seen.end(), {p.sQuestInfo.sKey.tID, p.eEventGenType, p.uiOwnerID,
                                     static_cast<std::uint32_t>(p.bTransCameraCtrlRight)});
        } else {
            // Anything that is not one of the four ids above is read as the skip payload, so a
            // further id in the recorder would need its own branch.
            const auto& p = *static_cast<SQelEventTSSkipContainer*>(msg.pData);
            seen.insert(seen.end(), {p.tID, p.tcID});
        }
    };
    // The flags true and false arrive as 1 and 0, and the sort type as 2, the eighth value in the
    // list.
    CQelSLEventGenerator::RegQuest_Nfy(QuestKey(1201), true, false, 40, 0x10, 41, 42, eQUEST_SORT_TYPE_TIMEMACHINE);
    uSTOC_EVT_DATA data{};
    data.sCountSlot[2].nCurCount = 4;
    CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(QuestKey(1201), eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT, data, 125000);
    sTS_BRANCH_INFO branches{};
    for (int i = 0; i < sTS_BRANCH_INFO::MAX_BRANCH; ++i)
        branches.asBranch[i] = {static_cast<std::uint32_t>(300 + i), static_cast<std::uint8_t>(10 + i)};
    // Twelve branches are claimed, but the payload says 10. Its entry 9 holds the tcID 10 + 9 =
    // 19, so the last branch that fits is copied too.
    CQelSLEventGenerator::QuestUserSelectDialog_Req(QuestKey(1201), 0, 5, 41, 43, 12, branches);
    sQUEST_INFO info;
    info.sKey = QuestKey(33);
    CQelSLEventGenerator::DoQuest(info, eEVENT_GEN_TYPE_CLICK_NPC, 9001, 1);
    CQelSLEventGenerator::TSSkipContainer(33, 4);
    CQelSLEventGenerator::TSFinished(0, 33); // nothing links it

    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1201, 1,  0,  40, 0x10, 41, 42,   2, 0,  4, 125000,
                                                10,   19, 41, 43, 33,   0,  9001, 1, 33, 4}));
}

// One sender of each list: its generated body fills the payload type the
// message's list line names, and a handler linked on the bus reads it.
struct SRaiseCase {
    const char* pszName;
    RWS::CEventId* pId;
    // Held back as a function, so that the loop can link its recorder before the message is
    // raised.
    std::function<void()> raise;
    // Takes an untyped pointer, so that cases with different payload types fit into one array.
    // Listed puts the type back.
    std::function<void(const void*)> check;
};

// Builds a case from a message id and wraps the typed check in one that casts the untyped data to
// the id's payload type. A check written for another payload type does not compile, so the cast
// matches what the list names for that id.
template <RWS::CEventId& Id>
SRaiseCase Listed(const char* name, std::function<void()> raise, std::function<void(const QelSLPayload<Id>&)> check)
{
    return {name, &Id, std::move(raise),
            [check = std::move(check)](const void* data) { check(*static_cast<const QelSLPayload<Id>*>(data)); }};
}

// The list ties each id to its payload type at compile time. A pure signal has void there, meaning
// that its message carries no data.
static_assert(std::is_same_v<QelSLPayload<g_EventSobSit>, SQelEventSobSit>);
static_assert(std::is_same_v<QelSLPayload<g_EventSobCreate>, SQelEventSobCreate>);
static_assert(std::is_void_v<QelSLPayload<g_EventActionMapHalt>>);

// A team name is taken by the length its caller gives in bytes: one that fits
// the nine characters' field is copied as long as it says, one that does not
// leaves the field empty, as does a missing name.
TEST_F(GeneratorTest, TeamNamesAreTakenByTheirLengthInBytes)
{
    // The size of wchar_t differs between platforms, so the lengths are written as characters
    // times this unit.
    constexpr std::uint32_t kUnit = sizeof(wchar_t);
    // Length and text are varied separately. Ten letters with a length of nine give the first
    // nine, but with a length of ten the field stays empty and is not cut. A length of two takes
    // just "Ro" from a longer name.
    const struct {
        const wchar_t* name;
        std::uint32_t bytes;
        std::wstring field;
    } cases[] = {
        {L"Rojo", 4 * kUnit, L"Rojo"},
        {L"Halconera", 9 * kUnit, L"Halconera"},
        {L"Halconeras", 9 * kUnit, L"Halconera"},
        {L"Halconeras", 10 * kUnit, L""},
        {L"Rojo", 2 * kUnit, L"Ro"},
        {nullptr, 4 * kUnit, L""},
    };
    Recorder recorder({&g_EventRBBattleTeamInfo});
    SQelEventRBBattleTeamInfo seen{};
    recorder.onMessage = [&](RWS::CMsg& msg) { seen = *static_cast<const SQelEventRBBattleTeamInfo*>(msg.pData); };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.name ? c.name : L"(none)") << " in " << c.bytes << " bytes");
        // Cleared for each case, so that a name left by the case before cannot pass for this one.
        seen = {};
        CQelSLEventGenerator::RBBattleTeamInfo(1, 2, 0, nullptr, c.name, L"Azul", c.bytes, 4 * kUnit);
        // A name of nine letters may fill the field without a terminator. The search therefore
        // stops at the end of the array, and the array is taken by reference to keep its size.
        const auto field = [](const wchar_t(&units)[SQelEventRBBattleTeamInfo::kNameUnits]) {
            return std::wstring(units, std::find(std::begin(units), std::end(units), L'\0'));
        };
        EXPECT_EQ(field(seen.wszOwnTeamName), c.field);
        // The other team's name is valid in each case and must arrive even when the own name is
        // refused, so the two fields are judged apart.
        EXPECT_EQ(field(seen.wszEnemyTeamName), L"Azul");
    }
}

TEST_F(GeneratorTest, EachSenderListRaisesTheListedPayloadToItsHandler)
{
    // The values within a case differ from each other, so two swapped fields would be noticed. The
    // skill's 0x1234 fills both bytes of its reason, which shows a value cut to one byte.
    const SRaiseCase cases[] = {
        Listed<g_EventSobSit>(
            "battle", [] { CQelSLEventGenerator::SobSit(41, 1); },
            [](const SQelEventSobSit& p) {
                EXPECT_EQ(p.hSerialId, 41u);
                EXPECT_EQ(p.bSitDown, 1);
            }),
        Listed<g_EventRegSideHintIcon>(
            "system", [] { CQelSLEventGenerator::RegSideHintIcon(3, 907); },
            [](const SQelEventRegSideHintIcon& p) {
                EXPECT_EQ(p.uiType, 3u);
                EXPECT_EQ(p.uiHintIndex, 907u);
            }),
        Listed<g_EventSobSummonPetSpawnSync>(
            "creation", [] { CQelSLEventGenerator::SobSummonPetSpawnSync(12, 13); },
            [](const SQelEventSobSummonPetSpawnSync& p) {
                EXPECT_EQ(p.hSerialId, 12u);
                EXPECT_EQ(p.hPetSerialId, 13u);
            }),
        Listed<g_EventPrivateShopItemSelect>(
            "content", [] { CQelSLEventGenerator::PrivateShopItemSelect(7, 2); },
            [](const SQelEventPrivateShopItemSelect& p) {
                EXPECT_EQ(p.byPrivateShopInventorySlotPos, 7);
                EXPECT_EQ(p.byItemState, 2);
            }),
        Listed<g_EventSobQuestItemDelete>(
            "item", [] { CQelSLEventGenerator::SobQuestItemDelete(55, 9); },
            [](const SQelEventSobQuestItemDelete& p) {
                EXPECT_EQ(p.hSerialId, 55u);
                EXPECT_EQ(p.byPos, 9);
            }),
        Listed<g_EventSobSkillCancel>(
            "skill", [] { CQelSLEventGenerator::SobSkillCancel(61, 0x1234); },
            [](const SQelEventSobSkillCancel& p) {
                EXPECT_EQ(p.hSerialId, 61u);
                EXPECT_EQ(p.wReason, 0x1234);
            }),
        Listed<g_EventTLMouseInputLockUnlock>(
            "tutorial", [] { CQelSLEventGenerator::TLMouseInputLockUnlock(0x20, 1); },
            [](const SQelEventTLMouseInputLockUnlock& p) {
                EXPECT_EQ(p.uiType, 0x20u);
                EXPECT_EQ(p.bLock, 1);
            }),
    };
    for (const SRaiseCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Recorder recorder({c.pId});
        recorder.onMessage = [&](RWS::CMsg& msg) {
            // A failed assertion leaves just this callback, not the test, but it keeps the check
            // from reading through a null pointer.
            ASSERT_NE(msg.pData, nullptr);
            c.check(msg.pData);
        };
        c.raise();
        // The checks run only inside the callback, so without this count a message that was never
        // raised would pass unnoticed.
        EXPECT_EQ(recorder.Count(*c.pId), 1);
    }
}

TEST_F(GeneratorTest, RaiseHandsTheCallersPayloadAndASignalNone)
{
    Recorder recorder({&g_EventSobSit, &g_EventActionMapHalt});
    // Raise hands on the address of this very object, as the comparison of the pointers shows, so
    // the payload has to live until the call returns.
    SQelEventSobSit sit{5, 0};
    Raise<g_EventSobSit>(sit);
    CQelSLEventGenerator::ActionMapHalt();
    ASSERT_EQ(recorder.got.size(), 2u);
    EXPECT_EQ(recorder.got[0].data, &sit);
    // The recorder keeps the registered message number, not the CEventId object, so the number is
    // what has to be compared.
    EXPECT_EQ(recorder.got[1].id, g_EventActionMapHalt.GetRegisteredMsgs());
    // A signal arrives with a null data pointer, so its receivers must not read a payload.
    EXPECT_EQ(recorder.got[1].data, nullptr);
}

TEST_F(GeneratorTest, QuestDirectionMessagesPointAtTheCallersOwnStructure)
{
    Recorder recorder({&g_EventQuestDirectForward, &g_EventQuestDirectEcho});
    SQelEventQuestDirect_Forward forward{};
    SQelEventQuestDirect_Echo echo{};
    // Both senders pass on the address they were given, so a receiver that writes to the payload
    // changes the caller's structure. The structures must stay alive for the whole delivery.
    CQelSLEventGenerator::QuestTriggerDirectForward(forward);
    CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
    ASSERT_EQ(recorder.got.size(), 2u);
    EXPECT_EQ(recorder.got[0].data, &forward);
    EXPECT_EQ(recorder.got[1].data, &echo);
}

} // namespace
