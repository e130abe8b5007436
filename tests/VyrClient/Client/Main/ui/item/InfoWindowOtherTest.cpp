// The information window's other kinds against fixture things: for each, the
// lines the box holds in order (name, text, font, alignment, colour, same row)
// with the cases that keep the previous contents, the missing records and
// texts, the 8-bit line numbers and the texts a table or player supplies.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/InfoWndPayloads.h"
#include "VyrClient/Client/Main/ui/hud/MinimapInfo.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/shop/CashItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tools/tables/TableWriter.h"

namespace infowindowothertest {

// Expected line colours, compared as exact numbers with each item's uColor. Colours that depend on
// an item rank or a battle attribute are not listed here; the tests ask the Logic_ functions for
// those.
constexpr unsigned kWhite = 0xFEFEFE, kEffect = 0x4BDAFF, kUnmet = 0x7C6AF3, kCost = 0xEABF94, kFriend = 0x44A8FF,
                   kCyan = 0x00FFFF, kGreen = 0xBEE751;
// Compared with the item's whole uStyle, so a line with an extra style bit set would not match
// either.
constexpr unsigned kLeft = 4, kCentre = 8, kRight = 16;
// All 32 bits set marks an index that is not there: a free recipe slot, or a quest text the
// indicator does not have. The tables below spell the same value as 4294967295.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// One line of the box as the window wrote it; a blank line has no name and no text.
struct Line {
    std::string name;
    std::wstring text;
    unsigned font = 0;
    unsigned align = 0;
    unsigned colour = 0;
    bool sameRow = false;
    // Compares the six fields in order, so a wrong colour or row flag fails a test just as a wrong
    // text does.
    bool operator==(const Line&) const = default;
};
// GoogleTest finds this operator through the namespace of Line and prints mismatched lines with
// it.
std::ostream& operator<<(std::ostream& os, const Line& l)
{
    os << "{" << l.name << ", \"";
    // Characters from 128 up print as a question mark. Two texts that differ only in an accented
    // letter therefore look alike in a failure message although they compare as different.
    for (wchar_t c : l.text)
        os << (c < 128 ? char(c) : '?');
    return os << "\", font " << l.font << ", align " << l.align << ", 0x" << std::hex << l.colour << std::dec
              << (l.sameRow ? ", same row" : "") << "}";
}
// Lines() returns this value for every item without name and text, so the font, alignment and
// colour of a blank line are never part of a comparison.
const Line kBlank{};

// The window with the box a test made in place of its layout's.
class TestInfoWindow : public CInfoWindowGui
{
public:
    // The window gets a plain pointer to the box. The fixture keeps the ownership, so the box must
    // outlive the window.
    explicit TestInfoWindow(gui::CMDStaticBox* box) : CInfoWindowGui("InfoWndGui") { m_pmdbInfo = box; }
};

// The columns a held item leaves unset (all bits set) rather than zero.
vyr_tables::TableData CashItemColumns(vyr_tables::TableData items)
{
    // The values are all ones at three widths: 255 for 8 bits, 65535 for 16 and 4294967295 for 32.
    // Zero would not do as "unset": equip type 0, for one, gets a preview line in the cash item's
    // notes.
    const std::pair<const char*, const char*> unset[] = {{"Equip_Type", "255"},
                                                         {"Durability", "255"},
                                                         {"Class_Special", "255"},
                                                         {"Race_Special", "255"},
                                                         {"Use_Item_Tblidx", "4294967295"},
                                                         {"Item_Option_Tblidx", "4294967295"},
                                                         {"Set_Item_Tblidx", "4294967295"},
                                                         {"Need_Class_Bit_Flag", "4294967295"},
                                                         {"Need_Gender_Bit_Flag", "4294967295"},
                                                         {"Equip_Slot_Type_Bit_Flag", "4294967295"},
                                                         {"Physical_Offence", "65535"},
                                                         {"Energy_Offence", "65535"},
                                                         {"Physical_Defence", "65535"},
                                                         {"Energy_Defence", "65535"},
                                                         {"Attack_Speed_Rate", "65535"}};
    // Each round adds one column name and one value to every row, which keeps rows and columns the
    // same length: the item table's 6 columns become 21. A column the caller already gave must not
    // be in the list, or it would appear twice.
    for (const auto& [column, value] : unset) {
        items.columns.push_back(column);
        for (auto& row : items.rows)
            row.push_back(value);
    }
    return items;
}

// Each test gets a fresh window over a box of its own, with texts, fonts and tables that SetUp
// builds. The window reads its data through globals, so SetUp points those at the fixture's
// objects and TearDown clears them again.
class InfoWindowOtherTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls TearDown even when SetUp stops early, so the steps there have to work
        // on members that were never filled; resetting an empty unique_ptr does nothing.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        dlgtest::GuiFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter fonts;
        gui_test::AddGameFonts(fonts);
        gui_test::LayOutGameFonts(fonts);
        // The font manager is one global shared by all tests in the process. It is closed before
        // Initialize reads the definition file, so that it starts from the fonts just laid out.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        box = std::make_unique<gui::CMDStaticBox>(CRectangle(0, 0, 300, 400), nullptr, nullptr);
        // The returned index is the font number the expected lines use: 0 for the 90 size and 1
        // for the 110 size. Adding the two in the other order would swap the fonts in every
        // expectation.
        ASSERT_EQ(box->AddFont("Default", 90, 0), 0);
        ASSERT_EQ(box->AddFont("Default", 110, 0), 1);
        window = std::make_unique<TestInfoWindow>(box.get());
        // Whatever the window might send lands in this recorder, and TearDown checks that it
        // stayed empty after every test.
        g_pNetSender = &sender;
        // The expected lines are built from these texts, so a changed text needs its expectations
        // changed too. The conversions fix the arguments: the mail date takes year, month, day,
        // the AM or PM text, hour and minute, so 2026, 7, 4, AM, 12 and 30 give "2026/07/04 AM
        // 12:30".
        LoadTexts({{"DST_QUESTREWARD_INFO_EXP", L"Experiencia: %d"},
                   {"DST_QUESTREWARD_INFO_KOLDA", L"Kolda: %s"},
                   {"DST_QUESTREWARD_INFO_CLASS", L"Nueva clase: %s"},
                   {"DST_QUESTREWARD_INFO_REPUTATION", L"Reputaci\u00F3n: %d"},
                   {"DST_QUESTREWARD_PROB_REWARD", L"Una recompensa al azar"},
                   {"DST_QUESTREWARD_CHANGE_ADULT", L"Pasas a adulto"},
                   {"DST_QUESTREWARD_CONVERT_CLASS_RIGHT", L"Derecho a cambiar de clase"},
                   {"DST_HUMAN_MYSTIC", L"M\u00EDstico"},
                   {"DST_PORTAL_START_POINT", L"Punto de partida"},
                   {"DST_PORTAL_KOLDA", L"Precio"},
                   {"DST_STATUS_NAME", L"Nombre"},
                   {"DST_STATUS_JOB", L"Clase"},
                   {"DST_STATUS_LEVEL", L"Nivel"},
                   {"DST_FRIEND_SUBJECT_CHANNEL", L"Canal"},
                   {"DST_FRIEND_SUBJECT_LOC", L"Lugar"},
                   {"DST_BATTLEATTR_WEAPON", L"Atributo del arma: "},
                   {"DST_ITEMUPGRADE_INFO_QUIBO_SLOT_EMPTY_LINE3", L"Pon una piedra"},
                   {"DST_INFOWINDOW_USE_STATE", L"Requisitos"},
                   {"DST_GAUGEL_GAUGEL_NAME", L"Gaugel"},
                   {"DST_INFOWINDOW_MAKE_LEVEL", L"Nivel de creaci\u00F3n %d"},
                   {"DST_INFOWINDOW_RECIPE_MAT", L"Materiales"},
                   {"DST_INFOWINDOW_CREATE_ITEM", L"Se crea"},
                   {"DST_INFOWINDOW_MAKE_KOLDA", L"Coste"},
                   {"DST_INFOWINDOW_KOLDA", L"%s kolda"},
                   {"DST_INFOWINDOW_PREVIEW_MANUAL", L"Pulsa para probarlo"},
                   {"DST_PRESENT_SENDER", L"Te lo env\u00EDa %s"},
                   {"DST_MAILSYSTEM_MAIL_SENDDATE", L"%u/%02u/%02u %s %u:%02u"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM", L"AM"},
                   {"DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM", L"PM"}});
        // A failed ASSERT inside WriteTables returns from that method alone. GoogleTest still sees
        // the fatal failure and does not run the test body, so no test meets half-loaded tables.
        WriteTables();
    }
    void TearDown() override
    {
        EXPECT_TRUE(sender.packets.empty()) << "an explanation asks the server nothing";
        g_pNetSender = nullptr;
        // The window goes before the box because it holds a plain pointer to it.
        window.reset();
        box.reset();
        // The global is cleared before the container is destroyed, so it never points at freed
        // tables.
        g_pTableContainer = nullptr;
        tables.reset();
        gui::g_FontMgr.Terminate();
        dlgtest::GuiFixture::TearDown();
    }

    void WriteTables()
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::TableData;
        // The categories match the kind of text looked up: 3 holds item and recipe names and item
        // notes, 8 the effect texts, 10 the portal names.
        vyr_tables::TextData texts;
        // The texts are UTF-8 bytes in narrow literals and come back as wide strings. A hex escape
        // swallows every hex digit after it, so an accented letter followed by a to f or a digit
        // would need the literal split in two.
        texts.categories[3] = {{500, "Receta de poci\xC3\xB3n"},
                               {510, "Hierba"},
                               {511, "Agua"},
                               {512, "Crece junto al r\xC3\xADo"},
                               {520, "Poci\xC3\xB3n"}};
        // The effect text is a format: %d takes the attribute's value and the doubled percent sign
        // comes out as a single one.
        texts.categories[8] = {{900, "Da\xC3\xB1o %d%% m\xC3\xA1s"}};
        texts.categories[10] = {{300, "Puerto Vyr"}};
        ASSERT_TRUE(CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::WriteTable("CPortalTable", "table_portal_data",
                                        TableData{{"Tblidx", "Point_Name"}, {{"7", "300"}}}));
        // Items 10 and 11 serve as materials and item 20, of rank 3, as the product. Only item 10
        // has a note, text 512. Indices 98, 99 and 999 stay out of the table because tests use
        // them as unknown items.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemTable", "table_item_data",
            CashItemColumns(TableData{{"Tblidx", "Validity_Able", "Name", "Rank", "Max_Stack", "Note"},
                                      {{"10", "1", "510", "1", "20", "512"},
                                       {"11", "1", "511", "1", "20", "4294967295"},
                                       {"20", "1", "520", "3", "1", "4294967295"}}})));
        // Only the first attribute's effect has a text: the others show their names alone.
        ASSERT_TRUE(
            dlgtest::WriteTable("CSystemEffectTable", "table_system_effect_data",
                                TableData{{"Tblidx", "Name", "Effect_Info_Text"},
                                          {{"1", QelGetSystemEffectString(GetBattleAttributeEffectCode(1)), "900"}}}));
        // Text 40 carries a font tag and text 41 a line break tag, so the quest indicator test can
        // tell that tags are not shown and that the break makes a second row.
        ASSERT_TRUE(CTableWriter::WriteFile(
            "table_quest_text_data.rdf",
            CTableWriter::QuestTextToBinary({{40, "[font color=\"FF0000\"]Hierbas[/font] del valle"},
                                             {41, "Trae tres hierbas[br]al herbolario"}})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_PORTAL, "table_portal_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                                  {CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
        // Set once the tables are loaded. The global only borrows the container; the unique_ptr
        // member keeps owning it.
        g_pTableContainer = tables.get();
    }

    // Turns the box's items into comparable values in the order the box holds them. It reads the
    // box afresh at each call, so a test can call it again after every setter.
    std::vector<Line> Lines() const
    {
        std::vector<Line> lines;
        for (const gui::CMDStaticBox_Item& item : box->GetFlowItems()) {
            // The rows a line break made, joined back as the window wrote them.
            std::wstring text = item.strText;
            // The separator is two characters, a backslash and an n, not a newline. Text 41 thus
            // reads back as "Trae tres hierbas", those two characters and "al herbolario".
            for (const gui::CMDStaticBox_Item& row : item.listLines)
                text += L"\\n" + row.strText;
            // An item counts as blank only if both name and text are empty. A named line with an
            // empty text stays visible to the comparison.
            lines.push_back(
                item.strName.empty() && text.empty()
                    ? kBlank
                    : Line{item.strName, text, item.uFontIndex, item.uStyle, item.uColor, item.bAttachPrevLine != 0});
        }
        return lines;
    }
    // The box as another tooltip left it.
    void LeaveOtherText() { window->SetJustWTextInfo(L"antes"); }
    // Exactly what LeaveOtherText() writes. A test that finds it afterwards knows the setter
    // returned before it cleared the box; an empty box means it cleared and then wrote nothing.
    const std::vector<Line> kOtherText{{"justwtext", L"antes", 0, kLeft, kWhite}};

    sltest::RecordingSender sender;
    // Members are destroyed in reverse order, so the window goes before the box even where
    // TearDown has not reset them.
    std::unique_ptr<gui::CMDStaticBox> box;
    std::unique_ptr<TestInfoWindow> window;
    std::unique_ptr<CTableContainer> tables;
};

TEST_F(InfoWindowOtherTest, APlainTextIsOneLineTakenAsItStands)
{
    // Taken as a format, this text would make the window read arguments nobody passed. The percent
    // codes have to come out unchanged.
    window->SetJustWTextInfo(L"100%s de %n");
    EXPECT_EQ(Lines(), (std::vector<Line>{{"justwtext", L"100%s de %n", 0, kLeft, kWhite}}));
}

TEST_F(InfoWindowOtherTest, EachRewardTypeWritesItsOneLine)
{
    struct Case {
        std::int32_t type;
        std::uint32_t value;
        Line line;
    };
    // The amount of kolda is put in as a ready string with its thousands grouped, 1234567 giving
    // "1,234,567", while experience and reputation are plain numbers. For the class, 0x0101 is 257
    // and its low byte is 1. Types 7, 9 and 10 take no value and use the plain text line, hence
    // its name and left alignment.
    const Case cases[] = {
        {2, 350, {"Exp", L"Experiencia: 350", 0, kCentre, kWhite}},
        {4, 1234567, {"Kolda", L"Kolda: 1,234,567", 0, kCentre, kWhite}},
        // Only the low byte names the class.
        {5, 0x0101, {"Class Change", L"Nueva clase: M\u00EDstico", 0, kCentre, kWhite}},
        {7, 0, {"justwtext", L"Una recompensa al azar", 0, kLeft, kWhite}},
        {8, 12, {"Reputation", L"Reputaci\u00F3n: 12", 0, kCentre, kWhite}},
        {9, 0, {"justwtext", L"Pasas a adulto", 0, kLeft, kWhite}},
        {10, 0, {"justwtext", L"Derecho a cambiar de clase", 0, kLeft, kWhite}},
    };
    for (const Case& c : cases) {
        // With another tooltip in the box first, a single expected line also shows that the setter
        // replaces the contents and does not add to them.
        LeaveOtherText();
        const stINFOWND_REWARD reward{c.type, c.value};
        window->SetRewardInfo(&reward);
        EXPECT_EQ(Lines(), std::vector<Line>{c.line}) << "type " << c.type;
    }
}

TEST_F(InfoWindowOtherTest, AnUnlistedRewardKeepsThePreviousTooltipAndANullOneSaysSo)
{
    // The gaps between the listed types, the first number past them and a negative one.
    for (std::int32_t type : {0, 1, 3, 6, 11, -1}) {
        LeaveOtherText();
        const stINFOWND_REWARD reward{type, 5};
        window->SetRewardInfo(&reward);
        EXPECT_EQ(Lines(), kOtherText) << "type " << type;
    }
    // A null reward is treated differently from an unknown type: it clears the previous tooltip
    // and writes an error line in the larger font.
    window->SetRewardInfo(nullptr);
    EXPECT_EQ(Lines(),
              (std::vector<Line>{{"Error", L"SetRewardInfo stINFOWND_REWARD* pReward is NULL", 1, kLeft, kWhite}}));
}

TEST_F(InfoWindowOtherTest, AClassNameIsAValueNeverAFormat)
{
    // The stored text is the format and the class name only its argument, so percent codes within
    // the name are not expanded.
    window->SetRewardInfo_Class(L"%s%n%d");
    EXPECT_EQ(Lines(), (std::vector<Line>{{"Class Change", L"Nueva clase: %s%n%d", 0, kCentre, kWhite}}));
}

TEST_F(InfoWindowOtherTest, ARewardTextTheLanguageLacksIsLeftOutOfARelease)
{
    // Empties the shared string manager for this test. The next test's SetUp loads the texts
    // again.
    CDisplayStringManager::GetInstance()->Clear();
    LeaveOtherText();
    const stINFOWND_REWARD reward{2, 350};
    window->SetRewardInfo(&reward);
#ifdef NDEBUG
    // The earlier tooltip is gone and no line replaces it, so the setter clears the box before it
    // looks for the text.
    EXPECT_EQ(Lines(), std::vector<Line>{});
#else
    // The substitute text has no %d, so the value 350 leaves no trace in the line.
    EXPECT_EQ(Lines(), (std::vector<Line>{{"Exp", L"String not found", 0, kCentre, kWhite}}));
#endif
}

TEST_F(InfoWindowOtherTest, MinimapPointsAreNumberedByTheirPlaceAndColouredByType)
{
    // Type 9 is not a known type and stands at place 1. It gets no line, but its place still
    // counts, so the next point is named "2" and not "1". Types 2 and 6 share one colour, type 3
    // has its own, and 0 and 5 stay white.
    const std::list<sMINIMAPINFO> points{
        {0, L"Kael"}, {9, L"nadie"}, {2, L"Misi\u00F3n"}, {3, L"Grupo"}, {6, L"Otra misi\u00F3n"}, {5, L"Oculto"}};
    window->SetMiniMapInfo(&points);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"0", L"Kael", 0, kCentre, kWhite},
                                          {"2", L"Misi\u00F3n", 0, kCentre, kCyan},
                                          {"3", L"Grupo", 0, kCentre, kGreen},
                                          {"4", L"Otra misi\u00F3n", 0, kCentre, kCyan},
                                          {"5", L"Oculto", 0, kCentre, kWhite}}));
    window->SetMiniMapInfo(nullptr);
    EXPECT_EQ(Lines(),
              (std::vector<Line>{{"Error", L"SetMiniMapInfo MINIMAPINFO_LIST* pList is NULL", 1, kLeft, kWhite}}));
}

TEST_F(InfoWindowOtherTest, APortalShowsItsNameAndItsStartOrItsCost)
{
    // The arguments are the portal index, the kind and the cost. Kind 1 shows the starting point
    // text and no price.
    window->SetPortalInfo(7, 1, 0);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"PortalName", L"Puerto Vyr", 0, kCentre, kWhite},
                                          {"PortalStartPoint", L"Punto de partida", 0, kCentre, kEffect}}));
    // Kinds 3 and 5 show the price. It is written without grouping, "1500", unlike the kolda of a
    // reward.
    for (int kind : {3, 5}) {
        window->SetPortalInfo(7, kind, 1500);
        EXPECT_EQ(Lines(), (std::vector<Line>{{"PortalName", L"Puerto Vyr", 0, kCentre, kWhite},
                                              {"PortalKolda", L"Precio:1500", 0, kCentre, kCost}}))
            << "kind " << kind;
    }
    // Any cost passed with kind 2 is left out; only the name remains.
    window->SetPortalInfo(7, 2, 1500);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"PortalName", L"Puerto Vyr", 0, kCentre, kWhite}}));
    LeaveOtherText();
    window->SetPortalInfo(99, 1, 0);
    EXPECT_EQ(Lines(), kOtherText) << "a portal the table lacks changes nothing";
}

TEST_F(InfoWindowOtherTest, AFriendShowsFiveLabelledLines)
{
    sFriendMember member;
    const wchar_t name[] = L"Ana%s";
    // std::end of the array includes the closing null, so the copied name is terminated. The %s in
    // it checks that a player's name is never used as a format.
    std::copy(std::begin(name), std::end(name), member.wszMemberName);
    member.byClass = 1;
    member.byLevel = 23;
    member.byChannel = 4;
    // No loaded table knows this map, so the location line falls back to a fixed message instead
    // of being dropped.
    member.mapTblidx = 123456;
    window->SetFriendInfo(&member);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"FriendName", L"Nombre : Ana%s", 1, kLeft, kFriend},
                                          {"FriendJob", L"Clase : M\u00EDstico", 0, kLeft, kFriend},
                                          {"FriendLevel", L"Nivel : 23", 0, kLeft, kWhite},
                                          {"FriendChannel", L"Canal : 4", 0, kLeft, kWhite},
                                          {"FriendLoc", L"Lugar : Not exist terrain name", 0, kLeft, kFriend}}));
    LeaveOtherText();
    // A null friend keeps the earlier tooltip, where a null reward or minimap list replaces it
    // with an error line.
    window->SetFriendInfo(nullptr);
    EXPECT_EQ(Lines(), kOtherText);
}

TEST_F(InfoWindowOtherTest, AFriendsNameWithoutItsEndStopsAtItsField)
{
    sFriendMember member;
    // Every element is filled, so no null ends the name. The expected 17 characters show that
    // reading is bounded by the field's length and does not run on into the members after it.
    std::fill(std::begin(member.wszMemberName), std::end(member.wszMemberName), L'x');
    window->SetFriendInfo(&member);
    EXPECT_EQ(Lines().front().text, L"Nombre : " + std::wstring(17, L'x'));
}

TEST_F(InfoWindowOtherTest, UpgradeLinesAreTheGivenOnesInTheirColours)
{
    stINFOWND_UPGRADE upgrade;
    // Text 1 is left unset though its colour is given below. It gets no line, and the later lines
    // keep the numbers of their own slots, "2Line" and "3Line", without moving up.
    upgrade.apwszText[0] = L"uno %s";
    upgrade.apwszText[2] = L"tres";
    upgrade.apwszText[3] = L"cuatro";
    upgrade.auiColor[0] = 0x112233;
    upgrade.auiColor[1] = 0x445566;
    upgrade.auiColor[2] = 0x778899;
    upgrade.auiColor[3] = 0xAABBCC;
    window->SetUpgradeInfo(&upgrade);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"0Line", L"uno %s", 0, kLeft, 0x112233},
                                          {"2Line", L"tres", 0, kLeft, 0x778899},
                                          {"3Line", L"cuatro", 0, kLeft, 0xAABBCC}}));
}

TEST_F(InfoWindowOtherTest, TheBattleAttributeChartListsTheFiveWhateverTheItemHas)
{
    // The five rows are built once and expected in both display kinds, since they do not depend on
    // the item's own attribute.
    std::vector<Line> chart;
    for (std::uint8_t a = 1; a <= 5; ++a) {
        chart.push_back({"Info" + std::to_string(a), Logic_GetBattleAttributeName(a) + L": ", 0, kLeft,
                         Logic_GetBattleAttributeColor(a)});
        // Attribute 1 alone has an effect text, so it alone gets a second item, attached to the
        // row of its name. That item needs a name of its own, because writing to a name already in
        // the box replaces that line.
        if (a == 1)
            chart.push_back(
                {"Info7", L"Da\u00F1o " + std::to_wstring(int(GetBattleAttributeEffectApplyValue(1))) + L"% m\u00E1s",
                 0, kLeft, kWhite, true});
    }
    // One attribute with an effect text and one without: the title changes with the item, the
    // chart below it does not.
    for (std::uint8_t attribute : {1, 4}) {
        const stINFOWND_BATTLEATTR weapon{stINFOWND_BATTLEATTR::DISPLAY_WEAPON, attribute};
        window->SetBattleAttributeDisplay(&weapon);
        std::vector<Line> expected{{"Title", L"Atributo del arma: ", 1, kLeft, kEffect},
                                   {"Title2", Logic_GetBattleAttributeName(attribute), 1, kLeft,
                                    Logic_GetBattleAttributeColor(attribute), true},
                                   kBlank};
        expected.insert(expected.end(), chart.begin(), chart.end());
        // The cast makes the message show a number; an 8-bit value would be streamed as a
        // character.
        EXPECT_EQ(Lines(), expected) << "attribute " << int(attribute);
    }
    // The upgrade kind has no title. The chart comes first, then a blank line and the hint.
    const stINFOWND_BATTLEATTR upgrade{stINFOWND_BATTLEATTR::DISPLAY_UPGRADE, 2};
    window->SetBattleAttributeDisplay(&upgrade);
    std::vector<Line> expected = chart;
    expected.push_back(kBlank);
    expected.push_back({"Line3", L"Pon una piedra", 0, kLeft, kWhite});
    EXPECT_EQ(Lines(), expected);
}

TEST_F(InfoWindowOtherTest, NoBattleAttributeOrAnUnknownKindLeavesTheBoxEmpty)
{
    // 255 stands for no attribute, tried with both kinds; the last request has a valid attribute
    // but a kind that is neither. Each time the earlier text is cleared and nothing is written.
    const stINFOWND_BATTLEATTR requests[] = {
        {stINFOWND_BATTLEATTR::DISPLAY_WEAPON, 255}, {stINFOWND_BATTLEATTR::DISPLAY_UPGRADE, 255}, {2, 1}};
    for (const stINFOWND_BATTLEATTR& request : requests) {
        LeaveOtherText();
        window->SetBattleAttributeDisplay(&request);
        EXPECT_EQ(Lines(), std::vector<Line>{}) << request.eDisplayKind << " " << int(request.byBattleAttribute);
    }
}

TEST_F(InfoWindowOtherTest, QuestSearchTitlesAndLinesCountApartWithBlankLinesBetween)
{
    // The search results hold pointers to these strings and lists, so they must stay alive until
    // SetQuestSearch returns.
    const std::wstring first = L"Hierbas", second = L"Antorchas";
    const std::list<std::wstring> firstLines{L"Valle", L"Bosque"}, secondLines{L"Cueva"};
    const std::list<sQUEST_SEARCH_INFO> results{{&first, &firstLines}, {&second, &secondLines}};
    window->SetQuestSearch(&results);
    // Titles are named from 0 and lines from 100, and the line count goes on across titles: the
    // second title's first line is "102". A blank stands between two results but not after the
    // last.
    EXPECT_EQ(Lines(), (std::vector<Line>{{"0", L"Hierbas", 1, kLeft, kGreen},
                                          {"100", L"Valle", 1, kLeft, kCyan},
                                          {"101", L"Bosque", 1, kLeft, kCyan},
                                          kBlank,
                                          {"1", L"Antorchas", 1, kLeft, kGreen},
                                          {"102", L"Cueva", 1, kLeft, kCyan}}));
}

TEST_F(InfoWindowOtherTest, QuestSearchLineNumbersWrapAt256OverTheTitles)
{
    const std::wstring title = L"Muchas";
    std::list<std::wstring> many;
    for (int i = 0; i < 160; ++i)
        many.push_back(L"l" + std::to_wstring(i));
    const std::list<sQUEST_SEARCH_INFO> results{{&title, &many}};
    window->SetQuestSearch(&results);
    const std::vector<Line> lines = Lines();
    // Lines 0 to 155 are named 100 to 255; line 156 is named 0 and takes the title's place.
    ASSERT_EQ(lines.size(), 160u);
    // The name is 8 bits wide: 100 + 156 is 256, which wraps to 0. The line overwrites the title
    // where it stands, at the front, and brings its own colour, so 161 writes leave 160 items.
    EXPECT_EQ(lines[0], (Line{"0", L"l156", 1, kLeft, kCyan}));
    EXPECT_EQ(lines[1], (Line{"100", L"l0", 1, kLeft, kCyan}));
    EXPECT_EQ(lines[156], (Line{"255", L"l155", 1, kLeft, kCyan}));
    // Names 1 to 3 are still free, as there is only one title, so these lines are appended. The
    // last is 100 + 159 = 259, which wraps to 3.
    EXPECT_EQ(lines[157], (Line{"1", L"l157", 1, kLeft, kCyan}));
    EXPECT_EQ(lines[159], (Line{"3", L"l159", 1, kLeft, kCyan}));
}

TEST_F(InfoWindowOtherTest, TheQuestIndicatorShowsPlainTitleAndGoalOrTheInvalidIndex)
{
    // The colour tag disappears along with its colour: the title is plain white.
    window->SetQuestIndicateInfo(40, 41);
    EXPECT_EQ(Lines(),
              (std::vector<Line>{{"QuestInfoTitle", L"Hierbas del valle", 1, kCentre, kWhite},
                                 kBlank,
                                 {"QuestInfoGoal", L"Trae tres hierbas\\nal herbolario", 0, kCentre, kWhite}}));
    // An index the table lacks is named in the line itself, in font 1 where a real goal uses font
    // 0. The title is not affected.
    window->SetQuestIndicateInfo(40, 77);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"QuestInfoTitle", L"Hierbas del valle", 1, kCentre, kWhite},
                                          kBlank,
                                          {"QuestInfoGoal",
                                           L"CInfoWndowGui::SetQuestIndicateInfo : QuestTextData (77) index is invalid",
                                           1, kCentre, kWhite}}));
    // With both indices absent the two texts are skipped without a message, yet the blank between
    // them is still written.
    window->SetQuestIndicateInfo(kNone, kNone);
    EXPECT_EQ(Lines(), std::vector<Line>{kBlank});
}

// Builds a recipe with gaps in its slots and with items the table does not know; only the name
// varies between tests.
sITEM_RECIPE_TBLDAT Recipe(std::uint32_t name)
{
    sITEM_RECIPE_TBLDAT recipe{};
    recipe.dwName = name;
    recipe.byRecipe_Type = 1;
    recipe.byNeed_Mix_Level = 12;
    recipe.dwNeed_Mix_Kolda = 25000;
    // The record starts zeroed, and zero would be read as an item index, so every slot is first
    // marked as free.
    for (auto& entry : recipe.asCreateItem)
        entry.itemTblidx = kNone;
    for (auto& entry : recipe.asMaterial)
        entry.itemTblidx = kNone;
    // Slots 0, 2 and 4 are used and slot 2 names an unknown item. The lines are named by slot, so
    // Material0 is followed directly by Material4.
    recipe.asMaterial[0] = {10, 3, {}};
    recipe.asMaterial[2] = {99, 1, {}}; // no such item
    recipe.asMaterial[4] = {11, 2, {}};
    recipe.asCreateItem[1] = {20, 75, {}};
    recipe.asCreateItem[2] = {98, 25, {}}; // no such item
    return recipe;
}

TEST_F(InfoWindowOtherTest, ARecipeListsWhatItTakesAndMakesLeavingOutUnknownItems)
{
    const sITEM_RECIPE_TBLDAT recipe = Recipe(500);
    window->SetRecipeInfo(&recipe);
    // The product line joins the item name, its rank name and the slot's 75 as a percentage. The
    // amounts of the materials, 3 and 2, appear nowhere, and the 25000 kolda are grouped as
    // "25,000".
    EXPECT_EQ(Lines(),
              (std::vector<Line>{{"RecipeName", L"Receta de poci\u00F3n", 1, kLeft, kWhite},
                                 kBlank,
                                 {"RecipeType", Logic_GetQuiboMixSkillName(1), 0, kRight, kEffect},
                                 {"UseRequirements", L"Requisitos", 0, kLeft, kWhite},
                                 {"UseRequirementsData", L"Gaugel", 0, kLeft, kUnmet},
                                 {"MakeLevel", L"Nivel de creaci\u00F3n 12", 0, kLeft, kUnmet},
                                 kBlank,
                                 {"Materials", L"Materiales", 0, kLeft, kWhite},
                                 {"Material0", L"Hierba", 0, kLeft, kEffect},
                                 {"Material4", L"Agua", 0, kLeft, kEffect},
                                 kBlank,
                                 {"CreateItems", L"Se crea", 0, kLeft, kWhite},
                                 {"Create1", L"Poci\u00F3n(" + Logic_GetItemRankName(3) + L", 75%)", 0, kLeft, kEffect},
                                 kBlank,
                                 {"NeedMakeKolda", L"Coste", 0, kLeft, kWhite},
                                 {"NeedMakeKoldaData", L"25,000 kolda", 0, kLeft, kEffect},
                                 kBlank}));
}

TEST_F(InfoWindowOtherTest, ARecipeWithoutItsNameTextSaysWhichIndexIsMissing)
{
    // The message prints the index as a signed 32-bit number: 4000000000 - 4294967296 =
    // -294967296.
    const sITEM_RECIPE_TBLDAT recipe = Recipe(4000000000u);
    window->SetRecipeInfo(&recipe);
    EXPECT_EQ(Lines().front(),
              (Line{"RecipeName", L"Not exist ITEM_TEXT_TABLE of index : -294967296", 1, kLeft, kWhite}));
    LeaveOtherText();
    window->SetRecipeInfo(nullptr);
    EXPECT_EQ(Lines(), kOtherText);
}

TEST_F(InfoWindowOtherTest, EachStateOfTheFamilyReachesItsSetterAndOthersAreNotTaken)
{
    // SetOtherKindInfo takes one untyped pointer, and the state decides how it is read: 13 as a
    // text, 20 as portal, kind and cost, 25 as title and goal. Passing data of another state's
    // shape would be misread without any warning.
    wchar_t text[] = L"hola";
    EXPECT_TRUE(window->SetOtherKindInfo(13, text));
    EXPECT_EQ(Lines(), (std::vector<Line>{{"justwtext", L"hola", 0, kLeft, kWhite}}));
    std::uint32_t portal[] = {7, 3, 20};
    EXPECT_TRUE(window->SetOtherKindInfo(20, portal));
    EXPECT_EQ(Lines().back(), (Line{"PortalKolda", L"Precio:20", 0, kCentre, kCost}));
    std::uint32_t quest[] = {40, kNone};
    EXPECT_TRUE(window->SetOtherKindInfo(25, quest));
    EXPECT_EQ(Lines(), (std::vector<Line>{{"QuestInfoTitle", L"Hierbas del valle", 1, kCentre, kWhite}, kBlank}));
    LeaveOtherText();
    // The pointer is null, so a state that is not taken must be refused before the data is
    // touched. State 28, the cash item, is refused here and goes through FillState instead.
    for (int state : {0, 1, 7, 10, 26, 28, 29})
        EXPECT_FALSE(window->SetOtherKindInfo(state, nullptr)) << state;
    EXPECT_EQ(Lines(), kOtherText);
}

// A gift of three pieces of item 10 with a fixed date; only the time of day varies, which is what
// the date test needs.
sCASHITEM CashItem(std::uint8_t hour, std::uint8_t minute)
{
    sCASHITEM item;
    item.byStackCount = 3;
    item.wYear = 2026;
    item.byMonth = 7;
    item.byDay = 4;
    item.byHour = hour;
    item.byMinute = minute;
    const char16_t sender[] = u"Ana";
    // The copy includes the closing null. The name is in 16-bit characters, so the window has to
    // convert it before it can join it to a wide text.
    std::copy(std::begin(sender), std::end(sender), item.awchSenderName);
    item.itemTblidx = 10;
    return item;
}

// Only the two fields the notes depend on are set. A stack of 1 gives no count line and equip type
// 255 no preview line, so ItemRecord(1, 255) leaves just the sender and the date.
sITEM_TBLDAT ItemRecord(std::uint8_t maxStack, std::uint8_t equipType)
{
    sITEM_TBLDAT record{};
    record.byMax_Stack = maxStack;
    record.byEquip_Type = equipType;
    return record;
}

TEST_F(InfoWindowOtherTest, ACashItemsDateTellsTheMorningFromTheAfternoon)
{
    // Hours up to 12 keep their number and the AM text. Later hours lose 12 and take the PM text,
    // so 13 becomes 1 and 23 becomes 11. Minutes always have two digits, the hour does not.
    const struct {
        std::uint8_t hour, minute;
        const wchar_t* date;
    } cases[] = {{12, 30, L"2026/07/04 AM 12:30"},
                 {13, 5, L"2026/07/04 PM 1:05"},
                 {0, 10, L"2026/07/04 AM 0:10"},
                 {23, 59, L"2026/07/04 PM 11:59"}};
    for (const auto& c : cases) {
        // The notes are added below whatever the box holds, so each round has to clear it first.
        box->Clear();
        window->SetQmxItemInfo_Notes(CashItem(c.hour, c.minute), ItemRecord(1, 255), false);
        EXPECT_EQ(Lines(), (std::vector<Line>{kBlank,
                                              {"SenderNote", L"Te lo env\u00EDa Ana", 0, kLeft, kWhite},
                                              {"DateNote", c.date, 0, kLeft, kWhite}}))
            << int(c.hour) << ":" << int(c.minute);
    }
}

TEST_F(InfoWindowOtherTest, ACashItemThatStacksShowsItsCountBesideTheLimitLineOrBelowABlank)
{
    // The last argument tells whether a limit line precedes the notes. Without one the count opens
    // with a blank and a row of its own.
    window->SetQmxItemInfo_Notes(CashItem(9, 0), ItemRecord(20, 255), false);
    std::vector<Line> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], kBlank);
    EXPECT_EQ(lines[1], (Line{"StackCountInfo", L"3 / 20", 0, kRight, kCost}));
    EXPECT_EQ(box->FindItem("StackCountInfo")->nX, 10);

    box->Clear();
    // Stands in for the limit line the item sections would have written. With true passed, the
    // count attaches to this row and no blank comes between.
    box->SetItem(L"Sin comercio", "LimitState", 0, kLeft, kUnmet, 0, 0);
    window->SetQmxItemInfo_Notes(CashItem(9, 0), ItemRecord(20, 255), true);
    lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], (Line{"StackCountInfo", L"3 / 20", 0, kRight, kCost, true})) << "on the limit line's row";
}

TEST_F(InfoWindowOtherTest, AWearableCashItemOffersItsPreviewAndTheSenderIsCutAt16)
{
    // The equip types that offer a preview; the loop further down takes types that must not.
    for (std::uint8_t equip : {0, 1, 2, 6}) {
        box->Clear();
        window->SetQmxItemInfo_Notes(CashItem(9, 0), ItemRecord(1, equip), false);
        const std::vector<Line> lines = Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], kBlank);
        EXPECT_EQ(lines[1], (Line{"previewmanual", L"Pulsa para probarlo", 0, kLeft, kWhite})) << int(equip);
    }
    for (std::uint8_t equip : {3, 5, 7, 255}) {
        box->Clear();
        window->SetQmxItemInfo_Notes(CashItem(9, 0), ItemRecord(1, equip), false);
        EXPECT_EQ(box->FindItem("previewmanual"), nullptr) << int(equip);
    }
    sCASHITEM item = CashItem(9, 0);
    // No null ends this name, so the cut has to come from a length limit, 16 characters here
    // against 17 for a friend's name.
    std::fill(std::begin(item.awchSenderName), std::end(item.awchSenderName), u'x');
    box->Clear();
    window->SetQmxItemInfo_Notes(item, ItemRecord(1, 255), false);
    EXPECT_EQ(box->FindItem("SenderNote")->strText, L"Te lo env\u00EDa " + std::wstring(16, L'x'));
}

// The held cash item: its item sections as a table record gives them, then
// its own notes; an index the tables lack and a null item each say so.
TEST_F(InfoWindowOtherTest, ACashItemShowsItsItemSectionsThenItsNotes)
{
    sCASHITEM item = CashItem(13, 5);
    // Takes the whole route through the window's state, so the item's name and note come from the
    // table record before the notes are added. The table's equip type 255 is why no preview line
    // appears.
    ASSERT_TRUE(window->FillState(28, &item));
    // The herb sets no limit, so its count stands below a blank of its own.
    EXPECT_EQ(Lines(), (std::vector<Line>{{"ItemName", L"Hierba", 1, kLeft, Logic_GetItemRankColor(1)},
                                          kBlank,
                                          {"ItemNote", L"Crece junto al r\u00EDo", 0, kLeft, kWhite},
                                          kBlank,
                                          kBlank,
                                          {"StackCountInfo", L"3 / 20", 0, kRight, kCost},
                                          kBlank,
                                          {"SenderNote", L"Te lo env\u00EDa Ana", 0, kLeft, kWhite},
                                          {"DateNote", L"2026/07/04 PM 1:05", 0, kLeft, kWhite}}));

    // The null case keeps index 10, a valid one, so its error can only come from the null pointer.
    // The unknown index is printed unsigned here, 4294967295, whereas a recipe's missing name
    // prints signed.
    const struct {
        std::uint32_t tblidx;
        bool null;
        Line line;
    } edges[] = {{999, false, {"ItemName", L"Invalid Item table Index : 999", 1, kLeft, kUnmet}},
                 {kNone, false, {"ItemName", L"Invalid Item table Index : 4294967295", 1, kLeft, kUnmet}},
                 {10, true, {"Error", L"SetQmxItemInfo sCASHITEM* pCashItem is NULL", 1, kLeft, kWhite}}};
    for (const auto& e : edges) {
        item.itemTblidx = e.tblidx;
        window->SetQmxItemInfo(e.null ? nullptr : &item);
        // Exactly one line each time: the message replaces the previous contents, and neither item
        // sections nor notes follow it.
        EXPECT_EQ(Lines(), (std::vector<Line>{e.line})) << e.tblidx;
    }
}

} // namespace infowindowothertest
