// Slot icons: the base cooling (factor, freeze, the messages of each state
// change) and the item icon, whose cooling is shared by its cool-time group.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobActionSkillIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobItemIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobQZBSkillIcon.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace invtest;
using sltest::Recorder;

// A state that lasts until it is replaced.
class Lasting : public CQelFSMStateBase
{
public:
    // Being empty, it never ends the state by itself, so the id given in PutAvatarIn holds through
    // the icon and manager updates a test runs.
    void Update(float) override {}
};

// Every cooling message, copied while it is delivered.
class CoolingLog
{
public:
    CoolingLog()
    {
        // The callback holds this object's address, so a log has to stay where it was built; a
        // copy would carry a callback that still writes into the first one. The message data is
        // copied out as two plain values because the pointer in the message is not kept beyond the
        // delivery.
        m_recorder.onMessage = [this](RWS::CMsg& msg) {
            // The cast is unchecked. It holds because m_recorder listens to g_EventSobCooling
            // alone; adding a second event there would need a test of msg.Id first, as the
            // recorders in the later tests have.
            const auto* cooling = static_cast<const SQelEventSobCooling*>(msg.pData);
            got.emplace_back(cooling->hSerialId, cooling->bStartOrEnd);
        };
    }
    // Serial of the object whose icon changed, then 1 for a cooling that starts and 0 for one that
    // ends, in order of arrival. Tests clear it between phases so that they compare just the
    // messages of the phase at hand.
    std::vector<std::pair<std::uint32_t, std::int32_t>> got;

private:
    // Declared after got on purpose: members are destroyed in reverse order, so the recorder goes
    // first and its callback cannot outlive the vector it fills.
    Recorder m_recorder{{&g_EventSobCooling}};
};

using Coolings = std::vector<std::pair<std::uint32_t, std::int32_t>>;

// Adds to the inventory fixture the two things icons depend on: the state the avatar is in, which
// can hold their time, and the way from an item's serial to its icon.
class IconTest : public InventoryFixture
{
protected:
    // The avatar in a state of this id: 2, 42 and 45 hold cool times.
    void PutAvatarIn(std::uint32_t stateId)
    {
        // The id is set before the layer takes the state over, because the unique_ptr is empty
        // after the move. MakeAvatar has to run first, since the layer is reached through avatar.
        auto state = std::make_unique<Lasting>();
        state->SetStateId(stateId);
        static_cast<CQelFSMLayer*>(avatar->GetFSMLayer())->SetCurrState(std::move(state));
    }

    // There is no null check on the item, so the serial must belong to an item already listed or
    // added.
    static CQelSobIcon* IconOf(std::uint32_t serial) { return Item(serial)->GetIcon(); }
};

TEST_F(IconTest, TheBaseIconCoolsAtTheFactorsSpeedFreezesWithTheAvatarAndTellsEachChange)
{
    MakeAvatar();
    PutAvatarIn(3);
    CQelSobIcon icon;
    // The icon stands alone here, in no manager, and the test updates it by hand. Its messages
    // carry the serial of the object set here, which is why the log shows kAvatar.
    icon.SetSobObj(avatar);
    CoolingLog cooling;

    icon.SetIconState(ICON_STATE_USEABLE, 0.0f);
    EXPECT_TRUE(cooling.got.empty()) << "becoming ready without cooling says nothing";
    // Stopping sends an end message even though no cooling was running, so a listener has to
    // accept an end without a start before it.
    icon.SetIconState(ICON_STATE_STOP, 0.0f);
    EXPECT_EQ(cooling.got, (Coolings{{kAvatar, 0}}));

    cooling.got.clear();
    // The factor is static and therefore shared by all icons of the process. It is put back to 1
    // further down, and only EXPECTs stand in between, so a failed check cannot skip the reset and
    // speed up later tests.
    CQelSobIcon::SetCoolingUpdateFactor(2.0f);
    icon.SetIconState(ICON_STATE_COOLING, 10.0f, 0.0f);
    EXPECT_EQ(icon.GetMaxCoolingTime(), 10.0f);
    // Time counts upwards from the third argument: four updates of one second at factor 2 give 4 *
    // 1 * 2 = 8 of the 10 seconds.
    for (int second = 0; second < 4; ++second)
        icon.Update(1.0f);
    EXPECT_EQ(icon.GetCoolingTime(), 8.0f);
    // State 2 is one that holds cool times, so the next second adds nothing and the icon remains
    // at 8, still cooling. Back in state 3 it goes on from there: 8 + 2 reaches 10 and the icon
    // becomes ready.
    PutAvatarIn(2);
    icon.Update(1.0f);
    EXPECT_EQ(icon.GetCoolingTime(), 8.0f) << "frozen, not lost";
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_COOLING);
    PutAvatarIn(3);
    icon.Update(1.0f);
    CQelSobIcon::SetCoolingUpdateFactor(1.0f);
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_USEABLE) << "ten seconds of cooling in five at factor 2";
    // The base icon clears its time when the cooling ends, unlike an item icon, which is left at
    // its maximum.
    EXPECT_EQ(icon.GetCoolingTime(), 0.0f);
    // One start and one end in all: the freeze and the thaw in between send nothing.
    EXPECT_EQ(cooling.got, (Coolings{{kAvatar, 1}, {kAvatar, 0}}));

    // With a maximum of 0 the time has already reached it, so even an update of no length must end
    // the cooling instead of leaving the icon stuck.
    icon.SetIconState(ICON_STATE_COOLING, 0.0f, 0.0f);
    icon.Update(0.0f);
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_USEABLE) << "no maximum ends at the first update";
}

TEST_F(IconTest, UsingAnItemCoolsEveryBagItemOfItsGroupAndALaterOneJoinsWhereItStands)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    // The potion and the elixirs share a cool-time group, while the sword has no use record and
    // serves as the item that must stay untouched.
    Listed(200, kPotion, 1, 3, 10);
    Listed(202, kElixir, 1, 4);
    Listed(201, kSword, 1, 2);
    MakeAvatar();
    PutAvatarIn(3);
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // Taken before the use, so the checks below measure what the icons add to the update queue and
    // do not depend on what else is waiting in it.
    const int queued = manager->GetUpdateCount();
    CoolingLog cooling;

    // Reports the use of an item by the avatar without going through an icon's Use. This is what
    // starts the group's cooling; Use alone just raises a request, as the next test shows.
    CQelSLEventGenerator::SobItemUseAction(kAvatar, 500, 0, nullptr);
    for (std::uint32_t serial : {200u, 202u}) {
        EXPECT_EQ(IconOf(serial)->GetIconState(), ICON_STATE_COOLING) << serial;
        EXPECT_EQ(IconOf(serial)->GetMaxCoolingTime(), 30.0f) << "the group's time, not the item's own";
    }
    EXPECT_EQ(IconOf(201)->GetIconState(), ICON_STATE_NONE) << "no use record, no group";
    EXPECT_EQ(manager->GetUpdateCount(), queued + 2);
    EXPECT_EQ(cooling.got, (Coolings{{200, 1}, {202, 1}}));

    // The icons queued themselves with the manager when they began to cool, so one manager update
    // moves both of them to 12 of 30 seconds.
    manager->Update(12.0f);
    EXPECT_EQ(IconOf(200)->GetCoolingTime(), 12.0f);
    // A new icon must take over the group's progress as well as its state. If it started from 0 it
    // would still be cooling when the other two are ready, and the 18 seconds below would leave it
    // at 18 of 30.
    Add(203, kElixir, 1, 5);
    EXPECT_EQ(IconOf(203)->GetIconState(), ICON_STATE_COOLING);
    EXPECT_EQ(IconOf(203)->GetCoolingTime(), 12.0f) << "made during the cooling, it shows what is left";
    EXPECT_EQ(IconOf(203)->GetMaxCoolingTime(), 30.0f);

    cooling.got.clear();
    // 12 + 18 is exactly the group's 30 seconds, so reaching the maximum is enough to end the
    // cooling; it need not be passed.
    manager->Update(18.0f);
    for (std::uint32_t serial : {200u, 202u, 203u}) {
        EXPECT_EQ(IconOf(serial)->GetIconState(), ICON_STATE_USEABLE) << serial;
        EXPECT_EQ(IconOf(serial)->GetCoolingTime(), 30.0f) << "an item's cooling ends full";
    }
    EXPECT_EQ(cooling.got.size(), 3u);
    // An update of no length gives the manager a turn to drop the finished icons before the queue
    // is counted again. The test does not ask for them to be gone right after the update in which
    // they finished.
    manager->Update(0.0f);
    EXPECT_EQ(manager->GetUpdateCount(), queued);
    // The inventory's own record of the group has to be back at zero too, because an item that
    // comes in later takes its cooling from the group.
    EXPECT_EQ(inventory->GetFirstItemCooltimeInfo(0x4)->fCoolTime, 0.0f);
}

TEST_F(IconTest, AnItemIconIsDraggableStacksByItsRecordAndRefusesToBeUsedWhileCooling)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    Listed(201, kSword, 1, 2);
    MakeAvatar();
    PutAvatarIn(3);
    // Without the missing LP the potion would be refused for having nothing to do, and the checks
    // on Use below would fail for the wrong reason.
    Logic_SetLp(avatar, 10, 100); // a potion heals only someone hurt
    auto* potion = static_cast<CQelSobItemIcon*>(IconOf(200));
    EXPECT_TRUE(potion->IsDragAndDropPossible());
    EXPECT_TRUE(Item(200)->IsStackable());
    EXPECT_FALSE(Item(201)->IsStackable());
    EXPECT_FALSE(Item(201)->IsUsePossible()) << "no use record";
    EXPECT_TRUE(Item(200)->IsUsePossible());

    Recorder said({&g_EventSysMsg, &g_EventActionMapItemUse});
    std::vector<SQelEventActionMapItemUse> uses;
    std::vector<std::string> keys;
    said.onMessage = [&](RWS::CMsg& msg) {
        // The two events carry different structures, so the id must be looked at before the data
        // is cast. The structures are copied, as the checks run after the delivery.
        if (msg.Id == g_EventActionMapItemUse)
            uses.push_back(*static_cast<const SQelEventActionMapItemUse*>(msg.pData));
        else
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    EXPECT_TRUE(potion->Use(0xFFFFFFFF));
    // A fatal check, since the lines below index the first element and would read past an empty
    // vector.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].hOwnerSerialId, kAvatar);
    EXPECT_EQ(uses[0].hTargetSerialId, kAvatar) << "a use on oneself names the owner";
    EXPECT_EQ(uses[0].byPlace, 1);
    EXPECT_EQ(uses[0].byPos, 3);
    EXPECT_EQ(uses[0].uiExtraValue, 0xFFFFFFFFu);

    // Use did not cool the icon by itself; this message does. The second Use is then refused with
    // one system message and raises no further request, so uses keeps its single entry.
    CQelSLEventGenerator::SobItemUseAction(kAvatar, 500, 0, nullptr);
    EXPECT_FALSE(potion->Use(0xFFFFFFFF));
    EXPECT_EQ(uses.size(), 1u);
    EXPECT_EQ(keys, (std::vector<std::string>{"GAME_ITEM_NOT_READY_TO_BE_USED"}));
    // The sword has no use record, so it is refused whether or not anything cools. Whatever it may
    // say is left unchecked, because keys was compared before this line.
    EXPECT_FALSE(static_cast<CQelSobItemIcon*>(IconOf(201))->Use(0xFFFFFFFF));
}

// A target whose hurtability the test sets.
class Target : public CQelSob
{
public:
    // Replaces the answer that a real object would work out from its state, so a test can switch
    // between a valid and an invalid target without building a fighting character.
    int CanHurted() override { return hurtable; }
    int hurtable = 1;
};

// Brings the tables that combo and action icons read: two combos, the one skill they refer to and
// five actions. The row ids written here are the ones passed to the create calls in the tests.
class SkillIconTest : public IconTest
{
protected:
    // An ASSERT in here leaves just this function; the fixture that calls it goes on. When a test
    // fails on a missing combo or action, look for an earlier failure from these writes.
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::FindTableSchema;
        // 4294967295 is 0xFFFFFFFF and marks an empty skill slot. Combo 60 has no skill at all and
        // needs 10 EP; combo 61 needs none and has its first skill in the second slot, so the
        // search for it must step over the empty one.
        const vyr_tables::TableData qzb{{"Tblidx", "Icon_Name", "Need_EP", "Cool_Time", "Skill_Tblidx_1", "Skill_Tblidx_2"},
                                        {{"60", "q.png", "10", "20", "4294967295", "4294967295"},
                                         {"61", "q.png", "0", "20", "4294967295", "800"}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_qzb_set_data").string(),
                                                *FindTableSchema("CQZBSetTable"), qzb, kTableKey));
        // The combo's first skill may be used as a super form (0x4) and while spinning (0x20).
        const vyr_tables::TableData skills{{"Tblidx", "Validity_Able", "Skill_Class", "Transform_Use_Info_Bit_Flag"},
                                           {{"800", "1", "1", "24"}}}; // written in hex
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_skill_data").string(), *FindTableSchema("CSkillTable"),
                                                skills, kTableKey));
        // Action type 2 is a social action; the others act by their ETC type.
        const vyr_tables::TableData actions{{"Tblidx", "Action_Type", "Icon_Name", "ETC_Action_Type"},
                                            {{"70", "2", "a.png", "0"},
                                             {"71", "1", "a.png", "2"},
                                             {"72", "1", "a.png", "3"},
                                             {"73", "1", "a.png", "6"},
                                             {"74", "1", "a.png", "1"}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_action_data").string(), *FindTableSchema("CActionTable"),
                                                actions, kTableKey));
    }
};

TEST_F(SkillIconTest, AComboResumesTheServersCoolingAndChecksItsTargetEnergyAndRpInOrder)
{
    MakeAvatar();
    PutAvatarIn(3);
    // The last argument is the cooling still left in milliseconds, as the server would report it.
    // The icon counts elapsed time, so 20 s less 5 s puts it at 15 of 20. The 1 before it is the
    // slot, found again as bySlot in the use event.
    CQelSob* combo = CQelSLEventGenerator::SobQZBSkillCreate(kAvatar, 13, 0xFFFFFFFF, 60, 1, 5000);
    ASSERT_NE(combo, nullptr);
    CQelSobIcon* icon = combo->GetIcon();
    EXPECT_EQ(icon->GetIconState(), ICON_STATE_COOLING);
    EXPECT_FLOAT_EQ(icon->GetCoolingTime(), 15.0f) << "20 s of cooling with 5 s left";
    EXPECT_FLOAT_EQ(icon->GetMaxCoolingTime(), 20.0f);
    EXPECT_TRUE(icon->IsDragAndDropPossible());

    Target target;
    target.SetSerialID(900);
    // The manager is handed the address of a local variable, so the target must be taken out again
    // before the test's scope ends.
    CQelSobManager::GetInstance()->AddObject(4, &target);
    Recorder said({&g_EventSysMsg, &g_EventActionMapQZBUse});
    std::vector<std::string> keys;
    std::vector<SQelEventActionMapQZBUse> uses;
    said.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSysMsg)
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        else
            uses.push_back(*static_cast<const SQelEventActionMapQZBUse*>(msg.pData));
    };
    // From here each refused call fails one check while later ones would fail too: this one also
    // lacks EP and RP, yet only the cooling is reported. That is how the list of keys proves the
    // order of the checks.
    EXPECT_FALSE(icon->Use(900));
    icon->SetIconState(ICON_STATE_USEABLE, 0.0f);
    EXPECT_FALSE(icon->Use(kAvatar));
    // No object with serial 901 was added, so this is the case of a missing target, as opposed to
    // the avatar itself, which exists but may not be chosen.
    EXPECT_FALSE(icon->Use(901));
    target.hurtable = 0;
    EXPECT_FALSE(icon->Use(900));
    target.hurtable = 1;
    EXPECT_FALSE(icon->Use(900));
    // Exactly the 10 EP that combo 60 asks for, so the need is met by equality and the next
    // refusal is about the RP ball.
    Logic_SetEp(avatar, 10, 100);
    EXPECT_FALSE(icon->Use(900));
    Logic_SetRpStock(avatar, 1);
    EXPECT_TRUE(icon->Use(900));
    EXPECT_EQ(keys, (std::vector<std::string>{"GAME_SKILL_NOT_READY_TO_BE_CAST", "GAME_SKILL_INVALID_TARGET_APPOINTED",
                                              "GAME_SKILL_NO_TARGET_APPOINTED", "GAME_CHAR_IS_WRONG_STATE",
                                              "GAME_SKILL_NOT_ENOUGH_EP", "GAME_SKILL_NOT_ENOUGH_RP_BALL"}));
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].hOwnerSerialId, kAvatar);
    EXPECT_EQ(uses[0].hTargetSerialId, 900u);
    EXPECT_EQ(uses[0].hQZBSkillSerialId, combo->GetSerialID());
    EXPECT_EQ(uses[0].bySlot, 1);
    CQelSobManager::GetInstance()->RemoveObject(4, &target);
}

// A transformed avatar uses a combo only when its first skill allows the
// form, and an action not while spinning, rolling or riding; each refusal
// names the form.
TEST_F(SkillIconTest, TheFormTheAvatarHasTakenDecidesWhichCombosAndActionsItMayUse)
{
    MakeAvatar();
    PutAvatarIn(3);
    Logic_SetEp(avatar, 10, 100);
    Logic_SetRpStock(avatar, 1);
    Target target;
    target.SetSerialID(900);
    CQelSobManager::GetInstance()->AddObject(4, &target);
    // Combo 61 is used because it has a skill whose form flags can be checked. Its last argument
    // is 0, so no cooling is left over, and its EP need of 0 leaves the form as the deciding
    // condition.
    CQelSob* combo = CQelSLEventGenerator::SobQZBSkillCreate(kAvatar, 13, 0xFFFFFFFF, 61, 0, 0);
    CQelSob* action = CQelSLEventGenerator::SobActionSkillCreate(14, 0x9200000, 72, 0);
    ASSERT_TRUE(combo && action);
    Recorder said({&g_EventSysMsg});
    std::vector<std::string> keys;
    said.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg); };
    struct Case {
        std::uint8_t form; // 255: none
        const char* comboRefusal;  // null: used
        const char* actionRefusal; // null: used
    };
    // The flags "24" of skill 800 are hexadecimal, 0x20 + 0x4, which lets the combo through in
    // forms 0 and 4. Read as decimal they would be 0x18, two other bits, and both rows would fail.
    // The action follows its own rule: it is refused in form 4, where the combo is allowed.
    const Case cases[] = {
        {255, nullptr, nullptr},
        {0, nullptr, nullptr},
        {1, "GAME_SKILL_CANT_USE_SKILL_WHEN_PURE_GUMERI", nullptr},
        {2, "GAME_SKILL_CANT_USE_SKILL_WHEN_GREAT_VUREVO", nullptr},
        {3, "GAME_SKILL_CANT_USE_SKILL_WHEN_FERVAX", nullptr},
        {4, nullptr, "GAME_SKILL_CANT_USE_SKILL_WHEN_SPINNING_ATTACK"},
        {5, "GAME_SKILL_CANT_USE_SKILL_WHEN_VEHICLE", "GAME_SKILL_CANT_USE_SKILL_WHEN_VEHICLE"},
        {6, "GAME_SKILL_CANT_USE_SKILL_WHEN_ROLLING_ATTACK", "GAME_SKILL_CANT_USE_SKILL_WHEN_ROLLING_ATTACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        sASPECTSTATE aspect{};
        aspect.byAspectStateId = c.form;
        // The whole record is copied, changed in its aspect and written back, so the other fields
        // of the avatar's state survive. The transform is then announced separately, and the
        // assert below confirms that both steps together gave the form wanted.
        sCHARSTATE_BASE state = *avatar->GetServerFullState();
        state.sAspectState = aspect;
        avatar->SetServerFullState(state);
        CQelSLEventGenerator::SobTransform(kAvatar, aspect);
        ASSERT_EQ(Logic_IsTransform(avatar) != 0, c.form != 255);
        for (const auto& [icon, refusal] : {std::pair{combo->GetIcon(), c.comboRefusal},
                                            std::pair{action->GetIcon(), c.actionRefusal}}) {
            keys.clear();
            // Made ready again before every use, so that a cooling left by an earlier case cannot
            // be the reason for a refusal.
            icon->SetIconState(ICON_STATE_USEABLE, 0.0f);
            EXPECT_EQ(icon->Use(900) != 0, refusal == nullptr) << icon->GetClassName();
            // A refusal must give its one message and nothing more, and a use must give none, so a
            // second check that fails silently or loudly would show up here.
            EXPECT_EQ(keys, refusal ? std::vector<std::string>{refusal} : std::vector<std::string>{})
                << icon->GetClassName();
        }
        // Back to the plain form before the next.
        sASPECTSTATE none{};
        // Ends the form through the message alone; the aspect in the server's record is
        // overwritten at the start of the next case.
        none.byAspectStateId = 255;
        CQelSLEventGenerator::SobTransform(kAvatar, none);
    }
    CQelSobManager::GetInstance()->RemoveObject(4, &target);
}

TEST_F(SkillIconTest, AnActionIconIsReadyCoolsForThreeSecondsAndRaisesItsAction)
{
    MakeAvatar();
    PutAvatarIn(3);
    // All five action events are listened to, not just the expected one, so the count of 1 below
    // also rules out an action that raises a second event.
    Recorder said({&g_EventActionMapSocialUse, &g_EventActionMapDice, &g_EventActionFuncBasicAttack,
                   &g_EventActionFuncSitAndStand, &g_EventActionMapPrivateShopOpen, &g_EventSysMsg});
    struct Case {
        std::uint32_t tblidx;
        RWS::CEventId* raised;
    };
    const Case cases[] = {{70, &g_EventActionMapSocialUse},
                          {71, &g_EventActionMapDice},
                          {72, &g_EventActionFuncBasicAttack},
                          {73, &g_EventActionFuncSitAndStand},
                          {74, &g_EventActionMapPrivateShopOpen}};
    std::uint32_t serial = 0x9100000;
    for (const Case& c : cases) {
        CQelSob* action = CQelSLEventGenerator::SobActionSkillCreate(14, ++serial, c.tblidx, 0);
        ASSERT_NE(action, nullptr);
        CQelSobIcon* icon = action->GetIcon();
        EXPECT_EQ(icon->GetIconState(), ICON_STATE_USEABLE);
        // The maximum is already set on a ready icon, before any cooling has begun.
        EXPECT_EQ(icon->GetMaxCoolingTime(), CQelSobActionSkillIcon::kCoolingTime);
        said.got.clear();
        EXPECT_TRUE(icon->Use(0xFFFFFFFF)) << c.tblidx;
        ASSERT_EQ(said.got.size(), 1u) << c.tblidx;
        EXPECT_EQ(said.got[0].id, c.raised->GetRegisteredMsgs()) << c.tblidx;

        icon->SetIconState(ICON_STATE_COOLING, 0.0f);
        said.got.clear();
        EXPECT_FALSE(icon->Use(0xFFFFFFFF));
        EXPECT_EQ(said.Count(g_EventSysMsg), 1) << "not ready while it cools";
        CQelSobManager::GetInstance()->Update(3.0f);
        EXPECT_EQ(icon->GetIconState(), ICON_STATE_USEABLE);
    }
}

// A potion whose two effects would both do nothing is refused, telling each
// full gauge; one that still heals or restores something is used.
TEST_F(IconTest, AnItemThatWouldDoNothingIsRefusedByItsFullGauges)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10); // heals LP and restores EP
    MakeAvatar();
    PutAvatarIn(3);
    std::vector<std::string> keys;
    Recorder said({&g_EventSysMsg, &g_EventActionMapItemUse});
    // Uses are written as the word "use" into the same list as the messages, so one comparison
    // covers what was said, what was used and the order of both.
    said.onMessage = [&](RWS::CMsg& msg) {
        keys.push_back(msg.Id == g_EventSysMsg ? static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg : "use");
    };
    // Full LP with half the EP: one useless effect does not matter as long as the other still does
    // something. With both gauges full the potion is refused with one message per gauge, LP first.
    Logic_SetLp(avatar, 100, 100);
    Logic_SetEp(avatar, 50, 100);
    EXPECT_TRUE(IconOf(200)->Use(0xFFFFFFFF)) << "the EP is not full";
    Logic_SetEp(avatar, 100, 100);
    EXPECT_FALSE(IconOf(200)->Use(0xFFFFFFFF));
    EXPECT_EQ(keys, (std::vector<std::string>{"use", "DST_ITEM_CAN_NOT_USE_MAX_LP", "DST_ITEM_CAN_NOT_USE_MAX_EP"}));
}

// In its last hour a time-limited item warns at once, then every ten minutes.
TEST_F(IconTest, ATimeLimitedItemWarnsEveryTenMinutesOfItsLastHour)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3);
    MakeAvatar();
    CQelSobItemAttr* attr = Item(200)->GetItemAttr();
    attr->m_byDurationType = 1;
    // Two seconds above the first warning. The half second that follows is too short to count
    // down, and the next full one brings the time to 3600, which does not yet belong to the last
    // hour; the warning comes with the second after it.
    attr->m_nRemainTime = 3601;
    Recorder warned({&g_EventFormatSysMsg});
    attr->Update(0.5f);
    EXPECT_EQ(warned.Count(g_EventFormatSysMsg), 0) << "an hour and a second left";
    attr->Update(1.0f);
    EXPECT_EQ(attr->m_nRemainTime, 3600);
    EXPECT_EQ(warned.Count(g_EventFormatSysMsg), 0) << "a whole hour left";
    attr->Update(1.0f);
    EXPECT_EQ(warned.Count(g_EventFormatSysMsg), 1) << "into the last hour";
    for (int i = 0; i < 599; ++i)
        attr->Update(1.0f);
    EXPECT_EQ(warned.Count(g_EventFormatSysMsg), 1);
    // 599 seconds have passed since the first warning. These two steps bring it to 600.5, past the
    // ten minutes, without asking in which of the two the warning comes.
    attr->Update(1.0f);
    attr->Update(0.5f);
    EXPECT_EQ(warned.Count(g_EventFormatSysMsg), 2) << "ten minutes later";
}

} // namespace
