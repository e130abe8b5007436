// What the balloon layers over the world share: their pages and root, and the
// one hidden box that measures a speech text for its movie.
#pragma once
#include <string>

class CQelPLGui;
namespace gui {
class CComponent;
class CStaticBox;
} // namespace gui

namespace vyr_balloon {

// Creates the layer's "gui\Balloon.srf" and "gui\Balloon.frm" pages under the
// GUI manager's root, with "dlgMain" shown, input-less and at `priority`, and
// the hidden measuring box in it; returns the root, null when the pages or
// the root are missing.
gui::CComponent* CreateBalloonLayer(CQelPLGui& layer, int priority, gui::CStaticBox*& measure);

// The text as the measuring box lays it out, its line breaks written as the
// movie's escapes, with its line count and the width that fits it.
std::wstring MeasureBalloonText(gui::CStaticBox* measure, const std::wstring& text, int& lines, int& width);

// The draw order of balloons: the farther first, equal distances equal.
int FartherFirst(float a, float b);

} // namespace vyr_balloon
