// Who may be attacked, targeted and counted an enemy, what lies within
// reach, what the world concepts allow, the NPC record behind a serial,
// an item's bag slot and the name plate's height.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "core/QelCoreApi.h"
#include "tools/tables/TableWriter.h"
#include "tools/tables/TableSchema.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/TableContainer.h"
#include "shared/rules/QelBitFlagManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <memory>
#include <vector>

namespace {

// The tests create objects through the event generator and then mostly hand the rules a bare
// serial, so within a test a serial has to stand for one object.
class TargetRulesTest : public sltest::ObjectsFixture
{
protected:
    // Class ids 1, 2, 3 and 5 give an avatar, a player, an NPC and a pet; any other id ends in the
    // default and gives a monster of class 4. The avatar's create call takes no position, so pos
    // has no effect for class 1.
    CQelSob* Make(std::uint32_t classId, std::uint32_t serial, RwV3d pos = {})
    {
        switch (classId) {
        case 1: return CQelSLEventGenerator::SobAvatarCreate(1, serial, nullptr, 0);
        case 2: return CQelSLEventGenerator::SobPlayerCreate(2, serial, pos, {0, 0, 1}, nullptr, nullptr, 0);
        case 3: return CQelSLEventGenerator::SobNpcCreate(3, serial, pos, {0, 0, 1}, nullptr, nullptr, 0, 0);
        case 5: return CQelSLEventGenerator::SobPetCreate(5, serial, pos, {0, 0, 1}, 0, nullptr, nullptr);
        default: return CQelSLEventGenerator::SobMonsterCreate(4, serial, pos, {0, 0, 1}, nullptr, nullptr, 0);
        }
    }
};

// A monster with a state layer whose conditions the test sets.
class Layered : public CQelSobMonster
{
public:
    explicit Layered(bool withLayer)
    {
        // This monster is constructed directly and not by the event generator, so it sets the
        // class id that Make gives its monsters itself.
        SetClassID(4);
        if (!withLayer)
            return;
        m_pFSMLayer = new CQelFSMLayer;
        static_cast<CQelFSMLayer*>(m_pFSMLayer)->SetFSMAgent(std::make_unique<CQelFSMCharActAgent>(this));
    }
    // A derived destructor runs before its base's, so the layer and the agent that was given this
    // actor go while the monster part is still whole.
    ~Layered() override
    {
        if (!m_pFSMLayer)
            return;
        m_pFSMLayer->Destroy();
        delete m_pFSMLayer;
    }
    void SetConditions(std::uint64_t conditions)
    {
        // Everything but the conditions stays zero, and the state goes in by the call for a full
        // server state, so each call replaces the conditions set before.
        sCHARSTATE_BASE state{};
        state.qwCharCondition = conditions;
        SetServerFullState(state);
    }
};

TEST_F(TargetRulesTest, ConditionsAndTheObjectFlagDecideAttackAndTargeting)
{
    struct Case {
        const char* name;
        bool layer;
        std::uint64_t conditions;
        std::uint32_t flags;
        bool attack, target;
    };
    // Conditions 0, 4, 5 and 18 bar the attack but not the targeting; condition 6 and the object
    // flag 1 << 18 do the reverse. Bit 18 thus means different things in the two fields. 0x40071
    // is bits 0, 4, 5, 6 and 18, all the barring conditions at once, and without a state layer
    // none of them counts, while the object flag still does.
    const Case cases[] = {
        {"free", true, 0, 0, true, true},
        {"condition 0", true, 1ull << 0, 0, false, true},
        {"condition 4", true, 1ull << 4, 0, false, true},
        {"condition 5", true, 1ull << 5, 0, false, true},
        {"condition 18", true, 1ull << 18, 0, false, true},
        {"condition 6", true, 1ull << 6, 0, true, false},
        {"condition 40 alone", true, 1ull << 40, 0, true, true},
        {"untargetable flag", true, 0, 1u << 18, true, false},
        {"no layer: conditions ignored", false, 0x40071, 0, true, true},
        {"no layer, untargetable flag", false, 0, 1u << 18, true, false},
    };
    for (const Case& c : cases) {
        // A new monster for each case, so no condition or flag carries over from the case before.
        Layered mob(c.layer);
        mob.SetConditions(c.conditions);
        mob.SetFlags(c.flags);
        EXPECT_EQ(Logic_CanAttacked(&mob), c.attack) << c.name;
        EXPECT_EQ(Logic_CanTargetted(&mob), c.target) << c.name;
    }
    EXPECT_FALSE(Logic_CanAttacked(nullptr));
    EXPECT_FALSE(Logic_CanTargetted(nullptr));
}

TEST_F(TargetRulesTest, OnlyMonstersAreEnemiesWhileNoFightConceptRuns)
{
    // No concept is added to it, so the kind of object alone decides who is an enemy.
    CQelWorldConcept concepts;
    Make(4, 40);
    Make(2, 20);
    Make(5, 50)->SetOwnerID(20);
    Make(5, 51); // no owner
    Make(3, 30);
    // Without an avatar there is nobody to be an enemy of, so even a monster gives false; the same
    // call turns true once avatar 10 exists.
    EXPECT_FALSE(Logic_IsEnemyTargetFromAvatarActor(40)) << "no avatar yet";

    CQelSLGlobal global;
    // The avatar info and the avatar made next carry the same serial, 10.
    global.GetAvatarInfo()->uiSerialID = 10;
    Make(1, 10);
    EXPECT_TRUE(Logic_IsEnemyTargetFromAvatarActor(40));
    // A player, his pet, a pet without an owner and an NPC are no enemies, and 99, which names no
    // object, gives false as well.
    for (unsigned int serial : {20u, 50u, 51u, 30u, 99u})
        EXPECT_FALSE(Logic_IsEnemyTargetFromAvatarActor(serial)) << serial;
}

TEST_F(TargetRulesTest, FollowRangeIncludesItsEdge)
{
    auto at = [this](std::uint32_t serial, RwV3d pos) {
        auto* actor = static_cast<CQelSobActor*>(Make(4, serial));
        actor->SetPosition(&pos);
        return actor;
    };
    // 12 * 12 + 16 * 16 = 400, whose root is exactly 20, so the edge case does not hang on
    // rounding. The third actor, at 20.01, lies just outside.
    CQelSobActor* a = at(1, {0, 0, 0});
    CQelSobActor* edge = at(2, {12, 16, 0}); // 20 away
    CQelSobActor* beyond = at(3, {0, 0, 20.01f});
    EXPECT_TRUE(Logic_InFollowRange(a, edge, 20.0f));
    EXPECT_FALSE(Logic_InFollowRange(a, beyond, 20.0f));
    // A missing actor on either side is out of range, however large the range.
    EXPECT_FALSE(Logic_InFollowRange(a, nullptr, 100.0f));
    EXPECT_FALSE(Logic_InFollowRange(nullptr, a, 100.0f));
    // The form that takes a place counts the y axis too: this point is 20 away along y alone and
    // sits on the edge.
    EXPECT_TRUE(Logic_InFollowRange(a, RwV3d{0, 20, 0}, 20.0f));
    EXPECT_FALSE(Logic_InFollowRange(nullptr, RwV3d{}, 20.0f));
}

TEST_F(TargetRulesTest, ActionsFollowTheActionFlagAndTheTutorialLocksNothingYet)
{
    CQelWorldConcept concepts;
    EXPECT_TRUE(concepts.IsEnableAction(E_ACTION_CAN_COMMUNICATION, 0));
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    EXPECT_TRUE(concepts.IsEnableAction(E_ACTION_ATTACK));
    // The recorder watches for system messages: the key has to be let through, and without a
    // notice to the player.
    sltest::Recorder messages({&g_EventSysMsg});
    EXPECT_TRUE(Logic_CanKeybaordInput_in_Tutorial(3));
    EXPECT_EQ(messages.Count(g_EventSysMsg), 0);
    // The flag outranks the concepts: attacking was allowed a moment ago with the tutorial added,
    // and now all three actions are refused.
    concepts.EnableAction(false);
    for (EAvatarAction action : {E_ACTION_MOVE, E_ACTION_ATTACK, E_ACTION_CAN_COMMUNICATION})
        EXPECT_FALSE(concepts.IsEnableAction(action)) << action;
}

TEST_F(TargetRulesTest, TheNpcRecordComesOnlyFromAnNpcAttribute)
{
    sNPC_TBLDAT record{};
    CQelSob* npc = Make(3, 30);
    static_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&record);
    Make(4, 40);
    // The addresses are compared, so the rule has to hand out the very record the attribute was
    // given. The monster 40 and the unknown serial 99 both give null.
    EXPECT_EQ(Logic_GetNPCDataFromSob(30), &record);
    EXPECT_EQ(Logic_GetNPCDataFromSob(40), nullptr);
    EXPECT_EQ(Logic_GetNPCDataFromSob(99), nullptr);
}

TEST_F(TargetRulesTest, OnlyAnNpcThatAWishSetSummonsIsAWishNpc)
{
    TempFolder folder{"vyr_wishgem_"};
    // A single row, whose Djinn_NPC_Tblidx names NPC 7000; the rule has to find that number in the
    // table.
    ASSERT_TRUE(testtables::WriteTable(
        "CWishgemTable", (folder.Path() / "table_wish_gem_data").string(),
        {{"Tblidx", "Altar_Group", "Ball_Type", "Djinn_NPC_Tblidx"}, {{"1", "1", "0", "7000"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_WISHGEM, "table_wish_gem_data"}},
                                       folder.Path().string()));
    // The rule reads the global container, so the local one is lent to it for the checks. The old
    // pointer must be back before the local container is destroyed at the end of the test; the
    // checks in between are EXPECTs, which do not leave the test early, so the restoring line is
    // reached. An ASSERT there could skip it.
    CTableContainer* saved = g_pTableContainer;
    g_pTableContainer = &tables;
    // Only the table index tells the two NPCs apart: 7000 stands in the row above, 7001 does not.
    sNPC_TBLDAT djinn{}, merchant{};
    djinn.tblidx = 7000;
    merchant.tblidx = 7001;
    static_cast<CQelSobNpcAttr*>(Make(3, 30)->GetSobAttr())->SetNpcTbl(&djinn);
    static_cast<CQelSobNpcAttr*>(Make(3, 31)->GetSobAttr())->SetNpcTbl(&merchant);
    Make(4, 40);
    EXPECT_TRUE(Logic_IsWishgemNPCActor(30));
    EXPECT_FALSE(Logic_IsWishgemNPCActor(31));
    EXPECT_FALSE(Logic_IsWishgemNPCActor(40)) << "a monster";
    EXPECT_FALSE(Logic_IsWishgemNPCActor(99));
    g_pTableContainer = saved;
}

TEST_F(TargetRulesTest, AnItemKnowsTheSlotOfTheBagHoldingIt)
{
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    // Only the serial, the container type, the slot and the parent differ between the three items.
    auto created = [&](std::uint32_t serial, std::uint8_t type, std::uint8_t slot, CQelSob* parent) {
        return static_cast<CQelSobItem*>(CQelSLEventGenerator::SobSlotItemCreate(
            parent, 7, serial, 1, options, type, slot, 1, 0, 0, 1, 0, 0, 0, 0, nullptr, 0, 0, 0));
    };
    CQelSobItem* bag = created(300, 0, 3, nullptr);
    CQelSobItem* item = created(301, 4, 7, bag);
    CQelSobItem* loose = created(302, 6, 2, nullptr);
    // The item has its own slot, 7, and reads the bag's slot, 3, through its parent. Without a
    // parent the answer is 0 and not the item's own slot, which is 2 for the loose one.
    EXPECT_EQ(item->GetItemSlotIdx(), 7u);
    EXPECT_EQ(item->GetParentItemSlotIdx(), 3u);
    EXPECT_EQ(loose->GetParentItemSlotIdx(), 0u);
}

TEST_F(TargetRulesTest, TheNamePlateFloatsAboveItsOwner)
{
    // A nonzero result means this call made the pools, so this test also has to free them;
    // otherwise they belong to someone else and are left alone at the end.
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    {
        CQelSob* owner = Make(4, 40, {1, 2, 3});
        // The inner block ends the decoration's life while the scene and the pools still exist.
        CQelSobCharDecorationProxy decoration;
        EXPECT_EQ(decoration.GetPLPlayerName(), nullptr);
        decoration.SetData(owner, nullptr);
        CQelPLPlayerName* name = decoration.GetPLPlayerName();
        ASSERT_NE(name, nullptr);
        // A second create must leave the first plate in place and say so in a report, which is
        // caught here to be read.
        sltest::ReportCapture reports;
        decoration.CreatePLPlayerName(); // one plate per decoration
        EXPECT_EQ(decoration.GetPLPlayerName(), name);
        EXPECT_NE(reports.Text().find("player name is not null"), std::string::npos);
        RwV3d at{1, 2, 3};
        name->SetVisible(1); // a hidden plate keeps its old place
        decoration.UpdatePlayerNamePosition(at, 0.0f);
        // The place is the owner's y plus the given height plus a gap of 0.5: 2 + 0 + 0.5 = 2.5,
        // and with height 4, 2 + 4 + 0.5 = 6.5.
        EXPECT_FLOAT_EQ(name->GetPlace().y, 2.5f);
        decoration.UpdatePlayerNamePosition(at, 4.0f);
        EXPECT_FLOAT_EQ(name->GetPlace().y, 6.5f);
    }
    scene.Destroy();
    // The active manager is a pointer to a local object, so it is cleared before the scene goes
    // out of scope.
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
}

} // namespace

namespace {

TEST_F(TargetRulesTest, TheAvatarsTournamentStateStartsFromTheKeptNoticeAndCountsDownBySeconds)
{
    API_LinkSLAvatarParts(); // the tournament state is one of the avatar's parts, as the simulation's start links them
    CQelSLGlobal global;
    // A reference and not a copy, so the later checks see what the notice changes. Before any
    // notice the join fields hold 0xFF while the state is 0.
    const SQelTolvarStateBlock& kept = *global.GetTolvarStateBlock();
    EXPECT_EQ(kept.sJoinInfo.byJoinKind, 0xFF);
    EXPECT_EQ(kept.sJoinInfo.byJoinState, 0xFF);
    EXPECT_EQ(kept.sJoinInfo.byJoinResult, 0xFF);
    EXPECT_EQ(kept.sStateInfo.byState, 0);

    // 283 bytes is the length the notice must have; with 282 it is refused and the kept block
    // stays as it was.
    std::vector<std::uint8_t> notice(283, 0);
    notice[7] = 3;           // tournament state
    notice[12] = 10;         // its count-down
    notice[16] = 0x34;       // the state tag, low byte
    // The competitions' entries start at byte 18 and take 9 bytes each. Entry 1 therefore begins
    // at 27 and has its count-down 5 bytes on, at 32; entry 0 stays all zero.
    notice[18 + 9] = 4;      // the team competition's state
    notice[18 + 9 + 5] = 20; // its count-down
    notice[36] = 1;          // a team entry
    EXPECT_FALSE(global.SetTolvarStateInfo({notice.data(), notice.size() - 1})) << "one byte short";
    EXPECT_EQ(kept.sJoinInfo.byJoinKind, 0xFF);
    ASSERT_TRUE(global.SetTolvarStateInfo(notice));

    // Registered before the avatar is made, so the message exists by the time the tournament part
    // wants to take it.
    RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTick", nullptr);
    global.GetAvatarInfo()->uiSerialID = 10;
    auto* avatar = static_cast<CQelSobAvatar*>(Make(1, 10));
    ASSERT_NE(avatar, nullptr);
    // The avatar was made after the notice arrived, so these values can only come from the block
    // the global kept.
    const CQelTTolvar& tolvar = *avatar->GetTolvar();
    EXPECT_EQ(tolvar.GetStateInfo().byState, 3);
    EXPECT_EQ(int{tolvar.GetStateTag()}, 0x34);
    EXPECT_EQ(tolvar.GetMatchStateInfo(1).byMatchState, 4);
    EXPECT_EQ(tolvar.GetJoinInfo().byJoinKind, 1);

    // A 2.5 s tick takes one second off, the next 0.1 s one more.
    for (float elapsed : {2.5f, 0.1f}) {
        RWS::CMsg tick(g_EventUpdateTick, &elapsed);
        RWS::_SendMsg(tick);
    }
    // A tick takes off at most one second and the rest is carried over: 2.5 leaves 1.5, and 0.1
    // more makes 1.6, enough for the second. Two seconds are gone in all, so 10 becomes 8 and 20
    // becomes 18. The count-down does not stop at zero: the empty entry 0 goes to -2.
    EXPECT_EQ(int{tolvar.GetStateInfo().nCountDown}, 8);
    EXPECT_EQ(int{tolvar.GetMatchStateInfo(1).nCountDown}, 18);
    EXPECT_EQ(int{tolvar.GetMatchStateInfo(0).nCountDown}, -2);
    avatar->GetTolvar()->Destroy();
    RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
}

} // namespace
