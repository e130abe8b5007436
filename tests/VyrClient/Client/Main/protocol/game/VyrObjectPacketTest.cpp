// The object notices: what comes into view is announced to the simulation
// with its brief, state, place and heading; what leaves it is deleted, but
// never the avatar; cut records and kinds the client does not know create
// nothing; a state update reaches only objects that exist.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <memory>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::ObjectPlacement;

// Fixture for the tests here: each hands a wire body to Dispatch and then looks at the events a
// Recorder caught. Where the avatar matters, a test writes its serial into the avatar info before
// dispatching, since the handlers compare against that.
class ObjectPacketTest : public prottest::ProtocolFixture
{
protected:
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    CQelSLGlobal sl;
};

TEST_F(ObjectPacketTest, APlayerAndAMonsterComeIntoViewWithTheirBriefsPlacesAndHeadings)
{
    // Copies of the fields under test, taken inside the callback, so the checks after the dispatch
    // do not depend on how long the message, its brief and its state stay alive.
    struct Seen {
        std::uint32_t classId, serial;
        RwV3d pos, dir;
        std::uint32_t briefTblidx;
        std::uint8_t state;
    };
    std::vector<Seen> seen;
    sltest::Recorder created({&g_EventSobCreate});
    created.onMessage = [&](RWS::CMsg& msg) {
        const auto& create = *static_cast<const SQelEventSobCharacterCreate*>(msg.pData);
        // The cast to the brief is not checked at run time, so uiClassId has to pick it: class 2
        // is read as sPC_BRIEF, everything else as sMOB_BRIEF. That is enough for one player and
        // one monster; another kind sent here would need its own branch, or tblidx is read through
        // the wrong struct.
        const std::uint32_t tblidx = create.uiClassId == 2 ? static_cast<const sPC_BRIEF*>(create.pBrief)->tblidx
                                                           : static_cast<const sMOB_BRIEF*>(create.pBrief)->tblidx;
        seen.push_back({create.uiClassId, create.hSerialId, create.vLoc, create.vDir, tblidx,
                        create.pCharState->sCharStateBase.byStateID});
    };
    const ObjectPlacement player{.handle = 0x51, .position = {5, 1, 3}, .direction = {1, 0, 0}};
    const ObjectPlacement monster{.handle = 0x52, .position = {-2, 0, 8}, .direction = {0, 0, -1}};
    Dispatch(vyr::netpeer::PlayerCreate(player, 7, u"Bea", 8.0f));
    Dispatch(vyr::netpeer::MonsterCreate(monster, 1001, 4.0f));
    // Stops the test if an object is missing, as the checks below index seen[0] and seen[1]. The
    // index also fixes the order, player before monster.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].classId, 2u);
    EXPECT_EQ(seen[0].serial, 0x51u);
    EXPECT_EQ(seen[0].briefTblidx, 7u);
    EXPECT_FLOAT_EQ(seen[0].pos.x, 5.0f);
    EXPECT_FLOAT_EQ(seen[0].pos.z, 3.0f);
    EXPECT_FLOAT_EQ(seen[0].dir.x, 1.0f);
    EXPECT_EQ(seen[0].state, 2);
    EXPECT_EQ(seen[1].classId, 4u);
    EXPECT_EQ(seen[1].briefTblidx, 1001u);
    EXPECT_FLOAT_EQ(seen[1].pos.z, 8.0f);
    EXPECT_FLOAT_EQ(seen[1].dir.z, -1.0f);
}

TEST_F(ObjectPacketTest, CutRecordsAndUnknownKindsCreateNothing)
{
    sltest::Recorder created({&g_EventSobCreate});
    Bytes whole = vyr::netpeer::PlayerCreate({.handle = 0x61}, 7, u"Cut", 8.0f);
    // Three cuts: 7 bytes end right after the kind byte at index 6, 275 bytes go 268 further, and
    // the last length lacks a single byte, so a nearly complete record has to be refused as well.
    for (std::size_t size : {std::size_t{7}, std::size_t{7 + 268}, whole.size() - 1}) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        Dispatch(cut);
    }
    // Byte 6 holds the kind. The rest stays a full player body, so its length gives no reason to
    // refuse it and the kind alone decides.
    for (std::uint8_t kind : {std::uint8_t{4}, std::uint8_t{7}, std::uint8_t{99}}) {
        Bytes other = whole;
        other[6] = kind;
        Dispatch(other);
    }
    // The recorder is not cleared between the loops, so this one check covers all six bodies.
    EXPECT_TRUE(created.got.empty());
}

TEST_F(ObjectPacketTest, WhatLeavesTheViewIsDeletedButNeverTheAvatar)
{
    // This test creates no object, so the serial in the avatar info is all that marks 0x42 as the
    // avatar. It must be set before the destroy arrives.
    sl.GetAvatarInfo()->uiSerialID = 0x42;
    std::vector<std::uint32_t> deletedSerials;
    sltest::Recorder deleted({&g_EventSobDelete});
    deleted.onMessage = [&](RWS::CMsg& msg) {
        // The delete event's data is read as a bare serial, not as a struct.
        deletedSerials.push_back(*static_cast<const std::uint32_t*>(msg.pData));
    };
    Dispatch(vyr::netpeer::ObjectDestroy(0x42));
    EXPECT_TRUE(deletedSerials.empty()) << "the avatar's own handle";
    Dispatch(vyr::netpeer::ObjectDestroy(0x51));
    EXPECT_EQ(deletedSerials, (std::vector<std::uint32_t>{0x51}));
}

TEST_F(ObjectPacketTest, AStateUpdateOfAnObjectThatDoesNotExistRaisesNothing)
{
    sltest::Recorder updated({&g_EventSobServerUpdateState});
    // No create was dispatched for 0x77, so the new state has no object to land on.
    Dispatch(vyr::netpeer::CharUpdateState({.handle = 0x77, .state = 7}));
    EXPECT_TRUE(updated.got.empty());
}

// A blow the server reports reaches the attacker as its attack, with the
// result from the flag byte's upper bits and the sync id, then the defender
// as attacked; a body cut before the recovery record raises nothing.
TEST_F(ObjectPacketTest, AnAttackNoticeBecomesTheAttackersBlowAndTheDefendersHurt)
{
    // Blows and hurts go into separate lists: their counts and fields are checked, but not which
    // of the two came first.
    std::vector<SQelEventSobAttack> attacks;
    std::vector<SQelEventSobAttacked> attacked;
    sltest::Recorder recorder({&g_EventSobAttack, &g_EventSobAttacked});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        // The id must choose the struct before the cast, as the two events carry different records
        // behind the same pData.
        if (msg.Id == g_EventSobAttack)
            attacks.push_back(*static_cast<const SQelEventSobAttack*>(msg.pData));
        else
            attacked.push_back(*static_cast<const SQelEventSobAttacked*>(msg.pData));
    };
    Bytes blow = vyr::netpeer::CharActionAttack(
        {.attacker = 0x42, .target = 0x61, .syncId = 5, .result = 4, .damage = 40, .sequence = 2, .guardKind = 1});
    // The OR sets the lowest bit of byte 14 and leaves the others as the builder wrote them. The
    // result sits in the upper bits of the same byte, so 4 is still expected below next to a chain
    // flag of 1; a plain assignment would wipe it out.
    blow[14] |= 1; // chained
    Dispatch(blow);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].hAttackerSerialId, 0x42u);
    EXPECT_EQ(attacks[0].hDefenderSerialId, 0x61u);
    EXPECT_EQ(attacks[0].byAttackResult, 4);
    EXPECT_EQ(attacks[0].bChainAttack, 1);
    EXPECT_EQ(attacks[0].byAttackSeq, 2);
    EXPECT_EQ(attacks[0].byBlocking, 1);
    EXPECT_EQ(attacks[0].uiDamage, 40u);
    EXPECT_EQ(attacks[0].uiSyncEventId, 5u);
    ASSERT_EQ(attacked.size(), 1u);
    EXPECT_EQ(attacked[0].hDefenderSerialId, 0x61u);
    EXPECT_EQ(attacked[0].hAttackerSerialId, 0x42u);

    // 46 bytes are fewer than the 53 of a whole blow, so the body must be refused before anything
    // is raised; the count stays at the 1 left by the full dispatch.
    Dispatch(Bytes(blow.begin(), blow.begin() + 46));
    EXPECT_EQ(attacks.size(), 1u) << "a cut body is refused";
}

// The blow's LP and EP given back: 16 bytes on the wire (each word on its
// four-byte boundary) raised as the simulation's packed record.
TEST_F(ObjectPacketTest, TheLifeABlowGivesBackIsReadFromTheWiresRecord)
{
    std::vector<SQelEventSobAttack> attacks;
    sltest::Recorder recorder({&g_EventSobAttack});
    recorder.onMessage = [&](RWS::CMsg& msg) { attacks.push_back(*static_cast<const SQelEventSobAttack*>(msg.pData)); };
    Bytes blow = vyr::netpeer::CharActionAttack({.attacker = 0x42, .target = 0x61, .damage = 40});
    // The offsets below are fixed numbers, so the length is checked first: the last word fills
    // bytes 49 to 52, the very end of a 53-byte body. If the layout changes, the test stops here.
    ASSERT_EQ(blow.size(), 53u);
    // The record starts at byte 37: LP flag at 37, LP word at 41, EP flag at 45, EP word at 49.
    // Three filler bytes follow each flag, so a reader that expected the packed layout would look
    // for the words at 38 and 43 and miss 77 and 88.
    blow[37] = 1;
    vyr::netpeer::PutU32(blow, 41, 77);
    blow[45] = 1;
    vyr::netpeer::PutU32(blow, 49, 88);
    Dispatch(blow);
    ASSERT_EQ(attacks.size(), 1u);
    // The record is packed: its words are copied out before they are compared.
    const sVYR_LP_EP_RECOVERED got = attacks[0].lpEpRecovered;
    // EXPECT_EQ takes its arguments by reference, and a reference to a word inside a packed record
    // may be misaligned.
    const std::uint32_t lp = got.dwLpRecovered, ep = got.dwEpRecovered;
    EXPECT_EQ(got.bIsLpRecoveredWhenHit, 1);
    EXPECT_EQ(lp, 77u);
    EXPECT_EQ(got.bIsEpRecoveredWhenHit, 1);
    EXPECT_EQ(ep, 88u);
}

// The class-change authority lands in the avatar's attribute and is announced.
TEST_F(ObjectPacketTest, TheClassChangeAuthorityIsKeptOnTheAvatarAndAnnounced)
{
    CQelSobManager sobs;
    sobs.Create();
    // The avatar info and the create call below share the serial 70. The notice is built from a
    // flag alone, with no handle, so this is what ties it to the avatar.
    sl.GetAvatarInfo()->uiSerialID = 70;
    auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    std::vector<std::int32_t> heard;
    sltest::Recorder changes({&g_EventChangeClassAuthorityChangedNfy});
    changes.onMessage = [&](RWS::CMsg& msg) {
        heard.push_back(static_cast<const SQelEventChangeClassAuthorityChanged*>(msg.pData)->bAllowed);
    };
    // The checked cast guards the member reads below: with another attribute type attr is null and
    // the test stops.
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    Dispatch(vyr::netpeer::ChangeClassAuthorityChangedNfy(true));
    EXPECT_EQ(attr->m_byChangeClassAuthority, 1);
    Dispatch(vyr::netpeer::ChangeClassAuthorityChangedNfy(false));
    EXPECT_EQ(attr->m_byChangeClassAuthority, 0);
    // Just the two opcode bytes, low byte first: 0x28, 0x15 is 0x1528, or 5416. If the handler
    // announced it all the same, heard would get a third entry.
    Dispatch(Bytes{0x28, 0x15}); // cut before its flag
    EXPECT_EQ(heard, (std::vector<std::int32_t>{1, 0}));
    sobs.RemoveAllObject();
    sobs.Destroy();
}

// A server that reuses handles: an item made or a monster spawned on the
// avatar's handle, an item made on another player's. Nothing is replaced,
// the camera still follows the avatar, and each create leaves one line with
// its opcode and the handle.
TEST_F(ObjectPacketTest, ACreateOnAHandleInUseLeavesTheObjectThereAndTheCameraOnTheAvatar)
{
    CQelSobManager sobs;
    sobs.Create();
    // Taken from the same peer that builds the clashing creates, so their handle and the avatar's
    // are equal.
    const std::uint32_t handle = vyr::netpeer::DemoRoadPeer::AvatarHandle();
    sl.GetAvatarInfo()->uiSerialID = handle;
    auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, handle, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    CQelGameCameraManager camera;
    camera.SetActiveActor(avatar);
    // The last case reuses 0x51, so this player must be in place before the loop.
    Dispatch(vyr::netpeer::PlayerCreate({.handle = 0x51}, 7, u"Bea", 8.0f));
    CQelSob* player = CQelSobManager::Find(0x51);
    ASSERT_NE(player, nullptr);

    const std::vector<Bytes> creates = vyr::netpeer::DemoRoadPeer::HandleInUseCreates();
    struct Case {
        std::uint32_t handle;
        const char* opcode;
    };
    // One row for each body in creates, in the same order; the size check catches a list that grew
    // without a row here.
    const Case cases[] = {
        {handle, "5103 GU_ITEM_CREATE"}, {handle, "5016 GU_OBJECT_CREATE"}, {0x51, "5103 GU_ITEM_CREATE"}};
    ASSERT_EQ(creates.size(), std::size(cases));
    for (std::size_t i = 0; i < creates.size(); ++i) {
        // A new capture in each round keeps the refusals of earlier rounds out of the one-line
        // check.
        rwstest::ReportCapture reports;
        const int objects = sobs.GetObjectCount();
        Dispatch(creates[i]);
        EXPECT_EQ(sobs.GetObjectCount(), objects) << i;
        const std::string text = reports.Text();
        // The handle is printed in decimal: the third case, on 0x51, expects handle 81.
        const std::string line = "Object create refused, its handle is in use: handle " +
                                 std::to_string(cases[i].handle) + ", opcode " + cases[i].opcode;
        EXPECT_NE(text.find(line), std::string::npos) << text;
        // find gives the start of the expected line, rfind the start of the last refusal of any
        // kind. They are equal only if no other refusal follows the expected one.
        EXPECT_EQ(text.find(line), text.rfind("Object create refused")) << "one line: " << text;
    }
    // Pointers are compared, not handles: an object swapped for another under the same handle
    // would keep the count unchanged but fail here.
    EXPECT_EQ(CQelSobManager::Find(handle), avatar);
    EXPECT_EQ(CQelSLGlobal::FindAvatar(), avatar);
    EXPECT_EQ(CQelSobManager::Find(0x51), player);
    EXPECT_EQ(camera.GetActiveActor(), CQelSobManager::Find(handle)) << "the camera follows the avatar still";
    sobs.RemoveAllObject();
    sobs.Destroy();
}

} // namespace
