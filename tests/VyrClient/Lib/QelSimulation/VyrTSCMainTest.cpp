// The client trigger system: its one instance and its creation from the
// enciphered archives (whole or lazily), its receivers, and the agencies the
// avatar makes, updates and lets go.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablasDemo.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"

namespace {

using vyr_trigger::CTSArchiveWriter;

// Writes small trigger archives under a key of its own and loads them back through the trigger
// main, first alone and then with a live avatar. The writing helpers encipher with this key and
// ArchiveKey hands the same one to the loader, so a test that expects Create to succeed needs both
// WriteAllArchives and an ArchiveKey in scope. Paths such as ts/quest.e are relative to the
// working directory.
constexpr const char* kTestArchiveKey = "qwertyuiopasdfghjklzxcv";

// The script holds a single trigger with nothing but its id, which is enough for the finders to be
// checked by number.
std::string Script(int tid)
{
    return vyr_trigger::CTSScriptWriter().Open("CQelTSTrigger").Prop("tid", tid).Close().Text();
}

// Entries are zipped first and the whole zip is then enciphered, so the key covers the entry names
// as well as the scripts. A failed ASSERT here ends only this helper; the calling test runs on,
// already marked as failed.
void WriteArchive(const std::string& path, const CTSArchiveWriter::ENTRIES& entries)
{
    ASSERT_TRUE(CTSArchiveWriter::WriteFile(path, CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(entries),
                                                                             kTestArchiveKey)));
}

// Ids differ across the three archives (1 and 2, 50, 90), so a trigger found by id also tells
// which archive it came from.
void WriteAllArchives()
{
    WriteArchive("ts/quest.e", {{"1.t", Script(1)}, {"2.t", Script(2)}});
    WriteArchive("ts/pctrigger.e", {{"50.t", Script(50)}});
    WriteArchive("ts/objtrigger.e", {{"90.t", Script(90)}});
}

// The key is set on the class and not on an instance, so it would outlast a test. Declare the
// guard before the main: locals go in reverse order, and the key then stays in force for the
// main's whole life.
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
        CVyrTSCMain main;
        EXPECT_EQ(CVyrTSCMain::GetInstance(), &main);
        // With no archives Create fails and leaves neither a created state nor an entity factory
        // behind, and the same object may be asked again, as happens below.
        EXPECT_FALSE(main.Create());
        EXPECT_FALSE(main.IsCreated());
        EXPECT_FALSE(main.IsLazyLoading());
        EXPECT_EQ(main.GetEntityFactory(), nullptr);
        // The event-mapper file only chooses the lazy loading.
        std::filesystem::create_directories("ts");
        std::ofstream("ts/evt.e") << "x";
        EXPECT_FALSE(main.Create());
        // The lazy choice is kept even though this second Create fails for want of archives.
        EXPECT_TRUE(main.IsLazyLoading());
        EXPECT_FALSE(main.IsCreated());
    }
    EXPECT_EQ(CVyrTSCMain::GetInstance(), nullptr);
}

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
    // The object archive has one entry, 90.t, and a whole load lists it at once.
    EXPECT_EQ(main.GetObjectTriggers().size(), 1u);

    // The file is written between two loads because Create is what picks the mode: the first call
    // found no such file and loaded everything.
    std::ofstream("ts/evt.e") << "x";
    main.Delete();
    EXPECT_FALSE(main.IsCreated());
    ASSERT_TRUE(main.Create());
    EXPECT_TRUE(main.IsLazyLoading());
    // Under lazy loading Create itself brings in no object triggers, so the list that had one
    // entry before is now empty.
    EXPECT_TRUE(main.GetObjectTriggers().empty());
    CQelTSTrigger* quest = main.FindQuestFromTS(1);
    ASSERT_NE(quest, nullptr);
    // A second search returns the same pointer, so the trigger is read once and then kept. Id 3
    // has no entry in the quest archive and gives null.
    EXPECT_EQ(main.FindQuestFromTS(1), quest);
    EXPECT_EQ(main.FindQuestFromTS(3), nullptr);
}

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
    // This call replaces the first agency, so the test uses only the second pointer from here on.
    CVyrTSCQAgency* second = main.CreateAgency_Quest();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(main.CreateAgency_Trigger(), nullptr);
    ASSERT_NE(main.CreateAgency_Object(), nullptr);
    // The all-ones world id is stored like any other, and the next update replaces it with 3.
    second->UT_UpdateAvatarPos(0xFFFFFFFF, 5.0f, 6.0f);
    EXPECT_EQ(second->GetAvatarWorld(), 0xFFFFFFFFu);
    second->UT_UpdateAvatarPos(3, 5.0f, 6.0f);
    EXPECT_EQ(second->GetAvatarWorld(), 3u);
    // One agency is dropped by hand and the others are left for Delete, which has to cope with
    // both cases. The destructor then runs on a main that is already deleted.
    main.DeleteAgency_Trigger();
    main.Delete();
}

TEST(VyrTSCMain, TheAvatarMakesUpdatesAndDropsItsAgencies)
{
    TempFolder folder("vyr_tsc_avatar_");
    ArchiveKey key;
    WriteAllArchives();
    ASSERT_TRUE(vyr_demo::EscribirTablasDemo((folder.Path() / "data").string()));
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(folder.Path().string());
    // The order matters: the tables are on disk and the root folder is set before API_SLInit loads
    // them, and the message framework is open before the layer registers with it.
    RWS::CEventHandler::Open(0, 0);
    ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    {
        // The main lives in an inner block so that it is gone before the message framework closes.
        CVyrTSCMain main;
        ASSERT_TRUE(main.Create());
        // The avatar info carries the same serial, 10, that is passed to SobAvatarCreate below.
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 10;
        sCHARSTATE state{};
        state.sCharStateBase.vCurLoc[0] = 12.0f;
        state.sCharStateBase.vCurLoc[2] = -7.0f;
        auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->GetQuestAgency(), nullptr);
        ASSERT_NE(avatar->GetTriggerAgency(), nullptr);
        ASSERT_NE(avatar->GetObjectAgency(), nullptr);
        EXPECT_EQ(API_GetQuestAgency(), avatar->GetQuestAgency());
        avatar->Update(0.016f);
        // Update passes the avatar's position on to its agencies. The floats are compared exactly,
        // so the value must arrive unchanged.
        EXPECT_EQ(avatar->GetTriggerAgency()->GetAvatarX(), avatar->GetPosition().x);
        EXPECT_EQ(avatar->GetTriggerAgency()->GetAvatarZ(), avatar->GetPosition().z);
        // A channel change makes the avatar let go of its agencies while the avatar itself lives
        // on, so its getters can still be asked and answer null.
        CQelSLEventGenerator::GameServerChannelChanged();
        EXPECT_EQ(avatar->GetQuestAgency(), nullptr);
        EXPECT_EQ(avatar->GetObjectAgency(), nullptr);
        API_SLTerminate();
    }
    RWS::CEventHandler::Close();
    CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
}
