// The learning rules the skill trees show: class, class change, level, prior
// skills and ownership, each with a case that passes and one that fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "VyrClient/Client/Main/logic/SkillCommonLogic.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

namespace {

using namespace SkillCommonLogic;
// All bits set, the same value the skill table below writes as 4294967295. As a bound of a prior
// skill range it means the bound is not set, and one unset bound is enough to drop the range: 500
// to kNo demands nothing.
constexpr std::uint32_t kNo = 0xFFFFFFFF;
constexpr const char* kLearnTablesKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Skills the avatar may own: 1231 (family 123), 500 and 600; combo 70.
void WriteLearnTables(const std::filesystem::path& data)
{
    // The demo set goes down first, so the skill and combo tables written after it are the last
    // ones stored under their names.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    const vyr_tables::TableData skills{
        {"Tblidx", "Validity_Able", "Next_Skill_Tblidx"},
        {{"1231", "1", "4294967295"}, {"500", "1", "4294967295"}, {"600", "1", "4294967295"}}};
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms(
        (data / "table_skill_data").string(), *vyr_tables::FindTableSchema("CSkillTable"), skills, kLearnTablesKey));
    const vyr_tables::TableData combos{{"Tblidx", "Validity_Able", "PC_Class_Bit_Flag"}, {{"70", "1", "1"}}};
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms(
        (data / "table_qzb_set_data").string(), *vyr_tables::FindTableSchema("CQZBSetTable"), combos, kLearnTablesKey));
}

// Rows fill this by position, so the field order is part of every test row and a new field belongs
// at the end. {0x02, 0, 1, 0, {1231}} reads as class bits 0x02, class 0, level 1, no authority,
// owning skill 1231; whatever a row leaves out keeps its default.
struct SLearnAvatar {
    std::uint32_t classBits = 0x01;
    std::uint8_t classId = 0; // 0-6 first classes, 7-20 second classes
    std::uint8_t level = 10;
    std::uint8_t authority = 0;
    std::vector<std::uint32_t> owned;
};

// Also filled by position. {1000, 0x01, 3, 5, 500, 509} sets the first prior skill range and
// leaves the second at kNo. The defaults describe a skill that the default avatar can learn.
struct SLearnSkill {
    std::uint32_t tblidx = 1000;
    std::uint32_t classBits = 0x01;
    // 0xFF asks for no class change, which is why avatars without authority still pass with it.
    std::uint8_t classChange = 0xFF;
    std::uint8_t level = 5;
    // Both ends of a range are inclusive: 600 to 600 is met by owning exactly 600, and 500 to 509
    // by owning 500.
    std::uint32_t min1 = kNo, max1 = kNo, min2 = kNo, max2 = kNo;
    bool selfTrain = false;
};

// The tables are written once per test, while the simulation is raised and dropped around each
// row. The order is Start, Become, the questions, then Stop; Become needs the avatar and
// attributes that Start fetches.
class SkillLearnRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteLearnTables(tmp.Path() / "data");
    }
    // Each case gets a simulation of its own, so owned skills never carry over.
    void Start()
    {
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        // A failed ASSERT leaves only Start, not the test that called it, so callers look at
        // HasFatalFailure before Become uses the pointers.
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        // The same 10 is passed to SobAvatarCreate and to the calls that create skills and combos,
        // so these must change together.
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->uiSerialID = 10;
        sCHARSTATE state{};
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 10, &state, 0));
        ASSERT_NE(avatar, nullptr);
        attr = dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
    }
    // Undoes Start in reverse, the simulation before the event handler, and then sets the root
    // folder to the working directory.
    void Stop()
    {
        API_SLTerminate();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    void Become(const SLearnAvatar& a)
    {
        pc = sPC_TBLDAT{};
        pc.dwClass_Bit_Flag = a.classBits;
        pc.byClass = a.classId;
        // The attributes keep a pointer to the fixture's own record, so pc has to be a member; a
        // local would be gone by the time the rules read it.
        attr->m_pPcTbl = &pc;
        attr->m_byLevel = a.level;
        attr->m_byChangeClassAuthority = a.authority;
        // Owned skills take consecutive slots from 0, and creation and container must agree on the
        // number: {500, 600} puts 500 in slot 0 and 600 in slot 1.
        std::uint8_t slot = 0;
        for (std::uint32_t tblidx : a.owned) {
            CQelSob* skill = CQelSLEventGenerator::SobSkillCreate(10, 12, 0xFFFFFFFF, tblidx, slot, 255, 0, 0, 0);
            ASSERT_NE(skill, nullptr);
            avatar->GetSkillContainer()->SetSkillSerial(slot++, skill->GetSerialID());
        }
    }
    static sSKILL_TBLDAT Record(const SLearnSkill& s)
    {
        // Zeroed first, so fields the rows do not describe are 0 rather than leftovers.
        sSKILL_TBLDAT r{};
        r.tblidx = s.tblidx;
        r.dwPC_Class_Bit_Flag = s.classBits;
        r.byPC_Class_Change = s.classChange;
        r.byRequire_Train_Level = s.level;
        r.dwRequire_Skill_Tblidx_Min_1 = s.min1;
        r.dwRequire_Skill_Tblidx_Max_1 = s.max1;
        r.dwRequire_Skill_Tblidx_Min_2 = s.min2;
        r.dwRequire_Skill_Tblidx_Max_2 = s.max2;
        r.bSelf_Train = s.selfTrain;
        r.wRequire_SP = 60000; // points are not the rules' business
        return r;
    }

    TempFolder tmp{"vyr_skill_learn_rules_", TempFolder::Stay};
    CQelSobAvatar* avatar = nullptr;
    CQelSobAvatarAttr* attr = nullptr;
    sPC_TBLDAT pc{};
};

// The expected value is a set of flags, since several reasons can be reported together. Mode goes
// straight to ExmineRQBySkill; with 1, a self-learned skill is reported as RQ_SELF_TRAIN.
struct SLearnRow {
    const char* name;
    SLearnAvatar avatar;
    SLearnSkill skill;
    int mode;
    std::uint32_t expected;
};

TEST_F(SkillLearnRulesTest, EachRulePassesAndFails)
{
    // The rows also pin down which reasons hide others. A class mismatch is reported alone, even
    // if the skill is owned and the level too low. A low level hides the missing authority when
    // the skill has no prior range, but with a range both are reported, plus RQ_PRIOR_SKILL if it
    // is unmet. Ownership goes by family, the id without its last digit: 1231 and 1234 both give
    // 123, so owning one makes the other RQ_OWNED, while 500 gives 50 and does not.
    const SLearnRow rows[] = {
        {"nothing in the way", {}, {}, 0, RQ_LEARNABLE},
        {"class bits shared", {0x81}, {1000, 0x80}, 0, RQ_LEARNABLE},
        {"class bits not shared", {0x02}, {}, 0, RQ_CLASS},
        {"another class, even owned and too high", {0x02, 0, 1, 0, {1231}}, {1234, 0x01, 0xFF, 50}, 0, RQ_CLASS},
        {"level reached", {0x01, 0, 5}, {1000, 0x01, 0xFF, 5}, 0, RQ_LEARNABLE},
        {"level too low, no prior skills", {0x01, 0, 4}, {1000, 0x01, 0xFF, 5}, 0, RQ_LEVEL},
        {"level too low beats class change authority", {0x01, 0, 4}, {1000, 0x01, 3, 5}, 0, RQ_LEVEL},
        {"level too low, prior skill met",
         {0x01, 0, 4, 0, {500}},
         {1000, 0x01, 3, 5, 500, 509},
         0,
         RQ_LEVEL | RQ_CLASS_CHANGE_AUTHORITY},
        {"level too low, prior skill unmet",
         {0x01, 0, 4},
         {1000, 0x01, 3, 5, 500, 509},
         0,
         RQ_LEVEL | RQ_CLASS_CHANGE_AUTHORITY | RQ_PRIOR_SKILL},
        {"class change with authority", {0x01, 0, 10, 1}, {1000, 0x01, 8}, 0, RQ_LEARNABLE},
        {"class change without authority", {0x01, 0, 10, 0}, {1000, 0x01, 8}, 0, RQ_CLASS_CHANGE_AUTHORITY},
        {"second class, its own class change skill", {0x81, 7}, {1000, 0x01, 7}, 0, RQ_OWNED},
        {"second class, another class change skill", {0x81, 7}, {1000, 0x01, 8}, 0, RQ_CLASS},
        {"first prior skill held", {0x01, 0, 10, 0, {500}}, {1000, 0x01, 0xFF, 5, 500, 509}, 0, RQ_LEARNABLE},
        {"first prior skill missing", {0x01, 0, 10, 0, {600}}, {1000, 0x01, 0xFF, 5, 500, 509}, 0, RQ_PRIOR_SKILL},
        {"second prior skill held",
         {0x01, 0, 10, 0, {600}},
         {1000, 0x01, 0xFF, 5, kNo, kNo, 600, 600},
         0,
         RQ_LEARNABLE},
        {"second prior skill missing",
         {0x01, 0, 10, 0, {500}},
         {1000, 0x01, 0xFF, 5, kNo, kNo, 600, 600},
         0,
         RQ_PRIOR_SKILL},
        {"both held", {0x01, 0, 10, 0, {500, 600}}, {1000, 0x01, 0xFF, 5, 500, 509, 600, 600}, 0, RQ_LEARNABLE},
        {"a range without its top counts as absent", {}, {1000, 0x01, 0xFF, 5, 500, kNo}, 0, RQ_LEARNABLE},
        {"another family owned", {0x01, 0, 10, 0, {500}}, {1234}, 0, RQ_LEARNABLE},
        {"a level of the family owned", {0x01, 0, 10, 0, {1231}}, {1234}, 0, RQ_OWNED},
        {"self-learned, ordinary question", {}, {1000, 0x01, 0xFF, 5, kNo, kNo, kNo, kNo, true}, 0, RQ_LEARNABLE},
        {"self-learned, singled out", {}, {1000, 0x01, 0xFF, 5, kNo, kNo, kNo, kNo, true}, 1, RQ_SELF_TRAIN},
        {"trainer skill, singled out question", {}, {}, 1, RQ_LEARNABLE},
    };
    for (const SLearnRow& row : rows) {
        SCOPED_TRACE(row.name);
        Start();
        if (HasFatalFailure())
            return;
        Become(row.avatar);
        sSKILL_TBLDAT record = Record(row.skill);
        // EXPECT carries on after a wrong answer, so Stop still runs and the remaining rows are
        // checked.
        EXPECT_EQ(ExmineRQBySkill(&record, row.mode), row.expected);
        // IsLearnable takes no mode, so it is compared only with the ordinary question. It must
        // give 1 exactly when no reason was found, and 0 for any flag.
        if (row.mode == 0) {
            EXPECT_EQ(IsLearnable(RECORD_SKILL, &record), row.expected == RQ_LEARNABLE ? 1 : 0);
        }
        Stop();
    }
}

// classBits and level here are the combo's demands; the avatar's own values sit in the nested
// struct.
struct SComboRow {
    const char* name;
    SLearnAvatar avatar;
    std::uint32_t classBits;
    std::uint8_t level;
    bool ownCombo;
    int expected;
};

// The first row passes with level 10 against a required 10, and each later row changes one thing:
// bits 0x02 share nothing with 0x01, level 9 falls one short, or the combo is already held.
TEST_F(SkillLearnRulesTest, CombosNeedClassLevelAndNotToBeOwned)
{
    const SComboRow rows[] = {
        {"learnable", {0x01, 0, 10}, 0x01, 10, false, 1},
        {"class bits not shared", {0x02, 0, 10}, 0x01, 10, false, 0},
        {"level too low", {0x01, 0, 9}, 0x01, 10, false, 0},
        {"already owned", {0x01, 0, 10}, 0x01, 10, true, 0},
    };
    for (const SComboRow& row : rows) {
        SCOPED_TRACE(row.name);
        Start();
        if (HasFatalFailure())
            return;
        Become(row.avatar);
        if (row.ownCombo) {
            // 70 has to match both the combo table row and the record asked about below, or the
            // avatar would own a different combo. Combos are registered through their own serial
            // setter, apart from ordinary skills.
            CQelSob* combo = CQelSLEventGenerator::SobQZBSkillCreate(10, 13, 0xFFFFFFFF, 70, 0, 0);
            ASSERT_NE(combo, nullptr);
            avatar->GetSkillContainer()->SetQZBSkillSerial(0, combo->GetSerialID());
        }
        sQZB_SET_TBLDAT record{};
        record.tblidx = 70;
        record.dwPC_Class_Bit_Flag = row.classBits;
        record.byRequire_Train_Level = row.level;
        EXPECT_EQ(IsLearnable(RECORD_QZB, &record), row.expected);
        Stop();
    }
}

TEST_F(SkillLearnRulesTest, ActionsAndMissingRecordsAreNeverLearnable)
{
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Become({});
    sSKILL_TBLDAT record = Record({});
    // This passing answer is the control: the same record gives 0 as an action, so the kind alone
    // decides.
    EXPECT_EQ(IsLearnable(RECORD_SKILL, &record), 1);
    EXPECT_EQ(IsLearnable(RECORD_ACTION, &record), 0);
    // A null record is answered with 0 for skills and combos alike.
    EXPECT_EQ(IsLearnable(RECORD_SKILL, nullptr), 0);
    EXPECT_EQ(IsLearnable(RECORD_QZB, nullptr), 0);
    Stop();
}

} // namespace
