// A road's check of the scroll bars and sliders a picture shows, by the layout written beside it.
#pragma once

#include "gui/CTextLayout.h"
#include "tests/VyrClient/Client/Main/shell/PngPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace road_bars {

using vyr_tests::PngPicture;

// The bars of a window a picture shows, by its layout: each track with the thumb drawn on it, the thumb
// standing out from its groove; and the same bar with its thumb taken away is what the road's flat-face
// check reports. At least one bar whose box ends with `suffix` shows.
inline void CheckBarThumbs(const std::string& png, const std::string& window, const std::string& suffix)
{
    const std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png));
    const PngPicture picture(png);
    int bars = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const gui::CTextLayout::SLine& track = lines[i];
        if (!track.Track() || track.window != window || !track.box.ends_with(suffix))
            continue;
        ++bars;
        ASSERT_LT(i + 1, lines.size());
        const gui::CTextLayout::SLine& thumb = lines[i + 1];
        ASSERT_TRUE(thumb.Thumb() && thumb.box == track.box) << track.box << ": its thumb drawn in " << png;
        const std::array<int, 3> knob =
            picture.At((thumb.rect.left + thumb.rect.right) / 2, (thumb.rect.top + thumb.rect.bottom) / 2);
        // The groove at the end of the track farther from the thumb.
        const CRectangle& r = track.rect;
        const bool vertical = r.bottom - r.top > r.right - r.left;
        const int gx = vertical ? (r.left + r.right) / 2
                                : (thumb.rect.left - r.left > r.right - thumb.rect.right ? r.left + 1 : r.right - 2);
        const int gy = vertical ? (thumb.rect.top - r.top > r.bottom - thumb.rect.bottom ? r.top + 1 : r.bottom - 2)
                                : (r.top + r.bottom) / 2;
        const std::array<int, 3> groove = picture.At(gx, gy);
        int difference = 0;
        for (std::size_t c = 0; c < 3; ++c)
            difference = std::max(difference, std::abs(knob[c] - groove[c]));
        EXPECT_GT(difference, 40) << track.box << ": the thumb stands out from its groove in " << png;
        // The finder leaves out the bars a widget makes for itself, which have no name of their own.
        const std::string own = track.box.substr(track.box.find_last_of('/') + 1);
        if (own.empty() || own[0] == '#')
            continue;
        std::vector<gui::CTextLayout::SLine> withoutThumb = lines;
        withoutThumb.erase(withoutThumb.begin() + static_cast<std::ptrdiff_t>(i + 1));
        const std::vector<gui::CTextLayout::SLine> flat =
            gui::CTextLayout::FlatFaces(withoutThumb, picture.rgb.data(), picture.w, picture.h, 3);
        EXPECT_TRUE(std::any_of(flat.begin(), flat.end(), [&](const gui::CTextLayout::SLine& l) {
            return l.Track() && l.box == track.box;
        })) << track.box << ": a bar that drew no thumb is a flat block";
    }
    EXPECT_GT(bars, 0) << window << ":" << suffix << " shown in " << png;
}

} // namespace road_bars
