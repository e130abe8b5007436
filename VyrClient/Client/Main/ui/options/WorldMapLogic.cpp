// The world map's arithmetic.
#include "VyrClient/Client/Main/ui/options/WorldMapLogic.h"

#include <cmath>

namespace vyr_worldmap {

SPoint ToMap(const SMapFrame& frame, float x, float z)
{
    return {frame.origin.x + static_cast<int>((frame.standardX - x) * frame.scale),
            frame.origin.y + static_cast<int>((frame.standardZ - z) * frame.scale)};
}

bool InVisibleArea(SPoint origin, SPoint p)
{
    return p.x >= origin.x + 10 && p.x <= origin.x + 796 && p.y >= origin.y + 10 && p.y <= origin.y + 595;
}

// A 1024 by 768 dialog gives (109, 81), the odd height difference of 163 being rounded down. A
// dialog smaller than the panel gives a negative origin.
SPoint MapOrigin(int width, int height)
{
    return {(width - kMapWidth) / 2, (height - kMapHeight) / 2};
}

std::uint32_t ZoneOfMapNameCode(std::uint32_t code)
{
    // For example 12345678 becomes 12345 and then 45.
    return code / 1000 % 100;
}

bool LandmarkInMode(std::uint8_t mode, std::uint8_t bitFlag)
{
    // Each mask is a table indexed by the flag: 240 has bits 4 to 7 set, 204 bits 2, 3, 6 and 7,
    // and 170 the odd bits up to 7. Flag 5 therefore shows in modes 0 and 2 but not in 1. The
    // remainder keeps the shift below the width of the mask.
    const unsigned bit = bitFlag % 32;
    switch (mode) {
    case 0: return (240u >> bit & 1) != 0;
    case 1: return (204u >> bit & 1) != 0;
    case 2: return (170u >> bit & 1) != 0;
    case 3:
    case 4: return true;
    default: return false;
    }
}

bool LandmarkOfMap(std::uint32_t landmark, std::uint32_t world, std::uint32_t zone)
{
    // World 1 and zone 5 give 200105000, so landmark 200105037 belongs there: its last three
    // digits are cut off before the comparison.
    const std::uint32_t first = world * 100000u + zone * 1000u + 200000000u;
    return landmark / 1000u * 1000u == first;
}

namespace {
int Gap(std::uint8_t iconSize)
{
    static const int gaps[] = {0, 16, 32, 64};
    return iconSize < 4 ? gaps[iconSize] : 0;
}
} // namespace

SPoint LandmarkLabelAt(SPoint origin, int x, int y, int w, int h, std::uint8_t iconSize)
{
    const int d = Gap(iconSize);
    const int hw = w / 2, hh = h / 2;
    int top = y + d, centre = x;
    // With origin y 81 the limit is 671. An icon of size 2 at y 650 with a label 20 high reaches
    // 692, so the label moves beside the icon, level with its centre.
    if (y + d + hh > origin.y + 590) {
        top = y;
        centre = x < 512 ? x + hw + d : x - hw - d;
    }
    // With origin x 109, a centre of 130 and a half width of 50, the left edge at 80 is pushed to
    // 119.
    if (centre - hw < origin.x + 10)
        centre += origin.x + 10 - (centre - hw);
    if (centre + hw > origin.x + 1014)
        centre -= centre + hw - (origin.x + 1014);
    return {centre - hw, top};
}

bool LandmarkHit(SPoint p, std::uint8_t iconSize, SPoint pointer)
{
    if (iconSize == 0 || iconSize > 3)
        return false;
    const int d = Gap(iconSize);
    // The gap serves as half the icon's side: size 1 at x 100 is hit from 84 to 115.
    return pointer.x >= p.x - d && pointer.x < p.x + d && pointer.y >= p.y - d && pointer.y < p.y + d;
}

float HeadingAngle(float dx, float dz)
{
    const float length = std::sqrt(dx * dx + dz * dz);
    // Keeps a zero vector from dividing by zero; it reads as angle 0.
    if (length <= 0.0f)
        return 0.0f;
    // acos yields only 0 to 180 degrees, so the side has to come from the sign of dx.
    const float sign = dx < 0.0f ? -1.0f : 1.0f;
    return sign * std::acos(dz / length) * 57.295776f;
}

std::uint32_t BusDirection(float angle)
{
    // Cutting to whole degrees leaves no gaps between the ranges: 22.9 becomes 22 and still gives
    // 0. What no range takes, from 158 to 180 on either side, gives 4.
    const int e = static_cast<int>(angle);
    if (e >= -22 && e <= 22)
        return 0;
    if (e >= -67 && e <= -23)
        return 1;
    if (e >= -112 && e <= -68)
        return 2;
    if (e >= -157 && e <= -113)
        return 3;
    if (e >= 113 && e <= 157)
        return 5;
    if (e >= 68 && e <= 112)
        return 6;
    if (e >= 23 && e <= 67)
        return 7;
    return 4;
}

std::vector<SPartyMark> PartyMarks(const SMapFrame& frame, const std::vector<SMember>& party, std::uint32_t avatar,
                                   std::uint32_t activeWorld, std::uint32_t shownWorld)
{
    std::vector<SPartyMark> marks;
    if (activeWorld != shownWorld)
        return marks;
    // The limit counts marks, not members, so skipped members do not use up a place. The results
    // stay fractional and exclude the origin, unlike those of CampMarks.
    for (std::size_t i = 0; i < party.size() && marks.size() < 4; ++i) {
        const SMember& m = party[i];
        if (m.serial == avatar || m.bus != kNone || m.world != activeWorld)
            continue;
        marks.push_back({(frame.standardX - m.x) * frame.scale, (frame.standardZ - m.z) * frame.scale, i});
    }
    return marks;
}

std::vector<SCampMark> CampMarks(const SMapFrame& frame, const std::vector<SScramblePlayer>& players, bool showOurs,
                                 bool showOthers)
{
    std::vector<SCampMark> marks;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const SScramblePlayer& p = players[i];
        const SPoint r{static_cast<int>((frame.standardX - p.x) * frame.scale),
                       static_cast<int>((frame.standardZ - p.z) * frame.scale)};
        if (r.x < 10 || r.x > 796 || r.y < 10 || r.y > 595)
            continue;
        const SPoint at{frame.origin.x + r.x, frame.origin.y + r.y};
        // Enemy is tested before party, so an enemy is kind 2 and obeys showOthers even if
        // partyMember is set.
        if (p.enemy ? showOthers : showOurs)
            marks.push_back({at, p.enemy ? 2 : p.partyMember ? 0 : 1, i});
    }
    return marks;
}

int DialogAlpha(std::uint8_t slider)
{
    return static_cast<int>(slider * 185.0 / 255.0) + 70;
}

int FogFadeAlpha(float t)
{
    // Full for 3.5 seconds, then a straight fall over 3 more: t = 5 gives 127, and from 6.5 on it
    // is 0.
    if (t < 3.5f)
        return 255;
    const int alpha = static_cast<int>((3.0f - (t - 3.5f)) / 3.0f * 255.0f);
    return alpha < 0 ? 0 : alpha;
}

std::wstring NextQuestTip(const std::wstring& text)
{
    const std::size_t bracket = text.find(L']');
    return bracket == std::wstring::npos ? text : text.substr(bracket + 1);
}

void PressButton(SNavigation& nav, EButton button, bool inside, bool fogRunning)
{
    // A press only arms a click; ReleaseButton carries it out. Either button disarms the other.
    if (nav.mode == 3 || fogRunning || !inside)
        return;
    if (button == EButton::Left) {
        nav.pressedZone = nav.hoveredZone;
        nav.pressedWorld = nav.hoveredWorld;
        nav.rightPressed = false;
    } else if (button == EButton::Right) {
        nav.pressedZone = kNone;
        nav.rightPressed = true;
    }
}

bool ReleaseButton(SNavigation& nav, EButton button, bool inside, bool fogRunning)
{
    if (nav.mode == 3)
        return false;
    bool changed = false;
    if (!fogRunning && inside) {
        if (button == EButton::Right && nav.mode != 0 && nav.rightPressed) {
            nav.mode = 0;
            nav.world = 1;
            nav.zone = 0;
            nav.manual = true;
            // A zone opens only if the button goes up over the zone it went down on, so dragging
            // onto another zone does nothing.
            changed = true;
        } else if (button == EButton::Left && nav.mode == 0 && nav.pressedZone != kNone &&
                   nav.pressedZone == nav.hoveredZone) {
            nav.mode = 1;
            nav.zone = nav.pressedZone;
            nav.world = nav.pressedWorld;
            nav.manual = true;
            changed = true;
        }
    }
    // Disarmed even when nothing changed, so a later release cannot pair with this press.
    nav.pressedZone = nav.pressedWorld = kNone;
    nav.rightPressed = false;
    return changed;
}

} // namespace vyr_worldmap
