// Where each text of the shown windows is drawn on the screen, line by line, so a screenshot can be
// checked for texts that cover each other by its layout rather than its pixels. A road writes the
// layout beside each PNG; its test reads them back and looks for overlaps.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;

class CTextLayout
{
public:
    // One drawn line of a text box, in screen pixels; a captioned button's face (line -2); or (line -1,
    // no text) an opaque picture that hides what another window painted under it before it. A component without a name
    // is "#n", its place among its parent's children, so a box inside another has the other's path before its own.
    struct SLine {
        std::string window; // the shown top-level window's name
        int order = 0;      // when it is painted: a later one lies over an earlier one
        std::string box;    // the named components from the window down to the box, '/' between
        int line = 0;
        CRectangle rect;
        std::string text; // UTF-8
        bool Cover() const { return line == -1; }
        // A captioned button's face (line -2): its caption's place.
        bool Face() const { return line == -2; }
        // A shown button that draws nothing, no face and no caption (line -3): no text and no cover.
        bool Bare() const { return line == -3; }
        // A row of a multi-item box (line -4): its items on one drawn row.
        bool Row() const { return line == -4; }
        // A shown scroll bar's track (line -5) and, right after it, its thumb as drawn (line -6); a bar
        // whose slider draws nothing has no thumb line.
        bool Track() const { return line == -5; }
        bool Thumb() const { return line == -6; }
        // A speaker's portrait a window paints itself (line -7), and a picture drawn in the world as a
        // textured quad, such as a name plate's emblem (line -8): what they show must be recognisable.
        bool Portrait() const { return line == -7; }
        bool Sprite() const { return line == -8; }
        // A name plate's text left undrawn while a window's text stands over it (line -9): where the plate
        // stands, with nothing of it on the screen.
        bool Undrawn() const { return line == -9; }
        // Neither a text nor a cover: a mark for the flat-face finder.
        bool Mark() const { return Bare() || Track() || Thumb() || Portrait() || Sprite() || Undrawn(); }
    };
    struct SOverlap {
        SLine a, b;
        int width = 0, height = 0;
    };

    // Every non-blank line of the shown text boxes under the root's windows, and their opaque
    // pictures; a component named in `names` (a dialog's root by its class) goes by that name. A window
    // in `paintedBacks` fills its whole rectangle opaque when it paints, under its own components: that
    // fill is one of its pictures too.
    // `world` are the texts drawn in the world before any window (the name plates), in screen pixels;
    // `painted` the texts and portraits a component paints itself when it paints (balloons, a countdown's
    // digits, a speaker's picture), in its window's pixels, each then counted as painted there.
    static std::vector<SLine> Collect(const CComponent& root,
                                      const std::map<const CComponent*, std::string>& names = {},
                                      const std::set<const CComponent*>& paintedBacks = {},
                                      const std::vector<SLine>& world = {},
                                      const std::map<const CComponent*, std::vector<SLine>>& painted = {});
    // What Collect gives for one of the root's windows, without the others: its lines, its opaque
    // pictures and, in `paintedBacks`, its fill; with `rows`, its multi-item boxes' rows too.
    static std::vector<SLine> Window(const CComponent& root, const CComponent& window,
                                     const std::map<const CComponent*, std::string>& names = {},
                                     const std::set<const CComponent*>& paintedBacks = {}, bool rows = false);
    // The texts and opaque pictures of a component that no window holds (a balloon's), in its own
    // pixels, its boxes under `box`.
    static std::vector<SLine> Lines(const CComponent& widget, const std::string& box);
    // One line a text line: window, order, box, line, left, top, right, bottom and text, tab between.
    static std::string Format(const std::vector<SLine>& lines);
    static std::vector<SLine> Parse(const std::string& text);
    static bool Write(const std::string& path, const std::vector<SLine>& lines);
    static std::vector<SLine> Read(const std::string& path);
    // Lines of two different boxes, neither inside the other, whose rectangles share more than
    // `slack` pixels across and more than `slack` and a quarter of the shorter line's height down,
    // or two texts on one row with no pixel between them; not where an opaque picture of another window
    // painted after the earlier covers the place they share, nor a label laid on a button's face, nor a
    // pair the known list lets meet (a broadcast's words over the name plates, a battle's countdown over
    // the chat's lines, a damage number rising through the name plates or another's, or under a fall's
    // banner or a gain's notices); each pair of boxes once. With `cut`, the earlier text is hidden only where
    // the later pictures cover it wholly: one they cover in part is cut, and its pair counts, unless a
    // tooltip's frame covers the place they share.
    // Also a text that an opaque picture of another window, painted after it, covers in part (more than
    // `slack` each way, as two texts): a cut text, given with the picture as `b`; not one the later
    // pictures cover wholly, nor a world text, nor a standing panel's text behind a window the player
    // opened, nor under what stands over another window on purpose (a tooltip, an item's information, a
    // question, a window over the one it was opened from).
    static std::vector<SOverlap> Overlaps(const std::vector<SLine>& lines, int slack = 2, bool cut = false);
    // The buttons and icons of the picture (`pixels`, `channels` bytes each, rows `width` wide) that show a
    // flat block or nothing: an opaque picture of a box whose name holds "btn", "button" or "icon", 8 to 128
    // pixels each way, or such a button drawing nothing itself, that no later window covers and no text lies
    // on, nine tenths of it one colour. A player cannot tell what such a face does. So too a shown scroll bar
    // or slider of a name of its own that no later window covers whose thumb draws nothing or shows its
    // track's colour: nothing says where the value stands or what to drag. And a shown portrait or world
    // sprite that no later window covers and that is nine tenths one colour: no face to tell who speaks.
    static std::vector<SLine> FlatFaces(const std::vector<SLine>& lines, const unsigned char* pixels, int width,
                                        int height, int channels);
    // A shown text as a line's text: UTF-8, on one line.
    static std::string Text(const std::wstring& wide);
    // The layout file beside a PNG: the same name, ".txt".
    static std::string PathBeside(const std::string& png);
};
} // namespace gui
