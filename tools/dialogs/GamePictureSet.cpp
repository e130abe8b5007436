/*
 * Draws the interface's pictures in code and ties them to resource and surface names. Small
 * builders each return one picture, painted in layers where a later stroke covers an earlier one,
 * and three tables pair a resource name and a file name with a builder. WriteGamePictures runs a
 * table's builders, saves the results and registers them as resources, while PictureSurface and
 * PictureButton find an entry by name and draw it again to learn its size. The endings Down, Focus
 * and Disable in the names join a button to the pictures of its states, so renaming an entry
 * breaks its lookup.
 */
#include "tools/dialogs/GamePictureSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPictureWriter;
using vyr_guiscript::PictureColour;

namespace {

// The marks' white, a shade under the texts' own.
constexpr PictureColour kWhite{242, 242, 238, 255};
// The dark mark for a light ground, used for ChosenMark's tick on its gold disc.
constexpr PictureColour kInk{30, 24, 16, 255};

// Scales a colour's brightness: below 1 darkens, above 1 lightens. {56, 70, 100} by 1.35 gives
// {75, 94, 135}, fractions being cut off. The result is capped at 255 but not at 0, so `by` must
// not be negative.
PictureColour Shade(PictureColour c, float by)
{
    // Three channels, not four: alpha passes through unchanged, so a half-clear colour stays as
    // clear in each of its shades.
    for (std::size_t i = 0; i < 3; ++i)
        c[i] = static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(c[i]) * by));
    return c;
}

// A raised button face: lighter at its top, a darker rim.
GuiPictureWriter ButtonFace(int w, int h, PictureColour colour, float radius, float relief = 0.25f)
{
    // The picture starts unfilled, so what lies outside the rounded corners is not painted.
    GuiPictureWriter p(w, h);
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // `relief` sets how far the face bulges: 0.25 runs from 1.25 times the colour at the top to
    // 0.8 at the foot. A negative relief turns the light round, as the pressed auction button uses
    // it: -0.12 runs from 0.88 to about 1.1.
    p.Gradient(0, 0, fw, fh, radius, Shade(colour, 1.0f + relief), Shade(colour, 1.0f - relief * 0.8f));
    // Comes after the gradient, or the face would cover the rim.
    p.Frame(0, 0, fw, fh, radius, 1.5f, Shade(colour, 0.5f));
    return p;
}

// Three bars over the caption "Menú".
GuiPictureWriter MainMenu(PictureColour colour)
{
    // The colour is the whole difference between the button's states; bars and caption stay where
    // they are.
    GuiPictureWriter p = ButtonFace(48, 40, colour, 7);
    for (float y : {8.0f, 14.0f, 20.0f})
        p.Line(15, y, 33, y, 3.0f, kWhite);
    // The last letter is spelt as its two UTF-8 bytes, so the text does not depend on how the
    // source file is encoded.
    p.Caption("Men\xC3\xBA", 24, 31, 10, kWhite);
    return p;
}

// The minimap's corner buttons, 16 texels square: a chevron down to unfold the map, up to fold it, a globe
// for the world map, a lens with "+" or "-" to zoom; the target panel's three bars for its menu and a dot
// sending an arrow off to share the target; and beside the life bar, 14 by 20, the power-reading device's
// dial. Look 0 is up, 1 pressed, 2 under the pointer.
enum class HudMark { Unfold, Fold, World, ZoomIn, ZoomOut, Menu, Share, Device };

// Mark and look are template arguments, which makes each combination a function without parameters
// that the picture table can hold, as HudCornerButton<HudMark::Fold, 1>.
template <HudMark Mark, int Look>
GuiPictureWriter HudCornerButton()
{
    constexpr PictureColour base{56, 70, 100, 255};
    // Any look other than 1 and 2 gets the plain colour.
    const PictureColour colour = Look == 1 ? Shade(base, 0.7f) : Look == 2 ? Shade(base, 1.35f) : base;
    const bool device = Mark == HudMark::Device;
    // The device's button is the one that is not square, and its strokes below are placed for 14
    // by 20.
    GuiPictureWriter p = ButtonFace(device ? 14 : 16, device ? 20 : 16, colour, 3);
    switch (Mark) {
    case HudMark::Unfold:
        // Y grows downwards, so two strokes that meet at (8, 10) point down. Fold meets at (8, 6)
        // and points up.
        p.Line(4.5f, 6.5f, 8, 10, 1.8f, kWhite);
        p.Line(8, 10, 11.5f, 6.5f, 1.8f, kWhite);
        break;
    case HudMark::Fold:
        p.Line(4.5f, 9.5f, 8, 6, 1.8f, kWhite);
        p.Line(8, 6, 11.5f, 9.5f, 1.8f, kWhite);
        break;
    case HudMark::World:
        p.Ring(8, 8, 5.5f, 1.2f, kWhite);
        p.Line(2.8f, 8, 13.2f, 8, 1.0f, kWhite);
        // The globe's meridian: 6.25 and 30.25 are 2.5 and 5.5 squared, so e is 1 on an ellipse 5
        // wide and 11 high. Keeping 0.55 to 1 leaves its outline: (10.5, 8) gives 1 and is drawn,
        // the centre gives 0 and is not.
        p.Shape(
            [](float x, float y) {
                const float e = (x - 8) * (x - 8) / 6.25f + (y - 8) * (y - 8) / 30.25f;
                return e <= 1.0f && e >= 0.55f;
            },
            kWhite);
        break;
    // Both zooms share the lens, its handle and the level stroke. The upright that makes the "-" a
    // "+" is added for zooming in alone.
    case HudMark::ZoomIn:
    case HudMark::ZoomOut:
        p.Ring(7, 7, 4, 1.3f, kWhite);
        p.Line(10, 10, 13, 13, 2.0f, kWhite);
        p.Line(5, 7, 9, 7, 1.3f, kWhite);
        if (Mark == HudMark::ZoomIn)
            p.Line(7, 5, 7, 9, 1.3f, kWhite);
        break;
    case HudMark::Menu:
        for (const float y : {5.0f, 8.0f, 11.0f})
            p.Line(4.5f, y, 11.5f, y, 1.6f, kWhite);
        break;
    case HudMark::Share:
        // The dot stands at the arrow's tail, and the two short strokes from (11.5, 4.5) form its
        // head at the upper right.
        p.Disc(5, 11, 2, kWhite);
        p.Line(6, 10, 11.5f, 4.5f, 1.5f, kWhite);
        p.Line(11.5f, 4.5f, 8, 4.5f, 1.5f, kWhite);
        p.Line(11.5f, 4.5f, 11.5f, 8, 1.5f, kWhite);
        break;
    case HudMark::Device:
        // Half a ring: the points between 4.2 and 5.5 texels from (7, 12) that lie on or above
        // that height.
        p.Shape(
            [](float x, float y) {
                const float d = std::hypot(x - 7, y - 12);
                return y <= 12 && d <= 5.5f && d >= 4.2f;
            },
            kWhite);
        // The needle is drawn before the hub, so that the white dot covers its foot.
        p.Line(7, 12, 9.8f, 8.2f, 1.3f, {250, 110, 80, 255});
        p.Disc(7, 12, 1.3f, kWhite);
        break;
    }
    return p;
}

// The trade cart's count steppers, 18 by 15: an arrow head up or down on the button's slate; look 0 up, 1
// pressed, 2 disabled (its head grey), 3 under the pointer.
template <bool Up, int Look>
GuiPictureWriter CartStep()
{
    // Indexed by Look, which must be 0 to 3. Mind the order: here 2 is disabled and 3 is under the
    // pointer, while HudCornerButton takes 2 for the pointer.
    static constexpr PictureColour kLooks[] = {
        {70, 84, 116, 255}, {30, 120, 190, 255}, {40, 40, 48, 255}, {96, 110, 140, 255}};
    GuiPictureWriter p(18, 15);
    p.RoundRect(0, 0, 18, 15, 2, kLooks[Look]);
    const PictureColour head = Look == 2 ? PictureColour{100, 100, 108, 255} : kWhite;
    p.Shape(
        [](float x, float y) {
            // `v` runs from 0 at the base to 8 at the point while the half width shrinks from 5.6
            // to 0. Pointing up, the base is at y 11.5 and the point at 3.5; pointing down it is
            // the other way round.
            const float v = Up ? 11.5f - y : y - 3.5f; // from the head's base towards its point
            return v >= 0 && v <= 8 && std::abs(x - 9) <= (8 - v) * 0.7f;
        },
        head);
    return p;
}

// The NPC menu's entry icons, 32 texels square, each a white mark on its entry's colour: a door left by an
// arrow for leaving, a scroll for a quest, "!" for a new one, "?" for one under way or done, a chest for the
// warehouse, a flag for the guild, a clock for the time machine, a star (two for the grand master) for the
// skill master, rings for a portal keeper, a die for the dojo's and chance's entries, a flask for mixing, a
// sword for upgrades, the coin for the shop, a gift for event rewards, a turning arrow for the trial, two
// items and an arrow for passing a property on, crossed arrows for swapping items.
enum class MenuMark {
    // The order is the index into MenuIcon's colour list, which has one row for each of these 19
    // marks. A mark put in between needs its colour at the same place, or those after it take
    // their neighbour's.
    Exit,
    Quest,
    NewQuest,
    // Drawn with the same "?" as RewardQuest, so the ground alone tells them apart: grey blue
    // here, green there.
    ProgressQuest,
    RewardQuest,
    Warehouse,
    Guild,
    TimeMachine,
    SkillMaster,
    GrandSkillMaster,
    Keeper,
    Gamble,
    Mix,
    Upgrade,
    Shop,
    EventReward,
    Trial,
    Transfer,
    Swap
};

// One function per mark, so that the table can name it without arguments. The mark is known at
// compile time and just one of the cases below is ever taken in each.
template <MenuMark Mark>
GuiPictureWriter MenuIcon()
{
    // Each on its entry's own flat colour, so that it reads at a glance.
    static constexpr std::uint8_t kColours[][3] = {{200, 70, 60},   {240, 200, 60},  {255, 220, 60},  {140, 160, 180},
                                                   {90, 220, 110},  {150, 110, 70},  {90, 120, 220},  {120, 200, 230},
                                                   {200, 120, 230}, {150, 90, 220},  {110, 200, 160}, {230, 150, 60},
                                                   {60, 190, 170},  {170, 90, 70},   {240, 200, 60},  {210, 80, 130},
                                                   {110, 150, 90},  {120, 110, 190}, {70, 140, 170}};
    // Looks up the ground by the mark's number: Warehouse is 5 and gets {150, 110, 70}.
    const auto* c = kColours[static_cast<int>(Mark)];
    // `ink` is the ground at 0.55 strength, for details on top of the white: a quest's {240, 200,
    // 60} gives {132, 110, 33}.
    const PictureColour colour{c[0], c[1], c[2], 255}, ink = Shade(colour, 0.55f);
    GuiPictureWriter p(32, 32);
    p.RoundRect(0, 0, 32, 32, 5, colour);
    switch (Mark) {
    case MenuMark::Exit:
        // The door's frame ends at x 19. The arrow starts inside it at 14 and ends outside at 26,
        // which reads as going out.
        p.Frame(7, 6, 19, 26, 1, 2, kWhite);
        p.Line(14, 16, 26, 16, 2.4f, kWhite);
        p.Line(26, 16, 22, 12, 2.4f, kWhite);
        p.Line(26, 16, 22, 20, 2.4f, kWhite);
        break;
    case MenuMark::Quest:
        // The lines of text come after the sheet and in ink, since white on the white sheet would
        // not show.
        p.RoundRect(9, 7, 23, 25, 2, kWhite);
        for (float y : {12.0f, 16.0f, 20.0f})
            p.Line(12, y, 20, y, 1.4f, ink);
        break;
    case MenuMark::NewQuest: p.Caption("!", 16, 16, 22, kWhite); break;
    case MenuMark::ProgressQuest:
    case MenuMark::RewardQuest: p.Caption("?", 16, 16, 22, kWhite); break;
    case MenuMark::Warehouse:
        // Body and lid overlap between y 12 and 13, and the ink line at 13 separates them again.
        // The lock lies on the body just below.
        p.RoundRect(6, 12, 26, 26, 2, kWhite);
        p.RoundRect(6, 7, 26, 13, 2, kWhite);
        p.Line(7, 13, 25, 13, 1.2f, ink);
        p.Disc(16, 16, 2, ink);
        break;
    case MenuMark::Guild:
        p.Line(10, 6, 10, 27, 2.2f, kWhite);
        // The flag's right edge slants: it reaches x 24 at its top, y 7, and 20 at its foot, y 17,
        // as each row down takes 0.4 off its length.
        p.Shape(
            [](float x, float y) { return x >= 10 && x <= 24 && y >= 7 && y <= 17 && x - 10 <= 14 - (y - 7) * 0.4f; },
            kWhite);
        break;
    case MenuMark::TimeMachine:
        // The hands start at the ring's centre, one straight up and a shorter one to the lower
        // right.
        p.Ring(16, 16, 10, 2.2f, kWhite);
        p.Line(16, 16, 16, 9.5f, 2.0f, kWhite);
        p.Line(16, 16, 21, 18, 2.0f, kWhite);
        break;
    case MenuMark::SkillMaster: p.Star(16, 17, 11, 4.5f, kWhite); break;
    // Two smaller stars, set apart across the diagonal so that they fit the 32 texels.
    case MenuMark::GrandSkillMaster:
        p.Star(11, 18, 8, 3.2f, kWhite);
        p.Star(21, 13, 8, 3.2f, kWhite);
        break;
    case MenuMark::Keeper:
        p.Ring(16, 16, 10, 2.2f, kWhite);
        p.Ring(16, 16, 5, 2.2f, kWhite);
        break;
    case MenuMark::Gamble:
        // The white die first, then its five pips in ink over it.
        p.RoundRect(7, 7, 25, 25, 3, kWhite);
        for (const auto& [x, y] : {std::pair{11.5f, 11.5f}, std::pair{20.5f, 11.5f}, std::pair{16.0f, 16.0f},
                                   std::pair{11.5f, 20.5f}, std::pair{20.5f, 20.5f}})
            p.Disc(x, y, 1.7f, ink);
        break;
    case MenuMark::Mix:
        // A round body, a neck that runs down into it and a lip. The ink line across the body
        // marks how full it is.
        p.Disc(16, 20, 7, kWhite);
        p.Line(16, 7, 16, 14, 4.0f, kWhite);
        p.Line(12.5f, 6.5f, 19.5f, 6.5f, 2.0f, kWhite);
        p.Line(11, 20, 21, 20, 1.4f, ink);
        break;
    case MenuMark::Upgrade:
        // The blade, then a stroke across its lower end for the guard. The last two strokes are a
        // "+" at the upper right.
        p.Line(9, 23, 21, 11, 3.0f, kWhite);
        p.Line(8, 16, 16, 24, 2.2f, kWhite);
        p.Line(23, 5, 23, 13, 2.0f, kWhite);
        p.Line(19, 9, 27, 9, 2.0f, kWhite);
        break;
    // 22 texels with 5 on either side centre the coin in 32.
    case MenuMark::Shop: p.Put(KoldaCoin(22), 5, 5); break;
    case MenuMark::EventReward:
        // The box first and its lid a texel wider on each side. The ribbon goes over both in ink,
        // and two rings above make the bow.
        p.RoundRect(7, 13, 25, 26, 1, kWhite);
        p.RoundRect(6, 9, 26, 14, 1, kWhite);
        p.Line(16, 9, 16, 26, 2.0f, ink);
        p.Ring(13, 7, 2.5f, 1.4f, kWhite);
        p.Ring(19, 7, 2.5f, 1.4f, kWhite);
        break;
    case MenuMark::Trial:
        // A ring from 7 to 10 texels with its upper right quarter left out. The arrow head below
        // has its tip at (16, 6.5), by the ring's open end, which makes the arc read as turning.
        p.Shape(
            [](float x, float y) {
                const float d = std::hypot(x - 16, y - 16);
                return d >= 7 && d <= 10 && !(x > 16 && y < 16);
            },
            kWhite);
        p.Line(16, 6.5f, 21, 4, 2.0f, kWhite);
        p.Line(16, 6.5f, 21, 10, 2.0f, kWhite);
        break;
    case MenuMark::Transfer:
        // The outlined item at the left is the one given from, the solid one at the right the one
        // that receives; the arrow joins them at y 18.
        p.Frame(4, 9, 13, 18, 1, 1.8f, kWhite);
        p.RoundRect(19, 14, 28, 23, 1, kWhite);
        p.Line(13, 18, 19, 18, 1.8f, kWhite);
        p.Line(19, 18, 16, 15, 1.8f, kWhite);
        p.Line(19, 18, 16, 21, 1.8f, kWhite);
        break;
    case MenuMark::Swap:
        // The upper arrow points right and the lower one left, each with one half of a head, on
        // the outer side.
        p.Line(7, 12, 24, 12, 2.2f, kWhite);
        p.Line(24, 12, 20, 8, 2.2f, kWhite);
        p.Line(25, 20, 8, 20, 2.2f, kWhite);
        p.Line(8, 20, 12, 24, 2.2f, kWhite);
        break;
    }
    return p;
}

// A shopping cart: its handle, a basket narrowing downwards and two wheels.
GuiPictureWriter ShopIcon(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(32, 32, colour, 7);
    p.Line(4.5f, 8, 8.5f, 8, 2.2f, kWhite);
    p.Line(8.5f, 8, 11, 20, 2.2f, kWhite);
    // The basket's sides lean inwards: `t` goes from 0 at y 11 to 1 at y 19.5, and with it the
    // left edge from 9.5 to 11.5 and the right from 27 to 24. Rows outside are turned away first.
    p.Shape(
        [](float x, float y) {
            if (y < 11.0f || y > 19.5f)
                return false;
            const float t = (y - 11.0f) / 8.5f;
            return x > 9.5f + 2.0f * t && x < 27.0f - 3.0f * t;
        },
        kWhite);
    p.Line(11, 21.5f, 24, 21.5f, 2.0f, kWhite);
    p.Disc(13, 25.5f, 2.4f, kWhite);
    p.Disc(22, 25.5f, 2.4f, kWhite);
    return p;
}

GuiPictureWriter StarIcon(PictureColour ground, PictureColour star)
{
    GuiPictureWriter p(32, 32);
    // The darker disc is 1.5 texels larger than the ground's, which leaves a rim.
    p.Disc(16, 16, 15.5f, Shade(ground, 0.55f));
    p.Disc(16, 16, 14, ground);
    // A shadow under the star: a texel larger, half a texel lower and darker. It has to be drawn
    // before the star itself.
    p.Star(16, 16.5f, 11, 4.6f, Shade(star, 0.6f));
    p.Star(16, 16, 10, 4.2f, star);
    return p;
}

GuiPictureWriter CashMark()
{
    GuiPictureWriter p(16, 16);
    // Two discs, the dark one 1.4 texels wider all round, make the rim.
    p.Disc(8, 8, 7.8f, {90, 40, 150, 255});
    p.Disc(8, 8, 6.4f, {170, 110, 240, 255});
    p.Caption("C", 8, 8, 10, kWhite);
    return p;
}

// The point buttons beside a skill: "+" spends a skill point, "RP" sets its bonus.
GuiPictureWriter PointButton(PictureColour colour, bool rp)
{
    // 19 is odd, so the middle is 9.5 and the marks sit on it.
    GuiPictureWriter p = ButtonFace(19, 19, colour, 4);
    if (rp)
        p.Caption("RP", 9.5f, 9.5f, 8, kWhite);
    else {
        p.Line(9.5f, 4.5f, 9.5f, 14.5f, 2.6f, kWhite);
        p.Line(4.5f, 9.5f, 14.5f, 9.5f, 2.6f, kWhite);
    }
    return p;
}

// An RP bonus's type, in the order its number gives, and none.
enum class BonusMark { KnockDown, Result, Ep, KeepTime, CastingTime, CoolTime, GuardCrash, None };

// Whether the point lies inside the polygon of those corners (a ray to its right crosses an odd number of edges).
bool InPolygon(const std::vector<std::array<float, 2>>& corners, float x, float y)
{
    // Flipped at each crossing, so an odd count ends as true.
    bool inside = false;
    // `j` trails `i` and starts at the last corner, so the edge that closes the shape is tested
    // too. With no corners the loop does not run and the answer is false.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto& a = corners[i];
        const auto& b = corners[j];
        // The first test takes edges with one end above the point's height and one not. That
        // leaves out level edges, so the division cannot be by zero, and counts a corner shared by
        // two edges properly. In the triangle (11, 20), (35, 20), (23, 33) the point (23, 25) has
        // crossings at about 30.4 to its right and 15.6 to its left: one counts, so it is inside.
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
            inside = !inside;
    }
    return inside;
}

// An RP bonus's face, `side` texels square: its type's colour, and on it, white over a dark shadow, what the
// bonus gives: knock-down an arrow down to the floor, the added result a burst, the lower EP cost "EP", the
// longer keep time an hourglass, the shorter casting a lightning bolt, the shorter cool time a clock, guard
// crash a cracked shield; none a slashed ring. Dim (a bonus only a higher level offers), ground and mark fade.
// Drawn on a 46-unit square, scaled to the side.
GuiPictureWriter BonusFace(BonusMark mark, int side, bool dim)
{
    // Indexed by the mark's number, so the order has to follow BonusMark, with None's dark grey
    // last.
    static constexpr PictureColour kGrounds[] = {{230, 90, 60, 255},   {240, 200, 60, 255},  {70, 150, 240, 255},
                                                 {90, 210, 120, 255},  {200, 110, 230, 255}, {80, 220, 220, 255},
                                                 {180, 180, 190, 255}, {60, 60, 60, 255}};
    PictureColour ground = kGrounds[static_cast<int>(mark)];
    // A third of each channel: knock-down's {230, 90, 60} becomes {76, 30, 20}. Alpha is left as
    // it is.
    if (dim)
        for (std::size_t i = 0; i < 3; ++i)
            ground[i] = static_cast<std::uint8_t>(ground[i] / 3);
    const auto s = static_cast<float>(side);
    GuiPictureWriter p(side, side, ground);
    // The scale from the 46 unit drawing to texels: about 0.26 for the 12 texel marks, 1 for the
    // buttons and about 1.39 for the 64 texel frames.
    const float u = s / 46.0f;
    // Strokes do not go below 1.3 texels. At side 12 a width of 6 becomes about 1.57, while 4
    // would be 1.04 and is raised to 1.3.
    const auto stroke = [u](float w) { return std::max(w * u, 1.3f); };
    // Paints the mark once, moved by `dx`, `dy` texels, in the ink given. It is called twice
    // below, for the shadow and for the mark, so both have the same shape.
    const auto draw = [&](float dx, float dy, PictureColour ink) {
        const auto line = [&](float x0, float y0, float x1, float y1, float w, PictureColour c) {
            p.Line(x0 * u + dx, y0 * u + dy, x1 * u + dx, y1 * u + dy, stroke(w), c);
        };
        // Takes its corners by value, because it turns them into texels in place.
        const auto polygon = [&](std::vector<std::array<float, 2>> corners, PictureColour c) {
            for (auto& corner : corners)
                corner = {corner[0] * u + dx, corner[1] * u + dy};
            // The predicate refers to the local corners, which is sound because the shape is
            // painted before this function returns.
            p.Shape([&corners](float x, float y) { return InPolygon(corners, x, y); }, c);
        };
        switch (mark) {
        case BonusMark::KnockDown:
            line(23, 7, 23, 22, 6, ink);
            // The head's flat side at y 20 overlaps the shaft's end at 22, so no gap opens between
            // them.
            polygon({{11, 20}, {35, 20}, {23, 33}}, ink);
            line(10, 38.5f, 36, 38.5f, 4, ink);
            break;
        case BonusMark::Result: p.Star(23 * u + dx, 24 * u + dy, 17 * u, 7.5f * u, ink); break;
        // Scaled down, the letters would be about 5 texels at side 12, so sides under 20 get a
        // fixed 7.
        case BonusMark::Ep: p.Caption("EP", 23 * u + dx, 23 * u + dy, side < 20 ? 7.0f : 19 * u, ink); break;
        case BonusMark::KeepTime:
            line(13, 8.5f, 33, 8.5f, 4, ink);
            line(13, 37.5f, 33, 37.5f, 4, ink);
            // Two triangles meet tip to tip at (23, 23), between the bars at the top and the foot.
            polygon({{15, 10}, {31, 10}, {23, 23}}, ink);
            polygon({{23, 23}, {31, 36}, {15, 36}}, ink);
            break;
        case BonusMark::CastingTime:
            polygon({{28, 5}, {12, 26}, {21.5f, 26}, {17, 41}, {34, 19}, {24.5f, 19}}, ink);
            break;
        case BonusMark::CoolTime:
            p.Ring(23 * u + dx, 23 * u + dy, 14 * u, stroke(3.5f), ink);
            line(23, 23, 23, 14, 3.5f, ink);
            line(23, 23, 30, 27, 3.5f, ink);
            break;
        case BonusMark::GuardCrash:
            // The shield is filled first. The crack is then three strokes in the ground's colour,
            // so it looks cut through to the ground.
            polygon({{12, 8}, {34, 8}, {34, 22}, {23, 38}, {12, 22}}, ink);
            if (ink != ground) {
                line(22, 8, 26, 16, 3, ground);
                line(26, 16, 20, 24, 3, ground);
                line(20, 24, 24, 38, 3, ground);
            }
            break;
        case BonusMark::None:
            p.Ring(23 * u + dx, 23 * u + dy, 14 * u, stroke(4), ink);
            line(14, 32, 32, 14, 4, ink);
            break;
        }
    };
    // The shadow's shift is 1.5 units but at least 0.8 texels, so that it still shows at side 12,
    // where 1.5 units are about 0.4.
    const float off = std::max(1.5f * u, 0.8f);
    // Shadow first, mark over it. In the other order the shadow would darken the mark.
    draw(off, off, Shade(ground, 0.4f));
    draw(0, 0, dim ? Shade(kWhite, 0.5f) : kWhite);
    return p;
}

// Fixes BonusFace's three arguments at compile time, which gives the table a function without
// parameters. The table uses sides of 12, 46 and 64.
template <BonusMark Mark, int Side, bool Dim>
GuiPictureWriter BonusPicture()
{
    return BonusFace(Mark, Side, Dim);
}

// A class's mark on its colour, 19 texels square unless sized: crossed blades for the fighter, a star for
// the mystic, a gear for the engineer.
GuiPictureWriter ClassIcon(PictureColour colour, int mark, int side = 19)
{
    // Its own flat colour round the mark, so that it reads as the class's colour at a glance.
    const float u = static_cast<float>(side) / 19.0f, c = 9.5f * u;
    // Everything is given in the units of a 19 texel icon and multiplied by `u`, so the mark keeps
    // its proportions. At the 26 of the lobby's class buttons u is about 1.37.
    GuiPictureWriter p(side, side);
    p.RoundRect(0, 0, 19 * u, 19 * u, 3 * u, colour);
    // 0 is the blades and 1 the star; any other number gives the gear.
    if (mark == 0) {
        p.Line(5 * u, 5 * u, 14 * u, 14 * u, 1.7f * u, kWhite);
        p.Line(14 * u, 5 * u, 5 * u, 14 * u, 1.7f * u, kWhite);
    } else if (mark == 1) {
        p.Star(c, 10 * u, 6 * u, 2.5f * u, kWhite);
    } else {
        // Six teeth at steps of a third of pi, 60 degrees. Each runs from 4 to 6 units off the
        // centre, so the ring of radius 4.5 drawn after them covers their feet.
        for (int tooth = 0; tooth < 6; ++tooth) {
            const float a = static_cast<float>(tooth) * 3.14159265f / 3.0f;
            p.Line(c + 4 * u * std::cos(a), c + 4 * u * std::sin(a), c + 6 * u * std::cos(a), c + 6 * u * std::sin(a),
                   1.8f * u, kWhite);
        }
        p.Ring(c, c, 4.5f * u, 1.8f * u, kWhite);
    }
    return p;
}

// A page button: a white arrow head pointing left or right on a button face.
GuiPictureWriter ArrowButton(PictureColour colour, bool right)
{
    // A relief of 0.15 gives a flatter face than the default, from 1.15 times the colour to 0.88.
    GuiPictureWriter p = ButtonFace(24, 24, colour, 4, 0.15f);
    p.Shape(
        [right](float x, float y) {
            // `along` is the way from the head's base to its tip, 0 to 8. Pointing right it runs
            // from x 8 to 16, pointing left from 16 back to 8. The half height falls from 6.5 to 0
            // on the way.
            const float along = right ? x - 8.0f : 16.0f - x;
            return along >= 0.0f && along <= 8.0f && std::abs(y - 12.0f) <= 6.5f * (1.0f - along / 8.0f);
        },
        kWhite);
    return p;
}

// The search button: a magnifying glass before the caption "Buscar".
GuiPictureWriter SearchButton(PictureColour colour)
{
    // The lens keeps to the left 22 texels, and the caption is centred on x 48, right of the
    // picture's middle, to leave it room.
    GuiPictureWriter p = ButtonFace(80, 22, colour, 3, 0.15f);
    p.Ring(15, 10, 4.5f, 1.6f, kWhite);
    p.Line(18.5f, 13.5f, 22, 17, 2.2f, kWhite);
    p.Caption("Buscar", 48, 11, 11, kWhite, false);
    return p;
}

// A party member's reward choice, 14 x 14: still choosing (three dots), going on (an arrow) or taking the
// reward (a star), dark on the state's colour.
GuiPictureWriter CharState(PictureColour colour, int state)
{
    GuiPictureWriter p(14, 14, colour);
    // The mark is the ground at 0.3 strength, so it is dark on any of the three state colours.
    const PictureColour mark = Shade(colour, 0.3f);
    // State 1 draws the dots and 2 the arrow; any other number draws the star.
    if (state == 1) {
        for (const float x : {3.5f, 7.0f, 10.5f})
            p.Disc(x, 7.0f, 1.3f, mark);
    } else if (state == 2) {
        p.Line(3.0f, 7.0f, 10.5f, 7.0f, 1.6f, mark);
        p.Line(10.5f, 7.0f, 7.5f, 4.0f, 1.6f, mark);
        p.Line(10.5f, 7.0f, 7.5f, 10.0f, 1.6f, mark);
    } else {
        p.Star(7.0f, 7.3f, 5.0f, 2.1f, mark);
    }
    return p;
}

// What a dungeon forbids, 24 x 24: the thing in white on its colour, struck through: an item's flask, the
// points' recharge as a plus, experience as its word.
GuiPictureWriter Forbidden(PictureColour colour, int what)
{
    GuiPictureWriter p(24, 24, colour);
    constexpr PictureColour white{255, 255, 255, 255};
    // 0 is the flask and 1 the plus; any other number writes the word.
    if (what == 0) {
        p.Disc(12.0f, 15.0f, 5.0f, white);
        p.Line(12.0f, 5.0f, 12.0f, 10.0f, 3.0f, white);
    } else if (what == 1) {
        p.Line(6.0f, 12.0f, 18.0f, 12.0f, 3.0f, white);
        p.Line(12.0f, 6.0f, 12.0f, 18.0f, 3.0f, white);
    } else {
        p.Caption("EXP", 12.0f, 12.0f, 9.0f, white);
    }
    // Comes last, as the stroke has to lie across whatever was drawn.
    p.Line(4.0f, 20.0f, 20.0f, 4.0f, 2.0f, Shade(colour, 0.3f));
    return p;
}

// A guild without an emblem: the grey field with a shield's outline drawn darker on it.
GuiPictureWriter EmptyEmblem(PictureColour colour)
{
    GuiPictureWriter p(45, 45, colour);
    // The outline is five strokes: the top, two sides down to y 24 and two slopes that meet in the
    // middle at (22.5, 36).
    const PictureColour line = Shade(colour, 0.45f);
    p.Line(12.0f, 9.0f, 33.0f, 9.0f, 2.0f, line);
    p.Line(12.0f, 9.0f, 12.0f, 24.0f, 2.0f, line);
    p.Line(33.0f, 9.0f, 33.0f, 24.0f, 2.0f, line);
    p.Line(12.0f, 24.0f, 22.5f, 36.0f, 2.0f, line);
    p.Line(33.0f, 24.0f, 22.5f, 36.0f, 2.0f, line);
    return p;
}

// A team's people, 20 x 16: two heads and shoulders side by side.
GuiPictureWriter People(PictureColour colour)
{
    GuiPictureWriter p(20, 16);
    for (const float cx : {6.5f, 13.5f}) {
        p.Disc(cx, 5.0f, 3.0f, colour);
        // The shoulders widen from 2.5 texels either side at y 9 to 4.9 at y 15. The two people
        // stand 7 apart, so they run together at the foot.
        p.Shape(
            [cx](float x, float y) { return y >= 9.0f && y <= 15.0f && std::abs(x - cx) <= 2.5f + (y - 9.0f) * 0.4f; },
            colour);
    }
    return p;
}

// A seal as the battle counts it: a pennant on its pole, in the holder's colour.
GuiPictureWriter SealFlag(int w, int h, PictureColour colour)
{
    GuiPictureWriter p(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A quarter of the width from the left, which leaves the rest for the pennant.
    const float pole = fw * 0.25f;
    // The pole is a twelfth of the width but at least 1.5 texels: 2 at a width of 24.
    p.Line(pole, fh * 0.1f, pole, fh * 0.92f, std::max(1.5f, fw / 12.0f), Shade(colour, 0.6f));
    p.Shape(
        [pole, fw, fh](float x, float y) {
            // A triangle with its base on the pole. At 24 by 24 the pole stands at x 6, the base
            // spans y 2.4 to 14.4, and the tip is at x 22.3, level with the base's middle.
            const float top = fh * 0.1f, bottom = fh * 0.6f, mid = (top + bottom) / 2.0f;
            const float along = (x - pole) / (fw * 0.68f);
            return along >= 0.0f && along <= 1.0f && std::abs(y - mid) <= (bottom - top) / 2.0f * (1.0f - along);
        },
        colour);
    return p;
}

// A ranking row's change, 8 x 7: a solid triangle pointing up for a climb, down for a fall.
GuiPictureWriter CompareArrow(PictureColour colour, bool up)
{
    GuiPictureWriter p(8, 7);
    p.Shape(
        [up](float x, float y) {
            // Distance from the tip, which is at the top when pointing up and at y 7 when pointing
            // down. The half width grows from 0.35 to 4.35, the 0.35 keeping the tip from
            // shrinking to nothing.
            const float fromTip = up ? y : 7.0f - y;
            return std::abs(x - 4.0f) <= 4.0f * fromTip / 7.0f + 0.35f;
        },
        colour);
    return p;
}

// A time's colon, 8 x 18: two round dots on a dark rim.
GuiPictureWriter TimeColon(PictureColour colour)
{
    GuiPictureWriter p(8, 18);
    // Shade keeps alpha, so its three channels are copied one by one to give the rim an alpha of
    // 220.
    const PictureColour rim{Shade(colour, 0.15f)[0], Shade(colour, 0.15f)[1], Shade(colour, 0.15f)[2], 220};
    // The dots are a texel narrower than their rims and drawn after them.
    for (const float cy : {5.5f, 12.5f}) {
        p.Disc(4.0f, cy, 3.0f, rim);
        p.Disc(4.0f, cy, 2.0f, colour);
    }
    return p;
}

// A word drawn as a label: its letters in the colour on a dark rim, no face behind them.
GuiPictureWriter Label(int w, int h, const char* text, PictureColour colour)
{
    GuiPictureWriter p(w, h);
    // The ink at 0.15 strength with an alpha of its own, 220, which Shade alone could not give.
    const PictureColour rim{Shade(colour, 0.15f)[0], Shade(colour, 0.15f)[1], Shade(colour, 0.15f)[2], 220};
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(h) / 2.0f;
    // Six texels of the height are left free: a label 24 high has letters of size 18.
    const float size = static_cast<float>(h) - 6.0f;
    // The rim is the same word written five times, a texel off to each side and once towards the
    // lower right, before the coloured one goes on top.
    for (const auto& [dx, dy] : {std::pair{-1.0f, 0.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, -1.0f},
                                 std::pair{0.0f, 1.0f}, std::pair{1.0f, 1.0f}})
        p.Caption(text, cx + dx, cy + dy, size, rim);
    p.Caption(text, cx, cy, size, colour);
    return p;
}

// An empty slot sunk into its panel: shadowed along its top and left, lit along its bottom and right, and
// the faint outline of a cut stone where the item goes.
GuiPictureWriter ItemSlot(int side)
{
    const float s = static_cast<float>(side);
    GuiPictureWriter p(side, side);
    p.RoundRect(0, 0, s, s, 2, {34, 34, 48, 255});
    // Dark along the top and left, light along the foot and right: light from above left then
    // reads as a hollow. The reverse would look raised.
    p.Line(1, 1, s - 1, 1, 2.0f, {14, 14, 20, 255});
    p.Line(1, 1, 1, s - 1, 2.0f, {14, 14, 20, 255});
    p.Line(1, s - 1, s - 1, s - 1, 2.0f, {110, 110, 140, 255});
    p.Line(s - 1, 1, s - 1, s - 1, 2.0f, {110, 110, 140, 255});
    // The stone is a diamond whose corners lie 0.28 of the side from the centre, about 10 texels
    // in a slot of 36.
    const float c = s / 2.0f, r = s * 0.28f;
    const PictureColour outline{70, 72, 96, 255};
    p.Line(c, c - r, c + r, c, 1.5f, outline);
    p.Line(c + r, c, c, c + r, 1.5f, outline);
    p.Line(c, c + r, c - r, c, 1.5f, outline);
    p.Line(c - r, c, c, c - r, 1.5f, outline);
    return p;
}

// The entry board's coupon slot: the sunk slot the coupon is laid in, a ticket's outline in it, and the
// caption "Cupón" below.
GuiPictureWriter CouponSlot(PictureColour colour)
{
    GuiPictureWriter p(110, 90);
    p.RoundRect(0, 0, 110, 90, 4, colour);
    p.Frame(0, 0, 110, 90, 4, 2.0f, Shade(colour, 0.55f));
    // Centred across: (110 - 36) / 2 = 37. Its middle is at (55, 46), which the ticket's strokes
    // below are placed round, so moving the slot means moving them too.
    p.Put(ItemSlot(36), 37, 28);
    // The ticket: its notched ends, dashed across the middle.
    const PictureColour ticket{150, 120, 110, 255};
    p.Line(46, 38, 64, 38, 1.2f, ticket);
    p.Line(46, 54, 64, 54, 1.2f, ticket);
    // Either end is left open between y 43 and 49, and the rings of radius 3 at y 46 fill those
    // openings as the notches.
    p.Line(46, 38, 46, 43, 1.2f, ticket);
    p.Line(46, 49, 46, 54, 1.2f, ticket);
    p.Line(64, 38, 64, 43, 1.2f, ticket);
    p.Line(64, 49, 64, 54, 1.2f, ticket);
    p.Ring(46, 46, 3, 1.2f, ticket);
    p.Ring(64, 46, 3, 1.2f, ticket);
    for (const float y : {41.0f, 45.0f, 49.0f})
        p.Line(55, y, 55, y + 1.5f, 1.2f, ticket);
    // The accented letter is given as UTF-8 bytes. The escape ends before the "n", which is no
    // hexadecimal digit; a following letter from a to f would be read as part of it.
    p.Caption("Cup\xC3\xB3n", 55, 78, 12, {240, 225, 205, 255});
    return p;
}

// A dojo at its level, 124 x 90, on the level's colour: its hall (a roof with turned-up eaves over its
// walls and door, on a base) darker, and one white star for each level along the top.
GuiPictureWriter DojoLevel(PictureColour colour, int level)
{
    // `level` is the number of stars. The tournament news calls this with 0 to get the hall
    // without any.
    GuiPictureWriter p(124, 90);
    p.RoundRect(0, 0, 124, 90, 4, colour);
    const PictureColour roof = Shade(colour, 0.35f), walls = Shade(colour, 0.55f);
    p.Shape(
        [](float x, float y) {
            if (y < 24.0f || y > 38.0f)
                return false;
            // From 0 at the ridge to 1 at the eaves. Because it is squared below, the half width
            // grows slowly and then flares: 30 at the ridge, 35.5 half way and 52 at the eaves.
            const float t = (y - 24.0f) / 14.0f;
            // The eaves reach out and turn up at their ends.
            const float half = 30.0f + 22.0f * t * t;
            return std::abs(x - 62.0f) <= half;
        },
        roof);
    // Walls, then the door in the roof's colour over them, then the base, which reaches 10 texels
    // past the walls on each side.
    p.RoundRect(30, 38, 94, 72, 0, walls);
    p.RoundRect(53, 50, 71, 72, 0, roof);
    p.RoundRect(20, 72, 104, 77, 1, roof);
    // Centres the row on x 62 with stars 16 apart. Level 1 has its star at 62, level 4 at 38, 54,
    // 70 and 86.
    const float first = 62.0f - 8.0f * static_cast<float>(level - 1);
    for (int star = 0; star < level; ++star)
        p.Star(first + 16.0f * static_cast<float>(star), 12.0f, 6.0f, 2.6f, kWhite);
    return p;
}

// The upgrade's arrow from the level it has to the next: a thick shaft and its head, pointing right.
GuiPictureWriter NextArrow()
{
    GuiPictureWriter p(30, 30);
    constexpr PictureColour light{235, 225, 190, 255};
    // The shaft runs to x 16 and the head begins at 14, so they overlap and leave no seam.
    p.Line(4, 15, 16, 15, 6.0f, light);
    p.Shape(
        [](float x, float y) {
            // The head is 13 long, from x 14 to its tip at 27, and 11 to either side at its base.
            const float along = x - 14.0f;
            return along >= 0.0f && along <= 13.0f && std::abs(y - 15.0f) <= 11.0f * (1.0f - along / 13.0f);
        },
        light);
    return p;
}

// A guild point's mark, 14 x 14: the guild's G on a green coin.
GuiPictureWriter GuildPoint()
{
    GuiPictureWriter p(14, 14);
    // The dark disc shows as a rim one texel wide around the light one.
    p.Disc(7, 7, 6.8f, {40, 100, 50, 255});
    p.Disc(7, 7, 5.8f, {90, 190, 100, 255});
    p.Caption("G", 7, 7.2f, 9, kWhite);
    return p;
}

// A menu's row button: a face only a little lighter at its top, a light line under its top edge and a dark
// rim, so that it stands out of the menu; its caption is the row's text.
GuiPictureWriter RowButton(int w, int h, PictureColour colour)
{
    // A relief of 0.08 keeps the face nearly flat, so the row's text stays readable over it.
    GuiPictureWriter p = ButtonFace(w, h, colour, 3, 0.08f);
    const auto fw = static_cast<float>(w);
    // The light line stops 3 texels short of each side, where the rounded corners begin.
    p.Line(3, 2.5f, fw - 3, 2.5f, 1.0f, Shade(colour, 1.5f));
    return p;
}

// A mail's icon, 24 x 24, in its state's colour: an envelope with its flap's lines drawn dark, closed while
// unread, its flap standing open once read; one that carries money or an item has a gold coin at its corner.
GuiPictureWriter Envelope(PictureColour colour, bool read, bool attach)
{
    GuiPictureWriter p(24, 24);
    const PictureColour line = Shade(colour, 0.4f);
    // The body of a read mail starts five texels lower, which makes room for the flap that stands
    // open above it.
    const float top = read ? 10.0f : 5.0f;
    if (read) {
        // The open flap is a triangle with its tip at y 2, widening to 11 texels either side at y
        // 10, where the body starts. It is drawn before the body, whose edge then covers its foot.
        p.Shape([](float x,
                   float y) { return y >= 2.0f && y <= 10.0f && std::abs(x - 12.0f) <= (y - 2.0f) * 11.0f / 8.0f; },
                Shade(colour, 0.8f));
        p.Line(1.5f, 10.0f, 12.0f, 2.5f, 1.3f, line);
        p.Line(12.0f, 2.5f, 22.5f, 10.0f, 1.3f, line);
    }
    p.RoundRect(1, top, 23, 21, 1.5f, colour);
    p.Frame(1, top, 23, 21, 1.5f, 1.3f, line);
    // Closed, the flap's two lines meet at (12, 14) in front. Opened, two short lines show the
    // folds at the lower corners instead.
    if (!read) {
        p.Line(2.0f, top + 1.0f, 12.0f, 14.0f, 1.3f, line);
        p.Line(12.0f, 14.0f, 22.0f, top + 1.0f, 1.3f, line);
    } else {
        p.Line(2.0f, 20.0f, 9.0f, 15.0f, 1.3f, line);
        p.Line(22.0f, 20.0f, 15.0f, 15.0f, 1.3f, line);
    }
    // The coin of 10 texels at (14, 14) ends flush with the picture's lower right corner, and lies
    // over the envelope since it comes last.
    if (attach)
        p.Put(KoldaCoin(10), 14, 14);
    return p;
}

// A padlock in white on its colour: shut with its shackle down, open with it lifted and turned aside.
GuiPictureWriter Padlock(int w, int h, PictureColour colour, bool locked, bool face)
{
    // With `face` the lock stands on a raised button; without it the picture is a flat fill for a
    // mark that is not pressed.
    GuiPictureWriter p = face ? ButtonFace(w, h, colour, 3, 0.15f) : GuiPictureWriter(w, h, colour);
    const float cx = static_cast<float>(w) / 2.0f, fh = static_cast<float>(h);
    // The body takes the lower half: for a height of 20 it reaches from 9.6 to 17.
    const float bodyTop = fh * 0.48f, bodyBottom = fh - 3.0f;
    // Open, the shackle moves 3 texels right and 3 up, so its legs end above the body instead of
    // in it.
    const float shackleX = locked ? cx : cx + 3.0f, shackleY = locked ? bodyTop : bodyTop - 3.0f;
    const float r = 3.2f;
    // The shackle is 1.6 texels thick: an arc of radius 3.2 at the top, then below it two straight
    // legs at that distance from its middle, down to shackleY.
    p.ShapeIn(
        0, 0, static_cast<float>(w), fh,
        [shackleX, shackleY, r](float x, float y) {
            const float dx = x - shackleX, dy = y - shackleY;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (y <= shackleY - r)
                return d <= r + 0.8f && d >= r - 0.8f;
            return y <= shackleY && std::abs(std::abs(dx) - r) <= 0.8f;
        },
        kWhite);
    if (!locked)
        p.Line(shackleX - r, shackleY - r, shackleX - r, shackleY + 0.5f, 1.6f, kWhite);
    // The body covers the foot of the shackle, and the keyhole, in a dark shade of the ground,
    // goes on the body's middle.
    p.RoundRect(cx - 5.0f, bodyTop, cx + 5.0f, bodyBottom, 1.0f, kWhite);
    p.Disc(cx, (bodyTop + bodyBottom) / 2.0f, 1.2f, Shade(colour, 0.5f));
    return p;
}

// The send date's mark, 16 x 16: a calendar leaf, its binding in the colour and two rows of days.
GuiPictureWriter Calendar(PictureColour colour)
{
    GuiPictureWriter p(16, 16);
    // The white leaf first, the coloured head band over its top four texels, then the two binding
    // rings across the band's upper edge.
    p.RoundRect(1, 2, 15, 15, 1.5f, kWhite);
    p.RoundRect(1, 2, 15, 6, 1.5f, colour);
    p.Line(5, 1, 5, 4, 1.4f, Shade(colour, 0.5f));
    p.Line(11, 1, 11, 4, 1.4f, Shade(colour, 0.5f));
    for (const float y : {9.0f, 12.5f})
        for (const float x : {4.5f, 8.0f, 11.5f})
            p.Disc(x, y, 1.0f, Shade(colour, 0.6f));
    return p;
}

// Money sent with a mail or asked for by it, 16 x 16: the kolda's K in white on the colour, and an arrow at
// its corner, going out or coming in.
GuiPictureWriter KoldaTransfer(PictureColour colour, bool out)
{
    GuiPictureWriter p(16, 16);
    p.RoundRect(0, 0, 16, 16, 3, colour);
    p.Caption("K", 6.5f, 8.5f, 11, kWhite);
    const PictureColour arrow = Shade(colour, 0.3f);
    // Both arrows use the same shaft at x 12.5, between y 3.5 and 12. Only the end that bears the
    // head differs: the top for money sent, the foot for money asked for.
    if (out) {
        p.Line(12.5f, 12.0f, 12.5f, 3.5f, 1.5f, arrow);
        p.Line(12.5f, 3.5f, 10.0f, 6.0f, 1.5f, arrow);
        p.Line(12.5f, 3.5f, 15.0f, 6.0f, 1.5f, arrow);
    } else {
        p.Line(12.5f, 3.5f, 12.5f, 12.0f, 1.5f, arrow);
        p.Line(12.5f, 12.0f, 10.0f, 9.5f, 1.5f, arrow);
        p.Line(12.5f, 12.0f, 15.0f, 9.5f, 1.5f, arrow);
    }
    return p;
}

// The read mail's take button, 84 x 20: an arrow down into a tray at its left, and the caption "Recoger";
// grey with nothing to take.
GuiPictureWriter MailTakeButton(PictureColour colour, bool disabled = false)
{
    GuiPictureWriter p = ButtonFace(84, 20, colour, 3, 0.15f);
    // `disabled` greys the mark and caption, not the face, so the caller has to pass a grey face
    // as well.
    const PictureColour mark = disabled ? PictureColour{130, 130, 136, 255} : kWhite;
    p.Line(13, 3.5f, 13, 10.5f, 2.0f, mark);
    // The head narrows from about 4.3 texels either side at y 9 to its tip at 13.5, and overlaps
    // the shaft that ends at 10.5.
    p.Shape([](float x, float y) { return y >= 9.0f && y <= 13.5f && std::abs(x - 13.0f) <= (13.5f - y) * 0.95f; },
            mark);
    // Three strokes make the tray: a side, the floor and the other side.
    p.Line(7, 12, 7, 16, 1.6f, mark);
    p.Line(7, 16, 19, 16, 1.6f, mark);
    p.Line(19, 16, 19, 12, 1.6f, mark);
    p.Caption("Recoger", 51, 10, 10, mark);
    return p;
}

// The take button's call to be pressed, laid over it and flickered: a warm glow round its rim, clear over
// its caption.
GuiPictureWriter MailTakeGlow(PictureColour colour)
{
    GuiPictureWriter p(84, 20);
    // A wide frame at alpha 110 under a narrow one at full strength gives the soft glow. Nothing
    // is painted within, so the button shows through.
    p.Frame(0, 0, 84, 20, 3, 3.0f, {colour[0], colour[1], colour[2], 110});
    p.Frame(0, 0, 84, 20, 3, 1.6f, colour);
    return p;
}

// A line's fold button, 18 x 18: "+" unfolds the line, "-" folds it back.
GuiPictureWriter FoldButton(PictureColour colour, bool expand)
{
    GuiPictureWriter p = ButtonFace(18, 18, colour, 3, 0.15f);
    p.Line(4.5f, 9.0f, 13.5f, 9.0f, 2.4f, kWhite);
    // The upright turns the "-" into a "+", as on the zoom buttons.
    if (expand)
        p.Line(9.0f, 4.5f, 9.0f, 13.5f, 2.4f, kWhite);
    return p;
}

// A quest's state beside its title, 15 x 15, white on the state's colour: failed a cross, its reward ready a
// tick, still in progress three dots.
GuiPictureWriter QuestState(PictureColour colour, int state)
{
    GuiPictureWriter p(15, 15);
    p.RoundRect(0, 0, 15, 15, 3, colour);
    // State 2 has dark dots, not white ones: its pale ground {200, 200, 120} gives {60, 60, 36}.
    const PictureColour mark = state == 2 ? Shade(colour, 0.3f) : kWhite;
    // 0 is the cross and 1 the tick; other numbers draw the dots.
    if (state == 0) {
        p.Line(4, 4, 11, 11, 2.0f, mark);
        p.Line(11, 4, 4, 11, 2.0f, mark);
    } else if (state == 1) {
        p.Line(3.5f, 7.5f, 6.5f, 10.5f, 2.0f, mark);
        p.Line(6.5f, 10.5f, 11.5f, 4.0f, 2.0f, mark);
    } else {
        for (const float x : {4.0f, 7.5f, 11.0f})
            p.Disc(x, 7.5f, 1.3f, mark);
    }
    return p;
}

// A place on the travel map, 16 x 16: a round marker in the place's colour with its mark in white: a ring
// round a dot where the avatar stands, a tent for a camp, a house for a town.
enum class MapPlace { Here, Camp, Town };
// A darker disc one texel larger gives the marker its rim, and the mark is then drawn within the
// coloured one.
GuiPictureWriter MapPoint(PictureColour colour, MapPlace place)
{
    GuiPictureWriter p(16, 16);
    p.Disc(8, 8, 7.9f, Shade(colour, 0.45f));
    p.Disc(8, 8, 6.9f, colour);
    switch (place) {
    case MapPlace::Here:
        p.Ring(8, 8, 3.6f, 1.4f, kWhite);
        p.Disc(8, 8, 1.4f, kWhite);
        break;
    case MapPlace::Camp:
        // The tent's half width grows by 0.55 a row from its tip at y 3.5, up to 4.4 at y 11.5.
        p.Shape([](float x, float y) { return y >= 3.5f && y <= 11.5f && std::abs(x - 8.0f) <= (y - 3.5f) * 0.55f; },
                kWhite);
        // The tent's opening, in the ground's colour over the white. The town's door below is cut
        // in the same way.
        p.Line(8, 7, 8, 11.5f, 1.2f, colour);
        break;
    case MapPlace::Town:
        // The roof is 4.8 texels either side at y 7, where the walls of 3.5 begin, so its eaves
        // stand out.
        p.Shape([](float x, float y) { return y >= 3.0f && y <= 7.0f && std::abs(x - 8.0f) <= (y - 3.0f) * 1.2f; },
                kWhite);
        p.RoundRect(4.5f, 7, 11.5f, 12, 0, kWhite);
        p.RoundRect(7, 9, 9, 12, 0, colour);
        break;
    }
    return p;
}

// The status panel's mail button, 30 x 20: a dark envelope on its face.
GuiPictureWriter MailButton(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(30, 20, colour, 3, 0.15f);
    const PictureColour ink = Shade(colour, 0.3f);
    // The outline and the flap's two lines are in ink, with the button's own face as the
    // envelope's paper.
    p.Frame(8, 5, 22, 15, 1, 1.3f, ink);
    p.Line(8.5f, 5.5f, 15, 10.5f, 1.3f, ink);
    p.Line(15, 10.5f, 21.5f, 5.5f, 1.3f, ink);
    return p;
}

// A mark of fighting, `side` texels square: two crossed blades in white on the colour, their guards across.
GuiPictureWriter CrossedBlades(int side, PictureColour colour, bool face)
{
    // With `face` the blades lie on a raised button, otherwise on a flat rounded ground that is
    // painted below.
    GuiPictureWriter p = face ? ButtonFace(side, side, colour, 4, 0.15f) : GuiPictureWriter(side, side);
    // Blades run from 0.22 to 0.78 of the side. Their width is a fourteenth of it but at least
    // 1.6: at 20 texels that minimum holds, at 32 it is about 2.3.
    const float s = static_cast<float>(side), a = s * 0.22f, b = s * 0.78f, w = std::max(1.6f, s / 14.0f);
    if (!face)
        p.RoundRect(0, 0, s, s, s / 6.0f, colour);
    p.Line(a, a, b, b, w, kWhite);
    p.Line(b, a, a, b, w, kWhite);
    // The guards cross the blades near their lower ends, the second being the first mirrored.
    p.Line(a - s * 0.06f, b - s * 0.2f, a + s * 0.2f, b + s * 0.06f, w, kWhite);
    p.Line(b + s * 0.06f, b - s * 0.2f, b - s * 0.2f, b + s * 0.06f, w, kWhite);
    return p;
}

// The minimap's pointer to the next quest's place beyond its edge, 16 x 16: an arrow head pointing up, in the
// colour on a dark rim.
GuiPictureWriter QuestPointer(PictureColour colour)
{
    GuiPictureWriter p(16, 16);
    // Makes the arrow's outline test, widened by `grow` texels, so that the rim and the face come
    // from one shape: 1 for the dark rim and 0 for the face.
    const auto head = [](float grow) {
        return [grow](float x, float y) {
            // A triangle from its tip at y 1.5 down to 14, with a notch cut into its foot. Below y
            // 10.5 only points at least 1.4 times as far to the side as they are below that line
            // stay, so at y 14 the two legs lie between 4.9 and about 6.9 from the middle.
            return y >= 1.5f - grow && y <= 14.0f + grow && std::abs(x - 8.0f) <= (y - 1.5f + grow) * 0.55f &&
                   (y <= 10.5f + grow || std::abs(x - 8.0f) >= (y - 10.5f) * 1.4f);
        };
    };
    // The rim goes first, or it would cover the face.
    p.Shape(head(1.0f), Shade(colour, 0.3f));
    p.Shape(head(0.0f), colour);
    return p;
}

// The minimap's frame, 172 x 158, laid over the round map whose middle is its own (86, 79): a brass rim round
// the map's edge, lit along its inner edge and darker towards the foot, with a stud at each of the four points
// of the compass, clear inside and outside. It has no dark outline, whose soft edge over the sky would come
// near the avatar's blue shirt.
GuiPictureWriter MinimapFrame()
{
    // Radius 79 about (86, 79) touches the top and the foot of the 158 high picture exactly, so a
    // larger rim would be cut.
    constexpr float cx = 86.0f, cy = 79.0f, outer = 79.0f;
    constexpr PictureColour rim{150, 120, 70, 255}, foot{128, 102, 60, 255};
    GuiPictureWriter p(172, 158);
    // The band between 72 and 79 is painted twice, once for each half. Comparing `y <= cy` with
    // `above` gives each point to exactly one half, so the colours neither overlap nor leave a
    // gap.
    for (const bool above : {true, false})
        p.Shape(
            [=](float x, float y) {
                const float d = std::hypot(x - cx, y - cy);
                return d <= outer && d > outer - 7.0f && (y <= cy) == above;
            },
            above ? rim : foot);
    // The lit line at radius 74, within the band and towards its inner edge.
    p.Ring(cx, cy, outer - 5.0f, 1.5f, {220, 196, 140, 255});
    for (const auto& [dx, dy] : {std::pair{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}}) {
        // The studs are centred at radius 75 and are 4 wide from their middle, so they reach just
        // to the outer edge and a texel past the inner one.
        const float sx = cx + dx * (outer - 4.0f), sy = cy + dy * (outer - 4.0f);
        p.Disc(sx, sy, 4.0f, rim);
        p.Disc(sx, sy, 3.0f, {240, 228, 196, 255});
    }
    return p;
}

// A drop-down button, 20 x 20: a white arrow head pointing down on a button face.
GuiPictureWriter DownArrowButton(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(20, 20, colour, 3, 0.15f);
    // Base at y 7 with about 5.9 texels either side, tip at 13.5.
    p.Shape([](float x, float y) { return y >= 7.0f && y <= 13.5f && std::abs(x - 10.0f) <= (13.5f - y) * 0.9f; },
            kWhite);
    return p;
}

// The vehicle panel's get-off button, 30 x 30: a white arrow pointing down onto the ground's bar, on a button face.
GuiPictureWriter GetOffButton(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(30, 30, colour, 4, 0.15f);
    p.Line(15, 6, 15, 15, 3.0f, kWhite);
    // The head begins at y 13 while the shaft runs to 15, so they join. Its tip at y 20 stops
    // short of the bar.
    p.Shape([](float x, float y) { return y >= 13.0f && y <= 20.0f && std::abs(x - 15.0f) <= (20.0f - y) * 1.0f; },
            kWhite);
    p.Line(8, 23.5f, 22, 23.5f, 2.0f, kWhite);
    return p;
}

// A small information button, 14 x 14: a white "i" on a round face.
GuiPictureWriter InfoButton(PictureColour colour)
{
    GuiPictureWriter p(14, 14);
    // A dark disc under a slightly smaller one gives the round face its rim, as a button face
    // would be square.
    p.Disc(7, 7, 6.9f, Shade(colour, 0.5f));
    p.Disc(7, 7, 5.9f, colour);
    p.Disc(7, 4.0f, 1.2f, kWhite);
    p.Line(7, 6.5f, 7, 10.5f, 1.8f, kWhite);
    return p;
}

// A small page button, `w` x `h`: an arrow head, white unless coloured, pointing left or right on a button face.
GuiPictureWriter PageArrow(int w, int h, PictureColour colour, bool right, PictureColour mark = kWhite)
{
    GuiPictureWriter p = ButtonFace(w, h, colour, 2, 0.15f);
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(h) / 2.0f;
    // Measured by the shorter side, so the head fits narrow and low buttons alike: 20 by 20 gives
    // a half height of 6.4 and a length of 9.6.
    const float half = static_cast<float>(std::min(w, h)) * 0.32f, length = half * 1.5f;
    p.Shape(
        [=](float x, float y) {
            // Base and tip lie half the length on either side of the middle. At 20 by 20, pointing
            // right, that is from x 5.2 to 14.8.
            const float along = right ? x - (cx - length / 2.0f) : (cx + length / 2.0f) - x;
            return along >= 0.0f && along <= length && std::abs(y - cy) <= half * (1.0f - along / length);
        },
        mark);
    return p;
}

// The bag's small buttons, 20 x 20 on their face: the kolda's coin, a bin to discard, three lines for the
// menu.
enum class BagMark { Kolda, Discard, Menu };

// The face is the same for all three marks, which are chosen by the switch.
GuiPictureWriter BagButton(PictureColour colour, BagMark mark)
{
    GuiPictureWriter p = ButtonFace(20, 20, colour, 3, 0.15f);
    switch (mark) {
    // 14 texels with 3 on either side centre the coin in 20.
    case BagMark::Kolda: p.Put(KoldaCoin(14), 3, 3); break;
    case BagMark::Discard:
        p.Line(8, 3.5f, 12, 3.5f, 1.4f, kWhite);
        p.Line(4.5f, 5.5f, 15.5f, 5.5f, 1.8f, kWhite);
        // The bin narrows slightly downwards, from 4.5 texels either side at y 7 to about 3.4 at
        // 16.5. The two ribs are drawn over it in a darker shade.
        p.Shape([](float x,
                   float y) { return y >= 7.0f && y <= 16.5f && std::abs(x - 10.0f) <= 4.5f - (y - 7.0f) * 0.12f; },
                kWhite);
        for (float x : {8.5f, 11.5f})
            p.Line(x, 8.5f, x, 15.0f, 1.0f, Shade(colour, 0.6f));
        break;
    case BagMark::Menu:
        for (float y : {6.0f, 10.0f, 14.0f})
            p.Line(5, y, 15, y, 2.0f, kWhite);
        break;
    }
    return p;
}

// A window's small close button, 18 x 18: a white cross on its face.
GuiPictureWriter CloseButton(PictureColour colour, int side = 18)
{
    GuiPictureWriter p = ButtonFace(side, side, colour, 3, 0.15f);
    // The cross is laid out for 18 texels and scaled to the side: at 14 it runs from about 4.3 to
    // 9.7 with strokes of 1.7. The corner radius of the face is not scaled.
    const float s = static_cast<float>(side) / 18.0f, a = 5.5f * s, b = 12.5f * s, w = 2.2f * s;
    p.Line(a, a, b, b, w, kWhite);
    p.Line(b, a, a, b, w, kWhite);
    return p;
}

// A list's page buttons, `w` x `h`: one white arrow head to the page before or after, two to the first or
// the last page; disabled, the mark goes grey.
GuiPictureWriter PageJump(int w, int h, PictureColour colour, bool right, int heads, bool disabled = false)
{
    GuiPictureWriter p = ButtonFace(w, h, colour, 3, 0.15f);
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(h) / 2.0f;
    // Measured by the height, so the heads' size does not depend on the button's width: a height
    // of 21 gives a half height of 6.3 and a length of 8.19.
    const float half = static_cast<float>(h) * 0.3f, length = half * 1.3f;
    // As in MailTakeButton, the flag greys the mark and leaves the face to the caller's colour.
    const PictureColour mark = disabled ? PictureColour{130, 130, 136, 255} : kWhite;
    for (int head = 0; head < heads; ++head) {
        // Two heads stand side by side, touching, centred together.
        const float start = cx - length * static_cast<float>(heads) / 2.0f + length * static_cast<float>(head);
        // With two heads on a button 33 wide the bases' left ends are at about 8.3 and 16.5, so
        // together they are centred on 16.5. One head alone starts at about 12.4.
        p.Shape(
            [=](float x, float y) {
                const float along = right ? x - start : start + length - x;
                return along >= 0.0f && along <= length && std::abs(y - cy) <= half * (1.0f - along / length);
            },
            mark);
    }
    return p;
}

// The guild page's emblem button while the guild has none, 64 x 64: a shield's outline with a "+" in it,
// white on a button face, to make one.
GuiPictureWriter EmblemSetButton(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(64, 64, colour, 6, 0.15f);
    // The same five strokes as EmptyEmblem's shield, on a larger square, with the "+" inside.
    p.Line(16, 11, 48, 11, 2.5f, kWhite);
    p.Line(16, 11, 16, 33, 2.5f, kWhite);
    p.Line(48, 11, 48, 33, 2.5f, kWhite);
    p.Line(16, 33, 32, 53, 2.5f, kWhite);
    p.Line(48, 33, 32, 53, 2.5f, kWhite);
    p.Line(32, 20, 32, 40, 3.5f, kWhite);
    p.Line(22, 30, 42, 30, 3.5f, kWhite);
    return p;
}

// A field of kolda, `w` x `h`: sunk into its panel (shadowed along its top, lit along its bottom) with the
// kolda's coin at its left; the sum stands right of the coin.
GuiPictureWriter KoldaField(int w, int h, PictureColour colour)
{
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    GuiPictureWriter p(w, h);
    p.RoundRect(0, 0, fw, fh, 3, colour);
    // Dark above and light below make the field look sunk, the reverse of a button's face.
    p.Line(2, 1, fw - 2, 1, 1.5f, Shade(colour, 0.45f));
    p.Line(2, fh - 1, fw - 2, fh - 1, 1.5f, Shade(colour, 1.8f));
    // The coin is 4 texels lower than the field, so a field 20 high has a coin of 16. `h` has to
    // be above 4 for there to be a coin at all.
    p.Put(KoldaCoin(h - 4), 2, 2);
    return p;
}

// A caption alone on a button face, white: what the button does, in a word.
GuiPictureWriter CaptionButton(int w, int h, PictureColour colour, const char* caption)
{
    GuiPictureWriter p = ButtonFace(w, h, colour, 3, 0.15f);
    // The letters take half the height, and nothing measures the caption against the width, so a
    // longer word needs a wider button.
    p.Caption(caption, static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f, static_cast<float>(h) * 0.5f,
              kWhite);
    return p;
}

// Every page at once, 30 x 20: three leaves fanned over one another, white on a button face.
GuiPictureWriter AllPagesButton(PictureColour colour)
{
    GuiPictureWriter p = ButtonFace(30, 20, colour, 3, 0.15f);
    // Drawn from the lower left to the upper right, each leaf over the one before.
    for (const float x : {8.0f, 12.0f, 16.0f}) {
        // The height falls as x grows: the leaves at x 8, 12 and 16 stand at y 8, 6 and 4.
        const float y = 4.0f + (16.0f - x) / 2.0f;
        // A darker leaf, one texel larger all round, separates the white leaf from the one beneath
        // it.
        p.RoundRect(x - 1.0f, y - 1.0f, x + 7.0f, y + 11.0f, 1, Shade(colour, 0.5f));
        p.RoundRect(x, y, x + 6.0f, y + 10.0f, 1, kWhite);
    }
    return p;
}

// A key of the keyboard, `w` x `h`: its cap lifted off a darker skirt, so that the key's name the button
// writes on it reads as the key.
GuiPictureWriter KeyCap(int w, int h, PictureColour colour)
{
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    GuiPictureWriter p(w, h);
    p.RoundRect(0, 0, fw, fh, 3, Shade(colour, 0.55f));
    // The cap leaves 4 texels of the skirt showing at the foot, 2 at the sides and 1 at the top,
    // which makes it look lifted.
    p.RoundRect(2, 1, fw - 2, fh - 4, 2.5f, colour);
    p.Line(4, 1.8f, fw - 4, 1.8f, 1.0f, Shade(colour, 1.3f));
    return p;
}

// A head and shoulders, the upper body of a person, centred on `cx` with the head's middle at `headY` and
// `size` texels from the crown to the shoulders' foot.
void Bust(GuiPictureWriter& p, float cx, float headY, float size, PictureColour colour)
{
    // The crown is at headY - r and the foot `size` below it, so the figure is exactly `size`
    // high. For a head at 12 and a size of 24 the radius is 5.28, the crown at 6.7, the shoulders
    // from 19.1 and the foot at 30.7.
    const float r = size * 0.22f, top = headY + r * 1.35f, foot = headY - r + size;
    p.Disc(cx, headY, r, colour);
    p.Shape(
        [=](float x, float y) {
            if (y < top || y > foot)
                return false;
            const float t = (y - top) / (foot - top);
            // The half width goes from 0.9 to 2.4 radii. The root makes it widen quickly at first
            // and then level off, as shoulders do. `t` is not below 0 here, because rows above
            // `top` were turned away.
            return std::abs(x - cx) <= r * (0.9f + 1.5f * std::sqrt(t));
        },
        colour);
}

// A character slot of the lobby's list, 198 x 54: a panel with its rim, and at its left a sunk frame for
// the portrait, a person's outline faint in it, where a character's race stands once the slot holds one.
GuiPictureWriter CharSlot(PictureColour colour)
{
    GuiPictureWriter p(198, 54);
    p.Gradient(0, 0, 198, 54, 5, Shade(colour, 1.2f), Shade(colour, 0.85f));
    // A factor above 2 suits the dark panel colours: {30, 40, 70} gives {66, 88, 154}. The red of
    // the brightest deleting panel, 120, would be 264 and is capped at 255.
    p.Frame(0, 0, 198, 54, 5, 1.5f, Shade(colour, 2.2f));
    p.RoundRect(6, 6, 43, 49, 3, Shade(colour, 0.5f));
    p.Frame(6, 6, 43, 49, 3, 1.2f, Shade(colour, 1.9f));
    // Centred on the sunk frame, which spans 6 to 43: 24.5 is its middle.
    Bust(p, 24.5f, 19.5f, 27.0f, Shade(colour, 2.4f));
    return p;
}

// A race's mark in a filled slot, `w` x 24: its person in white on a badge of the race's colour; struck
// through in red while the character waits to be deleted.
GuiPictureWriter RaceBadge(int w, PictureColour colour, bool deleting)
{
    const float fw = static_cast<float>(w);
    GuiPictureWriter p(w, 24);
    // The dark badge shows as a rim of one texel around the coloured one.
    p.RoundRect(0, 0, fw, 24, 4, Shade(colour, 0.5f));
    p.RoundRect(1, 1, fw - 1, 23, 3.5f, colour);
    Bust(p, fw / 2.0f, 8.0f, 16.0f, kWhite);
    // Runs from the lower left to the upper right corner whatever the width, and lies over the
    // person.
    if (deleting)
        p.Line(3, 21, fw - 3, 3, 2.4f, {220, 40, 40, 255});
    return p;
}

// A free slot's invitation to make a character, 120 x 30: a "+" in a ring at its left, beside the caption
// the slot writes.
GuiPictureWriter NewCharacterMark(PictureColour colour)
{
    GuiPictureWriter p(120, 30);
    // Ring and plus share the centre (11, 8). The rest of the 120 texels stays clear.
    p.Ring(11, 8, 7, 1.6f, colour);
    p.Line(11, 4.5f, 11, 11.5f, 2.0f, colour);
    p.Line(7.5f, 8, 14.5f, 8, 2.0f, colour);
    return p;
}

// The creation page's buttons, in their three looks: up, pressed and under the pointer.
constexpr float kLookShade[] = {1.0f, 0.7f, 1.25f};

// A race's button, 50 x 50: its person in white on a face of the race's colour, its name below.
struct RaceFace {
    PictureColour colour;
    const char* name;
};
// RaceButton's first argument is the index here, so the order has to match the names in
// LobbyPictures: 0 human, 1 vurevo, 2 gumeri.
constexpr RaceFace kRaceFaces[] = {
    {{170, 125, 75, 255}, "Humano"}, {{70, 125, 175, 255}, "Vurevo"}, {{90, 145, 70, 255}, "Gumeri"}};

template <int Race, int Look>
GuiPictureWriter RaceButton()
{
    const RaceFace& race = kRaceFaces[Race];
    // Only the face is shaded by the look; person and name stay white in all three.
    GuiPictureWriter p = ButtonFace(50, 50, Shade(race.colour, kLookShade[Look]), 4, 0.15f);
    Bust(p, 25, 12, 24, kWhite);
    p.Caption(race.name, 25, 41, 9, kWhite);
    return p;
}

// A class's button, 60 x 50: the class's mark on its colour over its name, on a plain face. The strong
// gumeri fights as the fighters do and the prodigy works wonders as the mystics do: they bear their marks.
struct ClassFace {
    PictureColour colour;
    // ClassIcon's number: 0 the crossed blades, 1 the star, 2 the gear.
    int mark;
    const char* name;
};
// ClassButton's first argument is the index here. LobbyPictures uses 0 to 2 for the human classes,
// 3 and 4 for the vurevo's and 5 and 6 for the gumeri's, so a new class belongs at the end.
constexpr ClassFace kClassFaces[] = {{{230, 90, 50, 255}, 0, "Luchador"},   {{70, 140, 240, 255}, 1, "M\xC3\xADstico"},
                                     {{220, 180, 50, 255}, 2, "Ingeniero"}, {{230, 90, 50, 255}, 0, "Guerrero"},
                                     {{70, 140, 240, 255}, 1, "Sabio"},     {{230, 90, 50, 255}, 0, "Fuerte"},
                                     {{70, 140, 240, 255}, 1, "Prodigio"}};

template <int Class, int Look>
GuiPictureWriter ClassButton()
{
    const ClassFace& face = kClassFaces[Class];
    // The look changes the slate face alone. The icon keeps its class's colour even when pressed.
    GuiPictureWriter p = ButtonFace(60, 50, Shade({56, 70, 100, 255}, kLookShade[Look]), 4, 0.15f);
    // 26 texels with 17 on either side centre the icon across the 60.
    p.Put(ClassIcon(face.colour, face.mark, 26), 17, 4);
    p.Caption(face.name, 30, 41, 9, kWhite);
    return p;
}

// A gender's button, 50 x 50: the man's sign (a ring and its arrow) or the woman's (a ring and its cross) in
// white over its name; grey where the race has one gender only.
template <bool Female, int Look, bool Disabled = false>
GuiPictureWriter GenderButton()
{
    // Disabled is asked first, so a disabled button is the same grey for either gender and the
    // sign alone tells them apart.
    const PictureColour colour = Disabled ? PictureColour{60, 60, 66, 255}
                                 : Female ? PictureColour{160, 80, 120, 255}
                                          : PictureColour{70, 105, 165, 255};
    const PictureColour mark = Disabled ? PictureColour{130, 130, 136, 255} : kWhite;
    GuiPictureWriter p = ButtonFace(50, 50, Shade(colour, kLookShade[Look]), 4, 0.15f);
    if (Female) {
        // The cross hangs from the ring's lowest point: 14 + 7 = 21.
        p.Ring(25, 14, 7, 2.2f, mark);
        p.Line(25, 21, 25, 31, 2.2f, mark);
        p.Line(20.5f, 26.5f, 29.5f, 26.5f, 2.2f, mark);
    } else {
        // The ring sits lower and to the left, so that the arrow at its upper right stays clear of
        // the button's edge.
        p.Ring(22, 20, 7, 2.2f, mark);
        p.Line(27, 15, 32.5f, 9.5f, 2.2f, mark);
        p.Line(32.5f, 9.5f, 26.5f, 9.5f, 2.2f, mark);
        p.Line(32.5f, 9.5f, 32.5f, 15.5f, 2.2f, mark);
    }
    p.Caption(Female ? "Mujer" : "Hombre", 25, 41, 9, mark);
    return p;
}

// The mark of the chosen race, class and gender, 16 x 16 at the button's corner: a gold disc with a tick.
GuiPictureWriter ChosenMark()
{
    GuiPictureWriter p(16, 16);
    p.Disc(8, 8, 7.8f, {120, 80, 10, 255});
    p.Disc(8, 8, 6.6f, {255, 200, 60, 255});
    p.Line(4.5f, 8.5f, 7, 11, 1.8f, kInk);
    p.Line(7, 11, 11.5f, 5, 1.8f, kInk);
    return p;
}

// A socket for a ball, `side` texels square: a round hollow sunk into its colour, lit along its rim.
GuiPictureWriter BallSocket(int side, PictureColour colour)
{
    const float s = static_cast<float>(side), c = s / 2.0f, r = s * 0.4f;
    GuiPictureWriter p(side, side);
    // The ground is painted over the full square, then the hollow and its rim on top.
    p.RoundRect(0, 0, s, s, 3, colour);
    p.Disc(c, c, r, Shade(colour, 0.5f));
    // The bright ring lies on the hollow's very edge, with the same centre and radius, which at 42
    // texels is 16.8.
    p.Ring(c, c, r, 1.6f, Shade(colour, 1.6f));
    return p;
}

// The tournament news's picture of what is on, 250 x 150 on the news's colour, its mark in white: a form
// and its pen while entries are taken, a notice's "!" when they are announced, a dojo's hall when the dojos
// put their fighters forward, a star for the awards, crossed blades while the matches are fought.
enum class NewsMark { Request, Notice, Dojo, Award, Matches };

GuiPictureWriter NewsPicture(PictureColour colour, NewsMark mark)
{
    GuiPictureWriter p(250, 150);
    p.RoundRect(0, 0, 250, 150, 4, colour);
    p.Frame(0, 0, 250, 150, 4, 2.0f, Shade(colour, 0.6f));
    const PictureColour ink = Shade(colour, 0.55f);
    switch (mark) {
    case NewsMark::Request:
        p.RoundRect(92, 22, 150, 128, 2, kWhite);
        // Five lines, at y 42, 56, 70, 84 and 98; the next would be 112 and is past the limit.
        for (float y = 42; y <= 110; y += 14)
            p.Line(102, y, 140, y, 2.0f, ink);
        // The thick stroke is the pen's shaft, and the thin one continues from its lower end as
        // the nib.
        p.Line(170, 40, 140, 112, 5.0f, kWhite);
        p.Line(140, 112, 137, 120, 2.0f, kWhite);
        break;
    case NewsMark::Notice:
        p.Ring(125, 75, 46, 6.0f, kWhite);
        p.Line(125, 48, 125, 84, 9.0f, kWhite);
        p.Disc(125, 102, 6, kWhite);
        break;
    // Level 0 leaves the stars away. The picture of 124 by 90 is centred in 250 by 150 at (63,
    // 30), on a ground a little lighter than the news's own.
    case NewsMark::Dojo: p.Put(DojoLevel(Shade(colour, 1.2f), 0), 63, 30); break;
    case NewsMark::Award: p.Star(125, 80, 58, 24, kWhite); break;
    case NewsMark::Matches:
        // The blades are given as plain points for this one size, not through CrossedBlades, which
        // scales with a side.
        p.Line(85, 35, 165, 115, 7.0f, kWhite);
        p.Line(165, 35, 85, 115, 7.0f, kWhite);
        p.Line(78, 95, 105, 122, 6.0f, kWhite);
        p.Line(172, 95, 145, 122, 6.0f, kWhite);
        break;
    }
    return p;
}

// A small tag, `w` x `h`: its word in white on the colour.
GuiPictureWriter Tag(int w, int h, PictureColour colour, const char* word)
{
    GuiPictureWriter p(w, h);
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.RoundRect(0, 0, fw, fh, 3, colour);
    // Letters of half the height, centred; the width has to be chosen for the word.
    p.Caption(word, fw / 2.0f, fh / 2.0f, fh * 0.5f, kWhite);
    return p;
}

// A check box, `side` texels square, sunk into its window: a dark well shadowed along its top and lit
// along its foot, and, checked, a green tick across it.
GuiPictureWriter CheckBox(int side, PictureColour well, bool ticked)
{
    GuiPictureWriter p(side, side);
    const auto s = static_cast<float>(side);
    // Darker at the top than at the foot, the reverse of ButtonFace, so the well looks sunk.
    p.Gradient(0, 0, s, s, 2, Shade(well, 0.75f), Shade(well, 1.15f));
    p.Frame(0, 0, s, s, 2, 1.2f, Shade(well, 0.4f));
    p.Line(2.0f, s - 0.6f, s - 0.6f, s - 0.6f, 1.0f, Shade(well, 2.2f));
    p.Line(s - 0.6f, 2.0f, s - 0.6f, s - 0.6f, 1.0f, Shade(well, 2.2f));
    if (ticked) {
        // The tick is drawn in the units of a 20 texel box and scaled: at 16 the factor is 0.8, at
        // 14 it is 0.7.
        const float u = s / 20.0f;
        constexpr PictureColour tick{120, 235, 130, 255};
        p.Line(4.5f * u, 10.5f * u, 8.5f * u, 14.5f * u, 2.6f * u, tick);
        p.Line(8.5f * u, 14.5f * u, 15.5f * u, 5.5f * u, 2.6f * u, tick);
    }
    return p;
}

// A button face, `w` x `h`, with a white mark of what it does in its middle: a tick to apply, a written page
// for a story, an "i" for what stands now, a person for a player, a pencil to write something.
enum class FaceMark { Tick, Page, Info, Player, Pencil };

GuiPictureWriter MarkButton(int w, int h, PictureColour colour, FaceMark mark)
{
    GuiPictureWriter p = ButtonFace(w, h, colour, 3, 0.15f);
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(h) / 2.0f;
    // One unit is an eighteenth of the shorter side, so the mark fits wide buttons too: 78 by 18
    // gives 1, 24 by 24 about 1.33.
    const float s = static_cast<float>(std::min(w, h)) / 18.0f;
    switch (mark) {
    case FaceMark::Tick:
        p.Line(cx - 5 * s, cy, cx - 1.5f * s, cy + 3.5f * s, 2.4f * s, kWhite);
        p.Line(cx - 1.5f * s, cy + 3.5f * s, cx + 5.5f * s, cy - 4 * s, 2.4f * s, kWhite);
        break;
    case FaceMark::Page:
        p.RoundRect(cx - 5 * s, cy - 6.5f * s, cx + 5 * s, cy + 6.5f * s, 1.2f * s, kWhite);
        // The last row, at 4, ends at 0.5 instead of 3 units right of the middle, like a
        // paragraph's short last line.
        for (const float row : {-3.5f, -1.0f, 1.5f, 4.0f})
            p.Line(cx - 3 * s, cy + row * s, cx + (row > 3 ? 0.5f : 3) * s, cy + row * s, 1.1f * s,
                   Shade(colour, 0.7f));
        break;
    case FaceMark::Info:
        p.Ring(cx, cy, 6.8f * s, 1.5f * s, kWhite);
        p.Disc(cx, cy - 3.2f * s, 1.3f * s, kWhite);
        p.Line(cx, cy - 0.6f * s, cx, cy + 3.8f * s, 2.0f * s, kWhite);
        break;
    // The head is placed 3.5 units above the middle, so that head and shoulders together stand
    // about centred.
    case FaceMark::Player: Bust(p, cx, cy - 3.5f * s, 13 * s, kWhite); break;
    case FaceMark::Pencil:
        // A thick shaft, a thin tip at its lower left, and last a short darker band across the
        // shaft near its upper end.
        p.Line(cx - 3 * s, cy + 3 * s, cx + 5.5f * s, cy - 5.5f * s, 3.8f * s, kWhite);
        p.Line(cx - 6 * s, cy + 6 * s, cx - 3.5f * s, cy + 3.5f * s, 1.8f * s, kWhite);
        p.Line(cx + 3.8f * s, cy - 3.8f * s, cx + 4.2f * s, cy - 4.2f * s, 3.8f * s, Shade(colour, 0.6f));
        break;
    }
    return p;
}

// What goes in an equipment slot, drawn faint on the slot's slate so that an empty slot says what it takes.
enum class EquipMark { Weapon, Shield, Jacket, Pants, Boots, Lens, Scroll, Necklace, Earring, Ring, Robe, Hair, Gem };

GuiPictureWriter EquipSlot(EquipMark mark)
{
    // `faint` is barely lighter than the slate, so the hint stays behind. Details within a mark
    // are cut out by drawing them in the slate's colour over it.
    constexpr PictureColour slate{60, 66, 84, 255}, faint{88, 96, 122, 255};
    GuiPictureWriter p(32, 32, slate);
    switch (mark) {
    case EquipMark::Weapon:
        p.Line(12, 20, 24, 8, 3.0f, faint);
        p.Line(9, 17, 15, 23, 2.5f, faint);
        p.Line(12, 20, 8, 24, 2.5f, faint);
        p.Disc(7, 25, 2.0f, faint);
        break;
    case EquipMark::Shield:
        // 7 texels either side down to y 17, then narrowing evenly to a point at 26. At y 17 both
        // formulas give 7, so the sides have no step.
        p.Shape(
            [](float x, float y) { return y >= 7 && y <= 26 && std::abs(x - 16) <= (y < 17 ? 7 : 7 * (26 - y) / 9); },
            faint);
        break;
    case EquipMark::Jacket:
        p.RoundRect(11, 9, 21, 25, 1.5f, faint);
        p.Line(11.5f, 10.5f, 6.5f, 19, 4.0f, faint);
        p.Line(20.5f, 10.5f, 25.5f, 19, 4.0f, faint);
        // A slate disc over the top edge cuts out the neck.
        p.Disc(16, 8.5f, 3.0f, slate);
        break;
    case EquipMark::Pants:
        p.RoundRect(10, 7, 22, 11.5f, 1, faint);
        p.RoundRect(10, 11, 15.5f, 26, 1, faint);
        p.RoundRect(16.5f, 11, 22, 26, 1, faint);
        break;
    case EquipMark::Boots:
        p.RoundRect(11, 6, 18, 21, 1, faint);
        p.RoundRect(11, 19, 25, 25.5f, 2.5f, faint);
        break;
    case EquipMark::Lens:
        // The lens, the strap that leads away to the left, and a piece hanging below the ring.
        p.Ring(18.5f, 15.5f, 6.0f, 2.5f, faint);
        p.Line(6, 12, 12.5f, 14, 2.0f, faint);
        p.Line(18.5f, 21.5f, 18.5f, 26, 2.0f, faint);
        break;
    case EquipMark::Scroll:
        p.RoundRect(10, 9, 22, 23, 0.5f, faint);
        p.Line(8, 9, 24, 9, 3.5f, faint);
        p.Line(8, 23, 24, 23, 3.5f, faint);
        for (const float y : {13.5f, 16.5f, 19.5f})
            p.Line(12.5f, y, 19.5f, y, 1.0f, slate);
        break;
    case EquipMark::Necklace:
        // The lower half of a ring from 8 to 10 texels about (16, 8): the chain, with the
        // pendant's disc at its lowest point.
        p.Shape(
            [](float x, float y) {
                const float d = std::hypot(x - 16, y - 8);
                return y >= 8 && d >= 8.0f && d <= 10.0f;
            },
            faint);
        p.Disc(16, 21.5f, 3.2f, faint);
        break;
    case EquipMark::Earring:
        p.Ring(16, 9, 3.5f, 1.6f, faint);
        p.Line(16, 12.5f, 16, 16, 1.6f, faint);
        // 0.314 is close to a tenth of pi, so the sine makes one half wave over the ten rows: no
        // width at y 15, 4 texels either side at y 20 and about none again at y 25.
        p.Shape([](float x,
                   float y) { return y >= 15 && y <= 25 && std::abs(x - 16) <= 4.0f * std::sin((y - 15) * 0.314f); },
                faint);
        break;
    case EquipMark::Ring:
        p.Ring(16, 19.5f, 6.5f, 2.5f, faint);
        // The sum of the two scaled distances is 1 along a diamond's edge, here 4 texels to either
        // side and 3.5 up and down. Gem below uses the same test with 7 and 9.
        p.Shape([](float x, float y) { return std::abs(x - 16) / 4.0f + std::abs(y - 9.5f) / 3.5f <= 1.0f; }, faint);
        break;
    case EquipMark::Robe:
        p.Shape([](float x, float y) { return y >= 7 && y <= 26 && std::abs(x - 16) <= 5.5f + (y - 7) * 0.25f; },
                faint);
        // The two crossed strokes cut the collar and the level one the belt, in slate over the
        // robe.
        p.Line(12, 7, 18, 15, 1.4f, slate);
        p.Line(20, 7, 14, 15, 1.4f, slate);
        p.Line(9, 17, 23, 17, 2.0f, slate);
        break;
    case EquipMark::Hair:
        // A round head, cut off level at y 21. The three thick strokes start inside it and stand
        // up as the hair.
        p.Shape([](float x, float y) { return y <= 21 && std::hypot(x - 16, y - 19) <= 8.0f; }, faint);
        p.Line(12, 15, 9, 6, 3.0f, faint);
        p.Line(16, 14, 16, 4.5f, 3.0f, faint);
        p.Line(20, 15, 23, 6, 3.0f, faint);
        break;
    case EquipMark::Gem:
        p.Shape([](float x, float y) { return std::abs(x - 16) / 7.0f + std::abs(y - 16) / 9.0f <= 1.0f; }, faint);
        break;
    }
    return p;
}

// An upgrade line of the skill tree, 47 texels wide: a shaft down its middle, and on the piece that meets the
// upgraded skill the shaft ends in an arrow head as wide as the line, pointing at it.
GuiPictureWriter UpgradeLine(PictureColour colour, bool head)
{
    // The arrow piece is 29 high and the plain one 20, so whoever places them has to reckon with
    // two heights.
    const int h = head ? 29 : 20;
    GuiPictureWriter p(47, h);
    const auto fh = static_cast<float>(h);
    p.Shape(
        [head, fh](float x, float y) {
            const float off = std::abs(x - 23.5f);
            if (!head)
                return off <= 6.5f && y <= fh;
            // The shaft is 13 wide down to y 13, and the head starts at y 12 with 21 texels either
            // side and closes at y 28. The shared row keeps them joined.
            return (y < 13.0f && off <= 6.5f) || (y >= 12.0f && y <= 28.0f && off <= 21.0f * (28.0f - y) / 16.0f);
        },
        colour);
    return p;
}

// A piece of the skill tree's option line, 26 texels square: a band 12 texels wide, rimmed darker, from the
// middle out to each side the piece joins, so that a run is a line along its length, and a corner turns
// square from one side to the other. The pieces are stretched along their runs.
enum OptionLineSide { kJoinsLeft = 1, kJoinsUp = 2, kJoinsRight = 4, kJoinsDown = 8 };

// `sides` is a sum of OptionLineSide bits: kJoinsRight | kJoinsDown is 12 and draws the corner
// that opens to the right and downwards. With 0 nothing is painted.
GuiPictureWriter OptionLinePiece(PictureColour colour, int sides)
{
    GuiPictureWriter p(26, 26);
    // Makes the test for a band `half` texels to either side of the middle, so that the rim and
    // the face share one shape.
    const auto band = [sides](float half) {
        return [sides, half](float x, float y) {
            const float dx = x - 13.0f, dy = y - 13.0f;
            // An arm reaches past the middle by `half`, not just up to it. That fills the outer
            // square of a corner: joined right and down, the point (8, 8) is 5 left of and above
            // the middle and still within the 6.
            const bool across = std::abs(dy) <= half &&
                                (((sides & kJoinsLeft) && dx <= half) || ((sides & kJoinsRight) && dx >= -half));
            const bool along =
                std::abs(dx) <= half && (((sides & kJoinsUp) && dy <= half) || ((sides & kJoinsDown) && dy >= -half));
            return across || along;
        };
    };
    // The rim is 12 texels wide and the face 8 over it. Both run out to the picture's edge on a
    // joined side, so the next piece continues without a dark line between.
    p.Shape(band(6.0f), Shade(colour, 0.5f));
    p.Shape(band(4.0f), colour);
    return p;
}

// Binds sides and colour at compile time for the table: yellow when lit, grey otherwise, the same
// two colours as the upgrade lines.
template <int Sides, bool Lit>
GuiPictureWriter OptionLinePicture()
{
    return OptionLinePiece(Lit ? PictureColour{255, 220, 60, 255} : PictureColour{140, 140, 140, 255}, Sides);
}

// A turn button, 18 x 16 unless sized: a white arc over the middle ending in an arrow head, turning left or
// right, drawn to the button's size.
GuiPictureWriter SpinButton(PictureColour colour, bool right, int w = 18, int h = 16)
{
    // The smaller of the two ratios, so the arrow fits in both directions: 40 by 40 gives 2.22
    // from the width, not 2.5 from the height.
    const float u = std::min(static_cast<float>(w) / 18.0f, static_cast<float>(h) / 16.0f);
    GuiPictureWriter p = ButtonFace(w, h, colour, 3 * u, 0.15f);
    const float cx = static_cast<float>(w) / 2.0f, cy = static_cast<float>(h) / 2.0f + 1.5f * u, r = 4.5f * u;
    // The upper half of a ring of radius 4.5 units and 1.8 units thick, carried half a unit below
    // its centre so that it meets the head.
    p.Shape(
        [=](float x, float y) {
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            return y <= cy + 0.5f * u && std::abs(d - r) <= 0.9f * u;
        },
        kWhite);
    // The head hangs at the arc's right end for a right turn and at its left end for a left one.
    const float end = right ? cx + r : cx - r;
    p.Shape(
        [=](float x, float y) {
            // Points down: about 3.4 units either side at its base, none at its tip 4 units below
            // the arc's centre.
            return y >= cy - 0.5f * u && y <= cy + 4.0f * u && std::abs(x - end) <= (cy + 4.0f * u - y) * 0.75f;
        },
        kWhite);
    return p;
}

// The party menu's small buttons, 20 x 20 on their face, white: fold the members away (a -), spread them
// again (a +), the members (two people), how kolda and items are shared (a coin, a chest), the party's
// dungeon (a door) and the switch between the menus (two arrows either way).
enum class PartyMark { Fold, Spread, Members, Kolda, Item, Dungeon, Switch };

GuiPictureWriter PartyButton(PictureColour colour, PartyMark mark)
{
    GuiPictureWriter p = ButtonFace(20, 20, colour, 3, 0.15f);
    switch (mark) {
    // Both draw the level stroke, and Spread adds the upright that makes it a "+".
    case PartyMark::Fold:
    case PartyMark::Spread:
        p.Line(5, 10, 15, 10, 2.4f, kWhite);
        if (mark == PartyMark::Spread)
            p.Line(10, 5, 10, 15, 2.4f, kWhite);
        break;
    // People is 20 by 16, as wide as the button, so it is placed at x 0 and moved down by 3.
    case PartyMark::Members: p.Put(People(kWhite), 0, 3); break;
    case PartyMark::Kolda: p.Put(KoldaCoin(14), 3, 3); break;
    case PartyMark::Item:
        p.Frame(4.5f, 6.5f, 15.5f, 15.5f, 1, 1.6f, kWhite);
        p.Line(4.5f, 10, 15.5f, 10, 1.6f, kWhite);
        p.RoundRect(9, 9, 11, 12, 0.5f, kWhite);
        break;
    case PartyMark::Dungeon:
        // The door's arch: 5 texels either side below y 9, and above it a half circle of the same
        // radius that rounds off the top at y 4.
        p.Shape(
            [](float x, float y) {
                const float dx = x - 10.0f;
                return y <= 16.0f && std::abs(dx) <= 5.0f && (y >= 9.0f || dx * dx + (y - 9.0f) * (y - 9.0f) <= 25.0f);
            },
            kWhite);
        // The opening, 3 texels either side with its own half circle, is laid over the arch in a
        // dark shade, which leaves a wall of about 2 texels.
        p.Shape(
            [](float x, float y) {
                const float dx = x - 10.0f;
                return y <= 16.0f && std::abs(dx) <= 3.0f && (y >= 9.5f || dx * dx + (y - 9.5f) * (y - 9.5f) <= 9.0f);
            },
            Shade(colour, 0.45f));
        break;
    case PartyMark::Switch:
        p.Line(5, 7, 15, 7, 2.0f, kWhite);
        // Each head overlaps its shaft: the upper one narrows from x 12 to its tip at 16, the
        // lower one from 8 to its tip at 4.
        p.Shape([](float x, float y) { return x >= 12.0f && x <= 16.0f && std::abs(y - 7.0f) <= (16.0f - x) * 0.8f; },
                kWhite);
        p.Line(5, 13, 15, 13, 2.0f, kWhite);
        p.Shape([](float x, float y) { return x >= 4.0f && x <= 8.0f && std::abs(y - 13.0f) <= (x - 4.0f) * 0.8f; },
                kWhite);
        break;
    }
    return p;
}

// The crafting window's arrow from a material to what it makes, 20 x 12: a shaft and its head pointing right.
GuiPictureWriter CraftArrow(PictureColour colour)
{
    GuiPictureWriter p(20, 12);
    p.Line(1.5f, 6, 12, 6, 3.0f, colour);
    // The head runs from x 11, a texel into the shaft, to its tip at 19.
    p.Shape(
        [](float x, float y) { return x >= 11.0f && x <= 19.0f && std::abs(y - 6.0f) <= 5.5f * (19.0f - x) / 8.0f; },
        colour);
    return p;
}

// A crown: a band and three points, each tipped with a bead.
GuiPictureWriter Crown(PictureColour colour)
{
    GuiPictureWriter p(16, 16);
    const PictureColour rim = Shade(colour, 0.55f);
    // The darker outline is painted first and the smaller face after it, which leaves the rim
    // between them.
    p.Shape(
        [](float x, float y) {
            if (y > 13.5f || x < 1.5f || x > 14.5f)
                return false;
            if (y > 9.5f)
                return true;
            // The three points rise from the band to 3, 2 and 3 texels from the top.
            const float d = std::min({std::abs(x - 2.5f), std::abs(x - 8.0f), std::abs(x - 13.5f)});
            // `d` is the distance to the nearest point's axis, so the edge rises to y 3 on each
            // axis and falls to 3 + 2.75 * 1.6 = 7.4 half way between the first two.
            return y > 3.0f + d * 1.6f;
        },
        rim);
    p.Shape(
        [](float x, float y) {
            if (y > 12.5f || x < 2.5f || x > 13.5f)
                return false;
            if (y > 10.0f)
                return true;
            const float d = std::min({std::abs(x - 3.0f), std::abs(x - 8.0f), std::abs(x - 13.0f)});
            // The same teeth drawn inwards: their tips at y 4.5, their valleys at 4.5 + 2.5 * 1.8
            // = 9.
            return y > 4.5f + d * 1.8f;
        },
        colour);
    // The beads go over the tips last, in the face's colour.
    for (float x : {2.5f, 8.0f, 13.5f})
        p.Disc(x, 2.8f, 1.5f, colour);
    return p;
}

// A side icon: its own flat colour, so that it is told from its neighbours at a glance, and a thin white
// mark of what it opens.
enum class SideMark { Swords, Caption, Wrench, Flag, Star };
// `caption` and `size` matter to SideMark::Caption alone; the other marks ignore them.
GuiPictureWriter SideIcon(PictureColour colour, SideMark mark, const char* caption = "", float size = 20)
{
    GuiPictureWriter p(32, 32);
    p.RoundRect(0, 0, 32, 32, 3, colour);
    switch (mark) {
    case SideMark::Swords:
        p.Line(8, 8, 24, 24, 1.8f, kWhite);
        p.Line(24, 8, 8, 24, 1.8f, kWhite);
        p.Line(6, 19, 11, 24, 1.6f, kWhite);
        p.Line(26, 19, 21, 24, 1.6f, kWhite);
        break;
    case SideMark::Caption: p.Caption(caption, 16, 16, size, kWhite); break;
    case SideMark::Wrench:
        p.Line(10, 23, 20, 13, 2.6f, kWhite);
        p.Ring(21.5f, 11.5f, 5, 1.8f, kWhite);
        break;
    case SideMark::Flag:
        p.Line(10, 7, 10, 26, 1.8f, kWhite);
        // The free end comes to a point: the edge is at x 24 at mid height, y 13, and back at 21
        // by the top and foot.
        p.Shape([](float x, float y) { return x > 10.5f && y > 8 && y < 18 && x < 24 - std::abs(y - 13) * 0.6f; },
                kWhite);
        break;
    case SideMark::Star: p.Star(16, 16.5f, 10, 4, kWhite); break;
    }
    return p;
}

} // namespace

// Draws the digits 0 to 9 side by side in cells of `w` texels, with "+" in an eleventh cell when
// asked for. DigitSurfaces cuts this strip by the same cell width, so the order and the even
// spacing must be kept.
GuiPictureWriter DigitStrip(int w, int h, PictureColour colour, bool plus, int inkW)
{
    // The strip's width is the number of cells times `w`; the loop below has to use the same
    // count.
    GuiPictureWriter p(w * (plus ? 11 : 10), h);
    // A bold digit's ink is about 0.62 of its size wide and 0.73 high: the largest that leaves a texel of
    // rim each side.
    const float size =
        std::min((static_cast<float>(h) - 3.0f) / 0.73f, (static_cast<float>(inkW > 0 ? inkW : w) - 3.0f) / 0.62f);
    // For cells of 12 by 18 the height allows (18 - 3) / 0.73, about 20.5, and the width (12 - 3)
    // / 0.62, about 14.5, so the size is 14.5. A positive `inkW` takes the place of `w` in the
    // width's limit alone; the cells stay as wide as they were.
    const float cy = static_cast<float>(h) / 2.0f;
    const PictureColour rim{Shade(colour, 0.15f)[0], Shade(colour, 0.15f)[1], Shade(colour, 0.15f)[2], 220};
    for (int cell = 0; cell < (plus ? 11 : 10); ++cell) {
        // Cells 0 to 9 turn into the characters '0' to '9', and the tenth index is the plus.
        const std::string glyph = cell < 10 ? std::string(1, static_cast<char>('0' + cell)) : std::string("+");
        // The middle of the cell: cell 3 of width 12 is centred on 42.
        const float cx = static_cast<float>(w) * (static_cast<float>(cell) + 0.5f);
        // The rim is written for each glyph before its face and reaches a texel to every side,
        // which is why the size above leaves room for it.
        for (const auto& [dx, dy] : {std::pair{-1.0f, 0.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, -1.0f},
                                     std::pair{0.0f, 1.0f}, std::pair{1.0f, 1.0f}})
            p.Caption(glyph, cx + dx, cy + dy, size, rim);
        p.Caption(glyph, cx, cy, size, colour);
    }
    return p;
}

// Registers a digit strip as one resource and as one surface per digit, then writes its picture.
// Surfaces are named `prefix` and the digit, and the "+" gets `plusName`. An empty plusName means
// a strip without a plus.
bool DigitSurfaces(const std::string& folder, vyr_guiscript::GuiScriptWriter& resources,
                   vyr_guiscript::GuiScriptWriter& surfaces, const std::string& resourceFile,
                   const std::string& resource, const std::string& file, const std::string& prefix, int w, int h,
                   PictureColour colour, const std::string& plusName, int inkW)
{
    // An empty folder stands for the current one.
    const std::filesystem::path root =
        std::filesystem::path(folder.empty() ? std::string(".") : folder) / "texture" / "gui";
    resources.Resource(resource, file);
    const long lw = w, lh = h;
    // The cell's rectangle is left, top, right and bottom within the strip: digit 3 of 12 by 18
    // cells gets {36, 0, 48, 18}. The count comes from plusName, as does the flag handed to
    // DigitStrip, so surfaces and cells agree.
    for (long cell = 0; cell < (plusName.empty() ? 10 : 11); ++cell)
        surfaces.Surface(cell < 10 ? prefix + std::to_string(cell) : plusName, resourceFile, resource, 0, 0, lw, lh,
                         {cell * lw, 0, (cell + 1) * lw, lh});
    // The result tells of the picture file alone. The resource and surface entries are added
    // before, even if this write then fails.
    return DigitStrip(w, h, colour, !plusName.empty(), inkW).Write((root / file).string());
}

// All measures are parts of the side, so the same coin serves marks of 10 texels and icons of 22.
// Many builders above place it with Put.
GuiPictureWriter KoldaCoin(int side)
{
    const float s = static_cast<float>(side), c = s / 2.0f;
    GuiPictureWriter p(side, side);
    p.Disc(c, c, c - 0.2f, {150, 105, 20, 255});
    p.Disc(c, c, c * 0.86f, {245, 200, 60, 255});
    // The inner ring is a texel wide at least; the side's share takes over above 24 texels.
    p.Ring(c, c, c * 0.7f, std::max(1.0f, s / 24.0f), {200, 150, 30, 255});
    p.Caption("K", c, c, s * 0.5f, {120, 80, 10, 255});
    return p;
}

namespace {

// The uniform window's palette ground: its 32 swatches, four rows of eight, in the uniform palette's colours
// by index (row x 8 + column), 16 texels square every 19 from (122, 16), on the window's dark ground.
GuiPictureWriter DogiPalette()
{
    // The index is the colour's number in the palette, so the order carries meaning: reordering
    // shows a colour under another one's number.
    static constexpr PictureColour kSwatches[32] = {
        {158, 11, 15, 255},  {238, 28, 36, 255},  {255, 70, 70, 255},   {255, 102, 0, 255},  {255, 186, 0, 255},
        {255, 245, 118, 255}, {159, 220, 71, 255}, {88, 255, 152, 255},  {75, 134, 9, 255},   {0, 108, 33, 255},
        {60, 186, 146, 255}, {0, 115, 106, 255},  {1, 255, 255, 255},   {0, 174, 239, 255},  {0, 84, 165, 255},
        {0, 0, 190, 255},    {133, 95, 168, 255}, {145, 39, 143, 255},  {143, 35, 244, 255}, {237, 0, 140, 255},
        {158, 0, 92, 255},   {48, 0, 74, 255},    {149, 149, 149, 255}, {85, 85, 85, 255},   {140, 98, 58, 255},
        {96, 56, 17, 255},   {172, 66, 0, 255},   {255, 146, 187, 255}, {128, 89, 113, 255}, {58, 66, 52, 255},
        {255, 255, 255, 255}, {0, 0, 0, 255},
    };
    GuiPictureWriter p(290, 92, {44, 40, 62, 255});
    for (int i = 0; i < 32; ++i) {
        // The remainder gives the column and the quotient the row: swatch 10 is column 2, row 1,
        // at (160, 35). The last one ends at (271, 89), within the 290 by 92 ground.
        const float x = 122.0f + 19.0f * static_cast<float>(i % 8), y = 16.0f + 19.0f * static_cast<float>(i / 8);
        // A lighter square, a texel larger on each side, frames the swatch and is drawn first. It
        // keeps the black and the dark swatches apart from the ground.
        p.RoundRect(x - 1.0f, y - 1.0f, x + 17.0f, y + 17.0f, 0.0f, {90, 86, 110, 255});
        p.RoundRect(x, y, x + 16.0f, y + 16.0f, 0.0f, kSwatches[i]);
    }
    return p;
}

} // namespace

// The general table, for pictures outside the lobby and the skill tree. The reference stays valid
// for the rest of the program, so callers may keep references to its entries.
const std::vector<GamePicture>& GamePictures()
{
    // Built once, on the first call. An entry holds a function, not a picture, so nothing is drawn
    // until draw() is called, and each call draws anew. Resource names must be unique, as a lookup
    // returns the first match.
    static const std::vector<GamePicture> pictures{
        {"PicMinimapUnfold", "pic_minimap_unfold.png", HudCornerButton<HudMark::Unfold, 0>},
        {"PicDogiPalette", "pic_dogi_palette.png", DogiPalette},
        {"PicMinimapUnfoldDown", "pic_minimap_unfold_down.png", HudCornerButton<HudMark::Unfold, 1>},
        {"PicMinimapUnfoldFocus", "pic_minimap_unfold_focus.png", HudCornerButton<HudMark::Unfold, 2>},
        {"PicMinimapFold", "pic_minimap_fold.png", HudCornerButton<HudMark::Fold, 0>},
        {"PicMinimapFoldDown", "pic_minimap_fold_down.png", HudCornerButton<HudMark::Fold, 1>},
        {"PicMinimapFoldFocus", "pic_minimap_fold_focus.png", HudCornerButton<HudMark::Fold, 2>},
        {"PicMinimapWorld", "pic_minimap_world.png", HudCornerButton<HudMark::World, 0>},
        {"PicMinimapWorldDown", "pic_minimap_world_down.png", HudCornerButton<HudMark::World, 1>},
        {"PicMinimapWorldFocus", "pic_minimap_world_focus.png", HudCornerButton<HudMark::World, 2>},
        {"PicMinimapZoomIn", "pic_minimap_zoom_in.png", HudCornerButton<HudMark::ZoomIn, 0>},
        {"PicMinimapZoomInDown", "pic_minimap_zoom_in_down.png", HudCornerButton<HudMark::ZoomIn, 1>},
        {"PicMinimapZoomInFocus", "pic_minimap_zoom_in_focus.png", HudCornerButton<HudMark::ZoomIn, 2>},
        {"PicMinimapZoomOut", "pic_minimap_zoom_out.png", HudCornerButton<HudMark::ZoomOut, 0>},
        {"PicMinimapZoomOutDown", "pic_minimap_zoom_out_down.png", HudCornerButton<HudMark::ZoomOut, 1>},
        {"PicMinimapZoomOutFocus", "pic_minimap_zoom_out_focus.png", HudCornerButton<HudMark::ZoomOut, 2>},
        {"PicTargetMenu", "pic_target_menu.png", HudCornerButton<HudMark::Menu, 0>},
        {"PicTargetMenuDown", "pic_target_menu_down.png", HudCornerButton<HudMark::Menu, 1>},
        {"PicTargetMenuFocus", "pic_target_menu_focus.png", HudCornerButton<HudMark::Menu, 2>},
        {"PicTargetShare", "pic_target_share.png", HudCornerButton<HudMark::Share, 0>},
        {"PicTargetShareDown", "pic_target_share_down.png", HudCornerButton<HudMark::Share, 1>},
        {"PicTargetShareFocus", "pic_target_share_focus.png", HudCornerButton<HudMark::Share, 2>},
        {"PicGaugeDevice", "pic_gauge_device.png", HudCornerButton<HudMark::Device, 0>},
        {"PicGaugeDeviceDown", "pic_gauge_device_down.png", HudCornerButton<HudMark::Device, 1>},
        {"PicGaugeDeviceFocus", "pic_gauge_device_focus.png", HudCornerButton<HudMark::Device, 2>},
        {"PicCartStepUp", "pic_cart_step_up.png", CartStep<true, 0>},
        {"PicCartStepUpDown", "pic_cart_step_up_down.png", CartStep<true, 1>},
        {"PicCartStepUpDis", "pic_cart_step_up_dis.png", CartStep<true, 2>},
        {"PicCartStepUpFocus", "pic_cart_step_up_focus.png", CartStep<true, 3>},
        {"PicCartStepDown", "pic_cart_step_down.png", CartStep<false, 0>},
        {"PicCartStepDownDown", "pic_cart_step_down_down.png", CartStep<false, 1>},
        {"PicCartStepDownDis", "pic_cart_step_down_dis.png", CartStep<false, 2>},
        {"PicCartStepDownFocus", "pic_cart_step_down_focus.png", CartStep<false, 3>},
        {"PicMenuExit", "pic_menu_exit.png", MenuIcon<MenuMark::Exit>},
        {"PicMenuQuest", "pic_menu_quest.png", MenuIcon<MenuMark::Quest>},
        {"PicMenuNewQuest", "pic_menu_new_quest.png", MenuIcon<MenuMark::NewQuest>},
        {"PicMenuProgressQuest", "pic_menu_progress_quest.png", MenuIcon<MenuMark::ProgressQuest>},
        {"PicMenuRewardQuest", "pic_menu_reward_quest.png", MenuIcon<MenuMark::RewardQuest>},
        {"PicMenuWarehouse", "pic_menu_warehouse.png", MenuIcon<MenuMark::Warehouse>},
        {"PicMenuGuild", "pic_menu_guild.png", MenuIcon<MenuMark::Guild>},
        {"PicMenuTimeMachine", "pic_menu_time_machine.png", MenuIcon<MenuMark::TimeMachine>},
        {"PicMenuSkillMaster", "pic_menu_skill_master.png", MenuIcon<MenuMark::SkillMaster>},
        {"PicMenuGrandSkillMaster", "pic_menu_grand_skill_master.png", MenuIcon<MenuMark::GrandSkillMaster>},
        {"PicMenuKeeper", "pic_menu_keeper.png", MenuIcon<MenuMark::Keeper>},
        {"PicMenuGamble", "pic_menu_gamble.png", MenuIcon<MenuMark::Gamble>},
        {"PicMenuMix", "pic_menu_mix.png", MenuIcon<MenuMark::Mix>},
        {"PicMenuUpgrade", "pic_menu_upgrade.png", MenuIcon<MenuMark::Upgrade>},
        {"PicMenuShop", "pic_menu_shop.png", MenuIcon<MenuMark::Shop>},
        {"PicMenuEventReward", "pic_menu_event_reward.png", MenuIcon<MenuMark::EventReward>},
        {"PicMenuTrial", "pic_menu_trial.png", MenuIcon<MenuMark::Trial>},
        {"PicMenuTransfer", "pic_menu_transfer.png", MenuIcon<MenuMark::Transfer>},
        {"PicMenuSwap", "pic_menu_swap.png", MenuIcon<MenuMark::Swap>},
        {"PicMainMenu", "pic_main_menu.png",
         [] {
             // MainMenu takes a colour, so a small lambda supplies it. The looks differ by colour
             // alone: darker when pressed, lighter under the pointer.
             return MainMenu({190, 140, 40, 255});
         }},
        {"PicMainMenuDown", "pic_main_menu_down.png",
         [] {
             return MainMenu({140, 100, 30, 255});
         }},
        {"PicMainMenuFocus", "pic_main_menu_focus.png",
         [] {
             return MainMenu({220, 170, 70, 255});
         }},
        {"PicShopSideIcon", "pic_shop_side_icon.png",
         [] {
             return ShopIcon({220, 150, 30, 255});
         }},
        {"PicShopSideIconFocus", "pic_shop_side_icon_focus.png",
         [] {
             return ShopIcon({245, 190, 70, 255});
         }},
        {"PicCollectionNoSeason", "pic_collection_none.png",
         [] {
             // The ground and the star are both passed, grey on grey here and in colour for the
             // other two states.
             return StarIcon({90, 90, 96, 255}, {170, 170, 170, 255});
         }},
        {"PicCollectionSeason", "pic_collection_season.png",
         [] {
             return StarIcon({130, 40, 110, 255}, {255, 215, 60, 255});
         }},
        {"PicCollectionDone", "pic_collection_done.png",
         [] {
             return StarIcon({50, 140, 60, 255}, {255, 235, 120, 255});
         }},
        {"PicCashMark", "pic_cash_mark.png", [] { return CashMark(); }},
        {"PicKoldaMark", "pic_kolda_mark.png", [] { return KoldaCoin(14); }},
        {"PicHumanFighter", "pic_class_fighter.png",
         [] {
             // The mark's number and the colour are those of the first entry in kClassFaces, so
             // that both icons show the class alike. The next two match in the same way.
             return ClassIcon({230, 90, 50, 255}, 0);
         }},
        {"PicHumanMystic", "pic_class_mystic.png",
         [] {
             return ClassIcon({70, 140, 240, 255}, 1);
         }},
        {"PicHumanEngineer", "pic_class_engineer.png",
         [] {
             return ClassIcon({220, 180, 50, 255}, 2);
         }},
        {"PicGuildMaster", "pic_guild_master.png",
         [] {
             return Crown({255, 200, 40, 255});
         }},
        {"PicRankBattleSide", "pic_side_rank_battle.png",
         [] {
             return SideIcon({230, 150, 40, 255}, SideMark::Swords);
         }},
        {"PicGMSide", "pic_side_gm.png",
         [] {
             // Two letters need a smaller size, 12, to fit the 32 texels where a single one takes
             // 20 or 22.
             return SideIcon({150, 60, 220, 255}, SideMark::Caption, "GM", 12);
         }},
        {"PicTutorialSide", "pic_side_tutorial.png",
         [] {
             return SideIcon({90, 170, 230, 255}, SideMark::Caption, "?", 20);
         }},
        {"PicHintSide", "pic_side_hint.png",
         [] {
             return SideIcon({80, 170, 230, 255}, SideMark::Caption, "i", 20);
         }},
        {"PicHintPulse", "pic_side_hint_pulse.png",
         [] {
             // The same mark on a much brighter ground. Exchanging it with PicHintSide makes the
             // icon flash without moving its mark.
             return SideIcon({200, 240, 255, 255}, SideMark::Caption, "i", 20);
         }},
        {"PicRepairSide", "pic_side_repair.png",
         [] {
             return SideIcon({200, 60, 40, 255}, SideMark::Wrench);
         }},
        {"PicRepairPulse", "pic_side_repair_pulse.png",
         [] {
             return SideIcon({255, 220, 120, 255}, SideMark::Wrench);
         }},
        {"PicDojoSide", "pic_side_dojo.png",
         [] {
             return SideIcon({120, 60, 160, 255}, SideMark::Flag);
         }},
        {"PicCautionSide", "pic_side_caution.png",
         [] {
             return SideIcon({230, 70, 50, 255}, SideMark::Caption, "!", 22);
         }},
        {"PicTolvarSide", "pic_side_tolvar.png",
         [] {
             return SideIcon({200, 160, 40, 255}, SideMark::Star);
         }},
        {"PicTolvarPulse", "pic_side_tolvar_pulse.png",
         [] {
             return SideIcon({255, 230, 120, 255}, SideMark::Star);
         }},
        {"PicSecondGuildMaster", "pic_guild_second.png",
         [] {
             return Crown({215, 215, 225, 255});
         }},
        {"PicSearch", "pic_search.png",
         [] {
             return SearchButton({56, 70, 100, 255});
         }},
        {"PicSearchDown", "pic_search_down.png",
         [] {
             return SearchButton({30, 120, 190, 255});
         }},
        {"PicSearchFocus", "pic_search_focus.png",
         [] {
             return SearchButton({80, 94, 126, 255});
         }},
        {"PicCharStateChoosing", "pic_char_state_1.png",
         [] {
             // The number in the file name is also the state passed to CharState: 1 choosing, 2
             // going on, 3 the reward.
             return CharState({150, 150, 160, 255}, 1);
         }},
        {"PicCharStateGoOn", "pic_char_state_2.png",
         [] {
             return CharState({80, 160, 250, 255}, 2);
         }},
        {"PicCharStateReward", "pic_char_state_3.png",
         [] {
             return CharState({250, 200, 60, 255}, 3);
         }},
        {"PicDisableItem", "pic_disable_item.png",
         [] {
             return Forbidden({180, 70, 60, 255}, 0);
         }},
        {"PicDisableCharge", "pic_disable_charge.png",
         [] {
             return Forbidden({70, 120, 200, 255}, 1);
         }},
        {"PicDisableExp", "pic_disable_exp.png",
         [] {
             return Forbidden({200, 180, 60, 255}, 2);
         }},
        {"PicNoEmblem", "pic_no_emblem.png",
         [] {
             return EmptyEmblem({120, 120, 120, 255});
         }},
        {"PicPeople", "pic_people.png",
         [] {
             return People({200, 200, 160, 255});
         }},
        {"PicSeals", "pic_seals.png",
         [] {
             // Smaller and wider than the three team flags below, which are all 24 by 24 so that
             // they can stand for one another.
             return SealFlag(20, 16, {160, 200, 200, 255});
         }},
        {"PicMyTeamSeal", "pic_my_team_seal.png",
         [] {
             return SealFlag(24, 24, {60, 130, 240, 255});
         }},
        {"PicEnemyTeamSeal", "pic_enemy_team_seal.png",
         [] {
             return SealFlag(24, 24, {230, 60, 50, 255});
         }},
        {"PicNoTeamSeal", "pic_no_team_seal.png",
         [] {
             return SealFlag(24, 24, {150, 150, 150, 255});
         }},
        {"PicCompareUp", "pic_compare_up.png",
         [] {
             // Colour and direction both tell the change: green and up for a climb, red and down
             // for a fall.
             return CompareArrow({80, 220, 90, 255}, true);
         }},
        {"PicCompareDown", "pic_compare_down.png",
         [] {
             return CompareArrow({230, 70, 60, 255}, false);
         }},
        {"PicTimeColon", "pic_time_colon.png",
         [] {
             return TimeColon({172, 250, 80, 255});
         }},
        {"PicExpLabel", "pic_exp_label.png",
         [] {
             return Label(48, 24, "EXP", {120, 255, 120, 255});
         }},
        {"PicCouponSlot", "pic_coupon_slot.png",
         [] {
             return CouponSlot({90, 40, 40, 255});
         }},
        {"PicItemSlot", "pic_item_slot.png", [] { return ItemSlot(36); }},
        {"PicDojoLevel1", "pic_dojo_level_1.png",
         [] {
             // Level and ground rise together, the red from 130 by steps of 40 to 250, so the
             // levels differ by shade as well as by their stars.
             return DojoLevel({130, 100, 40, 255}, 1);
         }},
        {"PicDojoLevel2", "pic_dojo_level_2.png",
         [] {
             return DojoLevel({170, 130, 40, 255}, 2);
         }},
        {"PicDojoLevel3", "pic_dojo_level_3.png",
         [] {
             return DojoLevel({210, 160, 40, 255}, 3);
         }},
        {"PicDojoLevel4", "pic_dojo_level_4.png",
         [] {
             return DojoLevel({250, 190, 40, 255}, 4);
         }},
        {"PicNextArrow", "pic_next_arrow.png", [] { return NextArrow(); }},
        {"PicGuildPoint", "pic_guild_point.png", [] { return GuildPoint(); }},
        {"PicPopupRow", "pic_popup_row.png",
         [] {
             // 131 by 23 for both looks; a pressed picture of another size would not fit the
             // button, whose size comes from the plain one.
             return RowButton(131, 23, {70, 50, 120, 255});
         }},
        {"PicPopupRowDown", "pic_popup_row_down.png",
         [] {
             return RowButton(131, 23, {110, 80, 170, 255});
         }},
        {"PicMailUnread", "pic_mail.png",
         [] {
             // The two flags are read and attach, in that order. The four entries cover all their
             // combinations, the read ones in duller colours.
             return Envelope({240, 200, 90, 255}, false, false);
         }},
        {"PicMailAttach", "pic_mail_attach.png",
         [] {
             return Envelope({250, 140, 40, 255}, false, true);
         }},
        {"PicMailRead", "pic_mail_read.png",
         [] {
             return Envelope({150, 150, 150, 255}, true, false);
         }},
        {"PicMailAttachRead", "pic_mail_attach_read.png",
         [] {
             return Envelope({160, 110, 60, 255}, true, true);
         }},
        {"PicMailAttachSlot", "pic_mail_attach_slot.png", [] { return ItemSlot(32); }},
        {"PicMailTake", "pic_mail_take.png",
         [] {
             return MailTakeButton({56, 70, 100, 255});
         }},
        {"PicMailTakeDown", "pic_mail_take_down.png",
         [] {
             return MailTakeButton({30, 120, 190, 255});
         }},
        {"PicMailTakeFocus", "pic_mail_take_focus.png",
         [] {
             return MailTakeButton({80, 94, 126, 255});
         }},
        {"PicMailTakeDisable", "pic_mail_take_disable.png",
         [] {
             // The disabled look needs both: a grey face as its colour, and the flag that greys
             // the mark.
             return MailTakeButton({60, 60, 66, 255}, true);
         }},
        {"PicMailTakeGlow", "pic_mail_take_glow.png",
         [] {
             return MailTakeGlow({255, 230, 120, 255});
         }},
        {"PicLockButton", "pic_lock_button.png",
         [] {
             // The flags are locked and face. The buttons have a raised face and are red when
             // locked and green when open.
             return Padlock(24, 20, {190, 60, 60, 255}, true, true);
         }},
        {"PicLockButtonDown", "pic_lock_button_down.png",
         [] {
             return Padlock(24, 20, {150, 40, 40, 255}, true, true);
         }},
        {"PicLockButtonFocus", "pic_lock_button_focus.png",
         [] {
             return Padlock(24, 20, {220, 80, 80, 255}, true, true);
         }},
        {"PicUnlockButton", "pic_unlock_button.png",
         [] {
             return Padlock(24, 20, {70, 110, 70, 255}, false, true);
         }},
        {"PicUnlockButtonDown", "pic_unlock_button_down.png",
         [] {
             return Padlock(24, 20, {50, 90, 50, 255}, false, true);
         }},
        {"PicUnlockButtonFocus", "pic_unlock_button_focus.png",
         [] {
             return Padlock(24, 20, {90, 140, 90, 255}, false, true);
         }},
        {"PicLocked", "pic_locked.png",
         [] {
             // Without a face and slightly smaller than the buttons, as this one just shows the
             // state.
             return Padlock(20, 18, {190, 60, 60, 255}, true, false);
         }},
        {"PicUnlocked", "pic_unlocked.png",
         [] {
             return Padlock(20, 18, {70, 110, 70, 255}, false, false);
         }},
        {"PicSendDate", "pic_send_date.png",
         [] {
             return Calendar({120, 160, 220, 255});
         }},
        {"PicKoldaSend", "pic_kolda_send.png",
         [] {
             // True points the arrow up for money sent; the entry after it points down for money
             // asked for.
             return KoldaTransfer({90, 220, 120, 255}, true);
         }},
        {"PicKoldaAsk", "pic_kolda_ask.png",
         [] {
             return KoldaTransfer({220, 90, 160, 255}, false);
         }},
        {"PicExpand", "pic_expand.png",
         [] {
             return FoldButton({90, 150, 90, 255}, true);
         }},
        {"PicReduce", "pic_reduce.png",
         [] {
             return FoldButton({160, 110, 60, 255}, false);
         }},
        {"PicQuestFailed", "pic_quest_failed.png",
         [] {
             // 0 failed, 1 reward ready, 2 in progress, as QuestState reads them.
             return QuestState({220, 70, 60, 255}, 0);
         }},
        {"PicQuestReward", "pic_quest_reward.png",
         [] {
             return QuestState({120, 220, 110, 255}, 1);
         }},
        {"PicQuestProgress", "pic_quest_progress.png",
         [] {
             return QuestState({200, 200, 120, 255}, 2);
         }},
        {"PicMapHere", "pic_map_here.png",
         [] {
             return MapPoint({255, 220, 60, 255}, MapPlace::Here);
         }},
        {"PicMapHereFocus", "pic_map_here_focus.png",
         [] {
             // The focus looks of the three places are paler tints of the same colours; the marks
             // do not change.
             return MapPoint({255, 250, 160, 255}, MapPlace::Here);
         }},
        {"PicMapCamp", "pic_map_camp.png",
         [] {
             return MapPoint({80, 200, 255, 255}, MapPlace::Camp);
         }},
        {"PicMapCampFocus", "pic_map_camp_focus.png",
         [] {
             return MapPoint({170, 230, 255, 255}, MapPlace::Camp);
         }},
        {"PicMapTown", "pic_map_town.png",
         [] {
             return MapPoint({255, 120, 60, 255}, MapPlace::Town);
         }},
        {"PicMapTownFocus", "pic_map_town_focus.png",
         [] {
             return MapPoint({255, 190, 150, 255}, MapPlace::Town);
         }},
        {"PicPostButton", "pic_post_button.png",
         [] {
             return MailButton({200, 180, 120, 255});
         }},
        {"PicFighting", "pic_fighting.png",
         [] {
             return CrossedBlades(20, {230, 60, 40, 255}, false);
         }},
        {"PicPetAttack", "pic_pet_attack.png",
         [] {
             // The same blades as PicFighting at 32 texels, where the strokes grow with the side.
             // Pressed is told by a darker ground.
             return CrossedBlades(32, {230, 150, 40, 255}, false);
         }},
        {"PicPetAttackDown", "pic_pet_attack_down.png",
         [] {
             return CrossedBlades(32, {150, 90, 20, 255}, false);
         }},
        {"PicMinimapFrame", "pic_minimap_frame.png", MinimapFrame},
        {"PicQuestPointer", "pic_quest_pointer.png",
         [] {
             return QuestPointer({255, 230, 0, 255});
         }},
        {"PicDropDown", "pic_drop_down.png",
         [] {
             return DownArrowButton({56, 70, 100, 255});
         }},
        {"PicDropDownDown", "pic_drop_down_down.png",
         [] {
             return DownArrowButton({30, 120, 190, 255});
         }},
        {"PicDropDownFocus", "pic_drop_down_focus.png",
         [] {
             return DownArrowButton({80, 94, 126, 255});
         }},
        {"PicPetInfo", "pic_pet_info.png",
         [] {
             return InfoButton({200, 180, 120, 255});
         }},
        {"PicSlotPrev", "pic_slot_prev.png",
         [] {
             return PageArrow(14, 12, {140, 130, 110, 255}, false);
         }},
        {"PicSlotNext", "pic_slot_next.png",
         [] {
             return PageArrow(14, 12, {140, 130, 110, 255}, true);
         }},
        {"PicQuestPagePrev", "pic_quest_page_prev.png",
         [] {
             return PageArrow(20, 20, {90, 110, 150, 255}, false);
         }},
        {"PicQuestPageNext", "pic_quest_page_next.png",
         [] {
             return PageArrow(20, 20, {90, 110, 150, 255}, true);
         }},
        {"PicQuestPagePrevDisable", "pic_quest_page_prev_disable.png",
         [] {
             // Just the face is darker when disabled; the arrow head keeps the default white,
             // since no mark colour is passed.
             return PageArrow(20, 20, {54, 58, 68, 255}, false);
         }},
        {"PicQuestPageNextDisable", "pic_quest_page_next_disable.png",
         [] {
             return PageArrow(20, 20, {54, 58, 68, 255}, true);
         }},
        {"PicBagKolda", "pic_bag_kolda.png",
         [] {
             return BagButton({90, 100, 130, 255}, BagMark::Kolda);
         }},
        {"PicBagDiscard", "pic_bag_discard.png",
         [] {
             return BagButton({90, 100, 130, 255}, BagMark::Discard);
         }},
        {"PicBagMenu", "pic_bag_menu.png",
         [] {
             return BagButton({90, 100, 130, 255}, BagMark::Menu);
         }},
        {"PicVehicleGetOff", "pic_vehicle_get_off.png",
         [] {
             return GetOffButton({150, 130, 80, 255});
         }},
        {"PicVehicleGetOffDown", "pic_vehicle_get_off_down.png",
         [] {
             return GetOffButton({110, 95, 55, 255});
         }},
        {"PicVehicleGetOffFocus", "pic_vehicle_get_off_focus.png",
         [] {
             return GetOffButton({180, 160, 100, 255});
         }},
        {"PicBagExit", "pic_bag_exit.png",
         [] {
             return CloseButton({150, 60, 50, 255});
         }},
        {"PicEmblemSet", "pic_emblem_set.png",
         [] {
             return EmblemSetButton({56, 70, 100, 255});
         }},
        {"PicEmblemSetDown", "pic_emblem_set_down.png",
         [] {
             return EmblemSetButton({30, 120, 190, 255});
         }},
        {"PicEmblemSetFocus", "pic_emblem_set_focus.png",
         [] {
             return EmblemSetButton({80, 94, 126, 255});
         }},
        {"PicGuildKolda", "pic_guild_kolda.png",
         [] {
             return KoldaField(130, 20, {44, 52, 76, 255});
         }},
        {"PicGuildKoldaFocus", "pic_guild_kolda_focus.png",
         [] {
             return KoldaField(130, 20, {60, 70, 100, 255});
         }},
        {"PicHumanShape", "pic_human_shape.png",
         [] {
             // Bust paints onto a picture it is given instead of returning one, so the picture is
             // made here first.
             GuiPictureWriter p(16, 16);
             Bust(p, 8.0f, 4.5f, 15.0f, {150, 170, 210, 255});
             return p;
         }},
        {"PicGuildNotice", "pic_guild_notice.png",
         [] {
             // The guild page's three captions share the size of 60 by 20 and the face of
             // CaptionButton. Notice and dojo also share their colours, while leaving is set apart
             // in red.
             return CaptionButton(60, 20, {56, 70, 100, 255}, "Aviso");
         }},
        {"PicGuildNoticeDown", "pic_guild_notice_down.png",
         [] {
             return CaptionButton(60, 20, {30, 120, 190, 255}, "Aviso");
         }},
        {"PicGuildNoticeFocus", "pic_guild_notice_focus.png",
         [] {
             return CaptionButton(60, 20, {80, 94, 126, 255}, "Aviso");
         }},
        {"PicGuildDojo", "pic_guild_dojo.png",
         [] {
             return CaptionButton(60, 20, {56, 70, 100, 255}, "Dojo");
         }},
        {"PicGuildDojoDown", "pic_guild_dojo_down.png",
         [] {
             return CaptionButton(60, 20, {30, 120, 190, 255}, "Dojo");
         }},
        {"PicGuildDojoFocus", "pic_guild_dojo_focus.png",
         [] {
             return CaptionButton(60, 20, {80, 94, 126, 255}, "Dojo");
         }},
        {"PicGuildLeave", "pic_guild_leave.png",
         [] {
             return CaptionButton(60, 20, {150, 60, 50, 255}, "Dejar");
         }},
        {"PicGuildLeaveDown", "pic_guild_leave_down.png",
         [] {
             return CaptionButton(60, 20, {110, 40, 35, 255}, "Dejar");
         }},
        {"PicGuildLeaveFocus", "pic_guild_leave_focus.png",
         [] {
             return CaptionButton(60, 20, {180, 80, 70, 255}, "Dejar");
         }},
        {"PicWarehouseAll", "pic_warehouse_all.png",
         [] {
             return AllPagesButton({56, 70, 100, 255});
         }},
        {"PicWarehouseAllDown", "pic_warehouse_all_down.png",
         [] {
             return AllPagesButton({30, 120, 190, 255});
         }},
        {"PicWarehouseAllFocus", "pic_warehouse_all_focus.png",
         [] {
             return AllPagesButton({80, 94, 126, 255});
         }},
        {"PicOptionKey", "pic_option_key.png",
         [] {
             // The picture carries no letter. The four looks, the last one for a key being waited
             // for, differ by the cap's colour.
             return KeyCap(91, 19, {60, 70, 96, 255});
         }},
        {"PicOptionKeyDown", "pic_option_key_down.png",
         [] {
             return KeyCap(91, 19, {30, 120, 190, 255});
         }},
        {"PicOptionKeyFocus", "pic_option_key_focus.png",
         [] {
             return KeyCap(91, 19, {80, 94, 126, 255});
         }},
        {"PicOptionKeyWaiting", "pic_option_key_waiting.png",
         [] {
             return KeyCap(91, 19, {200, 150, 40, 255});
         }},
        {"PicMarketPrev", "pic_market_prev.png",
         [] {
             // The arguments after the colour are the direction, false for left, and the number of
             // heads: one for a single page, two for the first or last one.
             return PageJump(33, 21, {90, 100, 130, 255}, false, 1);
         }},
        {"PicMarketPrevFocus", "pic_market_prev_focus.png",
         [] {
             return PageJump(33, 21, {120, 130, 160, 255}, false, 1);
         }},
        {"PicMarketPrevDown", "pic_market_prev_down.png",
         [] {
             return PageJump(33, 21, {45, 50, 65, 255}, false, 1);
         }},
        {"PicMarketPrevDisable", "pic_market_prev_disable.png",
         [] {
             // The final true greys the heads to match the grey face.
             return PageJump(33, 21, {60, 60, 66, 255}, false, 1, true);
         }},
        {"PicMarketNext", "pic_market_next.png",
         [] {
             return PageJump(33, 21, {90, 100, 130, 255}, true, 1);
         }},
        {"PicMarketNextFocus", "pic_market_next_focus.png",
         [] {
             return PageJump(33, 21, {120, 130, 160, 255}, true, 1);
         }},
        {"PicMarketNextDown", "pic_market_next_down.png",
         [] {
             return PageJump(33, 21, {45, 50, 65, 255}, true, 1);
         }},
        {"PicMarketNextDisable", "pic_market_next_disable.png",
         [] {
             return PageJump(33, 21, {60, 60, 66, 255}, true, 1, true);
         }},
        {"PicMarketFirst", "pic_market_first.png",
         [] {
             return PageJump(33, 21, {90, 100, 130, 255}, false, 2);
         }},
        {"PicMarketFirstFocus", "pic_market_first_focus.png",
         [] {
             return PageJump(33, 21, {120, 130, 160, 255}, false, 2);
         }},
        {"PicMarketFirstDown", "pic_market_first_down.png",
         [] {
             return PageJump(33, 21, {45, 50, 65, 255}, false, 2);
         }},
        {"PicMarketFirstDisable", "pic_market_first_disable.png",
         [] {
             return PageJump(33, 21, {60, 60, 66, 255}, false, 2, true);
         }},
        {"PicMarketLast", "pic_market_last.png",
         [] {
             return PageJump(33, 21, {90, 100, 130, 255}, true, 2);
         }},
        {"PicMarketLastFocus", "pic_market_last_focus.png",
         [] {
             return PageJump(33, 21, {120, 130, 160, 255}, true, 2);
         }},
        {"PicMarketLastDown", "pic_market_last_down.png",
         [] {
             return PageJump(33, 21, {45, 50, 65, 255}, true, 2);
         }},
        {"PicMarketLastDisable", "pic_market_last_disable.png",
         [] {
             return PageJump(33, 21, {60, 60, 66, 255}, true, 2, true);
         }},
        {"PicMarketDropDown", "pic_market_drop_down.png",
         [] {
             return DownArrowButton({90, 100, 130, 255});
         }},
        {"PicMarketDropDownFocus", "pic_market_drop_down_focus.png",
         [] {
             return DownArrowButton({120, 130, 160, 255});
         }},
        {"PicMarketDropDownDown", "pic_market_drop_down_down.png",
         [] {
             return DownArrowButton({45, 50, 65, 255});
         }},
        {"PicMarketDropDownDisable", "pic_market_drop_down_disable.png",
         [] {
             return DownArrowButton({60, 60, 66, 255});
         }},
        {"PicMarketClose", "pic_market_close.png",
         [] {
             // The smaller cross, 14 texels instead of the default 18.
             return CloseButton({200, 70, 60, 255}, 14);
         }},
        {"PicMarketCloseFocus", "pic_market_close_focus.png",
         [] {
             return CloseButton({230, 100, 90, 255}, 14);
         }},
        {"PicMarketCloseDown", "pic_market_close_down.png",
         [] {
             return CloseButton({100, 35, 30, 255}, 14);
         }},
        {"PicMarketKolda", "pic_market_kolda.png", [] { return KoldaCoin(12); }},
        // The auction's middle buttons (the item types, the search, the reset and the withdrawals): raised faces
        // lit from the top, so that a type button beyond its category's list stands as an empty button.
        {"PicMarketColorButton", "pic_market_color_button.png",
         [] {
             return ButtonFace(80, 26, {60, 110, 170, 255}, 4, 0.12f);
         }},
        {"PicMarketColorButtonFocus", "pic_market_color_button_focus.png",
         [] {
             return ButtonFace(80, 26, {90, 140, 200, 255}, 4, 0.12f);
         }},
        {"PicMarketColorButtonDown", "pic_market_color_button_down.png",
         [] {
             // The negative relief puts the dark edge at the top, so the pressed button looks
             // pushed in and not merely darker.
             return ButtonFace(80, 26, {30, 55, 85, 255}, 4, -0.12f);
         }},
        {"PicMarketColorButtonDisable", "pic_market_color_button_disable.png",
         [] {
             return ButtonFace(80, 26, {60, 60, 66, 255}, 4, 0.12f);
         }},

        {"PicListFirst", "pic_list_first.png",
         [] {
             // The lists' square version of the auction's page buttons: 20 by 20 with a slate
             // face, and without a disabled look.
             return PageJump(20, 20, {56, 70, 100, 255}, false, 2);
         }},
        {"PicListFirstDown", "pic_list_first_down.png",
         [] {
             return PageJump(20, 20, {30, 120, 190, 255}, false, 2);
         }},
        {"PicListFirstFocus", "pic_list_first_focus.png",
         [] {
             return PageJump(20, 20, {80, 94, 126, 255}, false, 2);
         }},
        {"PicListPrev", "pic_list_prev.png",
         [] {
             return PageJump(20, 20, {56, 70, 100, 255}, false, 1);
         }},
        {"PicListPrevDown", "pic_list_prev_down.png",
         [] {
             return PageJump(20, 20, {30, 120, 190, 255}, false, 1);
         }},
        {"PicListPrevFocus", "pic_list_prev_focus.png",
         [] {
             return PageJump(20, 20, {80, 94, 126, 255}, false, 1);
         }},
        {"PicListNext", "pic_list_next.png",
         [] {
             return PageJump(20, 20, {56, 70, 100, 255}, true, 1);
         }},
        {"PicListNextDown", "pic_list_next_down.png",
         [] {
             return PageJump(20, 20, {30, 120, 190, 255}, true, 1);
         }},
        {"PicListNextFocus", "pic_list_next_focus.png",
         [] {
             return PageJump(20, 20, {80, 94, 126, 255}, true, 1);
         }},
        {"PicListLast", "pic_list_last.png",
         [] {
             return PageJump(20, 20, {56, 70, 100, 255}, true, 2);
         }},
        {"PicListLastDown", "pic_list_last_down.png",
         [] {
             return PageJump(20, 20, {30, 120, 190, 255}, true, 2);
         }},
        {"PicListLastFocus", "pic_list_last_focus.png",
         [] {
             return PageJump(20, 20, {80, 94, 126, 255}, true, 2);
         }},
        {"PicAltarSocket", "pic_altar_socket.png",
         [] {
             return BallSocket(42, {70, 56, 110, 255});
         }},
        {"PicNewsOpenNotice", "pic_news_open_notice.png",
         [] {
             return NewsPicture({200, 120, 40, 255}, NewsMark::Notice);
         }},
        {"PicNewsDojoRecommend", "pic_news_dojo_recommend.png",
         [] {
             return NewsPicture({60, 140, 200, 255}, NewsMark::Dojo);
         }},
        {"PicNewsAward", "pic_news_award.png",
         [] {
             return NewsPicture({230, 190, 60, 255}, NewsMark::Award);
         }},
        {"PicNewsRequest", "pic_news_request.png",
         [] {
             return NewsPicture({90, 170, 110, 255}, NewsMark::Request);
         }},
        {"PicNewsRandom1", "pic_news_random_1.png",
         [] {
             // The five match pictures share the crossed blades and differ by ground: each step
             // adds 30 to the red and takes 25 from the blue.
             return NewsPicture({70, 90, 175, 255}, NewsMark::Matches);
         }},
        {"PicNewsRandom2", "pic_news_random_2.png",
         [] {
             return NewsPicture({100, 90, 150, 255}, NewsMark::Matches);
         }},
        {"PicNewsRandom3", "pic_news_random_3.png",
         [] {
             return NewsPicture({130, 90, 125, 255}, NewsMark::Matches);
         }},
        {"PicNewsRandom4", "pic_news_random_4.png",
         [] {
             return NewsPicture({160, 90, 100, 255}, NewsMark::Matches);
         }},
        {"PicNewsRandom5", "pic_news_random_5.png",
         [] {
             return NewsPicture({190, 90, 75, 255}, NewsMark::Matches);
         }},
        {"PicNewsAdultTab", "pic_news_adult_tab.png",
         [] {
             return Tag(60, 20, {190, 60, 50, 255}, "Adultos");
         }},
        {"PicNewsChildTab", "pic_news_child_tab.png",
         [] {
             return Tag(60, 20, {60, 170, 90, 255}, "Infantil");
         }},
        {"PicSpinLeft", "pic_spin_left.png",
         [] {
             // Left at the default size of 18 by 16; the lobby's turn buttons pass 40 by 40 to the
             // same builder.
             return SpinButton({56, 70, 100, 255}, false);
         }},
        {"PicSpinLeftDown", "pic_spin_left_down.png",
         [] {
             return SpinButton({30, 120, 190, 255}, false);
         }},
        {"PicSpinLeftFocus", "pic_spin_left_focus.png",
         [] {
             return SpinButton({80, 94, 126, 255}, false);
         }},
        {"PicSpinRight", "pic_spin_right.png",
         [] {
             return SpinButton({56, 70, 100, 255}, true);
         }},
        {"PicSpinRightDown", "pic_spin_right_down.png",
         [] {
             return SpinButton({30, 120, 190, 255}, true);
         }},
        {"PicSpinRightFocus", "pic_spin_right_focus.png",
         [] {
             return SpinButton({80, 94, 126, 255}, true);
         }},
        {"PicPartyFold", "pic_party_fold.png",
         [] {
             // The seven party marks share one colour and have neither pressed nor pointer looks,
             // so PictureButton cannot be used with them: it would throw on the missing Down
             // entry.
             return PartyButton({90, 80, 60, 255}, PartyMark::Fold);
         }},
        {"PicPartySpread", "pic_party_spread.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Spread);
         }},
        {"PicPartyMembers", "pic_party_members.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Members);
         }},
        {"PicPartyKolda", "pic_party_kolda.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Kolda);
         }},
        {"PicPartyItem", "pic_party_item.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Item);
         }},
        {"PicPartyDungeon", "pic_party_dungeon.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Dungeon);
         }},
        {"PicPartySwitch", "pic_party_switch.png",
         [] {
             return PartyButton({90, 80, 60, 255}, PartyMark::Switch);
         }},
        {"PicCraftArrow", "pic_craft_arrow.png",
         [] {
             return CraftArrow({200, 200, 200, 255});
         }},
        {"PicCheckBox", "pic_check_box.png",
         [] {
             // "Down" is the ticked box here, not a pressed one, and focus is an empty box on a
             // lighter well.
             return CheckBox(20, {44, 50, 70, 255}, false);
         }},
        {"PicCheckBoxDown", "pic_check_box_down.png",
         [] {
             return CheckBox(20, {44, 50, 70, 255}, true);
         }},
        {"PicCheckBoxFocus", "pic_check_box_focus.png",
         [] {
             return CheckBox(20, {64, 74, 100, 255}, false);
         }},
        {"PicSmallCheckBox", "pic_small_check_box.png",
         [] {
             return CheckBox(16, {44, 50, 70, 255}, false);
         }},
        {"PicSmallCheckBoxDown", "pic_small_check_box_down.png",
         [] {
             return CheckBox(16, {44, 50, 70, 255}, true);
         }},
        {"PicSmallCheckBoxFocus", "pic_small_check_box_focus.png",
         [] {
             return CheckBox(16, {64, 74, 100, 255}, false);
         }},
        {"PicMapCheckBox", "pic_map_check_box.png",
         [] {
             // The 14 texel box has no Focus entry, so PictureButton, which asks for one, would
             // throw for this name.
             return CheckBox(14, {44, 50, 70, 255}, false);
         }},
        {"PicMapCheckBoxDown", "pic_map_check_box_down.png",
         [] {
             return CheckBox(14, {44, 50, 70, 255}, true);
         }},
        {"PicTitleApply", "pic_title_apply.png",
         [] {
             // 78 by 18 with the tick's units taken from the height, so the mark stays small in
             // the middle of a wide face.
             return MarkButton(78, 18, {56, 70, 100, 255}, FaceMark::Tick);
         }},
        {"PicTitleApplyDown", "pic_title_apply_down.png",
         [] {
             return MarkButton(78, 18, {30, 120, 190, 255}, FaceMark::Tick);
         }},
        {"PicTitleApplyFocus", "pic_title_apply_focus.png",
         [] {
             return MarkButton(78, 18, {80, 94, 126, 255}, FaceMark::Tick);
         }},
        {"PicTMQNextQuest", "pic_tmq_next_quest.png",
         [] {
             return PageArrow(18, 14, {56, 70, 100, 255}, true);
         }},
        {"PicTMQNextQuestDown", "pic_tmq_next_quest_down.png",
         [] {
             return PageArrow(18, 14, {30, 120, 190, 255}, true);
         }},
        {"PicTMQNextQuestFocus", "pic_tmq_next_quest_focus.png",
         [] {
             return PageArrow(18, 14, {80, 94, 126, 255}, true);
         }},
        {"PicTMQScenario", "pic_tmq_scenario.png",
         [] {
             return MarkButton(24, 24, {56, 70, 100, 255}, FaceMark::Page);
         }},
        {"PicTMQScenarioDown", "pic_tmq_scenario_down.png",
         [] {
             return MarkButton(24, 24, {30, 120, 190, 255}, FaceMark::Page);
         }},
        {"PicTMQScenarioFocus", "pic_tmq_scenario_focus.png",
         [] {
             return MarkButton(24, 24, {80, 94, 126, 255}, FaceMark::Page);
         }},
        {"PicTMQStageInfo", "pic_tmq_stage_info.png",
         [] {
             return MarkButton(24, 24, {56, 70, 100, 255}, FaceMark::Info);
         }},
        {"PicTMQStageInfoDown", "pic_tmq_stage_info_down.png",
         [] {
             return MarkButton(24, 24, {30, 120, 190, 255}, FaceMark::Info);
         }},
        {"PicTMQStageInfoFocus", "pic_tmq_stage_info_focus.png",
         [] {
             return MarkButton(24, 24, {80, 94, 126, 255}, FaceMark::Info);
         }},
        {"PicDojoPlayer", "pic_dojo_player.png",
         [] {
             // 18 high, which is the row step of the dojo window's defenders. A higher picture
             // would make those buttons overlap.
             return MarkButton(24, 18, {56, 70, 100, 255}, FaceMark::Player);
         }},
        {"PicDojoPlayerDown", "pic_dojo_player_down.png",
         [] {
             return MarkButton(24, 18, {30, 120, 190, 255}, FaceMark::Player);
         }},
        {"PicDojoPlayerFocus", "pic_dojo_player_focus.png",
         [] {
             return MarkButton(24, 18, {80, 94, 126, 255}, FaceMark::Player);
         }},
        {"PicDojoWrite", "pic_dojo_write.png",
         [] {
             return MarkButton(24, 18, {56, 70, 100, 255}, FaceMark::Pencil);
         }},
        {"PicDojoWriteDown", "pic_dojo_write_down.png",
         [] {
             return MarkButton(24, 18, {30, 120, 190, 255}, FaceMark::Pencil);
         }},
        {"PicDojoWriteFocus", "pic_dojo_write_focus.png",
         [] {
             return MarkButton(24, 18, {80, 94, 126, 255}, FaceMark::Pencil);
         }},
        {"PicEquipWeapon", "pic_equip_weapon.png", [] { return EquipSlot(EquipMark::Weapon); }},
        {"PicEquipSubWeapon", "pic_equip_sub_weapon.png", [] { return EquipSlot(EquipMark::Shield); }},
        {"PicEquipJacket", "pic_equip_jacket.png", [] { return EquipSlot(EquipMark::Jacket); }},
        {"PicEquipPants", "pic_equip_pants.png", [] { return EquipSlot(EquipMark::Pants); }},
        {"PicEquipBoots", "pic_equip_boots.png", [] { return EquipSlot(EquipMark::Boots); }},
        {"PicEquipGaugel", "pic_equip_gaugel.png", [] { return EquipSlot(EquipMark::Lens); }},
        {"PicEquipQuest", "pic_equip_quest.png", [] { return EquipSlot(EquipMark::Scroll); }},
        {"PicEquipNecklace", "pic_equip_necklace.png", [] { return EquipSlot(EquipMark::Necklace); }},
        {"PicEquipEarring", "pic_equip_earring.png", [] { return EquipSlot(EquipMark::Earring); }},
        {"PicEquipRing", "pic_equip_ring.png", [] { return EquipSlot(EquipMark::Ring); }},
        {"PicEquipDogi", "pic_equip_dogi.png", [] { return EquipSlot(EquipMark::Robe); }},
        {"PicEquipHair", "pic_equip_hair.png", [] { return EquipSlot(EquipMark::Hair); }},
        {"PicEquipAccessory", "pic_equip_accessory.png", [] { return EquipSlot(EquipMark::Gem); }},
        {"PicArrowLeft", "pic_arrow_left.png",
         [] {
             return ArrowButton({56, 70, 100, 255}, false);
         }},
        {"PicArrowLeftDown", "pic_arrow_left_down.png",
         [] {
             return ArrowButton({30, 120, 190, 255}, false);
         }},
        {"PicArrowLeftFocus", "pic_arrow_left_focus.png",
         [] {
             return ArrowButton({80, 94, 126, 255}, false);
         }},
        {"PicArrowRight", "pic_arrow_right.png",
         [] {
             return ArrowButton({56, 70, 100, 255}, true);
         }},
        {"PicArrowRightDown", "pic_arrow_right_down.png",
         [] {
             return ArrowButton({30, 120, 190, 255}, true);
         }},
        {"PicArrowRightFocus", "pic_arrow_right_focus.png",
         [] {
             return ArrowButton({80, 94, 126, 255}, true);
         }},
    };
    return pictures;
}

// The character lobby's table, kept apart from GamePictures. A lookup has to be given the table
// that holds the name, as the tables are not searched together.
const std::vector<GamePicture>& LobbyPictures()
{
    // The first template number is the index into kRaceFaces or kClassFaces and the second the
    // look: ClassButton<3, 1> is the vurevo fighter pressed. Nothing checks the number against the
    // name, so a wrong one just shows another class's picture.
    static const std::vector<GamePicture> pictures{
        {"PicLobbyHuman", "pic_lobby_human.png", RaceButton<0, 0>},
        {"PicLobbyHumanDown", "pic_lobby_human_down.png", RaceButton<0, 1>},
        {"PicLobbyHumanFocus", "pic_lobby_human_focus.png", RaceButton<0, 2>},
        {"PicLobbyVurevo", "pic_lobby_vurevo.png", RaceButton<1, 0>},
        {"PicLobbyVurevoDown", "pic_lobby_vurevo_down.png", RaceButton<1, 1>},
        {"PicLobbyVurevoFocus", "pic_lobby_vurevo_focus.png", RaceButton<1, 2>},
        {"PicLobbyGumeri", "pic_lobby_gumeri.png", RaceButton<2, 0>},
        {"PicLobbyGumeriDown", "pic_lobby_gumeri_down.png", RaceButton<2, 1>},
        {"PicLobbyGumeriFocus", "pic_lobby_gumeri_focus.png", RaceButton<2, 2>},
        {"PicLobbyHumanFighter", "pic_lobby_human_fighter.png", ClassButton<0, 0>},
        {"PicLobbyHumanFighterDown", "pic_lobby_human_fighter_down.png", ClassButton<0, 1>},
        {"PicLobbyHumanFighterFocus", "pic_lobby_human_fighter_focus.png", ClassButton<0, 2>},
        {"PicLobbyHumanMystic", "pic_lobby_human_mystic.png", ClassButton<1, 0>},
        {"PicLobbyHumanMysticDown", "pic_lobby_human_mystic_down.png", ClassButton<1, 1>},
        {"PicLobbyHumanMysticFocus", "pic_lobby_human_mystic_focus.png", ClassButton<1, 2>},
        {"PicLobbyHumanEngineer", "pic_lobby_human_engineer.png", ClassButton<2, 0>},
        {"PicLobbyHumanEngineerDown", "pic_lobby_human_engineer_down.png", ClassButton<2, 1>},
        {"PicLobbyHumanEngineerFocus", "pic_lobby_human_engineer_focus.png", ClassButton<2, 2>},
        {"PicLobbyVurevoFighter", "pic_lobby_vurevo_fighter.png", ClassButton<3, 0>},
        {"PicLobbyVurevoFighterDown", "pic_lobby_vurevo_fighter_down.png", ClassButton<3, 1>},
        {"PicLobbyVurevoFighterFocus", "pic_lobby_vurevo_fighter_focus.png", ClassButton<3, 2>},
        {"PicLobbyVurevoMystic", "pic_lobby_vurevo_mystic.png", ClassButton<4, 0>},
        {"PicLobbyVurevoMysticDown", "pic_lobby_vurevo_mystic_down.png", ClassButton<4, 1>},
        {"PicLobbyVurevoMysticFocus", "pic_lobby_vurevo_mystic_focus.png", ClassButton<4, 2>},
        {"PicLobbyGumeriMighty", "pic_lobby_gumeri_mighty.png", ClassButton<5, 0>},
        {"PicLobbyGumeriMightyDown", "pic_lobby_gumeri_mighty_down.png", ClassButton<5, 1>},
        {"PicLobbyGumeriMightyFocus", "pic_lobby_gumeri_mighty_focus.png", ClassButton<5, 2>},
        {"PicLobbyGumeriWonder", "pic_lobby_gumeri_wonder.png", ClassButton<6, 0>},
        {"PicLobbyGumeriWonderDown", "pic_lobby_gumeri_wonder_down.png", ClassButton<6, 1>},
        {"PicLobbyGumeriWonderFocus", "pic_lobby_gumeri_wonder_focus.png", ClassButton<6, 2>},
        {"PicLobbyMale", "pic_lobby_male.png", GenderButton<false, 0>},
        {"PicLobbyMaleDown", "pic_lobby_male_down.png", GenderButton<false, 1>},
        {"PicLobbyMaleFocus", "pic_lobby_male_focus.png", GenderButton<false, 2>},
        {"PicLobbyMaleDisable", "pic_lobby_male_disable.png", GenderButton<false, 0, true>},
        {"PicLobbyFemale", "pic_lobby_female.png", GenderButton<true, 0>},
        {"PicLobbyFemaleDown", "pic_lobby_female_down.png", GenderButton<true, 1>},
        {"PicLobbyFemaleFocus", "pic_lobby_female_focus.png", GenderButton<true, 2>},
        {"PicLobbyFemaleDisable", "pic_lobby_female_disable.png", GenderButton<true, 0, true>},
        {"PicLobbyChosen", "pic_lobby_chosen.png", ChosenMark},
        {"PicLobbyStepLeft", "pic_lobby_step_left.png",
         [] {
             return PageArrow(20, 20, {90, 110, 150, 255}, false);
         }},
        {"PicLobbyStepLeftDown", "pic_lobby_step_left_down.png",
         [] {
             return PageArrow(20, 20, {50, 90, 150, 255}, false);
         }},
        {"PicLobbyStepLeftFocus", "pic_lobby_step_left_focus.png",
         [] {
             return PageArrow(20, 20, {120, 140, 190, 255}, false);
         }},
        {"PicLobbyStepLeftDisable", "pic_lobby_step_left_disable.png",
         [] {
             // PageArrow has no disabled flag, so the grey of the mark is passed as its last
             // argument.
             return PageArrow(20, 20, {60, 60, 66, 255}, false, {130, 130, 136, 255});
         }},
        {"PicLobbyStepRight", "pic_lobby_step_right.png",
         [] {
             return PageArrow(20, 20, {90, 110, 150, 255}, true);
         }},
        {"PicLobbyStepRightDown", "pic_lobby_step_right_down.png",
         [] {
             return PageArrow(20, 20, {50, 90, 150, 255}, true);
         }},
        {"PicLobbyStepRightFocus", "pic_lobby_step_right_focus.png",
         [] {
             return PageArrow(20, 20, {120, 140, 190, 255}, true);
         }},
        {"PicLobbyStepRightDisable", "pic_lobby_step_right_disable.png",
         [] {
             return PageArrow(20, 20, {60, 60, 66, 255}, true, {130, 130, 136, 255});
         }},
        {"PicLobbyTurnLeft", "pic_lobby_turn_left.png",
         [] {
             // 40 by 40 scales the arrow by about 2.2 over the default size.
             return SpinButton({56, 70, 100, 255}, false, 40, 40);
         }},
        {"PicLobbyTurnLeftDown", "pic_lobby_turn_left_down.png",
         [] {
             return SpinButton({30, 120, 190, 255}, false, 40, 40);
         }},
        {"PicLobbyTurnLeftFocus", "pic_lobby_turn_left_focus.png",
         [] {
             return SpinButton({80, 94, 126, 255}, false, 40, 40);
         }},
        {"PicLobbyTurnRight", "pic_lobby_turn_right.png",
         [] {
             return SpinButton({56, 70, 100, 255}, true, 40, 40);
         }},
        {"PicLobbyTurnRightDown", "pic_lobby_turn_right_down.png",
         [] {
             return SpinButton({30, 120, 190, 255}, true, 40, 40);
         }},
        {"PicLobbyTurnRightFocus", "pic_lobby_turn_right_focus.png",
         [] {
             return SpinButton({80, 94, 126, 255}, true, 40, 40);
         }},
        {"PicCharSlot", "pic_char_slot.png",
         [] {
             // An alpha of 235 lets a little of what lies behind the slot through. Shade keeps it
             // for the rims and the portrait's outline too.
             return CharSlot({30, 40, 70, 235});
         }},
        {"PicCharSlotDown", "pic_char_slot_down.png",
         [] {
             return CharSlot({20, 30, 50, 235});
         }},
        {"PicCharSlotFocus", "pic_char_slot_focus.png",
         [] {
             return CharSlot({50, 60, 100, 235});
         }},
        {"PicCharSlotDeleting", "pic_char_slot_deleting.png",
         [] {
             return CharSlot({90, 30, 30, 235});
         }},
        {"PicCharSlotDeletingDown", "pic_char_slot_deleting_down.png",
         [] {
             return CharSlot({70, 20, 20, 235});
         }},
        {"PicCharSlotDeletingFocus", "pic_char_slot_deleting_focus.png",
         [] {
             return CharSlot({120, 40, 40, 235});
         }},
        {"PicNewCharacter", "pic_new_character.png",
         [] {
             return NewCharacterMark({120, 220, 120, 255});
         }},
        {"PicNewCharacterFocus", "pic_new_character_focus.png",
         [] {
             return NewCharacterMark({80, 160, 80, 255});
         }},
        {"PicRaceHuman", "pic_race_human.png",
         [] {
             // The badges are 24, 26 and 28 wide by race. A race's deleting badge has the same
             // width as its plain one and a greyer colour under the red stroke.
             return RaceBadge(24, {200, 150, 90, 255}, false);
         }},
        {"PicRaceHumanDeleting", "pic_race_human_deleting.png",
         [] {
             return RaceBadge(24, {120, 110, 100, 255}, true);
         }},
        {"PicRaceVurevo", "pic_race_vurevo.png",
         [] {
             return RaceBadge(26, {90, 150, 200, 255}, false);
         }},
        {"PicRaceVurevoDeleting", "pic_race_vurevo_deleting.png",
         [] {
             return RaceBadge(26, {100, 110, 120, 255}, true);
         }},
        {"PicRaceGumeri", "pic_race_gumeri.png",
         [] {
             return RaceBadge(28, {110, 170, 90, 255}, false);
         }},
        {"PicRaceGumeriDeleting", "pic_race_gumeri_deleting.png",
         [] {
             return RaceBadge(28, {105, 115, 100, 255}, true);
         }},
    };
    return pictures;
}

// The skill tree's table: point buttons, upgrade lines, option lines and RP bonuses. Like the
// others it is built on the first call and lives on.
const std::vector<GamePicture>& SkillTreePictures()
{
    static const std::vector<GamePicture> pictures{
        {"PicSPUseUp", "pic_sp_use.png",
         [] {
             // False draws the "+" for a skill point, true the letters "RP".
             return PointButton({70, 170, 90, 255}, false);
         }},
        {"PicSPUseDown", "pic_sp_use_down.png",
         [] {
             return PointButton({45, 100, 55, 255}, false);
         }},
        {"PicSPUseFocus", "pic_sp_use_focus.png",
         [] {
             return PointButton({110, 210, 130, 255}, false);
         }},
        {"PicRPUseUp", "pic_rp_use.png",
         [] {
             return PointButton({170, 70, 170, 255}, true);
         }},
        {"PicRPUseDown", "pic_rp_use_down.png",
         [] {
             return PointButton({100, 45, 100, 255}, true);
         }},
        {"PicRPUseFocus", "pic_rp_use_focus.png",
         [] {
             return PointButton({210, 110, 210, 255}, true);
         }},
        {"PicUpgradeLineBar", "pic_upgrade_line_bar.png",
         [] {
             // Grey for a line not yet active and yellow for an active one; the flag chooses the
             // plain piece or the one with the arrow head.
             return UpgradeLine({140, 140, 140, 255}, false);
         }},
        {"PicUpgradeLineBarActive", "pic_upgrade_line_bar_active.png",
         [] {
             return UpgradeLine({255, 220, 60, 255}, false);
         }},
        {"PicUpgradeLineArrow", "pic_upgrade_line_arrow.png",
         [] {
             return UpgradeLine({140, 140, 140, 255}, true);
         }},
        {"PicUpgradeLineArrowActive", "pic_upgrade_line_arrow_active.png",
         [] {
             return UpgradeLine({255, 220, 60, 255}, true);
         }},
        {"PicOptionLineHorizontal", "pic_option_line_horizontal.png",
         OptionLinePicture<kJoinsLeft | kJoinsRight, false>},
        {"PicOptionLineHorizontalActive", "pic_option_line_horizontal_active.png",
         OptionLinePicture<kJoinsLeft | kJoinsRight, true>},
        {"PicOptionLineVertical", "pic_option_line_vertical.png", OptionLinePicture<kJoinsUp | kJoinsDown, false>},
        {"PicOptionLineVerticalActive", "pic_option_line_vertical_active.png",
         OptionLinePicture<kJoinsUp | kJoinsDown, true>},
        {"PicOptionLineRightDown", "pic_option_line_right_down.png",
         OptionLinePicture<kJoinsRight | kJoinsDown, false>},
        {"PicOptionLineRightDownActive", "pic_option_line_right_down_active.png",
         OptionLinePicture<kJoinsRight | kJoinsDown, true>},
        {"PicOptionLineRightUp", "pic_option_line_right_up.png", OptionLinePicture<kJoinsRight | kJoinsUp, false>},
        {"PicOptionLineRightUpActive", "pic_option_line_right_up_active.png",
         OptionLinePicture<kJoinsRight | kJoinsUp, true>},
        {"PicOptionLineLeftDown", "pic_option_line_left_down.png", OptionLinePicture<kJoinsLeft | kJoinsDown, false>},
        {"PicOptionLineLeftDownActive", "pic_option_line_left_down_active.png",
         OptionLinePicture<kJoinsLeft | kJoinsDown, true>},
        {"PicOptionLineLeftUp", "pic_option_line_left_up.png", OptionLinePicture<kJoinsLeft | kJoinsUp, false>},
        {"PicOptionLineLeftUpActive", "pic_option_line_left_up_active.png",
         OptionLinePicture<kJoinsLeft | kJoinsUp, true>},
        // The RP bonuses: the setting's buttons, lit and offered only by a higher level, the tree's small
        // marks, and the use row's frames, lit and dim.
        {"PicRPBonusKnockDown", "pic_rp_bonus_knock_down.png", BonusPicture<BonusMark::KnockDown, 46, false>},
        {"PicRPBonusKnockDownDisable", "pic_rp_bonus_knock_down_disable.png",
         BonusPicture<BonusMark::KnockDown, 46, true>},
        {"PicRPBonusKnockDownMark", "pic_rp_bonus_knock_down_mark.png", BonusPicture<BonusMark::KnockDown, 12, false>},
        {"PicRPBonusKnockDownRow", "pic_rp_bonus_knock_down_row.png", BonusPicture<BonusMark::KnockDown, 64, false>},
        {"PicRPBonusKnockDownRowDim", "pic_rp_bonus_knock_down_row_dim.png",
         BonusPicture<BonusMark::KnockDown, 64, true>},
        {"PicRPBonusResult", "pic_rp_bonus_result.png", BonusPicture<BonusMark::Result, 46, false>},
        {"PicRPBonusResultDisable", "pic_rp_bonus_result_disable.png", BonusPicture<BonusMark::Result, 46, true>},
        {"PicRPBonusResultMark", "pic_rp_bonus_result_mark.png", BonusPicture<BonusMark::Result, 12, false>},
        {"PicRPBonusResultRow", "pic_rp_bonus_result_row.png", BonusPicture<BonusMark::Result, 64, false>},
        {"PicRPBonusResultRowDim", "pic_rp_bonus_result_row_dim.png", BonusPicture<BonusMark::Result, 64, true>},
        {"PicRPBonusEp", "pic_rp_bonus_ep.png", BonusPicture<BonusMark::Ep, 46, false>},
        {"PicRPBonusEpDisable", "pic_rp_bonus_ep_disable.png", BonusPicture<BonusMark::Ep, 46, true>},
        {"PicRPBonusEpMark", "pic_rp_bonus_ep_mark.png", BonusPicture<BonusMark::Ep, 12, false>},
        {"PicRPBonusEpRow", "pic_rp_bonus_ep_row.png", BonusPicture<BonusMark::Ep, 64, false>},
        {"PicRPBonusEpRowDim", "pic_rp_bonus_ep_row_dim.png", BonusPicture<BonusMark::Ep, 64, true>},
        {"PicRPBonusKeepTime", "pic_rp_bonus_keep_time.png", BonusPicture<BonusMark::KeepTime, 46, false>},
        {"PicRPBonusKeepTimeDisable", "pic_rp_bonus_keep_time_disable.png",
         BonusPicture<BonusMark::KeepTime, 46, true>},
        {"PicRPBonusKeepTimeMark", "pic_rp_bonus_keep_time_mark.png", BonusPicture<BonusMark::KeepTime, 12, false>},
        {"PicRPBonusKeepTimeRow", "pic_rp_bonus_keep_time_row.png", BonusPicture<BonusMark::KeepTime, 64, false>},
        {"PicRPBonusKeepTimeRowDim", "pic_rp_bonus_keep_time_row_dim.png", BonusPicture<BonusMark::KeepTime, 64, true>},
        {"PicRPBonusCastingTime", "pic_rp_bonus_casting_time.png", BonusPicture<BonusMark::CastingTime, 46, false>},
        {"PicRPBonusCastingTimeDisable", "pic_rp_bonus_casting_time_disable.png",
         BonusPicture<BonusMark::CastingTime, 46, true>},
        {"PicRPBonusCastingTimeMark", "pic_rp_bonus_casting_time_mark.png",
         BonusPicture<BonusMark::CastingTime, 12, false>},
        {"PicRPBonusCastingTimeRow", "pic_rp_bonus_casting_time_row.png",
         BonusPicture<BonusMark::CastingTime, 64, false>},
        {"PicRPBonusCastingTimeRowDim", "pic_rp_bonus_casting_time_row_dim.png",
         BonusPicture<BonusMark::CastingTime, 64, true>},
        {"PicRPBonusCoolTime", "pic_rp_bonus_cool_time.png", BonusPicture<BonusMark::CoolTime, 46, false>},
        {"PicRPBonusCoolTimeDisable", "pic_rp_bonus_cool_time_disable.png",
         BonusPicture<BonusMark::CoolTime, 46, true>},
        {"PicRPBonusCoolTimeMark", "pic_rp_bonus_cool_time_mark.png", BonusPicture<BonusMark::CoolTime, 12, false>},
        {"PicRPBonusCoolTimeRow", "pic_rp_bonus_cool_time_row.png", BonusPicture<BonusMark::CoolTime, 64, false>},
        {"PicRPBonusCoolTimeRowDim", "pic_rp_bonus_cool_time_row_dim.png", BonusPicture<BonusMark::CoolTime, 64, true>},
        {"PicRPBonusGuardCrash", "pic_rp_bonus_guard_crash.png", BonusPicture<BonusMark::GuardCrash, 46, false>},
        {"PicRPBonusGuardCrashDisable", "pic_rp_bonus_guard_crash_disable.png",
         BonusPicture<BonusMark::GuardCrash, 46, true>},
        {"PicRPBonusGuardCrashMark", "pic_rp_bonus_guard_crash_mark.png",
         BonusPicture<BonusMark::GuardCrash, 12, false>},
        {"PicRPBonusGuardCrashRow", "pic_rp_bonus_guard_crash_row.png", BonusPicture<BonusMark::GuardCrash, 64, false>},
        {"PicRPBonusGuardCrashRowDim", "pic_rp_bonus_guard_crash_row_dim.png",
         BonusPicture<BonusMark::GuardCrash, 64, true>},
        {"PicRPBonusNoneMark", "pic_rp_bonus_none_mark.png", BonusPicture<BonusMark::None, 12, false>},
    };
    return pictures;
}

// Saves a table's pictures below folder/texture/gui and registers each as a resource of the given
// page. The page itself is not written here, so the caller has to do that afterwards.
bool WriteGamePictures(const std::string& folder, const std::vector<GamePicture>& pictures,
                       vyr_guiscript::GuiScriptWriter& resources)
{
    // An empty folder stands for the current one, as in DigitSurfaces, so both put their files in
    // the same place.
    const std::filesystem::path root =
        std::filesystem::path(folder.empty() ? std::string(".") : folder) / "texture" / "gui";
    bool ok = true;
    for (const GamePicture& picture : pictures) {
        resources.Resource(picture.resource, picture.file);
        // The write stands before `&& ok`, so it runs even after an earlier failure. One bad file
        // makes the result false but does not keep the remaining pictures from being written.
        ok = picture.draw().Write((root / picture.file).string()) && ok;
    }
    return ok;
}

// Searches from the start and returns a reference into `pictures`, so that list has to outlive the
// result; the tables above do. An unknown name throws std::invalid_argument, which a window's
// writer does not catch, so a misspelt name shows at once.
const GamePicture& GamePictureNamed(const std::vector<GamePicture>& pictures, const std::string& resource)
{
    for (const GamePicture& picture : pictures)
        if (resource == picture.resource)
            return picture;
    throw std::invalid_argument("no picture " + resource);
}

// Registers a whole picture as one surface of the same size. `resourceFile` is the page that names
// the picture's resource, such as "Game.rsr".
void PictureSurface(vyr_guiscript::GuiScriptWriter& surfaces, const std::string& surface,
                    const std::string& resourceFile, const GamePicture& picture)
{
    // Drawn just to learn its size, which the table does not hold. The picture is then dropped,
    // and no file is written here.
    const GuiPictureWriter drawn = picture.draw();
    const long w = drawn.Width(), h = drawn.Height();
    surfaces.Surface(surface, resourceFile, picture.resource, 0, 0, w, h, {0, 0, w, h});
}

// Adds a button to `parent` and the surfaces of its states to `surfaces`, so that page must be
// written after the last button. For "PicArrowLeft" it needs the entries PicArrowLeft,
// PicArrowLeftDown and PicArrowLeftFocus and names their surfaces with "srf" in front. It returns
// the button's block, so the caller can set more on it.
vyr_guiscript::GuiScriptBlock& PictureButton(vyr_guiscript::GuiScriptWriter& surfaces,
                                             vyr_guiscript::GuiScriptBlock& parent, const std::string& page,
                                             const std::string& name, long x, long y, const std::string& picture,
                                             const std::vector<GamePicture>& pictures, const std::string& resourceFile)
{
    const std::string face = "srf" + picture;
    // Buttons of one picture, a list's rows, share its surfaces.
    const auto surface = [&](const std::string& state) {
        if (!surfaces.Holds(face + state))
            PictureSurface(surfaces, face + state, resourceFile, GamePictureNamed(pictures, picture + state));
    };
    // The empty ending is the plain look. These three are required: a missing one makes the lookup
    // throw.
    for (const char* state : {"", "Down", "Focus"})
        surface(state);
    // The disabled look is optional, so the table is searched for it first instead of letting the
    // lookup throw.
    const bool ownDisabled = std::any_of(pictures.begin(), pictures.end(), [&picture](const GamePicture& p) {
        return picture + "Disable" == p.resource;
    });
    if (ownDisabled)
        surface("Disable");
    // The button takes the size of its plain picture. The other states are not measured, so they
    // should be drawn to the same size.
    const GuiPictureWriter drawn = GamePictureNamed(pictures, picture).draw();
    // Without a disabled picture the plain surface is named for that state too, so a disabled
    // PicArrowLeft looks like an enabled one.
    return parent.Child("button", name)
        .Rect(x, y, drawn.Width(), drawn.Height())
        .Text("surface_file", page)
        .Text("surface_up", face)
        .Text("surface_down", face + "Down")
        .Text("surface_focus", face + "Focus")
        .Text("surface_disable", ownDisabled ? face + "Disable" : face);
}

} // namespace vyr_dialogs_tools
