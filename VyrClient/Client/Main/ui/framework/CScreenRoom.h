// Room on the screen for the texts that stand over everything else: the countdown, the notices, the
// zone banner and the balloons over the characters. Each gives way to those of a lower rank (the windows first, which
// never move): it keeps its own place while that is clear of their texts, else takes the nearest
// clear one, else is not shown until there is room again.
// Departure [texts-make-room-on-screen]: the countdown, the notices and the balloons leave their
// fixed places to stay clear of the open windows' texts, where they would be drawn over them.
#pragma once

#include <vector>

#include "gui/core/CPos.h"
#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
}
class CQelPLPlayerName;

class CScreenRoom
{
public:
    enum ERank : int {
        RANK_WINDOW = 0,
        RANK_COUNTDOWN = 1,
        RANK_CAUTION = 2,
        RANK_TERRITORY = 3,
        RANK_NAME = 4,
        RANK_ACTION = 5,
        RANK_BALLOON = 6
    };
    // Pixels kept between a moved text and what it moved clear of.
    static constexpr int kGap = 2;

    static void Register(const gui::CComponent* root, ERank rank);
    static void Unregister(const gui::CComponent* root);
    static int RankOf(const gui::CComponent* root);

    // Between these, the texts that ask share one reading of the windows that hold no ranked text:
    // they are read once, at the first ask, and again only when the list of windows changes. The ranked
    // texts, which move as each is placed, are read afresh at every ask. Outside, every ask reads all.
    static void BeginFrame();
    static void EndFrame();

    // What a text of `rank` must keep clear of: the text lines of the shown windows of a lower rank and,
    // with `covers`, their opaque pictures; the countdown's digits where it ranks lower. `own` gets the
    // text lines of `self`'s window, where it stands now. Screen pixels.
    static std::vector<CRectangle> Taken(const gui::CComponent* self, int rank, bool covers,
                                         std::vector<CRectangle>* own = nullptr);
    // The smallest shift that keeps `wanted` inside `screen` (or no further past its edge than it is)
    // and brings it clear of every rectangle of `taken`,
    // along the height only with `upDownOnly`, and with a `reach` only past the rectangles that lie
    // within that many pixels of it; false when there is none. No shift when it is clear.
    static bool Clear(const CRectangle& wanted, const std::vector<CRectangle>& taken, const CRectangle& screen,
                      bool upDownOnly, CPos& shift, int reach = 0);
    static bool Meet(const CRectangle& a, const CRectangle& b);
    static CRectangle Union(const std::vector<CRectangle>& rects);
    // The screen rectangle of the text on one of a name plate's quads; false when a corner is out of view.
    static bool PlateText(const CQelPLPlayerName& plate, int quad, int width, int height, CRectangle& out);
    // The texts of the name plates shown on a frame of this size.
    static std::vector<CRectangle> NamePlates(int width, int height);
    // Each name plate's texts that an open window's text stands over, on a frame of this size, are left
    // undrawn until they are clear again (all of them drawn with `windowsShown` false: no window is drawn).
    static void PutPlatesUnderWindows(int width, int height, bool windowsShown);
};
