// The layer started as the application starts it, bound to a connection to
// the scripted peer: the peer's world-entry replies make the avatar, an
// unknown opcode is announced once, and a lock holds its group until the
// reply comes or its time runs out.
#include "tests/network/NetTestFixture.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/ProtocolRows.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableWriter.h"

#include <future>
#include <cstring>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::ScriptedPeer;

// The receive pump's part: every body goes to the dispatch with its length.
class SLPump : public CRecvPacketProcess
{
public:
    // The count goes up before the dispatch and whether or not the opcode has a handler, so a test
    // can wait for a body that nothing handles.
    int RecvPacketProcess(void* body, int length) override
    {
        ++received;
        CQelPacketHandler::DetectPacketHeader(body, length);
        return 1;
    }
    bool IsActivePop() override { return true; }
    int received = 0;
};

// The reply's opcode doubles as the name of the lock: requests lock under it, and its handler
// unlocks under it.
constexpr std::uint16_t kItemMoveReply = 5102;

// The body is ignored, since the arrival of the reply is all that frees the group.
void ItemMoveReply(void*, int)
{
    API_GetSLPacketLockManager()->Unlock(kItemMoveReply);
}

// The demo data set's tables, with the PC table and the texts this test reads.
void WriteTables(const std::filesystem::path& data)
{
    using vyr_tables::CTableWriter;
    using vyr_tables::FindTableSchema;
    using vyr_tables::TableData;
    // The demo set goes first, so that the PC table and the texts written after it are the ones
    // that stay.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    // Row 3 is the one the avatar description below points to. Its race 1, class 4, adult model
    // and adult run speeds 6.4 and 8 come back in the attribute checks.
    const TableData pcs{{"Tblidx", "Race", "Gender", "Class", "Class_Bit_Flag", "Model_Child", "Model_Adult",
                         "Child_Run_Speed_Origin", "Child_Run_Speed", "Adult_Run_Speed_Origin", "Adult_Run_Speed",
                         "Scale"},
                        {{"3", "1", "0", "4", "10", "child_model", "adult_model", "5", "6", "6.4", "8", "1.5"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_pc_data").string(), *FindTableSchema("CPCTable"), pcs,
                                            "PRUEBA_CLAVE_DE_TABLAS1"));
    ASSERT_TRUE(CTableWriter::WriteAllTextForms((data / "table_text_all_data").string(),
                                                vyr_tables::TextData{{{5, {{1, "goblin"}}}}},
                                                "PRUEBA_CLAVE_DE_TABLAS1"));
}

// Each test gets a started layer and a live connection with two ends: conn is the peer's side,
// where a test sends replies and reads requests, and handle is the client's side, shared by the
// pump and the net sender. Replies reach the handlers only while a test pumps, so every wait goes
// through PumpUntil.
class WorldEntryLoopback : public nettest::NetFixture
{
protected:
    // Each step rests on those before it. The tables and the root folder must be there for
    // API_SLInit to load, the message framework must be open for it to register messages, and the
    // sender exists only once it has succeeded. The sender is bound last, because it needs the
    // handle that ConnectTo fills in.
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteTables(tmp.Path() / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        // The sink is in place before the start, so that a failed load can show its first report
        // in the assertion's message.
        table_test::ReportSink tableReports;
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 1), 1) << (tableReports.Reports().empty() ? "" : tableReports.Reports()[0]);
        // The client's own handlers of the avatar's character, items and skills.
        sltest::RegisterProtocolRows({5007, 5008, 5009});
        CQelPacketHandler::Register(kItemMoveReply, ItemMoveReply);
        StartNet();
        conn = ConnectTo(peer, handle);
        ASSERT_TRUE(conn);
        pump.SetHandle(handle);
        API_GetSLNetSender()->SetData(handle, &net, 0);
    }
    // The handler map is static and would carry this test's handlers into the next one, so it is
    // emptied by hand. The layer ends before the message framework it uses is closed, and the root
    // folder, also shared by the whole process, is put back.
    void TearDown() override
    {
        CQelPacketHandler::m_mapHandler.clear();
        API_SLTerminate();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // The count is the total since the fixture began and not the number still to come: after one
    // body, waiting for a second takes a count of 2.
    bool PumpUntilReceived(int count)
    {
        return PumpUntil([&] { return pump.received >= count; }, {&pump});
    }

    TempFolder tmp{"vyr_sl_world_entry_", TempFolder::Stay};
    ScriptedPeer peer;
    unsigned long handle = 0;
    std::unique_ptr<vyr::netpeer::PeerConnection> conn;
    SLPump pump;
};

TEST_F(WorldEntryLoopback, TheWorldEntryRepliesMakeTheAvatar)
{
    // The values are nearly all different from one another, so a field read from the wrong place
    // shows up as a wrong number further down.
    vyr::netpeer::AvatarDescription avatar;
    avatar.handle = 0x2A0017;
    avatar.pcTblidx = 3;
    avatar.name = u"Kaelin";
    avatar.charId = 901;
    avatar.level = 12;
    avatar.lp = 340;
    avatar.maxLp = 500;
    avatar.ep = 120;
    avatar.maxEp = 260;
    avatar.money = 7000;
    avatar.attackSpeedRate = 1250;
    avatar.walkSpeed = 2.5f;
    avatar.runSpeed = 9.0f;
    avatar.position[0] = 100.0f;
    avatar.position[2] = -40.0f;
    avatar.stateDetailBytes = 12;
    avatar.helpHints = 0x00050003;
    avatar.bindType = 1;
    avatar.bindWorld = 2;
    avatar.bindObject = 77;
    avatar.canChangeClass = true;

    sltest::Recorder recorder({&g_EventNotifyReceivePacket, &g_EventSobInfoUpdate});
    std::vector<std::uint16_t> announced;
    // The opcode is copied during the call because the recorder keeps only the data pointer, which
    // need not be valid once the dispatch has returned. It is taken with memcpy, as the body may
    // not be aligned for a 16-bit read.
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventNotifyReceivePacket) {
            std::uint16_t op = 0;
            std::memcpy(&op, msg.pData, 2);
            announced.push_back(op);
        }
    };
    const std::vector<Bytes> replies = {
        vyr::netpeer::AvatarCharInfo(avatar),
        vyr::netpeer::AvatarItemInfo(0, 30), // a frame holds at most 32 item records
        vyr::netpeer::AvatarItemInfo(30, 10),
        vyr::netpeer::AvatarSkillInfo(5),
        vyr::netpeer::MakeBody(5999, 1, 12), // no handler here
    };
    ASSERT_TRUE(conn->SendBodies(replies));
    // The body without a handler is last and is counted too, so reaching five means that the four
    // handled replies have already been dispatched.
    ASSERT_TRUE(PumpUntilReceived(static_cast<int>(replies.size())));

    // There is one announcement per body in the order sent: 5008 appears twice for the two item
    // bodies, and 5999 once although nothing handles it.
    EXPECT_EQ(announced, (std::vector<std::uint16_t>{5007, 5008, 5008, 5009, 5999}));
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // The two item bodies add up, 30 + 10 = 40; a handler that overwrote the count would leave 10.
    // The unary plus passes a promoted copy, so the macro binds no reference to the record's field
    // and a byte prints as a number.
    EXPECT_EQ(+global->GetAvatarInfo()->wItemCount, 40);
    EXPECT_EQ(+global->GetAvatarInfo()->bySkillCount, 5);

    // The profile's fields past its first 179 bytes, where the peer wrote them.
    _SAvatarInfo* info = global->GetAvatarInfo();
    EXPECT_EQ(+info->sCharPf.dwHelpHintBits, 0x00050003u);
    EXPECT_EQ(+info->sCharPf.byBindType, 1);
    EXPECT_EQ(+info->sCharPf.bindWorldId, 2u);
    EXPECT_EQ(+info->sCharPf.bindObjectTblidx, 77u);
    EXPECT_EQ(+info->sCharPf.bCanChangeClass, 1);
    EXPECT_EQ(+info->sCharPf.bIsGameMaster, 0);

    // The game stage makes the avatar from what the replies filled in.
    CQelSLEventGenerator::SobAvatarCreate(1, info->uiSerialID, &info->sCharState, 0);
    // The avatar is then fetched through the global and not from the create call's result, so the
    // check covers the path other code uses to reach it.
    global->ResetSobAvatar();
    CQelSobAvatar* sob = global->GetSobAvatar();
    ASSERT_NE(sob, nullptr);
    // This is the handle from the character reply, which became the serial in the avatar info and
    // was passed on to the create call.
    EXPECT_EQ(sob->GetSerialID(), 0x2A0017u);
    EXPECT_EQ(sob->GetCharID(), 901u);
    EXPECT_STREQ(sob->GetClassName(), "Sob_Avatar");
    // The mask asks that all three bits, 0x4000, 0x0200 and 0x0100, be set and leaves the other
    // flags open.
    EXPECT_EQ(sob->GetFlags() & 0x4300u, 0x4300u);
    EXPECT_FLOAT_EQ(sob->GetPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(sob->GetPosition().z, -40.0f);
    auto* attr = static_cast<CQelSobAvatarAttr*>(sob->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->m_wstrName, L"Kaelin");
    EXPECT_EQ(attr->m_uiNameColor, 0x53B9FFu);
    EXPECT_EQ(attr->m_byLevel, 12);
    EXPECT_EQ(attr->m_uiLp, 340u);
    EXPECT_EQ(attr->m_uiMaxLp, 500u);
    EXPECT_EQ(attr->m_uiEp, 120u);
    EXPECT_EQ(attr->m_uiMaxEp, 260u);
    EXPECT_EQ(attr->m_uiKolda, 7000u);
    // The rate of 1250 becomes an animation speed of 1000 / 1250 = 0.8, so a higher rate gives a
    // smaller number.
    EXPECT_FLOAT_EQ(attr->m_fAttackAnimSpeed, 0.8f);
    EXPECT_FLOAT_EQ(attr->m_fWalkSpeed, 2.5f);
    EXPECT_FLOAT_EQ(attr->m_fRunSpeed, 9.0f);
    // The default run speed is the table row's 8, while the current one above is the 9 sent by the
    // peer.
    EXPECT_FLOAT_EQ(attr->m_fDefaultRunSpeed, 8.0f);
    // This agrees with the row's own speeds, 8 / 6.4 = 1.25. The peer's 9 would have given 9 /
    // 6.4, about 1.41.
    EXPECT_FLOAT_EQ(attr->GetRunAnimSpeed(), 1.25f);
    EXPECT_EQ(attr->m_strModelName, "adult_model");
    EXPECT_EQ(attr->m_byRace, 1);
    EXPECT_EQ(attr->m_byClass, 4);
    // The records filled (0x10000), then everything at once (0x141D).
    EXPECT_EQ(recorder.Count(g_EventSobInfoUpdate), 2);
    EXPECT_EQ(CQelSobManager::GetInstance()->GetSobObjectCount(1), 1);
    // The avatar starts from the hints already shown and the bind point of its profile.
    CQelOtherParam* other = sob->GetOtherParam();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetHelpHint(), 0x00050003u);
    EXPECT_EQ(other->GetBindType(), 1);
    EXPECT_EQ(other->GetBindWorldID(), 2u);
    EXPECT_EQ(other->GetBindObjectTblidx(), 77u);
}

// The world record's bytes past the rule index, as the peer writes them, read back through the layout.
TEST(WorldEntryPackets, TheWorldRecordsRuleValuesReadBack)
{
    // The rule index has four different bytes, so a wrong byte order or a shift by one byte would
    // change the value read back.
    const Bytes body = vyr::netpeer::AvatarWorldInfo(
        7, 6, 0x01020304, {}, {}, {.ruleValue2 = 3, .difficulty = 2, .countdown = true, .timeQuestState = 4});
    sGU_AVATAR_WORLD_INFO packet;
    ASSERT_TRUE(packet.Read(body.data(), static_cast<int>(body.size())));
    sWORLD_RECORD world;
    ASSERT_TRUE(Vyr_ReadRecord(world, packet.sWorldInfo.bytes));
    EXPECT_EQ(world.tblidx, 7u);
    EXPECT_EQ(world.byRuleType, 6);
    EXPECT_EQ(world.dwRuleIndex, 0x01020304u);
    EXPECT_EQ(world.byRuleValue2, 3);
    EXPECT_EQ(world.byDifficulty, 2);
    EXPECT_EQ(world.bCountdown, 1);
    EXPECT_EQ(world.byTimeQuestState, 4);
    // The raw bytes are checked as well, because a writer and a layout that shared one wrong
    // offset would still agree with each other. The record starts at byte 26 of the body, so its
    // offsets 17, 18, 19 and 22 are body bytes 43, 44, 45 and 48.
    EXPECT_EQ(body[26 + 17], 3) << "the second rule value at 17 of the record";
    EXPECT_EQ(body[26 + 18], 2);
    EXPECT_EQ(body[26 + 19], 1);
    EXPECT_EQ(body[26 + 22], 4);
}

TEST_F(WorldEntryLoopback, ALockHoldsItsGroupUntilTheReplyOrItsTimeOut)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    CQelNetSender* sender = API_GetSLNetSender();
    // A request is refused before anything is built or sent if the group is locked. Otherwise it
    // takes the lock first and then sends, so a result of true also means that the group is now
    // held.
    auto request = [&](std::uint16_t opcode) {
        if (locks->IsLock(kItemMoveReply))
            return false;
        locks->Lock(kItemMoveReply);
        Bytes body = vyr::netpeer::MakeBody(opcode, 0, 8);
        return sender->SendPacket(static_cast<int>(body.size()), body.data());
    };
    EXPECT_TRUE(request(4100));
    EXPECT_FALSE(request(4101)); // same group, no reply yet
    // The peer reads on its own thread while the client keeps pumping.
    auto reading = std::async(std::launch::async, [&] { return conn->ReadData(5000); });
    // The future is polled with no wait, so the client's pump keeps turning while the peer reads;
    // calling get straight away would block this thread and stop the pumping.
    PumpUntil([&] { return reading.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }, {&pump});
    auto first = reading.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Opcode(), 4100);

    // The reply's handler unlocks the group, which lets request 4102 through and makes it take the
    // lock afresh.
    ASSERT_TRUE(conn->SendBody(vyr::netpeer::MakeBody(kItemMoveReply, 0, 4)));
    ASSERT_TRUE(PumpUntilReceived(1));
    EXPECT_TRUE(request(4102));

    // No reply this time: the lock gives up after ten seconds of frames.
    for (int frame = 0; frame < 99; ++frame)
        locks->Update(0.1f);
    // 99 frames of 0.1 make about 9.9 seconds, just short of the limit. The refused request
    // returns before Lock, so it does not restart the time.
    EXPECT_FALSE(request(4103));
    // The step is 0.2 and takes the total to about 10.1, clearly past ten, so the result does not
    // hang on rounding at exactly 10.0.
    locks->Update(0.2f);
    EXPECT_TRUE(request(4104));
}

TEST_F(WorldEntryLoopback, AFailedPushIsReportedOnceAndUnbindsTheSender)
{
    CQelNetSender* sender = API_GetSLNetSender();
    sltest::Recorder recorder({&g_EventNotifySendPacket, &g_EventNetSendError});
    Bytes body = vyr::netpeer::MakeBody(4100, 0, 8);
    ASSERT_TRUE(net.Disconnect(handle));
    // The condition does the sending itself, since a push may still succeed for a while after the
    // disconnect. It stops at the first refusal, and the cap of 50 recorded messages and the time
    // limit keep it from running on.
    PumpUntil([&] { return !sender->SendPacket(8, body.data()) || recorder.got.size() > 50; }, {&pump}, 2000);
    ASSERT_EQ(recorder.Count(g_EventNetSendError), 1);
    EXPECT_FALSE(sender->IsBound());
    // Once unbound, the sender refuses quietly: the recorder, which listens for both the send
    // notice and the error, gets nothing more.
    const std::size_t before = recorder.got.size();
    EXPECT_FALSE(sender->SendPacket(8, body.data()));
    EXPECT_EQ(recorder.got.size(), before);
}

} // namespace

namespace {

TEST_F(WorldEntryLoopback, AResetRemakesTheSessionAndKeepsTablesAndConnection)
{
    // These pointers are taken before the reset to be compared afterwards. Those for the tables,
    // the sender and the direction container must be the same again; the object manager is asked
    // for anew after the reset and not used through the old pointer.
    CTableContainer* tables = API_GetTableContainer();
    CQelNetSender* sender = API_GetSLNetSender();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelDTContainer* direction = API_GetDTContainter();
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(CQelGameCameraManager::GetInstance(), nullptr);
    CQelSLEventGenerator::CameraNpc(5); // queued on this session's camera
    // The lock, like the queued camera and the avatar below, is session state left behind on
    // purpose, so that the reset has something to clear in each part.
    API_GetSLPacketLockManager()->Lock(kItemMoveReply);
    ASSERT_TRUE(conn->SendBody(vyr::netpeer::AvatarCharInfo({})));
    ASSERT_TRUE(PumpUntilReceived(1));
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    CQelSLEventGenerator::SobAvatarCreate(1, info->uiSerialID, &info->sCharState, 0);
    // The avatar and the action skills of the demo's action table it makes for itself.
    EXPECT_EQ(manager->GetSobObjectCount(1), 1);
    EXPECT_GT(manager->GetObjectCount(), 1);

    EXPECT_EQ(API_SLReset(), 1);
    EXPECT_EQ(API_GetTableContainer(), tables);
    EXPECT_EQ(API_GetSLNetSender(), sender);
    EXPECT_EQ(API_GetDTContainter(), direction);
    // The sender is not only the same object but still bound, so the session can go on over the
    // same connection without another SetData.
    EXPECT_TRUE(sender->IsBound());
    ASSERT_NE(CQelGameCameraManager::GetInstance(), nullptr);
    EXPECT_EQ(CQelGameCameraManager::GetInstance()->FindController(3), nullptr);
    EXPECT_NE(CQelDTCinematicManager::GetInstance(), nullptr);
    EXPECT_NE(CQelSobManager::GetInstance(), nullptr);
    EXPECT_EQ(CQelSobManager::GetInstance()->GetObjectCount(), 0);
    // A lock that survived would block its group in the new session until it timed out, as no
    // reply to the old request is awaited there.
    EXPECT_EQ(API_GetSLPacketLockManager()->IsLock(kItemMoveReply), 0);
    EXPECT_EQ(+CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID, 0u);
    (void)global;
}

// The folder has no tables, so the start fails partway. The checks fix the order: messages are
// registered before the tables load, and the net sender and the direction container come after.
TEST(QelSLApiInit, ATableFailureStopsBeforeTheNetSender)
{
    TempFolder empty{"vyr_sl_no_tables_", TempFolder::Stay};
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(empty.Path().string());
    RWS::CEventHandler::Open(0, 0);
    sltest::ReportCapture reports;
    EXPECT_EQ(API_SLInit(0, nullptr, 1, 1), 0);
    EXPECT_NE(reports.Text().find("API_SLInit => Game Table load fail !!!"), std::string::npos);
    EXPECT_NE(g_EventSobCreate.GetRegisteredMsgs(), nullptr); // the registry came first
    EXPECT_EQ(API_GetSLNetSender(), nullptr);
    EXPECT_EQ(API_GetDTContainter(), nullptr);
    // Terminate is also called after a failed start, since the message registry was already made
    // and has to be undone before the framework closes. It must therefore cope with parts that
    // were not created.
    API_SLTerminate();
    EXPECT_EQ(g_EventSobCreate.GetRegisteredMsgs(), nullptr);
    EXPECT_EQ(API_GetTableContainer(), nullptr);
    EXPECT_EQ(CQelGameCameraManager::GetInstance(), nullptr);
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
}

} // namespace
