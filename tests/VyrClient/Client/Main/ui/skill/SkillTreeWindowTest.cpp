// The desktop skill tree window on the writer's pages and the demo class's
// tree: the trees it makes for the avatar's class, each node's SP button by
// the learning rules, and the learn request it sends.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <string>

namespace {

class SkillTreeWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteGameSet("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The demo tree's skills: a self-taught strike of two levels, a kick from a book, a wave at level 60.
        const vyr_tables::TableData rows{
            {"Tblidx", "Validity_Able", "Skill_Class", "Skill_Type", "Skill_Grade", "PC_Class_Bit_Flag",
             "Next_Skill_Tblidx", "Self_Train", "Require_SP", "Require_Train_Level", "PC_Class_Change",
             "Require_Skill_Tblidx_Min_1", "Require_Skill_Tblidx_Max_1", "Require_Skill_Tblidx_Min_2",
             "Require_Skill_Tblidx_Max_2", "Note"},
            {{"2010", "1", "1", "1", "1", "1", "2011", "1", "2", "1", "255", "4294967295", "4294967295", "4294967295",
              "4294967295", "4294967295"},
             {"2011", "1", "1", "1", "2", "1", "4294967295", "1", "2", "1", "255", "4294967295", "4294967295",
              "4294967295", "4294967295", "4294967295"},
             {"2030", "1", "1", "1", "1", "1", "4294967295", "0", "2", "1", "255", "4294967295", "4294967295",
              "4294967295", "4294967295", "4294967295"},
             {"2020", "1", "1", "2", "1", "1", "4294967295", "1", "2", "60", "255", "4294967295", "4294967295",
              "4294967295", "4294967295", "4294967295"}}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_skill_data.rdf", vyr_tables::CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CSkillTable"), rows)));
        // The tree reader needs the combo and action tables too, empty here.
        for (const char* schema : {"CQZBSetTable", "CActionTable"})
            ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
                std::string(schema == std::string("CQZBSetTable") ? "table_qzb_set_data" : "table_action_data") + ".rdf",
                vyr_tables::CTableWriter::ToRdf(*vyr_tables::FindTableSchema(schema), {{"Tblidx"}, {}})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"},
                                                  {CTableContainer::TABLE_QZB_SET, "table_qzb_set_data"},
                                                  {CTableContainer::TABLE_ACTION, "table_action_data"}}));
        g_pTableContainer = tables.get();
        attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        pc.dwClass_Bit_Flag = 0x01;
        attr->m_pPcTbl = &pc;
        attr->m_byLevel = 10;
        attr->m_uiSp = 3;
        global->SetGamePacketGenerator(&game);
        window = new CSkillCustomizeGui("SkillWindow");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    void TearDown() override
    {
        if (window) {
            CQelPLGuiManager::GetInstance()->RemoveGui(window);
            window->Destroy();
            delete window;
        }
        global->SetGamePacketGenerator(nullptr);
        g_pTableContainer = nullptr;
        tables.reset();
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    CSkillCustomizeItem* Item(TBLIDX tblidx) { return window->GetGroup(0)->GetItem(tblidx); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CQelSobAvatarAttr* attr = nullptr;
    sPC_TBLDAT pc{};
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CSkillCustomizeGui* window = nullptr;
};

} // namespace

TEST_F(SkillTreeWindowTest, OpeningBuildsTheClassTreesFromTheirScripts)
{
    ASSERT_FALSE(window->IsGenerated());
    window->SwitchDialog(true);
    ASSERT_TRUE(window->IsGenerated());
    EXPECT_EQ(window->GetGroup(0)->GetClassBit(), 0x1u) << "the first fighter's tree";
    EXPECT_EQ(window->GetGroup(1)->GetClassBit(), 0x80u);
    EXPECT_EQ(window->GetGroup(2)->GetClassBit(), 0x100u);
    EXPECT_EQ(window->GetGroup(3)->GetClassBit(), 0u);
    EXPECT_EQ(window->GetGroup(0)->GetItems().size(), 3u) << "the strike, the kick and the wave";
    EXPECT_TRUE(window->GetGroup(1)->GetItems().empty()) << "the second classes' scripts are not written";
    EXPECT_EQ(window->GetShownGroup(), 0);
    EXPECT_TRUE(window->GetGroup(0)->GetContainer()->IsVisible());
    EXPECT_FALSE(window->GetGroup(3)->GetContainer()->IsVisible());
    window->OnTabChanged(3, 0);
    EXPECT_FALSE(window->GetGroup(0)->GetContainer()->IsVisible());
    EXPECT_TRUE(window->GetGroup(3)->GetContainer()->IsVisible());
    window->SwitchDialog(false);
}

TEST_F(SkillTreeWindowTest, EachSPButtonFollowsTheLearningRules)
{
    window->SwitchDialog(true);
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
        attr->m_uiSp = r.sp;
        attr->m_byLevel = r.level;
        pc.dwClass_Bit_Flag = r.classBits;
        CSkillCustomizeItem* item = Item(r.skill);
        ASSERT_NE(item, nullptr);
        item->CheckSkillUpgrade();
        gui::CButton* sp = item->GetNode()->GetSPButton();
        ASSERT_NE(sp, nullptr);
        EXPECT_EQ(sp->IsClickEnable() != 0, r.enabled);
        EXPECT_EQ(item->IsLearnableFrameShown(), r.enabled) << "a learnable skill not learned yet is framed";
        const stSkillUpgradeInfo& info = item->GetUpgradeInfo();
        EXPECT_EQ(info.bLearned, 0);
        EXPECT_EQ(info.nRequiredSP, 2);
        EXPECT_EQ(info.bSPEnough, r.spEnough);
        EXPECT_EQ(info.bLevelMet, r.levelMet);
        EXPECT_EQ(info.bClassMet, r.classMet);
    }
    ASSERT_NE(Item(2030), nullptr);
    EXPECT_EQ(Item(2030)->GetNode()->GetSPButton(), nullptr) << "a book skill of one level has nothing to learn here";
    window->SwitchDialog(false);
}

TEST_F(SkillTreeWindowTest, TheStrikesSPButtonAsksToLearnIt)
{
    window->SwitchDialog(true);
    CSkillCustomizeItem* strike = Item(2010);
    ASSERT_NE(strike, nullptr);
    strike->CheckSkillUpgrade();
    strike->OnSPButtonClick(strike->GetNode()->GetSPButton());
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xCD, 0x0F, 0xDA, 0x07, 0, 0}));
    window->SwitchDialog(false);
}
