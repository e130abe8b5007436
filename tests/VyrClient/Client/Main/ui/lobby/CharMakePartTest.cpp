// The creation screen and its part picker: the choice rules, the touch picks
// that refuse bad values, and the add request bytes.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharMakePartGui.h"
#include "VyrClient/Client/Main/ui/lobby/CClassExplainGui.h"
#include "VyrClient/Client/Main/ui/lobby/CRaceExplainGui.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

// Runs the real creation screen and picker between a fake stage machine and a fake packet sender,
// so the tests read their results from what was recorded. A test sets the machine's state, hands
// messages straight to the dialogs and calls the touch and click handlers. Choices come back as
// make events in makes, requests as byte vectors in net.sent and state changes in changes. Change
// records a state without entering it, so the current state moves only when a test assigns it. The
// machine's members are static because plain function pointers are linked, and SetUp resets them
// before each test.
struct CharMakeMachine {
    static inline int state = CHAR_STAGE_STATE_MAKE_IDLE;
    static inline std::vector<int> changes;
    static void Change(int s) { changes.push_back(s); }
    static void Reservate(int) {}
    static int Current() { return state; }
};

// Takes the place of the network below the packet generator. It copies the bytes during the call,
// so a test can still check them once the caller's buffer is gone.
class CharMakeSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        // A refused packet is dropped without being recorded, so an empty sent list alone cannot
        // tell a refused send from one that was not tried.
        if (refuse)
            return false;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(bytes, bytes + size);
        return true;
    }
    bool refuse = false;
    std::vector<std::vector<std::uint8_t>> sent;
};

class CharMakePartTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        CharMakeMachine::state = CHAR_STAGE_STATE_MAKE_IDLE;
        CharMakeMachine::changes.clear();
        Vyr_LinkCharStageState({&CharMakeMachine::Change, &CharMakeMachine::Reservate, &CharMakeMachine::Current});
        global->SetLobbyPacketGenerator(&lobbySender);
        // The script must be in the working directory before Create, which builds the screen from
        // it.
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharCreate("."));
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventCharMake});
        // Copies the event, since pData points at the sender's data and need not outlive the call.
        recorder->onMessage = [this](RWS::CMsg& msg) { makes.push_back(*static_cast<SVyrEventCharMake*>(msg.pData)); };
        screen = new CCharCreateGuiGui("CharCreate");
        ASSERT_EQ(screen->Create(), 1);
        picker = screen->GetPartPicker();
        ASSERT_NE(picker, nullptr);
    }
    void TearDown() override
    {
        // The recorder goes first, so events raised while the screen is destroyed no longer reach
        // makes.
        recorder.reset();
        screen->Destroy();
        delete screen;
        // The generator is a member of this fixture, so the global pointer is cleared before the
        // fixture dies.
        global->SetLobbyPacketGenerator(nullptr);
        Vyr_LinkCharStageState({});
        GuiFixture::TearDown();
    }
    // Sets the fake state before delivering the message, so a handler that asks for the current
    // state sees the one being entered. The picker gets the message before the screen does.
    void Enter(int state)
    {
        CharMakeMachine::state = state;
        SVyrCharStageStateEnter data{static_cast<std::uint8_t>(state)};
        RWS::CMsg msg(g_EventCharStageStateEnter, &data);
        picker->HandleEvents(msg);
        screen->HandleEvents(msg);
    }
    // Bit n of the mask allows race n: 0 human, 1 Vurevo, 2 Gumeri. Passing through ENTER makes
    // the picker choose afresh from the mask, and ending in IDLE leaves it in the state where
    // picks are accepted.
    void Allow(std::uint32_t bits)
    {
        global->m_uiFunctionFlag = bits;
        Enter(CHAR_STAGE_STATE_MAKE_ENTER);
        Enter(CHAR_STAGE_STATE_MAKE_IDLE);
    }
    // The name sits in the screen's input while the picker handles message 10, which tries the add
    // request, so the text has to be set before the message.
    void Create(const wchar_t* name)
    {
        screen->GetNameInput()->SetText(name);
        SVyrEventLobbyMessage data{10, 0.0f, 0};
        RWS::CMsg msg(g_EventLobbyMessage, &data);
        picker->HandleEvents(msg);
    }
    // Gives the zero-based option within attribute a, which is not always the number sent: class
    // option 0 of the Vurevo goes out as class 3.
    std::uint8_t Current(int a) const { return picker->m_aAttribute[a].byCurrent; }

    CharMakeSender net;
    CLobbyPacketGenerator lobbySender{&net};
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<SVyrEventCharMake> makes;
    CCharCreateGuiGui* screen = nullptr;
    CCharMakePartGui* picker = nullptr;
};

TEST_F(CharMakePartTest, OnlyTheVurevoAllowedStartsAVurevoWhoseHairColourFollowsTheSkin)
{
    Allow(1u << 1);
    EXPECT_EQ(Current(0), 1);
    ASSERT_FALSE(makes.empty());
    EXPECT_EQ(makes.back().bSetRace, 1);
    // Class numbers run on from race to race: human 0 to 2, Vurevo 3 and 4, Gumeri 5 and 6. Gender
    // 2 is what a race without a gender choice sends.
    EXPECT_EQ(makes.back().byClass, 3);
    EXPECT_EQ(makes.back().byGender, 2);
    EXPECT_FALSE(picker->GetRaceButtons()->pButton[0]->IsVisible());
    EXPECT_TRUE(picker->GetRaceButtons()->pButton[1]->IsVisible());
    EXPECT_FALSE(picker->GetRaceButtons()->pButton[2]->IsVisible());
    EXPECT_FALSE(picker->MovilHabilitado(2));
    // Option 3 of the skin goes out as 4, because the looks are sent counting from one. The hair
    // colour repeats that number for this race.
    picker->MovilElegir(6, 3);
    EXPECT_EQ(makes.back().byHairColor, makes.back().bySkinColor);
    EXPECT_EQ(makes.back().bySkinColor, 4);
}

// Each race, class and gender button names its choice when the pointer rests on it.
TEST_F(CharMakePartTest, TheChoiceButtonsNameTheirChoiceInTheirTooltips)
{
    const dlgtest::Texts texts = {
        {"DST_HUMAN", L"Humano"},
        {"DST_VUREVO", L"Vurevo"},
        {"DST_GUMERI", L"Gumeri"},
        {"DST_HUMAN_FIGHTER", L"Luchador"},
        {"DST_HUMAN_MYSTIC", L"Mistico"},
        {"DST_ENGINEER", L"Ingeniero"},
        {"DST_VUREVO_FIGHTER", L"Guerrero"},
        {"DST_VUREVO_MYSTIC", L"Chaman"},
        {"DST_MIGHTY_GUMERI", L"Poderoso"},
        {"DST_WONDER_GUMERI", L"Prodigio"},
        {"DST_AVATAR_SEX_MALE", L"Hombre"},
        {"DST_AVATAR_SEX_FEMALE", L"Mujer"},
    };
    LoadTexts(texts);
    // The screen is built again because the texts were loaded after SetUp had created it. The
    // picker must be fetched anew, as the old pointer belongs to the destroyed screen.
    screen->Destroy();
    ASSERT_EQ(screen->Create(), 1);
    picker = screen->GetPartPicker();
    const struct {
        const char* button;
        const wchar_t* tip;
    } cases[] = {
        {"btnHuman", L"Humano"},           {"btnVurevo", L"Vurevo"},       {"btnGumeri", L"Gumeri"},
        {"btnHumanFighter", L"Luchador"},  {"btnHumanMystic", L"Mistico"}, {"btnHumanEngineer", L"Ingeniero"},
        {"btnVurevoFighter", L"Guerrero"}, {"btnVurevoMystic", L"Chaman"}, {"btnGumeriMighty", L"Poderoso"},
        {"btnGumeriWonder", L"Prodigio"},  {"btnMale", L"Hombre"},         {"btnFemale", L"Mujer"},
    };
    for (const auto& c : cases) {
        gui::CComponent* button = picker->GetComponent(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->GetToolTip(), c.tip) << c.button;
    }
}

TEST_F(CharMakePartTest, TouchPicksRefuseWhatIsNotAllowedOrOutOfRange)
{
    Allow(1u << 1);
    const std::size_t before = makes.size();
    const struct {
        // Races 0 and 2 are outside the mask and 3 and 200 outside the three races. The Vurevo has
        // two classes, so class option 2 is one too far, and no gender to pick. Hair ends at 9,
        // hair colour at 12 and skin at 4. Attribute 7 is refused even with value 0.
        unsigned char attribute, value;
    } refused[] = {{0, 0}, {0, 2}, {0, 3}, {0, 200}, {1, 2}, {2, 0}, {3, 10}, {4, 13}, {6, 5}, {7, 0}};
    for (const auto& r : refused) {
        picker->MovilElegir(r.attribute, r.value);
        EXPECT_EQ(makes.size(), before) << int(r.attribute) << "," << int(r.value);
    }
    EXPECT_EQ(Current(0), 1);
    // Hair option 2 is in range, so the unchanged count here comes from the REQUEST state alone.
    CharMakeMachine::state = CHAR_STAGE_STATE_MAKE_REQUEST;
    picker->MovilElegir(3, 2);
    EXPECT_EQ(makes.size(), before);

    // With no race allowed, entering raises no make event, and the pick, the random button and the
    // create message have nothing to work on. The list is cleared first, so its emptiness speaks
    // for these steps.
    global->m_uiFunctionFlag = 0;
    makes.clear();
    Enter(CHAR_STAGE_STATE_MAKE_ENTER);
    Enter(CHAR_STAGE_STATE_MAKE_IDLE);
    EXPECT_TRUE(makes.empty());
    picker->MovilElegir(0, 0);
    picker->OnClick_RendomButton(nullptr);
    Create(L"Kael");
    EXPECT_TRUE(makes.empty());
    EXPECT_TRUE(net.sent.empty());
}

TEST_F(CharMakePartTest, HumanMaleSecondHairHasNoHairColourAndTheSteppersWrap)
{
    Allow(1u << 0);
    // Colour 6 is picked before hair option 1 switches the colour off. When hair option 2 brings
    // it back, the 6 must still be there: disabling an attribute keeps its value.
    picker->MovilElegir(4, 6);
    picker->MovilElegir(3, 1);
    EXPECT_FALSE(picker->MovilHabilitado(4));
    EXPECT_FALSE(picker->GetStepper(4)->pLeft->IsClickEnable());
    picker->MovilElegir(3, 2);
    EXPECT_TRUE(picker->MovilHabilitado(4));
    EXPECT_EQ(Current(4), 6);

    // Thirteen colours wrap at both ends, 0 to 12 and back to 0; the five skins wrap from 4 to 0.
    picker->MovilElegir(4, 0);
    picker->OnClick_LeftButton(picker->GetStepper(4)->pLeft);
    EXPECT_EQ(Current(4), 12);
    picker->OnClick_RightButton(picker->GetStepper(4)->pRight);
    EXPECT_EQ(Current(4), 0);
    picker->MovilElegir(6, 4);
    picker->OnClick_RightButton(picker->GetStepper(6)->pRight);
    EXPECT_EQ(Current(6), 0);
}

TEST_F(CharMakePartTest, RandomKeepsRaceClassAndGender)
{
    Allow((1u << 0) | (1u << 2));
    // The race comes first because the class option is read within the race: option 1 of race 2 is
    // class 6.
    picker->MovilElegir(0, 2);
    picker->MovilElegir(1, 1);
    picker->MovilElegir(2, 1);
    // Repeated twenty times, since a single random roll could leave race, class and gender
    // unchanged by chance.
    for (int i = 0; i < 20; ++i) {
        picker->OnClick_RendomButton(nullptr);
        EXPECT_EQ(makes.back().byRace, 2);
        EXPECT_EQ(makes.back().byClass, 6);
        EXPECT_EQ(makes.back().byGender, 1);
        EXPECT_EQ(makes.back().byHairColor, makes.back().bySkinColor);
    }
}

TEST_F(CharMakePartTest, AHumanFemaleSendsTheFortyEightByteAddRequest)
{
    Allow(1u << 0);
    picker->MovilElegir(2, 1);
    Create(L"Mira");
    ASSERT_EQ(net.sent.size(), 1u);
    const std::vector<std::uint8_t>& p = net.sent[0];
    ASSERT_EQ(p.size(), 48u);
    // The packet opens with its number in two bytes, low byte first. The name follows from byte 2
    // with two bytes a character, which puts the second letter at byte 4.
    EXPECT_EQ(p[0] | (p[1] << 8), 2004);
    EXPECT_EQ(p[2], 'M');
    EXPECT_EQ(p[4], 'i');
    // Race, class and gender go out counting from zero, but the untouched looks, at option 0, go
    // out as 1. The packet also puts the face before the hair, whereas the picker's attribute 3 is
    // the hair.
    const std::uint8_t want[] = {0, 0, 1, 1, 1, 1, 1, 0}; // race, class, gender, face, hair, hair colour, skin, extra
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p[36 + i], want[i]) << i;
    EXPECT_EQ(CharMakeMachine::changes, std::vector<int>{CHAR_STAGE_STATE_MAKE_REQUEST});
}

TEST_F(CharMakePartTest, ABadNameOrALostRequestLeavesTheStateAlone)
{
    Allow(1u << 0);
    rwstest::ReportCapture reports;
    Create(L"K");
    EXPECT_TRUE(net.sent.empty());
    EXPECT_NE(reports.Text().find("CHARACTER_TOO_SHORT_NAME"), std::string::npos);
    // The name is long enough this time, but the sender returns false. The state must not move to
    // REQUEST, where picks and further requests are ignored.
    net.refuse = true;
    Create(L"Kael");
    EXPECT_TRUE(CharMakeMachine::changes.empty());
    // The sender works again, so it is the REQUEST state that keeps a second request from going
    // out while one is pending.
    CharMakeMachine::state = CHAR_STAGE_STATE_MAKE_REQUEST;
    net.refuse = false;
    Create(L"Kael");
    EXPECT_TRUE(net.sent.empty());
}

TEST_F(CharMakePartTest, TheScreenClearsTheNameAndDragsThePreview)
{
    screen->GetNameInput()->SetText(L"Viejo");
    Enter(CHAR_STAGE_STATE_MAKE_ENTER);
    EXPECT_EQ(screen->GetInputText(), L"");
    EXPECT_TRUE(screen->IsShow());
    std::vector<std::pair<int, float>> lobby;
    // Declared after the list it fills, so the recorder is destroyed first.
    sltest::Recorder lobbyRecorder({&g_EventLobbyMessage});
    lobbyRecorder.onMessage = [&](RWS::CMsg& msg) {
        const auto* m = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
        lobby.emplace_back(m->byMessage, m->fValue);
    };
    CKey key;
    // The drag starts at x 300. Moving to 290 turns the preview by -10 * 1.5 = -15; the next move
    // changes only y and raises nothing; 280 gives another -15. That makes two messages of type
    // 17.
    key.m_fX = 300;
    screen->OnMouseDown(key);
    screen->OnMouseMove(0, 290, 0);
    screen->OnMouseMove(0, 290, 5);
    key.m_nID = 1;
    screen->OnMouseUp(key); // the right button does not end the drag
    screen->OnMouseMove(0, 280, 0);
    ASSERT_EQ(lobby.size(), 2u);
    EXPECT_EQ(lobby[0], std::make_pair(17, -15.0f));
    EXPECT_EQ(lobby[1], std::make_pair(17, -15.0f));
}

TEST_F(CharMakePartTest, TheWizardWalksItsFourStepsOverThePicker)
{
    // Must be set before Allow, whose enter message places the panel from this height.
    global->m_iClientHeight = 720;
    LoadTexts({{"DST_VUREVO", L"Vurevo"}});
    Allow(1u << 1);
    EXPECT_EQ(screen->GetStep(), 0);
    // The first step lists just the allowed races, so the Vurevo is option 0 here although its
    // race number is 1.
    EXPECT_EQ(screen->GetOptionCount(), 1);
    EXPECT_EQ(screen->GetSelectedOption(), 0);
    EXPECT_EQ(screen->GetOptionText(0)->GetText(), L"Vurevo");
    EXPECT_EQ(screen->GetWizardPanel()->GetPosition().top, 80);
    EXPECT_EQ(screen->GetNextButton()->GetPosition().left, 292);
    EXPECT_EQ(screen->GetNextButton()->GetPosition().top, 552);
    EXPECT_EQ(screen->GetBackButton()->GetPosition().top, 556);
    screen->OnClickSiguienteMovil(nullptr);
    EXPECT_EQ(screen->GetOptionCount(), 2);
    EXPECT_EQ(screen->GetRowCount(), 0); // no gender for the Vurevo

    // Entering again restarts the wizard at its first step and the choice at the human, so one
    // press of Next reaches the class step with a gender row.
    Allow((1u << 0) | (1u << 1));
    screen->OnClickSiguienteMovil(nullptr);
    EXPECT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(screen->GetRowName(0)->GetPosition().top, 80 + 298 + 14);
    screen->OnClickSiguienteMovil(nullptr);
    ASSERT_EQ(screen->GetRowCount(), 4);
    // Row n of this step shows attribute n + 3. The picker is changed behind the wizard's back, so
    // the rows must be refreshed by hand. Hair option 1 reads as 2 of 10 and turns the colour row
    // into a dash without arrows.
    picker->MovilElegir(3, 1);
    screen->RefrescarMovil();
    EXPECT_EQ(screen->GetRowValue(1)->GetText(), L"-");
    EXPECT_FALSE(screen->GetArrow(1, true)->IsVisible());
    EXPECT_EQ(screen->GetRowValue(0)->GetText(), L"2 / 10");
    picker->MovilElegir(6, 4);
    // The true arrow steps forward, from skin option 4 round to 0, shown as 1 of 5. The false
    // arrow steps back, from 0 round to 9, shown as 10 of 10.
    screen->OnClickFlechaMovil(screen->GetArrow(3, true));
    EXPECT_EQ(screen->GetRowValue(3)->GetText(), L"1 / 5");
    screen->OnClickFlechaMovil(screen->GetArrow(2, false));
    EXPECT_EQ(screen->GetRowValue(2)->GetText(), L"10 / 10");

    screen->OnClickSiguienteMovil(nullptr);
    EXPECT_EQ(screen->GetStep(), 3);
    screen->GetNameInput()->SetText(L"K");
    rwstest::ReportCapture reports;
    screen->OnClickSiguienteMovil(nullptr);
    EXPECT_NE(reports.Text().find("CHARACTER_TOO_SHORT_NAME"), std::string::npos);
    EXPECT_EQ(screen->GetStep(), 3);
    EXPECT_TRUE(net.sent.empty());
    // Three presses lead from step 3 to step 0 inside the wizard and ask for no state change; the
    // fourth, on the first step, leaves creation.
    for (int i = 0; i < 3; ++i)
        screen->OnClickAtrasMovil(nullptr);
    EXPECT_TRUE(CharMakeMachine::changes.empty());
    screen->OnClickAtrasMovil(nullptr);
    EXPECT_EQ(CharMakeMachine::changes, std::vector<int>{CHAR_STAGE_STATE_MAKE_EXIT});
}

TEST_F(CharMakePartTest, AShortScreenKeepsTheWizardEightPixelsDown)
{
    // The top margin has a lower bound: where 720 pixels gave 80, this height gives 8 and not a
    // negative position.
    global->m_iClientHeight = 540;
    Allow(1u << 0);
    EXPECT_EQ(screen->GetWizardPanel()->GetPosition().top, 8);
}

TEST_F(CharMakePartTest, TheExplanationPanelsFollowTheMakeMessage)
{
    LoadTexts({{"DST_LOBBY_GUMERI_EXPLAIN", L"Los gumeri[br]son fuertes"},
               {"DST_LOBBY_WONDER_GUMERI", L"Maravilla"},
               {"DST_GUMERI", L"Gumeri"},
               {"DST_FALCON_OLVRO", L"Olvro halc\u00F3n"}});
    Allow(1u << 2);
    picker->MovilElegir(1, 1);
    ASSERT_NE(screen->GetRaceExplain(), nullptr);
    EXPECT_EQ(screen->GetRaceExplain()->GetNameBox()->GetText(), L"Gumeri");
    EXPECT_EQ(screen->GetRaceExplain()->GetDescription(), L"Los gumeri[br]son fuertes");
    EXPECT_EQ(screen->GetClassExplain()->GetDescription(), L"Maravilla");
    // Class 9 has no explanation of its own. The panel reports it and shows the class's name text
    // instead of keeping the previous description. The message goes to the class panel alone, so
    // the race panel takes no part.
    SVyrEventCharMake odd{0, 9, 9, 1, 1, 1, 1, 0};
    RWS::CMsg msg(g_EventCharMake, &odd);
    rwstest::ReportCapture reports;
    screen->GetClassExplain()->HandleEvents(msg);
    EXPECT_NE(reports.Text().find("CClassExplainGui::HandleEvents Not defined: 9"), std::string::npos);
    EXPECT_EQ(screen->GetClassExplain()->GetDescription(), L"Olvro halc\u00F3n") << "class 9's name";
}

} // namespace
