// The touch skills window: where it stands for each screen size, and the
// switcher opening and closing it for the skill dialog.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/skill/CMovilHabilidadesGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cwchar>
#include <string>

namespace {

// Base for every test here that needs a window: dialog scripts, the dialog manager and an avatar
// world are set up in that order and taken down in reverse.
class SkillsWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
    }
    void TearDown() override
    {
        // The touch windows go first, while the world and the dialog manager they were opened with
        // still exist. The check after it proves that destroying clears the singleton, so the next
        // test starts without a window.
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilHabilidadesGui::Existing(), nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

// One screen size and the window expected on it. pagerY is measured from the window's top edge,
// not from the screen's.
struct SSkillsLayoutRow {
    int screenW, screenH;
    int left, top, width, height, perPage, pagerY;
};

TEST_F(SkillsWindowTest, TheWindowHugsTheRightEdgeForEachScreen)
{
    // The figures follow from a 12 pixel margin: width is the screen's less 24, capped at 900, so
    // 1000 gives 900 and left is 1000 - 900 - 12 = 88, while 800 gives 776 and left 12. Height is
    // the screen's less 24, so 600 gives 576, but not under 400; a 410 screen then centres it at
    // top 5. The pager stands at 180 + 88 for each entry of a page: 3 entries give 444, 5 give
    // 620.
    const SSkillsLayoutRow rows[] = {
        {1000, 600, 88, 12, 900, 576, 3, 444},     {1334, 750, 422, 12, 900, 726, 5, 620},
        {1024, 768, 112, 12, 900, 744, 5, 620},    {800, 410, 12, 5, 776, 400, 2, 356}, // shorter than 424: 400 high
        {2000, 1100, 1088, 12, 900, 1076, 5, 620},
    };
    for (const SSkillsLayoutRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.screenW) + " x " + std::to_string(row.screenH));
        // The size must be set before the window opens. Together with the destroy at the end of
        // the round, this makes each row measure a window built for its own screen.
        global->m_iClientWidth = row.screenW;
        global->m_iClientHeight = row.screenH;
        ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Skills));
        CMovilHabilidadesGui* window = CMovilHabilidadesGui::Existing();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->EstaAbierta());
        const CRectangle rect = window->GetRoot()->GetScreenRect();
        EXPECT_EQ(rect.left, row.left);
        EXPECT_EQ(rect.top, row.top);
        EXPECT_EQ(rect.GetWidth(), row.width);
        EXPECT_EQ(rect.GetHeight(), row.height);
        EXPECT_EQ(window->GetLayoutWidth(), row.width);
        EXPECT_EQ(window->GetLayoutHeight(), row.height);
        EXPECT_EQ(window->GetPerPage(), row.perPage);
        EXPECT_EQ(window->GetPrev()->GetScreenRect().top - rect.top, row.pagerY);
        // The same call toggles: closing leaves the object alive, which is why the pointer may
        // still be asked on the next line. Only MovilVentanas_Destruir ends it.
        ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Skills));
        EXPECT_FALSE(window->EstaAbierta()) << "the second request closes it";
        MovilVentanas_Destruir();
    }
}

TEST_F(SkillsWindowTest, ItCountsAmongTheOpenTouchWindows)
{
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    // Checked before opening, so that the true two lines below can only come from the skills
    // window.
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());
    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Skills));
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta());
    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Equipment)) << "another window closes it";
    EXPECT_FALSE(CMovilHabilidadesGui::Existing()->EstaAbierta());
}

// The tree the writer lays out for the first fighter class: a strike (2010, two levels, learned with two
// points), a kick beside it learned from a book (2030) and a wave below (2020, level 60).
class SkillsTreeWindowTest : public SkillsWindowTest
{
protected:
    void SetUp() override
    {
        SkillsWindowTest::SetUp();
        // 2010 names 2011 as its next skill, so the two form one chain and the window lists a
        // single entry for them. 2030 has Self_Train 0, which makes it the book skill, and 2020
        // differs by its training level of 60.
        const vyr_tables::TableData rows{{"Tblidx", "Validity_Able", "Skill_Class", "Skill_Grade", "PC_Class_Bit_Flag",
                                          "Next_Skill_Tblidx", "Self_Train", "Require_SP", "Require_Train_Level",
                                          "PC_Class_Change", "Require_Skill_Tblidx_Min_1", "Require_Skill_Tblidx_Max_1",
                                          "Require_Skill_Tblidx_Min_2", "Require_Skill_Tblidx_Max_2", "Note"},
                                         {{"2010", "1", "1", "1", "1", "2011", "1", "2", "1", "255", "4294967295",
                                           "4294967295", "4294967295", "4294967295", "4294967295"},
                                          {"2011", "1", "1", "2", "1", "4294967295", "1", "2", "1", "255", "4294967295",
                                           "4294967295", "4294967295", "4294967295", "4294967295"},
                                          {"2030", "1", "1", "1", "1", "4294967295", "0", "2", "1", "255", "4294967295",
                                           "4294967295", "4294967295", "4294967295", "4294967295"},
                                          {"2020", "1", "1", "1", "1", "4294967295", "1", "2", "60", "255",
                                           "4294967295", "4294967295", "4294967295", "4294967295", "4294967295"}}};
        // The file must be on disk before LoadTables runs, which is given the same name without
        // its extension.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_skill_data.rdf",
            vyr_tables::CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CSkillTable"), rows)));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"}}));
        // The global only borrows the container; the fixture owns it, so TearDown clears the
        // global before freeing the tables.
        g_pTableContainer = tables.get();
        attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        // Bit 0x01 matches the class flag of all four rows, and level 10 is enough for each but
        // 2020. Tests start from here and change single values.
        pc.dwClass_Bit_Flag = 0x01;
        // The avatar's attributes point at the fixture's own record, so a test that edits pc
        // changes the avatar's class at once. The record outlives the world, which the base
        // TearDown releases before the fixture's members are destroyed.
        attr->m_pPcTbl = &pc;
        attr->m_byLevel = 10;
        global->m_iClientWidth = 1024;
        global->m_iClientHeight = 768;
    }
    void TearDown() override
    {
        // Done here ahead of the base's own call because the window's entries point at records
        // inside the tables freed below. The base then repeats it with nothing left to destroy.
        MovilVentanas_Destruir();
        g_pTableContainer = nullptr;
        tables.reset();
        SkillsWindowTest::TearDown();
    }
    // Opens by toggling, so a second call in the same test would close the window instead. It may
    // return null, as a function with a result cannot use ASSERT_TRUE; callers check the pointer.
    CMovilHabilidadesGui* Open()
    {
        EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Skills));
        return CMovilHabilidadesGui::Existing();
    }

    std::unique_ptr<CTableContainer> tables;
    // Borrowed from the world's avatar and valid only until the base TearDown releases the world.
    CQelSobAvatarAttr* attr = nullptr;
    sPC_TBLDAT pc{};
};

TEST_F(SkillsTreeWindowTest, TheBranchsNodesSitOnTheGridInRowOrder)
{
    CMovilHabilidadesGui* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTab(), 0);
    const auto& shown = window->GetShown();
    ASSERT_EQ(shown.size(), 3u);
    // Expected order is by row, then by column: 2030 comes before 2020 although its column is
    // further right.
    const struct {
        std::uint32_t tblidx, column, row;
    } expected[] = {{2010, 0, 0}, {2030, 2, 0}, {2020, 1, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].tblidx, expected[i].tblidx);
        EXPECT_EQ(window->GetColumn(static_cast<int>(i)), expected[i].column);
        EXPECT_EQ(window->GetRow(static_cast<int>(i)), expected[i].row);
    }
    EXPECT_EQ(window->GetRows(), 2);
    EXPECT_EQ(window->GetSelection(), 0) << "the first entry is chosen";
    EXPECT_EQ(window->GetTitle(3), L"String not found") << "the action tab's key, which this test does not load";

    // A tap on the kick's square selects it; one in the gap between two columns selects nothing.
    const auto tap = [window](float x, float y) {
        // Press and release share one point, with no move between, which is what makes it a tap.
        CKey key;
        key.m_fX = x;
        key.m_fY = y;
        window->OnArbolDown(key);
        window->OnArbolUp(key);
    };
    // Columns are 82 apart and start at 14. This is x = 208, 30 pixels into column 2, and y = 40
    // in row 0, where entry 1 stands.
    tap(14 + 82 * 2 + 30, 10 + 30);
    EXPECT_EQ(window->GetSelection(), 1);
    // x = 171 lies 75 pixels into column 1's step of 82, past the square's right edge. The
    // selection must stay as it was and not be cleared.
    tap(14 + 82 * 1 + 75, 10 + 30);
    EXPECT_EQ(window->GetSelection(), 1) << "a tap between columns";
    // A drag of more than 12 pixels scrolls (nothing to scroll here) and selects nothing.
    CKey press;
    // The press lands on entry 0 while entry 1 is selected, so a drag mistaken for a tap would
    // show as selection 0.
    press.m_fX = 14 + 30;
    press.m_fY = 10 + 30;
    window->OnArbolDown(press);
    // From y = 40 to 53 is 13 pixels, one more than the limit. The release below is back at the
    // press point, so this move alone tells the drag from a tap.
    window->OnArbolMove(0, 44, 10 + 30 + 13);
    window->OnArbolUp(press);
    EXPECT_EQ(window->GetSelection(), 1);
    EXPECT_EQ(window->GetScroll(), 0);
}

TEST_F(SkillsTreeWindowTest, EachEntrySaysWhetherItCanBeLearnedAndWhy)
{
    CMovilHabilidadesGui* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetShown().size(), 3u);
    // State 1 is available and 2 is blocked. Each blocked row fails a single condition: "another
    // class" has the points and the level, and "too young" has 9 points where 2 are needed. The
    // entry is an index into the shown list: 0 is 2010, 1 is 2030, 2 is 2020.
    const struct {
        const char* name;
        int entry;
        std::uint32_t sp, classBits;
        std::uint8_t level;
        int state;
        const wchar_t* line;
        const wchar_t* detail;
        bool learn;
    } rows[] = {
        {"learnable with points", 0, 2, 0x01, 10, 1, L"Disponible - 2 SP", L"Costo: 2 SP", true},
        {"short of points", 0, 1, 0x01, 10, 2, L"Bloqueada: Faltan SP (necesitas 2)", L"Faltan SP (necesitas 2)",
         false},
        {"another class", 0, 2, 0x02, 10, 2, L"Bloqueada: Tu clase no puede", L"Tu clase no puede", false},
        {"a book skill needs no points", 1, 0, 0x01, 10, 1, L"Disponible - con libro",
         L"Compra su libro al maestro de habilidades (NPC) y \u00FAsalo desde el inventario (2 SP)", false},
        {"too young", 2, 9, 0x01, 10, 2, L"Bloqueada: Requiere nivel 60", L"Requiere nivel 60", false},
        {"old enough", 2, 9, 0x01, 60, 1, L"Disponible - 2 SP", L"Costo: 2 SP", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The avatar is changed under an open window, so Evaluar has to read points, class and
        // level on each call and not keep those from the opening.
        attr->m_uiSp = row.sp;
        pc.dwClass_Bit_Flag = row.classBits;
        attr->m_byLevel = row.level;
        CMovilHabilidadesGui::SEval eval;
        CMovilHabilidadesGui::Evaluar(window->GetShown()[row.entry], eval);
        EXPECT_EQ(eval.estado, row.state);
        EXPECT_EQ(eval.linea, row.line);
        EXPECT_EQ(eval.detalle, row.detail);
        EXPECT_EQ(eval.puedeAprender, row.learn);
        // Actionable is wider than learnable: the book skill is in state 1 and can be acted on,
        // yet puedeAprender is false.
        EXPECT_EQ(eval.accionable, row.state == 1);
    }
}

TEST_F(SkillsTreeWindowTest, TheSelectionKeyFollowsASkillUpItsChain)
{
    CMovilHabilidadesGui::SEntrada first, second;
    first.tblidx = 2010;
    first.registro = tables->GetTable(CTableContainer::TABLE_SKILL)->FindData(2010);
    second.tblidx = 2011;
    second.registro = tables->GetTable(CTableContainer::TABLE_SKILL)->FindData(2011);
    ASSERT_NE(first.registro, nullptr);
    ASSERT_NE(second.registro, nullptr);
    // 2011 is the next skill of 2010, and both give one key, so a selection remembered by key
    // still finds the skill after it moves up a level.
    EXPECT_EQ(CMovilHabilidadesGui::KeyOf(first), CMovilHabilidadesGui::KeyOf(second));
    CMovilHabilidadesGui::SEntrada action;
    action.tipo = 2;
    action.tblidx = 7;
    // The type sits above bit 28 and the index below it: type 2 with index 7 gives 536870919. An
    // action and a skill with the same index therefore get different keys.
    EXPECT_EQ(CMovilHabilidadesGui::KeyOf(action), (2u << 28) | 7u);
}

// An action the avatar owns: its object, its record and its slot icon, in
// the avatar's action slot 0.
class OwnedAction : public CQelSob
{
public:
    // The attributes are complete and attached before the manager learns of the object, and the
    // avatar's slot gets the serial last, when it can already be looked up. Object, attributes and
    // icon point at each other inside this one instance, so it must not be copied or moved.
    OwnedAction(std::uint32_t serial, std::uint32_t tblidx)
    {
        record.tblidx = tblidx;
        attr.m_uiTblidx = tblidx;
        attr.m_pActionTbl = &record;
        SetSerialID(serial);
        SetClassID(kActionClass);
        SetSobAttr(&attr);
        icon.SetClassID(21);
        icon.SetSobObj(this);
        CQelSobManager::GetInstance()->AddObject(kActionClass, this);
        Skills()->SetActionSkillSerial(0, serial);
    }
    ~OwnedAction() override
    {
        // Undone in the opposite order: the slot lets go of the serial before the manager loses
        // the object.
        Skills()->SetActionSkillSerial(0, 0xFFFFFFFF);
        CQelSobManager::GetInstance()->RemoveObject(kActionClass, this);
        // The attributes are a member and are destroyed before the CQelSob base, so the base must
        // not keep a pointer to them.
        SetSobAttr(nullptr);
    }
    CQelSobIcon* GetIcon() const override { return const_cast<CQelSobIcon*>(&icon); }
    static CQelAvatarSkillContainer* Skills()
    {
        // Goes through the current avatar, so an OwnedAction may only live while the fixture's
        // world does. A local in a test body ends before TearDown.
        return CQelSLGlobal::GetInstance()->GetSobAvatar()->GetSkillContainer();
    }
    static constexpr int kActionClass = 14;
    sACTION_TBLDAT record{};
    CQelSobActionSkillAttr attr;
    CQelSobIcon icon;
};

// The chooser of the action tab names the quick slots as the number keys do:
// the tenth is 0, in the summary line, on its button and in what a tap says.
TEST_F(SkillsWindowTest, TheShortcutChooserNumbersTheTenthPositionZero)
{
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    CQuickSlotGui bar("QuickSlotGui");
    CDialogManager::GetInstance()->RegistDialog(4, &bar, &CQuickSlotGui::SwitchDialog);
    bar.LoadQuickSlot();
    OwnedAction wave(900, 510);
    CQelSob other;
    other.SetSerialID(901);
    CQelSobIcon otherIcon;
    otherIcon.SetClassID(21);
    otherIcon.SetSobObj(&other);
    // Positions count from 0. The action under test takes 0 and 9, and a different object takes 4,
    // which gives the chooser all three cases: own, foreign and free.
    bar.SetIconToQuickSlot(0, 0, 900, &wave.icon);
    bar.SetIconToQuickSlot(0, 9, 900, &wave.icon);
    bar.SetIconToQuickSlot(0, 4, 901, &otherIcon);

    ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Skills));
    CMovilHabilidadesGui* window = CMovilHabilidadesGui::Existing();
    ASSERT_NE(window, nullptr);
    // The signal is called directly with the button as its argument, so no touch position is
    // involved.
    window->GetTabButton(3)->SigClicked().Call(window->GetTabButton(3));
    ASSERT_EQ(window->GetTab(), 3);
    ASSERT_EQ(window->GetShown().size(), 1u);
    ASSERT_EQ(window->GetSelection(), 0);
    window->GetAssign()->SigClicked().Call(window->GetAssign());
    ASSERT_TRUE(window->GetShortcut(0)->IsVisible()) << "the tap opens the chooser";
    EXPECT_TRUE(window->GetShortcutsText()->IsVisible());
    // The label is the position plus one, with ten written as 0: position 0 reads 1 and position 9
    // reads 0.
    EXPECT_EQ(window->GetShortcutsText()->GetText(), L"En atajo: 1, 0");
    // Brackets mark positions that already hold this action, a star one held by something else,
    // and a bare number a free one.
    const wchar_t* captions[] = {L"[1]", L"2", L"3", L"4", L"5*", L"6", L"7", L"8", L"9", L"[0]"};
    for (int i = 0; i < CMovilHabilidadesGui::kShortcuts; ++i)
        EXPECT_EQ(window->GetShortcut(i)->GetTextComponent()->GetText(), captions[i]) << i;

    // One tap for each case: a position that already holds the action, one taken by the other
    // object, and a free one.
    const struct {
        int position;
        const wchar_t* said;
    } taps[] = {{9, L"Asignada al atajo 0"}, {4, L"Atajo 5 reemplazado por esta"}, {1, L"Asignada al atajo 2"}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.position);
        // Every assignment closes the chooser, so it is reopened from the second round on; the
        // first finds it still open from above.
        if (!window->GetShortcut(0)->IsVisible())
            window->GetAssign()->SigClicked().Call(window->GetAssign());
        gui::CButton* button = window->GetShortcut(tap.position);
        button->SigClicked().Call(button);
        EXPECT_FALSE(window->GetShortcut(0)->IsVisible()) << "a set shortcut closes the chooser";
        EXPECT_EQ(window->GetMessageText()->GetText(), tap.said);
    }
    window->GetAssign()->SigClicked().Call(window->GetAssign());
    // Assigning adds a position and leaves the earlier ones alone. The list runs in position
    // order, 0, 1, 4, 9, not in the order of the taps.
    EXPECT_EQ(window->GetShortcutsText()->GetText(), L"En atajo: 1, 2, 5, 0");
    MovilVentanas_Destruir();
    // The manager was given the address of a local, so it must be unregistered before the bar goes
    // out of scope.
    CDialogManager::GetInstance()->UnRegistDialog(4);
}

// Its texts take wide names where the format says %s, and a long one stays inside its buffer.
TEST(SkillsWindowTexts, AStringOfTheFormatTakesAWideText)
{
    wchar_t text[160] = {};
    // In standard wide formatting %s expects a narrow string and only %ls a wide one; here both
    // must take wide text. No size is passed, so the buffer has to be an array whose length the
    // call can deduce.
    CMovilHabilidadesGui::swprintf_s(text, L"Requiere %s (%d SP) al 100%%", L"Golpe", 12);
    EXPECT_STREQ(text, L"Requiere Golpe (12 SP) al 100%");
    // Width and flags must survive the handling of %s: "ab" is padded on the right to six
    // characters.
    CMovilHabilidadesGui::swprintf_s(text, L"%-6s|%ls", L"ab", L"cd");
    EXPECT_STREQ(text, L"ab    |cd");
    wchar_t shorter[96] = {};
    const std::wstring longName(200, L'x');
    CMovilHabilidadesGui::swprintf_s(shorter, L"Requiere %s", longName.c_str());
    // 9 characters of prefix and 200 of name are far more than the 96 available. A length below 96
    // means the terminator lies inside the buffer; how much text is kept is left open.
    EXPECT_LT(std::wcslen(shorter), std::size(shorter));
}

} // namespace
