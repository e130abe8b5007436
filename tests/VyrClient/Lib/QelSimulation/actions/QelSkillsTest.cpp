// The avatar's skills from its world entry to their use: the skill, combo and
// action slots and the passives they teach, a pet's firing rules, the icon's
// checks before a use, the area a skill is to affect, where a moving skill
// leaves its caster or target, its request and the server's skill replies.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "shared/tables/SkillTable.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"

#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicSkillArea.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelTypeAnimData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "shared/rules/QelCompress.h"
#include "shared/tables/NPCTable.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace skillstest {

// What the skill states tell the simulation script and the camera, in order.
std::vector<std::string> g_comboCalls;

using sltest::Recorder;
using vyr_tables::CTableWriter;
using vyr_tables::FindTableSchema;
using vyr_tables::TableData;

constexpr const char* kKey = "PRUEBA_CLAVE_DE_TABLAS1";
constexpr std::uint32_t kAvatar = 10;
// These ids match the records in WriteTables. Two further skills there are used by number: 400,
// whose second effect warps behind the target, and the combo set 50, whose second step uses the
// strike.
constexpr std::uint32_t kStrike = 100, kAirPassive = 200, kDashPassive = 201, kCircle = 300, kStunnedStrike = 500;

// A failed assertion leaves this function only, so the caller goes on with the test already marked
// as failed. The schema pointer is dereferenced unchecked: the name must be one that
// FindTableSchema knows.
void Write(const std::filesystem::path& data, const char* file, const char* schema, const TableData& rows)
{
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / file).string(), *FindTableSchema(schema), rows, kKey));
}

// A strike on one enemy (10 s cooling, 10 EP), two passives (flying, a dash
// costing 5 LP, 6 EP and 2 RP balls) and a circle of 5 around an enemy that
// takes at most 3; three action skills and a pet that fires the strike.
void WriteTables(const std::filesystem::path& data)
{
    // The demo set comes first and supplies all the tables the tests do not care about. The writes
    // below then replace single files in it, so this order must stay.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    // Effects 16 to 19 recover (kinds 2 and 3), 20 and 21 steal.
    Write(data, "table_system_effect_data", "CSystemEffectTable",
          {{"Tblidx", "Name", "Active_Effect_Type"},
           {{"8", "ACTIVE_DIRECT_DAMAGE", "255"},
            {"9", "PASSIVE_AIR_MASTERY", "255"},
            {"10", "PASSIVE_DASH", "255"},
            {"11", "ACTIVE_WARP_BACK_ATTACK", "255"},
            {"12", "ACTIVE_WARP_STUN", "255"},
            {"13", "ACTIVE_THROUGH_ATTACK", "255"},
            {"14", "ACTIVE_PULL", "255"},
            {"15", "ACTIVE_SMOKE_MOVE", "255"},
            {"16", "ACTIVE_HEAL_OVER_TIME", "2"},
            {"17", "ACTIVE_EP_OVER_TIME", "3"},
            {"18", "ACTIVE_LP_AUTO_RECOVER", "2"},
            {"19", "ACTIVE_EP_AUTO_RECOVER", "2"},
            {"20", "ACTIVE_LP_STEAL_OVER_TIME", "0"},
            {"21", "ACTIVE_EP_STEAL_OVER_TIME", "0"}}});
    // Each row must have one value for each column named in the first list. The id 4294967295 is
    // the none value for an effect or a following skill. The strike, for example, cools for 10 s,
    // costs 10 EP, reaches 3 units and keeps its buff for 20 s.
    Write(data, "table_skill_data", "CSkillTable",
          {{"Tblidx",
            "Validity_Able",
            "Skill_Class",
            "Skill_Active_Type",
            "Appoint_Target",
            "Apply_Target",
            "Apply_Target_Max",
            "Apply_Range",
            "Apply_Area_Size_1",
            "Skill_Effect_1",
            "Skill_Effect_2",
            "Require_LP",
            "Require_EP",
            "Require_RP_Ball",
            "Cool_Time",
            "Use_Range_Max",
            "Transform_Use_Info_Bit_Flag",
            "Next_Skill_Tblidx",
            "Keep_Time",
            "Skill_Name"},
           {{"100",        "1", "1",  "0", "1",  "1", "1", "0",          "0",  "8",
             "4294967295", "0", "10", "0", "10", "3", "1", "4294967295", "20", "1100"},
            {"200", "1", "2", "2", "0", "0", "1", "0",          "0", "8",
             "9",   "0", "0", "0", "0", "0", "1", "4294967295", "0", "4294967295"},
            {"201",        "1", "2", "2", "0", "0", "1", "0",          "0", "10",
             "4294967295", "5", "6", "2", "0", "0", "1", "4294967295", "0", "4294967295"},
            {"300",        "1", "1", "0", "1", "1",  "3", "1",          "5", "8",
             "4294967295", "0", "0", "0", "5", "10", "1", "4294967295", "0", "4294967295"},
            {"400", "1", "1", "0", "1", "1",  "1", "0",          "0", "8",
             "11",  "0", "0", "0", "5", "10", "1", "4294967295", "0", "4294967295"},
            // May be used while stunned (bit 8, written in hex), unless the stun holds the caster still.
            {"500",        "1", "1", "0", "0", "0", "1",   "0",          "0", "8",
             "4294967295", "0", "0", "0", "5", "0", "100", "4294967295", "0", "4294967295"}}});

    // A combo that springs up, then strikes.
    Write(data, "table_qzb_set_data", "CQZBSetTable",
          {{"Tblidx", "Validity_Able", "Set_Count", "QZB_Type_1", "Skill_Tblidx_1", "QZB_Type_2", "Skill_Tblidx_2",
            "QZB_Skill_Name"},
           {{"50", "1", "2", "4", "4294967295", "255", "100", "1050"}}});
    Write(data, "table_action_data", "CActionTable",
          {{"Tblidx", "Validity_Able"}, {{"1", "1"}, {"2", "1"}, {"3", "1"}}});
    // Uses 2 and 5 of this pet both name the strike, with different basis, LP and time. This is
    // what lets a test see which of two uses of one skill is kept.
    Write(data, "table_npc_data", "CNPCTable",
          {{"Tblidx", "Validity_Able", "Use_Skill_Tblidx_2", "Use_Skill_Basis_2", "Use_Skill_LP_2", "Use_Skill_Time_2",
            "Use_Skill_Tblidx_5", "Use_Skill_Basis_5", "Use_Skill_LP_5", "Use_Skill_Time_5", "Model", "Level", "Scale"},
           {{"7000", "1", "100", "4", "50", "30", "100", "6", "60", "40", "pet_beast", "9", "0.5"}}});
}

// Keeps copies of the skill uses and the keys of the messages the player sees.
class UseRecorder : public RWS::CEventHandler
{
public:
    // Links exactly two messages, and the destructor unlinks the same two. HandleEvents relies on
    // this: whatever is not a skill use is read as a system message.
    UseRecorder()
    {
        LinkMsg(g_EventActionMapSkillUse, nullptr, 0x8000);
        LinkMsg(g_EventSysMsg, nullptr, 0x8000);
    }
    ~UseRecorder() override
    {
        UnLinkMsg(g_EventActionMapSkillUse);
        UnLinkMsg(g_EventSysMsg);
    }
    // The payload belongs to the sender and is good only during delivery, so the use is copied
    // whole and the key is copied as a string.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventActionMapSkillUse)
            uses.push_back(*static_cast<const SQelEventActionMapSkillUse*>(msg.pData));
        else
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    }
    std::vector<SQelEventActionMapSkillUse> uses;
    std::vector<std::string> keys;
};

// Writes one entry of the avatar's skill list as raw bytes: table id at 0, remaining cooling in
// milliseconds at 4, slot at 12 and 255 at 13. The entry index and the slot are separate values,
// and bySkillCount has to cover the entry for it to be read.
void PutSkill(std::uint8_t* entry, std::uint32_t tblidx, std::uint8_t slot, std::uint32_t remainMs)
{
    std::memcpy(entry, &tblidx, 4);
    std::memcpy(entry + 4, &remainMs, 4);
    entry[12] = slot;
    entry[13] = 255;
}

class SkillsTest : public ::testing::Test
{
protected:
    // The order matters. The tables must exist before the root folder points at them and the
    // simulation loads them, and WriteMoreTables runs last so that a derived fixture can replace a
    // file. The avatar's info is only filled in here; no avatar exists until Enter, which lets a
    // test change the info first.
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteTables(tmp.Path() / "data");
        WriteMoreTables(tmp.Path() / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        // The presentation's events, as the game registers them before the simulation's.
        pl.Create();
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        // The global generator is swapped for one that writes into the recording sender, so each
        // packet lands in sender.packets. The earlier pointer is kept because the fixture's
        // generator dies with the fixture.
        previousGenerator = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &generator;
        _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info.uiSerialID = kAvatar;
        info.sCharPf.dwCurLP = info.sCharPf.dwMaxLP = 100;
        info.sCharPf.dwCurEP = info.sCharPf.dwMaxEP = 50;
        info.sCharState.sCharStateBase.byStateID = 2;
        info.sCharState.sCharStateBase.sAspectState.byAspectStateId = 255; // no aspect
        info.bySkillCount = 3;
        // The strike enters with 4000 ms of cooling left. A test that wants to use it at once must
        // first set its icon usable.
        PutSkill(info.abySkillInfo[0], kStrike, 0, 4000);
        PutSkill(info.abySkillInfo[1], kAirPassive, 1, 0);
        PutSkill(info.abySkillInfo[2], kCircle, 2, 0);
    }
    // Undoes the set-up in the opposite order. The enemy rule is unlinked here for all tests,
    // since it outlives a single test and would otherwise decide who is an enemy in the next one.
    void TearDown() override
    {
        Logic_LinkEnemyTargetRule(nullptr);
        g_pSLPacketGenerator = previousGenerator;
        API_SLTerminate();
        pl.Destroy();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // A fixture's own tables, written over the skill tables.
    virtual void WriteMoreTables(const std::filesystem::path&) {}
    // Creates the avatar from a copy of the state in its info, so what a test put there beforehand
    // takes effect. Call it once, before Skills, Icon or State: they follow the avatar pointer,
    // which is null until now.
    void Enter()
    {
        sCHARSTATE state = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharState;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, &state, 0));
        ASSERT_NE(avatar, nullptr);
    }
    CQelAvatarSkillContainer& Skills() { return *avatar->GetSkillContainer(); }
    // Gives null for an empty slot, and null as well if the skill's icon is of another class.
    CQelSobSkillIcon* Icon(int slot)
    {
        CQelSob* skill = Skills().GetSkill(slot);
        return skill ? dynamic_cast<CQelSobSkillIcon*>(skill->GetIcon()) : nullptr;
    }
    // Makes a monster that stands, server state 2, and faces +z. Many tests link a rule that takes
    // the serials 600 to 699 for enemies, so the serial given here decides on which side the
    // monster is.
    CQelSob* Monster(std::uint32_t serial, RwV3d at)
    {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        return CQelSLEventGenerator::SobMonsterCreate(4, serial, at, {0, 0, 1}, nullptr, &state, 0);
    }

    TempFolder tmp{"vyr_sl_skills_", TempFolder::Stay};
    // The members that others refer to come first: the generator is built with the sender's
    // address, so the sender has to be declared before it.
    CQelPLEventHandler pl;
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator{&sender};
    CQelSLPacketGenerator* previousGenerator = nullptr;
    CQelSobAvatar* avatar = nullptr;
};

TEST_F(SkillsTest, TheWorldEntryFillsTheSlotsAndTheCoolingResumesWhereTheServerSaysItStands)
{
    // Linked before the entry, because the flying passive raises its message while the avatar is
    // being created.
    Recorder air({&g_EventEnableAir});
    Enter();
    ASSERT_NE(Skills().GetSkill(0), nullptr);
    EXPECT_EQ(Skills().GetSkillFromTable(0)->tblidx, kStrike);
    EXPECT_EQ(Skills().GetSkillFromTableId(kCircle), Skills().GetSkill(2));
    // The slot is looked up by the skill object's serial and not by its table id; a serial that no
    // slot holds gives -1.
    EXPECT_EQ(Skills().GetSkillSlotIdx(Skills().GetSkill(2)->GetSerialID()), 2);
    EXPECT_EQ(Skills().GetSkillSlotIdx(0x12345), -1);
    EXPECT_EQ(Skills().GetSkill(3), nullptr);

    // 4 s of the strike's 10 s cooling are left: 6 s are counted already.
    ASSERT_NE(Icon(0), nullptr);
    EXPECT_EQ(Icon(0)->GetIconState(), ICON_STATE_COOLING);
    EXPECT_NEAR(Icon(0)->GetCoolingTime(), 6.0f, 1e-4f);
    EXPECT_NEAR(Icon(0)->GetMaxCoolingTime(), 10.0f, 1e-4f);
    EXPECT_EQ(Icon(2)->GetIconState(), ICON_STATE_USEABLE);

    // One action skill per record of the action table, in its key order.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_NE(Skills().GetActionSkill(slot), nullptr) << slot;
    EXPECT_EQ(Skills().GetActionSkill(3), nullptr);
    EXPECT_EQ(Skills().GetActionSkillFromTableId(2), Skills().GetActionSkill(1));
    EXPECT_EQ(Skills().GetActionSkill(50), nullptr);

    // The flying passive raised air once; learning it again raises nothing.
    EXPECT_TRUE(Skills().IsPassiveAirMastery());
    EXPECT_EQ(air.got.size(), 1u);
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 5, kAirPassive);
    EXPECT_NE(Skills().GetSkill(5), nullptr);
    EXPECT_EQ(air.got.size(), 1u);

    // A learned dash passive keeps its costs.
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 6, kDashPassive);
    EXPECT_EQ(Skills().IsPassiveDash(), 1);
    EXPECT_EQ(Skills().GetPassiveDashLpCost(), 5u);
    EXPECT_EQ(Skills().GetPassiveDashEpCost(), 6);
    EXPECT_EQ(Skills().GetPassiveDashRpCost(), 2);

    // A slot out of range or taken is refused and keeps what it had.
    const std::uint32_t held = Skills().GetSkill(0)->GetSerialID();
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 0, kCircle);
    // Slot 0 is taken and slot 60 is out of range. Both calls are ignored without a sign to the
    // caller, so the serial of slot 0 is compared with the one noted before.
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 60, kCircle);
    EXPECT_EQ(Skills().GetSkill(0)->GetSerialID(), held);

    // Bounds: an open one never matches.
    EXPECT_TRUE(Skills().SkillExists(kStrike, kStrike));
    EXPECT_TRUE(Skills().SkillExists(250, 350));
    EXPECT_FALSE(Skills().SkillExists(10, 0xFFFFFFFF));
    // Skills 400 and 500 are in the table but not among the avatar's skills: the range is matched
    // against what was learned.
    EXPECT_FALSE(Skills().SkillExists(400, 500));

    // A skill reset empties the learned slots and keeps the action skills.
    CQelSLEventGenerator::SobSkillInit();
    EXPECT_EQ(Skills().GetSkill(0), nullptr);
    // The serial was noted earlier because the skill object must not be touched after the reset.
    // Looking it up in the manager shows that the object is gone and not merely out of its slot.
    EXPECT_EQ(CQelSobManager::Find(held), nullptr) << "the skill object is deleted";
    EXPECT_NE(Skills().GetActionSkill(0), nullptr);
}

// The skill action is handed straight to the avatar, with 500 as its result, the success code. Its
// icon then takes 5 s, the circle's own cooling from the table. The social action names a single
// id, 2, yet all three action icons start to cool.
TEST_F(SkillsTest, ASkillActionCoolsItsIconAndASocialActionCoolsEveryActionIcon)
{
    Enter();
    SQelEventSobSkillAction action{};
    action.hSerialId = kAvatar;
    action.wResultCode = 500;
    action.uiSkillTblidx = kCircle;
    action.byRpBonusType = 255;
    RWS::CMsg msg(g_EventSobSkillAction, &action);
    avatar->HandleEvents(msg);
    EXPECT_EQ(Icon(2)->GetIconState(), ICON_STATE_COOLING);
    EXPECT_NEAR(Icon(2)->GetMaxCoolingTime(), 5.0f, 1e-4f);

    CQelSLEventGenerator::SobSocialActionCooling(2);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Skills().GetActionSkill(slot)->GetIcon()->GetIconState(), ICON_STATE_COOLING) << slot;
}

TEST_F(SkillsTest, APetFiresTheSkillsItsRecordNamesAndTheLastUseOfASkillHolds)
{
    // Five bytes make one record: the table id in four, low byte first, then the slot. These are
    // the strike in slot 1 and the dash in slot 3. They are stored before the pet is created,
    // since its container is filled during the creation.
    const std::uint8_t records[] = {100, 0, 0, 0, 1, 201, 0, 0, 0, 3};
    ASSERT_TRUE(CQelSLGlobal::GetInstance()->SetPetSkillInfo(2, records));
    sSUMMON_PET_BRIEF brief{};
    brief.npcTblidx = 7000;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    auto* pet =
        dynamic_cast<CQelSobPet*>(CQelSLEventGenerator::SobPetCreate(5, 900, {0, 0, 0}, {0, 0, 1}, 0, &brief, &state));
    ASSERT_NE(pet, nullptr);
    CQelPetSkillContainer& skills = *pet->GetSkillContainer();
    EXPECT_EQ(skills.GetSkillCount(), 7);
    ASSERT_NE(skills.GetSkill(1), nullptr);
    EXPECT_EQ(skills.GetSkill(1)->GetOwnerID(), 900u);
    EXPECT_EQ(skills.GetSkillFromTableId(kDashPassive), skills.GetSkill(3));
    // The uses are applied in order and the later one overwrites the earlier, so basis 6, LP 60
    // and time 40 replace 4, 50 and 30.
    EXPECT_EQ(skills.GetSkillUseBasis(1), 6) << "the fifth use names the strike again";
    EXPECT_EQ(skills.GetSkillUseLp(1), 60);
    EXPECT_EQ(skills.GetSkillUseTime(1), 40);
    EXPECT_EQ(skills.GetSkillUseBasis(3), 255) << "a skill the record does not name keeps the defaults";
    EXPECT_EQ(skills.GetSkillUseLp(3), 0xFFFF);
    EXPECT_EQ(skills.GetSkillUseTime(3), 0xFFFF);
    // A slot that cannot exist answers 0, which differs from the 255 of a real slot whose skill
    // has no use in the record.
    EXPECT_EQ(skills.GetSkillUseBasis(-1), 0);
}

// Another player's pet takes its values from its brief and its looks from its NPC record; the
// avatar's own takes its owner from the kept profile.
TEST_F(SkillsTest, APetsBriefFillsItsValuesAndItsRecordItsLooks)
{
    sSUMMON_PET_BRIEF brief{};
    brief.byPetKind = 2;
    brief.dwPetId = 77;
    brief.npcTblidx = 7000;
    brief.hOwner = 31;
    brief.fLastRunningSpeed = 6.5f;
    brief.fSkillAnimationSpeedModifier = 120.0f;
    brief.dwCurLP = 300;
    brief.wCurEP = 40;
    brief.dwMaxLP = 500;
    brief.wMaxEP = 60;
    brief.wAttackSpeedRate = 1250;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    CQelSob* pet = CQelSLEventGenerator::SobPetCreate(5, 910, {0, 0, 0}, {0, 0, 1}, 0, &brief, &state);
    ASSERT_NE(pet, nullptr);
    const auto* attr = dynamic_cast<const CQelSobPetAttr*>(pet->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    ASSERT_NE(attr->GetNpcTbl(), nullptr);
    EXPECT_EQ(attr->GetNpcTbl()->tblidx, 7000u);
    EXPECT_EQ(attr->m_hOwnerSerial, 31u);
    EXPECT_EQ(attr->m_uiPetId, 77u);
    EXPECT_EQ(attr->m_byPetKind, 2);
    EXPECT_EQ(attr->m_uiLp, 300u);
    EXPECT_EQ(attr->m_uiMaxLp, 500u);
    EXPECT_EQ(attr->m_uiEp, 40u);
    EXPECT_EQ(attr->m_uiMaxEp, 60u);
    EXPECT_FLOAT_EQ(attr->m_fRunSpeed, 6.5f);
    EXPECT_FLOAT_EQ(attr->m_fSkillAnimSpeed, 120.0f);
    // The rate is turned into a speed factor by 1000 / rate, so 1250 gives 0.8: a higher rate
    // makes the animation slower.
    EXPECT_FLOAT_EQ(attr->m_fAttackAnimSpeed, 0.8f);
    EXPECT_EQ(attr->m_strModelName, "pet_beast");
    EXPECT_EQ(attr->m_byLevel, 9);
    EXPECT_FLOAT_EQ(attr->m_fScale, 0.5f);
    EXPECT_EQ(attr->m_uiNameColor, 0xFFFFFFu);

    std::uint8_t profile[64] = {};
    const std::uint32_t avatar = 10;
    // With the flag before it set to 1, the creation reads the last pointer as a profile and not
    // as a brief. Only the owner is filled in; the other bytes stay zero.
    std::memcpy(profile + kPetProfileOwnerAt, &avatar, sizeof avatar);
    CQelSob* own = CQelSLEventGenerator::SobPetCreate(5, 911, {0, 0, 0}, {0, 0, 1}, 1, profile, &state);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(dynamic_cast<const CQelSobPetAttr*>(own->GetSobAttr())->m_hOwnerSerial, 10u);
}

// The avatar's own pet reads its values from the profile the game server sent, at the profile's
// offsets, and its record, model and name from the NPC table index there.
TEST_F(SkillsTest, TheOwnPetsProfileFillsItsValuesAndItsRecord)
{
    struct Case {
        const char* what;
        std::uint32_t npc;
        std::uint32_t lp, maxLp;
        std::uint16_t ep, maxEp;
        float walk, run, anim;
        std::uint16_t attackSpeed;
        float range;
        std::uint16_t battle[6]; // physical offence, defence, energy offence, defence, attack and dodge rates
        bool record;
    };
    // The first row has a distinct value for each field, so two mixed-up offsets would show. The
    // second names an NPC that is not in the table: its values must still come from the profile,
    // without a record. Its attack speed of 0 is the value that could not be divided by.
    const Case cases[] = {
        {"a beast of the table",
         7000,
         420,
         600,
         35,
         80,
         3.5f,
         7.25f,
         110.0f,
         1000,
         2.5f,
         {41, 42, 43, 44, 45, 46},
         true},
        {"a pet the table lacks", 424242, 1, 2, 3, 4, 1.0f, 2.0f, 100.0f, 0, 0.0f, {0, 0, 0, 0, 0, 65535}, false},
    };
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    std::uint32_t serial = 920;
    for (const Case& c : cases) {
        std::uint8_t profile[306] = {};
        // The number of bytes written follows from the type of the value, so the literals carry an
        // explicit type. Copying bytes is needed because the fields are packed: the walk speed, a
        // float, begins at the odd offset 25.
        const auto put = [&](std::size_t at, const auto& value) { std::memcpy(profile + at, &value, sizeof value); };
        profile[0] = 3;
        put(1, std::uint32_t{88});
        put(5, c.npc);
        put(9, std::uint32_t{10});
        put(13, c.lp);
        put(17, c.maxLp);
        put(21, c.ep);
        put(23, c.maxEp);
        put(25, c.walk);
        put(29, c.run);
        put(33, c.anim);
        put(37, c.attackSpeed);
        put(39, c.range);
        for (std::size_t i = 0; i < 6; ++i)
            put(43 + 2 * i, c.battle[i]);
        // Each round creates its pet under a new serial, because the pet of the round before is
        // still there.
        CQelSob* own = CQelSLEventGenerator::SobPetCreate(5, serial++, {0, 0, 0}, {0, 0, 1}, 1, profile, &state);
        ASSERT_NE(own, nullptr) << c.what;
        const auto* attr = dynamic_cast<const CQelSobPetAttr*>(own->GetSobAttr());
        ASSERT_NE(attr, nullptr) << c.what;
        EXPECT_EQ(attr->m_hOwnerSerial, 10u) << c.what;
        EXPECT_EQ(attr->m_byPetKind, 3) << c.what;
        EXPECT_EQ(attr->m_uiPetId, 88u) << c.what;
        EXPECT_EQ(attr->m_uiLp, c.lp) << c.what;
        EXPECT_EQ(attr->m_uiMaxLp, c.maxLp) << c.what;
        EXPECT_EQ(attr->m_uiEp, c.ep) << c.what;
        EXPECT_EQ(attr->m_uiMaxEp, c.maxEp) << c.what;
        EXPECT_FLOAT_EQ(attr->m_fWalkSpeed, c.walk) << c.what;
        EXPECT_FLOAT_EQ(attr->m_fRunSpeed, c.run) << c.what;
        EXPECT_FLOAT_EQ(attr->m_fSkillAnimSpeed, c.anim) << c.what;
        EXPECT_EQ(attr->m_wAttackSpeedRate, c.attackSpeed) << c.what;
        // The animation speed is reckoned only when there is a rate; a rate of 0 would make the
        // expected value itself a division by zero.
        if (c.attackSpeed) {
            EXPECT_FLOAT_EQ(attr->m_fAttackAnimSpeed, 1000.0f / c.attackSpeed) << c.what;
        }
        EXPECT_FLOAT_EQ(attr->m_fAttackRange, c.range) << c.what;
        EXPECT_EQ(attr->m_wPhysicalOffence, c.battle[0]) << c.what;
        EXPECT_EQ(attr->m_wPhysicalDefence, c.battle[1]) << c.what;
        EXPECT_EQ(attr->m_wEnergyOffence, c.battle[2]) << c.what;
        EXPECT_EQ(attr->m_wEnergyDefence, c.battle[3]) << c.what;
        EXPECT_EQ(attr->m_wAttackRate, c.battle[4]) << c.what;
        EXPECT_EQ(attr->m_wDodgeRate, c.battle[5]) << c.what;
        EXPECT_EQ(attr->GetNpcTbl() != nullptr, c.record) << c.what;
        if (c.record && attr->GetNpcTbl()) {
            EXPECT_EQ(attr->GetNpcTbl()->tblidx, c.npc) << c.what;
            EXPECT_EQ(attr->m_strModelName, "pet_beast") << c.what;
            EXPECT_EQ(attr->m_byLevel, 9) << c.what;
        }
    }
}

// Goes through the refusals in turn and only then through a use that is let through. The recorder
// keeps the texts and the uses apart, so the test can show that each refusal gave its message and
// that none of them let a use out.
TEST_F(SkillsTest, TheIconRefusesWhatTheClientCanTellAndAsksForATargetBeforeTheUseGoesOut)
{
    // Replaces the decision of who may be attacked by a plain range of serials. The avatar, 10, is
    // outside it and so counts as a friend.
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    UseRecorder seen;
    CQelSob* enemy = Monster(601, {0, 0, 2});
    ASSERT_NE(enemy, nullptr);

    // The strike is still cooling from the world entry, so this use fails for not being ready.
    // Once the icon is set usable, the next one fails for 5 EP against a cost of 10.
    EXPECT_EQ(Icon(0)->Use(601, 255), 0);
    Icon(0)->SetIconState(ICON_STATE_USEABLE);
    Logic_SetEp(avatar, 5, 50);
    EXPECT_EQ(Icon(0)->Use(601, 255), 0);
    Logic_SetEp(avatar, 50, 50);
    EXPECT_EQ(seen.keys, (std::vector<std::string>{"GAME_SKILL_NOT_READY_TO_BE_CAST", "GAME_SKILL_NOT_ENOUGH_EP"}));

    // A harmful skill without a target asks for one and starts the select mode.
    seen.keys.clear();
    EXPECT_EQ(Icon(2)->Use(0xFFFFFFFF, 255), 0);
    EXPECT_TRUE(CQelSLGlobal::IsSkillSelectMode());
    // The select mode remembers the skill by its object's serial, so that the target chosen later
    // can be joined to the right skill.
    EXPECT_EQ(CQelSLGlobal::GetSkillSelectModeHandle(), Skills().GetSkill(2)->GetSerialID());
    // A friend chosen in the select mode is refused, and the mode ends.
    EXPECT_EQ(Icon(2)->Use(kAvatar, 255, 0xFFFFFFFF, 1), 0);
    // A wrong choice does not leave the mode open for another try: the player has to press the
    // skill again.
    EXPECT_FALSE(CQelSLGlobal::IsSkillSelectMode());
    EXPECT_EQ(seen.keys,
              (std::vector<std::string>{"DST_SKILL_PLEASE_SELECT_TARGET", "GAME_SKILL_INVALID_TARGET_APPOINTED"}));
    EXPECT_TRUE(seen.uses.empty());

    // Of the two skills this one is ready, costs nothing and has its target within 10 units. The
    // use goes out as a message with slot, table id and range filled in from the skill; turning it
    // into a request is left to the avatar's states.
    EXPECT_EQ(Icon(2)->Use(601, 255), 1);
    ASSERT_EQ(seen.uses.size(), 1u);
    const SQelEventActionMapSkillUse& use = seen.uses[0];
    EXPECT_EQ(use.hSerialId, kAvatar);
    EXPECT_EQ(use.iFlag, 1);
    EXPECT_EQ(use.hTargetSerialId, 601u);
    EXPECT_EQ(use.hSkillSerialId, Skills().GetSkill(2)->GetSerialID());
    EXPECT_EQ(use.bySkillSlotIdx, 2);
    EXPECT_EQ(use.uiSkillTblId, kCircle);
    EXPECT_FLOAT_EQ(use.fRange, 10.0f);
}

// The stun's kind, the first byte of the server state's detail, is what the
// shared rule weighs: kinds 0 and 2 hold the caster still, so the blocking
// condition stands; other kinds and other states lift it. A state without
// detail has no such byte.
TEST_F(SkillsTest, TheIconWeighsTheKindOfTheAvatarsStun)
{
    _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
    // The fourth entry counts only if the count covers it, and both must be set before Enter reads
    // the list.
    info.bySkillCount = 4;
    PutSkill(info.abySkillInfo[3], kStunnedStrike, 3, 0);
    Enter();
    ASSERT_NE(Icon(3), nullptr);
    constexpr std::uint64_t kHeldBack = std::uint64_t{1} << 24;
    struct Case {
        std::uint8_t state, kind;
        std::uint8_t kept, directPlay;
        int usable;
    };
    // The columns are the state and its kind, then the detail byte kept, the direct-play kind and
    // whether the skill may be used. A stun of kind 2 keeps 2, has no direct-play kind (255) and
    // refuses. The same kind in direct play answers 2 for both and allows the skill. Standing
    // drops the byte, so both answers are 255.
    const Case cases[] = {
        {CHARSTATE_STUNNED, 0, 0, 255, 0}, {CHARSTATE_STUNNED, 2, 2, 255, 0},   {CHARSTATE_STUNNED, 1, 1, 255, 1},
        {CHARSTATE_STUNNED, 3, 3, 255, 1}, {CHARSTATE_DIRECT_PLAY, 2, 2, 2, 1}, {CHARSTATE_STANDING, 0, 255, 255, 1},
    };
    for (const Case& c : cases) {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = c.state;
        state.sCharStateBase.qwCharCondition = kHeldBack;
        state.sCharStateBase.sAspectState.byAspectStateId = 255;
        state.abyCharStateDetail[0] = c.kind;
        // The state arrives as a server update on the living avatar, so each row replaces the one
        // before and none depends on the order.
        CQelSLEventGenerator::SobServerUpdateState(kAvatar, &state);
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " kind " << int(c.kind));
        EXPECT_EQ(avatar->GetServerStateDetail(), c.kept);
        EXPECT_EQ(avatar->GetDirectPlayKind(), c.directPlay);
        EXPECT_EQ(Icon(3)->IsUsePossible(), c.usable);
    }
}

// Five enemies around the centre, at 1, 2, 3, 4 and exactly 5: the circle
// of 5 takes the centre and the two nearest, never the one on its edge.
TEST_F(SkillsTest, ACircleTakesTheCentreAndTheNearestUpToItsMaximum)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(600, {20, 0, 20});
    // The distances run against the serials: 610 is 5 units away and 650 only 1. The nearest were
    // created last, so taking the targets in order of creation or of serial would give another
    // list.
    for (std::uint32_t i = 1; i <= 5; ++i)
        Monster(600 + 10 * i, {20.0f + static_cast<float>(6 - i), 0, 20});
    std::list<unsigned int> targets;
    // The maximum of 3 includes the centre, so two places are left for 650 at 1 unit and 640 at 2.
    // The outermost, 610, lies exactly on the radius and would be out even with more room.
    Logic_GetAvatarSkillAcpplyAreaActor(600, Skills().GetSkillFromTable(2), targets);
    EXPECT_EQ(targets, (std::list<unsigned int>{600, 650, 640}));

    // Without room for more, the circle keeps the centre alone; a single-target
    // skill names its centre even when it is no valid target.
    sSKILL_TBLDAT one = *Skills().GetSkillFromTable(2);
    // Changed in a copy, so the record that the avatar's skill points to stays as the table gave
    // it.
    one.byApply_Target_Max = 1;
    targets.clear();
    Logic_GetAvatarSkillAcpplyAreaActor(600, &one, targets);
    EXPECT_EQ(targets, (std::list<unsigned int>{600}));
    targets.clear();
    Logic_GetAvatarSkillAcpplyAreaActor(kAvatar, Skills().GetSkillFromTable(0), targets);
    EXPECT_EQ(targets, (std::list<unsigned int>{kAvatar}));
}

// Enemies at 1, 2 and 3 from the centre, the avatar far away: each shape and
// apply-target kind proposes the centre when it counts and then the nearest.
TEST_F(SkillsTest, EachAreaShapeAndTargetKindProposesItsOwnHandles)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    const RwV3d far{-50, 0, -50};
    // Kind 5 takes any object, so the avatar itself would be gathered if it stood within the
    // circle.
    avatar->SetPosition(&far);
    Monster(600, {20, 0, 20});
    Monster(610, {21, 0, 20});
    Monster(620, {22, 0, 20});
    Monster(630, {20, 0, 23});
    struct Case {
        std::uint8_t range, kind, max;
        std::list<unsigned int> expected;
    } cases[] = {
        {2, 1, 3, {600, 610, 620}},       // the rectangle is the circle
        {1, 1, 0, {600}},                 // no room left after the centre
        {1, 5, 10, {600, 610, 620, 630}}, // any object
        {1, 2, 10, {}},                   // allies: the enemy centre and enemies are out
        {1, 6, 10, {}},                   // kind 6 never counts
        {0, 6, 10, {600}},                // a single target names its centre all the same
        {1, 4, 10, {}},                   // an unknown kind gathers nothing
        {4, 1, 10, {600}},                // flexible forward, donut and fan find nothing
        {5, 1, 10, {600}},
        {6, 1, 10, {600}},
    };
    // Only range, kind and maximum change from row to row; the radius of 5 stays that of the
    // circle. The centre is judged on its own and comes first. In the first row the maximum of 3
    // leaves out 630, the farthest, and a maximum of 0 still keeps a valid centre.
    for (const Case& c : cases) {
        sSKILL_TBLDAT skill = *Skills().GetSkillFromTable(2);
        skill.byApply_Range = c.range;
        skill.byApply_Target = c.kind;
        skill.byApply_Target_Max = c.max;
        std::list<unsigned int> targets;
        Logic_GetAvatarSkillAcpplyAreaActor(600, &skill, targets);
        EXPECT_EQ(targets, c.expected) << "range " << int(c.range) << " kind " << int(c.kind);
    }

    std::list<CQelSob*> gathered;
    // The gathering takes the apply-target kind alone and knows nothing of distance. It returns
    // false for a kind it does not know, which is different from a known kind that finds nobody.
    EXPECT_FALSE(Logic_FindSkillArea(4, gathered));
    EXPECT_TRUE(gathered.empty());
    EXPECT_TRUE(Logic_FindSkillArea(5, gathered));
    ASSERT_EQ(gathered.size(), 5u);
    EXPECT_EQ(gathered.front(), avatar); // the avatar, then the monsters in handle order
    EXPECT_EQ(gathered.back()->GetSerialID(), 630u);
    EXPECT_TRUE(Logic_FindSkillApplyValidTarget(1, 610));
    EXPECT_FALSE(Logic_FindSkillApplyValidTarget(1, kAvatar));
    EXPECT_TRUE(Logic_FindSkillApplyValidTarget(2, kAvatar));
    // Kind 3 is the party's kind, and the avatar is valid for it although no party exists here.
    EXPECT_TRUE(Logic_FindSkillApplyValidTarget(3, kAvatar));
    EXPECT_TRUE(Logic_FindSkillApplyValidTarget(5, 610));
    EXPECT_FALSE(Logic_FindSkillApplyValidTarget(6, 610));
    EXPECT_FALSE(Logic_FindSkillApplyValidTarget(7, 610));

    const SSkillAreaSortStuff near{1.0f, 1}, nearToo{1.0f, 2}, further{2.0f, 3};
    EXPECT_LT(DepthSortSkillAreaFunc(&near, &further), 0);
    EXPECT_GT(DepthSortSkillAreaFunc(&further, &near), 0);
    // Distance alone is compared: the two handles differ, and still neither comes before the
    // other.
    EXPECT_EQ(DepthSortSkillAreaFunc(&near, &nearToo), 0);

    // The slot's record, the table id's copy; a missing user, slot or skill proposes nothing.
    std::list<unsigned int> bySlot, byId, none;
    // Two forms of one question. The first takes the user and a slot, the second only the skill's
    // table id, and both must reach the same targets.
    Logic_GetAvatarSkillApplyArea(avatar, 600, 2, bySlot);
    Logic_GetAvatarSkillApplyArea(600, kCircle, byId);
    EXPECT_EQ(bySlot, (std::list<unsigned int>{600, 610, 620}));
    EXPECT_EQ(byId, bySlot);
    Logic_GetAvatarSkillApplyArea(nullptr, 600, 2, none);
    Logic_GetAvatarSkillApplyArea(avatar, 600, 9, none);
    Logic_GetAvatarSkillApplyArea(600, 999, none);
    EXPECT_TRUE(none.empty());
}

// A party skill reaches the members in the party's order, the avatar among
// them, and passes over a member that is out of sight.
TEST_F(SkillsTest, APartySkillGathersTheMembersInThePartysOrder)
{
    Enter();
    CQelSob* first = CQelSLEventGenerator::SobPlayerCreate(2, 700, {1, 0, 1}, {0, 0, 1}, nullptr, nullptr, 0);
    CQelSob* last = CQelSLEventGenerator::SobPlayerCreate(2, 650, {2, 0, 2}, {0, 0, 1}, nullptr, nullptr, 0);
    CQelSLEventGenerator::SobPlayerCreate(2, 660, {3, 0, 3}, {0, 0, 1}, nullptr, nullptr, 0); // no member
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    CQelSLEventGenerator::PartyCreate(L"Band");
    // The order of joining is neither that of the serials nor that of creation: 700, then the
    // avatar, then 650. The second handle has no object in the world and is skipped, while player
    // 660 is in the world but never joins.
    for (std::uint32_t member : {700u, 0x7777u, kAvatar, 650u})
        CQelSLEventGenerator::PartyMemberAdd(member, L"Member", 1, 2, 9, 300, 500, 70, 90, 4, 1, 1.0f, 2.0f, 3.0f);
    std::list<CQelSob*> gathered;
    EXPECT_TRUE(Logic_FindSkillArea(3, gathered));
    EXPECT_EQ(gathered, (std::list<CQelSob*>{first, avatar, last}));
}

// Which apply-target kinds reach the avatar and a monster; nothing reaches what is not there.
TEST_F(SkillsTest, TheApplyTargetKindDecidesWhichClassesASkillReaches)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(600, {20, 0, 20});
    CQelSobSkillIcon* icon = Icon(0);
    ASSERT_NE(icon, nullptr);
    sSKILL_TBLDAT skill = *Skills().GetSkillFromTable(0);
    // Kind 5 is the only one that reaches both. Kinds 4, 6, 7 and 10 are in neither set, so the
    // loop also checks that they reach nobody.
    const std::set<unsigned> toAvatar{0, 2, 3, 5, 9}, toMonster{1, 5, 8};
    for (unsigned kind = 0; kind <= 10; ++kind) {
        skill.byApply_Target = static_cast<std::uint8_t>(kind);
        EXPECT_EQ(icon->ApplyTargetCheck(&skill, kAvatar), toAvatar.count(kind) == 1) << "kind " << kind;
        EXPECT_EQ(icon->ApplyTargetCheck(&skill, 600), toMonster.count(kind) == 1) << "kind " << kind;
        // A handle without an object and the none handle are refused for every kind, even for the
        // one that takes anything.
        EXPECT_FALSE(icon->ApplyTargetCheck(&skill, 0x7777));
        EXPECT_FALSE(icon->ApplyTargetCheck(&skill, 0xFFFFFFFF));
    }
    EXPECT_FALSE(icon->ApplyTargetCheck(nullptr, kAvatar));
}

// The forward shape takes what lies on the way from the avatar to the centre.
TEST_F(SkillsTest, TheForwardShapeTakesOnlyWhatLiesOnTheWayToTheCentre)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    const RwV3d origin{0, 0, 0};
    avatar->SetPosition(&origin);
    Monster(600, {10, 0, 0});
    Monster(610, {5, 0, 0.5f});  // on the way
    Monster(620, {5, 0, 5});     // beside it
    Monster(630, {2, 0, -0.5f}); // on the way, further from the centre
    sSKILL_TBLDAT skill = *Skills().GetSkillFromTable(2);
    // Range 3 is the forward shape, with its size taken from the first area size. The line runs
    // from (0, 0) to (10, 0): 610 and 630 are half a unit off it and count, 620 is 5 units off and
    // does not. The result is ordered from the centre, so 610 at about 5 comes before 630 at about
    // 8.
    skill.byApply_Range = 3;
    skill.byApply_Area_Size_1 = 2;
    skill.byApply_Target_Max = 10;
    std::list<unsigned int> targets;
    Logic_GetAvatarSkillAcpplyAreaActor(600, &skill, targets);
    EXPECT_EQ(targets, (std::list<unsigned int>{600, 610, 630}));
}

// Only the first hundred in gathered order are weighed: the five nearest come last and are left out.
TEST_F(SkillsTest, AnAreaWeighsOnlyTheFirstHundredCandidates)
{
    Enter();
    const RwV3d far{-50, 0, -50};
    avatar->SetPosition(&far);
    Monster(1000, {20, 0, 20});
    // Each monster stands 0.03 nearer than the one before: 1001 at 3.97, 1100 at 1.0 and 1105 at
    // 0.85, all within the radius of 5. Sorting the whole crowd would therefore put the last five
    // in front. No enemy rule is linked, because kind 5 below does not ask for one.
    for (std::uint32_t i = 1; i <= 105; ++i)
        Monster(1000 + i, {20, 0, 20.0f + 4.0f - 0.03f * static_cast<float>(i)});
    sSKILL_TBLDAT skill = *Skills().GetSkillFromTable(2);
    skill.byApply_Target = 5;
    // High enough that the maximum does not cut the list: the 101 entries are the centre and the
    // hundred that were weighed.
    skill.byApply_Target_Max = 255;
    std::list<unsigned int> targets;
    Logic_GetAvatarSkillAcpplyAreaActor(1000, &skill, targets);
    ASSERT_EQ(targets.size(), 101u);
    EXPECT_EQ(targets.front(), 1000u);
    EXPECT_EQ(*std::next(targets.begin()), 1100u); // the nearest of the first hundred
    EXPECT_EQ(targets.back(), 1001u);
    for (std::uint32_t i = 101; i <= 105; ++i)
        EXPECT_EQ(std::count(targets.begin(), targets.end(), 1000 + i), 0) << i;
}

TEST_F(SkillsTest, TheSkillRequestCarriesTheSlotTheTargetsAndThePlaces)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(601, {0, 0, 2});
    ASSERT_EQ(API_GetSLPacketGenerator()->SendCharSkillReq(avatar, 601, 0, 255, 0), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The body has 52 bytes before its list, the last of them the number of targets at 51, and
    // four more for each target: 52 + 4 = 56 for one. The length therefore changes with the
    // targets found.
    const std::vector<std::uint8_t>& body = sender.packets[0];
    ASSERT_EQ(body.size(), 56u) << "one target";
    std::uint16_t opcode;
    std::memcpy(&opcode, body.data(), 2);
    EXPECT_EQ(opcode, 4244);
    EXPECT_EQ(body[3], 0) << "slot";
    EXPECT_EQ(body[4], 255) << "no RP bonus";
    std::uint32_t target, first;
    std::memcpy(&target, body.data() + 5, 4);
    std::memcpy(&first, body.data() + 52, 4);
    EXPECT_EQ(target, 601u);
    EXPECT_EQ(body[51], 1);
    EXPECT_EQ(first, 601u);
    // Sending the request marks it as pending. The mark stays until the server's answer clears it.
    EXPECT_TRUE(Logic_IsSkillReqFlag());

    // The server's ask for the targets of the skill in use is answered in full.
    CQelBeCharData* data = avatar->GetBehaviorData();
    // The list is built from the skill in use, which the states would normally fill in. Here the
    // target and the skill are set by hand, as no use has run.
    data->sSkillStuff.hTargetSerialId = 601;
    data->sSkillStuff.uiSkillTblId = kStrike;
    ASSERT_EQ(API_GetSLPacketGenerator()->SendCharSkillTargetList(7), ESendResult::Sent);
    const std::vector<std::uint8_t>& list = sender.packets[1];
    // This body always has its full length: 4 bytes and room for 32 handles of 4 bytes make 132,
    // though only one target is named. The byte given to the call comes back at 2 and the count
    // stands at 3.
    ASSERT_EQ(list.size(), 132u);
    EXPECT_EQ(list[2], 7);
    EXPECT_EQ(list[3], 1);
    std::memcpy(&first, list.data() + 4, 4);
    EXPECT_EQ(first, 601u);
}

// An item's use carries where the avatar stands and faces, and the extra item's place.
TEST_F(SkillsTest, TheItemUseRequestCarriesTheAvatarsPlaceAndTheExtraItem)
{
    Enter();
    const RwV3d here{1.5f, 0.25f, -2.0f};
    avatar->SetPosition(&here);
    // Without a user there is no place to send, so the call fails. The single packet counted
    // afterwards is that of the second call.
    EXPECT_NE(API_GetSLPacketGenerator()->SendCharItemUseReq(nullptr, 601, 1, 2, 0x0A0B0C0D, 3, 4), ESendResult::Sent);
    ASSERT_EQ(API_GetSLPacketGenerator()->SendCharItemUseReq(avatar, 601, 1, 2, 0x0A0B0C0D, 3, 4), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    std::vector<std::uint8_t> body = sender.packets[0];
    ASSERT_EQ(body.size(), 161u);
    // The bytes are spelled out to fix their order: 0x0FDC is the opcode 4060, 0x59 0x02 0 0 is
    // target 601, then the two place bytes and the item's number with its low byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(body.begin(), body.begin() + 12),
              (std::vector<std::uint8_t>{0xDC, 0x0F, 0x59, 0x02, 0, 0, 1, 2, 0x0D, 0x0C, 0x0B, 0x0A}));
    _compressedLocation where{};
    std::memcpy(&where, body.data() + 12, sizeof where);
    float x = 0, y = 0, z = 0;
    QelLocationDecompress(&where, &x, &y, &z);
    EXPECT_NEAR(x, 1.5f, 0.01f);
    EXPECT_NEAR(y, 0.25f, 0.01f);
    EXPECT_NEAR(z, -2.0f, 0.01f);
    EXPECT_EQ(body[30], 3);
    EXPECT_EQ(body[31], 4);
    EXPECT_EQ(std::vector<std::uint8_t>(body.begin() + 32, body.end()), std::vector<std::uint8_t>(129, 0));
}

} // namespace skillstest

namespace skillstest {

// Adds running time to the skill fixture: what a test orders takes effect when frames pass, and
// the result is read from the avatar's state id or from the opcodes that were sent.
class SkillPipelineTest : public SkillsTest
{
protected:
    // Updates the whole object manager and not just the avatar. One frame is a tenth of a second
    // unless said otherwise, so Run(5) is half a second; the waits in the tests are counted in
    // these frames.
    void Run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            CQelSobManager::GetInstance()->Update(dt);
    }
    // Returns 0 when the avatar has no current state, so a comparison fails cleanly where a null
    // state would crash.
    std::uint32_t State() const
    {
        const CQelFSMStateBase* state = avatar->GetCurrentState();
        return state ? state->GetStateId() : 0;
    }
    // Reads the opcode from the first two bytes of each packet, low byte first. Every packet must
    // have at least these two.
    std::vector<std::uint16_t> Opcodes() const
    {
        std::vector<std::uint16_t> opcodes;
        for (const auto& packet : sender.packets)
            opcodes.push_back(static_cast<std::uint16_t>(packet[0] | packet[1] << 8));
        return opcodes;
    }
    void Cancel(std::uint16_t reason) { CQelSLEventGenerator::SobSkillCancel(kAvatar, reason); }
};

// In range the follow ends at once and the request goes out; a target too
// close is followed again half a second after the cancel, any other cancel
// ends the skill.
TEST_F(SkillPipelineTest, TheRequestGoesOutInRangeAndOnlyTheRangeCancelsTryAgain)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(601, {0, 0, 2});
    // Gives the new avatar time to settle into idle, from which the skill is to start.
    Run(5);
    ASSERT_EQ(State(), CHARACT_STATE_IDLE);
    Icon(0)->SetIconState(ICON_STATE_USEABLE);
    // Drops what the entry and the first frames sent, so that the counts below concern the skill
    // alone.
    sender.packets.clear();
    ASSERT_EQ(Icon(0)->Use(601, 255), 1);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLFOLLOW);
    // The target is 2 units away and the strike reaches 3, so the follow has nothing to walk. Two
    // frames are enough to end it and to enter the ready state, which sends the request.
    Run(2);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLREADY);
    const std::vector<std::uint16_t> sent = Opcodes();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 4244), 1) << "one skill request";
    EXPECT_EQ(sender.packets.back().size(), 56u);

    auto requests = [this] {
        const std::vector<std::uint16_t> opcodes = Opcodes();
        return std::count(opcodes.begin(), opcodes.end(), 4244);
    };
    Cancel(513);
    // Reason 513 is one of the range cancels that lead to another try. Four frames make 0.4 s,
    // still short of the half second; three more make 0.7 s, and the second request is out.
    Run(4);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLREADY) << "waits half a second";
    EXPECT_EQ(requests(), 1);
    Run(3);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLREADY) << "followed again, still in range";
    EXPECT_EQ(requests(), 2) << "and asked again";

    // Another cancel ends the skill: the skill made the avatar fight, so it
    // goes after its target.
    Cancel(651);
    Run(1);
    EXPECT_EQ(State(), CHARACT_STATE_FIGHTINGFOLLOW);
    EXPECT_EQ(requests(), 2);
}

// The server's cast and action: the cast bar runs to its total, the action
// plays one attack record per result and the actor ends on its guard.
TEST_F(SkillPipelineTest, TheCastRunsItsBarAndTheActionPlaysOneAttackPerResult)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(601, {0, 0, 2});
    Monster(602, {1, 0, 2});
    Run(5);
    CQelSLEventGenerator::SobSkillCasting(kAvatar, 601, kCircle, 0.0f, 1.0f);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_SKILLCASTING);
    EXPECT_NEAR(avatar->GetDirection().z, 1.0f, 1e-3f) << "turned to the target";
    // The bar had 1 s in all and has now run for more than 1.5 s. It stops at its total, and the
    // avatar stays in the cast until the server sends the action.
    Run(15);
    const SSkillStuff& skill = avatar->GetBehaviorData()->sSkillStuff;
    EXPECT_FLOAT_EQ(skill.fCurrCastingTime, 1.0f) << "capped at the total";
    EXPECT_EQ(State(), CHARACT_STATE_SKILLCASTING) << "only the server ends a cast";

    // One result for each target. The first carries a single effect of type 1 worth 30, the second
    // two effects of type 0, 12 and 3, which must add up to 15 in one attack record.
    sSKILL_RESULT results[2]{};
    results[0].hTarget = 601;
    results[0].effect[0].eResultType = 1;
    results[0].effect[0].fResultValue = 30.0f;
    results[0].byBlockedAction = 255;
    results[0].vFinalLoc = {0, 0, 2};
    results[1].hTarget = 602;
    results[1].effect[0].eResultType = 0;
    results[1].effect[0].fResultValue = 12.0f;
    results[1].effect[1].eResultType = 0;
    results[1].effect[1].fResultValue = 3.0f;
    results[1].byBlockedAction = 255;
    CQelSLEventGenerator::SobSkillAction(kAvatar, 500, 601, kCircle, 255, 2, results, 0, {0, 0, 0});
    Run(1);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLACTION);
    const CQelAttackData& attacks = avatar->GetBehaviorData()->sAttackData;
    ASSERT_EQ(attacks.byAttackStuffCount, 2);
    EXPECT_EQ(attacks.bySkillActionFlag, 1);
    EXPECT_EQ(attacks.sAttackStuff[1].hDefenderSerialId, 602u);
    const int first = attacks.sAttackStuff[0].sDamage.iDamage, second = attacks.sAttackStuff[1].sDamage.iDamage;
    EXPECT_EQ(first, 30);
    EXPECT_EQ(second, 15) << "both plain effects add up";
    EXPECT_EQ(AttackKind(attacks.sAttackStuff[0]), 1u) << "a skill's attack";
    Run(5);
    EXPECT_EQ(State(), CHARACT_STATE_SKILLACTION) << "until the action's animation ends";
    // No character is drawn here, so no animation would ever end by itself. The end is handed to
    // the state layer by hand, and the next frame carries out the change.
    SQelEventAnimEnd end{kAvatar, 0, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    avatar->GetFSMLayer()->HandleEvents(ended);
    Run(1);
    EXPECT_EQ(State(), 19u) << "FightingPose";
}

// A skill's action that runs out tells the server once where it left the
// avatar and the heading it goes on with; one the player's next order cuts
// short sends nothing of its own: the order's move speaks for it.
TEST_F(SkillPipelineTest, OnlyASkillsActionThatRunsOutTellsTheServerWhereTheAvatarStands)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    const auto animationEnds = [this] {
        SQelEventAnimEnd end{kAvatar, 0, 0};
        RWS::CMsg ended(g_EventAnimEnd, &end);
        avatar->GetFSMLayer()->HandleEvents(ended);
    };
    // Each row is a way to end the same action and says whether the avatar reports its place. Only
    // the first lets the action run out; the other three are orders of the player that cut it
    // short.
    const struct {
        const char* how;
        std::function<void()> end;
        bool told;
    } endings[] = {
        {"its animation ends", animationEnds, true},
        {"a walk by a click",
         [] {
             CQelSLEventGenerator::TerrainClick({4, 0, 6}, 1);
         },
         false},
        {"a walk on the keys", [] { CQelSLEventGenerator::KeyboardMove(1, 0, 0.0f); }, false},
        {"the target attacked", [] { CQelSLEventGenerator::SobAttackSelect(601); }, false},
    };
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        const RwV3d here{1.5f, 0, -2.0f};
        // Each round starts from the same place, whatever the ending before did to the avatar.
        avatar->SetPosition(&here);
        sSKILL_RESULT result{};
        result.hTarget = 601;
        result.byBlockedAction = 255;
        result.vFinalLoc = {0, 0, 2};
        CQelSLEventGenerator::SobSkillAction(kAvatar, 500, 601, kCircle, 255, 1, &result, 0, {0, 0, 0});
        Run(1);
        ASSERT_EQ(State(), CHARACT_STATE_SKILLACTION);
        int cancelPoint = 0;
        // Tells the action that it may now be broken off. It is sent in all four rounds, so the
        // rounds differ only in the way they end.
        RWS::CMsg cancelable(g_EventAnimSkillCancel, &cancelPoint);
        avatar->GetFSMLayer()->HandleEvents(cancelable);
        // Cleared after the action has begun, so that only packets caused by the ending are
        // counted.
        sender.packets.clear();
        const RwV3d stood = avatar->GetPosition();
        ending.end();
        // The heading the avatar goes on with: a walk has turned it already.
        const RwV3d faced = avatar->GetDirection();
        Run(1);
        EXPECT_NE(State(), CHARACT_STATE_SKILLACTION);
        std::vector<std::vector<std::uint8_t>> positions;
        // Keeps the position changes, opcode 4033, and lets other packets pass: an order that
        // starts a walk may send a move of its own.
        for (const auto& packet : sender.packets)
            if ((packet[0] | packet[1] << 8) == 4033)
                positions.push_back(packet);
        EXPECT_EQ(positions.size(), ending.told ? 1u : 0u);
        // Nothing is left to read when no report was due. The keys are released and a second
        // passes, so that the next round does not begin in the middle of a walk.
        if (!ending.told) {
            CQelSLEventGenerator::KeyboardMoveStop();
            Run(10);
            continue;
        }
        // Records the failure and goes on, where an assertion would leave the test. The bytes are
        // not read, because the offsets below hold only for a body of 20.
        if (positions.size() != 1 || positions[0].size() != 20) {
            ADD_FAILURE() << "no position change of its size";
            CQelSLEventGenerator::KeyboardMoveStop();
            Run(10);
            continue;
        }
        _compressedLocation packed{};
        std::memcpy(&packed, positions[0].data() + 2, sizeof packed);
        float x = 0, y = 0, z = 0;
        QelLocationDecompress(&packed, &x, &y, &z);
        EXPECT_NEAR(x, stood.x, 0.05f);
        EXPECT_NEAR(z, stood.z, 0.05f);
        _compressedDirection facing{};
        std::memcpy(&facing, positions[0].data() + 2 + sizeof packed, sizeof facing);
        float dx = 0, dy = 0, dz = 0;
        QelDirectionDecompress(&facing, &dx, &dy, &dz);
        EXPECT_NEAR(dx, faced.x, 0.01f);
        EXPECT_NEAR(dz, faced.z, 0.01f);
        // Back to standing for the next ending.
        CQelSLEventGenerator::KeyboardMoveStop();
        Run(10);
    }
}

// A scripted avatar tells the script of its cast and its action; a cast
// that goes on into its action does not report its own end.
TEST_F(SkillPipelineTest, AScriptedAvatarsCastAndActionCallTheScriptHooks)
{
    g_comboCalls.clear();
    // The lambdas capture nothing, which is why the calls are written to a list outside the test.
    // The list has to be emptied first, as other tests write to it too.
    SQelActionScriptHooks hooks;
    hooks.pfnSkillCastingEnter = [](unsigned, unsigned s) { g_comboCalls.push_back("cast " + std::to_string(s)); };
    hooks.pfnSkillCastingExit = [](unsigned, unsigned, unsigned) { g_comboCalls.push_back("cast end"); };
    hooks.pfnSkillActionEnter = [](unsigned, unsigned s) { g_comboCalls.push_back("action " + std::to_string(s)); };
    hooks.pfnSkillActionExit = [](unsigned, unsigned) { g_comboCalls.push_back("action end"); };
    API_LinkActionScriptHooks(hooks);
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    CQelSLEventGenerator::SobSkillCasting(kAvatar, 601, kCircle, 0.0f, 1.0f);
    Run(2);
    sSKILL_RESULT result{};
    result.hTarget = 601;
    result.byBlockedAction = 255;
    CQelSLEventGenerator::SobSkillAction(kAvatar, 500, 601, kCircle, 255, 1, &result, 0, {0, 0, 0});
    Run(1);
    SQelEventAnimEnd end{kAvatar, 0, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    avatar->GetFSMLayer()->HandleEvents(ended);
    Run(1);
    // The hooks are unlinked before the result is checked, so the code that runs while the avatar
    // is taken down calls none of them.
    API_LinkActionScriptHooks({});
    const std::string skill = std::to_string(kCircle);
    // There is no line for the end of the cast although its hook is linked: the cast went over
    // into the action, and only the action reports its end.
    EXPECT_EQ(g_comboCalls, (std::vector<std::string>{"cast " + skill, "action " + skill, "action end"}));
}

TEST(SkillActionRecords, AServerListLongerThanTheAttackDataIsCut)
{
    std::vector<sSKILL_RESULT> results(40);
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].hTarget = static_cast<std::uint32_t>(1000 + i);
    SQelEventSobSkillAction action{};
    action.hSerialId = 1;
    action.byResultCount = 40;
    action.pSkillResult = results.data();
    CQelSobAvatar* none = nullptr;
    (void)none;
    // The translation needs an actor with behaviour data: a bare monster.
    RWS::CEventHandler::Open(0, 0);
    // This test uses no fixture, so it brings its own event system and manager. The manager must
    // be there before the monster is created and is destroyed before the events are closed.
    CQelSobManager manager;
    manager.Create();
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    auto* actor = static_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobMonsterCreate(4, 55, {0, 0, 0}, {0, 0, 1}, nullptr, &state, 0));
    if (actor) {
        FSMEvent_CharActSkillAction(actor, &action);
        EXPECT_EQ(actor->GetBehaviorData()->sAttackData.byAttackStuffCount, kMaxAttackStuff);
        // The list is cut at the end and not at the front: entry 31 still holds the result with
        // the same index, 1000 + 31.
        EXPECT_EQ(actor->GetBehaviorData()->sAttackData.sAttackStuff[31].hDefenderSerialId, 1031u);
    }
    manager.Destroy();
    RWS::CEventHandler::Close();
}

} // namespace skillstest

namespace skillstest {

// Makes a server packet of exactly this size, all zero behind the opcode. Fields that a test does
// not set are therefore 0 and not chance values.
std::vector<std::uint8_t> Body(std::uint16_t opcode, std::size_t size)
{
    std::vector<std::uint8_t> b(size, 0);
    std::memcpy(b.data(), &opcode, 2);
    return b;
}

// The type of the value decides how many bytes are written, so a plain int literal would write too
// many for a 16-bit field. The place is not checked: the value must fit within the body.
template <typename T>
void Put(std::vector<std::uint8_t>& b, std::size_t at, T value)
{
    std::memcpy(b.data() + at, &value, sizeof value);
}

// What the skill and buff messages carried, copied as they arrive.
class SkillMessages : public RWS::CEventHandler
{
public:
    SkillMessages()
    {
        for (RWS::CEventId* id : kIds)
            LinkMsg(*id, nullptr, 0x9000);
    }
    ~SkillMessages() override
    {
        for (RWS::CEventId* id : kIds)
            UnLinkMsg(*id);
    }
    // Sorts the messages by what the tests ask about them. Buffs on the object and those of the
    // party display share a payload and go into one list of counts. What needs no more than its id
    // ends up in others.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSobSkillAction) {
            const auto& action = *static_cast<const SQelEventSobSkillAction*>(msg.pData);
            actions.push_back(action);
            // The stored action keeps the sender's pointer to the results, which is of no use once
            // the delivery is over. The targets are therefore read now, and each action replaces
            // those of the one before.
            lastTargets.clear();
            // The results are packed: each target is read by value.
            for (int i = 0; i < action.byResultCount; ++i) {
                const std::uint32_t target = action.pSkillResult[i].hTarget;
                lastTargets.push_back(target);
            }
        } else if (msg.Id == g_EventSobSkillCancel) {
            cancels.push_back(*static_cast<const SQelEventSobSkillCancel*>(msg.pData));
        } else if (msg.Id == g_EventSobBuffRefreshAll || msg.Id == g_EventSobFakeBuffRefreshAll) {
            refreshes.push_back(static_cast<const SQelEventSobBuffRefreshAll*>(msg.pData)->byCount);
        } else if (msg.Id == g_EventSysMsg) {
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        } else {
            others.push_back(msg.Id);
        }
    }

    std::vector<SQelEventSobSkillAction> actions;
    std::vector<std::uint32_t> lastTargets;
    std::vector<SQelEventSobSkillCancel> cancels;
    std::vector<int> refreshes;
    std::vector<std::string> keys;
    std::vector<const RWS::CRegisteredMsgs*> others;

private:
    // One list serves both linking and unlinking, so the two cannot drift apart. A message added
    // here without a branch in HandleEvents is counted among the others.
    static inline RWS::CEventId* kIds[] = {
        &g_EventSobSkillAction, &g_EventSobSkillCancel, &g_EventSobBuffRefreshAll, &g_EventSobFakeBuffRefreshAll,
        &g_EventSysMsg,         &g_EventSobBuffAdd,     &g_EventSobFakeBuffAdd,    &g_EventSobSkillActioned};
};

std::vector<std::uint8_t> SkillAction(std::uint32_t caster, std::uint16_t result, std::uint8_t claimed,
                                      std::size_t results)
{
    // The packet has 35 bytes before the results and 90 for each. The number of results claimed,
    // at byte 34, is set apart from the number really appended, so that a test can let the packet
    // claim more than it holds.
    std::vector<std::uint8_t> b = Body(5061, 35 + 90 * results);
    Put(b, 2, caster);
    Put(b, 6, result);
    Put(b, 12, kCircle);
    Put(b, 17, std::uint32_t{601});
    b[34] = claimed;
    for (std::size_t i = 0; i < results; ++i)
        Put(b, 35 + 90 * i, static_cast<std::uint32_t>(601 + i));
    return b;
}

TEST_F(SkillsTest, ASkillActionCarriesOnlyTheResultsThatCameAndACancelForAnyOtherOutcome)
{
    Enter();
    SkillMessages seen;
    std::vector<std::uint8_t> action = SkillAction(kAvatar, 500, 5, 2);
    // The handler has to go by the length it is given: 35 + 2 * 90 = 215 bytes hold two results,
    // whatever the count of five says. Trusting the count would read past the end of the packet.
    PacketHandler_GSCharSkillAction(action.data(), static_cast<int>(action.size()));
    ASSERT_EQ(seen.actions.size(), 1u);
    EXPECT_EQ(seen.actions[0].byResultCount, 2) << "five claimed, two came";
    EXPECT_EQ(seen.lastTargets, (std::vector<std::uint32_t>{601, 602}));
    EXPECT_EQ(seen.others.size(), 1u) << "the one acted on learns of it";

    // Another player's failure cancels its skill and tells the player nothing.
    std::vector<std::uint8_t> failed = SkillAction(77, 513, 0, 0);
    PacketHandler_GSCharSkillAction(failed.data(), static_cast<int>(failed.size()));
    ASSERT_EQ(seen.cancels.size(), 1u);
    EXPECT_EQ(seen.cancels[0].hSerialId, 77u);
    EXPECT_EQ(seen.cancels[0].wReason, 513);
    EXPECT_TRUE(seen.keys.empty());

    // In the combo sandbag (the client's state) a success cancels as well.
    SQelEventSobStateTransition toSandbag{kAvatar, CHARACT_STATE_QZBSANDBAG};
    // The state is changed by the same transition message the game uses. The update with no time
    // lets the layer carry it out without anything else moving on.
    RWS::CMsg sandbag(g_EventSobStateTransition, &toSandbag);
    avatar->GetFSMLayer()->HandleEvents(sandbag);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(Logic_GetActorStateId(avatar), unsigned{CHARACT_STATE_QZBSANDBAG});
    // The same packet that raised an action before now raises a cancel, so the avatar's client
    // state decides and not the result code in the packet.
    PacketHandler_GSCharSkillAction(action.data(), static_cast<int>(action.size()));
    EXPECT_EQ(seen.actions.size(), 1u);
    EXPECT_EQ(seen.cancels.size(), 2u);

    // The avatar's own refused request: its message, the cancel and the flag cleared.
    Logic_SetSkillReqFlag(1);
    std::vector<std::uint8_t> refused = Body(5049, 4);
    Put(refused, 2, std::uint16_t{513});
    PacketHandler_GSCharSkillRes(refused.data(), 4);
    // If the mark stayed set after a refusal, the request would still count as pending.
    EXPECT_FALSE(Logic_IsSkillReqFlag());
    EXPECT_EQ(seen.cancels.size(), 3u);
    EXPECT_EQ(seen.cancels.back().hSerialId, kAvatar);
    EXPECT_EQ(seen.keys.size(), 1u);
}

// Feeds the handlers directly and counts what they raise. A buff of someone else goes out twice,
// once for the object and once for the party display; one of the avatar goes out once.
TEST_F(SkillsTest, BuffsOfOthersReachTheirDisplaysAndARefreshTakesOnlyWhatCame)
{
    Enter();
    SkillMessages seen;
    std::vector<std::uint8_t> buff = Body(5089, 68);
    Put(buff, 2, std::uint32_t{77});
    buff[67] = 1;
    PacketHandler_GSBuffRegisted(buff.data(), 68);
    EXPECT_EQ(seen.others.size(), 2u) << "the buff and its display";
    EXPECT_TRUE(seen.keys.empty()) << "no notice for another's buff";

    seen.others.clear();
    Put(buff, 2, kAvatar);
    buff[67] = 0;
    PacketHandler_GSBuffRegisted(buff.data(), 68);
    EXPECT_EQ(seen.others.size(), 1u) << "the avatar's own buff has no second display";

    // Seven bytes stand before the list and each buff has 61, so this body holds one whatever its
    // count says. The smaller number wins both ways: nine claimed gives one, and none claimed
    // gives none although the bytes of one are there.
    std::vector<std::uint8_t> refresh = Body(5088, 7 + 61);
    Put(refresh, 2, std::uint32_t{77});
    refresh[6] = 9;
    PacketHandler_GSBuffRefreshAll(refresh.data(), static_cast<int>(refresh.size()));
    refresh[6] = 0;
    PacketHandler_GSBuffRefreshAll(refresh.data(), static_cast<int>(refresh.size()));
    EXPECT_EQ(seen.refreshes, (std::vector<int>{1, 1, 0, 0})) << "nine claimed, one came; then none";
}

TEST_F(SkillsTest, TheServersAskForTargetsIsAnsweredAtOnce)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Enter();
    Monster(601, {0, 0, 2});
    avatar->GetBehaviorData()->sSkillStuff.hTargetSerialId = 601;
    avatar->GetBehaviorData()->sSkillStuff.uiSkillTblId = kStrike;
    std::vector<std::uint8_t> ask = Body(5070, 3);
    // The byte at 2 of the question returns at 2 of the answer, which joins the two. The answer
    // goes out within the handler, without a frame in between.
    ask[2] = 4;
    PacketHandler_GSCharSkillTargetListReq(ask.data(), 3);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0].size(), 132u);
    EXPECT_EQ(sender.packets[0][2], 4);
}

} // namespace skillstest

#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"

namespace skillstest {

// Counts the buff updates of one object.
class BuffUpdates : public RWS::CEventHandler
{
public:
    BuffUpdates() { LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000); }
    ~BuffUpdates() override { UnLinkMsg(g_EventSobInfoUpdate); }
    // Only updates with the bit value 0x400 are counted. The handle is not compared, so the count
    // is meaningful as long as a single object's buffs change in the test.
    void HandleEvents(RWS::CMsg& msg) override
    {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (update.uiUpdateType == 0x400)
            ++count;
    }
    int count = 0;
};

// The source is the strike's id for both source types, so a test that needs an item has to use
// another way or change the field. Times are in milliseconds.
sBUFF_INFO Info(std::uint8_t index, std::uint8_t source, std::uint32_t keep, std::uint32_t remain, std::uint8_t active)
{
    sBUFF_INFO info{};
    info.buffIndex = index;
    info.sourceTblidx = kStrike;
    info.bySourceType = source;
    info.dwKeepTime = keep;
    info.dwRemainTime = remain;
    info.bActive = active;
    return info;
}

// Steps through the list unchecked: n must be below the number of buffs. The icon stays the buff's
// own, so it must not be used after the buff is dropped or the list is refreshed.
CQelSobIcon* BuffIcon(const CQelBuffContainer& buffs, int n)
{
    auto it = buffs.GetBeginBuff();
    std::advance(it, n);
    return (*it)->GetIcon();
}

TEST_F(SkillsTest, BuffsShowHowLongTheyHaveLastedAndTheServersChangesReplaceThem)
{
    Monster(601, {0, 0, 2});
    auto* monster = dynamic_cast<CQelSobFeelingActor*>(CQelSobManager::Find(601));
    ASSERT_NE(monster, nullptr);
    CQelBuffContainer& buffs = *monster->GetBuffContainer();
    BuffUpdates updates;

    // A skill buff of 30 s with 12 s left has lasted 18 s.
    CQelSLEventGenerator::SobBuffAdd(601, 1, 0, kStrike, 12000, 30000, nullptr);
    // The same buff index as before but another source type: both stay in the list, since index
    // and source together name a buff.
    CQelSLEventGenerator::SobBuffAdd(601, 1, 1, 5001, 0, 0, nullptr);
    ASSERT_EQ(std::distance(buffs.GetBeginBuff(), buffs.GetEndBuff()), 2);
    EXPECT_EQ(updates.count, 2);
    CQelSobIcon* icon = BuffIcon(buffs, 0);
    EXPECT_EQ(icon->GetIconState(), ICON_STATE_COOLING);
    EXPECT_NEAR(icon->GetCoolingTime(), 18.0f, 1e-4f);
    EXPECT_NEAR(icon->GetMaxCoolingTime(), 30.0f, 1e-4f);
    EXPECT_EQ((*buffs.GetBeginBuff())->GetOwnerID(), 601u);
    EXPECT_EQ(static_cast<const CQelSobBuffAttr*>((*buffs.GetBeginBuff())->GetSobAttr())->GetTblIdx(), kStrike);

    // An inactive activation stops the timer; an automatic recovery restarts it with its own length.
    sBUFF_INFO off = Info(1, 0, 30000, 12000, 0);
    // The activation changes the buff that is already there, so the icon pointer taken above is
    // still good.
    CQelSLEventGenerator::SobBuffActivate(601, &off);
    EXPECT_EQ(icon->GetIconState(), ICON_STATE_STOP);
    CQelSLEventGenerator::SobBuffAutoRecover(601, 1, 4000, 90);
    EXPECT_EQ(icon->GetIconState(), ICON_STATE_COOLING);
    // The recovery does not go on from the 18 s reached before: it counts its own 4000 ms from the
    // start.
    EXPECT_FLOAT_EQ(icon->GetCoolingTime(), 0.0f);
    EXPECT_FLOAT_EQ(icon->GetMaxCoolingTime(), 4.0f);
    EXPECT_EQ(updates.count, 2) << "neither raises an update";

    // Two buffs of one index: the drop names its source too.
    CQelSLEventGenerator::SobBuffDrop(601, 1, 1);
    ASSERT_EQ(std::distance(buffs.GetBeginBuff(), buffs.GetEndBuff()), 1);
    EXPECT_EQ((*buffs.GetBeginBuff())->GetSourceType(), 0);
    CQelSLEventGenerator::SobBuffDrop(601, 7, 0);
    EXPECT_EQ(updates.count, 4) << "a drop that finds nothing still tells the bars";

    // A refresh replaces the list: two records, then none at all.
    const sBUFF_INFO two[2] = {Info(2, 0, 10000, 5000, 1), Info(3, 0, 10000, 0, 1)};
    CQelSLEventGenerator::SobBuffRefreshAll(601, 2, two);
    ASSERT_EQ(std::distance(buffs.GetBeginBuff(), buffs.GetEndBuff()), 2);
    EXPECT_NEAR(BuffIcon(buffs, 0)->GetCoolingTime(), 5.0f, 1e-4f);
    EXPECT_EQ(BuffIcon(buffs, 1)->GetIconState(), ICON_STATE_NONE) << "no time left: no timer";
    // The count is noted afresh, because only the one update of the empty refresh is of interest
    // here.
    const int before = updates.count;
    CQelSLEventGenerator::SobBuffRefreshAll(601, 0, nullptr);
    EXPECT_EQ(buffs.GetBeginBuff(), buffs.GetEndBuff());
    EXPECT_EQ(updates.count, before + 1);
}

// Item 5100 keeps its buff 40 s through its use, whose first effect is not
// in the effect table and whose second blesses.
class ItemBuffTest : public SkillsTest
{
protected:
    // The item itself has no times or effects. It points to its use, record 5101, and that one
    // carries the 40 s and the two effects, of which 999 has no entry in the effect table.
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        Write(data, "table_item_data", "CItemTable",
              {{"Tblidx", "Validity_Able", "Item_Type", "Use_Item_Tblidx", "Icon_Name"},
               {{"5100", "1", "10", "5101", "tonico.png"}}});
        Write(data, "table_use_item_data", "CUseItemTable",
              {{"Tblidx", "System_Effect_1", "System_Effect_2", "Keep_Time"}, {{"5101", "999", "17", "40"}}});
    }

    // A parameter whose first entry has this type, with a length at 28 and a remaining time at 5.
    static sVYR_BUFF_PARAMETER Parameter(std::uint8_t type, std::uint32_t lengthMs, std::uint32_t remainMs)
    {
        // The fields lie packed in the parameter's bytes, so they are copied in and not written
        // through a pointer. Type 4 marks the first entry as timed; with type 0 the same times are
        // present but must be ignored.
        sVYR_BUFF_PARAMETER parameter{};
        parameter.abyData[0] = type;
        std::memcpy(parameter.abyData + 5, &remainMs, sizeof remainMs);
        std::memcpy(parameter.abyData + 28, &lengthMs, sizeof lengthMs);
        return parameter;
    }
};

TEST_F(ItemBuffTest, AnItemBuffTakesItsTimesFromItsUseOrFromATimedParameterAndSoDoesItsActivation)
{
    Monster(601, {0, 0, 2});
    auto* monster = dynamic_cast<CQelSobFeelingActor*>(CQelSobManager::Find(601));
    ASSERT_NE(monster, nullptr);
    CQelBuffContainer& buffs = *monster->GetBuffContainer();

    struct Case {
        const char* what;
        std::uint8_t type;
        float maximum, lasted;
    };
    // With type 0 the length is the use's 40 s, and 10 s left give 30 s lasted; the 90000 handed
    // to the call counts for nothing. With type 4 the parameter speaks for both: 60 s long, 15 s
    // left, so 45 s lasted.
    const Case created[] = {
        {"the use's keep time, the server's remaining time", 0, 40.0f, 30.0f},
        {"a timed parameter's own length and remaining time", 4, 60.0f, 45.0f},
    };
    // The buff index doubles as the place in the list: the first buff has index 1 and stands at 0.
    std::uint8_t index = 1;
    for (const Case& c : created) {
        const sVYR_BUFF_PARAMETER parameter = Parameter(c.type, 60000, 15000);
        CQelSLEventGenerator::SobBuffAdd(601, index, 1, 5100, 10000, 90000, &parameter);
        CQelSobIcon* icon = BuffIcon(buffs, index - 1);
        EXPECT_EQ(icon->GetIconState(), ICON_STATE_COOLING) << c.what;
        EXPECT_NEAR(icon->GetMaxCoolingTime(), c.maximum, 1e-4f) << c.what;
        EXPECT_NEAR(icon->GetCoolingTime(), c.lasted, 1e-4f) << c.what;
        const auto* attr =
            static_cast<const CQelSobBuffAttr*>((*std::next(buffs.GetBeginBuff(), index - 1))->GetSobAttr());
        EXPECT_EQ(attr->m_bBlessing, 1) << "the second effect, the first being unknown";
        EXPECT_EQ(attr->GetTblIdx(), 5100u);
        ++index;
    }

    struct Activation {
        const char* what;
        std::uint8_t type;
        std::uint32_t keep, remain, lengthAt28, remainAt5;
        std::uint8_t state;
        float maximum, lasted;
    };
    // The rows work on one icon and build on each other, so their order must stay. The first sets
    // 20 s and 15 s. The second has nothing left and keeps those values. The third goes by the
    // info, 8 s less 2 s. The fourth stops the timer but leaves the 8 s and 6 s standing.
    const Activation activations[] = {
        {"a timed parameter's times", 4, 9000, 1000, 20000, 5000, ICON_STATE_COOLING, 20.0f, 15.0f},
        {"a timed parameter with nothing left changes nothing", 4, 9000, 1000, 30000, 0, ICON_STATE_COOLING, 20.0f,
         15.0f},
        {"the info's keep and remaining times", 0, 8000, 2000, 30000, 5000, ICON_STATE_COOLING, 8.0f, 6.0f},
        {"nothing left: ready, no timer", 0, 8000, 0, 30000, 5000, ICON_STATE_USEABLE, 8.0f, 6.0f},
    };
    CQelSobIcon* icon = BuffIcon(buffs, 0);
    for (const Activation& a : activations) {
        sBUFF_INFO info = Info(1, 1, a.keep, a.remain, 1);
        info.sParameter = Parameter(a.type, a.lengthAt28, a.remainAt5);
        CQelSLEventGenerator::SobBuffActivate(601, &info);
        EXPECT_EQ(icon->GetIconState(), a.state) << a.what;
        EXPECT_NEAR(icon->GetMaxCoolingTime(), a.maximum, 1e-4f) << a.what;
        EXPECT_NEAR(icon->GetCoolingTime(), a.lasted, 1e-4f) << a.what;
    }
}

// A buff carries its own copy of the skill record, into which the parameter's values are written.
// The parameter is the same for both buffs, so what differs between them comes from the skills:
// the strike has no second effect, skill 400 has two known ones.
TEST_F(SkillsTest, ASkillBuffsCopyCarriesTheParametersValuesForItsKnownEffects)
{
    Monster(601, {0, 0, 2});
    auto* monster = dynamic_cast<CQelSobFeelingActor*>(CQelSobManager::Find(601));
    ASSERT_NE(monster, nullptr);
    CQelBuffContainer& buffs = *monster->GetBuffContainer();
    sVYR_BUFF_PARAMETER parameter{};
    const float first = 12.5f, second = 40.0f;
    // The two values stand at bytes 1 and 24 of the parameter, as floats, and turn up as doubles
    // in the record. Both are exact in binary, so they can be compared without a wider tolerance.
    std::memcpy(parameter.abyData + 1, &first, sizeof first);
    std::memcpy(parameter.abyData + 24, &second, sizeof second);

    // The strike's second effect is none; skill 400's is known.
    CQelSLEventGenerator::SobBuffAdd(601, 1, 0, kStrike, 0, 0, &parameter);
    CQelSLEventGenerator::SobBuffAdd(601, 2, 0, 400, 0, 0, &parameter);
    ASSERT_EQ(std::distance(buffs.GetBeginBuff(), buffs.GetEndBuff()), 2);
    const auto* strike = static_cast<const CQelSobBuffAttr*>((*buffs.GetBeginBuff())->GetSobAttr());
    const auto* both = static_cast<const CQelSobBuffAttr*>((*std::next(buffs.GetBeginBuff()))->GetSobAttr());
    EXPECT_DOUBLE_EQ(strike->GetSkillTbl()->dSkill_Effect_Value_1, 12.5);
    // The second value is compared with the table's own record, which also shows that the buff's
    // copy took nothing from the parameter there.
    EXPECT_DOUBLE_EQ(strike->GetSkillTbl()->dSkill_Effect_Value_2,
                     Logic_GetSkillDataFromTable(kStrike)->dSkill_Effect_Value_2)
        << "an effect of none keeps the table's value";
    EXPECT_DOUBLE_EQ(both->GetSkillTbl()->dSkill_Effect_Value_1, 12.5);
    EXPECT_DOUBLE_EQ(both->GetSkillTbl()->dSkill_Effect_Value_2, 40.0);
    EXPECT_EQ(BuffIcon(buffs, 0)->GetIconState(), ICON_STATE_NONE) << "no remaining time: no timer";
}

TEST_F(SkillsTest, AMembersBuffRecordsRunTheirOwnTimeTowardTheirDuration)
{
    // The party hands each member's container the fake-buff messages.
    CQelFakeBuffContainer member;
    // Binds the container to handle 77. It compares this handle with each message, so several
    // containers can be given the same message and only the right one keeps it.
    member.Create(77);
    BuffUpdates updates;
    auto add = [&member](std::uint32_t handle, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                         std::uint32_t remain) {
        SQelEventSobBuffAdd payload{};
        payload.hSerialId = handle;
        payload.byBuffIndex = index;
        payload.bySourceType = source;
        payload.uiSourceTblidx = tblidx;
        payload.uiRemainTime = remain;
        payload.bFlag = 1;
        RWS::CMsg msg(g_EventSobFakeBuffAdd, &payload);
        member.HandleEvents(msg);
    };
    // The strike's record lasts 20 s; 25 s left starts it 5 s before its beginning.
    add(77, 1, 0, kStrike, 25000);
    // This handle is not the container's own, so nothing is stored. The next one has the right
    // handle, but its item 5001 is in no table, and a buff without a record has no duration to run
    // toward.
    add(78, 2, 0, kStrike, 1000);
    add(77, 3, 1, 5001, 1000);
    ASSERT_EQ(std::distance(member.GetBeginBuff(), member.GetEndBuff()), 1) << "another's buff, an unknown item";
    EXPECT_FLOAT_EQ(member.GetBeginBuff()->fTime, -5.0f);
    // Thirty seconds from -5 would reach 25, but the time stops at the record's 20.
    for (int i = 0; i < 30; ++i)
        member.Update(1.0f);
    EXPECT_FLOAT_EQ(member.GetBeginBuff()->fTime, 20.0f) << "stops at its duration";
    SQelEventSobBuffDrop drop{77, 1, 0};
    RWS::CMsg dropped(g_EventSobFakeBuffDrop, &drop);
    member.HandleEvents(dropped);
    EXPECT_EQ(member.GetBeginBuff(), member.GetEndBuff());
    EXPECT_EQ(updates.count, 3);
}

} // namespace skillstest

namespace skillstest {

// Without a drawn character no animation ends: the times alone end the stances.
TEST_F(SkillPipelineTest, AChargeEndsTwoSecondsAfterItsFirstReleaseEvenWithoutItsEndAnimation)
{
    Enter();
    Run(5);
    // A start value of 1 means that the key goes down, 0 that it is released. The result is handed
    // back, as the tests tell a taken message from a blocked one by it.
    auto send = [this](RWS::CEventId& id, std::int32_t start) {
        SQelEventActionMapCharging key{start};
        RWS::CMsg msg(id, &key);
        return avatar->GetFSMLayer()->HandleEvents(msg);
    };
    send(g_EventActionMapCharging, 1);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_CHARGING);
    EXPECT_EQ(send(g_EventActionMapCharging, 1), FSM_RESULT_BLOCK) << "a second start does nothing";
    Run(30);
    EXPECT_EQ(State(), CHARACT_STATE_CHARGING) << "held as long as the key is";
    EXPECT_EQ(send(g_EventActionMapCharging, 0), FSM_RESULT_PASS);
    EXPECT_EQ(avatar->GetCurrentState()->GetFlags(), 0x02001000u) << "orders are taken during the end";
    // One second after the first release a second one follows. Nine more frames make 1.9 s from
    // the first, so the charge is still on; two more make 2.1 s and it is over. Had the second
    // release started the time again, it would last until 3 s.
    Run(10);
    send(g_EventActionMapCharging, 0);
    Run(9);
    EXPECT_EQ(State(), CHARACT_STATE_CHARGING) << "a second release does not start the end again";
    Run(2);
    EXPECT_NE(State(), CHARACT_STATE_CHARGING) << "two seconds after the first release";
}

TEST_F(SkillPipelineTest, AGuardCrushLetsHitsHurtHalfASecondLaterAndEndsWithItsAnimation)
{
    Enter();
    Run(5);
    SQelEventActionMapBlocking key{1};
    RWS::CMsg start(g_EventActionMapBlocking, &key);
    avatar->GetFSMLayer()->HandleEvents(start);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_BLOCKING);
    const std::uint32_t noHurt = 0x4;
    EXPECT_NE(avatar->GetCurrentState()->GetFlags() & noHurt, 0u) << "a hit does not hurt a guard";
    CQelSLEventGenerator::SobGuardCrush(kAvatar);
    // Four frames are 0.4 s, and hits still do not hurt; after two more, at 0.6 s, the bit is
    // gone. The guard itself stays up through this and is ended only by the animation end below.
    Run(4);
    EXPECT_NE(avatar->GetCurrentState()->GetFlags() & noHurt, 0u);
    Run(2);
    EXPECT_EQ(avatar->GetCurrentState()->GetFlags() & noHurt, 0u) << "half a second after the crush";
    SQelEventAnimEnd end{kAvatar, 514, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    avatar->GetFSMLayer()->HandleEvents(ended);
    Run(1);
    EXPECT_NE(State(), CHARACT_STATE_BLOCKING);
}

} // namespace skillstest

namespace skillstest {

class CommuNames : public RWS::CEventHandler
{
public:
    CommuNames() { LinkMsg(g_EventCommuTargetSelect, nullptr, 0x8000); }
    ~CommuNames() override { UnLinkMsg(g_EventCommuTargetSelect); }
    // The name is turned into a string of its own, reading up to its terminator. A name cut to the
    // field's length must therefore still be terminated.
    void HandleEvents(RWS::CMsg& msg) override
    {
        names.emplace_back(static_cast<const SQelEventCommuTargetSelect*>(msg.pData)->awcName);
    }
    std::vector<std::wstring> names;
};

TEST_F(SkillsTest, ACommunityTargetsNameIsCutToSixteenCharacters)
{
    CommuNames seen;
    // Twenty-six letters are cut after the sixteenth, p. A short name passes unchanged, and a null
    // name becomes an empty one.
    CQelSLEventGenerator::CommuTargetSelect(0, 5, L"abcdefghijklmnopqrstuvwxyz", COMMU_TARGET_PARTY);
    CQelSLEventGenerator::CommuTargetSelect(9, 6, L"Bea", COMMU_TARGET_FRIEND);
    CQelSLEventGenerator::CommuTargetSelect(9, 7, nullptr, COMMU_TARGET_FRIEND);
    EXPECT_EQ(seen.names, (std::vector<std::wstring>{L"abcdefghijklmnop", L"Bea", L""}));
}

} // namespace skillstest

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossUp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJumpingUp.h"

namespace skillstest {

// A bare character for the combo's air moves, standing at a height.
class Flier : public CQelSobActor
{
public:
    explicit Flier(float y)
    {
        const RwV3d at{0.0f, y, 0.0f};
        SetPosition(&at);
    }
    // The behaviors keep their data with the actor. This bare one brings its own, so the air moves
    // can run without a manager, a layer or a drawn character.
    CQelBeCharData* GetBehaviorData() override { return &data; }
    CQelBeCharData data;
};

// Stops at the given time or when the behavior finishes, whichever comes first, and returns the
// height reached. A caller that needs to know which of the two it was asks IsFinish afterwards.
float RunFor(CQelBehaviorBase& behavior, float seconds, float dt)
{
    for (float t = 0.0f; t < seconds && !behavior.IsFinish(); t += dt)
        behavior.Update(dt);
    return behavior.GetActor()->GetPosition().y;
}

TEST(ComboAirMoves, RisesAndFallsFollowTheirCurvesAtAnyFrameRate)
{
    // A long and a short frame must lead to the same height, so a rise may not depend on how the
    // time is cut up. From 5 the jump ends at 17, its 12 units added to the height where it began.
    for (float dt : {1.0f / 30.0f, 1.0f / 240.0f}) {
        Flier attacker(5.0f);
        CQelBehaviorCharJumpingUp jump;
        jump.SetActor(&attacker);
        jump.Enter();
        EXPECT_NEAR(RunFor(jump, 1.0f, dt), 17.0f, 1e-3f) << "12 units up, dt " << dt;
        EXPECT_TRUE(jump.IsFinish());
        jump.Exit();

        Flier tossed(0.0f);
        CQelBehaviorCharHurtTossUp toss;
        toss.SetActor(&tossed);
        toss.Enter();
        EXPECT_NEAR(RunFor(toss, 2.0f, dt), 12.0f, 1e-3f) << "twice the curve";
        // The toss has run its full two seconds without finishing, so the loop ended by time and
        // the height is that of the floating actor.
        EXPECT_FALSE(toss.IsFinish()) << "it floats until its state ends it";
        toss.Exit();
    }
    // Without a world the ground is at the caller's height: a fall from 30
    // ends its 20-unit curve and is put on the ground it finds.
    Flier high(30.0f);
    CQelBehaviorCharHomingDown down;
    down.SetActor(&high);
    down.Enter();
    RunFor(down, 0.5f, 1.0f / 60.0f);
    EXPECT_LT(high.GetPosition().y, 30.0f) << "no character, no falling animation: it idles down";
    down.Exit();
}

} // namespace skillstest

namespace skillstest {

// Combo set 50 on monster 601: two steps, the second striking for 30.
sCHARSTATE TwoStepCombo()
{
    // Builds the server state of a combo, id 23, byte by byte: target at 0, set at 4, number of
    // steps at 9, number of stage records at 10 and the first record from 12.
    sCHARSTATE combo{};
    combo.sCharStateBase.byStateID = 23;
    std::uint8_t* detail = combo.abyCharStateDetail;
    const std::uint32_t target = 601, set = 50;
    std::memcpy(detail, &target, 4);
    std::memcpy(detail + 4, &set, 4);
    detail[9] = 2;  // steps
    detail[10] = 1; // stage records
    std::uint8_t* stage = detail + 12;
    // Steps are counted from 0, so 1 is the second one. The set has two steps but only one record,
    // because the first merely springs up and hits nobody.
    stage[0] = 1; // the second step strikes
    const float damage = 30.0f;
    std::memcpy(stage + 10, &damage, 4);
    stage[62] = 255;
    return combo;
}

TEST_F(SkillPipelineTest, ACombosStepsPlayInTurnAndItComesDownBeforeItEnds)
{
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    sender.packets.clear();
    sCHARSTATE combo = TwoStepCombo();
    CQelSLEventGenerator::SobQZBSkillAction(kAvatar, &combo);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_QZB);
    // Half a second is enough for the spring to end, and the second step has begun in the air: the
    // avatar is still 12 up while the attack record is there.
    Run(5);
    EXPECT_NEAR(avatar->GetPosition().y, 12.0f, 1e-3f) << "the first step springs 12 up";
    const CQelAttackData& attacks = avatar->GetBehaviorData()->sAttackData;
    ASSERT_EQ(attacks.byAttackStuffCount, 1) << "the second step strikes";
    EXPECT_EQ(attacks.sAttackStuff[0].hDefenderSerialId, 601u);
    const int dealt = attacks.sAttackStuff[0].sDamage.iDamage;
    EXPECT_EQ(dealt, 30);
    SQelEventAnimEnd end{kAvatar, 0, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    // Ends the strike's animation, the combo's last. The avatar may not simply stop: it is in the
    // air and has to land first, which the sixty frames below allow for.
    avatar->GetFSMLayer()->HandleEvents(ended);
    Run(3);
    EXPECT_LT(avatar->GetPosition().y, 12.0f) << "a combo ending in the air comes down";
    Run(60);
    EXPECT_NE(State(), CHARACT_STATE_QZB);
    const std::vector<std::uint16_t> sent = Opcodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 4051), 3) << "one forward a step and one once landed";
}

TEST_F(SkillPipelineTest, ACombosStepsCallTheScriptAndItsCameraHoldsTheDirectionCamera)
{
    g_comboCalls.clear();
    SQelActionScriptHooks hooks;
    // The four numbers are the actor, the combo, a value of the step and the step's index. The
    // index comes last because the exit hook records that one alone.
    hooks.pfnQZBSkillStepEnter = [](unsigned a, unsigned c, unsigned s, unsigned n) {
        g_comboCalls.push_back("enter " + std::to_string(a) + " " + std::to_string(c) + " " + std::to_string(s) + " " +
                               std::to_string(n));
    };
    hooks.pfnQZBSkillStepExit = [](unsigned, unsigned, unsigned, unsigned n) {
        g_comboCalls.push_back("exit " + std::to_string(n));
    };
    hooks.pfnQZBCameraStart = [](unsigned a, unsigned t, unsigned c) {
        g_comboCalls.push_back("camera " + std::to_string(a) + " " + std::to_string(t) + " " + std::to_string(c));
    };
    hooks.pfnQZBCameraHold = [](int hold) { g_comboCalls.push_back(hold ? "hold" : "let go"); };
    hooks.pfnResetShakeFactor = [] { g_comboCalls.push_back("shake reset"); };
    API_LinkActionScriptHooks(hooks);
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    sCHARSTATE combo = TwoStepCombo();
    CQelSLEventGenerator::SobQZBSkillAction(kAvatar, &combo);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_QZB);
    SQelEventAnimEnd end{kAvatar, 0, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    // Each step waits for the end of an animation that nothing here plays, so the end is sent
    // again every 0.6 s until the combo is over. Ten rounds at most keep a stuck combo from
    // running forever.
    for (int i = 0; i < 10 && State() == CHARACT_STATE_QZB; ++i) {
        Run(6);
        avatar->GetFSMLayer()->HandleEvents(ended);
    }
    Run(60);
    API_LinkActionScriptHooks({});
    ASSERT_GE(g_comboCalls.size(), 5u);
    EXPECT_EQ(g_comboCalls.front().rfind("enter " + std::to_string(kAvatar) + " 50 ", 0), 0u) << g_comboCalls.front();
    EXPECT_NE(std::find(g_comboCalls.begin(), g_comboCalls.end(), "exit 0"), g_comboCalls.end());
    EXPECT_NE(std::find(g_comboCalls.begin(), g_comboCalls.end(), "exit 1"), g_comboCalls.end());
    const auto hold = std::find(g_comboCalls.begin(), g_comboCalls.end(), "hold");
    ASSERT_NE(hold, g_comboCalls.end());
    // The entry behind the hold is read directly. It must be the camera's start, with actor,
    // target and combo, so that the direction camera is held before the new one begins.
    EXPECT_EQ(*(hold + 1), "camera " + std::to_string(kAvatar) + " 601 50") << "the camera starts at its step";
    EXPECT_EQ(std::count(g_comboCalls.begin(), g_comboCalls.end(), "hold"), 1);
    EXPECT_EQ(g_comboCalls[g_comboCalls.size() - 2], "shake reset");
    EXPECT_EQ(g_comboCalls.back(), "let go") << "the combo's end lets the direction camera go";
}

// The combo's camera starts on the one its record names as the combo's owner.
TEST_F(SkillPipelineTest, TheCombosCameraStartsOnTheCombosOwner)
{
    g_comboCalls.clear();
    SQelActionScriptHooks hooks;
    hooks.pfnQZBCameraStart = [](unsigned a, unsigned t, unsigned c) {
        g_comboCalls.push_back("camera " + std::to_string(a) + " " + std::to_string(t) + " " + std::to_string(c));
    };
    API_LinkActionScriptHooks(hooks);
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    sCHARSTATE combo = TwoStepCombo();
    CQelSLEventGenerator::SobQZBSkillAction(kAvatar, &combo);
    EXPECT_EQ(avatar->GetBehaviorData()->sQZBStuff.hOwnerSerialId, kAvatar) << "the record names the avatar";
    // Overwritten after the server's message and before the first frame, with a number that
    // belongs to nobody. The camera can get 4242 only from the record, so the actor's own serial
    // is ruled out.
    avatar->GetBehaviorData()->sQZBStuff.hOwnerSerialId = 4242;
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_QZB);
    SQelEventAnimEnd end{kAvatar, 0, 0};
    RWS::CMsg ended(g_EventAnimEnd, &end);
    for (int i = 0; i < 10 && State() == CHARACT_STATE_QZB; ++i) {
        Run(6);
        avatar->GetFSMLayer()->HandleEvents(ended);
    }
    API_LinkActionScriptHooks({});
    // Only the camera hook is linked, so the list holds nothing else, and a camera started twice
    // would show.
    EXPECT_EQ(g_comboCalls, (std::vector<std::string>{"camera 4242 601 50"}));
}

// An animation's weight time slows the one who plays it; in a combo its
// target too, for the same time.
TEST_F(SkillPipelineTest, AnAnimationsWeightTimeSlowsItsPlayerAndTheCombosTarget)
{
    Enter();
    CQelSob* target = Monster(601, {0, 0, 2});
    Run(5);
    CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance();
    ASSERT_NE(controls, nullptr);
    SEventWeightTime slow;
    slow.fLifeTime = 0.4f;
    slow.fWeightValue = 0.25f;
    SQelPLEventAnimData record{kAvatar, &slow};
    RWS::CMsg weight(g_EventWeightTime, &record);
    float life = 0, factor = 0;
    avatar->GetFSMLayer()->HandleEvents(weight);
    ASSERT_TRUE(controls->GetControlFactor(avatar, life, factor)) << "standing: the player alone";
    EXPECT_FLOAT_EQ(factor, 0.25f);
    EXPECT_FALSE(controls->GetControlFactor(target, life, factor));
    // Clears the avatar's slowdown from the first part, so the second begins without it.
    controls->Reset();

    sCHARSTATE combo = TwoStepCombo();
    CQelSLEventGenerator::SobQZBSkillAction(kAvatar, &combo);
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_QZB);
    ASSERT_FALSE(controls->GetControlFactor(target, life, factor)) << "no steps fast-played";
    // Counted before the message, since a combo may have slowdowns of its own running. The rise by
    // two is the player and the target, from one message.
    const int before = controls->GetActiveCount();
    avatar->GetFSMLayer()->HandleEvents(weight);
    EXPECT_EQ(controls->GetActiveCount(), before + 2);
    ASSERT_TRUE(controls->GetControlFactor(target, life, factor)) << "the combo's target";
    EXPECT_FLOAT_EQ(factor, 0.25f);
    EXPECT_FLOAT_EQ(life, 0.4f);
}

} // namespace skillstest

namespace skillstest {

// A warp behind the target waits for the animation's trigger; its second
// effect is the one that moves.
TEST_F(SkillPipelineTest, AWarpBehindMovesItsUserAtTheTriggerFacingTheWayTheTargetFaces)
{
    Enter();
    Monster(601, {0, 0, 2});
    Run(5);
    avatar->SetTargetID(601); // the avatar's chosen target
    sSKILL_RESULT result{};
    result.hTarget = 601;
    result.byBlockedAction = 255;
    // The server has already worked out where the warp ends: one unit beyond the monster at z = 2.
    // The client moves the avatar there but has to wait for the animation's trigger, and that is
    // why z is still 0 a frame into the action.
    result.vFinalLoc = {0, 0, 3};
    CQelSLEventGenerator::SobSkillAction(kAvatar, 500, 601, 400, 255, 1, &result, 0, {0, 0, 0});
    Run(1);
    ASSERT_EQ(State(), CHARACT_STATE_SKILLACTION);
    EXPECT_NEAR(avatar->GetPosition().z, 0.0f, 1e-4f) << "not before the trigger";
    SQelPLEventAnimData trigger{kAvatar, nullptr};
    RWS::CMsg triggered(g_EventAnimTrigger, &trigger);
    avatar->GetFSMLayer()->HandleEvents(triggered);
    EXPECT_NEAR(avatar->GetPosition().z, 3.0f, 1e-4f);
    EXPECT_NEAR(avatar->GetDirection().z, 1.0f, 1e-4f) << "the monster faces +z";
}

} // namespace skillstest

namespace skillstest {

// Counts only the selections that reach the avatar's proxy. The avatar passes its messages on to
// it, so a selection delivered twice would count as two.
class CountingProxy : public CQelSobProxy
{
public:
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSobAttackSelect)
            ++selections;
    }
    int selections = 0;
};

// The avatar links its own selection messages: the object manager's
// forwarding to the selected object must not hand them to it again.
TEST_F(SkillsTest, SelectingTheAvatarReachesItOnce)
{
    Enter();
    auto* proxy = new CountingProxy;
    avatar->SetSobProxy(proxy);
    CQelSLEventGenerator::SobAttackSelect(kAvatar);
    EXPECT_EQ(proxy->selections, 1);
}

} // namespace skillstest

#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

namespace skillstest {

// The party keeps a buff list for each member but the avatar, fed by the
// fake-buff messages and run by the avatar's frames.
TEST_F(SkillPipelineTest, APartyMembersBuffsReachItsOwnContainerAndRunWithTheFrames)
{
    Enter();
    CQelParty& party = *avatar->GetParty();
    CQelSLEventGenerator::PartyMemberAdd(kAvatar, L"Me", 0, 0, 1, 100, 100, 50, 50, 1, 1, 0.0f, 0.0f, 0.0f);
    CQelSLEventGenerator::PartyMemberAdd(77, L"Mate", 0, 0, 1, 100, 100, 50, 50, 1, 1, 0.0f, 0.0f, 0.0f);
    // The avatar is a member like the others but gets no list here, as its buffs are kept on the
    // avatar itself.
    EXPECT_EQ(party.GetFakeBuffContainer(kAvatar), nullptr);
    ASSERT_NE(party.GetFakeBuffContainer(77), nullptr);
    // Handle 78 is in no party, so its buff has no container to go to and must not turn up in that
    // of 77.
    CQelSLEventGenerator::SobFakeBuffAdd(77, 1, 0, kStrike, 20000, 0, nullptr);
    CQelSLEventGenerator::SobFakeBuffAdd(78, 1, 0, kStrike, 20000, 0, nullptr);
    const CQelFakeBuffContainer& member = *party.GetFakeBuffContainer(77);
    ASSERT_EQ(std::distance(member.GetBeginBuff(), member.GetEndBuff()), 1);
    Run(10);
    EXPECT_NEAR(member.GetBeginBuff()->fTime, 1.0f, 1e-3f) << "a second of the avatar's frames";
    // The containers go with the members, so the reference taken above may not be used from here
    // on.
    party.ClearMember();
    EXPECT_EQ(party.GetFakeBuffContainer(77), nullptr);
}

} // namespace skillstest

namespace skillstest {

// A server state with no aspect, 255, and one detail byte. Left at zero, the aspect would name a
// real aspect state.
sCHARSTATE ServerState(std::uint8_t id, std::uint8_t detail)
{
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = id;
    state.sCharStateBase.sAspectState.byAspectStateId = 255;
    state.abyCharStateDetail[0] = detail;
    return state;
}

// The avatar's plain despawn asks once for its teleport and ignores animation
// orders; a leaving actor stays leaving until the server says otherwise.
TEST_F(SkillPipelineTest, ADespawnAsksOnceForTheTeleportAndALeavingActorStaysLeaving)
{
    Enter();
    Run(5);
    sender.packets.clear();
    sCHARSTATE despawning = ServerState(1, 0);
    CQelSLEventGenerator::SobServerUpdateState(kAvatar, &despawning);
    // Ten frames in the despawn state are ample for a request that was repeated each frame to
    // show; exactly one with opcode 4015 may go out.
    Run(10);
    EXPECT_EQ(State(), CHARACT_STATE_DESPAWN);
    const std::vector<std::uint16_t> sent = Opcodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 4015), 1);
    SQelEventSobAnimPlay play{kAvatar, 1503, 0, 0.0f};
    RWS::CMsg played(g_EventSobAnimPlay, &play);
    EXPECT_EQ(avatar->GetFSMLayer()->HandleEvents(played), FSM_RESULT_BLOCK);

    Monster(601, {0, 0, 2});
    auto* monster = static_cast<CQelSobActor*>(CQelSobManager::Find(601));
    Run(5);
    // Server state 6 sends the monster into client state 46. Two seconds without another update
    // must not bring it out again.
    sCHARSTATE leaving = ServerState(6, 0);
    CQelSLEventGenerator::SobServerUpdateState(601, &leaving);
    Run(20);
    ASSERT_NE(monster->GetCurrentState(), nullptr);
    EXPECT_EQ(monster->GetCurrentState()->GetStateId(), 46u);
}

} // namespace skillstest

namespace skillstest {

// A slope that rises half a unit per unit of x and answers nothing west of
// x = 0; a lake at height 9 from z = 20 to 28; tiles marked 0x11 (blocked) past
// z = 40.5 or everywhere, and 0x0F (other marks, not blocked) between z = 30 and 35.
class SlopeScene : public CQelPLVisualManager
{
public:
    // Notes the height from which the ground is searched, so a test can check it. West of x = 0 it
    // returns 0 and leaves the height untouched: the caller has to look at the result before using
    // it. Elsewhere the ground is 2 + x / 2, so x = 4 gives 4.
    int GetWorldHeight(const RwV3d* at, float& height, RwV3d*, float line) override
    {
        lines.push_back(line);
        if (at->x < 0.0f)
            return 0;
        height = 2.0f + 0.5f * at->x;
        return 1;
    }
    // Outside the lake the answer is a depth far below any ground here, so the higher of ground
    // and water is always the ground.
    float GetWorldWaterHeight(RwV3d at) override { return at.z >= 20.0f && at.z < 28.0f ? 9.0f : -9999.0f; }
    // Both kinds of marks, 0x11 and 0x0F, are nonzero and have the lowest bit in common. A check
    // for any mark, or for that bit, would wrongly refuse the tiles between z = 30 and 35.
    unsigned int GetWorldAttribute(RwV3d at) override
    {
        ++attributeAsks;
        if (blockedEverywhere || at.z > 40.5f)
            return 0x11;
        return at.z > 30.0f && at.z < 35.0f ? 0x0F : 0;
    }
    std::vector<float> lines;
    int attributeAsks = 0;
    bool blockedEverywhere = false;
};

class FinalLocationTest : public SkillsTest
{
protected:
    // The height of 7 differs from the slope, which is 2 at x = 0, so a height that was kept can
    // be told from one taken from the ground. Facing east sets the avatar apart from its targets'
    // usual +z.
    void SetUp() override
    {
        SkillsTest::SetUp();
        // Slot 3: a strike whose second effect warps behind its target.
        _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info.bySkillCount = 4;
        PutSkill(info.abySkillInfo[3], 400, 3, 0);
        Enter();
        const RwV3d at{0, 7, 0}, east{1, 0, 0};
        avatar->SetPosition(&at);
        avatar->SetDirection(&east);
    }
    // The scene is a member and dies with the fixture. It is forgotten first, because a test may
    // have left it active.
    void TearDown() override
    {
        CQelPLSceneManagerFactory::Forget(&scene);
        SkillsTest::TearDown();
    }
    CQelSob* Target(std::uint32_t serial, RwV3d at, RwV3d facing)
    {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        return CQelSLEventGenerator::SobMonsterCreate(4, serial, at, facing, nullptr, &state, 0);
    }
    // A copy of the strike with other effects, so the table stays as it is. The range matters only
    // for the effect that goes through its target.
    sSKILL_TBLDAT Skill(std::uint32_t first, std::uint32_t second, float range = 10.0f) const
    {
        sSKILL_TBLDAT skill = *avatar->GetSkillContainer()->GetSkillFromTable(0);
        skill.dwSkill_Effect_1 = first;
        skill.dwSkill_Effect_2 = second;
        skill.fUse_Range_Max = range;
        return skill;
    }
    // Both places start where the caller puts them: on the avatar.
    std::pair<RwV3d, RwV3d> Final(unsigned int target, const sSKILL_TBLDAT& skill)
    {
        // The avatar's position is the starting value of both outputs, so an output that is not
        // written reads as no movement. The scene is active for just this one call and the
        // creation of targets does not meet it.
        RwV3d caster = avatar->GetPosition(), moved = avatar->GetPosition();
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        Logic_GetSkillFinalLocation2(target, &skill, &caster, &moved);
        CQelPLSceneManagerFactory::Forget(&scene);
        return {caster, moved};
    }
    SlopeScene scene;
};

void ExpectAt(const RwV3d& got, const RwV3d& want, const char* which)
{
    EXPECT_NEAR(got.x, want.x, 1e-4f) << which;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << which;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << which;
}

// Effects 8 damage, 11 warp behind, 12 warp in front, 13 through, 14 pull,
// 15 smoke; the avatar stands at (0, 7, 0) facing east, each target is one
// unit deep (no model) and the outputs start on the avatar.
TEST_F(FinalLocationTest, EachMovingEffectPlacesItsCasterOrItsTargetOverTheGroundOrTheWater)
{
    constexpr std::uint32_t kNone = 0xFFFFFFFF;
    const RwV3d avatarAt{0, 7, 0};
    struct Row {
        const char* what;
        std::uint32_t first, second;
        RwV3d targetAt, facing;
        RwV3d caster, target;
    };
    // Behind and in front mean one unit against or along the target's facing. The target at (4,
    // 10) facing east puts the caster at x = 3, where the ground is 3.5. At x = 6 the ground is 5
    // but the lake stands at 9, so 9 counts. Going through takes 10 units along (3, 4) / 5 and
    // ends at (6, 8).
    const Row rows[] = {
        {"the second effect warps behind: on the slope", 8, 11, {4, 0, 10}, {1, 0, 0}, {3, 3.5f, 10}, avatarAt},
        {"behind, into deeper water: on the surface", 11, kNone, {6, 0, 24}, {0, 0, 1}, {6, 9, 23}, avatarAt},
        {"behind, ground above the water: on the ground", 11, 8, {20, 0, 24}, {0, 0, -1}, {20, 12, 25}, avatarAt},
        {"behind, where the ground answers nothing: the height kept",
         11,
         kNone,
         {-4, 0, 10},
         {0, 0, 1},
         {-4, 7, 9},
         avatarAt},
        {"the first moving effect decides", 11, 12, {4, 0, 10}, {0, 0, 1}, {4, 4, 9}, avatarAt},
        {"in front, on tiles marked but not blocked", 12, kNone, {4, 0, 31}, {0, 0, 1}, {4, 4, 32}, avatarAt},
        {"in front, facing west", 8, 12, {10, 0, 4}, {-1, 0, 0}, {9, 6.5f, 4}, avatarAt},
        {"through: the skill's range along the way to the target",
         13,
         kNone,
         {3, 5, 4},
         {0, 0, 1},
         {6, 5, 8},
         avatarAt},
        {"pull: ahead of the avatar at its own height, not the slope's",
         14,
         kNone,
         {3, 0, 4},
         {0, 0, 1},
         avatarAt,
         {1, 7, 0}},
        {"smoke moves nobody", 15, 11, {4, 0, 10}, {1, 0, 0}, avatarAt, avatarAt},
        {"no moving effect moves nobody", 8, kNone, {4, 0, 10}, {1, 0, 0}, avatarAt, avatarAt},
    };
    std::uint32_t serial = 1020;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(Target(serial, row.targetAt, row.facing), nullptr);
        const auto [caster, target] = Final(serial, Skill(row.first, row.second));
        ExpectAt(caster, row.caster, "caster");
        ExpectAt(target, row.target, "target");
        // Every row leaves its monster in the world, so each needs a serial of its own.
        ++serial;
    }
    for (const float line : scene.lines)
        EXPECT_EQ(line, 1000.0f) << "the ground is searched from 1000 above";

    // Without its target, or without a record, nothing moves.
    const auto [caster, target] = Final(1049, Skill(11, kNone));
    ExpectAt(caster, avatarAt, "caster");
    ExpectAt(target, avatarAt, "target");
    RwV3d kept = avatarAt;
    Logic_GetSkillFinalLocation2(1020, nullptr, &kept, &kept);
    ExpectAt(kept, avatarAt, "no record");
}

// A blocked first point in front is drawn again within a unit of the target
// until it is free; where everything is blocked the drawing stops, still
// within that unit.
TEST_F(FinalLocationTest, AWarpInFrontOntoABlockedTileDrawsAFreePointBesideTheTarget)
{
    // One unit in front of z = 40 is z = 41, which lies on the blocked tiles past 40.5, so the
    // first point always has to be given up.
    ASSERT_NE(Target(1030, {4, 0, 40}, {0, 0, 1}), nullptr);
    const auto [caster, target] = Final(1030, Skill(12, 0xFFFFFFFF));
    EXPECT_LE(caster.z, 40.5f) << "off the blocked tiles";
    EXPECT_GE(caster.z, 39.0f);
    EXPECT_NEAR(caster.x, 4.0f, 1.0f);
    // The height is taken anew for the point finally drawn. With x random between 3 and 5 it
    // cannot be a fixed number.
    EXPECT_NEAR(caster.y, 2.0f + 0.5f * caster.x, 1e-4f) << "on the ground of the point drawn";
    EXPECT_GT(scene.attributeAsks, 1) << "the first point was refused";

    // Now no point can be accepted. Without a limit on the tries this call would not return; the
    // count is reset so that it covers this call alone.
    scene.blockedEverywhere = true;
    scene.attributeAsks = 0;
    const auto [boxed, unmoved] = Final(1030, Skill(12, 0xFFFFFFFF));
    EXPECT_NEAR(boxed.x, 4.0f, 1.0f);
    EXPECT_NEAR(boxed.z, 40.0f, 1.0f);
    EXPECT_LT(scene.attributeAsks, 1000) << "the drawing has its bound";
    ExpectAt(unmoved, {0, 7, 0}, "target");
}

// The avatar's own form takes the record of its slot; a pet or no caster moves nothing.
TEST_F(FinalLocationTest, TheAvatarsSlotNamesTheSkillAndAPetMovesNothing)
{
    ASSERT_NE(Target(1040, {4, 0, 10}, {1, 0, 0}), nullptr);
    RwV3d caster = avatar->GetPosition(), target = avatar->GetPosition();
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    // Slot 3 holds skill 400, whose second effect warps behind. The target at x = 4 faces east, so
    // the place is x = 3 at height 3.5, as it would be with the record given directly.
    Logic_GetSkillFinalLocation(avatar, 1040, 3, &caster, &target);
    ExpectAt(caster, {3, 3.5f, 10}, "behind the target");
    ExpectAt(target, {0, 7, 0}, "target");

    const std::uint8_t records[] = {100, 0, 0, 0, 1};
    ASSERT_TRUE(CQelSLGlobal::GetInstance()->SetPetSkillInfo(1, records));
    sSUMMON_PET_BRIEF brief{};
    brief.npcTblidx = 7000;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    auto* pet = dynamic_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobPetCreate(5, 1041, {0, 0, 0}, {0, 0, 1}, 0, &brief, &state));
    ASSERT_NE(pet, nullptr);
    // Both outputs go back to the avatar's position before the two calls that must leave them
    // alone.
    caster = target = avatar->GetPosition();
    Logic_GetSkillFinalLocation(pet, 1040, 3, &caster, &target);
    Logic_GetSkillFinalLocation(nullptr, 1040, 3, &caster, &target);
    ExpectAt(caster, {0, 7, 0}, "the pet's use");
    ExpectAt(target, {0, 7, 0}, "the pet's target");
}

} // namespace skillstest

namespace skillstest {

// Each notice's texts as key(arguments), so that a test reads which text a
// handler chose and what it filled in.
std::wstring FormatAsKey(const char* key, std::span<const SVyrFormatArg> args)
{
    // Widens the key character by character, which is right for the plain letters keys are made
    // of. Each argument is written by its kind, separated by commas, so a key with two arguments
    // reads as KEY(a,b).
    std::wstring text(key, key + std::strlen(key));
    text += L"(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const SVyrFormatArg& arg = args[i];
        text += i ? L"," : L"";
        if (arg.eKind == SVyrFormatArg::TEXT)
            text += arg.strText;
        else if (arg.eKind == SVyrFormatArg::UNSIGNED)
            text += std::to_wstring(arg.ullValue);
        else
            text += std::to_wstring(arg.llValue);
    }
    return text + L")";
}

std::string Narrow(const std::wstring& text)
{
    std::string out;
    // Anything beyond plain ASCII becomes a question mark, so a name with such letters cannot be
    // told from another; the names compared here are plain.
    for (wchar_t c : text)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

// Replies fed as bytes through the registered handlers, and every skill,
// buff and message event they raise written as one line.
class SkillRepliesTest : public SkillsTest
{
protected:
    // Items 1040 and 1042 recover LP and EP over time through their uses;
    // the strike, the combo and the two items have names.
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        // The items get name ids that have to match the entries in the text file written below:
        // 1040 and 1042 in category 3. The combo's 1050 is in category 2 and the strike's 1100 in
        // category 7.
        Write(data, "table_item_data", "CItemTable",
              {{"Tblidx", "Validity_Able", "Item_Type", "Use_Item_Tblidx", "Name"},
               {{"1040", "1", "10", "1041", "1040"}, {"1042", "1", "10", "1043", "1042"}}});
        vyr_tables::TextData texts;
        texts.categories[2] = {{1050, "Combo"}};
        texts.categories[3] = {{1040, "Tonico"}, {1042, "Elixir"}};
        texts.categories[7] = {{1100, "Golpe"}};
        ASSERT_TRUE(CTableWriter::WriteAllTextForms((data / "table_text_all_data").string(), texts, kKey));
        Write(data, "table_use_item_data", "CUseItemTable",
              {{"Tblidx", "System_Effect_1"}, {{"1041", "18"}, {"1043", "19"}}});
    }
    void SetUp() override
    {
        // The avatar enters before the recorder is linked, so the messages of the entry do not
        // show up in the lines. The formatter is replaced first, as the handlers build their texts
        // through it.
        SkillsTest::SetUp();
        RegisterPacketHandler();
        SVyrDialogLink link;
        link.pfnFormatDisplayText = &FormatAsKey;
        Vyr_LinkDialogs(link);
        Enter();
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSobSkillCancel, &g_EventSobSkillAffectingCancel, &g_EventSobQZBSkillAdd, &g_EventFormatSysMsg,
            &g_EventSysMsg, &g_EventSetSkillPassiveEffect, &g_EventSkillInit, &g_EventSobBuffAutoRecover,
            &g_EventSobBuffDrop, &g_EventSobFakeBuffDrop, &g_EventSkillInfoText});
        recorder->onMessage = [this](RWS::CMsg& msg) { lines.push_back(Line(msg)); };
    }
    void TearDown() override
    {
        // The recorder goes first, since its callback writes into this fixture. Only then are the
        // dialogs and the handlers unlinked and the simulation taken down.
        recorder.reset();
        Vyr_LinkDialogs({});
        UnRegisterPacketHandler();
        SkillsTest::TearDown();
    }
    // Each kind of event becomes a short word and its fields in a fixed order, so that whole
    // replies can be compared as lists of lines. An event added to the recorder needs its own
    // branch here: whatever is left at the end is read as a skill info text.
    static std::string Line(RWS::CMsg& msg)
    {
        const auto n = [](auto v) { return std::to_string(v); };
        if (msg.Id == g_EventSobSkillCancel) {
            const auto& e = *static_cast<const SQelEventSobSkillCancel*>(msg.pData);
            return "cancel " + n(e.hSerialId) + " " + n(e.wReason);
        }
        if (msg.Id == g_EventSobSkillAffectingCancel)
            return "affecting cancel " + n(static_cast<const SQelEventSobSkillAffectingCancel*>(msg.pData)->hSerialId);
        if (msg.Id == g_EventSobQZBSkillAdd) {
            const auto& e = *static_cast<const SQelEventSobQZBSkillAdd*>(msg.pData);
            return "combo " + n(e.hSerialId) + " " + n(e.bySkillSlotIdx) + " " + n(e.uiSkillTblId);
        }
        if (msg.Id == g_EventFormatSysMsg) {
            const auto& e = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
            return "notice " + e.strMsg + " " + n(e.iTable) + " " + Narrow(FormatAsKey("", e.args));
        }
        if (msg.Id == g_EventSysMsg) {
            const auto& e = *static_cast<const SQelEventSysMsg*>(msg.pData);
            return "alarm " + e.strMsg + " " + n(e.iTable);
        }
        if (msg.Id == g_EventSetSkillPassiveEffect) {
            const auto& e = *static_cast<const SQelEventSetSkillPassiveEffect*>(msg.pData);
            // Only the first byte of the data is shown. It is enough to tell that the block from
            // the packet was passed on and from the right offset.
            std::uint8_t first = 0;
            std::memcpy(&first, e.pData, 1);
            return "passive " + n(e.hSerialId) + " " + n(e.bySkillSlotIdx) + " " + n(first);
        }
        if (msg.Id == g_EventSkillInit)
            return "init";
        if (msg.Id == g_EventSobBuffAutoRecover) {
            const auto& e = *static_cast<const SQelEventSobBuffAutoRecover*>(msg.pData);
            return "recover " + n(e.hSerialId) + " " + n(e.byBuffIndex) + " " + n(e.uiInterval) + " " +
                   n(e.uiRemainValue);
        }
        if (msg.Id == g_EventSobBuffDrop || msg.Id == g_EventSobFakeBuffDrop) {
            const auto& e = *static_cast<const SQelEventSobBuffDrop*>(msg.pData);
            return std::string(msg.Id == g_EventSobBuffDrop ? "drop " : "fake drop ") + n(e.hSerialId) + " " +
                   n(e.byBuffIndex) + " " + n(e.bySourceType);
        }
        const auto& e = *static_cast<const SQelEventSobSkillInfoText*>(msg.pData);
        char color[16];
        std::snprintf(color, sizeof color, "%06X", e.uiColor);
        return std::string("text ") + color + " " + n(e.byMsgType) + " " + Narrow(e.pwcText);
    }
    // The body in a buffer of exactly its size, so that a read past its end is caught.
    static void Feed(const std::vector<std::uint8_t>& body)
    {
        std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[body.size()]);
        std::memcpy(exact.get(), body.data(), body.size());
        // Goes in by the packet header, so the registered handler is found by its opcode just as
        // for a packet from the server.
        CQelPacketHandler::DetectPacketHeader(exact.get(), static_cast<int>(body.size()));
    }
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> lines;
};

struct ReplyRow {
    const char* what;
    std::vector<std::uint8_t> body;
    std::vector<std::string> raised;
};

// The three lists are separated by field width, each entry an offset and a value, so a row in a
// table can name its fields without casts. The size is fixed by the caller and must have room for
// all of them.
std::vector<std::uint8_t> Reply(std::uint16_t opcode, std::size_t size,
                                std::initializer_list<std::pair<std::size_t, std::uint32_t>> u32s = {},
                                std::initializer_list<std::pair<std::size_t, std::uint16_t>> u16s = {},
                                std::initializer_list<std::pair<std::size_t, std::uint8_t>> u8s = {})
{
    std::vector<std::uint8_t> b = Body(opcode, size);
    for (auto [at, v] : u32s)
        Put(b, at, v);
    for (auto [at, v] : u16s)
        Put(b, at, v);
    for (auto [at, v] : u8s)
        b[at] = v;
    return b;
}

// Takes the body by value and gives it back, so it can be wrapped around Reply within a table row.
std::vector<std::uint8_t> Floats(std::vector<std::uint8_t> b, std::initializer_list<std::pair<std::size_t, float>> fs)
{
    for (auto [at, v] : fs)
        Put(b, at, v);
    return b;
}

// The combo learn and start, the cancels, the passive effect, the skill
// reset and initialisation, the buff drop, the effects felt and the automatic
// recoveries: each reply raises what it names, in order, and nothing more.
TEST_F(SkillRepliesTest, EachReplyRaisesTheEventsAndTextsItNames)
{
    Logic_LinkEnemyTargetRule([](CQelSobActor*, unsigned int serial) { return serial >= 600 && serial < 700; });
    Monster(601, {0, 0, 2});
    // The effect texts are shown for the avatar and for its chosen target, so the rows about
    // monster 601 need it to be targeted.
    avatar->SetTargetID(601);
    auto* life = dynamic_cast<CQelSobLifeAttr*>(avatar->GetSobAttr());
    ASSERT_NE(life, nullptr);
    life->m_wstrName = L"Kai";
    const std::string failed = Logic_GetResultCodeString(501, "");
    const std::string skill = Narrow(Logic_GetSkillName(kStrike));
    const std::string item = Narrow(Logic_GetItemName(1040));
    const std::string me = Narrow(Logic_GetName(avatar));
    const std::string target = Narrow(Logic_GetName(CQelSobManager::Find(601)));
    // The names are checked first. If a text were not found, the rows below would be built from
    // the same wrong name and would agree with it.
    ASSERT_EQ(skill, "Golpe");
    ASSERT_EQ(item, "Tonico");
    ASSERT_EQ(me, "Kai");
    ASSERT_NE(target, me);
    // The effect reply, 5065, has the one affected at 2, the other actor at 6, the source at 10,
    // skill or item (0 or 1) at 14, the effect at 15 and the amount as a float at 21. A recovery,
    // 5629, has the buff index at 6, the item at 8, then interval, remaining value and amount from
    // 16. For the target it only gives a text; for the avatar it also raises the recovery event.
    const ReplyRow rows[] = {
        {"a combo learnt",
         Reply(5082, 9, {{4, 50}}, {{2, 500}}, {{8, 1}}),
         {"combo 10 1 50", "notice DST_NOTIFY_LEARN_SKILL 0 (Combo)"}},
        {"a combo refused", Reply(5082, 9, {{4, 50}}, {{2, 501}}, {{8, 3}}), {"alarm " + failed + " 1"}},
        {"a combo refused for no named reason", Reply(5082, 9, {{4, 50}}, {{2, 9999}}), {"alarm GU_QZB_LEARN_RES 1"}},
        {"a combo started", Reply(5084, 4, {}, {{2, 500}}), {}},
        {"a combo that cannot start", Reply(5084, 4, {}, {{2, 501}}), {"alarm " + failed + " 1"}},
        {"a cast cancelled", Reply(5075, 8, {{2, 601}}, {{6, 513}}), {"cancel 601 513"}},
        {"an effect cancelled", Reply(5072, 6, {{2, 601}}), {"affecting cancel 601"}},
        {"a passive effect",
         Reply(5408, 7 + sizeof(sVYR_UPDATED_SKILL_DATA), {{2, kAvatar}}, {}, {{6, 2}, {7, 42}}),
         {"passive 10 2 42"}},
        {"the skills initialised", Reply(5479, 2), {"init"}},
        {"an initialisation refused", Reply(5373, 4, {}, {{2, 501}}), {"alarm " + failed + " 1"}},
        {"an initialisation done", Reply(5373, 4, {}, {{2, 500}}), {}},
        {"a reset refused", Reply(5495, 4, {}, {{2, 9999}}), {"alarm GU_SKILL_RESET_PLUS_RES 1"}},
        {"the avatar's buff dropped", Reply(5090, 8, {{2, kAvatar}}, {}, {{6, 4}, {7, 1}}), {"drop 10 4 1"}},
        {"another's buff dropped",
         Reply(5090, 8, {{2, 601}}, {}, {{6, 5}, {7, 0}}),
         {"drop 601 5 0", "fake drop 601 5 0"}},
        {"an item's EP on the avatar",
         Floats(Reply(5065, 29, {{2, kAvatar}, {6, kAvatar}, {10, 1040}, {15, 17}}, {}, {{14, 1}}), {{21, 25.0f}}),
         {"text 50FAAC 7 DST_SYSTEMMSG_ITME_EP(" + item + ",25)"}},
        {"a skill's LP on the avatar",
         Floats(Reply(5065, 29, {{2, kAvatar}, {6, 601}, {10, kStrike}, {15, 16}}, {}, {{14, 0}}), {{21, 12.0f}}),
         {"text 50FAAC 7 DST_SYSTEMMSG_SKILL_LP(" + me + "," + skill + ",12)"}},
        {"a skill's LP on the target",
         Floats(Reply(5065, 29, {{2, 601}, {6, kAvatar}, {10, kStrike}, {15, 16}}, {}, {{14, 0}}), {{21, 12.0f}}),
         {"text 7C6AF3 7 DST_SYSTEMMSG_SKILL_LP(" + target + "," + skill + ",12)"}},
        {"LP stolen by the avatar",
         Floats(Reply(5065, 29, {{2, kAvatar}, {6, 601}, {10, kStrike}, {15, 20}}, {}, {{14, 0}}), {{21, 9.0f}}),
         {"text 7C6AF3 10 DST_SYSTEMMSG_SKILL_LP_ABSORBED_ATTACKER(" + me + "," + skill + ",9)"}},
        {"EP stolen from the target",
         Floats(Reply(5065, 29, {{2, 601}, {6, kAvatar}, {10, kStrike}, {15, 21}}, {}, {{14, 0}}), {{21, 9.0f}}),
         {"text 50FAAC 10 DST_SYSTEMMSG_SKILL_EP_ABSORBED_DEFENDER(" + target + "," + skill + ",9)"}},
        {"a plain effect says nothing",
         Floats(Reply(5065, 29, {{2, kAvatar}, {6, 601}, {10, kStrike}, {15, 8}}, {}, {{14, 0}}), {{21, 9.0f}}),
         {}},
        {"an effect without its record", Reply(5065, 29, {{2, kAvatar}, {6, 601}, {10, kStrike}, {15, 99}}), {}},
        {"an effect on nobody", Reply(5065, 29, {{2, 777}, {6, 601}, {10, kStrike}, {15, 16}}), {}},
        {"LP recovered on the avatar",
         Reply(5629, 28, {{2, kAvatar}, {8, 1040}, {16, 3000}, {20, 70}, {24, 15}}, {}, {{6, 2}}),
         {"text 50FAAC 7 DST_SYSTEMMSG_ITME_LP(" + item + ",15)", "recover 10 2 3000 70"}},
        {"EP recovered on the target",
         Reply(5629, 28, {{2, 601}, {8, 1042}, {16, 3000}, {20, 70}, {24, 15}}, {}, {{6, 2}}),
         {"text 7C6AF3 7 DST_SYSTEMMSG_ITME_EP(Elixir,15)"}},
        {"a recovery by an unknown item", Reply(5629, 28, {{2, kAvatar}, {8, 1049}, {24, 15}}), {}},
    };
    // The avatar and the monster are the same through all rows, and only the lines are cleared.
    // The whole list is compared, so an additional event fails a row just as an absent one does.
    for (const ReplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        lines.clear();
        Feed(row.body);
        EXPECT_EQ(lines, row.raised);
    }
}

// A cast that the server delays takes the server's times, and a cooling that
// it starts cools the skill's icon; a skill the avatar lacks cools nothing.
TEST_F(SkillRepliesTest, TheServersCastingAndCoolingTimesReachTheSkill)
{
    Feed(Reply(5071, 16, {{2, kAvatar}, {8, 3000}, {12, 1200}}));
    const CQelBeCharData& data = *avatar->GetBehaviorData();
    EXPECT_FLOAT_EQ(data.sSkillStuff.fCurrCastingTime, 1.8f) << "3 s in all, 1.2 s left";
    EXPECT_FLOAT_EQ(data.sSkillStuff.fMaxCastingTime, 3.0f);
    // The times in this packet differ from those before, so if they reached the avatar in spite of
    // the foreign handle, the maximum would be 9 s.
    Feed(Reply(5071, 16, {{2, 777}, {8, 9000}, {12, 0}}));
    EXPECT_FLOAT_EQ(data.sSkillStuff.fMaxCastingTime, 3.0f) << "an unknown caster changes nothing";

    CQelSobSkillIcon* icon = Icon(2);
    ASSERT_NE(icon, nullptr);
    const std::uint8_t before = icon->GetIconState();
    ASSERT_NE(before, 2) << "the circle is ready";
    // No skill has this id, while the packet is otherwise complete. The icon must not change,
    // which rules out that any cooling packet would set it.
    Feed(Reply(5077, 11, {{6, kStrike + 5}}, {}, {{10, 1}}));
    EXPECT_EQ(icon->GetIconState(), before) << "not the avatar's skill";
    Feed(Reply(5077, 11, {{6, kCircle}}, {}, {{10, 1}}));
    EXPECT_EQ(icon->GetIconState(), 2) << "cooling";
}

// A combo learnt fills its slot, one past the slots fills none; the
// initialisation notice takes the skills away and leaves the combos.
TEST_F(SkillRepliesTest, ALearntComboTakesItsSlotAndTheInitialisationEmptiesOnlyTheSkills)
{
    Feed(Reply(5082, 9, {{4, 50}}, {{2, 500}}, {{8, 2}}));
    EXPECT_EQ(Skills().GetQZBSkillFromTableId(50), nullptr) << "the combos have two slots";
    // The slot is valid this time and the result is a refusal, so an empty slot afterwards is due
    // to the result alone. The same packet with 500 then fills it.
    Feed(Reply(5082, 9, {{4, 50}}, {{2, 501}}, {{8, 1}}));
    EXPECT_EQ(Skills().GetQZBSkill(1), nullptr) << "a refusal learns nothing";
    Feed(Reply(5082, 9, {{4, 50}}, {{2, 500}}, {{8, 1}}));
    ASSERT_NE(Skills().GetQZBSkill(1), nullptr);
    EXPECT_EQ(Skills().GetQZBSkillFromTableId(50), Skills().GetQZBSkill(1));
    ASSERT_NE(Skills().GetSkill(0), nullptr);

    // This notice has no fields beyond its opcode. It reaches the container through the event it
    // raises, so the skill slots are empty as soon as the handler returns.
    Feed(Reply(5479, 2));
    EXPECT_EQ(Skills().GetSkill(0), nullptr);
    EXPECT_EQ(Skills().GetSkill(2), nullptr);
    EXPECT_NE(Skills().GetQZBSkill(1), nullptr) << "the combos stay";
}

} // namespace skillstest
