// The hint side icon and its milestones: a level jump meets every level
// milestone in one message and one report to the server, a skill meets its
// own milestone and leaves the other heard, the tutorial holds them back,
// and the pending hints count on the icon until their views close.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHintSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CStringHint.h"
#include "VyrClient/Client/Main/ui/hud/hint/CStringHintSideViewGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/ui/hud/hint/CGuideHintSideViewGui.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/widgets/CButton.h"
#include "shared/tables/GuideHintTable.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventId.h"

#include <filesystem>
#include <tuple>
#include <fstream>

namespace {

// Events go in through the simulation's generators or raw messages. The icon's condition check
// turns them into hints and into packets, which the recording sender keeps for Reports() to
// decode. Views are reached through the side icon column, which also owns the icon.
class HintSideTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        // Topics for the level milestones 0 to 8, and for the two skill milestones.
        vyr_tables::TableData rows{{"Help_Tblidx", "Condition_Check"}, {}};
        // Milestone n leads to topic 100 + n, so each of the nine level milestones has a topic of
        // its own and adds one hint when it is met.
        for (int n = 0; n <= 8; ++n)
            rows.rows.push_back({std::to_string(100 + n), std::to_string(n)});
        rows.rows.push_back({"116", "16"});
        rows.rows.push_back({"118", "18"});
        rows.rows.push_back({"200", "255"});
        ASSERT_TRUE(dlgtest::WriteTable("CHelpTable", "table_help_data", rows));
        // Guide pages: a text page centred at the bottom, a movie, a name that
        // climbs out of its folder, and a kind the view does not know.
        vyr_tables::TableData guides{
            {"Tblidx", "Type", "WidthPosition", "HeightPosition", "WidthSize", "HeightSize", "Resource"},
            {{"1", "2", "2", "3", "400", "300", "paso1.htm"},
             {"2", "1", "3", "0", "320", "240", "paso2.swf"},
             {"3", "2", "0", "0", "200", "100", "..\\fuera.htm"},
             {"4", "7", "0", "0", "200", "100", "paso1.htm"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CGuideHintTable", "table_guide_hint_data", guides));
        std::filesystem::create_directories("script/guide");
        std::ofstream("script/guide/paso1.htm") << "Pulsa la tecla M para ver el mapa.";
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_HELP, "table_help_data"},
                                                 {CTableContainer::TABLE_GUIDE_HINT, "table_guide_hint_data"}}));
        // The tables, the packet generator and the avatar are all in place before column.Create()
        // makes the icon that works with them.
        g_pTableContainer = &tables;
        global->SetGamePacketGenerator(&game);
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The makers are linked before Create(), because the column's icons have to exist for
        // GetSideIcon() right after it.
        CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
        ASSERT_EQ(column.Create(), 1);
        // This pointer is borrowed from the column and must not be used after column.Destroy().
        // The cast gives null for an icon of another class, which the next line catches.
        icon = dynamic_cast<CHintSideIconGui*>(column.GetSideIcon(SIDEICON_HINT));
        ASSERT_NE(icon, nullptr);
    }
    void TearDown() override
    {
        // The column goes first, while the avatar, the packet generator and the tables that its
        // icons use are still there.
        column.Destroy();
        // The makers are held by the class and not by this column, so they are emptied here to
        // keep them from reaching the next test.
        CSideIconGui::LinkMakers({});
        world.reset();
        global->SetGamePacketGenerator(nullptr);
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    std::vector<std::uint32_t> Reports() const
    {
        // A report is six bytes, low byte first: two for the packet number 4001 and four for the
        // flags. Flags of 0x1FF therefore arrive as A1 0F FF 01 00 00. Packets of another size or
        // number are passed over.
        std::vector<std::uint32_t> flags;
        for (const auto& p : sender.packets)
            if (p.size() == 6 && (p[0] | p[1] << 8) == 4001)
                flags.push_back(p[2] | p[3] << 8 | p[4] << 16 | static_cast<std::uint32_t>(p[5]) << 24);
        return flags;
    }
    static void SkillAdded(std::uint32_t skill)
    {
        SQelEventSobSkillAdd payload{70, 0, skill};
        RWS::CMsg msg(g_EventSobSkillAdd, &payload);
        RWS::_SendMsg(msg);
    }
    std::wstring Count() const
    {
        // The button may have no text component; that reads as an empty count, the same as a
        // component with empty text.
        gui::CStaticBox* text = static_cast<gui::CButton*>(icon->GetComponent("btnIcon"))->GetTextComponent();
        return text ? text->GetText() : L"";
    }

    CTableContainer tables;
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CSideIconGui column{"SideIconGui"};
    CHintSideIconGui* icon = nullptr;
};

TEST_F(HintSideTest, ALevelJumpMeetsEveryLevelMilestoneInOneReport)
{
    EXPECT_FALSE(icon->IsShow());
    // Level 10 meets milestones 0 to 8 together. Their bits add up to 0x1FF, and each has a topic
    // in the table, hence nine hints.
    Logic_SetLevel(world->avatar, 10);
    EXPECT_EQ(Reports(), (std::vector<std::uint32_t>{0x1FF})) << "nine bits in one report";
    EXPECT_EQ(icon->GetHints().size(), 9u);
    EXPECT_EQ(Count(), L"9");
    EXPECT_TRUE(icon->IsShow());
    EXPECT_TRUE(icon->IsPulsing());
    // A further level event that meets no new milestone must not send the same flags again.
    Logic_SetLevel(world->avatar, 11);
    EXPECT_EQ(Reports().size(), 1u) << "nothing new";
    EXPECT_TRUE(icon->GetConditionCheck().IsListening(g_EventSobInfoUpdate))
        << "level 15 and the faint are still ahead";

    // Each closed view takes the newest hint away; the last one hides the icon.
    for (int left = 8; left >= 0; --left) {
        // This event is what a view sends on closing. One event takes one hint, whether or not a
        // view was really open.
        CVyrEventGenerator::HintSideViewClosed();
        EXPECT_EQ(icon->GetHints().size(), static_cast<size_t>(left));
    }
    EXPECT_FALSE(icon->IsShow());
    EXPECT_FALSE(icon->IsPulsing());
    // With no hints left the text is empty and not "0".
    EXPECT_EQ(Count(), L"");
}

TEST_F(HintSideTest, ASkillMeetsItsOwnMilestoneAndTheOtherStaysHeard)
{
    // This milestone has no topic in the table. It counts as met, so its event is no longer heard,
    // yet it sends nothing: the single report checked below has bit 18 alone.
    CQelSLEventGenerator::SobQZBSkillAdd(70, 0, 1);
    EXPECT_FALSE(icon->GetConditionCheck().IsListening(g_EventSobQZBSkillAdd)) << "met: no topic names it";
    // Skill 420421 meets milestone 18 only, although it is the first skill added here. Milestone
    // 16 waits for skill 320311.
    SkillAdded(420421);
    EXPECT_EQ(Reports(), (std::vector<std::uint32_t>{1u << 18}));
    EXPECT_TRUE(icon->GetConditionCheck().IsListening(g_EventSobSkillAdd)) << "the first skill is still ahead";
    // The same skill again finds its bit already set and sends no second report.
    SkillAdded(420421);
    EXPECT_EQ(Reports().size(), 1u);
    SkillAdded(320311);
    // A report carries all the flags met so far and not only the new one: 0x40000 | 0x10000 =
    // 0x50000.
    EXPECT_EQ(Reports().back(), (1u << 18) | (1u << 16));
    EXPECT_FALSE(icon->GetConditionCheck().IsListening(g_EventSobSkillAdd)) << "both met";

    // The server's word replaces the flags.
    SQelEventHelpHint stored{0x3};
    // The stored flags are taken as they come and not merged: the 0x50000 gathered above is gone,
    // where a merge would have left 0x50003.
    RWS::CMsg msg(g_EventHelpHint, &stored);
    RWS::_SendMsg(msg);
    EXPECT_EQ(icon->GetConditionCheck().GetFlags(), 0x3u);
}

TEST_F(HintSideTest, TheTutorialHoldsTheMilestonesBack)
{
    {
        // The concepts live only inside this block, so the tutorial is over when the level rises
        // to 4 below.
        CQelWorldConcept concepts;
        // The maker is linked before the concept is added, so that AddWorldPlayConcept() can make
        // the tutorial's concept.
        CQelWorldConceptTutorial::LinkMaker();
        concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
        ASSERT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_TUTORIAL));
        // During the tutorial the level event leaves neither a report nor a hint behind.
        Logic_SetLevel(world->avatar, 3);
        EXPECT_TRUE(Reports().empty());
        EXPECT_TRUE(icon->GetHints().empty());
    }
    // The milestones are checked against the level as it now is, so this one event also catches up
    // on what the tutorial held back: bits 0, 1 and 2 come in a single report of 0x7.
    Logic_SetLevel(world->avatar, 4);
    EXPECT_EQ(Reports(), (std::vector<std::uint32_t>{0x7})) << "taken the next time after it";
}

TEST_F(HintSideTest, ATapShowsTheNewestHintsViewAndItsCloseDropsIt)
{
    // A first argument of 0 registers a help topic, and 1, used further down, a guide page. The
    // topic is not looked up at this point, so 999 is kept as a hint too.
    CQelSLEventGenerator::RegSideHintIcon(0, 104);
    CQelSLEventGenerator::RegSideHintIcon(0, 999); // no such topic: it opens no view
    ASSERT_EQ(icon->GetHints().size(), 2u);
    // The icon tries the newest hint only. It does not fall back to topic 104 when 999 has no
    // record.
    icon->OnIconButtonClicked(nullptr);
    EXPECT_EQ(column.GetCurrentViewType(), SIDEVIEW_NONE) << "the newest has no record";
    // Dropping 999 makes 104 the newest, and its view opens without another tap.
    CVyrEventGenerator::HintSideViewClosed();
    ASSERT_EQ(icon->GetHints().size(), 1u);
    EXPECT_EQ(column.GetCurrentViewType(), SIDEVIEW_HELP_HINT) << "the next one shows at once";
    CSideViewBase* view = column.GetCurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShow());
    icon->OnIconButtonClicked(nullptr);
    EXPECT_FALSE(view->IsShow()) << "a tap while it shows closes it";
    EXPECT_EQ(icon->GetHints().size(), 1u) << "and keeps the hint";
    icon->OnIconButtonClicked(nullptr);
    ASSERT_TRUE(view->IsShow());
    // The view's own close button sends the closing event, so the hint goes with the view; a tap
    // on the icon only hides the view.
    static_cast<gui::CButton*>(view->GetComponent("btnClose"))->SigClicked().Call(nullptr);
    EXPECT_TRUE(icon->GetHints().empty());
    EXPECT_FALSE(icon->IsShow());
}

TEST_F(HintSideTest, AStringHintWithALifetimeClosesItselfAndOneWithoutStays)
{
    // The view is opened directly here, without a hint on the icon, so the test counts closing
    // events where the others look at GetHints().
    auto* view = dynamic_cast<CStringHintSideViewGui*>(column.GetSideView(SIDEVIEW_STRING_HINT));
    ASSERT_NE(view, nullptr);
    int closed = 0;
    // The recorder is declared after closed, which its callback refers to, so it is destroyed
    // first.
    sltest::Recorder closes({&g_EventHintViewClosed});
    closes.onMessage = [&closed](RWS::CMsg&) { ++closed; };
    const CStringHint timed(L"Consejo", L"Pulsa B para abrir la bolsa", true, 3.0f);
    view->OnSideViewOpen(&timed);
    EXPECT_TRUE(view->IsShow());
    EXPECT_TRUE(view->IsCounting());
    view->Update(2.0f);
    EXPECT_TRUE(view->IsShow());
    // The time adds up over updates: 2.0 + 1.1 = 3.1 seconds, past the lifetime of 3.
    view->Update(1.1f);
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(closed, 1) << "it drops its hint";
    const CStringHint lasting(L"Consejo", L"Sin prisa", true, 0.0f);
    view->OnSideViewOpen(&lasting);
    view->Update(100.0f);
    EXPECT_TRUE(view->IsShow()) << "a lifetime of 0 stays until closed";
    // Escape on this view sends the closing event and so drops the hint, unlike escape on a guide
    // page.
    view->OnPressESC();
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(closed, 2);
}

TEST_F(HintSideTest, AGuidePageTakesItsRecordsSizeAndPlaceAndEscapeKeepsItsHint)
{
    auto* view = dynamic_cast<CGuideHintSideViewGui*>(column.GetSideView(SIDEVIEW_GUIDE_HINT));
    ASSERT_NE(view, nullptr);
    // Kind 1 with record 1: the hint leads to the text page in the guide table.
    CQelSLEventGenerator::RegSideHintIcon(1, 1);
    icon->OnIconButtonClicked(nullptr);
    ASSERT_EQ(column.GetCurrentViewType(), SIDEVIEW_GUIDE_HINT);
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->GetWidth(), 400);
    EXPECT_EQ(view->GetHeight(), 300);
    EXPECT_GT(view->GetHtml()->GetImpl()->GetRows().size(), 0u) << "script/guide/paso1.htm is read";
    EXPECT_FALSE(view->IsUpdating()) << "a text page needs no updates";
    // The text stands 5 in from the top left and ends 10 short of the right and 25 short of the bottom,
    // clear of the close button's corner.
    const CRectangle text = view->GetHtml()->GetPosition();
    // The record's 400 x 300 gives a right edge of 400 - 10 = 390 and a bottom edge of 300 - 25 =
    // 275.
    EXPECT_EQ(std::vector<int>({text.left, text.top, text.right, text.bottom}), std::vector<int>({5, 5, 390, 275}));
    // The rectangle passed in is empty: a guide page takes its place from its record and the
    // screen size, not from the icon's position.
    view->OnSideViewLocate(CRectangle());
    // Width position 2 centres the page, (1024 - 400) / 2 = 312, and height position 3 sets it on
    // the bottom edge, 768 - 300 = 468.
    EXPECT_EQ(view->GetPosition().left, (1024 - 400) / 2);
    EXPECT_EQ(view->GetPosition().top, 768 - 300);
    view->OnPressESC();
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(icon->GetHints().size(), 1u) << "escape keeps the hint";
    icon->OnIconButtonClicked(nullptr);
    ASSERT_TRUE(view->IsShow());
    static_cast<gui::CButton*>(view->GetComponent("btnClose"))->SigClicked().Call(nullptr);
    EXPECT_TRUE(icon->GetHints().empty());

    // From here on records are opened straight on the view, since the icon has no hints left.
    CTable* guides = tables.GetTable(CTableContainer::TABLE_GUIDE_HINT);
    view->OnSideViewOpen(guides->FindData(2));
    EXPECT_TRUE(view->IsUpdating()) << "a movie plays through the update list";
    EXPECT_FALSE(view->GetHtml()->IsVisible());
    view->OnSideViewLocate(CRectangle());
    // Width position 3 is the right edge, 1024 - 320 = 704, and height position 0 is the top.
    EXPECT_EQ(view->GetPosition().left, 1024 - 320);
    EXPECT_EQ(view->GetPosition().top, 0);
    view->OnSideViewClose();
    // Closing has to take the view off the update list again, or it would go on being updated
    // while hidden.
    EXPECT_FALSE(view->IsUpdating());

    // The page still opens at its size, but without text, because its resource name climbs out of
    // the guide folder.
    view->OnSideViewOpen(guides->FindData(3));
    EXPECT_TRUE(view->IsShow());
    EXPECT_TRUE(view->GetHtml()->GetImpl()->GetRows().empty()) << "a name out of script/guide is not read";
    view->OnSideViewClose();
    view->OnSideViewOpen(guides->FindData(4));
    EXPECT_FALSE(view->IsShow()) << "an unknown kind opens nothing";
}

// The icon turns three kinds of news into banner notices: a skill to learn
// (its tap opens the skill window), new mail, and a class change allowed.
std::vector<std::tuple<std::wstring, std::wstring, int>> g_notices;

// Stands in for the touch layer and keeps each notice in the order it was shown, with its action.
struct ToastRecorder : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t* title, const wchar_t* text, int action) override
    {
        // A null pointer is recorded as "(null)", which tells it apart from an empty string. The
        // untitled notice below is expected with L"", so its title must have been replaced before
        // it got here.
        g_notices.emplace_back(title ? title : L"(null)", text ? text : L"(null)", action);
    }
};

TEST_F(HintSideTest, SkillNewsNewMailAndAClassChangeBecomeBannerNotices)
{
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    // Skill news is known by its title: only a notice whose title equals this string gets action
    // 1, while any other title passes through with action 0.
    strings->AddString(0, "DST_SKILL_NOTYFY_UPGRADE_TITLE", L"Mejora de habilidad");
    strings->AddString(0, "DST_SIDEICON_HINT_NEWMAIL_TITLE", L"Correo");
    strings->AddString(0, "DST_SIDEICON_HINT_NEWMAIL_TEXT", L"Tienes carta nueva");
    strings->AddString(0, "DST_SIDEICON_HINT_CLASS_CHANGE_TITLE", L"Clase");
    strings->AddString(0, "DST_SIDEICON_HINT_CLASS_CHANGE_TEXT", L"Ya puedes cambiar de clase");
    // The list is global and outlives a single test, so it is emptied before use.
    g_notices.clear();
    // Without a touch layer the notices only sound.
    CQelSLEventGenerator::TumoNotify(L"Mejora de habilidad", L"Golpe de Vyr 2", 0, 5.0f);
    EXPECT_TRUE(g_notices.empty());
    // SetUp() makes no dialog manager, so the first notice above ran without one. It is created
    // here for the touch layer to be registered with.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    ToastRecorder toasts;
    CDialogManager::GetInstance()->RegistTouchLayer(&toasts);
    CQelSLEventGenerator::TumoNotify(L"Mejora de habilidad", L"Golpe de Vyr 2", 0, 5.0f);
    CQelSLEventGenerator::TumoNotify(L"Consejo", L"Descansa", 0, 5.0f);
    CQelSLEventGenerator::TumoNotify(nullptr, L"Sin t\u00EDtulo", 0, 5.0f);
    // Of the two mail messages, and of the two authority changes below, only one each may become a
    // notice.
    CQelSLEventGenerator::MailSystemNfy(1, 0);
    CQelSLEventGenerator::MailSystemNfy(2, 0);
    CQelSLEventGenerator::ChangeClassAuthorityChanged(1);
    CQelSLEventGenerator::ChangeClassAuthorityChanged(0);
    // The manager goes before toasts leaves scope, so it never holds a pointer to a recorder that
    // is gone.
    CDialogManager::DestoryInstance();
    // The string manager is shared, so the texts added above are removed for the tests that
    // follow.
    strings->Clear();
    const std::vector<std::tuple<std::wstring, std::wstring, int>> expected{
        {L"Mejora de habilidad", L"Golpe de Vyr 2", 1},
        {L"Consejo", L"Descansa", 0},
        {L"", L"Sin t\u00EDtulo", 0},
        {L"Correo", L"Tienes carta nueva", 0},
        {L"Clase", L"Ya puedes cambiar de clase", 1},
    };
    EXPECT_EQ(g_notices, expected);
}

} // namespace
