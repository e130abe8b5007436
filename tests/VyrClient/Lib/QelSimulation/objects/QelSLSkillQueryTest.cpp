// The skill queries over the avatar's skill slots: the master skill, the
// visiting skill that suspends follow moves, the stored experience and the
// apply range; and what a started layer links: the session's action map at
// its step, the avatar's uniform colour for the presentation.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using sltest::ReportCapture;
using vyr_tables::CTableWriter;
using vyr_tables::FindTableSchema;
using vyr_tables::TableData;

constexpr const char* kSkillTableKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Skill 100 visits and upgrades to 101; skill 101 strikes and is the last of its chain.
void WriteSkillTables(const std::filesystem::path& data)
{
    // The demo set is written first, so the two small tables below have the last word on their
    // files. The ASSERT macros return from the function on failure, which is why it has to be
    // void.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    // The skills below refer to these rows by Tblidx: an 8 in an effect column is direct damage, a
    // 9 is a visit.
    const TableData effects{{"Tblidx", "Name"}, {{"8", "ACTIVE_DIRECT_DAMAGE"}, {"9", "ACTIVE_VISIT"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_system_effect_data").string(),
                                            *FindTableSchema("CSystemEffectTable"), effects, kSkillTableKey));
    // 4294967295 is 0xFFFFFFFF, which stands for no next skill. The ranges 7 and 12 differ so that
    // a test can tell which skill an answer came from.
    const TableData skills{
        {"Tblidx", "Validity_Able", "Skill_Effect_1", "Skill_Effect_2", "Next_Skill_Tblidx", "Apply_Area_Size_1"},
        {{"100", "1", "8", "9", "101", "7"}, {"101", "1", "8", "8", "4294967295", "12"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_skill_data").string(), *FindTableSchema("CSkillTable"),
                                            skills, kSkillTableKey));
}

// Runs a whole simulation session over tables in a temporary folder, with one avatar of serial 10.
// The avatar pointer is borrowed: the fixture never deletes it.
class SkillQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteSkillTables(tmp.Path() / "data");
        // The root has to point at the temporary folder before the session starts, so that the
        // tables just written are the ones found.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        // The same serial 10 is given to the avatar's creation below and to each skill as its
        // owner; the three have to agree.
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 10;
        sCHARSTATE state{};
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, the session before the event handler. Some tests have already
        // ended the session themselves, so this can be a second call in a row.
        API_SLTerminate();
        RWS::CEventHandler::Close();
        // The pack manager is a singleton that outlives the test, so its root is put back.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // A learned skill in the avatar's slot; its serial.
    std::uint32_t Learn(std::uint32_t tblidx, std::uint8_t slot)
    {
        // The serial is read from the created object and not chosen here. Tests use it for queries
        // by serial and the slot number for queries by slot.
        CQelSob* skill = CQelSLEventGenerator::SobSkillCreate(10, 12, 0xFFFFFFFF, tblidx, slot, 255, 0, 0, 0);
        avatar->GetSkillContainer()->SetSkillSerial(slot, skill->GetSerialID());
        return skill->GetSerialID();
    }

    TempFolder tmp{"vyr_sl_skill_query_", TempFolder::Stay};
    CQelSobAvatar* avatar = nullptr;
};

TEST_F(SkillQueryTest, MasterSkillsEndTheirUpgradeChain)
{
    const std::uint32_t visiting = Learn(100, 0);
    const std::uint32_t striking = Learn(101, 1);
    // Skill 100 names 101 as its next, so it is no master; 101 has no next and is one. The invalid
    // serial below finds no skill and gives false, not an error.
    EXPECT_FALSE(Logic_IsMasterSkill(visiting));
    EXPECT_TRUE(Logic_IsMasterSkill(striking));
    EXPECT_FALSE(Logic_IsMasterSkill(0xFFFFFFFF));
    EXPECT_EQ(avatar->GetSkillContainer()->GetSkillFromTable(1)->tblidx, 101u);
}

TEST_F(SkillQueryTest, OnlyTheAvatarsVisitingSkillSuspendsFollowMoves)
{
    Learn(100, 0);
    Learn(101, 1);
    EXPECT_TRUE(Logic_IsNotFollowMoveSkill(avatar, 0)); // its second effect visits
    // Both effects of 101 are direct damage. The query takes a slot and not a serial, and a slot
    // that is empty or far out of range simply gives false.
    EXPECT_FALSE(Logic_IsNotFollowMoveSkill(avatar, 1));
    EXPECT_FALSE(Logic_IsNotFollowMoveSkill(avatar, 2)); // empty slot
    EXPECT_FALSE(Logic_IsNotFollowMoveSkill(avatar, 200));
    EXPECT_FALSE(Logic_IsNotFollowMoveSkill(nullptr, 0));
}

TEST_F(SkillQueryTest, SkillExperienceGoesToTheSkillInTheSlot)
{
    const std::uint32_t serial = Learn(100, 3);
    Logic_SetSkillExp(3, 250);
    // The attribute is fetched through the object manager, which shows that the value landed on
    // the skill object itself and not in the container.
    auto* attr = static_cast<CQelSobSkillAttr*>(CQelSobManager::GetInstance()->GetSobObject(serial)->GetSobAttr());
    EXPECT_EQ(attr->m_wExp, 250);

    // The capture starts just before the call that is meant to fail. Slot 4 is empty, so the call
    // reports it and slot 3 keeps its 250.
    ReportCapture reports;
    Logic_SetSkillExp(4, 7);
    EXPECT_NE(reports.Text().find("Logic_SetSkillExp => slot id (4) is invalid table vale "), std::string::npos);
    EXPECT_EQ(attr->m_wExp, 250);
}

TEST_F(SkillQueryTest, TheSlotOfASerialIsTheLowestHoldingIt)
{
    const std::uint32_t serial = Learn(100, 5);
    CQelSkillContainer* skills = avatar->GetSkillContainer();
    EXPECT_EQ(skills->GetSkillSlotIdx(serial), 5);
    // A serial that no slot holds gives -1, which can't be mistaken for slot 0.
    EXPECT_EQ(skills->GetSkillSlotIdx(serial + 1000), -1);
    EXPECT_EQ(skills->GetSkillSlotIdx(0xFFFFFFFF), -1) << "empty slots hold no skill";
}

TEST_F(SkillQueryTest, TheAvatarsEndDeletesItsSkills)
{
    const std::uint32_t serial = Learn(100, 5);
    ReportCapture reports;
    // Slot 60 is refused with a report, so the skill stays in slot 5 alone.
    avatar->GetSkillContainer()->SetSkillSerial(60, serial);
    EXPECT_NE(reports.Text().find("CQelSkillContainer::SetSkillSerial => slot id is invalid"), std::string::npos);
    // Ending the avatar has to clear both sides: the skill object leaves the manager and the slot
    // no longer leads to it.
    avatar->DestroyContents();
    EXPECT_EQ(CQelSobManager::GetInstance()->GetSobObject(serial), nullptr);
    EXPECT_EQ(avatar->GetSkillContainer()->GetSkill(5), nullptr);
}

TEST_F(SkillQueryTest, TheApplyRangeIsTheAvatarsOwnCopyOfTheSkill)
{
    const std::uint32_t serial = Learn(101, 2);
    EXPECT_FLOAT_EQ(Logic_GetSkillApplyRange(avatar, 101), 12.0f);
    // A passive bonus widens the avatar's own copy, not the table.
    auto* attr = static_cast<CQelSobSkillAttr*>(CQelSobManager::GetInstance()->GetSobObject(serial)->GetSobAttr());
    // The table still says 12 for skill 101, so an answer of 15 can only come from the skill's own
    // attribute.
    attr->m_sSkillTbl.byApply_Area_Size_1 = 15;
    EXPECT_FLOAT_EQ(Logic_GetSkillApplyRange(avatar, 101), 15.0f);
    // The table gives skill 100 a range of 7; the 0 shows that the table is not consulted for a
    // skill the avatar lacks.
    EXPECT_FLOAT_EQ(Logic_GetSkillApplyRange(avatar, 100), 0.0f); // not learned
    // Another player gets 0 for the same skill, since the lookup goes through the avatar's own
    // slots.
    CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, 20, {}, {0, 0, 1}, nullptr, nullptr, 0);
    EXPECT_FLOAT_EQ(Logic_GetSkillApplyRange(static_cast<CQelSobActor*>(player), 101), 0.0f);
    EXPECT_FLOAT_EQ(Logic_GetSkillApplyRange(nullptr, 101), 0.0f);
}

// Records, at each call of the hook, which of its neighbours exist.
std::vector<std::string> g_sessionSteps;
// Stands in for an action map by its address alone; the test compares the pointer and never reads
// through it.
alignas(8) unsigned char g_fakeActionMap[8];

// Adds a word for each manager that exists at the moment of the call, so "make locks" means the
// lock manager was there and the object manager was not.
void NoteStep(const char* what)
{
    const bool locks = API_GetSLPacketLockManager() != nullptr;
    const bool objects = CQelSobManager::GetInstance() != nullptr;
    g_sessionSteps.push_back(std::string(what) + (locks ? " locks" : "") + (objects ? " objects" : ""));
}

TEST_F(SkillQueryTest, TheActionMapComesAfterTheLocksAndGoesAfterTheObjects)
{
    SQelSLSessionHook hook;
    // The lambdas capture nothing, so they record through the globals above.
    hook.pfnCreateActionMap = [] {
        NoteStep("make");
        return reinterpret_cast<CInputActionMap*>(g_fakeActionMap);
    };
    hook.pfnDestroyActionMap = [](CInputActionMap* map) {
        EXPECT_EQ(map, reinterpret_cast<CInputActionMap*>(g_fakeActionMap));
        NoteStep("end");
    };
    API_LinkSLSessionHook(hook);
    // The list is global and may hold earlier steps, so it is emptied right before the reset whose
    // steps count.
    g_sessionSteps.clear();
    API_SLReset();
    EXPECT_EQ(g_pActionMap, reinterpret_cast<CInputActionMap*>(g_fakeActionMap));
    API_SLTerminate();
    EXPECT_EQ(g_pActionMap, nullptr);
    // An empty hook unlinks the lambdas, so TearDown and later tests don't call them.
    API_LinkSLSessionHook({});
    // Neither step saw the object manager: the map is made before it exists and ended once it is
    // gone, with the locks present both times.
    EXPECT_EQ(g_sessionSteps, (std::vector<std::string>{"make locks", "end locks"}));
}

// The start and a reset give the mood manager's result: a manager that could
// not be made fails them, after every other object was made.
TEST_F(SkillQueryTest, TheStartAndAResetGiveTheMoodManagersResult)
{
    SQelSLSessionHook hook;
    // A create function that returns false plays the manager that can't be made.
    hook.pfnCreate = [] { return false; };
    API_LinkSLSessionHook(hook);
    EXPECT_EQ(API_SLReset(), 0);
    EXPECT_NE(CQelSobManager::GetInstance(), nullptr);
    // Ends the session so that the next call is a true start and not another reset; it has to give
    // the same 0.
    API_SLTerminate();
    EXPECT_EQ(API_SLInit(0, nullptr, 1, 0), 0);
    EXPECT_NE(API_GetGameClock(), nullptr) << "the objects before the mood manager stand";
    hook.pfnCreate = [] { return true; };
    API_LinkSLSessionHook(hook);
    // A reset recovers a session whose start gave 0, without a terminate in between.
    EXPECT_EQ(API_SLReset(), 1);
    API_LinkSLSessionHook({});
    EXPECT_EQ(API_SLReset(), 1) << "no mood manager to make";
}

TEST_F(SkillQueryTest, TheStartLinksTheUniformColourAndTheMemoryLimit)
{
    avatar->SetGuildDogiColorIndex(9);
    // The colour is asked for by the avatar's serial, 10, and not by its pointer.
    EXPECT_EQ(Logic_GetDogiColorIndex(10), 9);
    // With total physical memory at 0, as checked below, the limit is a fixed 600.
    EXPECT_EQ(Logic_GetLimitMemory(), 600u); // no memory figure on this platform
    EXPECT_EQ(g_memStaus.dwTotalPhys, 0u);
    // No client trigger system: no quest agency, although the avatar exists.
    EXPECT_EQ(API_GetQuestAgency(), nullptr);
}

} // namespace
