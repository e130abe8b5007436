// The touch options window and main menu, and the switcher that keeps one
// mobile window open: rows stepped and switched, presets, live volumes put back
// on a close, defaults held until "Aplicar", what "Aplicar" stores and saves.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <filesystem>

#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "sound/QelSoundManager.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Holds the last volume passed to the linked setMovieVolume callback. -1 lies outside the range
// the volumes use, so it reads as "not called yet". No test resets it, so a test must cause a call
// before it trusts the value.
float g_fMovie = -1.0f;

// SetUp builds what the touch windows reach through singletons: the written game set, the dialog
// manager with its touch links, an avatar, a packet generator that records, the storage groups and
// the sound manager. These outlive a single test object, so TearDown has to unlink and release
// them again. The helpers below drive the windows through their own buttons instead of setting
// values directly.
class MobileWindowsTest : public dlgtest::GuiFixture
{
protected:
    // As the game set registers it: the ids the touch windows stand for.
    static void LinkTouch(IVyrTouchTaker* touch)
    {
        // Both registrations go through the dialog manager's instance, so this runs after
        // CreateInstance and before DestoryInstance. TearDown calls it again with null to take the
        // links back.
        CDialogManager* dialogs = CDialogManager::GetInstance();
        dialogs->RegistTouchLayer(touch);
        GameGuiRegistTouch(*dialogs, touch);
    }
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // folder without its scripts.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        std::filesystem::create_directories("sound/System");
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        LinkTouch(&TouchWindows_Taker());
        world = std::make_unique<dlgtest::AvatarWorld>();
        std::wcscpy(global->m_wchUserId, L"demo");
        global->SetGamePacketGenerator(&game);
        // The storage manager is a singleton, so volumes or options applied by one test would
        // still be there for the next. The tests count on the reset values, for example graphics
        // preset 2 and a background volume of 0.5.
        for (auto group : {eQEL_STORAGE_GROUP_SYSTEM, eQEL_STORAGE_GROUP_GAMEINFO})
            CQelStorageManager::GetInstance()->Reset(group);
        vyr_autobattle_detail::Forget();
        vyr_shell_settings::SLinks links;
        links.setMovieVolume = [](float v) { g_fMovie = v; };
        vyr_shell_settings::Link(links);
        // The result decides two things: whether TearDown releases the sound manager, and whether
        // the volume test runs or is skipped. The folder passed here was created at the top of
        // SetUp.
        soundName = CQelSoundManager::GetInstance()->Init("sound\\");
    }
    void TearDown() override
    {
        // The windows go first, while the links, the packet generator and the dialog manager they
        // were opened with still stand. The two checks then prove that neither window object
        // outlives the switcher.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilOpcionesGui::Existing(), nullptr);
        EXPECT_EQ(CMovilMenuGui::Existing(), nullptr);
        vyr_shell_settings::Link({});
        if (soundName)
            CQelSoundManager::GetInstance()->Release();
        // The generator and its sender are members of the fixture and die with it, so the global
        // pointer must be cleared before that.
        global->SetGamePacketGenerator(nullptr);
        LinkTouch(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    CMovilOpcionesGui* AbrirOpciones()
    {
        // The request is a toggle: made while the options window is already open it would close
        // it, and the check below would fail. Call this helper with the window closed. After a
        // failed check it still returns the pointer, possibly null, which is why most callers
        // assert on it.
        EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Options));
        CMovilOpcionesGui* w = CMovilOpcionesGui::Existing();
        EXPECT_TRUE(w && w->EstaAbierta());
        return w;
    }
    // The slot of a row of the shown tab, by its label.
    static int Slot(CMovilOpcionesGui* w, const wchar_t* label)
    {
        // Slots are reused by the tabs, so a slot number means something only for the tab now
        // shown; the helpers look the label up again at every use. An unknown label records a
        // failure and yields slot 0, which keeps the caller's index valid.
        for (int j = 0; j < w->GetVisibleCount(); ++j)
            if (w->GetLabel(j)->GetText() == label)
                return j;
        ADD_FAILURE() << "no row";
        return 0;
    }
    static std::wstring Valor(CMovilOpcionesGui* w, const wchar_t* label)
    {
        return w->GetValueBox(Slot(w, label))->GetText();
    }
    // Raises the clicked signal directly, past any mouse handling, so even a disabled button runs
    // its handler. The tests use this to prove that the window itself holds a row at its limit.
    static void Press(gui::CButton* b) { b->SigClicked().Call(b); }
    static void Left(CMovilOpcionesGui* w, const wchar_t* e) { Press(w->GetLeft(Slot(w, e))); }
    static void Right(CMovilOpcionesGui* w, const wchar_t* e) { Press(w->GetRight(Slot(w, e))); }
    static void SiNo(CMovilOpcionesGui* w, const wchar_t* e) { Press(w->GetSiNo(Slot(w, e))); }
    static void Tab(CMovilOpcionesGui* w, int i) { Press(w->GetTab(i)); }
    static bool HasFileOfOptions()
    {
        // With an error code the iterator does not throw when the folder "user" does not exist: it
        // sets the error, the loop is skipped and the answer is false. Folders alone do not count,
        // a regular file has to be found.
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator("user", error);
             !error && it != std::filesystem::recursive_directory_iterator(); ++it)
            if (it->is_regular_file())
                return true;
        return false;
    }

    // Declared before the generator, which takes its address; members are destroyed in reverse
    // order, so the sender also outlives it.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    bool soundName = false;
};

TEST_F(MobileWindowsTest, TheOptionsWindowFillsTheScreenLessItsMargins)
{
    CMovilOpcionesGui* w = AbrirOpciones();
    ASSERT_NE(w, nullptr);
    struct Row {
        int width, height;
        CRectangle window;
        int step;
        bool doubles; // below 1334 wide a row's label takes its top line, its arrows the rest
    };
    // Expected rectangles follow from margins and caps. At 1024x768 the height stops at 700, so
    // (768 - 700) / 2 = 34 is left above and below. At 1600x720 the width stops at 1520, leaving
    // 40 on both sides, and a height of 688 gives a step of (688 - 236) / 6 = 75. At 1334x650 the
    // formula would give 63 for a height of 618, so the lower bound 74 applies.
    const Row caseRows[] = {
        {1024, 768, {24, 34, 1000, 734}, 77, true},  // 700 high: rows (700 - 236) / 6 apart
        {1600, 720, {40, 16, 1560, 704}, 75, false}, // 1520 wide from 1568 on
        {1334, 650, {24, 16, 1310, 634}, 74, false}, // below 680 high: 74
        {1500, 712, {24, 16, 1476, 696}, 74, false}, // 680 high: (680 - 236) / 6 is 74 too
    };
    for (const Row& c : caseRows) {
        // The same open window is resized for every case, so a layout value kept from the previous
        // size would show up here. The message is handled before _SendMsg returns, and the
        // rectangles can be read right after it.
        SQelPLEventResize resize{c.width, c.height, 0};
        RWS::CMsg msg(g_EventResize, &resize);
        RWS::_SendMsg(msg);
        const CRectangle r = w->GetWindowRect();
        EXPECT_EQ(r.left, c.window.left) << c.width;
        EXPECT_EQ(r.top, c.window.top) << c.width;
        EXPECT_EQ(r.right, c.window.right) << c.width;
        EXPECT_EQ(r.bottom, c.window.bottom) << c.width;
        EXPECT_EQ(w->GetRowStep(), c.step) << c.width;
        // Slot 6 starts the right column on the first line; "Aplicar" sits 264 in from the right edge.
        const int C = (r.GetWidth() - 72) / 2;
        // The 72 taken from the width are three gaps of 24: left, middle and right. At 1024 wide
        // the window is 976, a column is (976 - 72) / 2 = 452, and the right arrow starts at 24 +
        // 904 + 48 - 80 = 896, which is 80 before the right column's end.
        EXPECT_EQ(w->GetRight(6)->GetScreenRect().left, r.left + 2 * C + 48 - 80) << c.width;
        EXPECT_EQ(w->GetDoubleRows(), c.doubles) << c.width;
        // Slot 1 is the second line of the left column, so one step is added to the first line's
        // offset. At 1024x768 its arrows start at 34 + 136 + 77 + 30 = 277, below the label; at
        // 1600x720 at 16 + 136 + 75 + 8 = 235, beside it.
        EXPECT_EQ(w->GetLeft(1)->GetScreenRect().top, r.top + 136 + c.step + (c.doubles ? 30 : 8)) << c.width;
        EXPECT_EQ(w->GetLeft(1)->GetScreenRect().GetHeight(), c.doubles ? 40 : 56) << c.width;
        // The label beside the arrows, or above them across the column.
        const CRectangle label = w->GetLabel(1)->GetScreenRect();
        EXPECT_EQ(label.right, c.doubles ? r.left + C + 24 - 16 : r.left + 42 + C - 380) << c.width;
        if (c.doubles) {
            EXPECT_LE(label.bottom, w->GetLeft(1)->GetScreenRect().top) << c.width;
        }
        // The last tab inside the window: 240 wide 252 apart where they fit, sharing the room where not.
        EXPECT_LE(w->GetTab(3)->GetScreenRect().right, r.right - 24) << c.width;
        // Four tabs at full spacing need 3 * 252 + 240 = 996. The window of 976 has 928 between
        // its margins of 24, so there the spacing drops to 235; the three wider windows have room
        // for 252.
        EXPECT_EQ(w->GetTab(1)->GetScreenRect().left, r.left + 24 + (c.doubles ? 235 : 252)) << c.width;
        EXPECT_EQ(w->GetApplyButton()->GetScreenRect().left, r.right - 264) << c.width;
    }
}

TEST_F(MobileWindowsTest, AGraphicsRowTurnsThePresetCustomAndThePresetPutsItsValuesBack)
{
    CMovilOpcionesGui* w = AbrirOpciones();
    ASSERT_NE(w, nullptr);
    // Twelve rows fill both columns of six, so this tab uses slot 8, which the last step of the
    // test expects to be hidden again.
    EXPECT_EQ(w->GetVisibleCount(), 12);
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Alto") << "the stored preset 2";
    EXPECT_EQ(Valor(w, L"Distancia del terreno"), L"M\u00E1xima");
    EXPECT_EQ(Valor(w, L"L\u00EDmite de FPS"), L"60");
    EXPECT_EQ(Valor(w, L"Efecto HDR"), L"S\u00ED");
    EXPECT_EQ(w->GetValueBox(Slot(w, L"Efecto HDR"))->GetTextColor(), 0x64CDFFu);
    EXPECT_FALSE(w->GetRight(Slot(w, L"Distancia del terreno"))->IsEnabled()) << "at its maximum";
    EXPECT_FALSE(w->GetLeft(Slot(w, L"Efecto HDR"))->IsVisible()) << "a switch has no arrows";
    EXPECT_EQ(w->GetState()->GetText(), L"");

    Right(w, L"L\u00EDmite de FPS");
    EXPECT_EQ(Valor(w, L"L\u00EDmite de FPS"), L"70");
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Alto") << "the frame-rate limit leaves the preset";
    EXPECT_EQ(w->GetState()->GetText(), L"Cambios sin aplicar");

    // Two rows that belong to the preset are changed, an arrow row and a switch, so that loading
    // the preset later has to restore both kinds.
    Left(w, L"Distancia del terreno");
    SiNo(w, L"Efecto HDR");
    EXPECT_EQ(Valor(w, L"Distancia del terreno"), L"Larga");
    EXPECT_EQ(Valor(w, L"Efecto HDR"), L"No");
    EXPECT_EQ(w->GetValueBox(Slot(w, L"Efecto HDR"))->GetTextColor(), 0xAA9B96u);
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Personalizado");
    const int preset = Slot(w, L"Calidad gr\u00E1fica");
    EXPECT_FALSE(w->GetRight(preset)->IsEnabled());
    // The button is disabled, yet its signal is raised all the same: the handler must stay at the
    // last entry and not run past it or wrap round.
    Right(w, L"Calidad gr\u00E1fica");
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Personalizado") << "the maximum";

    // "Personalizado" comes right after "Alto" in the row, so one step back lands on "Alto" and
    // loads its values over the two edits. A further step loads "Medio" in the same way.
    Left(w, L"Calidad gr\u00E1fica");
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Alto");
    EXPECT_EQ(Valor(w, L"Distancia del terreno"), L"M\u00E1xima") << "the preset's own values";
    EXPECT_EQ(Valor(w, L"Efecto HDR"), L"S\u00ED");
    Left(w, L"Calidad gr\u00E1fica");
    EXPECT_EQ(Valor(w, L"Calidad gr\u00E1fica"), L"Medio");
    EXPECT_EQ(Valor(w, L"Distancia del terreno"), L"Larga");
    EXPECT_EQ(Valor(w, L"Calidad de texturas"), L"Media");
    EXPECT_EQ(Valor(w, L"L\u00EDmite de FPS"), L"70") << "not part of a preset";

    // This tab has 8 rows, so slot 8 is the first one without a row. It held a graphics row a
    // moment ago, and its label and switch must not stay visible after the change of tab.
    Tab(w, 3);
    EXPECT_EQ(w->GetCurrentTab(), 3);
    EXPECT_EQ(w->GetVisibleCount(), 8);
    EXPECT_FALSE(w->GetLabel(8)->IsVisible());
    EXPECT_FALSE(w->GetSiNo(8)->IsVisible());
}

TEST_F(MobileWindowsTest, VolumesAreHeardAtOnceAndPutBackWhenClosedUnapplied)
{
    VYR_SKIP_UNLESS_INSTALLED(soundName, "no sound output");
    CQelSoundManager* sound = CQelSoundManager::GetInstance();
    CMovilOpcionesGui* w = AbrirOpciones();
    ASSERT_NE(w, nullptr);
    Tab(w, 1);
    // The music row spans 0 to 0.5 instead of 0 to 1, so a stored 0.5 reads as 100% and the right
    // arrow is already at its end.
    EXPECT_EQ(Valor(w, L"M\u00FAsica"), L"100%") << "the stored background volume 0.5";
    EXPECT_EQ(Valor(w, L"Volumen general"), L"100%");
    EXPECT_FALSE(w->GetRight(Slot(w, L"M\u00FAsica"))->IsEnabled());
    // A step on these rows is ten points. For the music that gives 0.9 * 0.5 = 0.45, for the
    // effects and the main volume 0.9. Nothing has been applied yet; the sound manager and the
    // movie link must have the new values all the same.
    Left(w, L"M\u00FAsica");
    Left(w, L"Volumen general");
    Left(w, L"Efectos de sonido");
    EXPECT_EQ(Valor(w, L"M\u00FAsica"), L"90%");
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(3), 0.45f);
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(2), 0.45f);
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(1), 0.9f) << "the jingles end at the effects' volume";
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(0), 0.9f);
    EXPECT_FLOAT_EQ(g_fMovie, 0.9f) << "the movies follow the main volume";

    // Closing without "Aplicar" has to undo what was already heard: the group and the movies
    // return to their former volumes, and key 4001 was never touched.
    Press(w->GetCloseButton());
    EXPECT_FALSE(w->EstaAbierta());
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(3), 0.5f);
    EXPECT_FLOAT_EQ(g_fMovie, 1.0f);
    EXPECT_FLOAT_EQ(CQelStorageManager::GetInstance()->GetFloatData(4001), 0.5f);

    // The second half takes the same step but applies it before closing. The close must then keep
    // 0.45, because what it falls back on is the value just stored.
    w = AbrirOpciones();
    Tab(w, 1);
    EXPECT_EQ(Valor(w, L"M\u00FAsica"), L"100%") << "reloaded from the storage";
    Left(w, L"M\u00FAsica");
    Press(w->GetApplyButton());
    Press(w->GetCloseButton());
    EXPECT_FLOAT_EQ(sound->GetGroupVolume(3), 0.45f) << "applied: kept";
    EXPECT_FLOAT_EQ(CQelStorageManager::GetInstance()->GetFloatData(4001), 0.45f);
}

// Stored volumes, the field of view and the camera height read as their
// nearest whole number on the rows, held to each row's range.
TEST_F(MobileWindowsTest, StoredNumbersReadRoundedToTheNearestOnTheRows)
{
    // The numbers are chosen so that cutting off the fraction would fail: 0.256 is 25.6% and must
    // read 26%, while 0.254 reads 25%. For the music 0.248 is 49.6% of its maximum 0.5 and reads
    // 50%. Values outside a range, such as 1.5, -0.2 or a field of view of 40, are held at its
    // nearest end.
    const struct {
        unsigned int key;
        float stored;
        int tab;
        const wchar_t* row;
        const wchar_t* shown;
    } rows[] = {
        {4000, 0.256f, 1, L"Volumen general", L"26%"},
        {4000, 0.254f, 1, L"Volumen general", L"25%"},
        {4001, 0.248f, 1, L"M\u00FAsica", L"50%"},
        {4002, 1.5f, 1, L"Efectos de sonido", L"100%"},
        {4003, -0.2f, 1, L"Sonido ambiente", L"0%"},
        {6006, 2.7f, 2, L"Campo de visi\u00F3n", L"3"},
        {6006, 40.0f, 2, L"Campo de visi\u00F3n", L"30"},
        {6007, 19.6f, 2, L"Altura de c\u00E1mara", L"20"},
        {6007, 4.4f, 2, L"Altura de c\u00E1mara", L"4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        // Stored before the window opens, because the rows take their values from the storage on
        // opening.
        CQelStorageManager::GetInstance()->SetData(row.key, row.stored);
        CMovilOpcionesGui* w = AbrirOpciones();
        ASSERT_NE(w, nullptr);
        Tab(w, row.tab);
        EXPECT_EQ(Valor(w, row.row), row.shown);
        // The next round opens the window with a toggle, so it has to be closed here or that
        // request would close it instead.
        w->Cerrar();
    }
}

TEST_F(MobileWindowsTest, DefaultsWaitForApplyAndApplySendsTheThresholdBeforeThePotionSwitch)
{
    // These commands run before the window opens and move loot and potion away from their
    // defaults, "Sí" and 40%, so that the defaults button has something visible to change.
    AutoBattle_Command(L"loot off");
    AutoBattle_Command(L"pocion 30");
    CMovilOpcionesGui* w = AbrirOpciones();
    ASSERT_NE(w, nullptr);

    // Applying without a change still reports success in the state line but must not create the
    // option files. The check at the end of the test relies on this: the files found there can
    // come only from the second press.
    Press(w->GetApplyButton());
    EXPECT_EQ(w->GetState()->GetText(), L"Cambios aplicados");
    EXPECT_FALSE(HasFileOfOptions()) << "nothing changed, nothing written";

    Tab(w, 2);
    EXPECT_EQ(Valor(w, L"Bot\u00EDn autom\u00E1tico"), L"No");
    EXPECT_EQ(Valor(w, L"Usar poci\u00F3n con vida"), L"30%");
    Press(w->GetDefaultsButton());
    EXPECT_EQ(Valor(w, L"Bot\u00EDn autom\u00E1tico"), L"S\u00ED");
    EXPECT_EQ(Valor(w, L"Contraataque autom\u00E1tico"), L"S\u00ED");
    EXPECT_EQ(Valor(w, L"Poci\u00F3n autom\u00E1tica"), L"S\u00ED");
    EXPECT_EQ(Valor(w, L"Usar poci\u00F3n con vida"), L"40%");
    EXPECT_EQ(w->GetState()->GetText(), L"Cambios sin aplicar");
    EXPECT_EQ(AutoBattle_Config().bAutoLoot, 0) << "stored only by Aplicar";

    // From 40% down to 5% are 35 points, which ten equal whole steps cannot make up exactly, so
    // the value must be held at the minimum instead of going below it.
    for (int i = 0; i < 10; ++i)
        Left(w, L"Usar poci\u00F3n con vida");
    EXPECT_EQ(Valor(w, L"Usar poci\u00F3n con vida"), L"5%") << "the row's minimum";
    // The threshold is now 5% and the switch is off. Storing the threshold turns the potion on, so
    // the reverse order would leave bAutoPotion at 1 even though the row says "No".
    SiNo(w, L"Poci\u00F3n autom\u00E1tica");
    Right(w, L"Campo de visi\u00F3n");
    Tab(w, 3);
    // An edit on a second tab, left pending together with those of tab 2: one press of "Aplicar"
    // has to store both tabs and clear both dirty marks, whichever tab is shown.
    SiNo(w, L"Sistema");
    EXPECT_EQ(Valor(w, L"Sistema"), L"S\u00ED");
    Press(w->GetApplyButton());

    const SAutoBattleConfig& config = AutoBattle_Config();
    EXPECT_EQ(config.bAutoLoot, 1);
    EXPECT_EQ(config.iLifePotionPercent, 5);
    EXPECT_EQ(config.bAutoPotion, 0) << "the threshold turns the potion on; the switch comes after it";
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    EXPECT_FLOAT_EQ(store->GetFloatData(6006), 5.0f);
    EXPECT_TRUE(store->GetBoolData(7011));
    EXPECT_FALSE(w->GetDirty(2));
    EXPECT_FALSE(w->GetDirty(3));
    EXPECT_TRUE(HasFileOfOptions()) << "the option files written";
}

TEST_F(MobileWindowsTest, TheSwitcherKeepsOneWindowOpenAndTheMenuRunsItsOptions)
{
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());
    EXPECT_EQ(CMovilMenuGui::Existing(), nullptr) << "nothing asked before the first request";

    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
    CMovilMenuGui* menu = CMovilMenuGui::Existing();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->EstaAbierta());
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta());

    SQelPLEventResize resize{1030, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    // Option 12 is expected 224 - 175 = 49 right of the panel's left edge and 531 - 33 = 498 below
    // its top, so a moved panel has to take its options along.
    EXPECT_EQ(menu->GetPanel()->GetScreenRect().left, 175);
    EXPECT_EQ(menu->GetPanel()->GetScreenRect().top, 33);
    EXPECT_EQ(menu->GetOption(12)->GetScreenRect().left, 224);
    EXPECT_EQ(menu->GetOption(12)->GetScreenRect().top, 531);

    // "Opciones" goes through the dialog manager, which hands it to the switcher.
    Press(menu->GetOption(9));
    EXPECT_FALSE(menu->EstaAbierta());
    ASSERT_NE(CMovilOpcionesGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilOpcionesGui::Existing()->EstaAbierta());

    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
    EXPECT_TRUE(menu->EstaAbierta());
    EXPECT_FALSE(CMovilOpcionesGui::Existing()->EstaAbierta()) << "one window at a time";
    // The result is true for opening, for switching and for closing alike: it says that the
    // request was taken, not that a window is now open. Ask EstaAbierta or
    // MovilVentanas_AlgunaAbierta for that.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Menu));
    EXPECT_FALSE(menu->EstaAbierta()) << "a second request closes it";
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());

    MovilVentanas_Alternar(EGameTouchWindow::Menu);
    Press(menu->GetOption(5));
    EXPECT_FALSE(menu->EstaAbierta());
    // A count of one also proves that opening, switching and closing the windows before this sent
    // nothing. In the six bytes the serial begins at index 2.
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), 4133);
    EXPECT_EQ(sender.packets[0].size(), 6u);
    EXPECT_EQ(sender.packets[0][2], 70) << "the avatar's serial";

    MovilVentanas_Alternar(EGameTouchWindow::Menu);
    Press(menu->GetCloseButton());
    EXPECT_FALSE(menu->EstaAbierta());

    // This destroys the window objects, so the local menu pointer must not be used from here on;
    // the checks go through Existing(). The request that follows has to build the options window
    // anew.
    MovilVentanas_Destruir();
    EXPECT_FALSE(TouchWindows_Created());
    EXPECT_EQ(CMovilMenuGui::Existing(), nullptr);
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Options));
    EXPECT_TRUE(CMovilOpcionesGui::Existing()->EstaAbierta()) << "opened again after the stage's end";
}

} // namespace
