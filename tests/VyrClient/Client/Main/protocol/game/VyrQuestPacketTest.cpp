// The server's side of the avatar's quests: the peer's progress records come
// back as running quests, and the give-up, state, reset and completion
// replies reach them through the quest agency.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/QuestPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"

#include <filesystem>

namespace {

using vyr::netpeer::Bytes;
using vyr_trigger::CTSArchiveWriter;

// Quest packets are dispatched as bytes and judged by what the quest agency then holds: its
// running quests, their state bits and the record of completed ones. SetUp writes a small quest
// archive into a temporary folder and creates the trigger system there. Enter then delivers the
// progress records, creates the avatar and returns the agency the tests work on. Tests that also
// check messages put a recorder around the step of interest, so its place in the test decides
// which messages count.
constexpr unsigned short kFirst = vyr_demo::kQuestTimed;
// A quest that starts when the server reports its event.
constexpr unsigned short kOnServerEvent = 1500;
// The same id goes into the quest script and into the notices, so the two must stay equal;
// kServerEvent + 1 serves as an event this quest does not wait for.
constexpr std::uint32_t kServerEvent = 77;

// Open nests and Close steps back out, so the calls must balance: the trigger holds one group, and
// the group holds a start container and an end container.
std::string ServerEventQuest()
{
    vyr_trigger::CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kOnServerEvent);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // Both the yes and the no link lead to 254, the id of the end container opened below.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kServerEvent).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

class QuestPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        // The current directory belongs to the whole process, so it is saved here and put back in
        // TearDown.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
        CTSArchiveWriter::ENTRIES quests;
        // kFirst + 1 is promoted to int, and a braced list in a range-for needs one element type,
        // hence the cast.
        for (unsigned short id : {kFirst, static_cast<unsigned short>(kFirst + 1)})
            quests.emplace_back(std::to_string(id) + ".t", vyr_demo::ScriptQuestTimed(id));
        quests.emplace_back(std::to_string(kOnServerEvent) + ".t", ServerEventQuest());
        // This is written after the demo files, so the demo cannot replace these three quests, and
        // before triggers.Create(), so the archive is in place by then. The entries are zipped
        // first and enciphered second, with the key the trigger system itself hands out.
        ASSERT_TRUE(CTSArchiveWriter::WriteFile(
            "ts/quest.e", CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(quests), CVyrTSMain::GetArchiveKey())));
        API_LinkSLAvatarParts();
        ASSERT_TRUE(triggers.Create());
        sobs.Create();
    }
    void TearDown() override
    {
        // The objects are removed while the trigger system still exists, the reverse of the order
        // in SetUp.
        sobs.RemoveAllObject();
        sobs.Destroy();
        triggers.Delete();
        // The directory is restored before the folder member is destroyed; Windows will not remove
        // a directory that is a process's current one.
        std::filesystem::current_path(previous);
        ProtocolFixture::TearDown();
    }
    // The avatar enters with the peer's progress records.
    CVyrTSCQAgency* Enter(const std::vector<vyr::netpeer::QuestInProgress>& running)
    {
        // The records arrive before the avatar exists, as they do at world entry, and the avatar
        // created below picks them up.
        prottest::DispatchExact(vyr::netpeer::AvatarQuestProgressInfo(running));
        // The serial id must be the same 70 that is passed as the avatar's handle on the next
        // line.
        sl.GetAvatarInfo()->uiSerialID = 70;
        CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0);
        return API_GetQuestAgency();
    }
    // The size counts the whole body with its two opcode bytes, so the first field sits at offset
    // 2: Packet(5174, 4) has room for just one 16-bit id.
    static Bytes Packet(std::uint16_t opcode, std::size_t size) { return vyr::netpeer::WithOpcode(opcode, size); }

    // Members are destroyed in reverse order, so the folder goes last, after everything that may
    // have used its files.
    TempFolder folder{"vyr_quest_packets_"};
    std::filesystem::path previous;
    CQelSLGlobal sl;
    CQelSobManager sobs;
    CVyrTSCMain triggers;
};

// The quest resumes in container 1, and ms is the time left on its timer, not the full limit.
vyr::netpeer::QuestInProgress Timed(std::uint16_t id, std::uint32_t ms)
{
    return {.questId = id, .cont = 1, .regCont = 1, .regAct = 1, .timerCont = 1, .timerAct = 2, .remainMs = ms};
}

TEST_F(QuestPacketTest, ThePeersProgressRecordsComeBackAsRunningQuestsWithTheirLimits)
{
    // The recorder must exist before Enter, because the registrations are announced while the
    // avatar is being created.
    sltest::Recorder recorder({&g_EventRegQuest_Nfy});
    std::vector<std::uint16_t> registered;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        registered.push_back(static_cast<SQelEventRegQuest_Nfy*>(msg.pData)->sTSKey.tID);
    };
    CVyrTSCQAgency* quests = Enter({Timed(kFirst, 90000), Timed(kFirst + 1, 30000)});
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(registered, (std::vector<std::uint16_t>{kFirst, kFirst + 1}));
    ASSERT_NE(quests->FindQuest(kFirst), nullptr);
    EXPECT_EQ(quests->FindQuest(kFirst)->GetTimeLimitForUI(), 90000u);
    EXPECT_EQ(quests->FindQuest(kFirst + 1)->GetTimeLimitForUI(), 30000u);
}

// The peer's quest items at world entry land in their slots with their counts, and its discard replies empty a slot.
TEST_F(QuestPacketTest, ThePeersQuestItemsComeBackInTheirSlotsAndItsDiscardEmptiesOne)
{
    // This is sent before Enter, so the items have to be kept until there is an avatar to hold
    // them. Slots 0 and 29 leave a gap, which shows that the position is used rather than the
    // order of arrival.
    prottest::DispatchExact(vyr::netpeer::AvatarQuestInventoryInfo(
        {{.tblidx = 270, .count = 1, .pos = 0}, {.tblidx = 271, .count = 7, .pos = 29}}));
    Enter({});
    // The guard turns a missing avatar into a failed assertion below instead of a crash.
    CQelQuestInventory* items = sl.GetSobAvatar() ? sl.GetSobAvatar()->GetQuestInventory() : nullptr;
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetQuestItemCount(270), 1);
    EXPECT_EQ(items->GetQuestItemCount(271), 7);
    ASSERT_NE(items->GetQuestItemFromIdx(29), nullptr);
    prottest::DispatchExact(vyr::netpeer::QuestItemDeleteRes(0, 29));
    EXPECT_NE(items->GetQuestItemFromIdx(29), nullptr) << "the result alone keeps the item";
    prottest::DispatchExact(vyr::netpeer::QuestItemDeleteNfy(29));
    EXPECT_EQ(items->GetQuestItemFromIdx(29), nullptr);
    EXPECT_NE(items->GetQuestItemFromIdx(0), nullptr);
}

TEST_F(QuestPacketTest, StateGiveUpResetAndCompletionRepliesReachTheRunningQuest)
{
    CVyrTSCQAgency* quests = Enter({Timed(kFirst, 90000), Timed(kFirst + 1, 30000)});
    ASSERT_NE(quests, nullptr);
    CVyrTSCQCtrl* first = quests->FindQuest(kFirst);
    ASSERT_NE(first, nullptr);

    // The server's bit 0x2 is the client's failed bit; a registered quest stays.
    Bytes state = Packet(5189, 12);
    // Byte 2 is the kind of system, 0 for quests; bytes 3 and 4 are the quest id; byte 5 is the
    // type of change, 0 to set and 1 to clear; the state bits start at byte 6. The same body is
    // altered and sent three times.
    state[2] = 0;
    vyr::netpeer::PutU16(state, 3, kFirst);
    state[5] = 0;
    vyr::netpeer::PutU16(state, 6, 0x2);
    prottest::DispatchExact(state);
    EXPECT_TRUE(first->GetCurState() & eTS_PROG_STATE_FAILED);
    EXPECT_FALSE(first->GetCurState() & eTS_PROG_STATE_FINISHED);
    state[5] = 1;
    prottest::DispatchExact(state);
    EXPECT_FALSE(first->GetCurState() & eTS_PROG_STATE_FAILED) << "type 1 clears it";
    // The type goes back to 0, so this packet would set the failed bit again if kind 3 were
    // accepted.
    state[2] = 3;
    state[5] = 0;
    prottest::DispatchExact(state);
    EXPECT_FALSE(first->GetCurState() & eTS_PROG_STATE_FAILED) << "another system's kind changes nothing";

    // An accepted give-up finishes the quest and tells it.
    sltest::Recorder recorder({&g_EventQuestAcceptGiveUp_Nfy, &g_EventTSRemovingVURQuest_Nfy});
    // Both events write into one list, so an unexpected removal message would show up next to the
    // give-up.
    std::vector<std::uint32_t> told;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventQuestAcceptGiveUp_Nfy)
            told.push_back(static_cast<SQelEventQuestAcceptGiveUp_Nfy*>(msg.pData)->uiQuestTitle);
        else
            told.push_back(static_cast<SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId);
    };
    Bytes giveUp = Packet(5170, 6);
    vyr::netpeer::PutU16(giveUp, 2, kFirst);
    prottest::DispatchExact(giveUp);
    EXPECT_TRUE(first->GetCurState() & eTS_PROG_STATE_FINISHED);
    // The title told is 70000 plus the quest id. The list holds nothing else: the quest is
    // finished but not yet removed.
    EXPECT_EQ(told, std::vector<std::uint32_t>{70000u + kFirst});

    // A reset of [first + 1, first + 2) removes only that quest and clears its record.
    quests->GetCompletedQInfo()->SetClearQuest(kFirst + 1, true);
    Bytes reset = Packet(5172, 6);
    // The end is exclusive, so a range from kFirst + 1 to kFirst + 2 covers one quest.
    vyr::netpeer::PutU16(reset, 2, kFirst + 1);
    vyr::netpeer::PutU16(reset, 4, kFirst + 2);
    prottest::DispatchExact(reset);
    EXPECT_EQ(quests->FindQuest(kFirst + 1), nullptr);
    EXPECT_NE(quests->FindQuest(kFirst), nullptr) << "the first id stays outside the range";
    // The flag was set just before the packet, so reading false proves that the reset cleared it.
    EXPECT_FALSE(quests->GetCompletedQInfo()->HasBeenClearQuest(kFirst + 1));
    EXPECT_EQ(told.back(), kFirst + 1u);

    Bytes done = Packet(5174, 4);
    // Quest 900 was never running here; a completion is recorded all the same.
    vyr::netpeer::PutU16(done, 2, 900);
    prottest::DispatchExact(done);
    EXPECT_TRUE(quests->GetCompletedQInfo()->HasBeenClearQuest(900));
}

// A reset reaching beyond the last quest clears the ids below it and reports
// each id it has to skip.
TEST_F(QuestPacketTest, AResetBeyondTheLastQuestReportsEachSkippedId)
{
    struct Case {
        std::uint16_t first, end;
        std::vector<std::uint16_t> cleared, kept, reported;
    };
    // The last valid id is 13999. For 13990 to 14010, the ids 13990 to 13999 are cleared and the
    // ten from 14000 to 14009 are reported. The last case has equal ends, an empty range that
    // clears and reports nothing.
    const Case cases[] = {
        {13990, 14010, {13990, 13999}, {13989}, {14000, 14001, 14002, 14003, 14004, 14005, 14006, 14007, 14008, 14009}},
        {13998, 14001, {13998, 13999}, {13997}, {14000}},
        {13996, 13998, {13996, 13997}, {13995, 13998}, {}},
        {13999, 13999, {}, {13999}, {}},
    };
    CVyrTSCQAgency* quests = Enter({});
    ASSERT_NE(quests, nullptr);
    CVyrTSCompleteQInfo* record = quests->GetCompletedQInfo();
    ASSERT_NE(record, nullptr);
    for (const Case& c : cases) {
        // Every flag is set again for each case, which undoes the clearing of the case before and
        // makes a new clearing visible.
        for (std::uint16_t id = 13980; id < 14000; ++id)
            record->SetClearQuest(id, true);
        vyrts_test::CRecordingLog log;
        CQelTSLog* previousLog = CQelTSLog::GetRegistered();
        // The log is a local of this loop pass, so the previous one has to be registered again
        // before the pass ends.
        CQelTSLog::Register(&log);
        Bytes reset = Packet(5172, 6);
        vyr::netpeer::PutU16(reset, 2, c.first);
        vyr::netpeer::PutU16(reset, 4, c.end);
        prottest::DispatchExact(reset);
        CQelTSLog::Register(previousLog);
        for (std::uint16_t id : c.cleared)
            EXPECT_FALSE(record->HasBeenClearQuest(id)) << c.first << "-" << c.end << ": " << id;
        for (std::uint16_t id : c.kept)
            EXPECT_TRUE(record->HasBeenClearQuest(id)) << c.first << "-" << c.end << ": " << id;
        std::vector<std::string> over;
        for (const std::string& line : log.lines)
            if (line.rfind("Over the max quest id.", 0) == 0)
                over.push_back(line);
        // The counts must match before the loop below uses the same index in both lists.
        ASSERT_EQ(over.size(), c.reported.size()) << c.first << "-" << c.end;
        // rfind with position 0 compares only the start of the line, so whatever follows the last
        // bracket is left open.
        for (std::size_t n = 0; n < over.size(); ++n)
            EXPECT_EQ(over[n].rfind("Over the max quest id. Info[" + std::to_string(c.reported[n]) + "]. [", 0), 0u)
                << over[n];
    }
}

// The peer's confirmation moves the quest from the container it asked to
// leave and runs that container's actions; only the quest system's kind is
// taken. The server can also start a quest of its own.
TEST_F(QuestPacketTest, ConfirmedStepsMoveTheQuestAndTheServerStartsQuests)
{
    CVyrTSCQAgency* quests = Enter({Timed(kFirst, 90000)});
    ASSERT_NE(quests, nullptr);
    CVyrTSCQCtrl* first = quests->FindQuest(kFirst);
    ASSERT_NE(first, nullptr);
    // One update runs the restored container, which asks the server for the next step and waits.
    quests->Update();
    ASSERT_TRUE(first->GetCurState() & eTS_PROG_STATE_WAIT_SERVER) << "the restored action container asks to go on";

    // Created after Enter, the recorder misses the registration made on entry and hears only the
    // one the confirmed step causes.
    sltest::Recorder recorder({&g_EventRegQuest_Nfy});
    std::vector<bool> fresh;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        fresh.push_back(static_cast<SQelEventRegQuest_Nfy*>(msg.pData)->bNewRegister);
    };
    // The first argument is the kind and the last two are the containers to leave and to enter.
    // Kind 1 is ignored, so the quest stays in container 1; the same step with kind 0 moves it to
    // 2.
    prottest::DispatchExact(vyr::netpeer::TSConfirmStepRes(1, 0, kFirst, 1, 2));
    EXPECT_EQ(first->GetCurCont()->GetID(), 1) << "the player triggers' kind";
    prottest::DispatchExact(vyr::netpeer::TSConfirmStepRes(0, 0, kFirst, 1, 2));
    EXPECT_EQ(first->GetCurCont()->GetID(), 2);
    EXPECT_FALSE(first->GetCurState() & eTS_PROG_STATE_WAIT_SERVER);
    EXPECT_EQ(fresh, std::vector<bool>{true}) << "its register action ran";

    Bytes start = Packet(5191, 5);
    // Byte 2 is the kind again. Only the timed quest kFirst was restored, so finding kFirst + 1
    // later can only come from this packet.
    start[2] = 1;
    vyr::netpeer::PutU16(start, 3, kFirst + 1);
    prottest::DispatchExact(start);
    EXPECT_EQ(quests->FindQuest(kFirst + 1), nullptr);
    start[2] = 0;
    prottest::DispatchExact(start);
    EXPECT_NE(quests->FindQuest(kFirst + 1), nullptr);
}

// The server's event, told by the time-machine reward notice or by the
// event notice, starts the quests that wait for it; the player triggers'
// kind reaches no quest.
TEST_F(QuestPacketTest, TheServersEventStartsTheQuestsThatWaitForIt)
{
    CVyrTSCQAgency* quests = Enter({});
    ASSERT_NE(quests, nullptr);
    Bytes reward = Packet(5202, 12);
    // Kind 1 carries the right event id, so only the kind can be the reason that no quest starts.
    reward[2] = 1;
    vyr::netpeer::PutU32(reward, 3, kServerEvent);
    prottest::DispatchExact(reward);
    EXPECT_EQ(quests->FindQuest(kOnServerEvent), nullptr);
    Bytes event = Packet(5190, 7);
    event[2] = 0;
    vyr::netpeer::PutU32(event, 3, kServerEvent + 1);
    prottest::DispatchExact(event);
    EXPECT_EQ(quests->FindQuest(kOnServerEvent), nullptr) << "another event";
    reward[2] = 0;
    prottest::DispatchExact(reward);
    EXPECT_NE(quests->FindQuest(kOnServerEvent), nullptr);
    // The quest is removed so that the last check proves the event notice starts it too, and does
    // not find the one left by the reward notice.
    quests->GU_TS_RemoveVURQuest(kOnServerEvent, kOnServerEvent + 1);
    vyr::netpeer::PutU32(event, 3, kServerEvent);
    prottest::DispatchExact(event);
    EXPECT_NE(quests->FindQuest(kOnServerEvent), nullptr);
}

} // namespace
