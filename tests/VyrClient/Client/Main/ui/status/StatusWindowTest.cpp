// The status window's frame: which tab root each selection shows, the honor
// parts hidden on every tab, the tutorial's lock of the tab bar, and every
// opening starting on the avatar tab with the avatar's values; the server's
// attribute block shown on the avatar and stats tabs, and the chart over the
// battle-attribute mark.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CStatusAvatarTab.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelItemProfile.h"
#include "gui/core/CKey.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "shared/tables/ItemTable.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include <algorithm>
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
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CPanel.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"

#include <map>
#include <vector>

namespace {

// The base of most fixtures below: one avatar and one status window made over it. Several tests
// replace the avatar's world after the window exists, so the window must find the current avatar
// when it is opened and cannot rely on the one it was created with.
class StatusWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        ASSERT_NE(world->avatar, nullptr);
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    // The avatar's world goes before the GUI base. The window was handed to the GUI manager, so it
    // is not deleted here.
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
    // One digit per tab, read from its caption, so "0000" means the whole bar is locked.
    std::string Enabled() const
    {
        std::string out;
        for (int i = 0; i < CStatusWindowGui::kTabs; ++i)
            out += window->TabBar()->GetTab(i)->GetCaption()->IsEnabled() ? '1' : '0';
        return out;
    }
    // Sends the lock notice the way the tutorial would. The payload lives on this stack frame, so
    // it has to be used before _SendMsg returns, and callers check the tabs right after the call.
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
    // The list starts with tab 1 so that the avatar tab is reached by a change too. Index 7 comes
    // straight after 0 and leaves the avatar's root on show, while CurrentTab still reports 7.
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
        // The avatar's parts are linked before the base SetUp makes the avatar, so that the
        // rank-battle record is among them from the start.
        API_LinkSLAvatarParts();
        StatusWindowTest::SetUp();
        // The first three formats each make a score text, and the last one joins the three. They
        // are loaded after the window is made, which is early enough because the honor tab
        // composes its text when it is selected.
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
    // The fights shown are the sum 7 + 2 + 3 = 12; the drawn ones have no place of their own in
    // the text. The points 1234.75 come out as 1234, cut and not rounded, so a rounding conversion
    // would show 1235 and fail.
    const auto record = Record(7, 2, 3, 1234.75f);
    // The tab is not selected again after this event or the next: the open section has to rewrite
    // itself. The reset clears the points only and leaves the counts at 12, 7 and 3.
    CQelSLEventGenerator::RBTotalScoreUpdate(0, record.data());
    EXPECT_EQ(RankText(), L"12 combates, 7 ganados, 3 perdidos / 1234 puntos / 0 de torneo");
    CQelSLEventGenerator::CharRankPointResetNfy();
    EXPECT_EQ(RankText(), L"12 combates, 7 ganados, 3 perdidos / 0 puntos / 0 de torneo");
}

// A score text keeps at most 255 characters and the rich text at most 1023, whatever the formats.
TEST_F(StatusHonorTest, TheScoreTextsAndTheRichTextAreCutToTheirBuffers)
{
    // The first format would give 301 characters and keeps "0" with 254 letters, 255 in all. The
    // second loses its number, which lies behind 260 letters. The last has 1000 letters, so 23
    // characters of the first score fit before 1023 is reached, which is just "0 combates, 0
    // ganados, " with its final space.
    const struct {
        const char* key;
        std::wstring format, shown;
    } cases[] = {
        {"DST_STATUS_HONOR_PRIVATE_SCORE", L"%u" + std::wstring(300, L'a'),
         L"0" + std::wstring(254, L'a') + L" / 0 puntos / 0 de torneo"},
        {"DST_STATUS_HONOR_TREVIK_SCORE", std::wstring(260, L'b') + L"%u",
         L"0 combates, 0 ganados, 0 perdidos / 0 puntos / " + std::wstring(255, L'b')},
        {"DST_STATUS_HONOR_HTMLTAG_RANKBATTLE", std::wstring(1000, L'c') + L"%s / %s / %s",
         std::wstring(1000, L'c') + L"0 combates, 0 ganados, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        dlgtest::Texts texts = {{"DST_STATUS_HONOR_PRIVATE_SCORE", L"%u combates, %u ganados, %u perdidos"},
                                {"DST_STATUS_HONOR_RANK_SCORE", L"%d puntos"},
                                {"DST_STATUS_HONOR_TREVIK_SCORE", L"%u de torneo"},
                                {"DST_STATUS_HONOR_HTMLTAG_RANKBATTLE", L"%s / %s / %s"}};
        // Only the format under test is replaced. The other three keep their usual text, so a
        // difference can come only from that one.
        for (auto& [key, text] : texts)
            if (key == c.key)
                text = c.format;
        // The strings of the previous case are dropped before the new set is loaded under the same
        // keys. Selecting the honor tab again then composes the text anew, even though it may
        // already be the current tab.
        CDisplayStringManager::GetInstance()->Clear();
        LoadTexts(texts);
        window->SelectTab(1);
        EXPECT_EQ(RankText(), c.shown);
    }
}

TEST_F(StatusWindowTest, OpeningStartsOnTheAvatarTabWithTheAvatarsValues)
{
    auto* attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    // The values are written straight into the attributes and no event is sent, so opening the
    // window has to read them by itself.
    attr->m_wstrName = L"Kael";
    attr->m_uiLp = 640;
    attr->m_uiMaxLp = 1500;
    attr->m_wStr = 12;
    // A goal of 0 is the special case: the current box shows the maximum text and the goal box
    // stays empty.
    attr->m_uiMaxExp = 0;
    // Another tab is selected first. Otherwise the window would already stand on the avatar tab,
    // and the check that opening returns there would prove nothing.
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
    // The assignment alone would build the second world before dropping the first. The explicit
    // reset keeps two avatars from existing at the same time.
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        sITEM_PROFILE sword{};
        sword.handle = kSword;
        sword.tblidx = 5;
        sword.byPlace = CONTAINER_TYPE_EQUIP;
        sword.byPos = 0;
        sword.byStackcount = 1;
        std::memset(sword.abyOptionSet, 0xFF, sizeof sword.abyOptionSet);
        // The count must match the number of profiles filled in; the single one goes into entry 0
        // in its byte form, not as a struct.
        info.wItemCount = 1;
        const auto swordBytes = QelItemProfileBytes(sword);
        std::copy(swordBytes.begin(), swordBytes.end(), info.abyItemPf[0]);
    });
    // Both managers are made before the first click, as the pick-up runs through them. At the end
    // the window is closed first and they are deleted in reverse order.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDisplayParser parser = LoadTexts({{"DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL", L"No cabe en la bolsa"}});
    // The alarm record sends this message to the system chat, which is what lets the recorder
    // below see it as a say message.
    ASSERT_TRUE(LoadAlarms(parser, {vyr_dialogs_tools::AlarmRecord{"DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL",
                                                                   CAlarmManager::OUTPUT_SYSTEM_CHAT}}));
    sltest::Recorder said({&g_EventSayMessage});
    std::vector<std::wstring> lines;
    // The text is copied into a string at once, because the message's pointer is not to be relied
    // on after the handler returns.
    said.onMessage = [&lines](RWS::CMsg& msg) {
        lines.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
    };
    window->SwitchDialog(true);
    CStatusAvatarTab& tab = *window->AvatarTab();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // Presses and releases the given button, 0 for left and 1 for right, five pixels inside the
    // slot's corner. Both halves go to the tab directly, so the test does not depend on which
    // window lies on top.
    const auto click = [&tab](int slot, int button) {
        CKey key;
        key.m_fX = static_cast<float>(tab.SlotRect(slot).left + 5);
        key.m_fY = static_cast<float>(tab.SlotRect(slot).top + 5);
        key.m_nID = button;
        tab.OnMouseDown(key);
        tab.OnMouseUp(key);
    };

    // The sword is the only item in the avatar's record, so taking it off finds no room. The
    // refusal must show in two ways: the message is said and no drag begins.
    click(0, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(L"No cabe en la bolsa"), std::wstring::npos);
    EXPECT_FALSE(moves->IsPickedUp());
    // The empty slot is tried while nothing is held, so a drag begun by mistake would be noticed.
    // After the sword is picked up this check could no longer tell.
    click(2, 0);
    EXPECT_FALSE(moves->IsPickedUp()) << "an empty slot";
    click(0, 0);
    ASSERT_TRUE(moves->IsPickedUp());
    EXPECT_EQ(moves->GetSrcSerial(), kSword);
    // The drag has to name its source completely, by serial, place and slot, and the tab remembers
    // the same slot to keep it grey.
    EXPECT_EQ(moves->GetSrcPlace(), static_cast<std::uint32_t>(PLACE_EQUIP));
    EXPECT_EQ(moves->GetSrcSlotIdx(), 0u);
    EXPECT_EQ(tab.GetPickedUpSlot(), 0);
    // Ending the drag is all that happens here; the tab has to learn of it and free the slot, with
    // -1 meaning that none is held.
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
    // The rows run in sequence on one window. Dialog 40 is neither this window nor the shop, so
    // its lock changes nothing; 53 is locked and unlocked; 18 is left locked, so that the
    // tutorial's end below has something to undo.
    for (const Row row :
         {Row{40, true, "1111"}, Row{53, true, "0000"}, Row{53, false, "1111"}, Row{18, true, "0000"}}) {
        Lock(row.dialog, row.lock);
        EXPECT_EQ(Enabled(), row.enabled) << int{row.dialog} << " " << row.lock;
    }
    // Sent while the lock from the last row still holds. No unlock notice follows, so the change
    // back to "1111" can come only from this state change.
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
    // The skip leaves SetUp before anything but the GUI base exists. The flag is set right after
    // the fonts load, so a failure in a later step still has them released.
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (!gui_test::LoadGameFonts())
            GTEST_SKIP() << "the game's fonts are not on this machine";
        fonts = true;
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    // Also runs after a skip, when the world is null and resetting it does nothing. The fonts are
    // terminated last, once the GUI that draws with them is gone, and only if they were loaded.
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
    // The second round catches lines being added to the old ones: choosing the tab again must
    // still give exactly kLines in each column.
    for (int round = 0; round < 2; ++round) {
        window->SelectTab(3);
        // Painting comes before any count, since no lines exist until the boxes have laid them
        // out. The second frame shows that a further paint changes nothing.
        for (int frame = 0; frame < 2; ++frame)
            for (gui::COutputBox* box : {window->StatsTab()->Names(), window->StatsTab()->Values()})
                box->Paint();
        for (gui::COutputBox* box : {window->StatsTab()->Names(), window->StatsTab()->Values()}) {
            // One line per value: a wrapped value would stand beside the next name.
            EXPECT_EQ(box->GetLineCount(), CStatusStatsTab::kLines) << round;
            EXPECT_EQ(box->GetTopLine(), 0) << round;
            // A line takes 17 pixels with its spacing, so the visible lines times 17 may not
            // exceed the box's height. Leaving out the spacing would let one line too many
            // through.
            EXPECT_LE(box->GetVisibleLineCount() * 17, box->GetHeight()) << "each line with its space of 3";
        }
        // Leaves the stats tab, so the next round selects it afresh and does not stay on it.
        window->SelectTab(0);
    }
}

namespace {

// The sword worn in the weapon slot, its battle attribute given.
void WearSword(_SAvatarInfo& info, std::uint32_t serial, std::uint8_t attribute)
{
    sITEM_PROFILE sword{};
    sword.handle = serial;
    sword.tblidx = 5;
    sword.byPlace = CONTAINER_TYPE_EQUIP;
    sword.byPos = 0;
    sword.byStackcount = 1;
    sword.byBattleAttribute = attribute;
    std::memset(sword.abyOptionSet, 0xFF, sizeof sword.abyOptionSet);
    info.wItemCount = 1;
    const auto swordBytes = QelItemProfileBytes(sword);
    std::copy(swordBytes.begin(), swordBytes.end(), info.abyItemPf[0]);
}

// Runs a packet through its own Write and hands the bytes to the handler, so the test covers the
// layout as well as the values. The bytes are copied to a vector because the handler takes a
// pointer to non-const data.
template <class Layout>
void Feed(void (*handler)(void*, int), const Layout& packet)
{
    CQelBodyWriter writer;
    packet.Write(writer);
    std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
    handler(body.data(), static_cast<int>(body.size()));
}

// The server's packed block over all 94 attributes, the given ones present.
std::vector<std::uint8_t> PackedBlock(const std::map<int, std::vector<std::uint8_t>>& values)
{
    std::vector<std::uint8_t> block(12, 0);
    for (const auto& [id, bytes] : values) {
        block[static_cast<std::size_t>(id / 8)] |= static_cast<std::uint8_t>(1u << (id % 8));
        block.insert(block.end(), bytes.begin(), bytes.end());
    }
    return block;
}

// The type argument fixes how many bytes are written, so it has to be named at each call:
// Le<std::uint16_t>(12) gives two bytes, while a plain 12 would give the four of an int. The bytes
// are copied in the machine's own order, low byte first on the platform the client runs on.
template <typename T>
std::vector<std::uint8_t> Le(T value)
{
    std::vector<std::uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

} // namespace

// The server's attribute block and speed update fill the avatar's values:
// the avatar tab shows them as they come while it is open, and the stats
// list shows each in its own width, a value no reply carries as 0.
TEST_F(StatusStatsListTest, TheAttributeBlockFillsBothTabs)
{
    const std::uint32_t avatar = world->avatar->GetSerialID();
    window->SwitchDialog(true);
    sGU_AVATAR_ATTRIBUTE_UPDATE update;
    update.hHandle = avatar;
    update.byAttributeTotalCount = 94;
    // The widths differ from one attribute to the next: two bytes, four bytes, floats, and single
    // bytes for 90 and 91. One value of the wrong width would shift each value behind it, so the
    // later lines checked below also guard the earlier ones.
    const std::vector<std::uint8_t> block = PackedBlock({
        {0, Le<std::uint16_t>(12)},     // Str
        {10, Le<std::uint16_t>(7)},     // LP regeneration
        {20, Le<std::uint16_t>(22)},    // RP drain
        {25, Le<std::uint16_t>(31)},    // hit rate
        {26, Le<std::uint16_t>(14)},    // dodge rate
        {31, Le<std::uint16_t>(6)},     // physical critical rate
        {33, Le<float>(1.25f)},         // physical critical damage
        {62, Le<std::uint32_t>(70000)}, // LP on hit
        {73, Le<float>(110.5f)},        // skill animation speed
        {74, Le<std::uint32_t>(4500)},  // weight limit
        {84, Le<std::uint16_t>(9)},     // guard rate
        {89, Le<float>(3.75f)},         // item upgrade rate
        {90, std::vector<std::uint8_t>{15}},
        {91, std::vector<std::uint8_t>{4}},
    });
    update.abyFlexibleField.Set(block);
    Feed(&PacketHandler_GSAvatarAttrUpdate, update);
    // The speeds travel in a packet of their own, so the stats list has to combine both sources.
    // The subject is the avatar again.
    sGU_UPDATE_CHAR_SPEED speed;
    speed.hSubject = avatar;
    speed.fWalkSpeed = 5.5f;
    speed.fRunSpeed = 8.25f;
    Feed(&PacketHandler_GSCharUpdateSpeed, speed);

    CStatusAvatarTab& tab = *window->AvatarTab();
    struct Box {
        const char* name;
        const wchar_t* text;
    };
    // The tab is not selected again after the packets, so these boxes show that an open avatar tab
    // follows the update by itself.
    for (const Box box : {Box{"sttSTR", L"12"}, Box{"sttAttackRate", L"31"}, Box{"sttDodgeRate", L"14"},
                          Box{"sttPhysicalCritical", L"6"}})
        EXPECT_EQ(tab.Box(box.name)->GetText(), box.text) << box.name;

    // The stats list is opened only after the packets have arrived, and its boxes need painting
    // before their lines can be read.
    window->SelectTab(3);
    for (int frame = 0; frame < 2; ++frame)
        for (gui::COutputBox* box : {window->StatsTab()->Names(), window->StatsTab()->Values()})
            box->Paint();
    gui::COutputBox* names = window->StatsTab()->Names();
    gui::COutputBox* values = window->StatsTab()->Values();
    ASSERT_EQ(values->GetLineCount(), CStatusStatsTab::kLines);
    // The columns are paired by line index, which holds only while each value takes exactly one
    // line; the count asserted above makes sure of that. An unknown name gives a text that no
    // value equals, so a renamed line fails clearly.
    const auto valueOf = [&](const std::wstring& name) {
        for (int i = 0; i < names->GetLineCount(); ++i)
            if (names->GetLine(i) == name)
                return values->GetLine(i);
        return std::wstring(L"(no line)");
    };
    struct Line {
        const wchar_t* name;
        const wchar_t* value;
    };
    // Floats are shown with two decimals, so 110.5 becomes "110.50", while whole numbers have
    // none. CON and the armor penetration are not in the block: they show zero, each in its own
    // format, "0" and "0.00".
    for (const Line line :
         {Line{L"STR:", L"12"}, Line{L"LP Regen:", L"7"}, Line{L"RP Diminution:", L"22"}, Line{L"Hit Rate:", L"31"},
          Line{L"Physical Critical Damage Rate:", L"1.25"}, Line{L"Walk Speed:", L"5.50"}, Line{L"Run Speed:", L"8.25"},
          Line{L"LP Recover On Hit:", L"70000"}, Line{L"Skill Animation Speed %:", L"110.50"},
          Line{L"Weight Limit:", L"4500"}, Line{L"Guard Rate:", L"9"}, Line{L"Item Upgrade Rate %:", L"3.75"},
          Line{L"EXP Boost %:", L"15"}, Line{L"Quest Drop Rate %:", L"4"}, Line{L"CON:", L"0"},
          Line{L"Physical Armor Pen. Rate:", L"0.00"}})
        EXPECT_EQ(valueOf(line.name), line.value) << std::string(line.name, line.name + std::wcslen(line.name));
}

namespace {

// The status window with the game's information window, the avatar wearing a sword.
class StatusBattleAttrTest : public StatusWindowTest
{
protected:
    static constexpr std::uint32_t kSword = 0x640;
    // The window from the base stays and only the world is replaced, now with the sword worn. The
    // window is opened last, because the mark takes its attribute at that moment and must find the
    // 2 set by hand.
    void SetUp() override
    {
        StatusWindowTest::SetUp();
        world.reset();
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) { WearSword(info, kSword, 2); });
        // The serial is looked up first, so a sword that was not made ends in the assertion below
        // and not in a null access.
        sword = CQelSobManager::Find(kSword)
                    ? dynamic_cast<CQelSobItemAttr*>(CQelSobManager::Find(kSword)->GetSobAttr())
                    : nullptr;
        ASSERT_NE(sword, nullptr);
        // The world's item table has no record for it: the attribute goes in by hand.
        sword->m_byBattleAttribute = 2;
        // The makers are linked before the manager is created, since it needs them to build its
        // window.
        CInfoWndManager::LinkMakers(Vyr_GameInfoWndMakers());
        ASSERT_TRUE(CInfoWndManager::CreateInstance());
        info = CInfoWndManager::GetInstance();
        ASSERT_NE(info->GetWindow(), nullptr);
        panel = window->GetComponent("pnlBattleAttr");
        ASSERT_NE(panel, nullptr);
        window->SwitchDialog(true);
    }
    // The window closes while the information manager still exists. The mouse position is static
    // and outlives the fixture, so it goes back to 0, or a later test would start with the pointer
    // resting on the mark.
    void TearDown() override
    {
        window->SwitchDialog(false);
        CInfoWndManager::DeleteInstance();
        CMouse::m_nX = CMouse::m_nY = 0;
        StatusWindowTest::TearDown();
    }
    // All three conditions are needed: the shared window is visible, it holds the chart, and
    // dialog 53, this one, asked for it. Another dialog's window can meet the first alone.
    bool ChartShown() const
    {
        return info->GetWindow()->AsGui()->IsShow() &&
               info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_BATTLEATTR && info->GetRequestGui() == 53;
    }
    // The serial says whose refresh it is, and the modifiers stay zero. The tests change the
    // attribute on the sword itself, so the tab has to read it from there.
    void Refresh(std::uint32_t serial)
    {
        SQelEventCharRefreshBattleAttributeModifier payload{serial, {}};
        RWS::CMsg msg(g_EventCharRefreshBattleAttributeModifier, &payload);
        RWS::_SendMsg(msg);
    }
    CInfoWndManager* info = nullptr;
    gui::CComponent* panel = nullptr;
    CQelSobItemAttr* sword = nullptr;
};

} // namespace

// Hovering the mark opens the chart of the weapon's attribute; a refresh for
// the avatar while the pointer rests there draws it again with the new
// attribute, one for another character does not; leaving closes it, but
// never a window another dialog asked for.
TEST_F(StatusBattleAttrTest, HoveringTheMarkShowsTheChartARefreshRedrawsItLeavingClosesIt)
{
    // A reference to the tab's own data, so each later check reads the current values without
    // asking again.
    const stINFOWND_BATTLEATTR& payload = window->AvatarTab()->BattleAttrPayload();
    EXPECT_EQ(payload.byBattleAttribute, 2) << "the mark took the sword's attribute when the tab was chosen";
    // The signal is called directly and the mouse is not moved, so the pointer's position still
    // has to be set below before a refresh is tried.
    panel->SigMouseEnter().Call(panel);
    EXPECT_TRUE(ChartShown());
    EXPECT_EQ(payload.eDisplayKind, stINFOWND_BATTLEATTR::DISPLAY_WEAPON);

    const CRectangle at = panel->GetScreenRect();
    // Two pixels inside the mark. A refresh redraws the chart only while the pointer rests there,
    // and it judges that by this static position and not by the earlier enter signal.
    CMouse::m_nX = at.left + 2;
    CMouse::m_nY = at.top + 2;
    sword->m_byBattleAttribute = 4;
    // Hidden by hand, so that seeing it again proves a redraw. Left open, it would pass the later
    // check even if the refresh did nothing.
    info->GetWindow()->ShowWindow(false);
    // The other character comes first: at this point the payload must still be 2 although the
    // sword already carries 4.
    Refresh(world->avatar->GetSerialID() + 1);
    EXPECT_FALSE(info->GetWindow()->AsGui()->IsShow()) << "another character's refresh";
    EXPECT_EQ(payload.byBattleAttribute, 2);
    Refresh(world->avatar->GetSerialID());
    EXPECT_TRUE(ChartShown()) << "drawn again";
    EXPECT_EQ(payload.byBattleAttribute, 4);

    // An equipment change of the avatar (or its target) refreshes it too; another's does not.
    sword->m_byBattleAttribute = 5;
    // The same method as for the refresh: a new attribute, the window hidden, the other
    // character's change first, then the avatar's own.
    info->GetWindow()->ShowWindow(false);
    SQelEventSobEquipChange change{};
    change.hSerialId = world->avatar->GetSerialID() + 1;
    RWS::CMsg otherChange(g_EventSobEquipChange, &change);
    RWS::_SendMsg(otherChange);
    EXPECT_FALSE(info->GetWindow()->AsGui()->IsShow());
    change.hSerialId = world->avatar->GetSerialID();
    RWS::CMsg ownChange(g_EventSobEquipChange, &change);
    RWS::_SendMsg(ownChange);
    EXPECT_TRUE(ChartShown());
    EXPECT_EQ(payload.byBattleAttribute, 5);

    // Closing also clears the state to 0, so the manager no longer counts the chart as current.
    panel->SigMouseLeave().Call(panel);
    EXPECT_FALSE(info->GetWindow()->AsGui()->IsShow());
    EXPECT_EQ(info->GetInfoWndState(), 0);

    // Static, so the pointer given to the information window stays valid for as long as that
    // window may use it.
    static wchar_t other[] = L"otra ventana";
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, 10, 10, other, 2);
    // The pointer still lies on the mark, so both the leave and the refresh could act here. The
    // request belongs to dialog 2, and neither may close its text or replace it with the chart.
    panel->SigMouseLeave().Call(panel);
    Refresh(world->avatar->GetSerialID());
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT);
    EXPECT_EQ(info->GetRequestGui(), 2);
    EXPECT_TRUE(info->GetWindow()->AsGui()->IsShow());
}

namespace {

// Putting the power-reading device on and taking it off tell a running tutorial, and each ends a
// reading on show; another slot's change tells nothing.
TEST_F(StatusWindowTest, ThePowerReadingDevicePutOnOrTakenOffTellsTheTutorial)
{
    static constexpr std::uint32_t kDevice = 0x650, kRing = 0x651;
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        info.wItemCount = 0;
        // The device goes into slot 5 and the ring into slot 6. The count starts at 0 and doubles
        // as the index of the next free entry, so it ends at 2 and matches the profiles written.
        for (const auto& [serial, pos] : {std::pair{kDevice, 5}, std::pair{kRing, 6}}) {
            sITEM_PROFILE item{};
            item.handle = serial;
            item.tblidx = 5;
            item.byPlace = CONTAINER_TYPE_EQUIP;
            item.byPos = static_cast<std::uint8_t>(pos);
            item.byStackcount = 1;
            std::memset(item.abyOptionSet, 0xFF, sizeof item.abyOptionSet);
            const auto bytes = QelItemProfileBytes(item);
            std::copy(bytes.begin(), bytes.end(), info.abyItemPf[info.wItemCount++]);
        }
    });
    CQelWorldConcept concepts;
    // The maker has to be linked before the concept is added, or there would be no tutorial
    // running to tell.
    CQelWorldConceptTutorial::LinkMaker();
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    std::vector<std::uint32_t> conditions;
    int readingsEnded = 0;
    sltest::Recorder heard({&g_EventTLCondition, &g_EventGaugel});
    // Both messages arrive here and are told apart by id, since their payloads have different
    // types. Type 8 is the device put on and 9 the device taken off; a reading message of type 0
    // ends a reading and is counted.
    heard.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTLCondition.GetRegisteredMsgs()) {
            // The window's own opening tells the tutorial too.
            const std::uint32_t type = static_cast<const SQelEventTLCondition*>(msg.pData)->uiCondType;
            if (type == 8 || type == 9)
                conditions.push_back(type);
        }
        else if (static_cast<const SQelEventGaugel*>(msg.pData)->iType == 0)
            ++readingsEnded;
    };
    CQelInventory* inventory = world->avatar->GetInventory();
    // Changing the inventory alone reaches no window. This update for the avatar announces the
    // equipment change, so each step sends it after SetEquipItem.
    const auto equipChanged = [this] { CQelSLEventGenerator::SobInfoUpdate(world->avatar->GetSerialID(), 0x4, 0); };
    window->SwitchDialog(true);
    // The expected lists and counts add up over the steps and are not per step. Opening the window
    // with the device on already tells an 8 and ends one reading. The ring adds nothing, taking
    // the device off adds a 9, and putting it back adds another 8.
    const struct {
        const char* what;
        int slot;
        std::uint32_t serial;
        std::vector<std::uint32_t> told;
        int ended;
    } steps[] = {
        {"the window opened with the device on", -1, 0, {8}, 1},
        {"the ring taken off", 6, 0xFFFFFFFF, {8}, 1},
        {"the device taken off", 5, 0xFFFFFFFF, {8, 9}, 2},
        {"nothing changed", -1, 0, {8, 9}, 2},
        {"the device put on again", 5, kDevice, {8, 9, 8}, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // A slot of -1 marks a step that changes nothing and sends no update. A serial of
        // 0xFFFFFFFF empties the slot.
        if (s.slot >= 0) {
            inventory->SetEquipItem(s.slot, s.serial);
            equipChanged();
        }
        EXPECT_EQ(conditions, s.told);
        EXPECT_EQ(readingsEnded, s.ended);
    }
    window->SwitchDialog(false);
}

} // namespace

namespace {

// The avatar tab with one worn sword, the dialog and drag managers made and the window open.
class StatusAvatarSlotsTest : public StatusWindowTest
{
protected:
    static constexpr std::uint32_t kSword = 0x660;
    // The managers exist before the window opens, so the tab can take part in a drag from the
    // first test line. The tab pointer belongs to the window and is only borrowed.
    void SetUp() override
    {
        StatusWindowTest::SetUp();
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
            const auto bytes = QelItemProfileBytes(sword);
            std::copy(bytes.begin(), bytes.end(), info.abyItemPf[0]);
        });
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        window->SwitchDialog(true);
        tab = window->AvatarTab();
    }
    // Undone in reverse: the window closes while the drag manager is still there, and the dialog
    // manager goes after it.
    void TearDown() override
    {
        window->SwitchDialog(false);
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        StatusWindowTest::TearDown();
    }
    // Null when the sword is not among the living objects, so callers assert on it before changing
    // the attributes.
    CQelSobItemAttr* SwordAttr() const
    {
        auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(kSword));
        return item ? item->GetItemAttr() : nullptr;
    }
    // One digit per equipment slot, seventeen in all, with slot 0 on the left. Only the
    // destination bit is read, so other flags on a slot do not disturb the picture.
    std::string Destinations() const
    {
        std::string out;
        for (int i = 0; i < CStatusAvatarTab::kSlots; ++i)
            out += (tab->SlotFlags(i) & CStatusAvatarTab::kDestinationBit) ? '1' : '0';
        return out;
    }
    CStatusAvatarTab* tab = nullptr;
};

} // namespace

// Another window taking or giving back an item greys or frees its slot; the device place stands for slot 5.
TEST_F(StatusAvatarSlotsTest, AnotherWindowTakingAWornItemGreysItsSlot)
{
    // The slot named in the event and the slot checked may differ. The device place carries no
    // slot number, yet greys slot 5. A bag's slot 3 must not grey the equipment's slot 3, and slot
    // 17 must be ignored and not pulled back to the last one, 16.
    const struct {
        const char* what;
        int enable, place;
        std::uint32_t slot;
        int checked;
        bool disabled;
    } cases[] = {
        {"the sword lent to a trade", 0, PLACE_EQUIP, 0, 0, true},
        {"the sword given back", 1, PLACE_EQUIP, 0, 0, false},
        {"the device place", 0, PLACE_GAUGEL, 0xFFFFFFFF, 5, true},
        {"the device place given back", 1, PLACE_GAUGEL, 0xFFFFFFFF, 5, false},
        {"a bag's slot is not the equipment's", 0, PLACE_BAGCHILD, 3, 3, false},
        {"a slot past the equipment", 0, PLACE_EQUIP, 17, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVyrEventGenerator::EnableItemIcon(c.enable, c.place, c.slot, -1);
        EXPECT_EQ(tab->IsSlotDisabled(c.checked), c.disabled);
    }
    // Greys the sword again, since the earlier cases gave it back, and shows that the grey state
    // also blocks the pick-up.
    CVyrEventGenerator::EnableItemIcon(0, PLACE_EQUIP, 0, -1);
    EXPECT_FALSE(tab->IsEnableEquipPickUp(0)) << "a lent item cannot be picked up";
}

// A bag item being dragged marks the slots it may go into; the drag's end clears them; a warehouse drag marks none.
TEST_F(StatusAvatarSlotsTest, DraggingABagItemMarksTheSlotsItFits)
{
    sITEM_TBLDAT jacket{};
    jacket.byEquip_Type = 0;
    // The flag's bits are numbered by slot, so bit 2 allows slot 2 alone, the third digit in the
    // strings below.
    jacket.dwEquip_Slot_Type_Bit_Flag = 1u << 2;
    CQelSobItemAttr* attr = SwordAttr();
    ASSERT_NE(attr, nullptr);
    attr->m_pItemTbl = &jacket;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // The worn sword plays the bag item: the place passed here is what counts as the drag's
    // origin, and the item's record decides where it fits. The warehouse drag further down uses
    // the same item, so only its origin can explain why nothing is marked.
    ASSERT_TRUE(moves->IconMovePickUp(kSword, PLACE_BAGCHILD, 0, 1, nullptr));
    EXPECT_EQ(Destinations(), "00100000000000000");
    moves->IconMoveEnd();
    EXPECT_EQ(Destinations(), "00000000000000000");
    ASSERT_TRUE(moves->IconMovePickUp(kSword, PLACE_WAREHOUSE, 0, 1, nullptr));
    EXPECT_EQ(Destinations(), "00000000000000000") << "a warehouse drag marks nothing";
    moves->IconMoveEnd();
    // The record lives on this test's stack, so the attribute must let go of it before the
    // function ends and the window is closed in TearDown.
    attr->m_pItemTbl = nullptr;
}

// A class change of the avatar is shown at once; another player's is not the tab's.
TEST_F(StatusAvatarSlotsTest, TheAvatarsClassChangeIsShownAtOnce)
{
    CDisplayParser parser = LoadTexts({{"DST_SWORD_MASTER", L"Maestro de espada"}, {"DST_GUN_MANIA", L"Artillero"}});
    CQelSLEventGenerator::SobConvertClass(world->avatar->GetSerialID(), 8);
    EXPECT_EQ(tab->Box("sttClass")->GetText(), L"Maestro de espada");
    // The text for this class is loaded too, so taking another player's change for the avatar's
    // would show "Artillero" and fail, not just leave an empty box.
    CQelSLEventGenerator::SobConvertClass(world->avatar->GetSerialID() + 1, 11);
    EXPECT_EQ(tab->Box("sttClass")->GetText(), L"Maestro de espada");
}

// The wear mark: worn out or expired items carry it, items in order do not.
TEST_F(StatusAvatarSlotsTest, AWornOutOrExpiredItemCarriesTheWearMark)
{
    CQelSobItemAttr* attr = SwordAttr();
    ASSERT_NE(attr, nullptr);
    // The mark begins at three tenths of the maximum, that value included: 12 of 40 is 0.30 and
    // marked, 13 of 40 is 0.325 and not. Remaining time counts only for an item with a duration
    // type, which is why the first case has a time of 0 and no mark.
    const struct {
        const char* what;
        std::uint8_t durability, maximum, durationType;
        std::int64_t remain;
        bool marked;
    } cases[] = {
        {"in order", 40, 40, 0, 0, false},
        {"a quarter left", 10, 40, 0, 0, true},
        {"three tenths left", 12, 40, 0, 0, true},
        {"just over three tenths", 13, 40, 0, 0, false},
        {"worn out", 0, 40, 0, 0, true},
        {"a time-limited item with time left", 40, 40, 1, 3600, false},
        {"a time-limited item that has run out", 40, 40, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        attr->m_byDurability = c.durability;
        attr->m_byMaxDurability = c.maximum;
        attr->m_byDurationType = c.durationType;
        attr->m_nRemainTime = c.remain;
        // Writing the attributes tells the tab nothing; this update makes it work the mark out
        // again for each case.
        CQelSLEventGenerator::SobInfoUpdate(world->avatar->GetSerialID(), 0x4, 0);
        EXPECT_EQ(tab->HasWearMark(0), c.marked);
    }
}


// The slot under the pointer is described again when the equipment changes: an empty slot's name gives way to the
// item just put on.
TEST_F(StatusBattleAttrTest, TheHoveredSlotDescribesTheItemJustPutOn)
{
    CStatusAvatarTab& tab = *window->AvatarTab();
    // The pointer enters slot 2 here and does not move again, so the later change of the
    // description can come only from the equipment update.
    tab.OnMouseMove(0, tab.SlotRect(2).left + 4, tab.SlotRect(2).top + 4);
    ASSERT_EQ(info->GetRequestGui(), 53);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "the jacket slot is empty";
    CQelInventory* inventory = world->avatar->GetInventory();
    // The sword leaves slot 0 before it enters slot 2, so it is never worn in two slots. One
    // update announces both changes, and the text gives way to the item's description under the
    // same requester, 53.
    inventory->SetEquipItem(0, 0xFFFFFFFF);
    inventory->SetEquipItem(2, kSword);
    CQelSLEventGenerator::SobInfoUpdate(world->avatar->GetSerialID(), 0x4, 0);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_ITEM);
    EXPECT_EQ(info->GetRequestGui(), 53);
}
