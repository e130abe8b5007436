// The client trigger system: its one instance and its creation from the
// enciphered archives (whole or lazily), its receivers, and the agencies the
// avatar makes, updates and lets go.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"

namespace {

using vyr_trigger::CTSArchiveWriter;

// WriteArchive enciphers with this constant and ArchiveKey gives the same one to CVyrTSMain. The
// two uses have to stay tied to one value, or the client reads the archives with a key they were
// not written with.
constexpr const char* kTestArchiveKey = "qwertyuiopasdfghjklzxcv";

// Builds the smallest script these tests need: one CQelTSTrigger carrying nothing but its id. It
// has no containers or actions, so it can be loaded and looked up by id but has no steps to run.
std::string Script(int tid)
{
    return vyr_trigger::CTSScriptWriter().Open("CQelTSTrigger").Prop("tid", tid).Close().Text();
}

// Zips the entries first and enciphers the result, so the key covers the whole archive and not its
// single entries. The path is relative, which is why callers set up their TempFolder before
// calling. A failed ASSERT_TRUE here returns from this helper alone; the calling test goes on and
// then fails where it creates the main.
void WriteArchive(const std::string& path, const CTSArchiveWriter::ENTRIES& entries)
{
    ASSERT_TRUE(
        CTSArchiveWriter::WriteFile(path, CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(entries), kTestArchiveKey)));
}

// Gives the three archives separate id ranges: quests 1 and 2, trigger 50 and object trigger 90.
// The lookups below rely on these ids, and also on 3 and 51 being absent.
void WriteAllArchives()
{
    WriteArchive("ts/quest.e", {{"1.t", Script(1)}, {"2.t", Script(2)}});
    WriteArchive("ts/pctrigger.e", {{"50.t", Script(50)}});
    WriteArchive("ts/objtrigger.e", {{"90.t", Script(90)}});
}

// The archive key is static state of CVyrTSMain and so outlasts a single test. This guard installs
// the test key for its scope and puts a different one in when it goes. Declare it before calling
// Create, since that is when the archives are read.
struct ArchiveKey {
    ArchiveKey() { CVyrTSMain::SetArchiveKey(kTestArchiveKey); }
    ~ArchiveKey() { CVyrTSMain::SetArchiveKey("pmqexrvlzhcuwyajsbgikto"); }
};

} // namespace

TEST(VyrTSCMain, OneInstanceThatStaysUncreatedWithoutItsArchives)
{
    TempFolder folder("vyr_tsc_");
    EXPECT_EQ(CVyrTSCMain::GetInstance(), nullptr);
    {
        // The inner block limits the main's life, so the pointer can be checked before
        // construction, during it and after destruction.
        CVyrTSCMain main;
        EXPECT_EQ(CVyrTSCMain::GetInstance(), &main);
        EXPECT_FALSE(main.Create());
        EXPECT_FALSE(main.IsCreated());
        EXPECT_FALSE(main.IsLazyLoading());
        EXPECT_EQ(main.GetEntityFactory(), nullptr);
        // The event-mapper file only chooses the lazy loading.
        std::filesystem::create_directories("ts");
        // One byte of content is enough here. Create still fails because the three archives are
        // absent, yet IsLazyLoading turns true, so the flag is settled even on a call that does
        // not succeed.
        std::ofstream("ts/evt.e") << "x";
        EXPECT_FALSE(main.Create());
        EXPECT_TRUE(main.IsLazyLoading());
        EXPECT_FALSE(main.IsCreated());
    }
    EXPECT_EQ(CVyrTSCMain::GetInstance(), nullptr);
}

// A second object takes the pointer over; the first one going leaves it to the second.
TEST(VyrTSCMain, TheNewestInstanceStaysRegisteredWhenAnEarlierOneGoes)
{
    auto first = std::make_unique<CVyrTSCMain>();
    CVyrTSCMain second;
    EXPECT_EQ(CVyrTSCMain::GetInstance(), &second);
    // The first object's destructor runs while the second is registered. If it cleared the pointer
    // without checking whose it is, the second main would still exist but GetInstance would return
    // null.
    first.reset();
    EXPECT_EQ(CVyrTSCMain::GetInstance(), &second);
}

// Runs one main through both ways of loading. The first Create finds no ts/evt.e and reads the
// archives whole; after Delete, the second finds that file and loads a trigger when it is asked
// for.
TEST(VyrTSCMain, ArchivesLoadWholeOrOneTriggerAtATime)
{
    TempFolder folder("vyr_tsc_");
    ArchiveKey key;
    WriteAllArchives();
    CVyrTSCMain main;
    ASSERT_TRUE(main.Create());
    EXPECT_TRUE(main.IsCreated());
    ASSERT_NE(main.FindQuestFromTS(2), nullptr);
    EXPECT_EQ(main.FindQuestFromTS(2)->GetID(), 2);
    EXPECT_NE(main.FindTriggerFromTS(50), nullptr);
    EXPECT_EQ(main.FindTriggerFromTS(51), nullptr);
    // Whole loading fills the object trigger list at once: ts/objtrigger.e holds one entry, number
    // 90, so the size is 1. The lazy pass below expects the same list to be empty.
    EXPECT_EQ(main.GetObjectTriggers().size(), 1u);

    // The file has to exist before the second Create, which is the call that picks the way of
    // loading. Writing it does not change the main that is already created.
    std::ofstream("ts/evt.e") << "x";
    main.Delete();
    EXPECT_FALSE(main.IsCreated());
    ASSERT_TRUE(main.Create());
    EXPECT_TRUE(main.IsLazyLoading());
    EXPECT_TRUE(main.GetObjectTriggers().empty());
    CQelTSTrigger* quest = main.FindQuestFromTS(1);
    ASSERT_NE(quest, nullptr);
    // A second lookup of quest 1 has to give the same object, not a fresh copy. Callers can
    // therefore compare trigger pointers, and a lazy load happens once per id.
    EXPECT_EQ(main.FindQuestFromTS(1), quest);
    EXPECT_EQ(main.FindQuestFromTS(3), nullptr);
}

// The client main's factories make every client class by its name, and the
// engine's classes still by theirs; deleting leaves the caller's pointer null.
TEST(VyrTSCMain, TheFactoriesMakeEachClientClassByItsName)
{
    TempFolder folder("vyr_tsc_");
    ArchiveKey key;
    WriteAllArchives();
    CVyrTSCMain main;
    // Create has to succeed before the factories are used: the first test shows that
    // GetEntityFactory is null while the main is uncreated.
    ASSERT_TRUE(main.Create());
    for (const char* name : {"CVyrTSCQRecv", "CVyrTSCQAgency", "CVyrTSCTRecv", "CVyrTSCTAgency", "CVyrTSCObjAgency",
                             "CVyrTSCMain", "CVyrTSQAgency", "CVyrTSMain"}) {
        SCOPED_TRACE(name);
        // For the name CVyrTSCMain this constructs a second main beside the local one. By the
        // takeover rule tested above, that object becomes the registered instance, so code added
        // after this loop should use the local variable and not GetInstance.
        CQelTSUIObject* made = main.GetUIFactory()->CreateObj(name);
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->GetClassName(), name);
        // DeleteObj takes the pointer by reference, which is how it can null the caller's
        // variable. The object goes back to the factory that made it, and the control objects
        // below follow the same pairing with their own factory.
        main.GetUIFactory()->DeleteObj(made);
        EXPECT_EQ(made, nullptr);
    }
    for (const char* name : {"CVyrTSCQCtrl", "CVyrTSCTCtrl", "CVyrTSQCtrl"}) {
        SCOPED_TRACE(name);
        CQelTSControlObject* made = main.GetControlFactory()->CreateObj(name);
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->GetClassName(), name);
        main.GetControlFactory()->DeleteObj(made);
        EXPECT_EQ(made, nullptr);
    }
}

// Follows agencies from creation to removal in three ways: a quest agency replaced by a second
// call, a trigger agency deleted by its own call, and the remaining ones released by Delete.
TEST(VyrTSCMain, AgenciesAreRemadeAndGoWithTheMain)
{
    TempFolder folder("vyr_tsc_");
    ArchiveKey key;
    WriteAllArchives();
    CVyrTSCMain main;
    ASSERT_TRUE(main.Create());
    CVyrTSCQAgency* first = main.CreateAgency_Quest();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParent(), &main);
    EXPECT_NE(first->GetRecv(), nullptr);
    // Asking again while a quest agency exists makes a new one in its place. The test does not
    // touch the first pointer after this line, and other callers should likewise fetch the agency
    // anew after such a call.
    CVyrTSCQAgency* second = main.CreateAgency_Quest();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(main.CreateAgency_Trigger(), nullptr);
    ASSERT_NE(main.CreateAgency_Object(), nullptr);
    // The value 0xFFFFFFFF is kept as given, and the next position update replaces it with 3. An
    // agency that ignored this value would fail the first check; one that held on to it would fail
    // the second.
    second->UT_UpdateAvatarPos(0xFFFFFFFF, 5.0f, 6.0f);
    EXPECT_EQ(second->GetAvatarWorld(), 0xFFFFFFFFu);
    second->UT_UpdateAvatarPos(3, 5.0f, 6.0f);
    EXPECT_EQ(second->GetAvatarWorld(), 3u);
    // Removes one agency ahead of the others, so Delete then has to cope with a slot that is
    // already empty. The main's destructor runs after that and has to cope with a main that is
    // already deleted.
    main.DeleteAgency_Trigger();
    main.Delete();
}

TEST(VyrTSCMain, TheAvatarMakesUpdatesAndDropsItsAgencies)
{
    TempFolder folder("vyr_tsc_avatar_");
    ArchiveKey key;
    WriteAllArchives();
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((folder.Path() / "data").string()));
    // The pack manager is a singleton, so the root folder set here would carry over into later
    // tests; the last line puts it back to the current directory. It has to be set before
    // API_SLInit, which needs the demo tables under this root.
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(folder.Path().string());
    RWS::CEventHandler::Open(0, 0);
    ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    {
        CVyrTSCMain main;
        ASSERT_TRUE(main.Create());
        // The serial 10 has to equal the one passed to SobAvatarCreate below, because it marks
        // that character as the player's own avatar.
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 10;
        sCHARSTATE state{};
        // Index 0 is x and index 2 is z. The two values differ and neither is 0, so swapped axes
        // or a position left at its default would be noticed in the comparison after Update.
        state.sCharStateBase.vCurLoc[0] = 12.0f;
        state.sCharStateBase.vCurLoc[2] = -7.0f;
        auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->GetQuestAgency(), nullptr);
        ASSERT_NE(avatar->GetTriggerAgency(), nullptr);
        ASSERT_NE(avatar->GetObjectAgency(), nullptr);
        EXPECT_EQ(API_GetQuestAgency(), avatar->GetQuestAgency());
        // One frame of 16 ms. The avatar hands its position on to its agencies during Update, so
        // the coordinates are compared after this call and not straight after creation.
        avatar->Update(0.016f);
        EXPECT_EQ(avatar->GetTriggerAgency()->GetAvatarX(), avatar->GetPosition().x);
        EXPECT_EQ(avatar->GetTriggerAgency()->GetAvatarZ(), avatar->GetPosition().z);
        // A channel change lets the agencies go while the avatar object stays, so its getters can
        // still be called and have to return null instead of pointers to deleted agencies.
        CQelSLEventGenerator::GameServerChannelChanged();
        EXPECT_EQ(avatar->GetQuestAgency(), nullptr);
        EXPECT_EQ(avatar->GetObjectAgency(), nullptr);
        // Shuts the simulation down while the main, a local of this block, still exists. The event
        // system was opened before API_SLInit and is closed after this, in reverse order.
        API_SLTerminate();
    }
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
}

namespace {

// Records the quest notices sent to the windows. It hears only what is sent while it lives, so a
// test that wants the notices of the login restore has to make it before the avatar.
struct QuestNotices : RWS::CEventHandler {
    QuestNotices()
    {
        // The list of ids has its initialiser in the class, so it is already filled when the
        // constructor body runs. The destructor walks the same list, which keeps links and unlinks
        // matched.
        for (RWS::CEventId* id : ids)
            LinkMsg(*id, nullptr, 0x8000);
    }
    ~QuestNotices() override
    {
        for (RWS::CEventId* id : ids)
            UnLinkMsg(*id);
    }
    // The id decides the type of pData, so each cast stands behind its own comparison. What is
    // needed is copied out by value, and the lists stay valid after the handler returns.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventRegQuest_Nfy)
            reg.push_back(*static_cast<SQelEventRegQuest_Nfy*>(msg.pData));
        else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy)
            times.push_back(static_cast<SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData)->uiTimeLimit);
        else if (msg.Id == g_EventUpdateQuestState_Nfy)
            states.push_back(static_cast<SQelEventUpdateQuestState_Nfy*>(msg.pData)->uiQuestState);
        else if (msg.Id == g_EventUnregQuest_Nfy)
            unreg.push_back(static_cast<SQelEventUnregQuest_Nfy*>(msg.pData)->sTSKey.tID);
        else if (msg.Id == g_EventQuestAcceptGiveUp_Nfy)
            givenUp.push_back(static_cast<SQelEventQuestAcceptGiveUp_Nfy*>(msg.pData)->uiQuestTitle);
    }
    // Recording a further event takes two changes: its id in this list, or it is not delivered,
    // and a branch in HandleEvents, or it is dropped.
    std::vector<RWS::CEventId*> ids{&g_EventRegQuest_Nfy, &g_EventUpdateQuestProgressInfo_Nfy,
                                    &g_EventUpdateQuestState_Nfy, &g_EventUnregQuest_Nfy,
                                    &g_EventQuestAcceptGiveUp_Nfy};
    std::vector<SQelEventRegQuest_Nfy> reg;
    std::vector<std::uint32_t> times, states;
    std::vector<std::uint16_t> unreg;
    std::vector<std::uint32_t> givenUp;
};

} // namespace

// At login the avatar's agency rebuilds the quests the server keeps running:
// a registered quest tells the quest windows its information and its time
// left, then its time once per second of change; a record of another version
// is skipped. Giving it up finishes it whatever the server answers.
TEST(VyrTSCMain, TheAvatarRestoresItsRunningQuestsWithTheirTimeLimits)
{
    TempFolder folder("vyr_tsc_quest_");
    ArchiveKey key;
    WriteArchive("ts/quest.e",
                 {{"1201.t", vyr_demo::ScriptQuestTimed(vyr_demo::kQuestTimed)}, {"2.t", Script(2)}});
    WriteArchive("ts/pctrigger.e", {{"50.t", Script(50)}});
    WriteArchive("ts/objtrigger.e", {{"90.t", Script(90)}});
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((folder.Path() / "data").string()));
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(folder.Path().string());
    RWS::CEventHandler::Open(0, 0);
    ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    {
        CVyrTSCMain main;
        ASSERT_TRUE(main.Create());
        _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info->uiSerialID = 10;
        // Times are in milliseconds, so the first record has 125.4 s left. The second gets 1 as
        // its version and is the one the restore has to pass over.
        const sPROGRESS_QUEST_INFO records[] = {vyr_demo::LogQuestTimed(125400),
                                                vyr_demo::LogQuestTimed(5000, 1)};
        // The count is set by hand and has to match the number of records copied below; both must
        // be in place before SobAvatarCreate, which triggers the restore.
        info->byQuestProgressCount = 2;
        for (std::size_t i = 0; i < std::size(records); ++i) {
            const auto bytes = VyrTS_QuestProgressBytes(records[i]);
            std::copy(bytes.begin(), bytes.end(), info->abyQuestProgress[i]);
        }
        // Held by pointer so that it can be unlinked at a chosen moment, before API_SLTerminate,
        // instead of at the end of the block.
        auto notices_ = std::make_unique<QuestNotices>();
        QuestNotices& notices = *notices_;
        sCHARSTATE state{};
        auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
        CVyrTSCQAgency* agency = avatar->GetQuestAgency();
        ASSERT_NE(agency, nullptr);
        CVyrTSCQCtrl* quest = agency->FindQuest(vyr_demo::kQuestTimed);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(agency->GetProgressMap().size(), 1u) << "the version-1 record is skipped";

        ASSERT_EQ(notices.reg.size(), 1u);
        const SQelEventRegQuest_Nfy& reg = notices.reg[0];
        EXPECT_EQ(reg.sTSKey.byKind, 0);
        EXPECT_EQ(reg.sTSKey.tID, vyr_demo::kQuestTimed);
        EXPECT_EQ(reg.sTSKey.tcID, 1);
        EXPECT_EQ(reg.sTSKey.taID, 1);
        EXPECT_FALSE(reg.bNewRegister) << "restored, not registered now";
        EXPECT_EQ(reg.uiQuestTitle, vyr_demo::kTitleQuestTimed);
        EXPECT_EQ(reg.uiQuestGoal, vyr_demo::kGoalQuestTimed);
        EXPECT_EQ(reg.eQuestSortType, eQUEST_SORT_TYPE_TIMEMACHINE);
        ASSERT_FALSE(notices.times.empty());
        EXPECT_EQ(notices.times.back(), 125400u);
        // The state is a set of bits, so the goal bit is tested with a mask; other bits may be set
        // beside it.
        EXPECT_TRUE(notices.states.back() & CVyrTSCQCtrl::kGoalNotMet);
        ASSERT_NE(quest->GetTimeLimitInfo(), nullptr);

        // Frames within one second tell nothing new; the next second is told.
        notices.times.clear();
        // The clock stands still during these three updates. 125400 / 1000 gives second 125 each
        // time, so the first update sends a notice and the other two find the second unchanged.
        for (int frame = 0; frame < 3; ++frame)
            agency->Update();
        EXPECT_EQ(notices.times.size(), 1u) << "125 s shown once";
        CQelClock* clock = API_GetGameClock();
        ASSERT_NE(clock, nullptr);
        // After 1000 ms the time left is 124400, second 124, and a notice goes out. After 200 ms
        // more it is 124200, still second 124, so nothing is sent. The notice carries the exact
        // milliseconds, not the rounded second.
        clock->Update(clock->GetAvatarTime() + 1000);
        agency->Update();
        clock->Update(clock->GetAvatarTime() + 200);
        agency->Update();
        EXPECT_EQ(notices.times, (std::vector<std::uint32_t>{125400, 124400})) << "one notice per second";
        // Only 124200 ms are left, so 130000 overshoots the limit by 5800. The time is unsigned,
        // and a plain subtraction would wrap to a huge value; the remaining time has to stop at 0.
        clock->Update(clock->GetAvatarTime() + 130000);
        agency->Update();
        EXPECT_EQ(notices.times.back(), 0u) << "an expired limit reads 0";

        // Giving up does not finish the quest by itself. It marks the quest as waiting for the
        // server, and the answer fed in below, a refusal with code 500, is what moves it on to
        // finished.
        CQelSLEventGenerator::GiveUpQuest(sTS_KEY{0, vyr_demo::kQuestTimed});
        EXPECT_TRUE(quest->GetCurState() & eTS_PROG_STATE_WAIT_SERVER);
        agency->GU_Avatar_TS_GiveUp_Quest(500, vyr_demo::kQuestTimed);
        EXPECT_TRUE(quest->GetCurState() & eTS_PROG_STATE_FINISHED) << "a refused give-up still finishes it";
        EXPECT_TRUE(notices.givenUp.empty()) << "but tells no acceptance";
        EXPECT_EQ(notices.unreg, std::vector<std::uint16_t>{vyr_demo::kQuestTimed});
        // A finished quest stays in the agency until this update, which is why its state could
        // still be read above. From here on the quest pointer must not be used.
        agency->Update();
        EXPECT_EQ(agency->FindQuest(vyr_demo::kQuestTimed), nullptr) << "gone at the next update";
        notices_.reset();
        API_SLTerminate();
    }
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
}

namespace {

// Records NPC dialogue requests in the way QuestNotices records its notices, with each request
// copied whole.
struct NpcConversations : RWS::CEventHandler {
    NpcConversations() { LinkMsg(g_EventQuestNPCDialog_Req, nullptr, 0x8000); }
    ~NpcConversations() override { UnLinkMsg(g_EventQuestNPCDialog_Req); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventQuestNPCDialog_Req)
            said.push_back(*static_cast<SQelEventQuestNPCDialog_Req*>(msg.pData));
    }
    std::vector<SQelEventQuestNPCDialog_Req> said;
};

} // namespace

// The demo's timed quest, picked at its NPC: as the server takes the steps
// to its end, the NPC says the quest's message in its menu.
TEST(VyrTSCMain, ThePickedTimedQuestSaysItsMessageInTheNpcMenuBeforeItEnds)
{
    TempFolder folder("vyr_tsc_message_");
    ArchiveKey key;
    WriteArchive("ts/quest.e",
                 {{"1201.t", vyr_demo::ScriptQuestTimed(vyr_demo::kQuestTimed)}, {"2.t", Script(2)}});
    WriteArchive("ts/pctrigger.e", {{"50.t", Script(50)}});
    WriteArchive("ts/objtrigger.e", {{"90.t", Script(90)}});
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((folder.Path() / "data").string()));
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(folder.Path().string());
    RWS::CEventHandler::Open(0, 0);
    ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    {
        CVyrTSCMain main;
        ASSERT_TRUE(main.Create());
        _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info->uiSerialID = 10;
        const sPROGRESS_QUEST_INFO record = vyr_demo::LogQuestTimed(125400);
        // A single record of the current version puts the quest in progress, which is what lets
        // the NPC offer its next step.
        info->byQuestProgressCount = 1;
        const auto bytes = VyrTS_QuestProgressBytes(record);
        std::copy(bytes.begin(), bytes.end(), info->abyQuestProgress[0]);
        sCHARSTATE state{};
        auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
        CVyrTSCQAgency* agency = avatar->GetQuestAgency();
        ASSERT_NE(agency, nullptr);
        CVyrTSCQCtrl* quest = agency->FindQuest(vyr_demo::kQuestTimed);
        ASSERT_NE(quest, nullptr);
        // Made after the avatar, so the list holds what picking the quest causes and nothing from
        // the restore.
        NpcConversations conversations;

        const std::vector<sQUEST_INFO> offered =
            agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, vyr_demo::kNpcQuestTimed, nullptr);
        ASSERT_EQ(offered.size(), 1u) << "the NPC's menu lists the quest";
        // Picks the entry just as the menu list returned it, with the same event kind and NPC. The
        // quest then waits for the server, so the update that follows says nothing.
        CQelSLEventGenerator::DoQuest(offered[0], eEVENT_GEN_TYPE_CLICK_NPC, vyr_demo::kNpcQuestTimed, 1);
        agency->Update();
        EXPECT_TRUE(conversations.said.empty()) << "nothing before the server takes the step";
        // The step to the message's container, then the step out of it, which runs it.
        agency->GU_Avatar_TS_Confirm_Step(0, vyr_demo::kQuestTimed, 2, 3);
        agency->Update();
        EXPECT_TRUE(conversations.said.empty()) << "the message goes with the step out of its container";
        // The steps form a chain: the first went from container 2 to 3, and this one starts at 3,
        // where the message sits, and goes to 254. Confirming them in another order would not
        // match the container the quest stands in.
        agency->GU_Avatar_TS_Confirm_Step(0, vyr_demo::kQuestTimed, 3, 254);
        agency->Update();
        ASSERT_EQ(conversations.said.size(), 1u);
        EXPECT_EQ(conversations.said[0].sTSKey.tID, vyr_demo::kQuestTimed);
        EXPECT_EQ(conversations.said[0].eNPCConvType, 0) << "said in the NPC menu";
        EXPECT_EQ(conversations.said[0].uiNPCIdx, vyr_demo::kNpcQuestTimed);
        EXPECT_EQ(conversations.said[0].uiDesc, vyr_demo::kTextQuestTimed);
        API_SLTerminate();
    }
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
}
