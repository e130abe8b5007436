// The capsule gamble's result: the roulette's candidates, its slowing steps
// and its end with the prize's rarity; the gacha notices it holds back; the
// touch layout's place; a failed purchase leaves it closed.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGambleResultGui.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <memory>
#include <string>

namespace gambleresulttest {

// Drives the real result dialog against a small item table written to disk, with no shop server.
// The fixture loads the table behind the global pointer, creates the dialog and registers it with
// the dialog manager, and takes these down in reverse. Tests start the roulette directly on the
// dialog and advance it by calling Update themselves, or send a purchase result as an event.
// Whether a roulette is active and whether a notice is held back are asked through static calls,
// so that state is not reached through the dialog object.
class GambleResultTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the dialog manager is built on the GUI manager, and the dialog can be
    // registered only once both it and the manager exist.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // Three potions with pictures (one no longer valid), one without, and a sword.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Icon_Name", "Item_Type"},
                                         {{"331", "1", "pocion_a.png", "20"},
                                          {"332", "1", "pocion_b.png", "20"},
                                          {"333", "0", "pocion_c.png", "20"},
                                          {"334", "1", "", "20"},
                                          {"335", "1", "espada.png", "1"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // The global borrows the container that the fixture owns, so it has to be cleared before
        // the container goes.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        result = std::make_unique<CQVTGambleResultGui>("QVTGambleResultGui");
        ASSERT_EQ(result->Create(), 1);
        CDialogManager::GetInstance()->RegistDialog(CQVTGambleResultGui::kDialogId, result.get(),
                                                    &CQVTGambleResultGui::SwitchDialog);
    }
    void TearDown() override
    {
        // The manager holds a raw pointer to the dialog, so the registration ends before the
        // dialog is destroyed.
        CDialogManager::GetInstance()->UnRegistDialog(CQVTGambleResultGui::kDialogId);
        result->Destroy();
        result.reset();
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // Frames of 1/60 s until the roulette stops; the frames it took.
    int RollToTheEnd()
    {
        int frames = 0;
        // The limit of 1000 frames, about 16.7 seconds, makes a roulette that never stops fail its
        // test instead of hanging it.
        while (result->IsRolling() && frames < 1000) {
            result->Update(1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CQVTGambleResultGui> result;
};

TEST_F(GambleResultTest, TheRouletteSlowsDownAndEndsOnThePrizeWithItsRarity)
{
    // Candidates come from the prize's item type: 331 shares type 20 with 332, 333 and 334, but
    // 333 is not valid and 334 has no picture, which leaves 2. The sword is alone in its type.
    // Colours are packed with red lowest, then green, then blue.
    const struct {
        std::uint32_t grade;
        std::uint32_t prize;
        const wchar_t* line1;
        unsigned int colour;
        std::size_t candidates;
    } rows[] = {
        {0, 331, L"\u00A1RAREZA C!", 200 | 200 << 8 | 200 << 16, 2},
        {3, 335, L"\u00A1RAREZA S!", 255 | 200 << 8 | 40 << 16, 1},
        {7, 331, L"\u00A1RAREZA SSS!", 255 | 70 << 8 | 70 << 16, 2}, // above 4 counts as 4
        {1, 999, L"\u00A1RAREZA B!", 90 | 200 << 8 | 255 << 16, 0},  // not an item: no candidates, Kold
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.prize);
        // The grade travels in the top byte and the item number in the 24 bits below: grade 3 with
        // item 335 is 3 * 16777216 + 335 = 50331983. One dialog serves all the rows, so a finished
        // roulette must be able to start again.
        result->StartGachaRoulette(row.grade << 24 | row.prize);
        EXPECT_TRUE(CQVTGambleResultGui::IsRouletteActive());
        EXPECT_EQ(result->GetCandidateCount(), row.candidates) << "valid records of the prize's type with a picture";
        EXPECT_EQ(result->GetLine(0)->GetText(), L"\u00A1Morvel lanza la pelota... girando!");
        const int frames = RollToTheEnd();
        EXPECT_FALSE(CQVTGambleResultGui::IsRouletteActive());
        // A prize without candidates has nothing to spin through, so its duration is left open.
        // For the others 3.27 * 60 = 196.2, so at least 197 frames and fewer than 300.
        if (row.candidates) {
            EXPECT_GE(frames, 3.27f * 60) << "at least 3.27 seconds";
            EXPECT_LT(frames, 5.0f * 60);
        }
        // The first line is reused: it carries the spinning message until the end and the rarity
        // afterwards, so this also shows that the ending was written.
        EXPECT_EQ(result->GetLine(0)->GetText(), row.line1);
        EXPECT_EQ(result->GetLine(0)->GetTextColor(), row.colour);
        EXPECT_EQ(result->GetLine(2)->GetText(), L"Lleg\u00F3 a tu buz\u00F3n");
        if (row.prize == 999) {
            EXPECT_EQ(result->GetLine(1)->GetText(), L"Kold");
        }
    }
}

TEST_F(GambleResultTest, GachaNoticesWaitForTheRouletteAndOnlyTheLastIsKept)
{
    const wchar_t* gacha = L"[Gacha Morvel] Kael gan\u00F3 un premio";
    EXPECT_FALSE(CQVTGambleResultGui::DeferGachaNotice(gacha)) << "no roulette: shown at once";
    // With no grade in the top byte the prize has grade 0, which is why the early ending below
    // reads C.
    result->StartGachaRoulette(331);
    // Only a notice of the gacha is held; another server message passes even during the roulette,
    // and a null text is answered with false.
    const struct {
        const wchar_t* text;
        bool held;
    } rows[] = {
        {gacha, true}, {L"El servidor se reinicia pronto", false}, {L"[Gacha Morvel] otro", true}, {nullptr, false}};
    for (const auto& row : rows)
        EXPECT_EQ(CQVTGambleResultGui::DeferGachaNotice(row.text), row.held);
    // Closing during the roulette ends it at once, with its prize.
    CDialogManager::GetInstance()->OpenDialog(CQVTGambleResultGui::kDialogId, 0xFFFFFFFF, 0);
    CDialogManager::GetInstance()->CloseDialog(CQVTGambleResultGui::kDialogId, 0);
    EXPECT_FALSE(result->IsRolling());
    EXPECT_FALSE(CQVTGambleResultGui::IsRouletteActive());
    EXPECT_EQ(result->GetLine(0)->GetText(), L"\u00A1RAREZA C!");
    EXPECT_FALSE(CQVTGambleResultGui::DeferGachaNotice(gacha)) << "after the roulette, shown at once";
}

TEST_F(GambleResultTest, ThePagesOwnFaceGivesWayToTheTouchLayout)
{
    // The cast is needed because the background surface is read through the dialog type.
    auto* root = dynamic_cast<gui::CDialog*>(result->GetRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetSurface()->empty()) << "the page's background is not drawn under the touch panel";
    for (const char* name : {"btnClose", "panSlot", "stbMessage"}) {
        // The page's own controls must still exist, only hidden: a missing one fails before its
        // visibility is asked.
        gui::CComponent* component = result->GetComponent(name);
        ASSERT_NE(component, nullptr) << name;
        EXPECT_FALSE(component->IsVisible()) << name;
    }
    EXPECT_TRUE(result->GetBackground()->IsVisible());
}

TEST_F(GambleResultTest, TheLayoutIsCentredAndAFailedPurchaseLeavesItClosed)
{
    // The layout is 560 x 470 and centred: (1280 - 560) / 2 = 360 and (720 - 470) / 2 = 125. On
    // 500 x 400 both differences are negative, and the position stops at 0 so that the top left
    // corner stays on the screen.
    const struct {
        int w, h, x, y;
    } rows[] = {{1024, 768, 232, 149}, {500, 400, 0, 0}, {1280, 720, 360, 125}};
    for (const auto& row : rows) {
        // The client size is written straight into the global; no resize event is sent, so the
        // position follows from the MovilUbicar call alone.
        CVyrGlobal::GetInstance()->m_iClientWidth = row.w;
        CVyrGlobal::GetInstance()->m_iClientHeight = row.h;
        result->MovilUbicar();
        const CRectangle at = result->GetRoot()->GetScreenRect();
        EXPECT_EQ(at.left, row.x) << row.w;
        EXPECT_EQ(at.top, row.y) << row.h;
        EXPECT_EQ(at.GetWidth(), 560);
    }
    // The failure goes first, while the dialog is still closed. After the successful 500 it would
    // be open already, and the check would say nothing about the failure.
    SVyrEventShopGambleRes failed{501, 0x10, 0x8C00};
    // The message carries a pointer to the local struct, which stays alive through the send and
    // the check after it.
    RWS::CMsg msg(g_EventShopGambleBuyRes, &failed);
    RWS::_SendMsg(msg);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CQVTGambleResultGui::kDialogId));
    SVyrEventShopGambleRes unknown{500, 0x10, 0x8C00};
    RWS::CMsg plain(g_EventShopGambleBuyRes, &unknown);
    RWS::_SendMsg(plain);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CQVTGambleResultGui::kDialogId))
        << "a result opens it, whatever it names";
}

} // namespace gambleresulttest
