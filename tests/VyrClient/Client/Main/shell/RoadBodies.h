// A road's check that a character a picture shows stands there in its body, not only as its name plate over
// the ground and its shadow at its feet: something hidden from the camera leaves just those two.
#pragma once

#include "gui/CTextLayout.h"
#include "tests/VyrClient/Client/Main/shell/PngPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace road_bodies {

using vyr_tests::PngPicture;

// What stands above a feet point: the pixels of the strip over it that stand out from what lies beside
// it on their row, of those no window or text covers.
struct SBody {
    int drawn = 0, seen = 0;
    int top = 0, bottom = 0, left = 0, right = 0;
    bool plate = false;
};

// The strip from just under the character's plate (the layout's plate of `serial`, or for none the plate
// nearest above the feet's column) down to just above its shadow, an eighth of its height to each side of
// the feet's column; a pixel of it is the body's when it and the three to its right and below differ from
// every pixel of the ground or sky a third to half the height off to each side on their rows. Without a
// plate, a strip of `height` pixels.
inline SBody BodyAbove(const std::string& png, int sx, int sy, const std::string& serial = "", int height = 120)
{
    const PngPicture p(png);
    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png));
    SBody b;
    int plateBottom = -1, nearest = 1 << 30;
    for (const gui::CTextLayout::SLine& l : lines) {
        if (l.window != "CQelPLPlayerName" || l.rect.bottom >= sy - 20)
            continue;
        const int column = std::abs((l.rect.left + l.rect.right) / 2 - sx);
        if (serial.empty() ? column < 30 && sy - l.rect.bottom < nearest : l.box == serial) {
            plateBottom = l.rect.bottom;
            nearest = sy - l.rect.bottom;
        }
    }
    b.plate = plateBottom >= 0;
    const int tall = b.plate ? sy - plateBottom : height;
    b.top = sy - tall + tall * 15 / 100;
    b.bottom = sy - tall * 8 / 100;
    b.left = sx - tall / 8;
    b.right = sx + tall / 8;
    const auto covered = [&lines](int x, int y) {
        return std::any_of(lines.begin(), lines.end(), [x, y](const gui::CTextLayout::SLine& l) {
            const bool cover = (l.Cover() && l.box.empty()) || (!l.text.empty() && l.window != "CQelPLPlayerName");
            return cover && x >= l.rect.left && x < l.rect.right && y >= l.rect.top && y < l.rect.bottom;
        });
    };
    const auto inside = [&p](int x, int y) { return x >= 0 && y >= 0 && x < p.w && y < p.h; };
    for (int y = std::max(0, b.top); y < std::min(p.h - 1, b.bottom); ++y) {
        std::vector<std::array<int, 3>> ground;
        for (int d = tall / 3; d <= tall / 2; d += std::max(1, tall / 24))
            for (const int x : {sx - d, sx + d})
                if (inside(x, y) && !covered(x, y))
                    ground.push_back(p.At(x, y));
        const auto standsOut = [&](int x, int yy) {
            const std::array<int, 3> c = p.At(x, yy);
            return std::all_of(ground.begin(), ground.end(), [&c](const std::array<int, 3>& g) {
                return std::max({std::abs(c[0] - g[0]), std::abs(c[1] - g[1]), std::abs(c[2] - g[2])}) > 40;
            });
        };
        for (int x = std::max(0, b.left); x < std::min(p.w - 1, b.right); ++x) {
            if (covered(x, y))
                continue;
            ++b.seen;
            b.drawn += !ground.empty() && standsOut(x, y) && standsOut(x + 1, y) && standsOut(x, y + 1) &&
                       standsOut(x + 1, y + 1);
        }
    }
    return b;
}

// The body stands in the strip: more than a fifth of its seen pixels are the body's, and enough is seen to
// tell.
inline void ExpectBodyAbove(const std::string& png, int sx, int sy, const std::string& who,
                            const std::string& serial = "", int height = 120)
{
    const SBody b = BodyAbove(png, sx, sy, serial, height);
    const std::string where = png.substr(png.rfind('/') + 1) + ": " + who + " at " + std::to_string(sx) + " " +
                              std::to_string(sy) + " (strip " + std::to_string(b.left) + "," + std::to_string(b.top) +
                              "-" + std::to_string(b.right) + "," + std::to_string(b.bottom) + ")";
    if (b.seen <= 200) {
        ADD_FAILURE() << where << ": too little of it shows to tell";
        return;
    }
    EXPECT_GT(b.drawn * 5, b.seen) << where << ": " << b.drawn << " of " << b.seen
                                   << " pixels of its body, the rest the ground's";
}

} // namespace road_bodies
