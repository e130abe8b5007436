// The bag windows' slot logic: which window a bag gets, where its slots lie and
// which slot a point hits, what a right click on an item does, the bag bar's
// flying icon, and the dropped-item marker's phases.
#include "gui/core/CGuiRenderer.h"
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Client/Main/ui/item/CBagSlotGui.h"
#include "VyrClient/Client/Main/ui/item/CDropItemInfoGui.h"

namespace {

struct BagKindRow {
    // Zero and negative counts are legal input here; like the sizes 6 and 36, they must give None
    // rather than the nearest window.
    int childSlots;
    // Zero is the main bag's place. In the rows it changes the answer for sixteen slots alone: 16
    // in bag slot 0 is Basic and 16 in bag slot 2 is Space16, while 20 in bag slot 0 is still
    // Space20.
    int bagIndex;
    EBagWindowKind kind;
};

TEST(BagWindowTest, EachBagSizeGetsItsWindowAndTheMainBagItsMoneyRow)
{
    const BagKindRow rows[] = {
        {4, 1, EBagWindowKind::Space4},   {8, 1, EBagWindowKind::Space8},   {12, 4, EBagWindowKind::Space12},
        {16, 0, EBagWindowKind::Basic},   {16, 2, EBagWindowKind::Space16}, {20, 0, EBagWindowKind::Space20},
        {24, 3, EBagWindowKind::Space24}, {28, 1, EBagWindowKind::Space28}, {32, 4, EBagWindowKind::Space32},
        {6, 1, EBagWindowKind::None},     {0, 0, EBagWindowKind::None},     {-4, 1, EBagWindowKind::None},
        {36, 1, EBagWindowKind::None},
    };
    for (const BagKindRow& row : rows)
        EXPECT_EQ(BagWindowKindFor(row.childSlots, row.bagIndex), row.kind)
            << row.childSlots << " slots in bag slot " << row.bagIndex;
}

struct BagSlotRectRow {
    bool mainBag;
    int slot;
    CRectangle rect;
};

TEST(BagWindowTest, SlotsLieFourToARowOnAFortyPixelPitch)
{
    // The expected corners follow left = 19 + 40 * (slot % 4) and top = first row + 40 * (slot /
    // 4), with slots 32 pixels square. The first row is at 61 in the main bag and at 31 in the
    // others. Slot 15 of the main bag is column 3, row 3: 19 + 120 = 139 and 61 + 120 = 181.
    const BagSlotRectRow rows[] = {
        {true, 0, CRectangle(19, 61, 51, 93)},       {true, 15, CRectangle(139, 181, 171, 213)},
        {true, 5, CRectangle(59, 101, 91, 133)},     {false, 0, CRectangle(19, 31, 51, 63)},
        {false, 3, CRectangle(139, 31, 171, 63)},    {false, 4, CRectangle(19, 71, 51, 103)},
        {false, 31, CRectangle(139, 311, 171, 343)},
    };
    for (const BagSlotRectRow& row : rows) {
        const CRectangle r = BagSlotRect(row.mainBag, row.slot);
        // The sides are compared one by one, so a failure names the wrong side as well as the
        // slot.
        EXPECT_EQ(r.left, row.rect.left) << row.slot;
        EXPECT_EQ(r.top, row.rect.top) << row.slot;
        EXPECT_EQ(r.right, row.rect.right) << row.slot;
        EXPECT_EQ(r.bottom, row.rect.bottom) << row.slot;
    }
}

struct BagSlotHitRow {
    bool mainBag;
    // How many slots the bag has; a point where a further slot would lie is a miss.
    int count;
    int x, y;
    // The slot expected, or -1 for a miss.
    int slot;
};

TEST(BagWindowTest, APointHitsTheSlotHoldingItAndNotItsRightOrBottomEdgeOrTheGap)
{
    // Slot 0 of the main bag spans x 19 to 51 and y 61 to 93, so (50, 92) is its last pixel and x
    // 51 or y 93 is already outside. The gap runs from 51 up to 59, where slot 1 begins. The point
    // (19, 71) misses in a bag of four but hits slot 4 in a bag of eight, so the count must be
    // checked after the row and column are found.
    const BagSlotHitRow rows[] = {
        {true, 16, 19, 61, 0},     {true, 16, 50, 92, 0},   {true, 16, 51, 70, -1},   {true, 16, 30, 93, -1},
        {true, 16, 55, 70, -1},    {true, 16, 59, 61, 1},   {true, 16, 170, 212, 15}, {true, 16, 19, 31, -1},
        {false, 4, 19, 31, 0},     {false, 4, 139, 62, 3},  {false, 4, 19, 71, -1},   {false, 8, 19, 71, 4},
        {false, 32, 150, 330, 31}, {false, 32, 10, 40, -1},
    };
    for (const BagSlotHitRow& row : rows)
        EXPECT_EQ(BagSlotAt(row.mainBag, row.count, row.x, row.y), row.slot)
            << "(" << row.x << ", " << row.y << ") in a bag of " << row.count;
}

// What is open, by dialog id, and the item's facts.
struct BagRightClickRow {
    const char* what;
    // Ids the isOpen callback answers true for; every other id counts as closed.
    std::set<int> open;
    SBagRightClickFacts item;
    EBagRightClick action;
};

// Fields not set here keep the defaults of SBagRightClickFacts, so a fact added to that struct
// reaches these rows with its default value.
SBagRightClickFacts BagItemFacts(std::uint8_t type = 10, bool use = true)
{
    SBagRightClickFacts facts;
    facts.hasRecord = true;
    facts.itemType = type;
    facts.usePossible = use;
    return facts;
}

SBagRightClickFacts BagExpiredFacts(bool renewable)
{
    // Expired means time-limited with no seconds left. The two results of this helper differ in
    // the renewal flag alone, which makes the difference between Renew and Use.
    SBagRightClickFacts facts = BagItemFacts();
    facts.timeLimited = true;
    facts.remainSeconds = 0;
    facts.canRenewal = renewable;
    return facts;
}

SBagRightClickFacts BagUnidentifiedFacts()
{
    // Without a record there is no item type to go by, so itemType keeps its default and rules
    // that depend on the type have nothing to match.
    SBagRightClickFacts facts;
    facts.hasRecord = false;
    facts.needIdentify = true;
    return facts;
}

SBagRightClickFacts BagSealedFacts()
{
    SBagRightClickFacts facts = BagItemFacts();
    facts.sealed = true;
    return facts;
}

SBagRightClickFacts BagEquipmentFacts()
{
    // Use is ruled out on purpose: the row still expects Equip, so equipment must be recognised
    // before the use check could turn the click into None.
    SBagRightClickFacts facts = BagItemFacts(2, false);
    facts.equipOrBag = true;
    return facts;
}

TEST(BagWindowTest, ARightClickDoesWhatTheFirstRuleThatAppliesSays)
{
    // Rows with two possible answers fix the order of the rules: with 103 and 61 both open the
    // warehouse wins, and an expired renewable item is renewed even with 103 open. Note that 89
    // appears both as a dialog id and as an item type, in neighbouring rows; the first field in
    // braces is the open dialogs, the argument of BagItemFacts is the type.
    const BagRightClickRow rows[] = {
        {"a potion with nothing open", {}, BagItemFacts(), EBagRightClick::Use},
        {"an item its icon cannot use", {}, BagItemFacts(10, false), EBagRightClick::None},
        {"equipment", {}, BagEquipmentFacts(), EBagRightClick::Equip},
        {"an expired renewable item before the warehouse", {103}, BagExpiredFacts(true), EBagRightClick::Renew},
        {"an expired item without renewal is used", {}, BagExpiredFacts(false), EBagRightClick::Use},
        {"the warehouse before the private shop", {103, 61}, BagItemFacts(), EBagRightClick::Warehouse},
        {"the guild warehouse", {106}, BagItemFacts(), EBagRightClick::GuildWarehouse},
        {"the private shop", {61}, BagItemFacts(), EBagRightClick::PrivateShop},
        {"the mail", {62}, BagItemFacts(), EBagRightClick::Mail},
        {"dojo material with the dojo upgrade", {110}, BagItemFacts(43), EBagRightClick::DojoUpgrade},
        {"other items with the dojo upgrade are used", {110}, BagItemFacts(10), EBagRightClick::Use},
        {"the auction house", {121}, BagItemFacts(), EBagRightClick::Auction},
        {"the trade", {19}, BagItemFacts(), EBagRightClick::Trade},
        {"an unidentified item goes to the warehouse", {103}, BagUnidentifiedFacts(), EBagRightClick::Warehouse},
        {"an unidentified item goes into the trade", {19}, BagUnidentifiedFacts(), EBagRightClick::Trade},
        {"an unidentified item is not sold", {100}, BagUnidentifiedFacts(), EBagRightClick::None},
        {"an item is sold to the open shop", {100}, BagItemFacts(), EBagRightClick::Sell},
        {"or to the swap shop", {112}, BagItemFacts(), EBagRightClick::Sell},
        {"a uniform item with the uniform dialog", {109}, BagItemFacts(44), EBagRightClick::Uniform},
        {"a sealed item asks for the extraction", {}, BagSealedFacts(), EBagRightClick::SealExtract},
        {"a bead before the upgrade", {96}, BagItemFacts(90), EBagRightClick::Bead},
        {"the upgrade", {96}, BagItemFacts(), EBagRightClick::Upgrade},
        {"the attribute change", {97}, BagItemFacts(), EBagRightClick::BattleAttribute},
        {"fuel with the vehicle dialog", {15}, BagItemFacts(35), EBagRightClick::VehicleFuel},
        {"other items with the vehicle dialog are used", {15}, BagItemFacts(10), EBagRightClick::Use},
        {"the sealing dialog", {111}, BagItemFacts(), EBagRightClick::Sealing},
        {"crafting", {67}, BagItemFacts(), EBagRightClick::Craft},
        {"the battle-dungeon board", {122}, BagItemFacts(), EBagRightClick::Coupon},
        {"the re-roll dialog", {89}, BagItemFacts(), EBagRightClick::OptionReroll},
        {"a re-roll item with the dialog closed", {}, BagItemFacts(89), EBagRightClick::OptionReroll},
        {"a quick-teleport item", {}, BagItemFacts(48), EBagRightClick::QuickTeleport},
        {"a quick-teleport item with its dialog open is used", {90}, BagItemFacts(48), EBagRightClick::Use},
    };
    for (const BagRightClickRow& row : rows) {
        // The row is const, so the callback is attached to a copy of its facts.
        SBagRightClickFacts facts = row.item;
        // Captures the row by reference, which holds because the facts are used up within the same
        // pass of the loop.
        facts.isOpen = [&row](int dialog) { return row.open.count(dialog) != 0; };
        EXPECT_EQ(DecideBagRightClick(facts), row.action) << row.what;
    }
}

TEST(BagWindowTest, TheFlyingIconDropsIntoTheSlotSlowingDown)
{
    // The third argument is the share of the way done: 0 gives the start and 1 the end exactly. A
    // straight line would stand at 132 halfway, so the 145 asked for below proves the easing.
    EXPECT_FLOAT_EQ(GetItemEffectY(100.0f, 164.0f, 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(GetItemEffectY(100.0f, 164.0f, 1.0f), 164.0f);
    // Fast at first: most of the way is done in the first half.
    EXPECT_GT(GetItemEffectY(100.0f, 164.0f, 0.5f), 145.0f);
    CGetItemEffect second;
    // The 0.2 is the wait before the fall starts. The updates add up: 0.1 is still waiting, 0.7 is
    // half a second into the fall, and 1.2 is one full second after the wait, when Update returns
    // false.
    second.StartProc(200, 700, nullptr, 0.2f, 7);
    EXPECT_TRUE(second.Update(0.1f));
    EXPECT_EQ(second.GetCenterY(), 700 - 48) << "still waiting its turn";
    EXPECT_TRUE(second.Update(0.6f));
    // Half of the 32-pixel icon to the right of the given 200; the fall does not move it sideways.
    EXPECT_EQ(second.GetCenterX(), 216);
    EXPECT_GT(second.GetCenterY(), 700 - 48);
    EXPECT_LT(second.GetAlpha(), 255);
    EXPECT_FALSE(second.Update(0.5f)) << "landed a second after its turn came";
    EXPECT_FALSE(second.IsActive());
}

TEST(BagWindowTest, AFlyingIconWaitingItsTurnIsDrawnWholeAboveItsSlot)
{
    CGetItemEffect third;
    third.StartProc(200, 700, nullptr, 0.4f, 9);
    EXPECT_TRUE(third.Update(0.1f));
    const auto drawn = [&third] {
        // The renderer and its counter are global, so the count is reset before each Render and
        // holds this icon's draws alone.
        gui::g_GuiRenderer.m_nDrawCalls = 0;
        third.Render();
        return gui::g_GuiRenderer.m_nDrawCalls;
    };
    EXPECT_EQ(drawn(), 1) << "drawn while it waits";
    // Read after a Render during the wait. The centre is 700 - 48 = 652, so the square reaches
    // from 636 to 668.
    const CRectangle at = third.GetFlicker().m_Surface.m_DrawShot.rtRect;
    EXPECT_EQ(at, CRectangle(200, 700 - 48 - 16, 232, 700 - 48 + 16)) << "32 pixels, centred 48 above the slot";
    EXPECT_EQ(third.GetAlpha(), 255);
    // Its turn come, it fades and shrinks as it falls; landed, it draws nothing.
    EXPECT_TRUE(third.Update(0.8f));
    // No Render comes between the last Update and this read, so the new size must already be in
    // place without a draw.
    EXPECT_LT(third.GetFlicker().m_Surface.m_DrawShot.rtRect.GetWidth(), 32);
    EXPECT_FALSE(third.Update(1.0f));
    EXPECT_EQ(drawn(), 0);
}

// A marker's history: focus events and frames, and the phase and alpha after each.
struct BagFadeStep {
    // Start, Lost and Again are single events; Frames lets time pass.
    enum Kind { Start, Lost, Again, Frames } kind;
    // Read for Frames steps only; the event rows give 0.
    float seconds;
    CDropItemFade::EPhase phase;
    int alpha; // -1: not checked
    // What the last Tick of the step returned. Event steps make no Tick, so they expect false.
    bool done;
};

void BagPlayFade(const char* what, const std::vector<BagFadeStep>& steps)
{
    // One marker lives through the whole list, so each step starts from the state the steps before
    // it left.
    CDropItemFade fade;
    int i = 0;
    for (const BagFadeStep& step : steps) {
        bool done = false;
        switch (step.kind) {
        case BagFadeStep::Start: fade.Start(); break;
        case BagFadeStep::Lost: fade.FocusLost(); break;
        case BagFadeStep::Again: fade.Refocus(); break;
        // Time passes in whole frames, so a step can overrun its length by part of a frame: 0.5
        // seconds takes 32 frames, or 0.512. The small margin stops rounding in t from adding
        // another frame when the length is an exact multiple, and the loop ends once Tick reports
        // the end, so that result is not overwritten.
        case BagFadeStep::Frames:
            // Fixed frames of 16 ms, as the demo plays.
            for (float t = 0.0f; t + 0.0001f < step.seconds && !done; t += 0.016f)
                done = fade.Tick(0.016f);
            break;
        }
        EXPECT_EQ(fade.GetPhase(), step.phase) << what << ", step " << i;
        if (step.alpha >= 0) {
            // The tolerance of 10 takes up the overrun: after 0.512 seconds of a one-second fade
            // alpha is about 130, not 127.
            EXPECT_NEAR(fade.GetAlpha(), step.alpha, 10) << what << ", step " << i;
        }
        EXPECT_EQ(done, step.done) << what << ", step " << i;
        ++i;
    }
}

TEST(BagWindowTest, TheDropMarkerFadesInLingersAndFadesOut)
{
    using F = BagFadeStep;
    using P = CDropItemFade;
    // The lengths bracket each change: the fade-in is over by 1.1 seconds, the linger still holds
    // after 4.9 and has ended 0.2 later, and the fade-out reports done after about one second
    // more.
    BagPlayFade("resting three seconds, then leaving", {{F::Start, 0, P::FADE_IN, 0, false},
                                                        {F::Frames, 0.5f, P::FADE_IN, 127, false},
                                                        {F::Frames, 0.6f, P::SHOWN, 255, false},
                                                        {F::Frames, 1.9f, P::SHOWN, 255, false},
                                                        {F::Lost, 0, P::LINGER, 255, false},
                                                        {F::Frames, 4.9f, P::LINGER, 255, false},
                                                        {F::Frames, 0.2f, P::FADE_OUT, -1, false},
                                                        {F::Frames, 0.4f, P::FADE_OUT, 127, false},
                                                        {F::Frames, 0.6f, P::FADE_OUT, -1, true}});
    // A loss during the fade-in does not cut it short; it is remembered and leads to LINGER in
    // place of SHOWN. The linger counts from the end of the fade-in: counted from the loss, 0.8 +
    // 4.7 = 5.5 seconds would already be in FADE_OUT.
    BagPlayFade("leaving during the fade-in", {{F::Start, 0, P::FADE_IN, 0, false},
                                               {F::Frames, 0.3f, P::FADE_IN, -1, false},
                                               {F::Lost, 0, P::FADE_IN, -1, false},
                                               {F::Frames, 0.8f, P::LINGER, 255, false},
                                               {F::Frames, 4.7f, P::LINGER, 255, false},
                                               {F::Frames, 0.4f, P::FADE_OUT, -1, false}});
    BagPlayFade("leaving during the fade-in, then the linger's end", {{F::Start, 0, P::FADE_IN, 0, false},
                                                                      {F::Lost, 0, P::FADE_IN, 0, false},
                                                                      {F::Frames, 1.0f, P::LINGER, 255, false},
                                                                      {F::Frames, 4.9f, P::LINGER, 255, false},
                                                                      {F::Frames, 0.2f, P::FADE_OUT, -1, false}});
    // Ten seconds is longer than what was left of the linger, so the return must cancel the
    // countdown and not merely pause it.
    BagPlayFade("back during the linger", {{F::Start, 0, P::FADE_IN, 0, false},
                                           {F::Frames, 1.1f, P::SHOWN, 255, false},
                                           {F::Lost, 0, P::LINGER, 255, false},
                                           {F::Frames, 2.0f, P::LINGER, 255, false},
                                           {F::Again, 0, P::SHOWN, 255, false},
                                           {F::Frames, 10.0f, P::SHOWN, 255, false}});
    // About half a second into the fade-out the return starts a new fade-in from alpha 0, not from
    // the alpha reached, and done stays false.
    BagPlayFade("back during the fade-out", {{F::Start, 0, P::FADE_IN, 0, false},
                                             {F::Frames, 1.1f, P::SHOWN, 255, false},
                                             {F::Lost, 0, P::LINGER, 255, false},
                                             {F::Frames, 5.5f, P::FADE_OUT, -1, false},
                                             {F::Again, 0, P::FADE_IN, 0, false},
                                             {F::Frames, 0.5f, P::FADE_IN, 127, false}});
}

} // namespace
