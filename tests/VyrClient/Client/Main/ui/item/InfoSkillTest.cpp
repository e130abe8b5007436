// The information window's skill, buff and skill-tree pages: for fixture
// skills, buffs and tree nodes, the lines written (name, text, font, alignment,
// colour) in their order, with the owner's factors, the requesting dialog and
// missing records, texts and payloads.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/item/stSkillUpgradeInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionSkill.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/tables/TableWriter.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/core/RwsTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Expected values are compared with a line's uColor exactly, so a colour changed in the window
// must be changed here too. kText is the plain colour of a page and kWhite the one an unchanged
// combo cooling time gets; the two are close but not equal, so they must not be swapped.
constexpr unsigned int kText = 0xFEFEFE, kGray = 0xB4B4B4, kLearned = 0xFF9E26, kNotLearned = 0xEABF94,
                       kActive = 0x50FAAC, kEffect = 0x4BDAFF, kWarning = 0x7C6AF3, kBetter = 0x00FF00,
                       kWorse = 0x0000FF, kRp = 0x44A8FF, kWhite = 0xFFFFFF;
// The same values reach the text box as an item's uStyle, and the state dispatch test tells the
// buff page from the skill page by kCentre against kLeft on "SkillName".
constexpr unsigned int kLeft = 4, kCentre = 8, kRight = 16;

// A line as a test writes it: a blank line is {"", L"", 0, 0, 0, true}.
struct Line {
    // The key Find() looks a line up by. The window also uses it as an identity: writing a name a
    // second time changes the existing line instead of adding one.
    std::string name;
    std::wstring text;
    // Index of a font in the text box, in the order the fonts were added to it: 1 for titles, 0
    // for the rest.
    unsigned int font = 0;
    unsigned int align = 0;
    unsigned int colour = 0;
    bool blank = false;
};
// ExpectLines() compares all fields of blank lines as well, so a separator matches only when the
// window leaves its name and text empty and its font, alignment and colour at zero.
Line Blank()
{
    return {"", L"", 0, 0, 0, true};
}

// Expected times go through the formatter itself, so the tests check which number of seconds is
// shown and not how it is spelled. Values that differ only below the shown precision compare
// equal, as 5.19 and 5.2 do.
std::wstring Time(float seconds)
{
    return Logic_GetTimeStringWithMillisecond(seconds);
}

// The window as the manager makes it, with its text box given by the test.
class TestInfoWindow : public CInfoWindowGui
{
public:
    TestInfoWindow() : CInfoWindowGui("InfoWndGui") {}
    // Stores the bare pointer and takes no ownership. A test that sets a box must set null again
    // before the box goes out of scope, because the window is a fixture member and lives longer.
    void UseBox(gui::CMDStaticBox* box) { m_pmdbInfo = box; }
};

// Gives each test a window, an avatar world and a small set of tables written to disk and loaded
// back. A test names the requesting dialog with AskedBy(), passes a record or a created object to
// one of the window's setters, and reads the result from GetSkillLines() through ExpectLines(),
// Lines() or Find(). The setters also depend on state outside the window: the display strings, the
// missing-text switch, g_pTableContainer and the avatar's battle attributes. SetUp() fills these
// before a test runs and TearDown() undoes them in about the reverse order.
class InfoSkillTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown(): the display string manager used below
        // is fetched with GetInstance() and is not created by this fixture.
        dlgtest::GuiFixture::SetUp();
        CInfoWndManager::CreateInstance();
        // Requester 0 is neither the quick slot bar nor a buff gauge, so a test starts with the
        // next-grade preview allowed. It needs the manager created on the line before.
        AskedBy(0);
        // The switch is the whole window's: the build's own setting comes back after.
        missingShown = CInfoWindowGui::AreMissingTextsShown();
        // With the switch on, a key without a text gives a visible line, so a text missing from
        // kTexts shows up as a wrong line and not as a silently shorter page.
        CInfoWindowGui::SetMissingTextsShown(true);
        for (const auto& [key, text] : kTexts)
            CDisplayStringManager::GetInstance()->AddString(0, key, text);
        // The tables come before the world, and the world goes before the tables in TearDown(), so
        // the world's objects exist only while the global container is valid.
        WriteTables();
        world = std::make_unique<dlgtest::AvatarWorld>();
    }
    void TearDown() override
    {
        world.reset();
        // Cleared before the container is freed, so that the global never points at a destroyed
        // container.
        g_pTableContainer = nullptr;
        tables.reset();
        // The string manager is shared by the whole process; without this the fixture's texts
        // would still be there for the next test.
        CDisplayStringManager::GetInstance()->Clear();
        CInfoWindowGui::SetMissingTextsShown(missingShown);
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Uses the manager's normal entry point with zeros and a null payload, so the requesting
    // dialog is the only thing that varies. The tests use 1 for the avatar's buff gauge, 2 for the
    // target's and 4 for the quick slot bar; the window's setters then decide by it on drop lines
    // and previews.
    static void AskedBy(int dialog) { CInfoWndManager::GetInstance()->ShowInfoWindow(0, 0, 0, 0, nullptr, dialog); }

    // Writes the texts first, then the records that refer to them by id, and finally loads the
    // files into one container. The ids must agree across the tables: skill 100 has name 5000 and
    // note 5001 in text category 7, and its effect 1 has text 900 in category 8.
    void WriteTables()
    {
        // The same id space is split by category: 7 serves skills, 8 effect lines, 2 combos, 0
        // actions and 1 chat commands. A text put in the wrong category is not found under its id.
        vyr_tables::TextData texts;
        texts.categories[7] = {{5000, "Kame"}, {5001, "Lanza la onda"}, {5010, "Paso"}};
        texts.categories[8] = {{900, "Golpe %d"}, {901, "Cura %d"}};
        texts.categories[3] = {{7000, "Pocion"}};
        texts.categories[2] = {{8000, "Combo"}, {8001, "Tres golpes"}};
        texts.categories[0] = {{6000, "Saludo"}, {6001, "Saluda con la mano"}};
        texts.categories[1] = {{6100, "hola"}, {6101, "adios"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        // Effects 1 and 2 share text 900, but 2 is direct damage and gets another colour on a buff
        // page. Effect 3 is the visit that the target line looks for, and effect 4 has type 2,
        // which a buff page does not show.
        ASSERT_TRUE(testtables::WriteTable("CSystemEffectTable", "table_system_effect_data",
                                           {{"Tblidx", "Name", "Active_Effect_Type", "Effect_Info_Text"},
                                            {{"1", "ACTIVE_CRITICAL_ATTACK", "1", "900"},
                                             {"2", "ACTIVE_DIRECT_DAMAGE", "1", "900"},
                                             {"3", "ACTIVE_VISIT", "1", "901"},
                                             {"4", "ACTIVE_EXPLOSION_BLEED", "2", "901"}}}));
        // 4294967295 is 0xFFFFFFFF, the id for "no record". Function_Bit_Flag is hexadecimal: the
        // 200 of skill 100 is the no-miss flag 0x200. Skills 100 and 101 form a chain, since 100
        // names 101 as its next grade and 101 requires 100. Skill 110 has effects 2 and 1 with
        // values 15 and 5; skill 120 has effects 1 and 4 with the same values.
        ASSERT_TRUE(testtables::WriteTable(
            "CSkillTable", "table_skill_data",
            {{"Tblidx",
              "Validity_Able",
              "Skill_Name",
              "Skill_Class",
              "Skill_Type",
              "Skill_Grade",
              "Function_Bit_Flag",
              "Appoint_Target",
              "Apply_Target",
              "Apply_Target_Max",
              "Apply_Range",
              "Apply_Area_Size_1",
              "Apply_Area_Size_2",
              "Skill_Effect_1",
              "Skill_Effect_2",
              "Skill_Effect_Type_1",
              "Skill_Effect_Type_2",
              "Skill_Effect_Value_1",
              "Skill_Effect_Value_2",
              "Require_Train_Level",
              "Require_Skill_Tblidx_Min_1",
              "Require_LP",
              "Require_EP",
              "Casting_Time",
              "Cool_Time",
              "Keep_Time",
              "Use_Range_Max",
              "Note",
              "Next_Skill_Tblidx",
              "Dash_Able",
              "Transform_Use_Info_Bit_Flag",
              "Require_Item_Type"},
             {// the learned skill and its next grade
              {"100", "1", "5000", "1",          "1",  "2",    "200", "1", "1",   "4",          "2",
               "5",   "3", "1",    "4294967295", "0",  "0",    "40",  "0", "255", "4294967295", "10",
               "33",  "2", "10",   "0",          "10", "5001", "101", "1", "3",   "255"},
              {"101", "1", "5000", "1",          "1",  "3",    "0",          "1", "1",  "4",   "2",
               "5",   "3", "1",    "4294967295", "0",  "0",    "60",         "0", "12", "100", "10",
               "30",  "2", "8",    "0",          "10", "5001", "4294967295", "1", "1",  "255"},
              // a step skill of a combo and a buff skill
              {"110", "1", "5010", "0", "1", "1",          "0",          "0", "0",   "0",          "0",
               "0",   "0", "2",    "1", "0", "0",          "15",         "5", "255", "4294967295", "0",
               "0",   "0", "0",    "0", "0", "4294967295", "4294967295", "0", "0",   "255"},
              {"120", "1", "5010", "1", "3", "1",          "0",          "0", "0",   "0",          "0",
               "0",   "0", "1",    "4", "0", "0",          "15",         "5", "255", "4294967295", "0",
               "0",   "0", "0",    "0", "0", "4294967295", "4294967295", "0", "0",   "255"}}}));
        // Action type 2 is social and 1 is normal. Action 30 points to chat command 40, which
        // exists, 32 to 41, which does not, and 31 to none, so the three rows cover the three
        // outcomes for the command line.
        ASSERT_TRUE(testtables::WriteTable(
            "CActionTable", "table_action_data",
            {{"Tblidx", "Validity_Able", "Action_Type", "Action_Name", "Note", "Chat_Command_Index"},
             {{"30", "1", "2", "6000", "6001", "40"},
              {"31", "1", "1", "6000", "6001", "4294967295"},
              {"32", "1", "2", "6000", "6001", "41"}}}));
        // Only the first two of the eight command slots are filled; the empty ones must not leave
        // separators in the joined text.
        ASSERT_TRUE(testtables::WriteTable(
            "CChatCommandTable", "table_chat_command_data",
            {{"Tblidx", "Validity_Able", "Chat_Command_1", "Chat_Command_2", "Chat_Command_3", "Chat_Command_4",
              "Chat_Command_5", "Chat_Command_6", "Chat_Command_7", "Chat_Command_8"},
             {{"40", "1", "6100", "6101", "4294967295", "4294967295", "4294967295", "4294967295", "4294967295",
               "4294967295"}}}));
        tables = std::make_unique<CTableContainer>();
        // The names are those of the files written above, without the extension. The combo set
        // table is not among them, so combo tests build their set records by hand.
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                                  {CTableContainer::TABLE_SKILL, "table_skill_data"},
                                                  {CTableContainer::TABLE_ACTION, "table_action_data"},
                                                  {CTableContainer::TABLE_CHAT_COMMAND, "table_chat_command_data"}}));
        // Lookups such as Logic_GetSkillDataFromTable() take just an id and find their table
        // through this global. The records they return belong to the container, so a test that
        // alters one works on a copy.
        g_pTableContainer = tables.get();
    }
    // Creates the skill through the event generator, as a live object with an owner, because the
    // comparison with the owner's factors needs one. The cast is unchecked: the generator returns
    // the base type.
    CQelSobSkill* Learn(std::uint32_t tblidx)
    {
        return static_cast<CQelSobSkill*>(
            CQelSLEventGenerator::SobSkillCreate(70, 12, 0xFFFFFFFF, tblidx, 0, 255, 0, 0, 0));
    }
    // Null if the avatar's attributes are of another kind. The window reads the factors when a
    // setter runs, so a change here shows only after the setter is called again.
    CQelSobBattleAttr* Battle() { return dynamic_cast<CQelSobBattleAttr*>(world->avatar->GetSobAttr()); }

    // Copies the lines, so the result stays valid when the window is filled again.
    static std::vector<Line> Lines(const CInfoWindowGui& window)
    {
        std::vector<Line> lines;
        for (const auto& l : window.GetSkillLines())
            lines.push_back({l.strName, l.strText, l.uFont, l.uAlign, l.uColor, l.nBlank != 0});
        return lines;
    }
    // Compares position by position, so a line in the wrong place fails even if its content is
    // right. The size is asserted first: on a mismatch the function prints the whole page and
    // returns, which keeps the index inside both vectors.
    static void ExpectLines(const CInfoWindowGui& window, const std::vector<Line>& expected)
    {
        const std::vector<Line> got = Lines(window);
        ASSERT_EQ(got.size(), expected.size()) << Dump(got);
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i) + " " + expected[i].name);
            EXPECT_EQ(got[i].blank, expected[i].blank);
            EXPECT_EQ(got[i].name, expected[i].name);
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_EQ(got[i].font, expected[i].font);
            EXPECT_EQ(got[i].align, expected[i].align);
            EXPECT_EQ(got[i].colour, expected[i].colour);
        }
    }
    // Returns the first line of that name, or null when there is none, so a test can check both
    // content and absence.
    static const Line* Find(const CInfoWindowGui& window, const std::string& name)
    {
        // Static so that the returned pointer outlives the call. The next successful Find()
        // overwrites it: read one result before asking for another, and never compare two results
        // by their pointers.
        static Line found;
        for (const auto& l : window.GetSkillLines())
            if (l.strName == name) {
                found = {l.strName, l.strText, l.uFont, l.uAlign, l.uColor, false};
                return &found;
            }
        return nullptr;
    }
    // Text for a failure message only. Characters outside ASCII become '?', so the total damage
    // line prints as "Da?o 20".
    static std::string Dump(const std::vector<Line>& lines)
    {
        std::string out;
        for (const auto& l : lines) {
            out += l.blank ? "(blank)" : l.name + " = ";
            for (wchar_t c : l.text)
                out += c < 128 ? static_cast<char>(c) : '?';
            // The longest result is a space, eight hexadecimal digits, a newline and the
            // terminator, 11 bytes in all.
            char colour[16];
            std::snprintf(colour, sizeof colour, " %06X\n", l.colour);
            out += l.blank ? "\n" : colour;
        }
        return out;
    }

    // The placeholders must match in number and type what the window passes for the key: "Zona %d
    // x %d, %d objetivos" takes both area sizes and the target count, giving "Zona 5 x 3, 4
    // objetivos" for skill 100. Target and range keys are left out for some combinations, and the
    // tests rely on that to reach the error line.
    static inline const std::vector<std::pair<std::string, std::wstring>> kTexts = {
        {"DST_SKILL_GRADE", L"Grado %d"},
        {"DST_SKILL_TYPE_ACTIVE", L"Activa"},
        {"DST_SKILL_TYPE_PASSIVE", L"Pasiva"},
        {"DST_SKILL_TYPE_QZB", L"Combo"},
        {"DST_SKILL_LP_CONSUMPTION", L"PV %d"},
        {"DST_SKILL_EP_CONSUMPTION", L"PE %d"},
        {"DST_SKILL_RP_CONSUMPTION", L"PR %d"},
        {"DST_SKILL_CASTTIME", L"Carga %s"},
        {"DST_SKILL_DURATIONTIME", L"Dura %s"},
        {"DST_SKILL_COOLTIME", L"Espera %s"},
        {"DST_SKILL_USERANGE", L"Alcance %d m"},
        {"DST_SKILL_NEED_TEXT", L"Requisitos"},
        {"DST_SKILL_NEED_LEVEL", L"Nivel %d"},
        {"DST_SKILL_NEED_SKILL", L"Antes %s"},
        {"DST_SKILL_NEED_MASTERSKILL", L"Dominar %s"},
        {"DST_SKILL_TARGET_AND_RANGE_INFO1", L"A ti"},
        {"DST_SKILL_TARGET_AND_RANGE_INFO12", L"Zona %d x %d, %d objetivos"},
        {"DST_SKILL_TARGET_AND_RANGE_INFO33", L"Visita"},
        {"DST_SKILL_TARGET_AND_RANGE_INFO34", L"Sin fallo"},
        {"DST_SKILL_TARGET_AND_RANGE_INFO35", L"Cono %d (%d)"},
        {"DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_NORMAL", L"Normal"},
        {"DST_SKILL_TRANSFORM_USE_INFO_FLAG_ABLE_WHEN_GREAT_VUREVO", L"Gran mono"},
        {"DST_BUFF_REMAIN_TIME", L"Quedan %s"},
        {"DST_BUFF_DROP_TEXT", L"Clic derecho para quitarlo"},
        {"DST_BUFF_CAN_NOT_DROP_TEXT", L"No se puede quitar"},
        {"DST_AUTO_RECOVER_ARRAY", L"Reserva %s"},
        {"DST_SKILL_RQ_LEARN_LEVEL", L"Falta nivel"},
        {"DST_SKILL_RQ_LEARN_SKILL", L"Falta habilidad"},
        {"DST_SKILL_RQ_READY_LEARN_BY_SKILLMASTER", L"Con un maestro"},
        {"DST_SKILL_RQ_READY_LEARN_BY_SELF", L"Por ti mismo"},
        {"DST_SKILL_SP_INFO_MASTER", L"Dominada en %d"},
        {"DST_SKILL_SP_INFO_CURRENT_GRADE", L"Grado actual %d"},
        {"DST_SKILL_SP_INFO_NEED_LEARN", L"Se puede aprender"},
        {"DST_SKILL_SP_INFO_CANT_LEARN", L"No se puede aprender"},
        {"DST_SKILL_SP_INFO_CANT_LEARN_BY_CLASS", L"No es de tu clase"},
        {"DST_SKILL_SP_INFO_NEED_SP", L"Puntos:"},
        {"DST_SKILL_SP_INFO_NEED_SP_LEARN", L"Puntos para aprender:"},
        {"DST_SKILL_SP_INFO_AVATAR_LEVEL", L"Nivel:"},
        {"DST_SKILL_SP_INFO_NEED_SKILL", L"Antes:"},
        {"DST_SKILL_SP_INFO_NEED_SKILLGRADE", L"%s grado %d"},
        {"DST_SKILL_SP_INFO_UPGRADE", L"Se puede mejorar"},
        {"DST_SKILL_TOTAL_DAMAGE", L"Da\u00F1o %d"},
        {"DST_SKILL_APPLY_INSTANCE_ENEMY", L"Un enemigo"},
        {"DST_ACTION_TYPE_SOCIAL", L"Social"},
        {"DST_ACTION_TYPE_NORMAL", L"Normal"},
    };

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // The switch as it was before SetUp() turned it on, kept for TearDown().
    bool missingShown = false;
    // A member, so it is constructed before SetUp() and destroyed after TearDown(): neither its
    // constructor nor its destructor runs while the fixture's information window manager exists.
    TestInfoWindow window;
};

// Covers the full page in order. The digit in front of "SkillEffect" tells the two parts apart, 0
// for the learned grade and 1 for the preview. The preview takes its values from record 101, hence
// "PE 30" against "PE 33" and "Golpe 60" against "Golpe 40", and adds a requirements section but
// no target lines.
TEST_F(InfoSkillTest, ALearnedSkillShowsItsSectionsAndThenItsNextGradeGrayed)
{
    CQelSobSkill* skill = Learn(100);
    ASSERT_NE(skill, nullptr);
    window.SetSkillInfo(skill);
    ExpectLines(window, {
                            {"SkillName", L"Kame", 1, kLeft, kLearned},
                            {"SkillGrade", L"Grado 2", 0, kRight, kLearned},
                            Blank(),
                            {"SkillClass", L"Activa", 0, kCentre, kActive},
                            Blank(),
                            {"SkillNote", L"Lanza la onda", 0, kLeft, kText},
                            Blank(),
                            {"RequireLP", L"PV 10", 0, kLeft, kWarning},
                            {"RequireEP", L"PE 33", 0, kLeft, kActive},
                            Blank(),
                            {"0SkillEffect0", L"Golpe 40", 0, kLeft, kEffect},
                            Blank(),
                            {"Apply0", L"Zona 5 x 3, 4 objetivos", 0, kLeft, kText},
                            {"Apply1", L"Sin fallo", 0, kLeft, kText},
                            {"CastTime", L"Carga " + Time(2), 0, kLeft, kText},
                            {"CoolTime", L"Espera " + Time(10), 0, kLeft, kText},
                            // a dash reaches 25 m further than the 10 it is compared with
                            {"UseRange", L"Alcance 35 m", 0, kLeft, kBetter},
                            Blank(),
                            {"skilluseinfo_normal", L"Normal", 0, kLeft, kGray},
                            {"skilluseinfo_greate_vurevo", L"Gran mono", 0, kLeft, kGray},
                            Blank(),
                            {"NextSkillGrade", L"Grado 3", 0, kLeft, kGray},
                            Blank(),
                            {"NeedText", L"Requisitos", 0, kLeft, kGray},
                            {"RequreLevel", L"Nivel 12", 0, kRight, kGray},
                            {"RequreSkill1", L"Antes Kame", 0, kRight, kGray},
                            Blank(),
                            {"RequireLPGrayed", L"PV 10", 0, kLeft, kGray},
                            {"RequireEPGrayed", L"PE 30", 0, kLeft, kGray},
                            Blank(),
                            {"1SkillEffect0", L"Golpe 60", 0, kLeft, kGray},
                            Blank(),
                            {"CastTimeGrayed", L"Carga " + Time(2), 0, kLeft, kGray},
                            {"CoolTimeGrayed", L"Espera " + Time(8), 0, kLeft, kGray},
                            {"UseRangeGrayed", L"Alcance 35 m", 0, kLeft, kGray},
                            // the next grade's "skilluseinfo_normal" rewrites the line of that name above
                            Blank(),
                        });
}

// Two separate reasons for leaving the preview out are checked one at a time, each with the other
// one absent.
TEST_F(InfoSkillTest, TheQuickSlotBarAndTheLastGradeGetNoPreview)
{
    AskedBy(4);
    window.SetSkillInfo(Learn(100));
    EXPECT_EQ(Find(window, "NextSkillGrade"), nullptr);
    // Without the preview the page ends on its last written line; the separator that would lead
    // into the preview is not written either.
    EXPECT_EQ(Lines(window).back().name, "skilluseinfo_greate_vurevo");

    // Back to a requester that allows previews, so the missing line can only come from record 101
    // having no next grade.
    AskedBy(0);
    window.SetSkillInfo(Learn(101));
    EXPECT_EQ(Find(window, "NextSkillGrade"), nullptr) << "101 is the last grade";
}

// Lower costs and times count as better, higher ones as worse. A value whose factor is zero keeps
// its ordinary colour, as the effect line shows.
TEST_F(InfoSkillTest, TheOwnersFactorsColourWhatTheyChange)
{
    CQelSobBattleAttr* battle = Battle();
    ASSERT_NE(battle, nullptr);
    // The factors are percentages added to 100: casting 2 s x 0.8 gives 1.6 s, cooling 10 s x 1.1
    // gives 11 s, and energy 33 x 0.85 gives 28.05, shown as 28.
    battle->m_fCastingTimeChangePercent = -20.0f;
    battle->m_fCoolingTimeChangePercent = 10.0f;
    battle->m_fRequiredEpChangePercent = -15.0f;
    // The quick slot bar suppresses the preview, which leaves only the lines of the learned grade
    // to look at.
    AskedBy(4);
    window.SetSkillInfo(Learn(100));
    ASSERT_NE(Find(window, "RequireEP"), nullptr);
    EXPECT_EQ(Find(window, "RequireEP")->text, L"PE 28") << "33 x 0.85, truncated";
    EXPECT_EQ(Find(window, "RequireEP")->colour, kBetter);
    EXPECT_EQ(Find(window, "CastTime")->text, L"Carga " + Time(1.6f));
    EXPECT_EQ(Find(window, "CastTime")->colour, kBetter);
    EXPECT_EQ(Find(window, "CoolTime")->colour, kWorse);
    EXPECT_EQ(Find(window, "0SkillEffect0")->colour, kEffect) << "no DoT change: the table's value";
}

// Works from a table record alone, so there is no owner to compare with. The requirements heading,
// gray in a preview, is coloured here because the conditions concern this very skill.
TEST_F(InfoSkillTest, ASkillNotLearnedShowsItsLearnConditionAndNoComparison)
{
    window.SetNotLearnSkillInfo(Logic_GetSkillDataFromTable(101));
    const std::vector<Line> lines = Lines(window);
    // Asserted before indexing: the title and the grade are read by position below.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0].colour, kNotLearned);
    EXPECT_EQ(lines[1].colour, kNotLearned);
    EXPECT_EQ(Find(window, "NeedText")->colour, kLearned);
    EXPECT_EQ(Find(window, "RequreSkill1")->text, L"Antes Kame");
    EXPECT_EQ(Find(window, "UseRange")->colour, kText) << "without a skill object nothing is compared";
    EXPECT_EQ(Find(window, "NextSkillGrade"), nullptr);

    // A required skill or a next grade the table lacks: no line for it, and no crash.
    sSKILL_TBLDAT record = *Logic_GetSkillDataFromTable(101);
    // The record is a copy, so the table keeps its real links. Neither 555 nor 556 is a row of the
    // skill table.
    record.dwRequire_Skill_Tblidx_Min_1 = 555;
    record.dwNext_Skill_Tblidx = 556;
    window.SetNotLearnSkillInfo(&record);
    // Level 12 is still required, so the heading stays although the skill line below it is gone.
    EXPECT_NE(Find(window, "NeedText"), nullptr);
    EXPECT_EQ(Find(window, "RequreSkill1"), nullptr);
}

// The window picks the target text from the combination of appoint, apply and range. Each row sets
// one combination on a copy of skill 110 and lists the lines whose names begin with "Apply".
// Errors and normal lines share one running number, which is why an error numbered 0 is followed
// by "Apply1".
TEST_F(InfoSkillTest, TheTargetLineFollowsAppointApplyAndRange)
{
    struct Case {
        const char* what;
        int appoint, apply, range;
        // Effect 3 is the visit effect and changes the result for appoint 1 with apply 0; effect 1
        // stands for an ordinary one. The flag 0x200 adds the no-miss line, except on a skill that
        // targets only its user.
        unsigned int effect1, flags;
        std::vector<std::pair<std::string, std::wstring>> lines; // the Apply lines, in order
    } cases[] = {
        {"self only, even with the no-miss flag", 0, 0, 0, 1, 0x200, {{"Apply0", L"A ti"}}},
        {"cone of appoint 1 apply 2", 1, 2, 2, 1, 0, {{"Apply0", L"Cono 5 (3)"}}},
        {"cone of appoint 1 apply 1 range 4", 1, 1, 4, 1, 0, {{"Apply0", L"Cono 5 (4)"}}},
        {"appoint 1 apply 0 without a visit", 1, 0, 0, 1, 0, {}},
        {"appoint 1 apply 0 with a visit", 1, 0, 0, 3, 0, {{"Apply0", L"Visita"}}},
        {"unknown cell, then the flag",
         0,
         1,
         0,
         1,
         0x200,
         {{"ApplyError 0", L"Invalid UI String Table ID"}, {"Apply1", L"Sin fallo"}}},
        {"unknown appoint", 3, 1, 1, 1, 0, {{"ApplyError 0", L"Invalid UI String Table ID"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row, so no field set for one case carries over into the next.
        sSKILL_TBLDAT record = *Logic_GetSkillDataFromTable(110);
        record.byAppoint_Target = static_cast<std::uint8_t>(c.appoint);
        record.byApply_Target = static_cast<std::uint8_t>(c.apply);
        record.byApply_Range = static_cast<std::uint8_t>(c.range);
        record.byApply_Area_Size_1 = 5;
        // The two cone forms take their second number from different fields. With apply 2 it is
        // the second area size, giving "Cono 5 (3)"; with apply 1 and range 4 it is the target
        // count, giving "Cono 5 (4)". The field not used is set to 0, so a mix-up would show as
        // "(0)".
        record.byApply_Area_Size_2 = c.apply == 2 ? 3 : 0;
        record.byApply_Target_Max = c.apply == 2 ? 0 : 4;
        record.dwSkill_Effect_1 = c.effect1;
        // Removes the second effect of skill 110, leaving effect1 as the only one that can decide
        // on the visit line.
        record.dwSkill_Effect_2 = 0xFFFFFFFF;
        record.dwFunction_Bit_Flag = c.flags;
        window.SetNotLearnSkillInfo(&record);
        std::vector<std::pair<std::string, std::wstring>> got;
        // rfind with position 0 tests for a prefix, so it picks up "Apply0" and "ApplyError 0"
        // alike.
        for (const auto& l : window.GetSkillLines())
            if (l.strName.rfind("Apply", 0) == 0)
                got.emplace_back(l.strName, l.strText);
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(InfoSkillTest, AnUnknownTargetCellWarnsWithTheOffendingValue)
{
    sSKILL_TBLDAT record = *Logic_GetSkillDataFromTable(110);
    record.byAppoint_Target = 3;
    record.byApply_Target = 1;
    record.byApply_Range = 1;
    record.dwFunction_Bit_Flag = 0;
    // Must exist before the setter runs, because the warning is issued during that call.
    rwstest::ReportCapture reports;
    window.SetNotLearnSkillInfo(&record);
    const std::string text = reports.Text();
    // The field is a byte and is streamed as a character, so the report holds the character with
    // code 3 and not the digit "3".
    const std::string expected = std::string(") : [WARNING] Unknown: ") + static_cast<char>(3) + "\n";
    // Only the function name and the message are compared; what the report prints between them,
    // such as a position in the source, may change freely.
    EXPECT_NE(text.find("SetSkillInfo_AppointApply ("), std::string::npos) << text;
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// A setter given null must still empty the page, since otherwise the previous item's lines would
// stay on screen beside the error. The one expected line proves both the clearing and the message.
TEST_F(InfoSkillTest, EveryNullPayloadGetsItsOneErrorLine)
{
    struct Case {
        const char* what;
        // Wraps each call so that setters with different parameter types run through one loop. The
        // two null buffs need a cast, because SetBuffInfo() is overloaded and a plain nullptr
        // would be ambiguous.
        std::function<void(CInfoWindowGui&)> fill;
        std::wstring text;
    } cases[] = {
        {"skill", [](CInfoWindowGui& w) { w.SetSkillInfo(nullptr); }, L"SetSkillInfo CQelSobSkill* pSkill is NULL"},
        {"not learned", [](CInfoWindowGui& w) { w.SetNotLearnSkillInfo(nullptr); },
         L"SetNotLearnSkillInfo sSKILL_TBLDAT* pData is NULL"},
        {"buff", [](CInfoWindowGui& w) { w.SetBuffInfo(static_cast<CQelSobBuff*>(nullptr)); },
         L"SetBuffInfo CQelSobBuff* pBuff is NULL"},
        {"table buff", [](CInfoWindowGui& w) { w.SetBuffInfo(static_cast<sSKILL_TBLDAT*>(nullptr)); },
         L"SetBuffInfo sSKILL_TBLDAT* pData is NULL"},
        {"fake buff", [](CInfoWindowGui& w) { w.SetFakeBuffInfo(nullptr); },
         L"SetFakeBuffInfo sQelFakeBuff* pBuff is NULL"},
        {"QZB", [](CInfoWindowGui& w) { w.SetQZBSkillInfo(nullptr); },
         L"SetQZBSkillInfo CQelSobQZBSkill* pQZBSkill is NULL"},
        {"QZB not learned", [](CInfoWindowGui& w) { w.SetNotLearnQZBSkillInfo(nullptr); },
         L"SetNotLearnQZBSkillInfo sQZB_SET_TBLDAT* pData is NULL"},
        {"action", [](CInfoWindowGui& w) { w.SetActionSkillInfo(nullptr); },
         L"SetActionSkillInfo CQelSobActionSkill* pActionSkill is NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.SetSkillRQInfo(0x100); // something to clear first
        c.fill(window);
        ExpectLines(window, {{"Error", c.text, 1, kLeft, kText}});
    }
}

// The id is part of the line's name as well as its text, so errors for different missing effects
// get separate lines.
TEST_F(InfoSkillTest, AnEffectWithoutItsRecordShowsAnErrorLineAndNoCrash)
{
    sSKILL_TBLDAT record = *Logic_GetSkillDataFromTable(110);
    // 999 is not in the effect table; the second effect is switched off so that it adds nothing of
    // its own.
    record.dwSkill_Effect_1 = 999;
    record.dwSkill_Effect_2 = 0xFFFFFFFF;
    window.SetNotLearnSkillInfo(&record);
    const Line* error = Find(window, "SystemEffectId(999) Error");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text, L" (999) SystemEffectError");
    EXPECT_EQ(error->colour, kWarning);
}

TEST_F(InfoSkillTest, AMissingDisplayTextShowsOnlyInADeveloperBuild)
{
    // Drops the texts that SetUp() added, so that every key counts as missing.
    CDisplayStringManager::GetInstance()->Clear();
    sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(110);
    window.SetBuffInfo(record);
    ASSERT_NE(Find(window, "DurationTime"), nullptr);
    EXPECT_EQ(Find(window, "DurationTime")->text, L"String not found");

    // The setter must run again after the switch changes: lines already written keep their text.
    CInfoWindowGui::SetMissingTextsShown(false);
    window.SetBuffInfo(record);
    EXPECT_EQ(Find(window, "DurationTime"), nullptr) << "the line is left out";
    EXPECT_NE(Find(window, "SkillName"), nullptr) << "table texts do not depend on display strings";
}

// ---- buffs

TEST_F(InfoSkillTest, ASkillBuffShowsItsOwnValuesTheRemainingTimeAndTheDropLineOnTheAvatarsGauge)
{
    // Starts as all zeros and only the first effect's value is set, so the second line reads
    // "Golpe 0". Had the page used the table's values, the two lines would read 15 and 5.
    sVYR_BUFF_PARAMETER block{};
    const float first = 77.0f;
    // The first value lies at byte 1, directly after a one-byte field and not aligned for a float,
    // so it is copied bytewise and not assigned through a pointer.
    std::memcpy(block.abyData + 1, &first, sizeof first);
    // The arguments 4200 and 10000 are milliseconds, remaining and total, and agree with the 10.0
    // and 5.8 seconds given to the icon below.
    auto* buff = static_cast<CQelSobBuff*>(
        CQelSLEventGenerator::SobBuffCreate(11, 0xFFFFFFFF, 1, 0, 110, 4200, 10000, &block, true));
    ASSERT_NE(buff, nullptr);
    auto* attr = static_cast<CQelSobBuffAttr*>(buff->GetSobAttr());
    // With this set and the avatar's own gauge asking, the drop line is the one offering removal
    // and not "No se puede quitar".
    attr->m_bBlessing = 1;
    // Keeps the icon's state and sets only its times: 10 s in total with 5.8 s gone leaves 4.2 s.
    // The page adds 0.99 to that, hence the 5.19 expected below.
    buff->GetIcon()->SetIconState(buff->GetIcon()->GetIconState(), 10.0f, 5.8f);

    AskedBy(1);
    window.SetBuffInfo(buff);
    // The first effect is a damage effect: its class colour carries on to the second line.
    ExpectLines(window, {
                            {"SkillName", L"Paso", 1, kCentre, kLearned},
                            Blank(),
                            {"0SkillEffect", L"Golpe 77", 0, kLeft, kRp},
                            {"1SkillEffect", L"Golpe 0", 0, kLeft, kRp},
                            {"DurationTime", L"Dura " + Time(10), 0, kLeft, kText},
                            {"RemainTime", L"Quedan " + Time(5.19f), 0, kLeft, kText},
                            {"DropInfo", L"Clic derecho para quitarlo", 0, kLeft, kWarning},
                        });
    EXPECT_EQ(Time(5.19f), Time(5.2f)) << "4.2 s left shows 5.2 s";

    AskedBy(2);
    window.SetBuffInfo(buff);
    EXPECT_EQ(Find(window, "DropInfo"), nullptr) << "the target's gauge drops nothing";
}

// Skill 120's second effect is of type 2 and leaves no line behind, not even an empty one. A buff
// given as a table record is not running, so there is no remaining time and no drop line either.
TEST_F(InfoSkillTest, ABuffsSecondEffectOfAHiddenKindShowsNoLine)
{
    window.SetBuffInfo(Logic_GetSkillDataFromTable(120));
    ExpectLines(window, {
                            {"SkillName", L"Paso", 1, kCentre, kLearned},
                            Blank(),
                            {"0SkillEffect", L"Golpe 15", 0, kLeft, kEffect},
                            // a table buff without a keeping time still shows its duration
                            {"DurationTime", L"Dura " + Time(0), 0, kLeft, kText},
                        });
}

// The shown time is the total less the elapsed time plus 0.99: 10 - 9.7 gives 1.29 and 10 - 10
// gives 0.99. Once the sum is negative, as for 12 s elapsed of 10, it is held at 0, so a buff that
// has overrun never shows a negative time.
TEST_F(InfoSkillTest, AFakeBuffRoundsItsRemainingTimeUp)
{
    struct Case {
        float keep, elapsed, shown;
    } cases[] = {{10.0f, 9.7f, 1.29f}, {10.0f, 10.0f, 0.99f}, {10.0f, 12.0f, 0.0f}};
    for (const Case& c : cases) {
        sQelFakeBuff fake;
        fake.bySource = 0;
        fake.fKeepTime = c.keep;
        fake.fTime = c.elapsed;
        fake.pTblDat = Logic_GetSkillDataFromTable(120);
        const float value = 21.0f;
        // Block 0 belongs to the first effect and has the same layout as a real buff's block, with
        // the value at byte 1.
        std::memcpy(&fake.abyParameter[0][1], &value, sizeof value);
        window.SetFakeBuffInfo(&fake);
        ASSERT_NE(Find(window, "RemainTime"), nullptr);
        EXPECT_EQ(Find(window, "RemainTime")->text, L"Quedan " + Time(c.shown));
        EXPECT_EQ(Find(window, "0SkillEffect")->text, L"Golpe 21") << "the block's value, not the table's";
        EXPECT_EQ(Find(window, "DropInfo"), nullptr);
    }
    EXPECT_EQ(Time(1.29f), Time(1.3f)) << "0.3 s left shows 1.3 s";
}

// Below the maximum the line shows both numbers, "300 / 500"; at the maximum it shows the one
// number, "500".
TEST_F(InfoSkillTest, AnAutomaticRecoveryShowsBothAmountsOnlyWhileItIsNotFull)
{
    struct Case {
        std::uint32_t remain, maximum;
        std::wstring amount;
    } cases[] = {{300, 500, L"Reserva 300 / 500"}, {500, 500, L"Reserva 500"}};
    for (const Case& c : cases) {
        sVYR_BUFF_PARAMETER block{};
        // The page recognises this kind by the 4 in byte 0, then reads the amount left at byte 9
        // and the maximum at byte 32, both as 32-bit integers. Moving any of these offsets changes
        // what the line shows.
        block.abyData[0] = 4;
        std::memcpy(block.abyData + 9, &c.remain, 4);
        std::memcpy(block.abyData + 32, &c.maximum, 4);
        auto* buff = static_cast<CQelSobBuff*>(
            CQelSLEventGenerator::SobBuffCreate(11, 0xFFFFFFFF, 2, 0, 110, 0, 0, &block, true));
        ASSERT_NE(buff, nullptr);
        // Zero for both times means the icon has no running time, and the page then leaves the
        // remaining time out.
        buff->GetIcon()->SetIconState(buff->GetIcon()->GetIconState(), 0.0f, 0.0f);
        window.SetBuffInfo(buff);
        ASSERT_NE(Find(window, "ExtendBuffRemainArray"), nullptr);
        EXPECT_EQ(Find(window, "ExtendBuffRemainArray")->text, c.amount);
        EXPECT_EQ(Find(window, "RemainTime"), nullptr) << "no time has run";
    }
}

// ---- the skill tree

TEST_F(InfoSkillTest, TheRQFlagsShowInTheirOrderAndTheTwoReadyLinesShareOne)
{
    // The flags are bits and may be combined. 0x004 and 0x008 both write to the name "ReadyLearn",
    // so with 0x00C the later "Por ti mismo" replaces "Con un maestro" and one line is left. A bit
    // without a text, such as 0x800, adds nothing.
    struct Case {
        int flags;
        std::vector<std::pair<std::string, std::wstring>> lines;
    } cases[] = {
        {0x003, {{"NotLearnLevel", L"Falta nivel"}, {"NotLearnSkill", L"Falta habilidad"}}},
        {0x00C, {{"ReadyLearn", L"Por ti mismo"}}},
        {0x004, {{"ReadyLearn", L"Con un maestro"}}},
        {0x800, {}},
    };
    for (const Case& c : cases) {
        window.SetSkillRQInfo(c.flags);
        std::vector<std::pair<std::string, std::wstring>> got;
        for (const auto& l : window.GetSkillLines())
            got.emplace_back(l.strName, l.strText);
        EXPECT_EQ(got, c.lines) << c.flags;
    }
}

// The page is written from top to bottom and ends early when nothing further applies: after one
// line for a mastered skill or a class that may not learn it. Each scenario starts from allMet()
// and changes only the fields that make its difference.
TEST_F(InfoSkillTest, TheUpgradeInformationStopsWhereItsConditionsSay)
{
    // Returns a new structure each time, so a condition broken in one scenario is met again in the
    // next.
    auto allMet = [] {
        stSkillUpgradeInfo info;
        info.bLearned = 1;
        info.byCurrentGrade = 2;
        info.uiNeedSP = 3;
        info.bEnoughSP = info.bNeedSkill1 = info.bNeedSkill2 = info.bEnoughAvatarLevel = 1;
        info.bChangeClassRight = info.bClassAllowed = 1;
        // A required skill that still has a next grade is written with its grade, "Kame grado 2";
        // one at its last grade is written by name alone, "Kame".
        info.uiNeedSkill1 = 100; // has a further grade
        info.uiNeedSkill2 = 101; // the last grade
        return info;
    };
    stSkillUpgradeInfo info = allMet();
    window.SetSkillUpgradeInfo(&info);
    ExpectLines(window, {
                            {"SpInfoLearned", L"Grado actual 2", 0, kLeft, kText},
                            {"NeedSp", L"Puntos:", 0, kLeft, kText},
                            {"NeedSpValue", L"3", 0, kLeft, kLearned},
                            {"NeedSkill1", L"Antes:", 0, kLeft, kText},
                            {"NeedSkillName1", L"Kame grado 2", 0, kLeft, kLearned},
                            {"NeedSkill2", L"Antes:", 0, kLeft, kText},
                            {"NeedSkillName2", L"Kame", 0, kLeft, kLearned},
                            {"EnableUpgrade", L"Se puede mejorar", 0, kLeft, kText},
                        });

    info = allMet();
    // Mastery takes precedence even though every condition for an upgrade is met.
    info.bMaster = 1;
    window.SetSkillUpgradeInfo(&info);
    ExpectLines(window, {{"SpInfoMaster", L"Dominada en 2", 0, kLeft, kText}});

    info = allMet();
    // For a skill not yet learned the class is checked first, and the costs and required skills
    // are then not listed at all.
    info.bLearned = 0;
    info.bClassAllowed = 0;
    window.SetSkillUpgradeInfo(&info);
    ExpectLines(window, {{"SpInfoLearn", L"No es de tu clase", 0, kLeft, kText}});

    info = allMet();
    // Not learned changes the label of the points, and the level too low adds a level row in the
    // warning colour. With a condition unmet, the closing "Se puede mejorar" is missing as well.
    info.bLearned = 0;
    info.bEnoughAvatarLevel = 0;
    info.byNeedAvatarLevel = 30;
    info.uiNeedSkill2 = 555; // not in the table: neither label nor name
    window.SetSkillUpgradeInfo(&info);
    ExpectLines(window, {
                            {"SpInfoLearn", L"No se puede aprender", 0, kLeft, kText},
                            {"NeedSp", L"Puntos para aprender:", 0, kLeft, kText},
                            {"NeedSpValue", L"3", 0, kLeft, kLearned},
                            {"AvatarLevelWarning", L"Nivel:", 0, kLeft, kText},
                            {"AvatarLevelValue", L"30", 0, kLeft, kWarning},
                            {"NeedSkill1", L"Antes:", 0, kLeft, kText},
                            {"NeedSkillName1", L"Kame grado 2", 0, kLeft, kLearned},
                        });
}

// Only steps of type 0 count towards the damage; those of type 1 are passed over whatever skill
// they name.
TEST_F(InfoSkillTest, ACombosTotalDamageAddsItsSkillSteps)
{
    sQZB_SET_TBLDAT set{};
    set.dwQZB_Skill_Name = 8000;
    set.dwNote = 8001;
    // A cost of 0 and a cooling time of 0 leave their lines out altogether; the expected page has
    // neither.
    set.wNeed_EP = 0;
    set.byRequire_Train_Level = 7;
    set.wCool_Time = 0;
    // Every step names skill 110, which has damage values, so the total of 0 shows that the type
    // decides and not the skill.
    for (auto& step : set.aStep) {
        step.byQZB_Type = 1;
        step.skill_Tblidx = 110;
    }
    window.SetNotLearnQZBSkillInfo(&set);
    ExpectLines(window, {
                            {"SkillName", L"Combo", 1, kLeft, kNotLearned},
                            {"grade", L"Combo", 0, kRight, kNotLearned},
                            Blank(),
                            {"SkillClass", L"Combo", 0, kCentre, kRp},
                            Blank(),
                            {"SkillNote", L"Tres golpes", 0, kLeft, kText},
                            Blank(),
                            {"RequireLevel", L"Nivel 7", 0, kLeft, kLearned},
                            Blank(),
                            {"EffectTotal", L"Da\u00F1o 0", 0, kLeft, kEffect},
                            Blank(),
                            {"QZBApply", L"Un enemigo", 0, kLeft, kText},
                        });

    // Steps 0 and 1 become skill steps. Step 0 adds 15 + 5, while step 1 names a skill that is not
    // in the table and adds an error line instead of damage, without stopping the sum.
    set.aStep[0].byQZB_Type = 0;
    set.aStep[1].byQZB_Type = 0;
    set.aStep[1].skill_Tblidx = 555;
    // The cost is stored in an EP field but is shown on the RP line.
    set.wNeed_EP = 20;
    window.SetNotLearnQZBSkillInfo(&set);
    EXPECT_EQ(Find(window, "EffectTotal")->text, L"Da\u00F1o 20") << "15 + 5 of skill 110";
    EXPECT_EQ(Find(window, "SkillTblId1Error")->text, L"There is no 1 field SkillSetID 555");
    EXPECT_EQ(Find(window, "RequireRP")->colour, kRp);
}

TEST_F(InfoSkillTest, ALearnedCombosCoolingTimeFollowsItsOwner)
{
    sQZB_SET_TBLDAT set{};
    set.wCool_Time = 10;
    // No step has a skill, so the page has nothing to look up and the cooling time is what varies.
    for (auto& step : set.aStep)
        step.skill_Tblidx = 0xFFFFFFFF;
    auto* qzb = static_cast<CQelSobQZBSkill*>(CQelSLEventGenerator::SobQZBSkillCreate(70, 13, 0xFFFFFFFF, 1, 0, 0));
    ASSERT_NE(qzb, nullptr);
    auto* attr = dynamic_cast<CQelSobQZBSkillAttr*>(qzb->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    // The combo set table is not loaded here, so the created object is given its record directly.
    attr->m_pQZBSetTbl = &set;
    window.SetQZBSkillInfo(qzb);
    EXPECT_EQ(Find(window, "CoolTime")->colour, kWhite) << "unchanged";
    // Halves the 10 s to 5 s. The page is filled again afterwards, because the factor is read
    // while the lines are written.
    Battle()->m_fCoolingTimeChangePercent = -50.0f;
    window.SetQZBSkillInfo(qzb);
    EXPECT_EQ(Find(window, "CoolTime")->colour, kBetter);
    EXPECT_EQ(Find(window, "CoolTime")->text, L"Espera " + Time(5));
}

// Each command gets a leading slash and the commands are joined with a comma. For action 32 the
// separator is written before the missing record is noticed, so its page ends with a blank line; a
// normal action gets no separator after its note.
TEST_F(InfoSkillTest, AnActionShowsItsTypeNoteAndASocialOneItsCommands)
{
    struct Case {
        std::uint32_t tblidx;
        std::vector<Line> lines;
    } cases[] = {
        {30,
         {{"Name", L"Saludo", 1, kLeft, kLearned},
          {"Type", L"Social", 0, kCentre, kActive},
          Blank(),
          {"Note", L"Saluda con la mano", 0, kLeft, kText},
          Blank(),
          {"Commands", L"/hola, /adios", 0, kLeft, kText}}},
        {31,
         {{"Name", L"Saludo", 1, kLeft, kLearned},
          {"Type", L"Normal", 0, kCentre, kActive},
          Blank(),
          {"Note", L"Saluda con la mano", 0, kLeft, kText}}},
        // a social action whose command record is missing shows no command line
        {32,
         {{"Name", L"Saludo", 1, kLeft, kLearned},
          {"Type", L"Social", 0, kCentre, kActive},
          Blank(),
          {"Note", L"Saluda con la mano", 0, kLeft, kText},
          Blank()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tblidx);
        auto* action =
            static_cast<CQelSobActionSkill*>(CQelSLEventGenerator::SobActionSkillCreate(14, 0xFFFFFFFF, c.tblidx, 0));
        ASSERT_NE(action, nullptr);
        window.SetActionSkillInfo(action);
        ExpectLines(window, c.lines);
    }
}

// Checks that the box and the window's own list agree item by item, which is what allows the other
// tests to look at the list alone.
TEST_F(InfoSkillTest, TheTextBoxHoldsEachLineAsWritten)
{
    // Laying out the font table needs the real font files, so the test is skipped where they are
    // not installed.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
    vyr_guiscript::GuiFontTableWriter fonts;
    gui_test::AddGameFonts(fonts);
    gui_test::LayOutGameFonts(fonts);
    // Shut down first, so that Initialize() starts afresh and reads the font table just written.
    gui::g_FontMgr.Terminate();
    ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    {
        // The inner scope destroys the box before the font manager is shut down at the end of the
        // test.
        gui::CMDStaticBox box(CRectangle(0, 0, 0, 0), nullptr, nullptr);
        // The indices must come out as 0 and 1, since each line's uFont refers to the fonts by
        // this order.
        ASSERT_EQ(box.AddFont("Default", 90, 0), 0);
        ASSERT_EQ(box.AddFont("Default", 110, 0), 1);
        window.UseBox(&box);
        window.SetSkillInfo(Learn(100));
        int count = 0;
        for (const auto& line : window.GetSkillLines()) {
            // Counted before blank lines are skipped: they have no name to look up but still take
            // up an item in the box's flow.
            ++count;
            if (line.nBlank)
                continue;
            SCOPED_TRACE(line.strName);
            const gui::CMDStaticBox_Item* item = box.FindItem(line.strName);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->strText, line.strText);
            EXPECT_EQ(item->uColor, line.uColor);
            EXPECT_EQ(item->uStyle, line.uAlign);
            EXPECT_EQ(item->uFontIndex, line.uFont);
            EXPECT_EQ(item->nX, line.nX);
            EXPECT_EQ(item->bAttachPrevLine, line.bAttach);
        }
        EXPECT_EQ(box.GetFlowItemCount(), count);
        EXPECT_EQ(box.FindItem("SkillGrade")->nX, 10) << "the grade follows the name on its row";
        EXPECT_EQ(box.FindItem("SkillGrade")->bAttachPrevLine, 1);
        window.UseBox(nullptr);
    }
    gui::g_FontMgr.Terminate();
}

// The payload is an untyped pointer, so the state number alone decides how it is read, and a
// caller must pair the two correctly. States 16 and 8 get the same record here and give different
// pages, told apart by the alignment of the title.
TEST_F(InfoSkillTest, TheStateDispatchSendsEachOwnStateToItsSetter)
{
    sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(120);
    EXPECT_TRUE(window.SetInfoByState(16, record));
    EXPECT_EQ(Find(window, "SkillName")->align, kCentre) << "the buff page";
    EXPECT_TRUE(window.SetInfoByState(8, record));
    EXPECT_EQ(Find(window, "SkillName")->align, kLeft) << "the skill page";
    // For this state the pointer value itself carries the flags and is not followed; going through
    // intptr_t widens the number to pointer size first.
    EXPECT_TRUE(window.SetInfoByState(9, reinterpret_cast<void*>(std::intptr_t{0x004})));
    EXPECT_EQ(Find(window, "ReadyLearn")->text, L"Con un maestro");
    // The false result tells the caller that the page was not filled here and another family's
    // dispatch has to take the state.
    EXPECT_FALSE(window.SetInfoByState(13, nullptr)) << "another family's state";
}

} // namespace
