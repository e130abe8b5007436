// The world map's arithmetic, apart from its surfaces: world to map pixels,
// the visible area, which landmarks a map shows and where their labels go,
// headings and bus directions, the party marks, the fog's fade, the
// transparency, and the clicks that step between the overview and a zone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr_worldmap {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr int kMapWidth = 806, kMapHeight = 605;

struct SPoint {
    int x = 0, y = 0;
    bool operator==(const SPoint&) const = default;
};

struct SMapFrame {
    SPoint origin;          // the map panel's top left, dialog coordinates
    float standardX = 0.0f; // the world point at the origin
    float standardZ = 0.0f;
    float scale = 0.0f; // map pixels per world unit
};

// The world's x runs right to left on the map and its z bottom to top; both truncate toward zero.
SPoint ToMap(const SMapFrame& frame, float x, float z);
// origin + 10 to origin + 796 across and origin + 10 to origin + 595 down, ends included.
bool InVisibleArea(SPoint origin, SPoint p);
// The panel centred in a dialog of that size.
SPoint MapOrigin(int width, int height);
// The zone number: the two decimal digits above the lowest three.
std::uint32_t ZoneOfMapNameCode(std::uint32_t code);

// Whether a landmark's map flag shows it in a map mode.
bool LandmarkInMode(std::uint8_t mode, std::uint8_t bitFlag);
// Whether a landmark index belongs to the map of that world and zone.
bool LandmarkOfMap(std::uint32_t landmark, std::uint32_t world, std::uint32_t zone);
// A label of w x h under (or beside) an icon centred on (x, y), held inside the panel: its top left.
SPoint LandmarkLabelAt(SPoint origin, int x, int y, int w, int h, std::uint8_t iconSize);
// Whether the pointer hits a landmark of that icon size at p; right and bottom edges excluded.
bool LandmarkHit(SPoint p, std::uint8_t iconSize, SPoint pointer);

// Degrees from +z, negative toward -x.
float HeadingAngle(float dx, float dz);
// The bus icon's direction, 0 North to 7 NorthWest, for an angle.
std::uint32_t BusDirection(float angle);

struct SMember {
    std::uint32_t serial = 0;
    std::uint32_t world = 0;
    std::uint32_t bus = kNone;
    float x = 0.0f, z = 0.0f;
};
struct SPartyMark {
    float x = 0.0f, y = 0.0f; // from the map origin
    std::size_t member = 0;   // its place in the party
};
// The marks of the avatar's fellows: not the avatar, not on a bus, not in
// another world, none when another world is shown; four at most.
std::vector<SPartyMark> PartyMarks(const SMapFrame& frame, const std::vector<SMember>& party, std::uint32_t avatar,
                                   std::uint32_t activeWorld, std::uint32_t shownWorld);

// A player seen during a dojo scramble.
struct SScramblePlayer {
    float x = 0.0f, z = 0.0f;
    bool enemy = false;       // of the guild the avatar's guild fights
    bool partyMember = false; // of the avatar's party
};
struct SCampMark {
    SPoint pos;             // dialog coordinates
    int kind = 0;           // 0 a party member, 1 the own side, 2 the enemy
    std::size_t player = 0; // its place in the list given
};
// The players the map marks: those whose place lies inside the map panel,
// each side only while its switch shows it.
std::vector<SCampMark> CampMarks(const SMapFrame& frame, const std::vector<SScramblePlayer>& players, bool showOurs,
                                 bool showOthers);
// The dialog's alpha for the slider's value: 70 to 255.
int DialogAlpha(std::uint8_t slider);
// The fading fog piece's alpha at t seconds of its removal.
int FogFadeAlpha(float t);
// The next-quest tooltip: what follows the first ']', or the whole text.
std::wstring NextQuestTip(const std::wstring& text);

// The clicks that step between the overview and a zone.
struct SNavigation {
    std::uint8_t mode = 1;
    std::uint32_t world = kNone, zone = kNone;
    bool manual = false;
    std::uint32_t hoveredZone = kNone, hoveredWorld = kNone;
    std::uint32_t pressedZone = kNone, pressedWorld = kNone;
    bool rightPressed = false;
};
enum class EButton : int { Left = 0, Right = 1, Middle = 2 };
void PressButton(SNavigation& nav, EButton button, bool inside, bool fogRunning);
// True when the shown map changed and must be rebuilt.
bool ReleaseButton(SNavigation& nav, EButton button, bool inside, bool fogRunning);

} // namespace vyr_worldmap
