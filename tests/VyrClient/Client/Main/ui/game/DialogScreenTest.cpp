// The quest and lobby windows on screen: the hand-in panel and
// its reward names, the server list, the in-game channel list and the touch
// lobby at 1280 x 720.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"

#include "VyrClient/Client/Main/ui/lobby/CChannelChangeGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CProgressBar.h"

#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestRewardGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharMakePartGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "gui/widgets/CButton.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

using dlgtest::DialogScreenTest;
using dlgtest::kScreenH;
using dlgtest::kScreenW;

// Twelve farms, the second selected, then one row scrolled: the selection bar
// stands on window row 0 with its farm, and nowhere else.
TEST_F(DialogScreenTest, TheServerListsSelectionFollowsItsFarmAfterAScroll)
{
    // Scripts and texts are both in place before the dialog is created.
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteServerSelect("."));
    LoadTexts({{"DST_LOBBY_CHOICE_SERVER", L"Elige un servidor"},
               {"DST_LOBBY_YOU_CAN_CHOICE_SERVER", L"Puedes elegir un servidor"},
               {"DST_LOBBY_SERVER", L"Servidor"},
               {"DST_LOBBY_CHAR", L"Pers."},
               {"DST_LOBBY_STATE", L"Estado"},
               {"DST_LOBBY_OK", L"Aceptar"},
               {"DST_LOBBY_CANCLE2", L"Cancelar"},
               {"DST_LOBBY_SERVER_NOT_BUSY", L"Libre"},
               {"DST_LOBBY_SERVER_NORMAL", L"Normal"},
               {"DST_LOBBY_SERVER_BUSY", L"Ocupado"},
               {"DST_LOBBY_SERVER_EXCESS", L"Lleno"}});
    ASSERT_TRUE(CLobbyManager::CreateInstance());
    // Farm i has id i, the letter i places after A and a load of ten times i: farm 1, the one
    // selected below, is "B" with load 10, and the last is "L" with 110.
    for (int i = 0; i < 12; ++i) {
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = static_cast<std::uint8_t>(i);
        farm.wszGameServerFarmName[0] = static_cast<char16_t>(u'A' + i);
        farm.dwLoad = static_cast<std::uint32_t>(i * 10);
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
    }
    auto* dialog = new CServerSelectGui("ServerSelect");
    ASSERT_EQ(dialog->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    // Handed straight to the dialog once the lobby manager knows all twelve farms.
    SVyrEventLobbyMessage list{0, 0.0f, 0};
    RWS::CMsg msg(g_EventLobbyMessage, &list);
    dialog->HandleEvents(msg);
    dialog->Show(true);
    // Rows are 24 pixels high and begin at 108, so row 1 spans 132 to 155. The click at y 136
    // falls 4 pixels inside it and selects farm 1. Press and release share the point, to make one
    // click.
    CKey key;
    key.m_nState = 1;
    key.m_fX = 60;
    key.m_fY = 112 + 24;
    dialog->OnMouseDown(key);
    dialog->OnMouseUp(key);
    // One row down: farm 1 moves from window row 1 to window row 0, and the bar has to move with
    // it.
    dialog->GetScrollBar()->SetValue(1, 1);
    Frame({20, 24, 40, 255}, "lobby_server_select.png");
    const CRectangle at = dialog->GetRoot()->GetScreenRect();
    // One column is used for all three readings, so that they differ by row alone.
    const int x = at.left + 22 + 300;
    // The middle of window row 5, at 108 + 120 + 12 = 240, gives the colour of a row without the
    // bar. Rows 0 and 1 are read at 120 and 144 and compared with it.
    const std::array<int, 3> plain = Rgb(x, at.top + 108 + 24 * 5 + 12);
    const std::array<int, 3> selected = Rgb(x, at.top + 108 + 12);
    EXPECT_FALSE(Near(selected, plain, 20)) << "the bar stands on window row 0";
    EXPECT_TRUE(Near(Rgb(x, at.top + 108 + 24 + 12), plain, 6)) << "no bar left on window row 1";
    EXPECT_GT(selected[2], selected[0]) << "the selection bar is blue";
    // The dialog leaves the manager's list before it is destroyed and deleted, so no later update
    // or drawing reaches it.
    CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    CLobbyManager::DestoryInstance();
}

// The touch screens are laid out for a 720-pixel-high window.
class LobbyScreen720Test : public DialogScreenTest
{
protected:
    LobbyScreen720Test()
    {
        // GoogleTest constructs the fixture before it calls SetUp, so this size already stands
        // when any set-up there reads it.
        m_w = 1280;
        m_h = 720;
    }
};

TEST_F(LobbyScreen720Test, TheSelectionShowsThreeCardsAndCreateWithTheLastPlayedHighlighted)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelect("."));
    ASSERT_TRUE(CLobbyManager::CreateInstance());
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 1;
    // The farm is made known first; only then is its handle selected and its lobby asked for.
    CLobbyManager::GetInstance()->SetServerInfo(&farm);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(1);
    sPC_SUMMARY summaries[3];
    const char16_t* names[] = {u"Kael", u"Mira", u"Toren"};
    for (int i = 0; i < 3; ++i) {
        // Ids 10, 11 and 12 with levels 5, 15 and 25. The name copy counts two bytes for each
        // character and leaves out the terminator, 10 bytes for "Toren", so the rest of the array
        // has to be zero already.
        summaries[i].charId = static_cast<std::uint32_t>(10 + i);
        std::memcpy(summaries[i].awchName, names[i], std::char_traits<char16_t>::length(names[i]) * 2);
        summaries[i].byLevel = static_cast<std::uint8_t>(5 + 10 * i);
    }
    CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(1);
    lobby->SetCharacterInfo(3, summaries);
    // The last played name has to be stored before the enter event, as the dialog picks its first
    // selection while handling it.
    ASSERT_TRUE(GetQelStorageManager()->SetData(1000, "Toren"));
    auto* dialog = new CCharSelectGui("CharSelect");
    ASSERT_EQ(dialog->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    SVyrCharStageStateEnter enter{CHAR_STAGE_STATE_SELECT_ENTER};
    RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
    dialog->HandleEvents(msg);
    // The entry is overwritten once the event has been handled, so that no later screen finds
    // "Toren" there.
    GetQelStorageManager()->SetData(1000, "");
    // Three characters and the create card make four. "Toren" is the third name, so card 2 is
    // selected, and card 3 is the one that creates.
    ASSERT_EQ(dialog->GetCardCount(), 4);
    ASSERT_EQ(dialog->GetSelectedCard(), 2);
    EXPECT_EQ(dialog->GetCardName(3)->GetText(), L"+  Crear personaje");
    Frame({8, 8, 12, 255}, "lobby_char_select.png");

    // Four cards of 88 pixels, centred in the height: (720 - 352) / 2 = 184. Card i begins at 184
    // + 88 * i, and the readings below go 40 pixels into it.
    const int top = (720 - 88 * 4) / 2;
    // The column of cards begins at 1280 - 456 = 824, so this is x 1234. A reading at 804 further
    // down has to find bare background.
    const int x = 1280 - 456 + 410; // right of the card texts
    const std::array<int, 3> plain = Rgb(x, top + 40);
    // The third card is read at 184 + 176 + 40 = 400. Its highlight is told by hue, red above
    // blue, and not by an exact colour.
    const std::array<int, 3> lit = Rgb(x, top + 88 * 2 + 40);
    EXPECT_FALSE(Near(plain, {8, 8, 12}, 4)) << "the first card is drawn";
    EXPECT_TRUE(Near(Rgb(x, top + 88 + 40), plain, 4)) << "the second card is plain";
    EXPECT_GT(lit[0], lit[2]) << "the highlight is warm over the third card";
    // The point at 184 + 352 + 40 = 576 is where a fifth card would be.
    EXPECT_TRUE(Near(Rgb(x, top + 88 * 4 + 40), {8, 8, 12}, 4)) << "nothing below the create card";
    EXPECT_TRUE(Near(Rgb(1280 - 456 - 20, top + 40), {8, 8, 12}, 4)) << "the cards stand at the right";
    EXPECT_FALSE(Near(Rgb(36 + 260, 28 + 4), {8, 8, 12}, 4)) << "the information box is drawn";
    EXPECT_FALSE(Near(Rgb((1280 - 480) / 2 + 10, 720 - 104 + 4), {8, 8, 12}, 4)) << "Play is drawn";

    CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    CLobbyManager::DestoryInstance();
}

TEST_F(LobbyScreen720Test, TheCreationWizardShowsEachOfItsFourSteps)
{
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharCreate("."));
    LoadTexts({{"DST_LOBBY_CHARACTER_MAKE", L"Crear personaje"},
               {"DST_LOBBY_GENDER", L"G\u00E9nero"},
               {"DST_AVATAR_SEX_MALE", L"Hombre"},
               {"DST_AVATAR_SEX_FEMALE", L"Mujer"},
               {"DST_LOBBY_HAIR", L"Peinado"},
               {"DST_LOBBY_HAIRCOLOR", L"Color de pelo"},
               {"DST_LOBBY_FACE", L"Cara"},
               {"DST_LOBBY_SKIN", L"Piel"},
               {"DST_LOBBY_RANDOM_CHOICE", L"Al azar"},
               {"DST_STATUS_NAME", L"Nombre"},
               {"DST_LOBBY_MAKE", L"Crear"}});
    // Seven has its three lowest bits set, and step 0 is then expected to offer three options. The
    // flag is set before the screen is created.
    m_global->m_uiFunctionFlag = 7;
    auto* screen = new CCharCreateGuiGui("CharCreate");
    ASSERT_EQ(screen->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(screen);
    // The enter state goes first and the idle state after it, and each reaches the part picker
    // before the screen that holds it.
    for (int state : {CHAR_STAGE_STATE_MAKE_ENTER, CHAR_STAGE_STATE_MAKE_IDLE}) {
        SVyrCharStageStateEnter enter{static_cast<std::uint8_t>(state)};
        RWS::CMsg msg(g_EventCharStageStateEnter, &enter);
        screen->GetPartPicker()->HandleEvents(msg);
        screen->HandleEvents(msg);
    }
    // Entered ahead of the steps, so the name field has its text when the last one is drawn.
    screen->GetNameInput()->SetText(L"Kael");
    const RwRGBA back{8, 8, 12, 255};
    // Each pass checks the step, draws it and then presses next. A press that does not advance
    // fails the ASSERT at the top of the next pass, so no picture is saved under the wrong step's
    // name.
    for (int step = 0; step < 4; ++step) {
        ASSERT_EQ(screen->GetStep(), step);
        Frame(back, "lobby_char_create_step" + std::to_string(step) + ".png");
        // The panel's corner is at (36, 80), so this is 10 pixels inside it. The point (700, 360)
        // on the next line lies outside and must keep the background.
        EXPECT_FALSE(Near(Rgb(36 + 10, 80 + 10), {8, 8, 12}, 4)) << "the panel is drawn on step " << step;
        EXPECT_TRUE(Near(Rgb(700, 360), {8, 8, 12}, 4)) << "nothing right of the panel on step " << step;
        // A point 10 right and 5 down from the button's corner at (292, 552), near its edge and
        // clear of the middle. Orange shows as more red than blue.
        const std::array<int, 3> next = Rgb(292 + 10, 552 + 5);
        EXPECT_GT(next[0], next[2]) << "the next button is orange on step " << step;
        if (step == 0) {
            EXPECT_EQ(screen->GetOptionCount(), 3);
            const std::array<int, 3> lit = Rgb(86 + 10, 80 + 104 + 40);
            EXPECT_GT(lit[0], lit[2]) << "the human card is highlighted";
        }
        // The field is drawn over the panel, which already differs from the background by more
        // than 4. The tolerance of 30 asks for a plainly different pixel, so a dark panel without
        // the field does not pass.
        if (step == 3) {
            EXPECT_FALSE(Near(Rgb(56 + 470, 80 + 152 + 5), {8, 8, 12}, 30)) << "the name field is drawn";
        }
        screen->OnClickSiguienteMovil(nullptr);
    }
    CQelPLGuiManager::GetInstance()->RemoveGui(screen);
    screen->Destroy();
    delete screen;
}

// The hand-in's touch panel at 1024 x 768: a 984 x 696 panel on screen, the
// default card on the first reward row, two selectable cards below, and the
// chosen one framed in orange.
TEST_F(DialogScreenTest, TheHandInPanelShowsItsCardsAndFramesTheChosenOne)
{
    ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
    // The sync manager, the dialog manager and the quest windows are created in this order and
    // taken down in reverse at the end.
    CQelTriggerSyncManager sync;
    ASSERT_TRUE(sync.Create());
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    auto hub = std::make_unique<CQuestGui>();
    ASSERT_TRUE(hub->Create());
    CQuestRewardGui& handIn = *hub->GetQuestReward();
    sTS_KEY key;
    key.byKind = 0;
    key.tID = 1202;
    key.tgID = 0;
    key.tcID = 3;
    // One default reward and two selectable ones are filled in; the remaining slots keep what a
    // new entry holds and must give no card, which the last check confirms for slot 2.
    sREWARD_INFO basic[CVyrTSContReward::REWARD_SLOTS], select[CVyrTSContReward::REWARD_SLOTS];
    basic[0] = {2, 0, 120};
    select[0] = {4, 0, 40};
    select[1] = {7, 0, 2};
    // The panel is never shown by the test itself: the request goes out as an event, and the
    // hand-in window opens in answer to it.
    CQelSLEventGenerator::QuestRewardDialog_Req(key, static_cast<eREWARD_CONTAINER_TYPE>(0), 0, 1, 2, 3, 4,
                                                static_cast<eGRADE_TYPE>(-1), 5, basic, select, 120, 40);
    ASSERT_TRUE(handIn.IsShow());
    CKey at;
    // GetSlotRect is relative to the panel. The mouse takes it as it is, while the pixel readings
    // below add the panel's own corner.
    at.m_fX = static_cast<float>(handIn.GetSlotRect(1).left + 20);
    at.m_fY = static_cast<float>(handIn.GetSlotRect(1).top + 20);
    handIn.OnMouseDown(at);
    handIn.OnMouseUp(at);
    // Slots 0 and 1 stand for the two selectable rewards, so a click in slot 1 chooses reward 1.
    // Slot 4 is the default row.
    ASSERT_EQ(handIn.GetChosenReward(), 1);
    Frame({0, 0, 0, 255}, "ui_quest_reward.png");

    const CRectangle panel = handIn.GetRoot()->GetScreenRect();
    EXPECT_EQ(panel.GetWidth(), 984);
    EXPECT_EQ(panel.GetHeight(), 696);
    EXPECT_GE(panel.left, 0) << "the regular dialogs' row places it after it opens";
    // A panel 984 wide leaves 40 pixels of the 1024, so its left edge may lie anywhere from 0 to
    // 40.
    EXPECT_LE(panel.right, 1024);
    // Without its image the panel is its own flat colour, the frames theirs.
    const auto blend = [](int colour, int alpha) { return colour * alpha / 255; };
    // Over a black frame only the colour's own share remains, in whole numbers: 20 * 235 / 255
    // gives 18, 24 gives 22 and 40 gives 36.
    const std::array<int, 3> back{blend(20, 235), blend(24, 235), blend(40, 235)};
    EXPECT_TRUE(Near(Rgb(panel.left + 10, panel.bottom - 10), back)) << "the panel";
    // Reads 14 pixels along and 2 down from a card's corner, on its upper frame. For an unchosen
    // card the red there is 60 * 220 / 255 from the frame and 18 * 35 / 255 from the panel, about
    // 54 together.
    const auto frameAt = [&](int slot) {
        const CRectangle card = handIn.GetSlotRect(slot);
        return Rgb(panel.left + card.left + 14, panel.top + card.top + 2);
    };
    // The frame's (60, 64, 90) at alpha 220 over the panel.
    EXPECT_TRUE(Near(frameAt(0), {54, 58, 83}, 8)) << "a card's frame over the panel";
    EXPECT_TRUE(Near(frameAt(1), {255, 170, 50}, 8)) << "the chosen card";
    // The default row begins 178 pixels above the selectable one.
    EXPECT_EQ(handIn.GetSlotRect(4).top + 144 + 34, handIn.GetSlotRect(0).top) << "the default row above";
    EXPECT_FALSE(Near(Rgb(panel.left + handIn.GetSlotRect(2).left + 14, panel.top + handIn.GetSlotRect(2).top + 2),
                      {54, 58, 83}, 8))
        << "no third selectable card";

    // The quest windows go before the dialog manager and the sync manager they were created after.
    hub->Destroy();
    hub.reset();
    CDialogManager::DestoryInstance();
    sync.Destroy();
}

// Escape closes the touch window in front, then the one under it, and only
// with none left opens the escape menu. The quest window shows itself on a
// quest's reply, over the inventory the player had open.
TEST_F(DialogScreenTest, EscapeClosesTheTouchWindowsFrontFirstThenOpensTheMenu)
{
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteEscMenu("."));
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    {
        // This block ends the avatar's world and the menu before the dialog manager is destroyed
        // below.
        dlgtest::AvatarWorld world;
        CESCMenuGui menu{"ESCMenu"};
        ASSERT_TRUE(menu.Create());
        // The menu is a local object, so its id has to be unregistered again before it is
        // destroyed.
        dialogs->RegistDialog(52, &menu, &CESCMenuGui::SwitchDialog);
        // The layer and the routes by id are separate registrations, and both are needed for
        // OpenDialog(68) and OpenDialog(59) to reach the touch windows.
        dialogs->RegistTouchLayer(&TouchWindows_Taker());
        GameGuiRegistTouch(*dialogs, &TouchWindows_Taker());

        // Two rounds, the inventory under id 68 and the options under 59. Each must begin with
        // nothing open, which the fourth Escape of the round before it ensures.
        for (const int first : {68, 59}) {
            ASSERT_EQ(dialogs->OpenDialog(first), 1);
            // The two classes are unrelated as pointers, so both are cast to CQelPLGui to give the
            // conditional one type.
            CQelPLGui* under = first == 68 ? static_cast<CQelPLGui*>(CMovilInventarioGui::Existing())
                                           : static_cast<CQelPLGui*>(CMovilOpcionesGui::Existing());
            ASSERT_NE(under, nullptr);
            ASSERT_TRUE(under->IsShow());
            CMovilMisionesGui* quests = CMovilMisionesGui::Instancia();
            ASSERT_NE(quests, nullptr);
            // Opened by its own call and not through the manager, as happens on a quest's reply.
            // Escape has to find it all the same and count it as the front window, because it
            // opened last.
            quests->Abrir();
            // The quest window opens over the other one and does not replace it.
            ASSERT_TRUE(under->IsShow());
            const std::string name = first == 68 ? "inventory" : "options";
            Frame({0, 0, 0, 255}, "escape_" + name + "_0_two_windows.png");
            // Left of the inventory, the quest window's panel; the options cover it too.
            const std::array<int, 3> withQuests = Rgb(150, 400);

            // What must be visible after each of four Escapes: the first takes the quest window,
            // the second the window under it, the third opens the menu and the fourth closes it.
            const struct Step {
                const char* png;
                bool under, quests, menu;
            } steps[] = {
                {"1_quests_closed", true, false, false},
                {"2_both_closed", false, false, false},
                {"3_menu", false, false, true},
                {"4_menu_closed", false, false, false},
            };
            // Filled at the first step alone, when the quest window has gone and the window under
            // it is still shown.
            std::array<int, 3> leftOfBags{};
            for (const Step& step : steps) {
                dialogs->ProcessESC();
                EXPECT_EQ(under->IsShow(), step.under) << name << " " << step.png;
                EXPECT_EQ(quests->EstaAbierta(), step.quests) << name << " " << step.png;
                EXPECT_EQ(menu.IsShow(), step.menu) << name << " " << step.png;
                Frame({0, 0, 0, 255}, "escape_" + name + "_" + step.png + ".png");
                if (step.under)
                    leftOfBags = Rgb(150, 400);
            }
            // The point (150, 400) was read with both windows open, so something must be drawn
            // over the black there.
            EXPECT_FALSE(Near(withQuests, {0, 0, 0}, 4)) << name << ": the quest window is drawn";
            // The inventory does not reach (150, 400), so the point turns black in its round; the
            // options cover it, so there it must stay lit. Comparing the two truth values checks
            // both rounds in one line.
            EXPECT_EQ(Near(leftOfBags, {0, 0, 0}, 4), first == 68) << name << ": the window under it is what stays";
            EXPECT_TRUE(Near(Rgb(kScreenW / 2, kScreenH / 2), {0, 0, 0}, 4)) << name << ": nothing is left";
        }

        // First the manager lets go of the layer, the routes and the menu's id, and only then are
        // the touch windows and the menu destroyed.
        dialogs->RegistTouchLayer(nullptr);
        GameGuiRegistTouch(*dialogs, nullptr);
        dialogs->UnRegistDialog(52);
        MovilVentanas_Destruir();
        menu.Destroy();
    }
    CDialogManager::DestoryInstance();
}

// Another player's trade ask and party invitation are questions the player
// can decline: each box has "Aceptar" and "Cancelar" and names who asks. The
// trade answer goes to the player the box was shown for: 1 accepted, 0
// declined, 2 closed without the player's choice (Escape); the party's
// Escape declines. A second answer to the same box sends nothing.
TEST_F(DialogScreenTest, TheTradeAndPartyAsksNameTheirAskerAndCanBeDeclined)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    LoadTexts({{"DST_MSG_BTN_OK", L"Aceptar"},
               {"DST_MSG_BTN_CANCEL", L"Cancelar"},
               {"DST_TRADE_ACCEPT_TRADE", L"%s te propone comerciar. \u00BFAceptas?"},
               {"DST_PARTY_PARTY_INVITE", L"%s te invita a su grupo. \u00BFAceptas?"}});
    CMsgBoxManager::CreateInstance();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // Keeps each outgoing packet in a list in place of a connection. The global points at the
    // generator and the generator at this sender, both locals, so the global is cleared before the
    // test ends.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    m_global->SetGamePacketGenerator(&game);
    // The link holds plain function pointers, which lambdas can fill only when they capture
    // nothing; that is why the text is fetched through the string manager's instance. The
    // formatter puts the asker's name in place of %s.
    SVyrDialogLink texts;
    texts.pfnFormatDisplayText = [](const char* key, std::span<const SVyrFormatArg> args) {
        std::wstring text;
        VyrFormatText(CDisplayStringManager::GetInstance()->GetString(key), args, text);
        return text;
    };
    // Answers that the player can be asked, so that the request leads to a box.
    texts.pfnCanAcceptOthersAsk = [] { return true; };
    Vyr_LinkDialogs(texts);
    {
        dlgtest::AvatarWorld world;
        // The asker's handle comes back in the trade answer as four bytes, lowest first: 80, 0, 0,
        // 0.
        constexpr std::uint32_t kAsker = 80;
        // The trade request carries a handle and no name, so the asker has to exist as an object
        // for the box to say "Bea". The party invitation brings the name in its own packet.
        CQelSob* asker = CQelSLEventGenerator::SobPlayerCreate(2, kAsker, {}, {0, 0, 1}, nullptr, nullptr, 0);
        ASSERT_NE(asker, nullptr);
        auto* life = dynamic_cast<CQelSobLifeAttr*>(asker->GetSobAttr());
        ASSERT_NE(life, nullptr);
        life->m_wstrName = L"Bea";
        // Writes the packet out and gives the handler the raw bytes and their count, as if they
        // had been received. The bytes are copied into a vector because the handler takes a
        // pointer it may write through.
        const auto feed = [](auto&& packet, void (*handler)(void*, int)) {
            CQelBodyWriter writer;
            packet.Write(writer);
            std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
            handler(body.data(), static_cast<int>(body.size()));
        };
        const auto askTrade = [&] {
            sGU_TRADE_OK_REQ ask;
            ask.handle = kAsker;
            feed(ask, &PacketHandler_GSTradeOKReq);
        };
        const auto askParty = [&] {
            sGU_PARTY_INVITE_NFY invite;
            invite.awchName.Set(u"Bea");
            feed(invite, &PacketHandler_GSPartyInviteNfy);
        };
        enum class How { Accept, Decline, Escape };
        // Accept and decline press the box's own buttons, while Escape goes through the manager to
        // the box on top. A failed ASSERT leaves just this lambda; the packet count checked after
        // the call then stops the test.
        const auto answer = [](CMsgBoxGui* box, How how) {
            if (how == How::Accept)
                box->OnClickedOk();
            else if (how == How::Decline)
                box->OnClickedCancel();
            else
                ASSERT_TRUE(CMsgBoxManager::GetInstance()->AnswerTopBox(false));
        };
        // One request with one way of answering it, and the packet that must follow. The two kinds
        // number their answers differently: for a trade 1 accepts and 0 declines, for a party 0
        // accepts and 1 declines.
        struct Case {
            const char* key;
            const wchar_t* text;
            How how;
            std::uint16_t opcode;
            std::vector<std::uint8_t> body; // after the opcode
        };
        const Case cases[] = {
            {"DST_TRADE_ACCEPT_TRADE",
             L"Bea te propone comerciar. \u00BFAceptas?",
             How::Accept,
             4104,
             {80, 0, 0, 0, 1}},
            {"DST_TRADE_ACCEPT_TRADE",
             L"Bea te propone comerciar. \u00BFAceptas?",
             How::Decline,
             4104,
             {80, 0, 0, 0, 0}},
            {"DST_TRADE_ACCEPT_TRADE",
             L"Bea te propone comerciar. \u00BFAceptas?",
             How::Escape,
             4104,
             {80, 0, 0, 0, 2}},
            {"DST_PARTY_PARTY_INVITE", L"Bea te invita a su grupo. \u00BFAceptas?", How::Accept, 4073, {0}},
            {"DST_PARTY_PARTY_INVITE", L"Bea te invita a su grupo. \u00BFAceptas?", How::Decline, 4073, {1}},
            {"DST_PARTY_PARTY_INVITE", L"Bea te invita a su grupo. \u00BFAceptas?", How::Escape, 4073, {1}},
        };
        // One picture and one look at the buttons for each kind of box, index 0 for the trade and
        // 1 for the party.
        bool drawn[2] = {false, false};
        for (const Case& c : cases) {
            const bool trade = std::string(c.key) == "DST_TRADE_ACCEPT_TRADE";
            const std::string name = std::string(c.key) + " " + std::to_string(static_cast<int>(c.how));
            // Emptied for each case, so that a count of one means this case's answer.
            sender.packets.clear();
            trade ? askTrade() : askParty();
            // Boxes are found by their text's key, and each key comes up three times. The box of
            // one case therefore has to be gone before the next case asks.
            CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox(c.key);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_TRUE(sender.packets.empty()) << name << ": nothing goes before the answer";
            EXPECT_EQ(box->GetShownText(), c.text) << name;
            ASSERT_TRUE(box->GetOkButton()->IsVisible()) << name;
            ASSERT_TRUE(box->GetCancelButton()->IsVisible()) << name;
            EXPECT_EQ(box->GetOkButton()->GetTextComponent()->GetText(), L"Aceptar") << name;
            EXPECT_EQ(box->GetCancelButton()->GetTextComponent()->GetText(), L"Cancelar") << name;
            if (!drawn[trade ? 0 : 1]) {
                drawn[trade ? 0 : 1] = true;
                Frame({40, 60, 40, 255}, trade ? "ask_trade.png" : "ask_party.png");
                const CRectangle ok = box->GetOkButton()->GetScreenRect();
                const CRectangle cancel = box->GetCancelButton()->GetScreenRect();
                // Two rectangles overlap when they do so both across and down; the buttons must
                // fail at least one of the two.
                EXPECT_FALSE(ok.left < cancel.right && cancel.left < ok.right && ok.top < cancel.bottom &&
                             cancel.top < ok.bottom)
                    << name << ": the two buttons stand apart";
                // Read 4 pixels inside the left edge at half height, beside the caption, so that
                // it is the button's face and not its text that differs from the ground.
                EXPECT_FALSE(Near(Rgb(ok.left + 4, (ok.top + ok.bottom) / 2), {40, 60, 40}, 6)) << name;
                EXPECT_FALSE(Near(Rgb(cancel.left + 4, (cancel.top + cancel.bottom) / 2), {40, 60, 40}, 6)) << name;
            }
            answer(box, c.how);
            // Stops the test when there is no packet or more than one, since the next lines read
            // packet 0.
            ASSERT_EQ(sender.packets.size(), 1u) << name;
            EXPECT_EQ(sender.Opcode(0), c.opcode) << name;
            // The first two bytes are the opcode, checked just above, so the comparison begins at
            // the third.
            EXPECT_EQ(std::vector<std::uint8_t>(sender.packets[0].begin() + 2, sender.packets[0].end()), c.body)
                << name;
            // Both buttons are pressed on the answered box while it still exists. This has to come
            // before the update below, after which the pointer may not be used.
            box->OnClickedOk();
            box->OnClickedCancel();
            EXPECT_EQ(sender.packets.size(), 1u) << name << ": a second answer does nothing";
            // An answered box leaves the manager with the next update and not at the click.
            CQelPLGuiManager::GetInstance()->Update(0.1f);
            EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox(c.key), nullptr) << name;
        }
        // The asker is removed while the world that holds the objects is still there.
        world.sobs.RemoveAllObject();
    }
    // The callbacks and the packet generator are taken back before the locals they rest on go out
    // of scope.
    Vyr_LinkDialogs({});
    m_global->SetGamePacketGenerator(nullptr);
    CDialogManager::DestoryInstance();
}

// The demo's NPCs speak as their menu opens: the merchant's menu shows his
// words from the demo's own tables above his services, and the timed quest's
// NPC says the quest's message in it.
TEST_F(DialogScreenTest, TheDemosMerchantSaysHisWordsInHisMenu)
{
    ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    ASSERT_TRUE(vyr_demo::WriteTablesDemo("."));
    LoadTexts({{"DST_MULTIDIALOG_MENU_EXIT", L"Salir"}, {"DST_MULTIDIALOG_MENU_SHOP", L"Tienda"}});
    // The container is a local put into the global pointer, so it has to outlive the block below,
    // and the pointer is cleared before the function returns.
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                             {CTableContainer::TABLE_MERCHANT, "table_merchant_data"},
                                             {CTableContainer::TABLE_ITEM, "table_item_data"},
                                             {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                             {CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
    g_pTableContainer = &tables;
    API_LinkSLAvatarParts();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    {
        // The block ends the triggers, the world and the quest windows while the dialog manager
        // and the tables still exist.
        CVyrTSCMain triggers;
        ASSERT_TRUE(triggers.Create());
        CQelTriggerSyncManager sync;
        ASSERT_TRUE(sync.Create());
        dlgtest::AvatarWorld world([](_SAvatarInfo& info) { info.sWorldInfo.tblidx = 1; });
        // Two different numbers: 30 picks the NPC's row in the table, and 0x330 is the handle of
        // the object in the world. The talk event below carries both.
        constexpr std::uint32_t kMerchant = 30, kMerchantSerial = 0x330;
        sNPC_BRIEF brief{};
        brief.tblidx = kMerchant;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, kMerchantSerial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0),
                  nullptr);
        // The quest windows are created before the talk event is sent, because it is they that
        // have to hear it.
        auto hub = std::make_unique<CQuestGui>();
        ASSERT_TRUE(hub->Create());
        SQelEventSobNpcCommunity talk{kMerchantSerial, 1, kMerchant, 0};
        RWS::CMsg msg(g_EventSobNpcCommunity, &talk);
        RWS::_SendMsg(msg);
        CMultiDialogGui& menu = *hub->GetMultiDialog();
        ASSERT_TRUE(menu.IsShow());
        // Neither the name nor the words were given by the test in code; they come from the demo's
        // tables through the merchant's index.
        EXPECT_EQ(std::wstring(menu.GetTitleBox()->GetText()), L"Nilo");
        EXPECT_EQ(std::wstring(menu.GetSpeechBox()->GetText()), L"Tengo lo que necesitas para el viaje.");
        Frame({30, 40, 30, 255}, "npc_menu_speech.png");
        const CRectangle speech = menu.GetSpeechBox()->GetScreenRect();
        // Counts light pixels, red and green both above 200, in the top 40 rows of the speech area
        // and in every second column. The ground of (30, 40, 30) cannot count, so more than 20
        // means that letters are there.
        int lit = 0;
        for (int y = speech.top; y < std::min(speech.bottom, speech.top + 40); ++y)
            for (int x = speech.left; x < speech.right; x += 2)
                lit += Rgb(x, y)[0] > 200 && Rgb(x, y)[1] > 200 ? 1 : 0;
        EXPECT_GT(lit, 20) << "the words are drawn in the speech area";

        // The timed quest picked at its NPC: the card closes the menu, and the quest's message opens it again.
        CDialogManager::GetInstance()->CloseDialog(CMultiDialogGui::kDialogId);
        // The brief is used again with just its index changed. The second NPC gets the handle
        // 0x331 and stands two units further along x.
        brief.tblidx = vyr_demo::kNpcQuestTimed;
        ASSERT_NE(
            CQelSLEventGenerator::SobNpcCreate(3, kMerchantSerial + 1, {4, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0),
            nullptr);
        // The request names the NPC by its table index and the words by their text index. No talk
        // event is sent this time, so it is the message itself that must open the menu, under the
        // new NPC's name.
        CQelSLEventGenerator::QuestNPCDialog_Req(sTS_KEY{0, vyr_demo::kQuestTimed, 0, 3, 3},
                                                 static_cast<eNPCCONV_TYPE>(0), vyr_demo::kNpcQuestTimed,
                                                 vyr_demo::kTextQuestTimed);
        ASSERT_TRUE(menu.IsShow());
        EXPECT_EQ(std::wstring(menu.GetTitleBox()->GetText()), L"Aldo");
        EXPECT_EQ(std::wstring(menu.GetSpeechBox()->GetText()),
                  L"\u00A1Justo a tiempo! Gracias por venir tan r\u00E1pido.");
        Frame({30, 40, 30, 255}, "npc_menu_quest_message.png");
        // The quest windows go first, then the world's objects, then the sync manager.
        hub->Destroy();
        hub.reset();
        world.sobs.RemoveAllObject();
        sync.Destroy();
    }
    CDialogManager::DestoryInstance();
    g_pTableContainer = nullptr;
}

// A name wider than its card splits at the space nearest its middle; a name
// without one at the middle, each line shortened with "...".
TEST_F(DialogScreenTest, ARewardNameSplitsNearItsMiddleAndEachLineIsShortened)
{
    // Whether a name fits depends on the width of real letters, so without the fonts the test is
    // skipped and not failed.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "needs the game fonts");
    // A bare component is parent enough: no dialog or script is needed to measure text in a box.
    auto root = std::make_unique<gui::CComponent>(CRectangle(0, 0, 300, 200), nullptr, nullptr);
    gui::CStaticBox* box = CQuestMovil::Caja(root.get(), 150, 0xEEE6E6, 0x28);
    // The width of 110 pixels is what decides whether a name fits, splits or is shortened.
    box->SetPosition(CRectangle(0, 0, 110, 44));
    CQuestMovil::AjustarNombre(box, L"Oro");
    EXPECT_EQ(std::wstring(box->GetText()), L"Oro") << "fits";
    // The name has 22 characters, with spaces at 6, 12 and 15. The one at 12 is nearest the
    // middle, 11, so the lines are "Espada larga" and "de hierro". Just the beginning of each is
    // checked, as a line may also be shortened.
    CQuestMovil::AjustarNombre(box, L"Espada larga de hierro");
    const std::wstring split = box->GetText();
    const auto feed = split.find(L'\n');
    ASSERT_NE(feed, std::wstring::npos) << std::string(split.begin(), split.end());
    EXPECT_TRUE(split.starts_with(L"Espada l"));
    EXPECT_TRUE(split.substr(feed + 1).starts_with(L"de")) << "split at the space nearest the middle, dropped";
    // Forty letters without a space are cut into two halves of twenty, each still wider than the
    // box, so both must end in dots.
    CQuestMovil::AjustarNombre(box, std::wstring(40, L'M'));
    const std::wstring cut = box->GetText();
    const auto mid = cut.find(L'\n');
    ASSERT_NE(mid, std::wstring::npos);
    EXPECT_TRUE(cut.substr(0, mid).ends_with(L"...")) << "no space: cut at the middle, then shortened";
    EXPECT_TRUE(cut.ends_with(L"..."));
    // Nothing fits in one pixel. The shortening stops at one character, so a line never becomes
    // empty or dots alone.
    EXPECT_EQ(CQuestMovil::Recortar(box, L"M", 1), L"M") << "one character stays without dots";
}

// The in-game channel list opened over a bright sky: its own dark ground under
// the white title, the whole hint, and the green load words apart from the
// gauge they are drawn over.
TEST_F(DialogScreenTest, TheChannelListHasItsGroundItsWholeHintAndReadableLoadWords)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "needs the game fonts");
    ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteChannelChange("."));
    LoadTexts({{"DST_MAINMENU_CHANNEL_CHANGE", L"Cambiar de canal"},
               {"DST_LOBBY_CHOICE_CHANNEL", L"Elige un canal"},
               {"DST_LOBBY_CHANNEL", L"Canal"},
               {"DST_LOBBY_OK", L"Aceptar"},
               {"DST_LOBBY_CANCLE2", L"Cancelar"},
               {"DST_LOBBY_SERVER_NOT_BUSY", L"Libre"},
               {"DST_LOBBY_SERVER_NORMAL", L"Normal"},
               {"DST_LOBBY_SERVER_BUSY", L"Ocupado"}});
    ASSERT_TRUE(CLobbyManager::CreateInstance());
    // The name is 7 letters of two bytes, so 14 bytes are copied without a terminator and the rest
    // of the array has to be zero already.
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 3;
    std::memcpy(farm.wszGameServerFarmName, u"Aurelon", 14);
    CLobbyManager::GetInstance()->SetServerInfo(&farm);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    std::vector<sVYR_GAME_SERVER_CHANNEL_INFO> records(3);
    // Three channels of farm 3, numbered 0 to 2. The first gets 99 and the others 60, so the rows
    // do not all show the same load.
    for (int i = 0; i < 3; ++i) {
        records[i].serverFarmId = 3;
        records[i].serverChannelId = static_cast<std::uint8_t>(i);
        // Full gauges: the load words lie wholly over the filled part.
        vyr_channel::Set(records[i], 0, 100, i == 0 ? 99u : 60u);
    }
    CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(3);
    // The list goes in before channel 0 is named as the current one, and both before the dialog is
    // created.
    lobby->SetChannelInfo(3, records.data());
    lobby->SetCurrentChannel(0);
    auto* dialog = new CChannelChangeGui("ChannelChangeGui");
    ASSERT_EQ(dialog->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    // The root is moved and the dialog then told of the move. At (300, 150) there is sky on its
    // left side, which a check below needs in order to find where the ground ends.
    dialog->GetRoot()->SetPosition(300, 150);
    dialog->OnMove(300, 150);
    dialog->Show(true);
    // The same colour the frame is cleared with on the next line; the two have to be kept alike.
    const std::array<int, 3> sky{150, 200, 250};
    Frame({150, 200, 250, 255}, "channel_change.png");
    const CRectangle at = dialog->GetRoot()->GetScreenRect();

    // The ground: away from every label and bar, the sky does not show through.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{8, 60}, {230, 60}, {10, 300}, {120, 370}}) {
        // Names the point in the report if a check inside the loop fails.
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const std::array<int, 3> ground = Rgb(at.left + x, at.top + y);
        // The sky adds up to 600, so a ground that let a third of it through would already reach
        // the limit of 200.
        EXPECT_LT(ground[0] + ground[1] + ground[2], 200) << "a dark ground, not the sky";
    }
    // Four pixels outside the left edge the sky has to be unchanged.
    EXPECT_TRUE(Near(Rgb(at.left - 4, at.top + 60), sky)) << "and no wider than the dialog";
    // The title's white letters on it.
    int white = 0;
    for (int y = at.top + 2; y < at.top + 16; ++y)
        for (int x = at.left + 30; x < at.left + 175; ++x)
            white += Near(Rgb(x, y), {255, 255, 255}, 40) ? 1 : 0;
    EXPECT_GT(white, 40) << "the title";

    // The hint drawn whole: its letters span its text's width in the font.
    const gui::CStaticBox* hint = dialog->GetChoiceLabel();
    ASSERT_NE(hint, nullptr);
    // One line and no ellipsis mean that the text was neither wrapped nor shortened. The pixels
    // below then show that it was not clipped in drawing either.
    ASSERT_EQ(hint->GetLineCount(), 1);
    EXPECT_EQ(std::wstring(hint->GetLine(0)), L"Elige un canal") << "no ellipsis";
    const CRectangle h = hint->GetScreenRect();
    // The two bounds start past opposite ends, so the first light pixel sets both. If none is
    // found, right stays at -1, below left, and the ASSERT after the loop fails.
    int left = m_w, right = -1;
    // Searches the dialog's whole width and not just the label's, so letters drawn outside the
    // label would be found and fail the last two checks on the hint.
    for (int y = h.top; y < h.bottom; ++y)
        for (int x = at.left; x < at.right; ++x)
            if (Near(Rgb(x, y), {255, 255, 255}, 60)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "the hint is drawn";
    // A font made for measuring alone, and given back as soon as the width is known. The 14 is the
    // number of characters in the hint.
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    ASSERT_NE(font, nullptr);
    const int width = font->GetTextWSize(L"Elige un canal", 14).cx;
    gui::g_FontMgr.DeleteGuiFont(font);
    // The measured width can include a little space around the outer letters, while the bounds
    // cover just what was drawn, so up to 4 pixels may be missing.
    EXPECT_GE(right - left + 1, width - 4) << "every letter of the hint";
    EXPECT_GT(left, h.left) << "inside its label";
    EXPECT_LT(right, h.right);

    // The load words in their green, and the gauge behind them far from that green.
    const CChannelChangeGui::sChannelGui* row = dialog->GetRows().front();
    const CRectangle state = row->pState->GetScreenRect();
    const CRectangle gauge = row->pGauge->GetScreenRect();
    const std::array<int, 3> green{94, 255, 89};
    // Counts pixels within 30 of the expected green. The edges of letters blend with the gauge and
    // fall out, so the limit is low.
    int words = 0;
    for (int y = state.top; y < state.bottom; ++y)
        for (int x = state.left; x < state.right; ++x)
            words += Near(Rgb(x, y), green, 30) ? 1 : 0;
    EXPECT_GT(words, 15) << "the load words";
    // Read near the gauge's upper left corner, away from the words drawn over it.
    const std::array<int, 3> bar = Rgb(gauge.left + 3, gauge.top + 4);
    // The differences of the three channels added up. A red bar of (200, 60, 40), for one, would
    // give 106 + 195 + 49 = 350, well above the 200 asked for.
    const int distance = std::abs(bar[0] - green[0]) + std::abs(bar[1] - green[1]) + std::abs(bar[2] - green[2]);
    EXPECT_GT(distance, 200) << "the gauge " << bar[0] << "," << bar[1] << "," << bar[2] << " under green words";

    // Out of the manager's list first, then destroyed and deleted; the lobby manager goes last,
    // after the dialog that shows its channels.
    CQelPLGuiManager::GetInstance()->RemoveGui(dialog);
    dialog->Destroy();
    delete dialog;
    CLobbyManager::DestoryInstance();
}

} // namespace
