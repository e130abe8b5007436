/*
 * Builds the option window's two scripts in memory, one of surfaces and one of controls, and
 * writes them as a pair. The helpers add one control at a time under a given parent and tie it to
 * its looks by surface name, so a name in the form has to match one put on the surface page. The
 * two scripts share nothing but those names and the page's file name, and nothing here checks them
 * against each other. Positions are plain numbers, except on the graphics page, where a running
 * row counter makes the layout follow the order of the calls.
 */
#include "tools/dialogs/OptionScriptWriter.h"

#include <string>
#include <tuple>
#include <utility>

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {
// Stands as surface_file in the form's blocks, so it has to stay equal to the file name the
// surfaces are written under at the end.
constexpr const char* kPage = "OptionWnd.srf";

// The height is fixed at 20 and no surface is named, so a label is text alone. The block comes
// back so that a caller can add more keys to it.
GuiScriptBlock& OptionLabel(GuiScriptBlock& parent, const std::string& name, long x, long y, long w)
{
    return parent.Child("staticbox", name).Rect(x, y, w, 20).Text("font_name", "Default");
}

// Works out its faces from the width: 76 gives "srfButton76Up", "srfButton76Down" and
// "srfButton76Focus". A width is therefore usable only if the list of widths in WriteOptionWindow
// has it. There is no face of its own for the disabled state, which shows the pressed one.
GuiScriptBlock& OptionButton(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, bool toggle)
{
    // Each width has looks of its own size, so that no button draws past its edges.
    const std::string look = "srfButton" + std::to_string(w);
    auto& button = parent.Child("button", name)
                       .Rect(x, y, w, 22)
                       .Text("surface_file", kPage)
                       .Text("surface_up", look + "Up")
                       .Text("surface_down", look + "Down")
                       .Text("surface_focus", look + "Focus")
                       .Text("surface_disable", look + "Down")
                       .Text("font_name", "Default");
    // The key is written for toggles alone; a plain button's block has no "togglemode" line at
    // all.
    if (toggle)
        button.Bool("togglemode", true);
    return button;
}

// The thumb's 10 x 14 is the size of "srfSlider", and the callers all pass a width of 160, the
// length of "srfSliderLayout". Another width would need a groove surface to match. The zero button
// sizes leave the bar without arrows.
GuiScriptBlock& OptionSlider(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, int max)
{
    return parent.Child("scrollbar", name)
        .Rect(x, y, w, 14)
        .Text("orientation", "horizontal")
        .Number("max", max)
        .Number("slider_width", 10)
        .Number("slider_height", 14)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", kPage)
        .Text("layout_surface", "srfSliderLayout")
        .Text("slider_surface", "srfSlider");
}
// A list's vertical bar: a dark groove and a light thumb, no arrows.
GuiScriptBlock& ListBar(GuiScriptBlock& parent, const std::string& name, long x, long y, long h)
{
    // The thumb's 12 x 39 and the callers' height of 300 repeat the sizes of the two list scroll
    // surfaces, so they change together. Unlike OptionSlider this writes no "max".
    return parent.Child("scrollbar", name)
        .Rect(x, y, 12, h)
        .Number("slider_width", 12)
        .Number("slider_height", 39)
        .Number("button_width", 0)
        .Number("button_height", 0)
        .Text("surface_file", kPage)
        .Text("layout_surface", "srfListScrollLayout")
        .Text("slider_surface", "srfListScrollSlider");
}
} // namespace

// Fills both scripts completely before anything is written, so a failure can come only from the
// two writes at the end.
bool OptionScriptWriter::WriteOptionWindow(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 360, 440, 22, 28, 44);
    surfaces.ColourSurface("srfButtonUp", 80, 22, 56, 70, 100);
    surfaces.ColourSurface("srfButtonDown", 80, 22, 30, 120, 190);
    surfaces.ColourSurface("srfButtonFocus", 80, 22, 76, 92, 128);
    // One set of three faces for each width handed to OptionButton below. A button of a new width
    // needs its number added here, or its block names surfaces the page does not hold.
    for (const long w : {18L, 76L, 82L, 96L, 158L, 200L}) {
        const std::string look = "srfButton" + std::to_string(w);
        surfaces.ColourSurface(look + "Up", w, 22, 56, 70, 100);
        surfaces.ColourSurface(look + "Down", w, 22, 30, 120, 190);
        surfaces.ColourSurface(look + "Focus", w, 22, 76, 92, 128);
    }
    TabSurfaces(surfaces, 20, {{40, 46, 66}, {30, 120, 190}, {60, 70, 96}});
    // As long as the option sliders are wide, but 6 high against the control's 14, so the groove
    // is thinner than the thumb that runs on it.
    surfaces.ColourSurface("srfSliderLayout", 160, 6, 60, 66, 84);
    surfaces.ColourSurface("srfSlider", 10, 14, 240, 200, 90);
    surfaces.ColourSurface("srfGuideBack", 320, 40, 14, 18, 30, 235);
    surfaces.ColourSurface("srfStaticBGLarge", 147, 20, 40, 46, 66);
    // A control's key button is a key cap with the key's name on it, amber while it waits for a new key.
    for (const auto& [surface, picture] :
         {std::pair{"srfStaticBGSmall", "PicOptionKey"}, std::pair{"srfButtonBGSmallFocus", "PicOptionKeyFocus"},
          std::pair{"srfButtonBGSmallDown", "PicOptionKeyDown"},
          std::pair{"srfButtonBGSmallDisable", "PicOptionKeyWaiting"}})
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    // The chat page's check boxes: a sunk box, ticked when on.
    for (const auto& [surface, picture] : {std::pair{"srfSmallCheckBoxOff", "PicSmallCheckBox"},
                                           std::pair{"srfSmallCheckBoxFocus", "PicSmallCheckBoxFocus"},
                                           std::pair{"srfSmallCheckBoxOn", "PicSmallCheckBoxDown"}})
        PictureSurface(surfaces, surface, "Game.rsr", GamePictureNamed(GamePictures(), picture));
    surfaces.ColourSurface("srfOptionScrollHLayout", 125, 6, 60, 66, 84);
    surfaces.ColourSurface("srfOptionScrollHSlider", 10, 20, 240, 200, 90);
    surfaces.ColourSurface("srfOptionScrollHPrev", 12, 20, 90, 150, 210);
    surfaces.ColourSurface("srfOptionScrollHNext", 12, 20, 210, 150, 90);
    surfaces.ColourSurface("srfListScrollLayout", 12, 300, 30, 34, 50);
    surfaces.ColourSurface("srfListScrollSlider", 12, 39, 150, 160, 190);

    GuiScriptWriter form;
    // The root has the same 360 x 440 as "srfBack"; resizing the window means changing both.
    auto& main =
        form.Block("dialog", "dlgMain").Rect(332, 150, 360, 440).Text("surface_file", kPage).Text("surface", "srfBack");
    OptionLabel(main, "stbTitle", 30, 2, 200);
    OptionButton(main, "btnClose", 336, 4, 18, false).Text("text", "X");
    auto& tabs = main.Child("tabbutton", "tabOption").Rect(10, 26, 220, 20).Text("font_name", "Default");
    TabFaces(tabs, kPage, 100);
    // Four buttons of 82 at a step of 86 stand at x 10, 96, 182 and 268, with gaps of 4, and the
    // last ends at 350, inside the 360 of the window.
    for (int i = 0; i < 4; ++i)
        OptionButton(main, "btnOption" + std::to_string(i + 1), 10 + i * 86, 52, 82, true);
    // The slots are 30 high at a step of 34: the first is at y 84, the ninth at 356, ending at
    // 386. Their 320 x 30 is also the size of "dlgOptionHide", which is what lets a control's
    // place there hold good in any slot.
    for (int i = 0; i < 9; ++i)
        main.Child("dialog", "dlgOption" + std::to_string(i + 1)).Rect(10, 84 + i * 34, 320, 30);
    ListBar(main, "scbScroll", 336, 84, 300);
    // Every row's controls wait here, at their places inside a row slot.
    auto& hide = main.Child("dialog", "dlgOptionHide").Rect(0, 0, 320, 30);
    // The eight labels share one place, since each is laid out as if it were alone in its row.
    // They end at x 144, just short of the controls that begin at 150.
    for (int i = 0; i < 8; ++i)
        OptionLabel(hide, "stbMiddle" + std::to_string(i + 1), 4, 5, 140);
    // At y 8 a bar 14 high is centred in the row of 30, and 150 + 160 = 310 stays inside the
    // slot's 320.
    for (const char* name : {"scbSoundMain", "scbSoundBGM", "scbSoundSE", "scbSoundENV", "scbMouseDash"})
        OptionSlider(hide, name, 150, 8, 160, 100);
    OptionSlider(hide, "scbFOV", 150, 8, 160, 30);
    OptionSlider(hide, "scbViewPoint", 150, 8, 160, 20);
    for (const char* pair :
         {"btnInfoGaugel", "btnETCWindowMove", "btnETCExQuickSlot1", "btnETCExQuickSlot2", "btnETCExQuickSlotLock"}) {
        // The two halves stand side by side, 150 to 226 and 232 to 308. Both are toggles, and the
        // script does not link them, so keeping one of the two pressed is not settled here.
        OptionButton(hide, std::string(pair) + "On", 150, 4, 76, true);
        OptionButton(hide, std::string(pair) + "Off", 232, 4, 76, true);
    }
    // Its width of 158 is that of an On and Off pair with the gap, 76 + 6 + 76, so it covers the
    // same span.
    OptionButton(hide, "btnETCWindowMoveDefault", 150, 4, 158, false);

    // The graphics page's own panel, taller inside than out.
    auto& graphic = main.Child("dialog", "dlgGraphic").Rect(10, 84, 330, 300);
    // The bar is a child of the panel and not of the list, so moving the list does not move it. It
    // fills the strip from 318 to the panel's edge at 330, beside the 316 of the list.
    ListBar(graphic, "scbGraphicScroll", 318, 0, 300);
    // The height has to cover the rows below: nineteen of 26 and one of 22 make 516, and 6 are
    // left over. With 300 showing, 222 remain to scroll. An added row of 26 calls for a taller
    // list.
    auto& list = graphic.Child("dialog", "dlgGraphicList").Rect(0, 0, 316, 522);
    long y = 0;
    // Gives the place of the current row and then moves on, so the first call returns 0 and the
    // second 26. The order of the calls is thus the order on the page, and a row put in between
    // shifts those after it.
    const auto row = [&y](int step = 26) {
        const long at = y;
        y += step;
        return at;
    };
    OptionLabel(list, "stbResoulutionTitle", 4, row(), 300);
    // The row is taken once and kept, because the label and its control share it; a second call to
    // row() would put the control one line lower.
    long at = row();
    OptionLabel(list, "stbResoulution", 4, at, 140);
    list.Child("combobox", "cbbGraphicResolution").Rect(150, at + 4, 160, 18);
    at = row();
    OptionLabel(list, "stbGammaTitle", 4, at, 140);
    OptionSlider(list, "scbGraphicGamma", 150, at + 4, 160, 100);
    at = row();
    OptionLabel(list, "stbFpsTitle", 4, at, 140);
    OptionSlider(list, "scbFps", 150, at + 4, 160, 240);
    OptionButton(list, "btnWindowMode", 4, row(), 200, true);
    OptionLabel(list, "stbEffectTitle", 4, row(), 300);
    at = row();
    OptionLabel(list, "stbGrahpicQualityText", 4, at, 140);
    // With positions counted from 0, a maximum of 3 gives four stops, as many as there are names
    // in the next row.
    OptionSlider(list, "scbGraphicQuality", 150, at + 4, 160, 3);
    // A shorter step, since this line holds just the names under the quality bar: it stands at y
    // 182 and the next row at 204. The last name ends at 316, the list's full width.
    at = row(22);
    OptionLabel(list, "stbGrahpicQualityLow", 140, at, 40);
    OptionLabel(list, "stbGrahpicQualityMiddle", 182, at, 40);
    OptionLabel(list, "stbGrahpicQualityHigh", 224, at, 40);
    OptionLabel(list, "stbGrahpicQualityUser", 266, at, 50);
    for (const auto& [label, slider, max] :
         {std::tuple{"stbTerrainDist", "scbTerrainDist", 3}, std::tuple{"stbObjectDist", "scbObjectDist", 3}}) {
        at = row();
        OptionLabel(list, label, 4, at, 140);
        OptionSlider(list, slider, 150, at + 4, 160, max);
    }
    for (const char* toggle : {"btnTerrainShadow", "btnWaterEffect", "btnCharacterShadow"})
        OptionButton(list, toggle, 4, row(), 200, true);
    // Here the maximum differs from entry to entry, so it travels in the tuple with the two names.
    for (const auto& [label, slider, max] :
         {std::tuple{"stbMagicEffect", "scbMagicEffect", 3}, std::tuple{"stbWeatherEffect", "scbWeatherEffect", 1},
          std::tuple{"stbTextureQuality", "scbTextureQuality", 2}}) {
        at = row();
        OptionLabel(list, label, 4, at, 140);
        OptionSlider(list, slider, 150, at + 4, 160, max);
    }
    OptionLabel(list, "stbCharacterEffectTitle", 4, row(), 300);
    OptionButton(list, "btnCartoonEdge", 4, row(), 200, true);
    OptionLabel(list, "stbEtcTitle", 4, row(), 300);
    OptionButton(list, "btnHdrEffect", 4, row(), 200, true);

    // The controls page: its title, the list's panel and the guide under it.
    OptionLabel(main, "stbControlTitle", 14, 84, 320);
    // The panel ends at y 346, just above the guide's back at 350. It shares its area with the row
    // slots, the graphics panel and the chat list; the form sets no visibility for any of them.
    main.Child("dialog", "dlgControlList").Rect(14, 106, 300, 240);
    // The chat page's list panel.
    main.Child("dialog", "dlgChattingList").Rect(14, 84, 300, 310);
    main.Child("staticbox", "stbControlBack")
        .Rect(10, 350, 340, 40)
        .Text("surface_file", kPage)
        .Text("surface", "srfGuideBack");
    // Set in from its back by 4 at the sides and 2 above and below, so the text stays clear of the
    // edge.
    main.Child("staticbox", "stbControlText").Rect(14, 352, 332, 36).Text("font_name", "Default");

    // Three buttons of 96 with gaps of 16 leave the same margin of 20 at both sides: 20 + 3 * 96 +
    // 2 * 16 + 20 = 360.
    OptionButton(main, "btnReset", 20, 402, 96, false);
    OptionButton(main, "btnOk", 132, 402, 96, false);
    OptionButton(main, "btnCancel", 244, 402, 96, false);
    // The form is not written if the surfaces fail; if the form fails, the new surface page stays
    // in the folder without it.
    return surfaces.Write(GuiPagePath(folder, "OptionWnd.srf")) && form.Write(GuiPagePath(folder, "OptionWnd.frm"));
}

} // namespace vyr_dialogs_tools
