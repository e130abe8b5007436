// The granted wish: the creature's narrations in the cinematic window, its
// two speech lines, and the reward choice walked down its tree of categories,
// with the request it sends, the server's answers and the countdown.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/event/CZRXDjinnDialogGUI.h"
#include "VyrClient/Client/Main/ui/event/CZRXNarrationGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXRewardGUI.h"
#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptZRX.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WishgemRewardTable.h"
#include "tools/dialogs/AltarScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

constexpr std::uint32_t kWishAltar = 0x9F20, kWishPotion = 3, kWishKnownSkill = 2010;
constexpr std::uint32_t kWishHurry = 1, kWishTimeOver = 2, kWishNoRepeat = 3, kWishBagFull = 4;

class WishRewardTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCinematic("."));
        ASSERT_TRUE(vyr_dialogs_tools::AltarScriptWriter::WriteDjinnLines("."));
        ASSERT_TRUE(vyr_dialogs_tools::AltarScriptWriter::WriteRewardChoice("."));
        LoadTexts({{"DST_ZRX_TIME_LIMIT", L"Tiempo"}, {"DST_DROPITEM_KOLDA", L"%s kolda"}, {"DST_LUMAQA", L"Genio"}});
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Item_Type", "Bag_Size", "Icon_Name"},
                                         {{std::to_string(kWishPotion), "1", "10", "0", "objeto_pocion.png"},
                                          {"1000", "1", "27", "16", "bolsa.png"}}}));
        // The known skill is the avatar's class (bit 1); the other two are another class's.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CSkillTable", "table_skill_data",
            {{"Tblidx", "Validity_Able", "PC_Class_Bit_Flag", "Icon_Name"},
             {{"2010", "1", "1", "s.png"}, {"2011", "1", "2", "s.png"}, {"2012", "1", "2", "s.png"}}}));
        ASSERT_TRUE(dlgtest::WriteTable("CWishgemTable", "table_wishgem_data",
                                        {{"Tblidx", "Altar_Group", "Ball_Type", "Hurry_Dialog", "Timeover_Dialog",
                                          "No_Repeat_Dialog", "Inventory_Full_Dialog"},
                                         {{"1", "1", "1", "1", "2", "3", "4"}}}));
        // Set kind 1 but for 120000; 400000 stands past the missing 300000.
        ASSERT_TRUE(dlgtest::WriteTable("CWishgemRewardTable", "table_wishgem_reward_data",
                                        {{"Tblidx", "Ball_Type", "Reward_Category_Name", "Reward_Category_Dialog",
                                          "Reward_Type", "Reward_Name", "Reward_Link_Tblidx", "Reward_Kolda"},
                                         {{"100000", "1", "10", "11", "255", "10", "0", "0"},
                                          {"110000", "1", "12", "13", "0", "12", "3", "0"},
                                          {"120000", "2", "14", "15", "0", "14", "3", "0"},
                                          {"130000", "1", "16", "17", "1", "16", "2010", "0"},
                                          {"140000", "1", "18", "19", "1", "18", "2011", "0"},
                                          {"150000", "1", "20", "21", "1", "20", "2012", "0"},
                                          {"160000", "1", "22", "23", "2", "22", "0", "10"},
                                          {"170000", "1", "24", "25", "0", "24", "3", "0"},
                                          {"200000", "1", "26", "27", "255", "26", "0", "0"},
                                          {"210000", "1", "28", "29", "7", "28", "0", "0"},
                                          {"400000", "1", "30", "31", "255", "30", "0", "0"}}}));
        vyr_tables::TextData texts;
        texts.categories[17] = {{kWishHurry, "Date prisa"},
                                {kWishTimeOver, "Se acabo"},
                                {kWishNoRepeat, "Ya la sabes"},
                                {kWishBagFull, "Bolsa llena"}};
        for (std::uint32_t id = 10; id <= 31; ++id)
            texts.categories[18].push_back({id, "Texto " + std::to_string(id)});
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_SKILL, "table_skill_data"},
                                                 {CTableContainer::TABLE_WISHGEM, "table_wishgem_data"},
                                                 {CTableContainer::TABLE_WISHGEM_REWARD, "table_wishgem_reward_data"},
                                                 {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        auto* attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        pc.dwClass_Bit_Flag = 0x01;
        attr->m_pPcTbl = &pc;
        attr->m_byLevel = 12;
        g_pPacketLocker = &locks;
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_EQ(CQelPLCinematicObject::CreateInstance(), 1);
        // As the altar's granted check leaves it.
        concepts.AddWorldPlayConcept(WORLD_PLAY_ZRX);
        Wishes()->SetAltarSerial(kWishAltar);
        Wishes()->SetWishgemType(1);
        Wishes()->ChangeState(5);
        Wishes()->ResetRemainTime();
        ended =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventZRXNarrationEnd, &g_EventDialog});
        ended->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventDialog)
                icons.push_back(static_cast<const SVyrEventDialog*>(msg.pData)->iType);
        };
    }
    void TearDown() override
    {
        ended.reset();
        CZRXRewardGUI::DeleteInstance();
        CZRXDjinnDialogGUI::DeleteInstance();
        CZRXNarrationGui::DeleteInstance();
        concepts.RemoveWorldPlayConcept(WORLD_PLAY_ZRX);
        concepts.Update(0.0f);
        CQelPLCinematicObject::DeleteInstance();
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        g_pPacketLocker = nullptr;
        world.reset();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    static CQelWorldConceptZRX* Wishes()
    {
        return dynamic_cast<CQelWorldConceptZRX*>(
            CQelWorldConcept::GetInstance()->GetWorldConceptController(WORLD_PLAY_ZRX));
    }
    static CZRXRewardGUI& Reward() { return *CZRXRewardGUI::GetInstance(); }
    static const CZRXDjinnDialogGUI::sDjinnLine& Line(CZRXDjinnDialogGUI::EDialogType type)
    {
        return CZRXDjinnDialogGUI::GetInstance()->GetLine(type);
    }
    static std::wstring LineText(CZRXDjinnDialogGUI::EDialogType type)
    {
        return Line(type).pText->IsVisible() ? std::wstring(Line(type).pText->GetText()) : std::wstring();
    }
    // The labels of the list as it stands.
    static std::vector<std::wstring> Listed()
    {
        std::vector<std::wstring> labels;
        const auto& list = Reward().GetList();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const CZRXRewardGUI::SRewardItem* node = list.GetItem(i)->itemValue;
            labels.push_back(L"Texto " + std::to_wstring(node->pData->dwReward_Category_Name));
        }
        return labels;
    }
    static std::vector<std::uint32_t> Children(const CZRXRewardGUI::SRewardItem& node)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& child : node.vecChild)
            ids.push_back(child->pData->tblidx);
        return ids;
    }
    // Frames of the cinematic window, which drives the narration.
    static void Frames(int count, float seconds = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            CQelPLCinematicObject::GetInstance()->Update(seconds);
    }
    std::vector<std::vector<std::uint8_t>> Sent(std::uint16_t opcode) const
    {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            if (sender.Opcode(i) == opcode)
                bodies.push_back(sender.packets[i]);
        return bodies;
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    sPC_TBLDAT pc{};
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CQelPacketLockManager locks;
    CQelWorldConcept concepts;
    std::unique_ptr<sltest::Recorder> ended;
    std::vector<int> icons;
};

using Narration = CZRXNarrationGui;

TEST_F(WishRewardTest, ASpeechFadesInAndItsEndFadesOutAndIsToldOnce)
{
    CZRXNarrationGui::CreateInstance();
    Narration& n = *CZRXNarrationGui::GetInstance();
    CQelSLEventGenerator::ZRXNarration("Genio_0", L"Pide tu deseo.", 0);
    EXPECT_EQ(n.GetState(), Narration::STATE_DIRECTION_IN);
    CQelPLCinematicObject& c = *CQelPLCinematicObject::GetInstance();
    EXPECT_EQ(c.m_bShowImage, 1) << "the creature's picture";
    EXPECT_EQ(std::wstring(c.m_pName->GetText()), L"Genio") << "under its name";
    EXPECT_TRUE(c.m_pBalloon->IsVisible());
    EXPECT_EQ(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
    Frames(11);
    EXPECT_EQ(n.GetState(), Narration::STATE_TEXT_FADE_IN) << "after one second of bars and backdrop";
    EXPECT_TRUE(c.m_pStaticText->IsVisible());
    // A press within the fade shows the text at the next frame.
    n.OnMouseDown(CKey());
    Frames(1, 0.01f);
    EXPECT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN);
    EXPECT_EQ(c.m_pStaticText->GetAlpha(), 255);
    n.OnMouseDown(CKey());
    EXPECT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN) << "a start page does not end by a press";
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), 0);
    CQelSLEventGenerator::ZRXNarration("", L"", 3);
    EXPECT_EQ(n.GetState(), Narration::STATE_DIRECTION_OUT);
    Frames(9);
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), 0) << "still fading out";
    Frames(2);
    EXPECT_EQ(n.GetState(), Narration::STATE_IDLE);
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), 1);
    EXPECT_NE(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
    EXPECT_EQ(c.m_pUpdateCallback, nullptr);
}

TEST_F(WishRewardTest, PressEscapeAndResetsEndOnlyThePagesTheyMayEnd)
{
    CZRXNarrationGui::CreateInstance();
    Narration& n = *CZRXNarrationGui::GetInstance();
    // A page that a press ends, once its text is complete.
    CQelSLEventGenerator::ZRXNarration("", L"Uno", 0);
    Frames(11);
    CQelSLEventGenerator::ZRXNarration(nullptr, nullptr, 2);
    EXPECT_EQ(CQelPLCinematicObject::GetInstance()->m_bShowImage, 0) << "a page without a picture hides it";
    EXPECT_FALSE(CQelPLCinematicObject::GetInstance()->m_pBalloon->IsVisible()) << "and without words the balloon";
    Frames(3);
    ASSERT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN);
    n.OnMouseDown(CKey());
    EXPECT_EQ(n.GetState(), Narration::STATE_DIRECTION_OUT);
    Frames(11);
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), 1);

    // Escape ends a text fading in, not a text shown.
    CQelSLEventGenerator::ZRXNarration("", L"Uno", 0);
    Frames(11);
    ASSERT_EQ(n.GetState(), Narration::STATE_TEXT_FADE_IN);
    CQelSLEventGenerator::ESCinNarrationMode();
    EXPECT_EQ(n.GetState(), Narration::STATE_DIRECTION_OUT);
    Frames(11);
    CQelSLEventGenerator::ZRXNarration("", L"Uno", 0);
    Frames(14);
    ASSERT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN);
    CQelSLEventGenerator::ESCinNarrationMode();
    EXPECT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN);

    // Its own reset kind is ignored; another returns to idle at once and still tells the end.
    const int before = ended->Count(g_EventZRXNarrationEnd);
    CQelPLEventGenerator::ResetCinematic(2);
    EXPECT_EQ(n.GetState(), Narration::STATE_TEXT_SHOWN);
    CQelPLEventGenerator::ResetCinematic(1);
    EXPECT_EQ(n.GetState(), Narration::STATE_IDLE);
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), before + 1);
    CQelPLEventGenerator::ResetCinematic(1);
    EXPECT_EQ(ended->Count(g_EventZRXNarrationEnd), before + 1) << "an idle narration tells nothing";
}

TEST_F(WishRewardTest, TheLowerLineFadesOutByItselfAndTheUpperStays)
{
    CZRXDjinnDialogGUI* djinn = CZRXDjinnDialogGUI::GetInstance();
    std::wstring text = L"Date prisa";
    djinn->SetText(text, CZRXDjinnDialogGUI::DIALOG_LOWER);
    djinn->SetText(text, CZRXDjinnDialogGUI::DIALOG_UPPER);
    const auto& lower = Line(CZRXDjinnDialogGUI::DIALOG_LOWER);
    // Elapsed seconds, then the lower line's alpha and whether it still shows.
    const struct {
        float elapsed;
        bool again;
        int alpha;
        bool shown;
    } steps[] = {
        {2.0f, false, 255, true},   // 3 s left: untouched
        {0.0f, true, 255, true},    // a second text: 5 s again, the alpha as it was
        {2.6f, false, 244, true},   // 2.4 s left: 2.4 / 2.5 of 255
        {2.38f, false, 2, true},    // 0.02 s left
        {0.04f, false, 254, false}, // -0.02 s: -2 kept in 8 bits, and hidden
        {0.0f, true, 254, true},    // shown again at the last step's alpha
    };
    for (const auto& s : steps) {
        if (s.again)
            djinn->SetText(text, CZRXDjinnDialogGUI::DIALOG_LOWER);
        djinn->Update(s.elapsed);
        EXPECT_EQ(lower.pPanel->GetAlpha(), s.alpha) << s.elapsed;
        EXPECT_EQ(lower.pText->GetAlpha(), s.alpha) << s.elapsed;
        EXPECT_EQ(lower.pPanel->IsVisible(), s.shown) << s.elapsed;
    }
    EXPECT_TRUE(Line(CZRXDjinnDialogGUI::DIALOG_UPPER).pPanel->IsVisible()) << "the upper line never fades";
    EXPECT_EQ(Line(CZRXDjinnDialogGUI::DIALOG_UPPER).pPanel->GetAlpha(), 255);
    djinn->ShowNormalDialog(false);
    EXPECT_FALSE(Line(CZRXDjinnDialogGUI::DIALOG_UPPER).pText->IsVisible());

    // The summoning's end takes it at the next frame; the next use makes it anew.
    Wishes()->ChangeState(0);
    EXPECT_EQ(CZRXDjinnDialogGUI::PeekInstance(), djinn);
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_EQ(CZRXDjinnDialogGUI::PeekInstance(), nullptr);
    EXPECT_NE(CZRXDjinnDialogGUI::GetInstance(), nullptr);
    EXPECT_FALSE(Line(CZRXDjinnDialogGUI::DIALOG_LOWER).pPanel->IsVisible()) << "its lines start hidden";
}

TEST_F(WishRewardTest, TheTreeHoldsTheSetsRewardsAndTheListOnlyWhatTheClassMayLearn)
{
    CZRXRewardGUI::CreateInstance();
    ASSERT_NE(CZRXRewardGUI::GetInstance(), nullptr);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZRXRewardGUI::kDialogId)) << "made hidden";
    const CZRXRewardGUI::SRewardItem& root = Reward().GetRoot();
    EXPECT_EQ(Children(root), (std::vector<std::uint32_t>{100000, 200000})) << "400000 is past the missing 300000";
    const CZRXRewardGUI::SRewardItem& objects = *root.vecChild[0];
    EXPECT_EQ(Children(objects), (std::vector<std::uint32_t>{110000, 130000, 140000, 150000, 160000, 170000}))
        << "another set's 120000 is passed over, the walk goes on";
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Texto 10", L"Texto 26"}));
    EXPECT_FALSE(Reward().GetScroll()->IsVisible()) << "two entries fit";

    Reward().OnClickedItem(0);
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Texto 12", L"Texto 16", L"Texto 22", L"Texto 24"}))
        << "the other class's skills are left out";
    EXPECT_TRUE(Reward().GetScroll()->IsVisible());
    EXPECT_EQ(Reward().GetScroll()->GetMaxValue(), 2) << "the range counts all six";
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_UPPER), L"Texto 11") << "the category's words";

    // The wheel over a list button: +120 one entry up, +240 two, -60 nothing.
    const struct {
        int from;
        short delta;
        int to;
    } wheels[] = {{2, 120, 1}, {2, 240, 0}, {1, 240, 0}, {1, -60, 1}, {0, -120, 1}, {2, -120, 2}};
    for (const auto& w : wheels) {
        Reward().GetScroll()->SetValue(w.from, 1);
        CZRXRewardGUI::GetInstance()->Show(true);
        CPos at{};
        Reward().OnCaptureWheelMove(0, w.delta, at);
        EXPECT_EQ(Reward().GetScroll()->GetValue(), w.to) << w.from << " " << w.delta;
        EXPECT_EQ(Reward().GetList().m_nTop, w.to);
    }
    CZRXRewardGUI::GetInstance()->Show(false);
}

TEST_F(WishRewardTest, ARewardIsLookedAtConfirmedAndSentOnceWhileTheAnswerIsAwaited)
{
    CZRXRewardGUI::CreateInstance();
    CZRXRewardGUI& r = Reward();
    r.OnClickBackBtn(nullptr);
    EXPECT_EQ(Listed().size(), 2u) << "Back at the root does nothing";
    r.OnClickOkBtn(nullptr);
    EXPECT_TRUE(Sent(UG_WISHGEM_REWARD_REQ).empty()) << "nothing chosen";

    // A skill the avatar knows only brings the creature's line.
    CQelSLEventGenerator::SobSkillAdd(world->avatar->GetSerialID(), 1, kWishKnownSkill);
    r.OnClickedItem(0);
    r.OnClickedItem(1);
    EXPECT_FALSE(r.IsItemView());
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_UPPER), L"Ya la sabes");

    // Money: the kolda per level times the avatar's level, with its icon.
    r.OnClickedItem(2);
    ASSERT_TRUE(r.IsItemView());
    EXPECT_EQ(std::wstring(r.GetItemName()->GetText()), L"120 kolda");
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_UPPER), L"Texto 23");
    r.OnClickCancelBtn(nullptr);
    EXPECT_FALSE(r.IsItemView());
    EXPECT_EQ(Listed().size(), 4u) << "Cancel returns to the list that holds it";
    EXPECT_EQ(r.GetList().m_nTop, 0);

    r.OnClickedItem(0);
    ASSERT_TRUE(r.IsItemView());
    EXPECT_EQ(std::wstring(r.GetItemName()->GetText()), L"Texto 12");
    r.OnClickOkBtn(nullptr);
    r.OnClickOkBtn(nullptr);
    const auto sent = Sent(UG_WISHGEM_REWARD_REQ);
    ASSERT_EQ(sent.size(), 1u) << "the second waits for the answer";
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{static_cast<std::uint8_t>(UG_WISHGEM_REWARD_REQ & 0xFF),
                                                  static_cast<std::uint8_t>(UG_WISHGEM_REWARD_REQ >> 8), 0x20, 0x9F, 0,
                                                  0, 0xB0, 0xAD, 0x01, 0x00}))
        << "the altar and reward 110000";
    EXPECT_FALSE(Line(CZRXDjinnDialogGUI::DIALOG_UPPER).pPanel->IsVisible());

    // A full bag: the creature says so, the view stays and OK may be pressed again.
    locks.Unlock(CZRXRewardGUI::kRewardReply);
    CQelSLEventGenerator::ZRXReward_Res(688, kWishAltar);
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_LOWER), L"Bolsa llena");
    EXPECT_TRUE(r.IsItemView());
    for (std::uint16_t ignored : {519, 600, 612, 620, 681, 501, 749, 1})
        CQelSLEventGenerator::ZRXReward_Res(ignored, kWishAltar);
    EXPECT_TRUE(r.IsItemView()) << "the other refusals leave it as it is";
    r.OnClickOkBtn(nullptr);
    EXPECT_EQ(Sent(UG_WISHGEM_REWARD_REQ).size(), 2u);

    // Granted: closed, the farewell starts, and the dialog is gone at the next frame.
    CDialogManager::GetInstance()->OpenDialog(CZRXRewardGUI::kDialogId);
    locks.Unlock(CZRXRewardGUI::kRewardReply);
    CQelSLEventGenerator::ZRXReward_Res(500, kWishAltar);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CZRXRewardGUI::kDialogId));
    EXPECT_EQ(Wishes()->GetState(), 10);
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_EQ(CZRXRewardGUI::GetInstance(), nullptr);
}

TEST_F(WishRewardTest, OnlyTheSummoningSpeechsEndOpensTheChoice)
{
    CZRXRewardGUI::CreateInstance();
    const struct {
        int state;
        bool opens;
    } cases[] = {{5, false}, {7, false}, {10, false}, {8, true}, {9, true}};
    for (const auto& c : cases) {
        CDialogManager::GetInstance()->CloseDialog(CZRXRewardGUI::kDialogId);
        // A close marks it for deletion: start from a fresh one.
        CQelPLGuiManager::GetInstance()->Update(0.0f);
        CZRXRewardGUI::CreateInstance();
        Wishes()->ChangeState(c.state);
        CQelSLEventGenerator::ZRXNarrationEnd();
        EXPECT_EQ(CDialogManager::GetInstance()->IsOpenDialog(CZRXRewardGUI::kDialogId) != 0, c.opens) << c.state;
    }
}

TEST_F(WishRewardTest, TheCountdownHurriesOnceAndTheTimeOutGivesTheItemsBack)
{
    sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
    CQelSLEventGenerator::SobItemAdd(70, 0x9F2F, 1000, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x9F2E, 1000, &options, CONTAINER_TYPE_BAGSLOT, 1, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    CQelSLEventGenerator::SobItemAdd(70, 0x9F30, kWishPotion, &options, CONTAINER_TYPE_BAG1, 4, 1, 0, 0, 9, 9, 0, 0, 0,
                                     nullptr, 0, 0, 0);
    auto* ball = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(0x9F30));
    ASSERT_NE(ball, nullptr);
    Wishes()->AddWishgem(ball);
    CZRXRewardGUI::CreateInstance();
    Wishes()->ChangeState(9);
    const struct {
        float elapsed;
        const wchar_t* shown;
        bool hurry;
    } steps[] = {
        {0.0f, L"Tiempo 02:58", false}, {58.0f, L"Tiempo 02:00", false}, {60.0f, L"Tiempo 01:00", true},
        {30.0f, L"Tiempo 00:30", true}, {40.0f, L"Tiempo 00:00", true},
    };
    for (const auto& s : steps) {
        concepts.Update(s.elapsed);
        CQelPLGuiManager::GetInstance()->Update(s.elapsed);
        EXPECT_EQ(std::wstring(Reward().GetTimeText()), s.shown) << s.elapsed;
        EXPECT_EQ(Reward().IsHurryShown(), s.hurry) << s.elapsed;
    }
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_LOWER), L"") << "the hurry line faded out, it came once";

    std::wstring upper = L"Texto 11";
    CZRXDjinnDialogGUI::GetInstance()->SetText(upper, CZRXDjinnDialogGUI::DIALOG_UPPER);
    CQelSLEventGenerator::ZRXCollect_Nfy(0, kWishAltar);
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_LOWER), L"Se acabo");
    EXPECT_EQ(LineText(CZRXDjinnDialogGUI::DIALOG_UPPER), L"");
    EXPECT_EQ(Wishes()->GetState(), 11) << "the scattering, without the farewell";
    EXPECT_EQ(icons, std::vector<int>{4}) << "the bag shows the item again";
    CQelPLGuiManager::GetInstance()->Update(0.0f);
    EXPECT_EQ(CZRXRewardGUI::GetInstance(), nullptr) << "gone, though it never opened";
}

} // namespace
