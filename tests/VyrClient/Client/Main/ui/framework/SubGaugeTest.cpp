// The sub gauges: the guard gauge's rise and its recovery's fall, with the
// width and texture range drawn, the casting gauges made and removed by their
// messages, and the RP gauge shown only while charging below the full stock.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/gauge/CCastGauge.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

namespace {

// Sends the game's own messages to the sub gauges, lets time pass in small steps and checks what
// the guard, casting and RP gauges then show. Send delivers a message and Run or Update moves the
// time on. The gauges' page must be written before they are created. Tests that need a character
// or its RP stock build an AvatarWorld of their own, and the last one also sets up a dialog
// manager with a status dialog to copy from.
class SubGaugeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteSubGauge("."));
        ASSERT_TRUE(gauges.Create());
    }
    void TearDown() override
    {
        gauges.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    template <class T>
    static void Send(RWS::CEventId& id, T payload)
    {
        // The message carries the address of this function's own copy, which is gone once Send
        // returns, so a receiver has to read it during the send.
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    void Run(float seconds)
    {
        // Cuts the time into steps of a hundredth of a second. Adding 0.5 rounds to the nearest
        // step, so that 0.15 gives 15 steps even if the product comes out slightly below 15.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i)
            gauges.Update(0.01f);
    }
    CSubGaugeGui gauges{"SubGaugeGui"};
};

TEST_F(SubGaugeTest, TheGuardRisesInAFifthOfASecondAndFallsOverItsCoolTime)
{
    EXPECT_EQ(gauges.GetGuardValue(), 0);
    // The first field tells whether the guard starts or ends, and the second is the cool time,
    // used at the end.
    Send(g_EventBlockingNfy, SQelEventBlockingNfy{1, 0});
    EXPECT_EQ(CSubGaugeGui::GetGuardGaugeState(), CSubGaugeGui::GUARD_GUARDING);
    Run(0.1f);
    // Half of the fifth of a second gives half of the full 300. The tolerance of 2 allows for the
    // sum of the float steps.
    EXPECT_NEAR(gauges.GetGuardValue(), 150, 2);
    // At a value of 150 the width is 60 * 150 / 300 = 30 and the left texture edge is 0.5, so the
    // part drawn keeps its scale and is not squeezed.
    EXPECT_EQ(gauges.GetGuardGauge().GetWidth(), 60 * gauges.GetGuardValue() / 300) << "grows from its left";
    EXPECT_NEAR(gauges.GetGuardGauge().GetDrawPlane().uvLeft, 1.0f - gauges.GetGuardValue() / 300.0f, 1e-3f)
        << "showing the right part of its image";
    Run(0.15f);
    // 0.25 seconds have passed, more than the rise needs, so the value must stop at 300.
    EXPECT_EQ(gauges.GetGuardValue(), 300);
    Run(2.0f);
    EXPECT_EQ(gauges.GetGuardValue(), 300) << "full until the guard ends";

    // A cool time of 3000 is three seconds here: after 1.5 seconds the value is back at half.
    Send(g_EventBlockingNfy, SQelEventBlockingNfy{0, 3000});
    EXPECT_EQ(CSubGaugeGui::GetGuardGaugeState(), CSubGaugeGui::GUARD_RECOVERING);
    Run(1.5f);
    EXPECT_NEAR(gauges.GetGuardValue(), 150, 2);
    // 3.02 seconds in all. The extra two steps cover rounding in the summed time, so the recovery
    // has certainly ended when it is checked.
    Run(1.52f);
    EXPECT_EQ(gauges.GetGuardValue(), 0);
    EXPECT_EQ(CSubGaugeGui::GetGuardGaugeState(), CSubGaugeGui::GUARD_NONE);
    EXPECT_FALSE(gauges.GetGuardMark()->IsVisible());
    EXPECT_EQ(gauges.GetGuardSound(), 0xFFFFFFFFu) << "the recovery's loop is stopped";
}

TEST_F(SubGaugeTest, CastingMessagesMakeOneGaugePerCharacterAndRemoveIt)
{
    dlgtest::AvatarWorld world;
    ASSERT_NE(world.avatar, nullptr);
    // The last field tells start from end: 1 makes the gauge, 0 further down removes it.
    const SQelEventSobCastingDirect start{world.avatar, 1, 1};
    Send(g_EventSobCastingDirect, start);
    Send(g_EventSobCastingDirect, start);
    EXPECT_EQ(gauges.GetCastGauges().size(), 1u) << "a second start for the same character is ignored";
    // The gauge stays in the list while its bar is hidden, so being off the view does not end a
    // cast.
    gauges.Update(0.1f);
    EXPECT_FALSE(gauges.GetCastGauges().begin()->second->GetBar()->IsVisible()) << "no camera: off the view";
    // The deletion of some other character, known by its serial number, must leave this gauge
    // alone.
    Send(g_EventCharObjDelete, std::uint32_t{999});
    EXPECT_EQ(gauges.GetCastGauges().size(), 1u);
    Send(g_EventSobCastingDirect, SQelEventSobCastingDirect{world.avatar, 1, 0});
    EXPECT_TRUE(gauges.GetCastGauges().empty());
    // Made again so that the second way out, the character's deletion without an end of the cast,
    // can be tested.
    Send(g_EventSobCastingDirect, start);
    Send(g_EventCharObjDelete, world.avatar->GetSerialID());
    EXPECT_TRUE(gauges.GetCastGauges().empty()) << "the character went";
}

TEST_F(SubGaugeTest, TheRPGaugeShowsWhileChargingBelowTheFullStock)
{
    dlgtest::AvatarWorld world;
    world.slGlobal.GetAvatarInfo()->byMaxRpStock = 5;
    // 2 of 5, so there is room to charge when the charging message arrives.
    world.slGlobal.SetRpStock(2);
    gui::CComponent* bar = gauges.GetComponent("pgbRPGauge");
    // The stock of 3 is below the full 5, so the missing charge is the one thing that keeps the
    // bar hidden.
    Send(g_EventUpdateRpStock, SVyrEventUpdateRpStock{70, 3, 5, false});
    EXPECT_FALSE(bar->IsVisible()) << "not charging";
    Send(g_EventChargingNfy, SQelEventChargingNfy{1});
    EXPECT_TRUE(bar->IsVisible());
    Send(g_EventUpdateRpStock, SVyrEventUpdateRpStock{70, 5, 5, false});
    EXPECT_FALSE(bar->IsVisible()) << "full";
    // No new charging message was sent. The bar returns because the charge was remembered while
    // the full stock hid it.
    Send(g_EventUpdateRpStock, SVyrEventUpdateRpStock{70, 4, 5, false});
    EXPECT_TRUE(bar->IsVisible());
    // The stock is still 4 of 5, so it is the revival that takes the bar away.
    Send(g_EventSobRevivalNotify, 0);
    EXPECT_FALSE(bar->IsVisible());
}

// While charging, the bar takes its range and fill from the status dialog's own RP gauge.
TEST_F(SubGaugeTest, TheChargingBarCopiesTheStatusDialogsRPGauge)
{
    dlgtest::AvatarWorld world;
    world.slGlobal.GetAvatarInfo()->byMaxRpStock = 5;
    world.slGlobal.SetRpStock(2);
    vyr_guiscript::GuiScriptWriter page;
    page.Block("dialog", "dlgMain").Rect(0, 0, 300, 100).Child("progressbar", "pgbRP").Rect(100, 58, 100, 8);
    ASSERT_TRUE(page.Write("gui/Status.frm"));
    // The fixture does not make a dialog manager; this test needs one because the gauge finds the
    // status dialog through it.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    dlgtest::PlainDialog* status = MakeDialog("Status", "gui\\Status.frm");
    // The status dialog has to be registered as dialog 1 for the charging bar to find it.
    CDialogManager::GetInstance()->RegistDialog(1, status, &dlgtest::PlainDialog::SwitchDialog);
    auto* source = dynamic_cast<gui::CProgressBar*>(status->GetComponent("pgbRP"));
    ASSERT_NE(source, nullptr);
    // Values set directly on the source bar, with no RP message sent, so the figures below can
    // come from nowhere but the copy.
    source->SetRange(0, 200);
    source->SetPos(150);
    auto* bar = dynamic_cast<gui::CProgressBar*>(gauges.GetComponent("pgbRPGauge"));
    ASSERT_NE(bar, nullptr);
    Send(g_EventChargingNfy, SQelEventChargingNfy{1});
    gauges.Update(0.1f);
    // Started at -1 so that a range that was not filled in fails the checks.
    int low = -1, high = -1;
    bar->GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 200);
    EXPECT_EQ(bar->GetPos(), 150);
    // Again no message: the next Update alone must bring the new value over.
    source->SetPos(60);
    gauges.Update(0.1f);
    EXPECT_EQ(bar->GetPos(), 60) << "followed every frame";
    // Unregistered before the manager goes, and both before the fixture removes the dialog.
    CDialogManager::GetInstance()->UnRegistDialog(1);
    CDialogManager::DestoryInstance();
}

} // namespace
