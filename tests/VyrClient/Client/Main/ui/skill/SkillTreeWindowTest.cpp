// The desktop skill tree window on the writer's pages and the demo class's
// tree: the trees it makes for the avatar's class, each node's SP button by
// the learning rules, and the learn request it sends.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/CSkillAbilitySetGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillAbilityUseGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <string>

namespace {

// Holds one avatar, one skill table and the three dialogs that work together on it. The tests
// change attr and pc directly and raise the simulation's messages, then read the dialogs' state
// and the packets caught by sender.
class SkillTreeWindowTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: files are written before they are loaded, the tables and the avatar's
    // class are in place before the window is created, and the dialogs are registered last, once
    // they exist.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The scripts and pages go into the working directory, where the dialogs created further
        // down find them by relative path.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // Standing idle, so its skills can be used.
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            info.sCharState.sCharStateBase.byStateID = 2;
            info.sCharState.sCharStateBase.sAspectState.byAspectStateId = 255;
        });
        // The demo tree's skills: a self-taught strike of two levels, a kick from a book, a wave at level 60.
        // The strike offers knock-down in its first RP bonus slot and a longer keep time in its fourth; its
        // second level adds a shorter cool time in the third.
        const vyr_tables::TableData rows{
            {"Tblidx",
             "Validity_Able",
             "Skill_Class",
             "Skill_Type",
             "Skill_Grade",
             "PC_Class_Bit_Flag",
             "Next_Skill_Tblidx",
             "Self_Train",
             "Require_SP",
             "Require_Train_Level",
             "PC_Class_Change",
             "Require_Skill_Tblidx_Min_1",
             "Require_Skill_Tblidx_Max_1",
             "Require_Skill_Tblidx_Min_2",
             "Require_Skill_Tblidx_Max_2",
             "Note",
             "RP_Effect_1",
             "RP_Effect_2",
             "RP_Effect_3",
             "RP_Effect_4",
             "RP_Effect_5",
             "RP_Effect_6",
             "RP_Effect_Value_4",
             "Transform_Use_Info_Bit_Flag"},
            {{"2010", "1",   "1",   "1",          "1",          "1",          "2011",       "1",
              "2",    "1",   "255", "4294967295", "4294967295", "4294967295", "4294967295", "4294967295",
              "0",    "255", "255", "3",          "255",        "255",        "1.5",        "1"},
             {"2011", "1",   "1",   "1",          "2",          "1",          "4294967295", "1",
              "2",    "1",   "255", "4294967295", "4294967295", "4294967295", "4294967295", "4294967295",
              "0",    "255", "5",   "3",          "255",        "255",        "2.5",        "1"},
             {"2030", "1",   "1",   "1",          "1",          "1",          "4294967295", "0",
              "2",    "1",   "255", "4294967295", "4294967295", "4294967295", "4294967295", "4294967295",
              "255",  "255", "255", "255",        "255",        "255",        "0",          "1"},
             {"2020", "1",   "1",   "2",          "1",          "1",          "4294967295", "1",
              "2",    "60",  "255", "4294967295", "4294967295", "4294967295", "4294967295", "4294967295",
              "255",  "255", "255", "255",        "255",        "255",        "0",          "1"}}};
        // The file name without its ending is what LoadTables asks for below, so the two must be
        // changed together.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_skill_data.rdf",
            vyr_tables::CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CSkillTable"), rows)));
        // The tree reader needs the combo and action tables too, empty here.
        for (const char* schema : {"CQZBSetTable", "CActionTable"})
            ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
                std::string(schema == std::string("CQZBSetTable") ? "table_qzb_set_data" : "table_action_data") +
                    ".rdf",
                vyr_tables::CTableWriter::ToRdf(*vyr_tables::FindTableSchema(schema), {{"Tblidx"}, {}})));
        // The fixture owns the container, while g_pTableContainer only borrows it. TearDown
        // therefore clears the global before it releases the container.
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"},
                                                  {CTableContainer::TABLE_QZB_SET, "table_qzb_set_data"},
                                                  {CTableContainer::TABLE_ACTION, "table_action_data"}}));
        g_pTableContainer = tables.get();
        // The avatar owns its attributes; attr is a borrowed pointer that is good only as long as
        // world lives.
        attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        // Bit 0x01 picks the family whose trees carry the flags 0x1, 0x80 and 0x100. The skill
        // rows above have the same bit, so they belong to its first tree.
        pc.dwClass_Bit_Flag = 0x01;
        // The attributes point at the fixture's own record, so a test that changes pc changes the
        // avatar's class at once.
        attr->m_pPcTbl = &pc;
        // Level 10 lies between the strike's required 1 and the wave's 60, so by default one is in
        // reach and the other is not.
        attr->m_byLevel = 10;
        // Three points pay for one level at 2 SP, and lowering them to 1 is enough to make the
        // strike too dear.
        attr->m_uiSp = 3;
        // Requests made by the dialogs now end up in sender.packets, where the tests compare them
        // byte by byte.
        global->SetGamePacketGenerator(&game);
        // The pointer is stored before Create is checked, so TearDown can still free the window
        // when that check ends SetUp early.
        window = new CSkillCustomizeGui("SkillWindow");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        setter = new CSkillAbilitySetGui("SkillAbilitySetGui");
        ASSERT_EQ(setter->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(setter);
        user = new CSkillAbilityUseGui("SkillAbilityUseGui");
        ASSERT_EQ(user->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(user);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // Registration ties the id to the dialog's switch function. The tests' IsOpenDialog and
        // CloseDialog calls go by this id, and so do the bonus dialogs when they open themselves.
        dialogs->RegistDialog(CSkillCustomizeGui::kDialogId, window, &CSkillCustomizeGui::SwitchDialog);
        dialogs->RegistDialog(CSkillAbilitySetGui::kDialogId, setter, &CSkillAbilitySetGui::SwitchDialog);
        dialogs->RegistDialog(CSkillAbilityUseGui::kDialogId, user, &CSkillAbilityUseGui::SwitchDialog);
    }
    // Undoes SetUp from the top down: dialogs first, then the globals they use, then the tables
    // and the avatar, and the base fixture last.
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so a dialog may never have
        // been made and its pointer may still be null.
        for (CQelPLGui* gui : std::initializer_list<CQelPLGui*>{user, setter}) {
            if (!gui)
                continue;
            // A dialog leaves the manager's list before it is destroyed and deleted; otherwise the
            // manager would keep a dangling pointer.
            CQelPLGuiManager::GetInstance()->RemoveGui(gui);
            gui->Destroy();
            delete gui;
        }
        if (window) {
            CQelPLGuiManager::GetInstance()->RemoveGui(window);
            window->Destroy();
            delete window;
        }
        // The generator is a member of this fixture, so the global pointer to it must be gone
        // before the fixture is.
        global->SetGamePacketGenerator(nullptr);
        g_pTableContainer = nullptr;
        tables.reset();
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Looks in the first tree only, which holds all the demo skills. The window builds its trees
    // on first opening, so SwitchDialog(true) has to come before this call.
    CSkillCustomizeItem* Item(TBLIDX tblidx) { return window->GetGroup(0)->GetItem(tblidx); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Points into the avatar that world owns, so it dangles after world is reset.
    CQelSobAvatarAttr* attr = nullptr;
    // Referenced by the avatar's attributes through m_pPcTbl, so it has to outlive world; TearDown
    // resets world while this member still exists.
    sPC_TBLDAT pc{};
    // Declared before game, which takes its address: members are built in this order and destroyed
    // in reverse, so game never holds a dead sender.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // The three dialogs are raw pointers that TearDown deletes; null means not created.
    CSkillCustomizeGui* window = nullptr;
    CSkillAbilitySetGui* setter = nullptr;
    CSkillAbilityUseGui* user = nullptr;
    // The strike learned into slot 1, through the message the server's notice raises.
    CQelSob* LearnStrike()
    {
        // The arguments are the owner's serial, the slot and the skill's table index. The next
        // line reads slot 1 straight away, so the skill container must have handled the event by
        // the time this call returns.
        CQelSLEventGenerator::SobSkillAdd(world->avatar->GetSerialID(), 1, 2010);
        return world->avatar->GetSkillContainer()->GetSkill(1);
    }
};

} // namespace

// The window makes nothing until it is first opened. The class flags of its groups then follow the
// family of class bit 0x01, and the fourth group has no class bit.
TEST_F(SkillTreeWindowTest, OpeningBuildsTheClassTreesFromTheirScripts)
{
    ASSERT_FALSE(window->IsGenerated());
    window->SwitchDialog(true);
    ASSERT_TRUE(window->IsGenerated());
    EXPECT_EQ(window->GetGroup(0)->GetClassBit(), 0x1u) << "the first fighter's tree";
    EXPECT_EQ(window->GetGroup(1)->GetClassBit(), 0x80u);
    EXPECT_EQ(window->GetGroup(2)->GetClassBit(), 0x100u);
    EXPECT_EQ(window->GetGroup(3)->GetClassBit(), 0u);
    // The table has four rows but the tree three items: 2011 is the second level of 2010 and
    // shares its node.
    EXPECT_EQ(window->GetGroup(0)->GetItems().size(), 3u) << "the strike, the kick and the wave";
    EXPECT_TRUE(window->GetGroup(1)->GetItems().empty()) << "the second classes' scripts are not written";
    EXPECT_EQ(window->GetShownGroup(), 0);
    EXPECT_TRUE(window->GetGroup(0)->GetContainer()->IsVisible());
    EXPECT_FALSE(window->GetGroup(3)->GetContainer()->IsVisible());
    // Changing the tab only switches which group's container is visible, so the old one must be
    // hidden as the new one appears.
    window->OnTabChanged(3, 0);
    EXPECT_FALSE(window->GetGroup(0)->GetContainer()->IsVisible());
    EXPECT_TRUE(window->GetGroup(3)->GetContainer()->IsVisible());
    window->SwitchDialog(false);
}

// The button is enabled only when points, level and class are all met. Each refusing row breaks
// exactly one of them, so the three flags show which rule refused.
TEST_F(SkillTreeWindowTest, EachSPButtonFollowsTheLearningRules)
{
    window->SwitchDialog(true);
    // The first four values go into the avatar; the rest are the button state expected and the
    // three rule results, kept as integers because stSkillUpgradeInfo is compared with 0 and 1.
    struct Row {
        const char* name;
        TBLIDX skill;
        unsigned sp;
        std::uint8_t level;
        std::uint32_t classBits;
        bool enabled;
        std::int32_t spEnough, levelMet, classMet;
    };
    const Row rows[] = {
        {"the strike, all met", 2010, 3, 10, 0x01, true, 1, 1, 1},
        {"the strike without points", 2010, 1, 10, 0x01, false, 0, 1, 1},
        {"the strike for another class", 2010, 3, 10, 0x02, false, 1, 1, 0},
        {"the wave below its level", 2020, 3, 10, 0x01, false, 1, 0, 1},
        {"the wave at its level", 2020, 3, 60, 0x01, true, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The fields are written directly and raise no message, so nothing is refreshed until
        // CheckSkillUpgrade is called below.
        attr->m_uiSp = r.sp;
        attr->m_byLevel = r.level;
        // The trees were built at opening and stay as they are, so the strike can still be looked
        // up after the class has changed.
        pc.dwClass_Bit_Flag = r.classBits;
        CSkillCustomizeItem* item = Item(r.skill);
        ASSERT_NE(item, nullptr);
        // Recomputes the upgrade info, the button and the frame together; all the checks below
        // read what this call left behind.
        item->CheckSkillUpgrade();
        gui::CButton* sp = item->GetNode()->GetSPButton();
        ASSERT_NE(sp, nullptr);
        EXPECT_EQ(sp->IsClickEnable() != 0, r.enabled);
        EXPECT_EQ(item->IsLearnableFrameShown(), r.enabled) << "a learnable skill not learned yet is framed";
        const stSkillUpgradeInfo& info = item->GetUpgradeInfo();
        EXPECT_EQ(info.bLearned, 0);
        // The cost comes from Require_SP, which is 2 for both skills, so 1 point is too few and 3
        // are enough.
        EXPECT_EQ(info.uiNeedSP, 2u);
        EXPECT_EQ(info.bEnoughSP, r.spEnough);
        EXPECT_EQ(info.bEnoughAvatarLevel, r.levelMet);
        EXPECT_EQ(info.bClassAllowed, r.classMet);
    }
    ASSERT_NE(Item(2030), nullptr);
    // The kick is not self-taught and has no next level, the two cases that give a skill node its
    // SP button, so the pointer itself is null, not a disabled button.
    EXPECT_EQ(Item(2030)->GetNode()->GetSPButton(), nullptr) << "a book skill of one level has nothing to learn here";
    window->SwitchDialog(false);
}

// The click goes through the item's own handler, and the request is read from the recording
// sender. Nothing answers it, so the strike stays unlearned here.
TEST_F(SkillTreeWindowTest, TheStrikesSPButtonAsksToLearnIt)
{
    window->SwitchDialog(true);
    CSkillCustomizeItem* strike = Item(2010);
    ASSERT_NE(strike, nullptr);
    strike->CheckSkillUpgrade();
    strike->OnSPButtonClick(strike->GetNode()->GetSPButton());
    // Fatal, because the next line reads the first packet.
    ASSERT_EQ(sender.packets.size(), 1u);
    // The last four bytes are the skill's table index, low byte first: 0xDA + 0x07 * 256 = 218 +
    // 1792 = 2010. An unlearned skill has no slot yet, so the table index has to name it.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xCD, 0x0F, 0xDA, 0x07, 0, 0}));
    window->SwitchDialog(false);
}

// The same button sends a different request once the skill is learned: an upgrade by slot instead
// of a learn request by table index.
TEST_F(SkillTreeWindowTest, ALearnedStrikeLightsItsNodeAndAsksToLevelUp)
{
    window->SwitchDialog(true);
    // The window must already be open with its tree built, so that the message raised here finds
    // the strike's item and updates it without a call to CheckSkillUpgrade.
    ASSERT_NE(LearnStrike(), nullptr);
    CSkillCustomizeItem* strike = Item(2010);
    ASSERT_NE(strike, nullptr);
    ASSERT_NE(strike->GetSobIcon(), nullptr) << "the skill-added update placed it";
    EXPECT_TRUE(strike->GetNode()->IsLearnedLook());
    ASSERT_EQ(strike->GetNode()->GetLines().size(), 1u);
    EXPECT_TRUE(strike->GetNode()->GetLines()[0]->IsActive()) << "its option line to the kick";
    EXPECT_NE(strike->GetNode()->GetRPButton()->IsClickEnable(), 0);
    EXPECT_EQ(strike->GetUpgradeInfo().bLearned, 1);
    // The second level costs 2 SP and needs level 1, which the fixture's 3 SP and level 10 cover.
    EXPECT_NE(strike->GetNode()->GetSPButton()->IsClickEnable(), 0) << "its second level is within reach";
    // The frame marks skills not learned yet, so it goes out although the button stays enabled.
    EXPECT_FALSE(strike->IsLearnableFrameShown());
    strike->OnSPButtonClick(strike->GetNode()->GetSPButton());
    // A count of one also shows that learning through the message sent no request of its own.
    ASSERT_EQ(sender.packets.size(), 1u);
    // The last byte is the slot LearnStrike used. It replaces the four byte table index of the
    // learn request.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xCF, 0x0F, 1})) << "the upgrade of slot 1";
    window->SwitchDialog(false);
}

// Follows the setting dialog from Setup through Choose to OnClickedAccept: the skill's table rows
// fill the positions, a choice changes only the dialog, and accepting sends it and closes the
// dialog.
TEST_F(SkillTreeWindowTest, TheRPBonusSettingShowsTheSkillsBonusesAndSendsTheChoice)
{
    window->SwitchDialog(true);
    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    // An RP button in the left half and upper half: the dialog opens 40 to its right, 20 below.
    setter->Setup(100, 100, skill->GetIcon());
    ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CSkillAbilitySetGui::kDialogId));
    EXPECT_EQ(setter->GetRoot()->GetScreenRect().left, 140);
    EXPECT_EQ(setter->GetRoot()->GetScreenRect().top, 120);
    EXPECT_EQ(setter->GetSkillSlot(), 1);
    // Knock-down at position 0, the keep time at 3; the cool time only the next level offers, at 2.
    struct Place {
        // The position counts from 0, one below the number in the RP_Effect column, while the type
        // is the value in that column and also picks the button.
        int position;
        std::uint8_t type;
        bool clickable;
    };
    // Position 2 is empty in 2010 and holds type 5 in 2011, so its button is visible as a preview
    // but cannot be clicked. Positions 0 and 3 are filled in the learned level and can be chosen.
    for (const Place& p : {Place{0, 0, true}, Place{2, 5, false}, Place{3, 3, true}}) {
        SCOPED_TRACE(p.position);
        EXPECT_EQ(setter->GetIconPos(p.position).byType, p.type);
        gui::CButton* button = setter->GetTypeButton(p.type);
        EXPECT_TRUE(button->IsVisible());
        EXPECT_EQ(button->IsClickEnable() != 0, p.clickable);
    }
    // The learned level's amount counts: 2010 has 1.5 in RP_Effect_Value_4, and the 2.5 belongs to
    // 2011.
    EXPECT_FLOAT_EQ(setter->GetIconPos(3).fValue, 1.5f);
    // RP_Effect_2 is 255 in both levels, so this position stays empty.
    EXPECT_EQ(setter->GetIconPos(1).byType, CSkillAbilitySetGui::kNone);
    EXPECT_FALSE(setter->GetTypeButton(1)->IsVisible()) << "no slot offers the added result";
    EXPECT_EQ(setter->GetManual()->IsClickEnable(), 0) << "a new skill is set by hand";
    // Each choice frees the other two and marks itself.
    struct Choice {
        // A choice is a type and an automatic flag together. kNone appears twice, with 1 for no
        // bonus and with 0 for setting by hand, so the type alone cannot tell these two apart.
        const char* name;
        std::uint8_t type;
        int automatic;
        bool manualClickable, disableClickable, focus;
    };
    // The order matters: the keep time comes last, and the focus position and the accepted packet
    // below are those of this last choice.
    for (const Choice& c : {Choice{"no bonus", CSkillAbilitySetGui::kNone, 1, true, false, false},
                            Choice{"by hand", CSkillAbilitySetGui::kNone, 0, false, true, false},
                            Choice{"the keep time", 3, 1, true, true, true}}) {
        SCOPED_TRACE(c.name);
        setter->Choose(c.type, c.automatic);
        // The button of the current choice is disabled and the other one enabled. With a bonus
        // type chosen both can be clicked, and the focus marks the bonus instead.
        EXPECT_EQ(setter->GetManual()->IsClickEnable() != 0, c.manualClickable);
        EXPECT_EQ(setter->GetDisable()->IsClickEnable() != 0, c.disableClickable);
        EXPECT_EQ(setter->GetFocus()->IsVisible(), c.focus);
    }
    EXPECT_EQ(setter->GetFocus()->GetPosition().left, 12) << "over the keep time at (12, 92)";
    EXPECT_EQ(setter->GetFocus()->GetPosition().top, 92);
    // Until now the choices have only changed the dialog. The single packet below shows that
    // Choose sends nothing, even after three calls.
    setter->OnClickedAccept(nullptr);
    ASSERT_EQ(sender.packets.size(), 1u);
    // After the first two bytes come slot 1, then 3 for the keep time and 1 for automatic, as
    // given to Choose.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xD0, 0x0F, 1, 3, 1}));
    // Accepting closes the dialog as well, so the test does not have to.
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CSkillAbilitySetGui::kDialogId));
    window->SwitchDialog(false);
}

// The row is opened from the skill's icon and needs no open tree window. A press picks the bonus
// whose number it names, and time without a choice closes the row.
TEST_F(SkillTreeWindowTest, TheRPBonusRowTakesANumberKeyWithinTwoSeconds)
{
    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    // Builds the key by hand: m_nCode is the character and m_nID tells a press from a repeat.
    const auto key = [](int code, int id) {
        CKey k;
        k.m_nID = id;
        k.m_nCode = code;
        return k;
    };
    struct Row {
        // The waited time is handed to Update directly, so the two seconds pass without any real
        // waiting. chosen and open are separate because a chosen row stays open for the moment.
        const char* name;
        std::vector<std::pair<int, int>> keys; // code, 1 press or 2 repeat
        float waited;
        bool chosen, open;
    };
    // Key 4 maps to position 3, where 2010 offers the keep time, and key 2 to position 1, which is
    // empty. The repeat row uses key 1, which would be valid as a press, so only its id can be the
    // cause of the refusal.
    const Row rows[] = {
        {"key 4 takes the keep time", {{'4', 1}}, 0.0f, true, true},
        {"key 2 offers nothing", {{'2', 1}}, 0.0f, false, true},
        {"a repeat is not a press", {{'1', 2}}, 0.0f, false, true},
        {"nothing within two seconds", {}, 2.1f, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Opens the row afresh for each case, since a choice or the elapsed time of the case
        // before would otherwise carry over.
        user->Select(skill->GetIcon());
        ASSERT_TRUE(user->IsRowOpen());
        // Slots 1 and 4 offer a bonus: four positions wide.
        EXPECT_EQ(user->GetRoot()->GetWidth(), 280);
        // An icon's place is that of its bonus slot, not its rank among the filled ones: the
        // second bonus offered stands at place 3 and leaves places 1 and 2 free, so its label is
        // 4.
        EXPECT_EQ(user->GetIcon(0).GetPosition(), 0);
        EXPECT_EQ(user->GetIcon(3).GetPosition(), 3);
        EXPECT_EQ(user->GetIcon(3).GetLabel()->GetText(), L"4");
        for (const auto& [code, id] : r.keys)
            user->OnCaptureKeyDown(nullptr, nullptr, key(code, id));
        // Runs even with 0.0 seconds, so the keys are judged after an update. With 2.1 seconds the
        // limit is passed and the row closes without a choice.
        user->Update(r.waited);
        EXPECT_EQ(user->IsChosen(), r.chosen);
        EXPECT_EQ(CDialogManager::GetInstance()->IsOpenDialog(CSkillAbilityUseGui::kDialogId) != 0, r.open);
        // Closes what the first three cases leave open, so the next Select starts from a closed
        // dialog.
        CDialogManager::GetInstance()->CloseDialog(CSkillAbilityUseGui::kDialogId);
    }
}

// Each bonus's number stands at the top left of its icon, 70 pixels a place, on the chosen row and on the
// automatic one alike.
TEST_F(SkillTreeWindowTest, TheRPBonusNumbersStandAtTheirIconsTopLeft)
{
    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    // The icon index picks the label and left is where it must stand. In the chosen row they are
    // linked, 3 * 70 = 210. The automatic bonus is shown alone, so icon 2 stands at 0 and not at
    // 140.
    const struct {
        const char* what;
        bool automatic;
        int icon, left;
    } rows[] = {
        {"the chosen row's first place", false, 0, 0},
        {"the chosen row's fourth place", false, 3, 210},
        {"the automatic bonus", true, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Both ways go through the event generator and not through the dialog's own methods, so
        // the check below also shows that the events open it.
        if (row.automatic)
            CVyrEventGenerator::RpBonusAuto(static_cast<std::uint8_t>(row.icon));
        else
            CVyrEventGenerator::RpBonusSelect(skill->GetIcon());
        ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CSkillAbilityUseGui::kDialogId));
        const CRectangle at = user->GetIcon(row.icon).GetLabel()->GetPosition();
        EXPECT_EQ(at.left, row.left);
        EXPECT_EQ(at.top, 0);
        EXPECT_EQ(at.GetWidth(), 20);
        EXPECT_EQ(at.GetHeight(), 30);
        // The two modes use the same dialog, so it is closed before the next row opens it in its
        // own mode.
        CDialogManager::GetInstance()->CloseDialog(CSkillAbilityUseGui::kDialogId);
    }
}

// The item measures the hold itself: the mouse press starts it and Update adds up the time. No
// release is sent, so the row can only come from the holding.
TEST_F(SkillTreeWindowTest, AHeldRightPressOnALearnedSkillAsksForItsRPBonus)
{
    window->SwitchDialog(true);
    ASSERT_NE(LearnStrike(), nullptr);
    CSkillCustomizeItem* strike = Item(2010);
    ASSERT_NE(strike, nullptr);
    CKey right;
    // Mouse buttons are told apart by m_nID, with 1 for the right and 0 for the left one.
    right.m_nID = 1;
    strike->OnIconMouseDown(right);
    // 1 means the button is down over the icon, and 0 that no press is pending.
    ASSERT_EQ(strike->GetRightPress(), 1);
    // Two steps of 0.3 seconds set the bounds: 0.3 is too short, and 0.6 in total is enough.
    strike->Update(0.3f);
    EXPECT_FALSE(user->IsRowOpen()) << "not yet held long enough";
    strike->Update(0.3f);
    // LearnStrike leaves the bonus on manual, which is why the row of choices opens here.
    EXPECT_TRUE(user->IsRowOpen()) << "a skill set by hand asks which bonus";
    EXPECT_EQ(strike->GetRightPress(), 0) << "the release then uses nothing";
    user->SwitchDialog(false);
    window->SwitchDialog(false);
}

// The pointer over a node: its tooltip by what is learned, the SP button's
// learning tooltip, the focus frame, and the icon pressed in while the
// button is down over it.
TEST_F(SkillTreeWindowTest, ThePointerOverANodeShowsItsTooltipFocusAndPressedIcon)
{
    // The test creates this manager for itself and deletes it at the end, after the window has
    // given its tooltip back.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    window->SwitchDialog(true);
    // The kick is never learned in this test, so its tooltip is the one for skills still to learn.
    CSkillCustomizeItem* kick = Item(2030);
    ASSERT_NE(kick, nullptr);
    kick->OnIconMouseEnter(nullptr);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_NOTLEARN_SKILL);
    // The tooltip belongs to the dialog that asked for it, recorded by its id; 255 means that
    // nobody holds one.
    EXPECT_EQ(info->GetRequestGui(), CSkillCustomizeGui::kDialogId);
    EXPECT_TRUE(kick->IsFocusShown());
    kick->OnIconMouseLeave(nullptr);
    EXPECT_EQ(info->GetRequestGui(), 255);
    EXPECT_FALSE(kick->IsFocusShown());

    ASSERT_NE(LearnStrike(), nullptr);
    CSkillCustomizeItem* strike = Item(2010);
    // The same handler now picks the tooltip of a learned skill, because the strike was learned
    // just before.
    strike->OnIconMouseEnter(nullptr);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_SKILL);
    // The SP button takes the tooltip over while the pointer is still on the node, and leaving the
    // button clears it altogether without bringing the icon's back.
    strike->OnSPButtonEnter(nullptr);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_SKILL_UPGRADE);
    strike->OnSPButtonLeave(nullptr);
    EXPECT_EQ(info->GetRequestGui(), 255);

    CKey right;
    right.m_nID = 1;
    strike->OnIconMouseDown(right);
    EXPECT_TRUE(strike->IsPressedLook());
    // The pressed look draws the icon 2 pixels in; 0 is its normal size.
    EXPECT_EQ(strike->GetNode()->GetIconInset(), 2);
    strike->OnIconMouseLeave(nullptr);
    EXPECT_EQ(strike->GetNode()->GetIconInset(), 0) << "drawn normal while the pointer is away";
    // State 2 keeps the press in mind while the pointer is away. Coming back turns it into 1 again
    // and restores the inset, so leaving does not cancel the press.
    EXPECT_EQ(strike->GetRightPress(), 2);
    strike->OnIconMouseEnter(nullptr);
    EXPECT_EQ(strike->GetNode()->GetIconInset(), 2);
    EXPECT_EQ(strike->GetRightPress(), 1);
    CKey left;
    left.m_nID = 0;
    // The right button is still held from before, so this second press cancels both, and the
    // pressed look goes with them.
    strike->OnIconMouseDown(left);
    EXPECT_EQ(strike->GetRightPress(), 0) << "both buttons down is no click";
    EXPECT_EQ(strike->GetLeftPress(), 0);
    EXPECT_FALSE(strike->IsPressedLook());
    // Cancelling the press does not touch the tooltip, since the pointer is still on the icon.
    // This also gives the closing below something to clear.
    EXPECT_EQ(info->GetRequestGui(), CSkillCustomizeGui::kDialogId);
    window->SwitchDialog(false);
    EXPECT_EQ(info->GetRequestGui(), 255) << "closing the window takes its tooltip";
    CInfoWndManager::DeleteInstance();
}

// A left click picks a learned skill up for the quick slots and marks it;
// the drag's end takes the mark away; a second click on it puts it back.
TEST_F(SkillTreeWindowTest, ALeftClickPicksALearnedSkillUpAndTheDragsEndUnmarksIt)
{
    // Created for this test only; the items hand their picked up icon to this manager, and it is
    // deleted again once the window is closed.
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    window->SwitchDialog(true);
    CKey left;
    left.m_nID = 0;
    CSkillCustomizeItem* kick = Item(2030);
    // A click is a press and a release on the same icon, so both are sent. The kick has no learned
    // skill behind it, and the click must pick up nothing.
    kick->OnIconMouseDown(left);
    kick->OnIconMouseUp(left);
    EXPECT_FALSE(drag->IsPickedUp()) << "a skill not learned stays";

    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    CSkillCustomizeItem* strike = Item(2010);
    strike->OnIconMouseDown(left);
    strike->OnIconMouseUp(left);
    ASSERT_TRUE(drag->IsPickedUp());
    // The drag carries the serial of the skill's object, not its table index.
    EXPECT_EQ(drag->GetSrcSerial(), skill->GetSerialID());
    EXPECT_EQ(drag->GetSrcPlace(), 7u);
    EXPECT_TRUE(strike->IsPickedUpShown());
    // The same two calls now meet a running drag and end it, and the mark on the item must vanish
    // together with the drag.
    strike->OnIconMouseDown(left);
    strike->OnIconMouseUp(left);
    EXPECT_FALSE(drag->IsPickedUp()) << "clicked again, the drag ends";
    EXPECT_FALSE(strike->IsPickedUpShown());
    window->SwitchDialog(false);
    // Comes after the window is closed, so no open item can still reach the manager.
    CIconMoveManager::DeleteInstance();
}

// The cooling sweep and the selection movie follow the simulation's messages
// for the skill's object; a serial nobody knows changes nothing.
TEST_F(SkillTreeWindowTest, CoolingAndSelectionFollowTheSkillsMessages)
{
    // The sweep's surface, a slot mark of the game's common page.
    ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf"));
    window->SwitchDialog(true);
    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    CSkillCustomizeItem* strike = Item(2010);
    // Hands the message straight to the window's handler. The payload lives on the lambda's stack,
    // which is enough because HandleEvents is finished before it goes away.
    const auto cooling = [&](std::uint32_t serial, int start) {
        SQelEventSobCooling payload{serial, start};
        RWS::CMsg msg(g_EventSobCooling, &payload);
        window->HandleEvents(msg);
    };
    cooling(skill->GetSerialID(), 1);
    EXPECT_TRUE(strike->IsCooling());
    // The unknown serial comes with a stop, so the sweep would end here if the item ignored whose
    // message it is.
    cooling(0xBADu, 0);
    EXPECT_TRUE(strike->IsCooling());
    cooling(skill->GetSerialID(), 0);
    EXPECT_FALSE(strike->IsCooling());

    // The payload must stay alive as long as the message is used, and this message is sent twice.
    SQelEventSkillSelectMode on{true, skill->GetSerialID()};
    RWS::CMsg selectOn(g_EventSkillSelectMode, &on);
    window->HandleEvents(selectOn);
    EXPECT_NE(strike->GetSelectEffect(), nullptr);
    // Repeating the message must leave the running effect in place.
    window->HandleEvents(selectOn);
    EXPECT_NE(strike->GetSelectEffect(), nullptr) << "a second one is not made";
    // The off message names the same serial, and the effect pointer must then be null again, not
    // merely hidden.
    SQelEventSkillSelectMode off{false, skill->GetSerialID()};
    RWS::CMsg selectOff(g_EventSkillSelectMode, &off);
    window->HandleEvents(selectOff);
    EXPECT_EQ(strike->GetSelectEffect(), nullptr);
    window->SwitchDialog(false);
}

// The setting dialog's tooltips under the pointer: a bonus with its amount,
// knock-down without one, the manual and disable choices, nothing elsewhere.
TEST_F(SkillTreeWindowTest, TheRPBonusSettingNamesTheBonusUnderThePointer)
{
    // The texts are loaded before any tooltip is asked for. The %s in the keep time's text takes
    // the bonus amount.
    LoadTexts({{"DST_SKILL_RPBONUS_TOOLTIP_KNOCKDOWN", L"Derriba"},
               {"DST_SKILL_RPBONUS_TOOLTIP_KEEPTIME_PLUS", L"Dura %s s más"},
               {"DST_SKILL_RPBONUS_TOOLTIP_MANUAL", L"A mano"},
               {"DST_SKILL_RPBONUS_TOOLTIP_INVALID", L"Sin bono"}});
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    window->SwitchDialog(true);
    CQelSob* skill = LearnStrike();
    ASSERT_NE(skill, nullptr);
    // Places the dialog and fills its bonuses. The rectangles below are screen positions, so they
    // can only be read after this call.
    setter->Setup(100, 100, skill->GetIcon());
    // Points 5 pixels inside the rectangle's top left corner, so the position is on the button and
    // not on its edge.
    const auto over = [&](const CRectangle& r) { setter->OnMouseMove(0, r.left + 5, r.top + 5); };
    struct Row {
        const char* name;
        CRectangle at;
        const wchar_t* text;
    };
    // The keep time's 1.5 from the table appears as 1.50, with two decimals. Knock-down's text has
    // no place for an amount and stays as it is.
    const Row rows[] = {
        {"knock-down", setter->GetTypeButton(0)->GetScreenRect(), L"Derriba"},
        {"the keep time and its amount", setter->GetTypeButton(3)->GetScreenRect(), L"Dura 1.50 s más"},
        {"by hand", setter->GetManual()->GetScreenRect(), L"A mano"},
        {"no bonus", setter->GetDisable()->GetScreenRect(), L"Sin bono"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        over(r.at);
        EXPECT_EQ(info->GetRequestGui(), CSkillAbilitySetGui::kDialogId);
        EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT);
        EXPECT_EQ(setter->GetTooltip(), r.text);
    }
    // The dialog opened at (140, 120), so the point (2, 2) lies outside all its buttons.
    setter->OnMouseMove(0, 2, 2);
    EXPECT_EQ(info->GetRequestGui(), 255) << "away from the dialog's choices";
    // Brings a tooltip up again, since the move before cleared it; otherwise closing would have
    // nothing to take away.
    over(setter->GetTypeButton(0)->GetScreenRect());
    CDialogManager::GetInstance()->CloseDialog(CSkillAbilitySetGui::kDialogId);
    EXPECT_EQ(info->GetRequestGui(), 255) << "closing takes its tooltip";
    window->SwitchDialog(false);
    CInfoWndManager::DeleteInstance();
}

namespace {

// The wheel scrolls the tree under the pointer, unless another window stands over the tree there.
TEST_F(SkillTreeWindowTest, TheWheelScrollsTheTreeOnlyWhereNothingCoversIt)
{
    // Opening comes first, as the tree's place on the screen and its scroll bar are read from the
    // open window.
    window->SwitchDialog(true);
    gui::CScrollBar* scroll = window->GetScroll();
    // The range is set by hand, so the expected values do not depend on how tall the demo tree is.
    scroll->SetRange(0, 200);
    const CRectangle tree = window->GetComponent("dlgSkill")->GetScreenRect();
    CPos inside(tree.left + 10, tree.top + 10);
    // The cover dialog needs a page file of its own, 60 by 60, and it must exist before Create.
    dlgtest::WriteDialogPage("gui\\Plain.frm", 60, 60);
    dlgtest::PlainDialog cover("Cover");
    ASSERT_EQ(cover.Create(), 1);
    // With its corner on the tree's corner, the 60 by 60 cover contains the pointer 10 pixels in.
    cover.SetPosition(tree.left, tree.top);
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Each row starts at 30. A turn of 120 moves the tree up by 12 to 18, a turn of -5 is too
    // small to move it, and 600 asks for more than the 30 left and stops at 0. With the cover
    // shown, the same 120 changes nothing.
    const struct {
        const char* what;
        bool covered;
        short delta;
        int value;
    } rows[] = {
        {"the tree under the pointer", false, 120, 18},
        {"a small turn", false, -5, 30},
        {"past the top", false, 600, 0},
        {"a window over the tree", true, 120, 30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The cover is hidden again for uncovered rows, and when shown it is also raised, so that
        // it really stands above the tree.
        cover.Show(r.covered);
        if (r.covered)
            cover.GetRoot()->Raise();
        // Back to 30 before every turn, so the rows do not build on each other.
        scroll->SetValue(30, 0);
        // Raises the manager's wheel signal directly, with the turn and the pointer position, as
        // no real mouse is involved.
        manager->SigCaptureWheelMove().Call(0, r.delta, inside);
        EXPECT_EQ(scroll->GetValue(), r.value);
    }
    // The cover is a local object, so it is destroyed here, while the manager and the window still
    // exist.
    cover.Destroy();
    window->SwitchDialog(false);
}

} // namespace
