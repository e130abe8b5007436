// The passive movement checks: a dash only once it is learned, while the
// avatar acts freely and can pay for it; charging and blocking only once
// learned.
#include "VyrClient/Client/Main/logic/VyrLogicPassive.h"

#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "engine/types/RwV2d.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kKey = "PRUEBA_CLAVE_DE_TABLAS1";
// The avatar's serial and two skill ids. The skill ids have to match rows 201 and 300 of the skill
// table written in SetUp, since learning a skill looks it up there.
constexpr std::uint32_t kAvatar = 10, kDashPassive = 201, kChargePassive = 300;

// Writes one table in all its forms. The schema name must be a known one, as the result of the
// lookup is dereferenced. A failed ASSERT here leaves this helper but not SetUp, which goes on to
// its next line.
void Write(const std::filesystem::path& data, const char* file, const char* schema, const vyr_tables::TableData& rows)
{
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms((data / file).string(), *vyr_tables::FindTableSchema(schema),
                                                        rows, kKey));
}

// Starts the simulation over a small set of tables and leaves an idle avatar with nothing learned.
// Tests then add skills, buffs or states through the event generator, or set them directly, and
// ask the checks again.
class PassiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path data = tmp.Path() / "data";
        std::filesystem::create_directories(data);
        // The demo tables come first, so the tables written after them into the same folder keep
        // the rows these tests need.
        ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
        // Skills reach these effects by id through Skill_Effect_1: 201 points to 10, the dash, 300
        // to 12, the charge, and 400 to 14, the air move. No row stands for blocking, so that
        // check has nothing to find.
        Write(data, "table_system_effect_data", "CSystemEffectTable",
              {{"Tblidx", "Name"}, {{"10", "PASSIVE_DASH"}, {"12", "PASSIVE_CHARGE"}, {"14", "ACTIVE_AIR_MOVE"}}});
        // The dash costs 5 LP and 6 EP.
        Write(data, "table_skill_data", "CSkillTable",
              {{"Tblidx", "Validity_Able", "Skill_Class", "Skill_Active_Type", "Skill_Effect_1", "Skill_Effect_2",
                "Require_LP", "Require_EP", "Next_Skill_Tblidx"},
               {{"201", "1", "2", "2", "10", "4294967295", "5", "6", "4294967295"},
                {"300", "1", "2", "2", "12", "4294967295", "0", "0", "4294967295"},
                {"400", "1", "1", "1", "14", "4294967295", "0", "0", "4294967295"}}});
        // World 2 forbids flying; world 1 says nothing of it.
        Write(data, "table_world_data", "CWorldTable",
              {{"Tblidx", "Name", "Can_Fly"}, {{"1", "demo", ""}, {"2", "alto", "0"}}});
        // The folder and the event handler have to be ready before API_SLInit, which starts the
        // simulation that uses them.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        _SAvatarInfo& info = *CQelSLGlobal::GetInstance()->GetAvatarInfo();
        info.uiSerialID = kAvatar;
        info.sCharPf.dwCurLP = info.sCharPf.dwMaxLP = 100;
        info.sCharPf.dwCurEP = info.sCharPf.dwMaxEP = 50;
        info.sCharState.sCharStateBase.byStateID = 2;
        info.sCharState.sCharStateBase.sAspectState.byAspectStateId = 255;
        // The avatar's record is filled in first and the creation event gets a copy, so nothing
        // done through that pointer changes the global record.
        sCHARSTATE state = info.sCharState;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, &state, 0));
        ASSERT_NE(avatar, nullptr);
        SQelEventSobStateTransition toIdle{kAvatar, CHARACT_STATE_IDLE};
        RWS::CMsg msg(g_EventSobStateTransition, &toIdle);
        // Handing over the event and running one Update of zero length brings the avatar to idle
        // before the test body starts. The dash check needs an avatar that can act freely.
        avatar->GetFSMLayer()->HandleEvents(msg);
        avatar->GetFSMLayer()->Update(0.0f);
    }
    void TearDown() override
    {
        // Undone in reverse order: the simulation ends while the event handler is still open, and
        // the shared root folder goes back to its default.
        API_SLTerminate();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // Gives null if the avatar's attributes are of another type, so the dash test asserts on it
    // once before writing through it.
    CQelSobLifeAttr* Life() { return dynamic_cast<CQelSobLifeAttr*>(avatar->GetSobAttr()); }

    TempFolder tmp{"vyr_passive_", TempFolder::Stay};
    CQelSobAvatar* avatar = nullptr;
};

TEST_F(PassiveTest, ADashNeedsItsPassiveAFreeAvatarAndItsLifeAndEnergy)
{
    sltest::Recorder messages({&g_EventSysMsg});
    std::vector<std::string> keys;
    messages.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
    ASSERT_NE(Life(), nullptr);
    Life()->m_uiLp = 100;
    Life()->m_uiEp = 50;

    EXPECT_EQ(Logic_IsPassiveDashUsePossible(), 0u) << "not learned";
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 0, kDashPassive);
    // The result is a number and not a bool: 0 means no dash, anything else means it may be used.
    // The empty list after it also covers the call before learning, which refused without a
    // message.
    EXPECT_NE(Logic_IsPassiveDashUsePossible(), 0u);
    EXPECT_TRUE(keys.empty());

    // One point short of the 5 LP the dash costs. LP is then restored before EP drops to 5, one
    // short of 6, so each refusal has a single cause and the two messages come in a known order.
    Life()->m_uiLp = 4;
    EXPECT_EQ(Logic_IsPassiveDashUsePossible(), 0u);
    Life()->m_uiLp = 100;
    Life()->m_uiEp = 5;
    EXPECT_EQ(Logic_IsPassiveDashUsePossible(), 0u);
    EXPECT_EQ(keys, (std::vector<std::string>{"GAME_SKILL_NOT_ENOUGH_LP", "GAME_SKILL_NOT_ENOUGH_EP"}));

    // Riding a vehicle (aspect 5), no dash and no word of why.
    Life()->m_uiEp = 50;
    sCHARSTATE_BASE riding = *avatar->GetServerFullState();
    riding.sAspectState.byAspectStateId = 5;
    avatar->SetServerFullState(riding);
    EXPECT_EQ(Logic_IsPassiveDashUsePossible(), 0u);
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(PassiveTest, ChargingAndBlockingNeedTheirOwnPassives)
{
    EXPECT_FALSE(Logic_IsPassiveChargingUsePossible());
    EXPECT_FALSE(Logic_IsPassiveBlockingUsePossible());
    CQelSLEventGenerator::SobSkillAdd(kAvatar, 0, kChargePassive);
    EXPECT_TRUE(Logic_IsPassiveChargingUsePossible());
    EXPECT_FALSE(Logic_IsPassiveBlockingUsePossible());
    // True although the dash passive was never learned in this test, so the air dash does not
    // depend on it.
    EXPECT_TRUE(Logic_IsAirDashPossible());
}

// Flight needs the flight flag or a buff that lends it; a take-off needs the
// jump too, and says why it cannot while the avatar is in battle.
TEST_F(PassiveTest, ATakeOffNeedsFlightAJumpAndPeace)
{
    constexpr std::uint32_t kFlightBuffSkill = 400;
    sltest::Recorder messages({&g_EventSysMsg});
    std::vector<std::string> keys;
    messages.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();

    EXPECT_FALSE(Logic_IsAirPossible());
    EXPECT_FALSE(Logic_IsPassiveAirPossible());
    EXPECT_FALSE(Logic_IsPassiveAirPossibleUi());
    sVYR_BUFF_PARAMETER none{};
    // The buff carries skill 400, whose effect is ACTIVE_AIR_MOVE, and its own parameters are all
    // zero: flight comes from the skill record. The drop below names the same pair, 1 and 0, to
    // remove this buff.
    CQelSLEventGenerator::SobBuffAdd(kAvatar, 1, 0, kFlightBuffSkill, 10000, 20000, &none);
    EXPECT_TRUE(Logic_IsAirPossible()) << "the buff's skill lends flight";
    CQelSLEventGenerator::SobBuffDrop(kAvatar, 1, 0);
    EXPECT_FALSE(Logic_IsAirPossible());

    global->GetAvatarInfo()->bPassiveAir = 1;
    EXPECT_TRUE(Logic_IsAirPossible());
    // The check for the button leaves out the jump, so it can be true while the real take-off is
    // still refused.
    EXPECT_TRUE(Logic_IsPassiveAirPossibleUi()) << "the button shows it can";
    EXPECT_FALSE(Logic_IsPassiveAirPossible()) << "standing, not jumping";
    EXPECT_TRUE(keys.empty()) << "no word for that";

    global->SetCombatMode(1);
    EXPECT_FALSE(Logic_IsPassiveAirPossible());
    EXPECT_FALSE(Logic_IsPassiveAirPossibleUi());
    // Both checks refused in combat, yet there is one message. The button check has to stay
    // silent, as it can be asked without the player trying anything.
    EXPECT_EQ(keys, std::vector<std::string>{"DST_AIR_CAN_NOT_USE_BATTLE_MODE"});
    global->SetCombatMode(0);

    SQelEventSobStateTransition toJump{kAvatar, CHARACT_STATE_JUMP};
    RWS::CMsg msg(g_EventSobStateTransition, &toJump);
    // As in SetUp, the event is followed by an Update, and the state is asserted before the
    // take-off is tried, so a failed transition is not mistaken for a refused flight.
    avatar->GetFSMLayer()->HandleEvents(msg);
    avatar->GetFSMLayer()->Update(0.0f);
    ASSERT_EQ(avatar->GetCurrentState()->GetStateId(), CHARACT_STATE_JUMP);
    EXPECT_TRUE(Logic_IsPassiveAirPossible()) << "a jump may take off";

    // A world whose record forbids flight refuses the take-off, and says so.
    global->GetAvatarInfo()->sWorldInfo.tblidx = 2;
    keys.clear();
    EXPECT_FALSE(Logic_GetActiveWorldAllowFlight());
    EXPECT_FALSE(Logic_IsPassiveAirPossible());
    EXPECT_EQ(keys, std::vector<std::string>{"GAME_MATCH_CAN_NOT_USE_SKILL_IN_THIS_WORLD"});
    global->GetAvatarInfo()->sWorldInfo.tblidx = 1;
    // World 1 leaves Can_Fly empty and counts as allowing flight; an explicit 0, as in world 2, is
    // what forbids it.
    EXPECT_TRUE(Logic_GetActiveWorldAllowFlight());
    EXPECT_TRUE(Logic_IsPassiveAirPossible());

    const RwV2d a{0.0f, 0.0f}, b{3.0f, 4.0f};
    // The points are 5 apart, from sides 3 and 4. That is more than 4.99 but not more than 5, so a
    // distance equal to the limit does not count.
    EXPECT_TRUE(IsV2MoreLength(&a, &b, 4.99f));
    EXPECT_FALSE(IsV2MoreLength(&a, &b, 5.0f));
}

// The avatar's air mode follows the server's record of it.
TEST_F(PassiveTest, TheAvatarFliesAsTheServerSays)
{
    EXPECT_FALSE(Logic_IsAirMode());
    // The avatar starts on the ground, so the air comes first to show a real change, and the
    // second round shows that the mode is also taken back.
    for (const bool air : {true, false}) {
        SCOPED_TRACE(air ? "in the air" : "on the ground");
        sCHARSTATE record = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharState;
        record.sCharStateBase.byStateID = 7;
        record.sCharStateBase.byAirState = air ? 1 : 0;
        record.abyCharStateDetail[1] = 1;
        // The record is a changed copy of the avatar's own and arrives as a server update, without
        // take-off or jump. The mode has to follow byAirState from there, and the overload without
        // an argument has to agree with the one given the avatar.
        CQelSLEventGenerator::SobServerUpdateState(kAvatar, &record);
        EXPECT_EQ(Logic_IsAirMode(), air);
        EXPECT_EQ(Logic_IsAirMode(), Logic_IsAirMode(avatar));
    }
}

} // namespace
