// The status window's frame: which tab root each selection shows, the honor
// parts hidden on every tab, the tutorial's lock of the tab bar, and every
// opening starting on the avatar tab with the avatar's values.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CStatusAvatarTab.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelItemProfile.h"
#include "gui/core/CKey.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include <array>
#include <cstring>
#include "VyrClient/Client/Main/ui/status/CStatusHonorTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusStatsTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusTechnicTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusWindowGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/CRowHtml_Item.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "core/RwsMsg.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "gui/widgets/CTabButton_Item.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

class StatusWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteGameSet("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    void TearDown() override
    {
        world.reset();
        GuiFixture::TearDown();
    }
    // Which of the four roots are shown, as a string of 0s and 1s.
    std::string Shown() const
    {
        std::string out;
        for (gui::CComponent* root : {window->AvatarTab()->GetRoot(), window->HonorTab()->GetRoot(),
                                      window->TechnicTab()->GetRoot(), window->StatsTab()->GetRoot()})
            out += root->IsVisible() ? '1' : '0';
        return out;
    }
    std::string Enabled() const
    {
        std::string out;
        for (int i = 0; i < CStatusWindowGui::kTabs; ++i)
            out += window->TabBar()->GetTab(i)->GetCaption()->IsEnabled() ? '1' : '0';
        return out;
    }
    static void Lock(std::uint8_t dialog, bool lock)
    {
        SQelEventTLNotifyLockUnlock payload{0, dialog, lock ? 1 : 0};
        RWS::CMsg msg(g_EventTLNotifyLockUnlock, &payload);
        RWS::_SendMsg(msg);
    }
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CStatusWindowGui* window = nullptr;
};

} // namespace

TEST_F(StatusWindowTest, EachSelectionShowsItsOwnRootAndTheHonorPartsStayHidden)
{
    struct Row {
        int tab;
        const char* shown;
    };
    for (const Row row : {Row{1, "0100"}, Row{2, "0010"}, Row{3, "0001"}, Row{0, "1000"}, Row{7, "1000"}}) {
        window->SelectTab(row.tab);
        EXPECT_EQ(Shown(), row.shown) << row.tab;
        EXPECT_EQ(window->CurrentTab(), row.tab) << "an unknown index is kept all the same";
        EXPECT_FALSE(window->HonorTab()->HonorExpand()->IsVisible()) << row.tab;
        EXPECT_FALSE(window->HonorTab()->HonorHtml()->IsVisible()) << row.tab;
    }
}

// The honor tab with the avatar's rank-battle record among the avatar's parts.
class StatusHonorTest : public StatusWindowTest
{
protected:
    void SetUp() override
    {
        API_LinkSLAvatarParts();
        StatusWindowTest::SetUp();
        LoadTexts({{"DST_STATUS_HONOR_PRIVATE_SCORE", L"%u combates, %u ganados, %u perdidos"},
                   {"DST_STATUS_HONOR_RANK_SCORE", L"%d puntos"},
                   {"DST_STATUS_HONOR_TREVIK_SCORE", L"%u de torneo"},
                   {"DST_STATUS_HONOR_HTMLTAG_RANKBATTLE", L"%s / %s / %s"}});
    }
    // The rank-battle box's text, its pieces joined.
    std::wstring RankText() const
    {
        auto* box = dynamic_cast<gui::CHtmlBox*>(window->GetComponent("htmlRankBattle"));
        std::wstring text;
        if (!box)
            return text;
        for (const gui::CRowHtml_Item* row : box->GetImpl()->GetRows())
            for (const gui::CHtml_Item* item : row->m_Items)
                if (item->GetKind() == gui::CHtml_Item::KIND_STRING)
                    text += static_cast<const gui::CHtml_StringItem*>(item)->GetText();
        return text;
    }
    // Won, drawn and lost at bytes 8, 12 and 16, the rank points a float at 20.
    static std::array<std::uint8_t, 24> Record(std::uint32_t won, std::uint32_t drawn, std::uint32_t lost, float points)
    {
        std::array<std::uint8_t, 24> r{};
        std::memcpy(r.data() + 8, &won, 4);
        std::memcpy(r.data() + 12, &drawn, 4);
        std::memcpy(r.data() + 16, &lost, 4);
        std::memcpy(r.data() + 20, &points, 4);
        return r;
    }
};

// The rank-battle section reads the avatar's record: its counts, its points after a total
// score, and no points after a reset.
TEST_F(StatusHonorTest, TheRankBattleSectionShowsTheRecordsNumbers)
{
    window->SelectTab(1);
    EXPECT_EQ(RankText(), L"0 combates, 0 ganados, 0 perdidos / 0 puntos / 0 de torneo");
    const auto record = Record(7, 2, 3, 1234.75f);
    CQelSLEventGenerator::RBTotalScoreUpdate(0, record.data());
    EXPECT_EQ(RankText(), L"12 combates, 7 ganados, 3 perdidos / 1234 puntos / 0 de torneo");
    CQelSLEventGenerator::CharRankPointResetNfy();
    EXPECT_EQ(RankText(), L"12 combates, 7 ganados, 3 perdidos / 0 puntos / 0 de torneo");
}

TEST_F(StatusWindowTest, OpeningStartsOnTheAvatarTabWithTheAvatarsValues)
{
    auto* attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    attr->m_wstrName = L"Kael";
    attr->m_uiLp = 640;
    attr->m_uiMaxLp = 1500;
    attr->m_wStr = 12;
    attr->m_uiMaxExp = 0;
    window->SelectTab(2);
    window->SwitchDialog(true);
    EXPECT_EQ(window->CurrentTab(), 0);
    EXPECT_EQ(Shown(), "1000");
    EXPECT_EQ(window->AvatarTab()->Box("sttName")->GetText(), L"Kael");
    EXPECT_EQ(window->AvatarTab()->Box("sttLP")->GetText(), L"640 / 1500");
    EXPECT_EQ(window->AvatarTab()->Box("sttSTR")->GetText(), L"12");
    EXPECT_EQ(window->AvatarTab()->Box("sttEXP_Cur")->GetText(), L"MAX EXP") << "no goal: the maximum level";
    EXPECT_EQ(window->AvatarTab()->Box("sttEXP_Max")->GetText(), L"");
    window->SwitchDialog(false);
    EXPECT_FALSE(window->IsShow());
}

// The avatar tab's equipment: a left click picks the worn item up, greyed in its slot until the icon is put back;
// a right click with no room in the bags says so and moves nothing.
TEST_F(StatusWindowTest, AClickOnAWornItemPicksItUpAndARightClickWithoutRoomInTheBagsSaysSo)
{
    constexpr std::uint32_t kSword = 0x640;
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        sITEM_PROFILE sword{};
        sword.handle = kSword;
        sword.tblidx = 5;
        sword.byPlace = CONTAINER_TYPE_EQUIP;
        sword.byPos = 0;
        sword.byStackcount = 1;
        std::memset(sword.abyOptionSet, 0xFF, sizeof sword.abyOptionSet);
        info.wItemCount = 1;
        std::memcpy(info.abyItemPf[0], &sword, sizeof sword);
    });
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDisplayParser parser = LoadTexts({{"DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL", L"No cabe en la bolsa"}});
    ASSERT_TRUE(LoadAlarms(parser, {vyr_dialogs_tools::AlarmRecord{"DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL",
                                                                   CAlarmManager::OUTPUT_SYSTEM_CHAT}}));
    sltest::Recorder said({&g_EventSayMessage});
    std::vector<std::wstring> lines;
    said.onMessage = [&lines](RWS::CMsg& msg) { lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage); };
    window->SwitchDialog(true);
    CStatusAvatarTab& tab = *window->AvatarTab();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const auto click = [&tab](int slot, int button) {
        CKey key;
        key.m_fX = static_cast<float>(tab.SlotRect(slot).left + 5);
        key.m_fY = static_cast<float>(tab.SlotRect(slot).top + 5);
        key.m_nID = button;
        tab.OnMouseDown(key);
        tab.OnMouseUp(key);
    };

    click(0, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(L"No cabe en la bolsa"), std::wstring::npos);
    EXPECT_FALSE(moves->IsPickedUp());
    click(2, 0);
    EXPECT_FALSE(moves->IsPickedUp()) << "an empty slot";
    click(0, 0);
    ASSERT_TRUE(moves->IsPickedUp());
    EXPECT_EQ(moves->GetSrcSerial(), kSword);
    EXPECT_EQ(moves->GetSrcPlace(), static_cast<std::uint32_t>(PLACE_EQUIP));
    EXPECT_EQ(moves->GetSrcSlotIdx(), 0u);
    EXPECT_EQ(tab.GetPickedUpSlot(), 0);
    moves->IconMoveEnd();
    EXPECT_EQ(tab.GetPickedUpSlot(), -1) << "the icon put back";
    window->SwitchDialog(false);
    CIconMoveManager::DeleteInstance();
    CDialogManager::DestoryInstance();
}

TEST_F(StatusWindowTest, TheTutorialsLockOfThisWindowOrTheShopDisablesTheTabsUntilItEnds)
{
    struct Row {
        std::uint8_t dialog;
        bool lock;
        const char* enabled;
    };
    for (const Row row :
         {Row{40, true, "1111"}, Row{53, true, "0000"}, Row{53, false, "1111"}, Row{18, true, "0000"}}) {
        Lock(row.dialog, row.lock);
        EXPECT_EQ(Enabled(), row.enabled) << int{row.dialog} << " " << row.lock;
    }
    SQelEventChangeWorldConceptState ended{static_cast<EWorldPlayConcept>(0x10001), 3};
    RWS::CMsg msg(g_EventChangeWorldConceptState, &ended);
    RWS::_SendMsg(msg);
    EXPECT_EQ(Enabled(), "1111") << "the tutorial's end enables them all";
}

namespace {

// The window made with the game's fonts, so that its lists lay out their lines.
class StatusStatsListTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (!gui_test::LoadGameFonts())
            GTEST_SKIP() << "the game's fonts are not on this machine";
        fonts = true;
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteGameSet("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    void TearDown() override
    {
        world.reset();
        GuiFixture::TearDown();
        if (fonts)
            gui::g_FontMgr.Terminate();
    }
    bool fonts = false;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CStatusWindowGui* window = nullptr;
};

} // namespace

// The stats tab shows its list from the first line, both columns side by side
// with one line per value, however often it is chosen; the lines are laid out
// at the boxes' first paint, and no more are drawn than fit in the box.
TEST_F(StatusStatsListTest, TheStatsTabOpensAtTheTopOfItsList)
{
    window->SwitchDialog(true);
    for (int round = 0; round < 2; ++round) {
        window->SelectTab(3);
        for (int frame = 0; frame < 2; ++frame)
            for (gui::COutputBox* box : {window->StatsTab()->Names(), window->StatsTab()->Values()})
                box->Paint();
        for (gui::COutputBox* box : {window->StatsTab()->Names(), window->StatsTab()->Values()}) {
            // One line per value: a wrapped value would stand beside the next name.
            EXPECT_EQ(box->GetLineCount(), CStatusStatsTab::kLines) << round;
            EXPECT_EQ(box->GetTopLine(), 0) << round;
            EXPECT_LE(box->GetVisibleLineCount() * 17, box->GetHeight()) << "each line with its space of 3";
        }
        window->SelectTab(0);
    }
}
