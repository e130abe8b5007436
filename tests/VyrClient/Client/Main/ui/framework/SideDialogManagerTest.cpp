// The side dialog manager under the dialog manager: one side dialog shown at a
// time, the others set aside or minimised, every change told by its message.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"

namespace {

using dlgtest::PlainDialog;

// Puts five hidden plain dialogs under the side dialog manager and checks, through its calls and
// its messages, which one shows, which are set aside or minimised, and what is refused. SetUp must
// write the page before the dialogs load it, and create the dialog manager before anything can be
// registered. The recorder copies each side dialog message into heard, and Types reduces that list
// to the message bytes, so a test can compare a whole sequence at once. TearDown takes these apart
// in the reverse order.
class SideDialogManagerTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        dlgtest::WriteDialogPage("gui/Side.frm", 200, 120);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // These are the ids the tests can open. 509 is registered but is not among the defaults,
        // and 507 is left out so that a test can ask for an unknown id.
        for (int id : {500, 501, 504, 508, 509}) {
            PlainDialog* d = MakeDialog(("Side" + std::to_string(id)).c_str(), "gui\\Side.frm");
            d->Show(false);
            sides[id] = d;
            Sides()->RegistDialog(id, d, &PlainDialog::SwitchDialog);
        }
        // Made after the registrations, so heard holds what the test bodies cause and nothing from
        // the setup.
        messages = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSideDialog});
        messages->onMessage = [this](RWS::CMsg& msg) {
            // Copied by value, because the tests read the entries long after the send that carried
            // the payload has returned.
            heard.push_back(*static_cast<const SVyrEventSideDialog*>(msg.pData));
        };
    }
    void TearDown() override
    {
        // The recorder goes before the manager, so it is no longer listening while the manager is
        // destroyed.
        messages.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    static CSideDialogManager* Sides() { return CSideDialogManager::GetInstance(); }
    std::vector<std::uint8_t> Types() const
    {
        std::vector<std::uint8_t> out;
        for (const SVyrEventSideDialog& e : heard)
            out.push_back(e.byMessage);
        return out;
    }

    std::map<int, PlainDialog*> sides;
    std::unique_ptr<sltest::Recorder> messages;
    std::vector<SVyrEventSideDialog> heard;
};

TEST_F(SideDialogManagerTest, TheManagerIsDialogNineAndOneSideDialogShowsAtATime)
{
    EXPECT_EQ(CDialogManager::GetInstance()->GetDialog(9), Sides());
    EXPECT_EQ(sides[500]->GetRoot()->GetPriority(), 400);
    ASSERT_EQ(Sides()->OpenDialog(500, 1), 1);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_WINDOW_OPEN.wav");
    // The page is 200 wide and the view 1024, so the left edge stands at 824.
    EXPECT_EQ(sides[500]->GetPosition().left, 1024 - 200) << "at the right edge, below the anchor";
    EXPECT_EQ(sides[500]->GetPosition().top, Sides()->GetPosition().bottom);
    EXPECT_EQ(Sides()->OpenDialog(504, 0), 1);
    EXPECT_FALSE(sides[500]->IsShow());
    EXPECT_EQ(Sides()->GetPresentation(500), CSideDialogManager::SDPS_SETASIDE);
    EXPECT_TRUE(sides[504]->IsShow());
    // Back to the front without its switch callback; the other goes aside.
    const int switches = sides[500]->switches;
    EXPECT_EQ(Sides()->OpenDialog(500, 1), 1);
    EXPECT_EQ(sides[500]->switches, switches);
    EXPECT_TRUE(sides[500]->IsShow());
    EXPECT_EQ(Sides()->GetPresentation(504), CSideDialogManager::SDPS_SETASIDE);
    // Opening 500 and then 504 gives a 0 each, and bringing 500 back gives a 3. Setting the other
    // dialog aside adds no message of its own.
    EXPECT_EQ(Types(), (std::vector<std::uint8_t>{0, 0, 3}));
    EXPECT_EQ(heard[1].uiExData, 504u);
    // Already shown: refused, no sound.
    Logic_PlayGUISound("");
    EXPECT_EQ(Sides()->OpenDialog(500, 1), 0);
    EXPECT_EQ(Logic_GetLastGUISound(), "");
    EXPECT_EQ(Sides()->OpenDialog(507, 1), 0) << "nothing registers 507";
    // A set-aside dialog closes like a shown one; the shown one keeps its state.
    EXPECT_EQ(Sides()->CloseDialog(504, 0), 1);
    // -1 is the answer for a dialog that is not open, as distinct from one that is set aside or
    // minimised.
    EXPECT_EQ(Sides()->GetPresentation(504), -1);
    EXPECT_TRUE(Sides()->IsOpenDialog(500));
    EXPECT_EQ(Sides()->CloseDialog(504, 0), 0) << "not open any more";
}

TEST_F(SideDialogManagerTest, MinimiseMoveUnregisterAndRefusals)
{
    Sides()->OpenDialog(500, 0);
    // This sets 500 aside, so the anchor test further down has one set-aside and one minimised
    // dialog to move.
    Sides()->OpenDialog(501, 0);
    // The request goes out as message 2 and not as a call on the manager. 508 is registered but
    // not open, so the shown dialog must stay untouched.
    CVyrEventGenerator::SideDialogEvent(2, 508, 10, 0);
    EXPECT_EQ(Sides()->GetPresentation(501), CSideDialogManager::SDPS_SHOW) << "508 is not open";
    CVyrEventGenerator::SideDialogEvent(2, 501, 10, 0);
    EXPECT_EQ(Sides()->GetPresentation(501), CSideDialogManager::SDPS_MINIMIZE);
    // A minimised dialog still has a presentation, yet it does not count as open here; the two
    // questions are not interchangeable.
    EXPECT_FALSE(Sides()->IsOpenDialog(501));
    EXPECT_FALSE(sides[501]->IsShow());
    // Moving the anchor moves every open side dialog, set-aside ones too.
    Sides()->SetPosition(0, 300);
    for (int id : {500, 501})
        EXPECT_EQ(sides[id]->GetPosition().top, 300) << id;
    // A refusing switch callback changes nothing.
    sides[504]->refuse = true;
    EXPECT_EQ(Sides()->OpenDialog(504, 0), 0);
    EXPECT_EQ(Sides()->GetPresentation(504), -1);
    // Unregistering an id that is not open still tells the strip.
    heard.clear();
    Sides()->UnRegistDialog(508);
    EXPECT_EQ(Types(), (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(heard[0].uiExData, 508u);
    // After unregistering, the id is answered like one that was never registered.
    EXPECT_EQ(Sides()->OpenDialog(508, 0), 0);
}

TEST_F(SideDialogManagerTest, TheDialogManagerOpensClosesAndHoldsThemBack)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->OpenDefaultDialog();
    // Being open is enough here: three of the four are set aside, because each opening pushes the
    // one before it back.
    for (int id : {500, 501, 504, 508})
        EXPECT_NE(Sides()->GetPresentation(id), -1) << id;
    EXPECT_EQ(Sides()->GetPresentation(509), -1) << "509 is not a default";
    EXPECT_TRUE(sides[508]->IsShow()) << "the last one opened is shown";
    // Closing through the dialog manager reaches the set-aside dialogs as well as the shown one.
    dialogs->CloseAll();
    for (int id : {500, 501, 504, 508})
        EXPECT_EQ(Sides()->GetPresentation(id), -1) << id;
    // Narration: nothing opens; its end brings the quest tracker back.
    dialogs->OnMode(CDialogManager::DIALOGMODE_NARRATION);
    // Refused although 500 is registered and closed; the mode alone holds it back. The defaults
    // asked for next are held back too.
    EXPECT_EQ(Sides()->OpenDialog(500, 0), 0);
    Sides()->OpenDefaultDialog();
    EXPECT_EQ(Sides()->GetPresentation(500), -1);
    dialogs->OffMode();
    EXPECT_TRUE(Sides()->IsOpenDialog(504));
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_WINDOW_OPEN.wav");
}

} // namespace
