// The desktop option window: its pages read what the touch options window
// stored and both windows write a value back alike; the page buttons, tabs and
// rows; the control page binds a pressed key.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <filesystem>
#include <functional>
#include <string>

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/options/COptionChatting.h"
#include "VyrClient/Client/Main/ui/options/COptionControl.h"
#include "VyrClient/Client/Main/ui/options/COptionControlList.h"
#include "VyrClient/Client/Main/ui/options/COptionETC.h"
#include "VyrClient/Client/Main/ui/options/COptionGraphic.h"
#include "gui/core/CGUIManager.h"
#include "VyrClient/Client/Main/ui/options/COptionInfo.h"
#include "VyrClient/Client/Main/ui/options/COptionSound.h"
#include "VyrClient/Client/Main/ui/options/COptionWindowGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "sound/QelSoundManager.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Stored settings are put into the storage manager, the window is opened so that its pages read
// them, the controls are moved, and OK, Cancel or Reset is pressed. The outcome is then read from
// the storage, from the recorded packets or from callbacks linked in place of the shell. Storage,
// dialog manager and shell links are shared by the whole process, so SetUp resets the storage and
// a test that links callbacks links an empty set at its end. A parameterised suite built on the
// same fixture sends one stored value through the touch window and then through the desktop
// window.
class OptionWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        std::filesystem::create_directories("sound/System");
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        std::wcscpy(global->m_wchUserId, L"demo");
        global->SetGamePacketGenerator(&game);
        // The storage manager is a singleton, so without this the values one test stored would be
        // the next one's starting point.
        for (auto group : {eQEL_STORAGE_GROUP_SYSTEM, eQEL_STORAGE_GROUP_GAMEINFO, eQEL_STORAGE_GROUP_CHARACTER})
            CQelStorageManager::GetInstance()->Reset(group);
        vyr_autobattle_detail::Forget();
        // The result is kept and not asserted: the tests run without sound too, and TearDown
        // releases the manager only if this succeeded.
        soundName = CQelSoundManager::GetInstance()->Init("sound\\");
        // The control page test relies on these defaults, where action 0 is on W, and they are in
        // place before the window is made.
        input.GetActionMapManager().InitDefaultActionMap();
        input.GetActionMapManager().CaptureActionMap();
        // The fixture keeps a plain pointer and never deletes the window itself; it is handed to
        // the GUI manager just below.
        window = new COptionWindowGui("OptionWndGui");
        ASSERT_TRUE(window->Create());
        CQelPLGuiManager::GetInstance()->AddGui(window);
        // The chat button test asks the dialog manager about this same number, and the manager
        // opens and closes the window through the given method.
        CDialogManager::GetInstance()->RegistDialog(59, window, &COptionWindowGui::SwitchDialog);
    }
    void TearDown() override
    {
        MovilVentanas_Destruir();
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        if (soundName)
            CQelSoundManager::GetInstance()->Release();
        // The generator is a member of this fixture, so the global has to let go of it before the
        // fixture is destroyed.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Opens the touch options window if it is not open yet and returns it. The check inside is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value, so the caller
    // tests the result for null.
    CMovilOpcionesGui* Touch()
    {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        dialogs->RegistTouchLayer(&TouchWindows_Taker());
        // Alternar switches the window over, so calling it on an open window would close it.
        if (!CMovilOpcionesGui::Existing() || !CMovilOpcionesGui::Existing()->EstaAbierta()) {
            EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Options));
        }
        return CMovilOpcionesGui::Existing();
    }
    template <class Page>
    Page* PageOf(int category)
    {
        // The result is null when the category holds a page of another type, so most callers
        // assert it before use.
        return dynamic_cast<Page*>(window->GetPage(category));
    }
    // Raises the click signal directly, with no mouse position or hit test. It therefore says
    // nothing about whether the user could reach the button.
    static void Press(gui::CButton* b) { b->SigClicked().Call(b); }
    static void Toggle(gui::CButton* b)
    {
        // The state is set before the signal goes out, so a handler that looks at the button finds
        // it already down.
        b->SetDown(true);
        b->SigToggled().Call(b, true);
    }

    dlgtest::RecordingSender sender;
    // Declared after sender, whose address it takes: members are destroyed in reverse order, so
    // the sender outlives the generator.
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CInputActionMap input;
    COptionWindowGui* window = nullptr;
    bool soundName = false;
};

// A stored value, the control both windows show for it, and how each window
// reads and writes it. The touch rows round a volume, field of view or camera
// height to the nearest where the desktop sliders drop the fraction; touch is
// that row's value where the two differ (-1: the same).
struct SharedKeyCase {
    unsigned int key;
    const char* stored;
    int control;
    // A negative number can mark "the same" because no expected control value is below 0.
    int touch = -1;
};

class SharedKeysTest : public OptionWindowTest, public ::testing::WithParamInterface<SharedKeyCase>
{
protected:
    struct Access {
        int touchValue;                             // the touch window's value index
        int touchTab;                               // the tab whose apply writes it
        // A function and not a value, because AccessOf runs before either window is open and the
        // page must first read the stored value.
        std::function<int(COptionWindowGui*)> read; // the desktop control
        int category;                               // the desktop page whose OK writes it
    };
    static Access AccessOf(unsigned int key)
    {
        using W = COptionWindowGui;
        // The index is captured by copy, since the returned function is called long after this
        // helper has finished.
        const auto sound = [](int v) {
            return [v](W* w) { return dynamic_cast<COptionSound*>(w->GetPage(W::OC_SOUND))->GetSlider(v)->GetValue(); };
        };
        const auto detail = [](int d) {
            return [d](W* w) { return dynamic_cast<COptionGraphic*>(w->GetPage(W::OC_GRAPHIC))->GetDetail(d); };
        };
        switch (key) {
        case 4000: return {12, 1, sound(COptionSound::MAIN), W::OC_SOUND};
        case 4001: return {13, 1, sound(COptionSound::BGM), W::OC_SOUND};
        case 4002: return {14, 1, sound(COptionSound::SE), W::OC_SOUND};
        case 4003: return {15, 1, sound(COptionSound::ENV), W::OC_SOUND};
        case 6006:
            return {17, 2, [](W* w) { return dynamic_cast<COptionETC*>(w->GetPage(W::OC_ETC))->GetFov()->GetValue(); },
                    W::OC_ETC};
        case 6007:
            return {18, 2,
                    [](W* w) { return dynamic_cast<COptionETC*>(w->GetPage(W::OC_ETC))->GetViewPoint()->GetValue(); },
                    W::OC_ETC};
        case 5002:
            return {16, 2, [](W* w) { return dynamic_cast<COptionInfo*>(w->GetPage(W::OC_INFO))->GetGaugel().nValue; },
                    W::OC_INFO};
        case 2021:
            return {11, 0,
                    [](W* w) { return dynamic_cast<COptionGraphic*>(w->GetPage(W::OC_GRAPHIC))->GetFps()->GetValue(); },
                    W::OC_GRAPHIC};
        case 2006: return {1, 0, detail(COptionGraphic::TERRAIN), W::OC_GRAPHIC};
        case 2007: return {2, 0, detail(COptionGraphic::OBJECT), W::OC_GRAPHIC};
        case 2010: return {3, 0, detail(COptionGraphic::TERRAIN_SHADOW), W::OC_GRAPHIC};
        case 2015: return {6, 0, detail(COptionGraphic::MAGIC), W::OC_GRAPHIC};
        case 2016: return {9, 0, detail(COptionGraphic::WEATHER), W::OC_GRAPHIC};
        case 2017: return {10, 0, detail(COptionGraphic::TEXTURE), W::OC_GRAPHIC};
        // ADD_FAILURE does not stop the test, so a usable entry is still returned. Its reader
        // gives -1, which no case expects, where an empty std::function would throw when called.
        default: ADD_FAILURE() << "no access for key " << key; return {0, 0, [](W*) { return -1; }, 0};
        }
    }
};

TEST_P(SharedKeysTest, BothWindowsReadAndWriteTheKeyAlike)
{
    const SharedKeyCase& c = GetParam();
    const Access access = AccessOf(c.key);
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    // Called once before each window, because the touch window's apply writes over the key.
    // Without the second call the desktop window would read what touch wrote and not the case's
    // own text.
    const auto storeCase = [&] {
        store->SetData(2005u, 3); // the user preset: the details are read one by one
        store->SetData(c.key, std::string(c.stored));
    };

    storeCase();
    CMovilOpcionesGui* touch = Touch();
    ASSERT_NE(touch, nullptr);
    const int touchControl = c.touch < 0 ? c.control : c.touch;
    EXPECT_EQ(touch->GetCurrentValue(access.touchValue), touchControl) << "touch, key " << c.key << " = " << c.stored;
    // Each apply belongs to one tab, so the one that covers the key under test has to be chosen.
    switch (access.touchTab) {
    case 0: touch->AplicarGraficos(); break;
    case 1: touch->AplicarSonido(); break;
    default: touch->AplicarJuego(); break;
    }
    // Taken before the case is stored again, which replaces this text.
    const std::string writtenByTouch = store->GetStringData(c.key);
    touch->Cerrar();
    CDialogManager::GetInstance()->RegistTouchLayer(nullptr);

    storeCase();
    window->SwitchDialog(true);
    window->SelectOptionTab(static_cast<COptionWindowGui::eOPTION_CATEGORY>(access.category));
    EXPECT_EQ(window->GetCurrentCategory(), access.category);
    EXPECT_EQ(access.read(window), c.control) << "desktop, key " << c.key << " = " << c.stored;
    // OK is given to the one page and not to the window, so what is compared below is that page's
    // own writing.
    window->GetPage(access.category)->OnOk();
    // Where the windows show different numbers, as 25 and 26 for 0.255, they are not expected to
    // write the same text. Where they agree, even after a cut as from 1.7 to 100, the texts must
    // be equal.
    if (touchControl == c.control) {
        EXPECT_EQ(store->GetStringData(c.key), writtenByTouch) << "key " << c.key << " = " << c.stored;
    }
    window->SwitchDialog(false);
}

// Main volume 0.255 is 25.5 on the slider, so the desktop shows 25 and touch 26. Key 4001 reaches
// 100 at 0.5: 0.45 gives 90 and 0.9 is cut to 100. 0.29 has no exact binary form, and a careless
// cut would show 28. For key 2021 a stored 0 gives 60, while 10 is raised to 30 and 500 lowered to
// 240. Cases are named by index because GoogleTest allows no dots or minus signs in a test name.
INSTANTIATE_TEST_SUITE_P(
    Keys, SharedKeysTest,
    ::testing::Values(SharedKeyCase{4000, "0.255", 25, 26}, SharedKeyCase{4000, "1.7", 100}, SharedKeyCase{4000, "-0.3", 0},
                      SharedKeyCase{4001, "0.45", 90}, SharedKeyCase{4001, "0.9", 100}, SharedKeyCase{4002, "0.29", 29},
                      SharedKeyCase{4003, "0", 0}, SharedKeyCase{6006, "12.7", 12, 13}, SharedKeyCase{6006, "45", 30},
                      SharedKeyCase{6007, "-2", 0}, SharedKeyCase{6007, "20", 20}, SharedKeyCase{5002, "false", 0},
                      SharedKeyCase{5002, "true", 1}, SharedKeyCase{2021, "0", 60}, SharedKeyCase{2021, "500", 240},
                      SharedKeyCase{2021, "10", 30}, SharedKeyCase{2021, "144", 144}, SharedKeyCase{2006, "7", 3},
                      SharedKeyCase{2007, "1", 1}, SharedKeyCase{2010, "false", 0}, SharedKeyCase{2015, "2", 2},
                      SharedKeyCase{2016, "1", 1}, SharedKeyCase{2017, "-1", 0}),
    [](const ::testing::TestParamInfo<SharedKeyCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(OptionWindowTest, OpensOnTheGraphicsPageAndTheGameTabStartsOnTheControls)
{
    EXPECT_FALSE(window->IsShow()) << "made hidden";
    window->SwitchDialog(true);
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_GRAPHIC);
    EXPECT_FALSE(window->GetPageButton(0)->IsEnabled()) << "the shown page's button is disabled";
    EXPECT_FALSE(window->GetPageButton(2)->IsVisible());
    window->GetTab()->SelectTab(1, 1);
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_CONTROL);
    EXPECT_TRUE(window->GetPageButton(2)->IsVisible());
    // The page is chosen directly here, and the tab has to follow it: the game tab was selected,
    // and sound lies under tab 0.
    window->SelectOptionTab(COptionWindowGui::OC_SOUND);
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_SOUND);
    EXPECT_EQ(window->GetTab()->GetSelectedButtonIndex(), 0);
    // The numbers 7 and -1 lie on either side of the pages, and both must be refused by the return
    // value.
    EXPECT_FALSE(window->SwitchOptionTab(static_cast<COptionWindowGui::eOPTION_CATEGORY>(7)));
    EXPECT_FALSE(window->SwitchOptionTab(static_cast<COptionWindowGui::eOPTION_CATEGORY>(-1)));
    window->SwitchDialog(false);
    EXPECT_FALSE(window->IsShow());
    // The sound page was the last one chosen, so finding graphics here shows that the last page is
    // not remembered.
    window->SwitchDialog(true);
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_GRAPHIC) << "always opens on graphics";
}

// The wheel over the graphics rows moves them a tenth of the wheel's turn
// (12 a notch), within the scroll range, wherever the window stands; off the
// rows it does nothing; a wheel closes the open resolution list first.
TEST_F(OptionWindowTest, TheWheelOverTheGraphicsRowsScrollsThemAndClosesTheOpenList)
{
    window->SwitchDialog(true);
    auto* graphic = PageOf<COptionGraphic>(COptionWindowGui::OC_GRAPHIC);
    ASSERT_NE(graphic, nullptr);
    gui::CComponent* rows = graphic->GetComponent("dlgGraphic");
    auto* scroll = dynamic_cast<gui::CScrollBar*>(graphic->GetComponent("scbGraphicScroll"));
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(scroll, nullptr);
    // Away from the corner, a mix-up of window and screen coordinates would miss the rows, and the
    // point 1, 1 used below is surely off them.
    ASSERT_GT(window->GetRoot()->GetScreenRect().left, 0) << "the window stands away from the corner";
    const int most = scroll->GetMaxValue();
    // The turns below need room for at least two notches of 12.
    ASSERT_GE(most, 24);
    const CRectangle r = rows->GetScreenRect();
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // With a range of 36 or more the values run 12, 12 + 24 = 36, unchanged off the rows, 24, then
    // 0 because 120 up is more than is left. A range of 30 gives 12, 30, 30, 18 and 0 instead. The
    // last turn asks for 1200 and stops at the end of the range.
    const struct {
        short delta;
        bool over;
        int value;
    } turns[] = {{-120, true, 12}, {-240, true, 36 < most ? 36 : most}, {-120, false, 36 < most ? 36 : most},
                 {120, true, 36 < most ? 24 : most - 12}, {1200, true, 0}, {120, true, 0}, {-12000, true, most}};
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message() << t.delta << (t.over ? " over the rows" : " elsewhere"));
        screen->OnMouseWheel(0, t.delta, t.over ? x : 1, t.over ? y : 1);
        EXPECT_EQ(scroll->GetValue(), t.value);
    }
    gui::CComboBox* list = graphic->GetResolution();
    // ToggleList would close a list that is already open, so it is called only on a hidden one.
    if (!list->GetListBox()->IsVisible())
        list->ToggleList();
    ASSERT_TRUE(list->GetListBox()->IsVisible());
    screen->OnMouseWheel(0, -120, 1, 1);
    EXPECT_FALSE(list->GetListBox()->IsVisible()) << "any wheel closes the open list";
}

TEST_F(OptionWindowTest, RowsSitInTheSlotsAndTheRadioPairsCoupleTheExtraBars)
{
    window->SwitchDialog(true);
    window->SelectOptionTab(COptionWindowGui::OC_ETC);
    auto* etc = PageOf<COptionETC>(COptionWindowGui::OC_ETC);
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(etc->GetRowCount(), 8);
    // Eight rows fit into the window's slots, so there is nothing to scroll.
    EXPECT_EQ(window->GetScrollBar()->GetMaxValue(), 0);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(etc->GetRow(row).front()->GetParent(), window->GetRowSlot(row)) << row;
    // Both bars start switched on, so that the second one going off can be put down to the first.
    // The rule tested is that bar 2 is never on without bar 1.
    etc->SetOnOff(&etc->GetExQuickSlot1(), 1);
    etc->SetOnOff(&etc->GetExQuickSlot2(), 1);
    Toggle(etc->GetExQuickSlot1().pOff);
    EXPECT_EQ(etc->GetExQuickSlot1().nValue, 0);
    EXPECT_EQ(etc->GetExQuickSlot2().nValue, 0) << "bar 2 goes off with bar 1";
    Toggle(etc->GetExQuickSlot2().pOn);
    EXPECT_EQ(etc->GetExQuickSlot1().nValue, 1) << "bar 1 comes on with bar 2";
    window->SelectOptionTab(COptionWindowGui::OC_INFO);
    // The slots are shared by the pages, so a page that is left must move its rows out before the
    // next one's take their place.
    EXPECT_EQ(etc->GetRow(0).front()->GetParent(), window->GetHideHolder()) << "a page left is put away";
}

TEST_F(OptionWindowTest, TheGraphicsPresetsSetTheDetailsAndADetailTurnsThePresetToUser)
{
    window->SwitchDialog(true);
    auto* graphic = PageOf<COptionGraphic>(COptionWindowGui::OC_GRAPHIC);
    graphic->SetPreset(0);
    EXPECT_EQ(graphic->GetDetail(COptionGraphic::MAGIC), 1) << "low keeps effect detail 1";
    // Applying a preset moves the detail sliders too, and that must not count as a change by the
    // user: the preset still reads 2 afterwards.
    graphic->SetPreset(2);
    EXPECT_EQ(graphic->GetPreset()->GetValue(), 2);
    // One slider moved by hand is enough to leave preset 2, and the preset goes to 3, the user's
    // own. The object detail keeps the 3 that preset 2 gave it.
    dynamic_cast<gui::CScrollBar*>(window->GetComponent("scbTerrainDist"))->SetValue(1, 1);
    EXPECT_EQ(graphic->GetPreset()->GetValue(), 3);
    EXPECT_EQ(graphic->GetDetail(COptionGraphic::OBJECT), 3) << "the other details stay";
}

// A stored preset the slider does not have leaves the preset slider and the
// details as the last opening set them.
TEST_F(OptionWindowTest, AStoredPresetOutsideTheSliderChangesNothing)
{
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    auto* graphic = PageOf<COptionGraphic>(COptionWindowGui::OC_GRAPHIC);
    ASSERT_NE(graphic, nullptr);
    // This first opening gives the page a known state, preset 1 with terrain detail 2, for the
    // later openings to be held against.
    store->SetData(2005u, 1); // middle
    window->SwitchDialog(true);
    ASSERT_EQ(graphic->GetPreset()->GetValue(), 1);
    ASSERT_EQ(graphic->GetDetail(COptionGraphic::TERRAIN), 2);
    window->SwitchDialog(false);
    for (const int stored : {7, -1}) {
        SCOPED_TRACE(stored);
        store->SetData(2005u, stored);
        window->SwitchDialog(true);
        EXPECT_EQ(graphic->GetPreset()->GetValue(), 1) << "the slider keeps its preset";
        EXPECT_EQ(graphic->GetDetail(COptionGraphic::TERRAIN), 2) << "and the details theirs";
        window->SwitchDialog(false);
    }
}

TEST_F(OptionWindowTest, TheControlPageBindsThePressedKeyAndOkSendsIt)
{
    window->SwitchDialog(true);
    window->SelectOptionTab(COptionWindowGui::OC_CONTROL);
    auto* control = PageOf<COptionControl>(COptionWindowGui::OC_CONTROL);
    ASSERT_NE(control, nullptr);
    // A row is found by the number of its action, the same 0 that FindKey is asked for below.
    auto* forward = dynamic_cast<COptionControlActionNode*>(control->GetList()->FindNode(0));
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->GetKeyButton()->GetTextComponent()->GetText(), L"W");
    Press(forward->GetKeyButton());
    EXPECT_EQ(input.GetInputMode(), 0u);
    EXPECT_FALSE(forward->GetKeyButton()->IsEnabled());
    // The test plays both halves itself: the released key goes to the action map, and the
    // notification is then handed to the window, which writes the new key on the button and
    // enables it again.
    input.GetActionMapManager().InputHandlerUp('U');
    SQelEventActionMapClientNotify bound{0, 0, 0};
    RWS::CMsg notify(g_EventActionMapClientNotify, &bound);
    window->HandleEvents(notify);
    EXPECT_EQ(input.FindKey(0), 'U');
    EXPECT_EQ(forward->GetKeyButton()->GetTextComponent()->GetText(), L"U");
    EXPECT_TRUE(forward->GetKeyButton()->IsEnabled());

    auto* fixed = dynamic_cast<COptionControlActionNode*>(control->GetList()->FindNode(180));
    ASSERT_NE(fixed, nullptr);
    // A row that waits for a key has its button disabled, so an enabled button after the press
    // shows that this one is not waiting.
    Press(fixed->GetKeyButton());
    EXPECT_TRUE(fixed->GetKeyButton()->IsEnabled()) << "a fixed row never waits";

    // Packets may have been recorded earlier, so only growth in their number counts.
    const std::size_t before = sender.packets.size();
    Press(window->GetOkButton());
    EXPECT_GT(sender.packets.size(), before) << "OK sends the changed binding";
}

} // namespace

namespace {

TEST_F(OptionWindowTest, TheChatPageReadsTheStoredChoicesAndOkStoresThem)
{
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    // The values are stored before the window opens, because opening is when the page reads them.
    store->SetData(7005u, false); // the basic window's normal chat
    store->SetData(7004u, 40);    // opacity
    window->SwitchDialog(true);
    window->SelectOptionTab(COptionWindowGui::OC_CHATTING);
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_CHATTING);
    EXPECT_EQ(window->GetTab()->GetSelectedButtonIndex(), 1) << "through the game tab";
    auto* chat = PageOf<COptionChatting>(COptionWindowGui::OC_CHATTING);
    ASSERT_NE(chat, nullptr);
    auto* normal = dynamic_cast<CCheckBoxNode*>(chat->GetList()->FindNode(6));
    auto* opacity = dynamic_cast<CSliderNode*>(chat->GetList()->FindNode(5));
    ASSERT_TRUE(normal && opacity);
    EXPECT_FALSE(normal->IsChecked());
    EXPECT_EQ(opacity->GetSlider()->GetValue(), 40);
    EXPECT_EQ(chat->GetList()->FindNode(2), nullptr) << "no row 2";
    normal->SetChecked(true);
    opacity->GetSlider()->SetValue(75, 1);
    Press(window->GetOkButton());
    EXPECT_TRUE(store->GetBoolData(7005));
    EXPECT_EQ(store->GetIntData(7004), 75);
    // Reset moves the controls and leaves the storage alone: the slider goes to 60 while the
    // stored opacity stays at the 75 that OK wrote.
    window->GetResetButton()->SigClicked().Call(window->GetResetButton());
    EXPECT_EQ(opacity->GetSlider()->GetValue(), 60) << "the default, not yet stored";
    EXPECT_EQ(store->GetIntData(7004), 75);
}

} // namespace

// The opacity row's end buttons show their arrows in every look, so the bar
// can be stepped by them.
TEST_F(OptionWindowTest, TheOpacityBarsEndButtonsWearTheirFaces)
{
    auto* chat = PageOf<COptionChatting>(COptionWindowGui::OC_CHATTING);
    ASSERT_NE(chat, nullptr);
    auto* opacity = dynamic_cast<CSliderNode*>(chat->GetList()->FindNode(5));
    ASSERT_NE(opacity, nullptr);
    // The red part of the colour tells the two pictures apart, 90 for the decrease button and 210
    // for the increase button. All four looks are checked, since a look without a surface would
    // leave the arrow blank in that state.
    const struct {
        gui::CButton* button;
        int red;
    } cases[] = {{opacity->GetSlider()->GetDecreaseButton(), 90}, {opacity->GetSlider()->GetIncreaseButton(), 210}};
    for (const auto& c : cases) {
        for (std::list<gui::CSurface>* looks : {c.button->GetSurfaceUp(), c.button->GetSurfaceDown(),
                                                c.button->GetSurfaceFocus(), c.button->GetSurfaceDisable()}) {
            ASSERT_EQ(looks->size(), 1u);
            EXPECT_EQ(looks->front().m_BaseShot.uRed, c.red);
        }
    }
}

// The main volume carries the movie player with it while the slider moves,
// and cancelling brings back the confirmed volume there too.
TEST_F(OptionWindowTest, TheMainVolumeSetsTheMoviePlayersVolume)
{
    // Being static, it can be used by the callback without a capture and outlives the test body.
    // It starts at -1, which no slider position gives, so a volume read later proves the callback
    // ran.
    static float movie = -1.0f;
    vyr_shell_settings::SLinks links;
    links.setMovieVolume = [](float volume) { movie = volume; };
    vyr_shell_settings::Link(links);
    window->SwitchDialog(true);
    window->SelectOptionTab(COptionWindowGui::OC_SOUND);
    auto* page = dynamic_cast<COptionSound*>(window->GetPage(COptionWindowGui::OC_SOUND));
    ASSERT_NE(page, nullptr);
    page->GetSlider(COptionSound::MAIN)->SetValue(50, 1);
    EXPECT_FLOAT_EQ(movie, 0.5f);
    // Nothing was confirmed at 50, so Cancel has to send the earlier volume, 1.0, to the player
    // again.
    window->OnCancelButtonClicked(nullptr);
    EXPECT_FLOAT_EQ(movie, 1.0f);
    // The links are global, and without this later tests would go on calling this test's callback.
    vyr_shell_settings::Link({});
}

// The gamma slider previews at once and cancelling gives the stored gamma
// back; the resolution row offers what the engine lists, nothing here, so OK
// stores no screen size.
// The sizes the shell offers fill the resolution row, the screen's own chosen; OK with another stores it,
// and in full screen its depth too.
TEST_F(OptionWindowTest, TheResolutionRowListsTheShellsSizesAndOkStoresTheChosenOne)
{
    // The callbacks read this each time they are called, so the loop can change the screen's mode
    // without linking again.
    static bool fullScreen = false;
    vyr_shell_settings::SLinks links;
    links.screenMode = [] { return vyr_shell_settings::SScreenMode{1280, 720, 32, fullScreen}; };
    links.videoModes = [](bool full) {
        return full ? std::vector<vyr_shell_settings::SScreenMode>{{1024, 768, 16, true}, {1280, 720, 32, true}}
                    : std::vector<vyr_shell_settings::SScreenMode>{{1024, 768, 32}, {1280, 720, 32}, {1600, 900, 32}};
    };
    vyr_shell_settings::Link(links);
    // A window made once the shell is linked, as the client makes it: the page reads its lists once.
    auto* linked = new COptionWindowGui("OptionWndGui");
    ASSERT_TRUE(linked->Create());
    CQelPLGuiManager::GetInstance()->AddGui(linked);
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    // In a window three sizes are offered and the third, 1600 x 900, is chosen. In full screen
    // there are two, and the first stores 1024 x 768 with its depth of 16.
    const struct {
        bool fullScreen;
        int items, chosen, width, height, depth;
    } rows[] = {{false, 3, 2, 1600, 900, 32}, {true, 2, 0, 1024, 768, 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fullScreen ? "full screen" : "window");
        fullScreen = row.fullScreen;
        // The depth goes back to 32 before each pass, so the 16 found after the second one must
        // come from the chosen mode.
        store->SetData(2002, 32);
        linked->SwitchDialog(true);
        auto* page = dynamic_cast<COptionGraphic*>(linked->GetPage(COptionWindowGui::OC_GRAPHIC));
        ASSERT_NE(page, nullptr);
        gui::CComboBox* combo = page->GetResolution();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetListBox()->GetItemCount(), row.items);
        // On the second pass the storage still holds the 1600 x 900 of the first, so the selection
        // must come from the screen's own mode.
        EXPECT_EQ(combo->GetSelectedItemIndex(), 1) << "the screen's 1280 x 720";
        combo->SelectItem(row.chosen, true);
        linked->OnOkButtonClicked(nullptr);
        EXPECT_EQ(store->GetIntData(2000), row.width);
        EXPECT_EQ(store->GetIntData(2001), row.height);
        EXPECT_EQ(store->GetIntData(2002), row.depth);
    }
    vyr_shell_settings::Link({});
}

// The graphics page follows the screen's mode as it is, not the one last
// stored: a screen put into a window by its key shows the window switch down
// and the gamma locked, and Reset gives the gamma back only in full screen.
TEST_F(OptionWindowTest, TheGraphicsPageFollowsTheScreensModeNotTheStoredOne)
{
    static bool fullScreen = false;
    vyr_shell_settings::SLinks links;
    links.screenMode = [] { return vyr_shell_settings::SScreenMode{1280, 720, 32, fullScreen}; };
    vyr_shell_settings::Link(links);
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    auto* graphic = PageOf<COptionGraphic>(COptionWindowGui::OC_GRAPHIC);
    ASSERT_NE(graphic, nullptr);
    // In each row the stored switch says the opposite of the screen, so a page that went by the
    // storage would fail both.
    const struct {
        bool screenFull, storedWindow;
    } rows[] = {{false, false}, {true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screenFull ? "full screen, a window stored" : "a window, full screen stored");
        fullScreen = row.screenFull;
        store->SetData(2004u, row.storedWindow);
        // A gamma of 2.0 stands at 50 on the slider. Reset brings it to 25 in full screen, while
        // in a window the locked slider has to stay at 50.
        store->SetData(2003u, 2.0f);
        window->SwitchDialog(true);
        EXPECT_EQ(graphic->GetWindowMode()->IsDown(), !row.screenFull);
        EXPECT_EQ(graphic->GetGamma()->IsEnabled(), row.screenFull);
        window->GetResetButton()->SigClicked().Call(window->GetResetButton());
        EXPECT_EQ(graphic->GetGamma()->GetValue(), row.screenFull ? 25 : 50) << "the default gamma in full screen only";
        window->SwitchDialog(false);
    }
    vyr_shell_settings::Link({});
}

TEST_F(OptionWindowTest, TheGammaPreviewsLiveAndTheResolutionRowStoresOnlyAListedMode)
{
    static float gamma = -1.0f;
    vyr_shell_settings::SLinks links;
    // Only the gamma callback is linked. With no video modes linked the resolution list is empty,
    // and it is the stored switch below that this test uses to ask for full screen.
    links.setGammaRamp = [](float value) { gamma = value; };
    vyr_shell_settings::Link(links);
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    store->SetData(2004, false); // full screen: the gamma slider is enabled
    window->SwitchDialog(true);
    auto* page = dynamic_cast<COptionGraphic*>(window->GetPage(COptionWindowGui::OC_GRAPHIC));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetResolution(), nullptr);
    EXPECT_EQ(page->GetResolution()->GetListBox()->GetItemCount(), 0) << "no exclusive mode on this system";
    // With an empty list even the first row has no mode behind it, and the answer is -1 and not an
    // index.
    EXPECT_EQ(page->GetVideoMode(0), -1);
    EXPECT_EQ(page->GetVideoMode(1), -1);
    for (const char* label : {"stbResoulutionTitle", "stbResoulution"}) {
        auto* box = dynamic_cast<gui::CStaticBox*>(window->GetComponent(label));
        ASSERT_NE(box, nullptr) << label;
        EXPECT_FALSE(std::wstring(box->GetText()).empty()) << label;
    }
    page->GetGamma()->SetValue(50, 1);
    EXPECT_FLOAT_EQ(gamma, 2.0f) << "before OK";
    window->OnCancelButtonClicked(nullptr);
    EXPECT_FLOAT_EQ(gamma, 1.0f) << "the stored gamma again";
    // Read before OK, as the values that must still be there when no size was chosen.
    const int width = store->GetIntData(2000), height = store->GetIntData(2001);
    window->SwitchDialog(true);
    // Cancel undid the first change, so the slider is moved again for OK to have something to
    // store.
    page->GetGamma()->SetValue(50, 1);
    window->OnOkButtonClicked(nullptr);
    EXPECT_FLOAT_EQ(store->GetFloatData(2003), 2.0f);
    EXPECT_EQ(store->GetIntData(2000), width) << "no mode chosen, no width stored";
    EXPECT_EQ(store->GetIntData(2001), height);
    vyr_shell_settings::Link({});
}

namespace {

// Both foldable lists scroll by whole lines under the wheel, only while their
// page shows and the pointer is over them; a folded category pulls the lines
// after it up.
TEST_F(OptionWindowTest, TheFoldableListsScrollByTheWheelAndFoldTheirCategories)
{
    window->SwitchDialog(true);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // The lists are looked up through functions because the two pages have different types; both
    // lists are handled as a CGuiLineTree.
    const struct {
        COptionWindowGui::eOPTION_CATEGORY page;
        std::function<CGuiLineTree*()> list;
    } pages[] = {
        {COptionWindowGui::OC_CONTROL,
         [&] { return PageOf<COptionControl>(COptionWindowGui::OC_CONTROL)->GetList(); }},
        {COptionWindowGui::OC_CHATTING,
         [&] { return PageOf<COptionChatting>(COptionWindowGui::OC_CHATTING)->GetList(); }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        window->SelectOptionTab(page.page);
        CGuiLineTree* list = page.list();
        ASSERT_NE(list, nullptr);
        gui::CScrollBar* bar = list->GetScrollBar();
        const int most = bar->GetMaxValue();
        ASSERT_GE(most, 3);
        const CRectangle r = list->GetDialog()->GetScreenRect();
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        // One notch of 120 is one line: 1, then 1 + 2 = 3. Half a notch, 60, moves nothing, and
        // 120 back gives 2. Ten lines up stop at 0, and -32000, near the lowest value a short can
        // hold, asks for 266 lines and stops at the end.
        const struct {
            short delta;
            bool over;
            int value;
        } turns[] = {{-120, true, 1}, {-240, true, 3}, {60, true, 3},     {120, true, 2},
                     {-120, false, 2}, {1200, true, 0}, {-32000, true, most}};
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << t.delta << (t.over ? " over the list" : " elsewhere"));
            screen->OnMouseWheel(0, t.delta, t.over ? x : 1, t.over ? y : 1);
            EXPECT_EQ(bar->GetValue(), t.value);
            EXPECT_EQ(list->GetScrollOffset(), t.value);
        }
        // From 0 there is room to scroll down, so a bar that still reads 0 after the wheel has
        // ignored it; a shown list would have gone to 1.
        bar->SetValue(0, 1);
        window->SelectOptionTab(COptionWindowGui::OC_SOUND);
        screen->OnMouseWheel(0, -120, x, y);
        EXPECT_EQ(bar->GetValue(), 0) << "a page put away does not scroll";
    }

    window->SelectOptionTab(COptionWindowGui::OC_CONTROL);
    COptionControlList* list = PageOf<COptionControl>(COptionWindowGui::OC_CONTROL)->GetList();
    // Categories have negative numbers and actions start at 0, so the two kinds of row cannot be
    // confused. The category -3 stands below the avatar's and shows how far the lines move.
    auto* avatar = dynamic_cast<COptionControlCategoryNode*>(list->FindNode(-2));
    CGuiLineTreeNode* target = list->FindNode(-3);
    ASSERT_TRUE(avatar && target);
    EXPECT_TRUE(avatar->GetReduceButton()->IsVisible()) << "every category opens unfolded";
    EXPECT_FALSE(avatar->GetExpandButton()->IsVisible());
    const int unfolded = target->GetLineID();
    // Unlike Press, this sends a real press and release through the GUI manager at the button's
    // place on the screen, so the button must be visible and within reach to react.
    const auto click = [&](gui::CButton* button) {
        const CRectangle at = button->GetScreenRect();
        const int bx = at.left + 5, by = (at.top + at.bottom) / 2;
        screen->OnMouseDown(0, bx, by, 0, false);
        screen->OnMouseUp(0, bx, by, 0);
    };
    click(avatar->GetReduceButton());
    EXPECT_FALSE(avatar->IsExpand());
    EXPECT_EQ(target->GetLineID(), unfolded - 13) << "the avatar's thirteen rows fold away";
    EXPECT_FALSE(dynamic_cast<COptionControlActionNode*>(list->FindNode(0))->GetLabel()->IsVisible());
    EXPECT_TRUE(avatar->GetExpandButton()->IsVisible());
    click(avatar->GetExpandButton());
    EXPECT_TRUE(avatar->IsExpand());
    EXPECT_EQ(target->GetLineID(), unfolded);
    EXPECT_TRUE(dynamic_cast<COptionControlActionNode*>(list->FindNode(0))->GetLabel()->IsVisible());
}

} // namespace

// The chat's option button opens the option window on its chat page, and closes it when it shows.
TEST_F(OptionWindowTest, TheChatsOptionButtonOpensTheChatPage)
{
    CChatGui chat;
    ASSERT_EQ(chat.Create(), 1);
    auto* button = dynamic_cast<gui::CButton*>(chat.GetComponent("btnOption"));
    ASSERT_NE(button, nullptr);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Opened by itself the window starts on graphics, so the chat page found here was chosen by
    // the button. The second press finds the window showing and closes it.
    Press(button);
    EXPECT_TRUE(dialogs->IsOpenDialog(59));
    EXPECT_EQ(window->GetCurrentCategory(), COptionWindowGui::OC_CHATTING);
    Press(button);
    EXPECT_FALSE(dialogs->IsOpenDialog(59));
    chat.Destroy();
}
