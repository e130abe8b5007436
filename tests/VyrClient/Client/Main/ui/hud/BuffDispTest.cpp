// The buff bars: each buff finds its bar by type and blessing, its time text
// rounds up to whole seconds, minutes and hours, two clicks on the HP panel's
// bar drop a blessing, and a hover opens the tooltip of a filled slot only.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispBar.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Client/Main/ui/hud/buff/CSobBuff.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <iterator>

namespace {

// Joins a world whose avatar has serial 70, a recorder for the packets sent, and a display created
// with the id 1. That id comes back as the owner of the tooltips the display requests.
class BuffDispTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        CInfoWndManager::CreateInstance();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The global only points at the fixture's generator, so TearDown has to clear it before
        // the fixture is gone.
        global->SetGamePacketGenerator(&game);
        world = std::make_unique<dlgtest::AvatarWorld>();
        display.Create(7, CBuffDispGui::ICONSIZE_NORMAL, 5, 5, 1, CBuffDispGui::ORIGIN_SOB);
        display.Show(true);
    }
    void TearDown() override
    {
        // The display shows buffs that belong to the world, so it is destroyed before the world is
        // released.
        display.Destroy();
        world.reset();
        global->SetGamePacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // A buff of the avatar with its type and blessing, `keep` s long with `remain` s left.
    CQelSobBuff* Add(std::uint8_t index, std::uint8_t type, bool blessing, float keep = 0.0f, float remain = 0.0f)
    {
        // The event takes milliseconds: 59.5 s left is passed as 59500. No table record is given,
        // so the fields that choose the bar are filled in by hand below.
        CQelSLEventGenerator::SobBuffAdd(70, index, type, 1000 + index, static_cast<std::uint32_t>(remain * 1000),
                                         static_cast<std::uint32_t>(keep * 1000), nullptr);
        CQelBuffContainer& buffs = *world->avatar->GetBuffContainer();
        // The new buff is the last in the container, so its iterator is the one before the end.
        CQelSobBuff* buff = *std::prev(buffs.GetEndBuff());
        auto* attr = static_cast<CQelSobBuffAttr*>(buff->GetSobAttr());
        attr->m_byBuffType = type;
        attr->m_bBlessing = blessing ? 1 : 0;
        // Each index gets a table index of its own, such as 1004 for buff 4, which the drop packet
        // is later checked against.
        attr->m_sSkillTbl.tblidx = 1000 + index;
        return buff;
    }
    std::wstring Time(int bar, int slot)
    {
        // A hidden box may still hold an old text, so visibility is asked first.
        gui::CStaticBox* text = display.GetBar(bar)->GetTimeText(slot);
        return text->IsVisible() ? text->GetText() : L"(hidden)";
    }
    int Drops() const
    {
        int n = 0;
        // The first two bytes are the packet's number, low byte first: 0xD5 and 0x0F make 4053.
        // The shift binds tighter than the or, and the size test keeps short packets from being
        // read past their end.
        for (const auto& p : sender.packets)
            n += p.size() >= 2 && (p[0] | p[1] << 8) == 4053;
        return n;
    }
    // The points are the bar's own, not the screen's: (10, 10) is inside slot 0 wherever the bar
    // stands.
    static CKey At(int x, int y)
    {
        CKey key;
        key.m_fX = static_cast<float>(x);
        key.m_fY = static_cast<float>(y);
        return key;
    }

    // Declared before the generator that keeps its address. Members are destroyed in reverse
    // order, so the sender outlives both the generator and the display.
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CBuffDispGui display;
};

TEST_F(BuffDispTest, EachBuffTakesItsBarAndTheBarsStackUnderEachOther)
{
    // Type 0 goes to bar 0 as a blessing and to bar 1 otherwise; type 1 goes to bar 2. Bar 1 thus
    // counts buff 2 as slot 0, buff 4 as slot 1 and buff 5 as slot 2.
    Add(1, 0, true);
    Add(2, 0, false);
    Add(3, 1, false);
    Add(4, 7, false); // a kind without a bar still takes an index of bar 1
    Add(5, 0, false);
    display.SetBuffAll(70);
    EXPECT_TRUE(display.IsRegistered());
    EXPECT_EQ(display.GetIconSize(), 36) << "whatever size the owner asked";
    EXPECT_EQ(display.GetBar(0)->GetBuff(0)->GetType(), CBuff::TYPE_SKILL);
    EXPECT_TRUE(display.GetBar(0)->GetBuff(1)->IsEmpty());
    EXPECT_EQ(display.GetBar(1)->GetBuff(0)->GetType(), CBuff::TYPE_SKILL);
    EXPECT_TRUE(display.GetBar(1)->GetBuff(1)->IsEmpty()) << "the gap of the unknown kind";
    EXPECT_EQ(static_cast<CSobBuff*>(display.GetBar(1)->GetBuff(2))->GetBuff()->GetBuffIndex(), 5);
    EXPECT_EQ(display.GetBar(2)->GetBuff(0)->GetType(), CBuff::TYPE_ITEM);

    // Beside a 300-wide owner at (5, 0): all three bars, one under the other.
    display.SetMove(CRectangle(5, 0, 305, 120));
    const CRectangle first = display.GetBar(0)->GetDialog()->GetScreenRect();
    // The bars start 5 beyond the owner's right edge, 305 + 5, and 5 below its top.
    EXPECT_EQ(first.left, 310);
    EXPECT_EQ(first.top, 5);
    EXPECT_EQ(display.GetBar(0)->GetPerRow(), 3) << "no neighbour registered: at least three";
    // A slot is 39 wide and a row 37 high for an icon of 36, so three slots make 117.
    EXPECT_EQ(first.GetWidth(), 3 * 39);
    EXPECT_EQ(first.GetHeight(), 37);
    // The first bar ends at 5 + 37 = 42, so the second starts at 43.
    EXPECT_EQ(display.GetBar(1)->GetDialog()->GetScreenRect().top, first.bottom + 1);
    CBuff& third = *display.GetBar(1)->GetBuff(2);
    EXPECT_EQ(third.GetRect().left, 2 * 39);
    EXPECT_EQ(third.GetIconSurface().GetRect().left, 310 + 78) << "icons drawn at screen positions";

    // An NPC's serial empties every bar; an unknown serial changes nothing.
    display.SetBuffAll(12345);
    EXPECT_TRUE(display.IsRegistered());
    // This NPC exists but has no buffs, unlike serial 12345, which finds no object and so leaves
    // the avatar registered.
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 90, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(npc, nullptr);
    display.SetBuffAll(90);
    EXPECT_FALSE(display.IsRegistered());
    EXPECT_TRUE(display.GetBar(0)->GetBuff(0)->IsEmpty());
    EXPECT_TRUE(display.GetBar(2)->GetBuff(0)->IsEmpty());
}

TEST_F(BuffDispTest, SeventeenBlessingsShowSixteenAndWarnOnce)
{
    for (int i = 0; i < 17; ++i)
        Add(static_cast<std::uint8_t>(i), 0, true);
    // Capturing starts after the buffs are added, so only what SetBuffAll reports is collected.
    rwstest::ReportCapture reports;
    display.SetBuffAll(70);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(display.GetBar(0)->GetBuff(i)->IsEmpty()) << i;
    const std::string said = reports.Text();
    // Slots run from 0 to 15; the buff that would take slot 16 is reported and left out.
    EXPECT_NE(said.find("Invalid buff index, max count : 16, current index : 16"), std::string::npos) << said;
    // Four rows of 3 per row hold 12; the bar's height counts the used rows.
    display.SetMove(CRectangle(5, 0, 305, 120));
    // Five full rows hold 15 and the last icon opens a sixth, so the bar is 222 high.
    EXPECT_EQ(display.GetBar(0)->GetDialog()->GetHeight(), 6 * 37) << "16 icons, 3 a row: six rows";
}

TEST_F(BuffDispTest, TheTimeTextRoundsUpToWholeSecondsMinutesAndHours)
{
    // Only the seconds are rounded up; minutes and hours are then cut down. 59.5 s becomes 60 and
    // reads 1m, while 3599 s is 59 minutes and 59 seconds and reads 59m. A keep time of 0 shows no
    // text.
    const struct {
        float keep, remain;
        const wchar_t* text;
    } rows[] = {
        {10.0f, 0.2f, L"1"},        {100.0f, 59.5f, L"1m"},    {7200.0f, 3600.0f, L"1h"},
        {7200.0f, 3599.0f, L"59m"}, {0.0f, 0.0f, L"(hidden)"},
    };
    // All are plain skill buffs, so row i lands in slot i of bar 1.
    for (std::uint8_t i = 0; i < std::size(rows); ++i)
        Add(i, 0, false, rows[i].keep, rows[i].remain);
    display.SetBuffAll(70);
    // A step of 0 refreshes the texts without using up any time.
    display.Update(0.0f);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
        EXPECT_EQ(Time(1, i), rows[i].text) << i;
    // A buff run out shows 0; an empty slot shows nothing.
    CQelSobIcon* icon = static_cast<CSobBuff*>(display.GetBar(1)->GetBuff(0))->GetBuff()->GetIcon();
    // Ten of ten seconds have passed, so nothing is left; the slot still holds its buff and reads
    // 0.
    icon->SetIconState(icon->GetIconState(), 10.0f, 10.0f);
    display.Update(0.0f);
    EXPECT_EQ(Time(1, 0), L"0");
    EXPECT_EQ(Time(1, 7), L"(hidden)");

    // Hidden, or with nothing registered, the bars do not update.
    display.Show(false);
    // 70 s would be left now, which would read 1m; the old 0 shows that the update was skipped.
    icon->SetIconState(icon->GetIconState(), 100.0f, 30.0f);
    display.Update(0.0f);
    EXPECT_EQ(Time(1, 0), L"0");
}

TEST_F(BuffDispTest, TwoClicksOnABlessingDropItAndLeavingForgetsTheFirst)
{
    Add(4, 0, true, 30.0f, 20.0f);
    Add(5, 0, false, 30.0f, 20.0f);
    display.SetBuffAll(70);
    display.SetMove(CRectangle(5, 0, 305, 120));
    CBuffDispBar& bar = *display.GetBar(0);
    // The first click only marks the slot; the request goes out on a second click on the slot
    // already marked.
    bar.OnMouseDown(At(10, 10));
    EXPECT_EQ(bar.GetSelectedIndex(), 0);
    EXPECT_EQ(Drops(), 0);
    // Another point of the same 39-wide slot, so the two clicks need not hit the same pixel.
    bar.OnMouseDown(At(12, 12));
    ASSERT_EQ(Drops(), 1);
    const auto& body = sender.packets.back();
    ASSERT_EQ(body.size(), 8u);
    EXPECT_EQ(body[2], 4) << "the buff index";
    EXPECT_EQ(body[3], 0) << "a skill buff";
    // Low byte first again: 0xEC and 0x03 make 1004.
    EXPECT_EQ(body[4] | body[5] << 8, 1004) << "its table index";
    EXPECT_EQ(bar.GetSelectedIndex(), -1) << "the request clears the selection";
    bar.OnMouseDown(At(12, 12));
    EXPECT_EQ(Drops(), 1) << "a third click only selects";
    // The third click had marked the slot. Without this reset the next click would count as its
    // second and send another request.
    bar.OnMouseLeave(nullptr);
    EXPECT_EQ(bar.GetSelectedIndex(), -1);
    bar.OnMouseDown(At(10, 10));
    EXPECT_EQ(Drops(), 1) << "one click after leaving only selects";

    // A buff that is no blessing never goes, however often it is clicked.
    CBuffDispBar& skills = *display.GetBar(1);
    // Bar 1 holds the buff that is no blessing; three clicks would be enough for a request if the
    // kind were not checked.
    for (int i = 0; i < 3; ++i)
        skills.OnMouseDown(At(10, 10));
    EXPECT_EQ(Drops(), 1);

    // Only the HP panel's bars take clicks.
    CBuffDispGui target;
    // The id is 16 here instead of 1. The clicks go through the dialog's signal, not straight to
    // OnMouseDown, because the point is whether the bar listens to it at all.
    target.Create(7, CBuffDispGui::ICONSIZE_NORMAL, 0, 0, 16, CBuffDispGui::ORIGIN_SOB);
    target.SetBuffAll(70);
    target.GetBar(0)->GetDialog()->SigMouseDown().Call(At(10, 10));
    target.GetBar(0)->GetDialog()->SigMouseDown().Call(At(10, 10));
    EXPECT_EQ(Drops(), 1);
}

TEST_F(BuffDispTest, AHoverOpensTheSlotsTooltipAndAnEmptySlotKeepsItOpen)
{
    Add(1, 0, true, 30.0f, 20.0f);
    display.SetBuffAll(70);
    display.SetMove(CRectangle(5, 0, 305, 120));
    CBuffDispBar& bar = *display.GetBar(0);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The tooltip is requested with page 10 and the id 1 that the display was created with.
    bar.OnMouseMove(0, 10, 10);
    EXPECT_EQ(bar.GetTooltipIndex(), 0);
    EXPECT_EQ(info->GetInfoWndState(), 10);
    EXPECT_EQ(info->GetRequestGui(), 1);
    // 50 / 39 gives slot 1, which is empty; the tooltip of slot 0 stays open.
    bar.OnMouseMove(0, 50, 10);
    EXPECT_EQ(bar.GetTooltipIndex(), 0) << "an empty slot changes nothing";
    EXPECT_EQ(info->GetRequestGui(), 1);
    // Outside every slot the tooltip closes, and the owner reads 255 when nobody holds the window.
    bar.OnMouseMove(0, 500, 500);
    EXPECT_EQ(bar.GetTooltipIndex(), -1);
    EXPECT_EQ(info->GetRequestGui(), 255);

    // Hiding the display closes its tooltip.
    bar.OnMouseMove(0, 10, 10);
    // The bar gets no further mouse move once hidden, so hiding has to close the tooltip itself.
    display.Show(false);
    EXPECT_EQ(info->GetRequestGui(), 255);
    EXPECT_EQ(bar.GetTooltipIndex(), -1);
}

TEST_F(BuffDispTest, AFakeBuffRunsOnItsRecordsTimeAndAnInactiveOneIsGreyed)
{
    CBuffDispGui party;
    party.Create(7, CBuffDispGui::ICONSIZE_SMALL, 0, 0, 11, CBuffDispGui::ORIGIN_FAKE);
    party.Show(true);
    // The bar keeps reading this record, so a later change to it shows on the next update. The
    // record has to live as long as its slot is filled.
    sQelFakeBuff record;
    record.bySource = 0;
    record.fKeepTime = 90.0f;
    record.fTime = 29.5f;
    CBuffDispBar& bar = *party.GetBar(1);
    bar.SetBuff(&record, CBuff::TYPE_SKILL, 0);
    bar.Update(0.0f);
    // 90 - 29.5 = 60.5 s left, rounded up to 61, which reads 1m.
    EXPECT_EQ(bar.GetBuff(0)->GetRestante(), 60.5f);
    EXPECT_EQ(bar.GetTimeText(0)->GetText(), L"1m");
    EXPECT_FALSE(bar.GetBuff(0)->GetDisableSurface().IsShow());
    EXPECT_TRUE(bar.GetBuff(0)->GetRadar().m_nRunning) << "the sweep runs over the record's duration";
    record.bActive = 0;
    bar.Update(0.0f);
    EXPECT_TRUE(bar.GetBuff(0)->GetDisableSurface().IsShow());
    // TYPE_NONE empties the slot whatever record is passed with it; the time left then reads -1.
    bar.SetBuff(&record, CBuff::TYPE_NONE, 0);
    EXPECT_TRUE(bar.GetBuff(0)->IsEmpty());
    EXPECT_FALSE(bar.GetTimeText(0)->IsVisible());
    EXPECT_EQ(bar.GetBuff(0)->GetRestante(), -1.0f);
}

// A party member's buff asks for the fake buff page with its gauge's id, and
// leaving it hides the window only while that gauge still owns it.
TEST_F(BuffDispTest, AFakeBuffsTooltipIsItsGaugesAndLeavingSparesAnotherDialogsWindow)
{
    CBuffDispGui party;
    party.Create(7, CBuffDispGui::ICONSIZE_NORMAL, 0, 0, 11, CBuffDispGui::ORIGIN_FAKE);
    party.Show(true);
    party.SetMove(CRectangle(5, 200, 305, 300));
    sQelFakeBuff record;
    record.bySource = 0;
    record.fKeepTime = 90.0f;
    CBuffDispBar& bar = *party.GetBar(0);
    bar.SetBuff(&record, CBuff::TYPE_SKILL, 0);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    bar.OnMouseMove(0, 10, 10);
    // A fake buff asks for page 18, where a buff of a real object asks for 10.
    EXPECT_EQ(info->GetInfoWndState(), 18);
    EXPECT_EQ(info->GetRequestGui(), 11);

    // Another dialog with the id 53 takes over the shared window while the bar still remembers its
    // hovered slot.
    info->ShowInfoWindow(1, 13, 0, 0, const_cast<wchar_t*>(L"otro"), 53);
    // The bar compares the window's owner with its own id, 11, before hiding it; here it finds 53.
    bar.OnMouseMove(0, 500, 500);
    EXPECT_EQ(info->GetRequestGui(), 53) << "the status window's tooltip stays";
    EXPECT_EQ(info->GetInfoWndState(), 13);
    // Destroyed by hand while the record it was given still exists.
    party.Destroy();
}

} // namespace
