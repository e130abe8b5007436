// A party member's gauge: the member's LP and EP values move its bars, the
// warning and the knocked-down state, and only its own member's values count.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberBuffGui.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "gui/core/CKey.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/StatusScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"

namespace {

// Tests one member's gauge by sending the events the simulation would send and reading back its
// bars, name, level, state flags, tooltip and messages. SetUp makes a gauge bound to kMember, and
// events carrying kOther check that it ignores other members' values. Most tests are tables whose
// rows run in order on that same gauge, so what one row leaves behind is often what the next one
// expects. Tests that need the dialog manager, the tooltip manager or a packet generator create it
// themselves and take it away again before they end.
class PartyMemberTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The page has to be on disk before Create, which builds the gauge from it.
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WritePartyMember("."));
        gauge = std::make_unique<CPartyMemberGui>();
        ASSERT_TRUE(gauge->Create(kMember, L"Bo", 1));
    }
    void TearDown() override
    {
        // The gauge goes while the GUI set up by the base fixture is still there, since its
        // widgets belong to that GUI.
        gauge.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Pairs the bar's position with its upper limit, so a row can check both the value and the
    // maximum, as in {40, 80}; the lower limit is dropped.
    static std::pair<int, int> Bar(gui::CProgressBar* bar)
    {
        int low = 0, high = 0;
        bar->GetRange(low, high);
        return {bar->GetPos(), high};
    }

    static constexpr std::uint32_t kMember = 0x510, kOther = 0x511;
    std::unique_ptr<CPartyMemberGui> gauge;
};

TEST_F(PartyMemberTest, TheMembersLpAndEpMoveItsGauge)
{
    struct Step {
        std::int32_t type;
        std::uint32_t handle;
        std::uint32_t value;
        std::int32_t maximum;
        std::pair<int, int> lp, ep;
        bool warning, knockedDown;
    };
    // Each row expects the state after all the rows before it. The warning is on at 29 of 100 and
    // off at 30, and at 0 it gives way to the knocked-down state. Life of 60 of 120 clears that
    // state again. An LP of 5 for the other member would raise the warning if it were taken, and
    // an EP of 0 knocks nobody down.
    const Step steps[] = {
        {PARTY_VALUE_LP, kMember, 100, 100, {100, 100}, {0, 100}, false, false},
        {PARTY_VALUE_EP, kMember, 40, 80, {100, 100}, {40, 80}, false, false},
        {PARTY_VALUE_LP, kMember, 29, 100, {29, 100}, {40, 80}, true, false},
        {PARTY_VALUE_LP, kMember, 30, 100, {30, 100}, {40, 80}, false, false},
        {PARTY_VALUE_LP, kOther, 5, 100, {30, 100}, {40, 80}, false, false},
        {PARTY_VALUE_EP, kOther, 1, 80, {30, 100}, {40, 80}, false, false},
        {PARTY_VALUE_LP, kMember, 10, 100, {10, 100}, {40, 80}, true, false},
        {PARTY_VALUE_LP, kMember, 0, 100, {0, 100}, {40, 80}, false, true},
        {PARTY_VALUE_LP, kMember, 60, 120, {60, 120}, {40, 80}, false, false},
        {PARTY_VALUE_EP, kMember, 0, 90, {60, 120}, {0, 90}, false, false},
    };
    for (const Step& s : steps) {
        CQelSLEventGenerator::PartyUpdateValue(s.type, s.handle, s.value, s.maximum);
        const std::string at = std::to_string(s.type) + " " + std::to_string(s.handle) + " " + std::to_string(s.value);
        EXPECT_EQ(Bar(gauge->GetLpGauge()), s.lp) << at;
        EXPECT_EQ(Bar(gauge->GetEpGauge()), s.ep) << at;
        EXPECT_EQ(gauge->IsWarning(), s.warning) << at;
        // The state is a set of bits, so only the one in question is masked out and other flags
        // cannot disturb the check.
        EXPECT_EQ((gauge->GetState() & CPartyMemberGui::STATE_KNOCKDOWN) != 0, s.knockedDown) << at;
    }
}

TEST_F(PartyMemberTest, LeaderLevelAndRenameFollowTheirMessages)
{
    EXPECT_EQ(gauge->GetNameBox()->GetText(), L"Bo");
    struct Step {
        std::int32_t type;
        std::uint32_t handle;
        std::uint32_t value;
        unsigned int colour;
        bool leader;
        const wchar_t* level;
    };
    // Leadership is exclusive: when the other member becomes leader, this gauge loses its flag and
    // its name colour. A level is personal, so the other member's 40 leaves the 12 in place.
    const Step steps[] = {
        {PARTY_VALUE_LEADER, kMember, 0, CPartyMemberGui::kLeaderNameColor, true, L""},
        {PARTY_VALUE_LEVEL, kMember, 12, CPartyMemberGui::kLeaderNameColor, true, L"12"},
        {PARTY_VALUE_LEVEL, kOther, 40, CPartyMemberGui::kLeaderNameColor, true, L"12"},
        {PARTY_VALUE_LEADER, kOther, 0, CPartyMemberGui::kNameColor, false, L"12"},
    };
    for (const Step& s : steps) {
        CQelSLEventGenerator::PartyUpdateValue(s.type, s.handle, s.value, 0);
        EXPECT_EQ(gauge->GetNameBox()->GetTextColor(), s.colour) << s.type;
        EXPECT_EQ((gauge->GetState() & CPartyMemberGui::STATE_LEADER) != 0, s.leader) << s.type;
        EXPECT_EQ(gauge->GetLevelBox()->GetText(), s.level) << s.type;
    }
    CQelSLEventGenerator::ChangeCharName(kMember, L"Bea", L"bO");
    EXPECT_EQ(gauge->GetNameBox()->GetText(), L"Bea") << "the old name matches regardless of case";
}

} // namespace

// The leader's menu for this member (popup place 31): changing the leader and
// kicking out ask the server about this member only.
TEST_F(PartyMemberTest, TheLeadersMenuAsksAboutItsOwnMember)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    struct Row {
        int place;
        std::uint32_t serial;
        int work;
        std::uint16_t opcode; // 0: nothing sent
    };
    // Work 14 and 15 send a packet only with place 31 and this member's serial. The last three
    // rows each change one thing, the place, the member or the work, and expect nothing to be
    // sent.
    const Row rows[] = {
        {31, kMember, 14, 4076}, {31, kMember, 15, 4075}, {30, kMember, 14, 0},
        {31, kOther, 15, 0},     {31, kMember, 13, 0},
    };
    for (const Row& r : rows) {
        // Emptied for each row, so the size checked below counts this row's packets alone and
        // index 0 is its first.
        sender.packets.clear();
        CVyrEventGenerator::IconPopupResult(r.serial, r.place, 0, r.work);
        ASSERT_EQ(sender.packets.size(), r.opcode ? 1u : 0u) << r.place << " " << r.work;
        if (r.opcode) {
            EXPECT_EQ(sender.Opcode(0), r.opcode);
            std::uint32_t asked = 0;
            // The member's serial follows the two-byte opcode. Copying it out avoids reading a
            // 32-bit value through a pointer that may not be aligned.
            std::memcpy(&asked, sender.packets[0].data() + 2, 4);
            EXPECT_EQ(asked, kMember);
        }
    }
    // The generator is a local of this test, so the global pointer must not keep it.
    global->SetGamePacketGenerator(nullptr);
}

namespace {

// The pointer over the gauge of a knocked-down member shows "DST_KNOCKDOWN"; the tooltip goes when the
// member stands again, when the pointer leaves, and with the gauge.
TEST_F(PartyMemberTest, AKnockedDownMembersGaugeSaysSoUnderThePointer)
{
    LoadTexts({{"DST_KNOCKDOWN", L"Derribado"}});
    // The gauge shows its tooltip through this manager, so it has to exist before the first hover.
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    gui::CComponent* root = gauge->GetRoot();
    const auto hover = [root] { root->SigMouseMove().Call(0, 5, 5); };
    // Checks the requesting GUI as well as the kind of window, so a plain text tooltip asked for
    // by another GUI does not count as the gauge's.
    const auto shown = [info] {
        return info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_JUST_WTEXT && info->GetRequestGui() == 11;
    };
    // The acts are plain function pointers, so their lambdas capture nothing and are handed the
    // gauge and its root. Destroying the gauge must stay the last row, because the earlier ones
    // still hover over its root.
    const struct {
        const char* what;
        void (*act)(CPartyMemberGui&, gui::CComponent*);
        bool knockedDown; // before the act
        bool tooltip;     // after it
    } rows[] = {
        {"a member standing", [](CPartyMemberGui&, gui::CComponent*) {}, false, false},
        {"a member knocked down", [](CPartyMemberGui&, gui::CComponent*) {}, true, true},
        {"the member stands again",
         [](CPartyMemberGui&, gui::CComponent*) { CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LP, kMember, 1, 100); },
         true, false},
        {"the pointer leaves", [](CPartyMemberGui&, gui::CComponent* r) { r->SigMouseLeave().Call(r); }, true, false},
        {"the gauge is destroyed", [](CPartyMemberGui& g, gui::CComponent*) { g.Destroy(); }, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // An LP of 0 knocks the member down and 50 puts it back on its feet, so each row sets its
        // own starting state whatever the one before left.
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LP, kMember, r.knockedDown ? 0 : 50, 100);
        hover();
        // Checked before the act too, which proves that the tooltip was there to be taken away.
        EXPECT_EQ(shown(), r.knockedDown);
        r.act(*gauge, root);
        EXPECT_EQ(shown(), r.tooltip);
    }
    CInfoWndManager::DeleteInstance();
}

// A left click on the gauge targets the member and makes it the community target in place of another,
// but not while the target gauge is open; a skill waiting for its target is used on the member.
TEST_F(PartyMemberTest, ALeftClickSelectsTheMemberAndTakesAWaitingSkill)
{
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    dlgtest::PlainDialog targetGauge("TargetGauge");
    // The page must be written before Create reads it. The plain dialog stands in for the target
    // gauge under id 16, the id whose open state the click depends on.
    dlgtest::WriteDialogPage("gui\\Plain.frm", 100, 40);
    ASSERT_EQ(targetGauge.Create(), 1);
    CDialogManager::GetInstance()->RegistDialog(16, &targetGauge, &dlgtest::PlainDialog::SwitchDialog);
    targetGauge.Show(false);
    // With the other member as community target, a click releases it once and selects this member
    // once. With the target gauge open the release still happens but no selection follows. If the
    // member is already the target, neither message is sent.
    const struct {
        const char* what;
        std::uint32_t communityTarget;
        bool targetGaugeOpen;
        bool skillWaiting;
        int releases, selects;
    } rows[] = {
        {"no community target", 0xFFFFFFFF, false, false, 0, 1},
        {"another community target", kOther, false, false, 1, 1},
        {"the member already", kMember, false, false, 0, 0},
        {"the target gauge open", kOther, true, false, 1, 0},
        {"a skill waiting", 0xFFFFFFFF, false, true, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Made anew for each row, so its counts start from zero.
        sltest::Recorder heard({&g_EventCommuTargetRelease, &g_EventCommuTargetSelect});
        global->m_hCommuTargetSerial = r.communityTarget;
        if (r.targetGaugeOpen)
            CDialogManager::GetInstance()->OpenDialog(16);
        if (r.skillWaiting)
            CQelSLEventGenerator::ActionSkillSelectMode(true, 0x777);
        // Key id 0 is the left button. The press and the release are both sent, as a real click
        // would do.
        CKey key;
        key.m_nID = 0;
        gauge->GetRoot()->SigMouseDown().Call(key);
        gauge->GetRoot()->SigMouseUp().Call(key);
        EXPECT_EQ(heard.Count(g_EventCommuTargetRelease), r.releases);
        EXPECT_EQ(heard.Count(g_EventCommuTargetSelect), r.selects);
        EXPECT_FALSE(CQelSLGlobal::IsSkillSelectMode()) << "the select mode ends";
        CDialogManager::GetInstance()->CloseDialog(16);
    }
    global->m_hCommuTargetSerial = 0xFFFFFFFF;
    // The manager holds a pointer to this local dialog, so both are ended here, before the dialog
    // goes out of scope.
    targetGauge.Destroy();
    CDialogManager::DestoryInstance();
}

// The gauge stands at half again its size: its reported height and its buff row follow the scale, and
// it keeps under the party menu's left edge when that moves.
TEST_F(PartyMemberTest, TheGaugeIsScaledAndFollowsThePartyMenu)
{
    gui::CComponent* root = gauge->GetRoot();
    EXPECT_FLOAT_EQ(root->m_fEscala, 1.5f);
    // The scale applies to the root's height and the 32 is taken off afterwards, unscaled: a root
    // 100 high would report 150 - 32 = 118.
    EXPECT_EQ(gauge->GetHeight(), static_cast<int>(root->GetHeight() * 1.5f) - 32);
    gauge->SetPosition(0, 200);
    const CRectangle screen = root->GetScreenRect();
    // The buff row starts at the scaled right edge. With the unscaled width it would lie over the
    // last third of the gauge.
    EXPECT_EQ(gauge->GetBuffRow()->GetBuffPosition().left,
              screen.left + static_cast<int>(root->GetWidth() * 1.5f));

    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    dlgtest::PlainDialog menu("PartyMenuGui");
    dlgtest::WriteDialogPage("gui\\Plain.frm", 100, 20);
    ASSERT_EQ(menu.Create(), 1);
    // Registered under id 11, where the gauge looks for the party menu whose left edge it follows.
    CDialogManager::GetInstance()->RegistDialog(11, &menu, &dlgtest::PlainDialog::SwitchDialog);
    menu.SetPosition(140, 228);
    // The gauge follows in its update, not when the menu moves. Only the left edge is taken over,
    // so it goes to 140 while its top stays at 200 and not at the menu's 228.
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_EQ(gauge->GetPosition().left, 140);
    EXPECT_EQ(gauge->GetPosition().top, 200) << "the gauge keeps its row";
    menu.Destroy();
    CDialogManager::DestoryInstance();
}

// A buff change for a member the avatar's party does not hold is reported as an assertion and shows nothing.
TEST_F(PartyMemberTest, ABuffChangeOfAMemberThePartyLacksIsAssertedOnTheDebugStream)
{
    // The capture has to be in place before the message is sent, or the report would be missed.
    rwstest::ReportCapture reports;
    SQelEventSobInfoUpdate update{};
    // SetUp creates the gauge directly and never adds kMember to the avatar's party, so the gauge
    // recognises the handle but the party has no such member.
    update.hSerialId = kMember;
    update.uiUpdateType = 0x400;
    RWS::CMsg msg(g_EventSobInfoUpdate, &update);
    RWS::_SendMsg(msg);
    EXPECT_NE(reports.Text().find("[ASSERT] CPartyMemberBuffGui::HandleEvents, Not exist party member of handle : " +
                                  std::to_string(kMember)),
              std::string::npos)
        << reports.Text();
}

} // namespace
