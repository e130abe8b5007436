// Every widget kind read from a window page and a surface file whose place
// and size are damaged: each value is held where the file is read, said in
// one line naming the file, and no later sum of places leaves the integers.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/core/RwsTestSupport.h"
#include "tests/gui/GuiEngineFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentType.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

// Each name serves twice, as the block kind written to the page and as the key into the component
// types. A name without a registered type stops the test at its null check.
const char* const kWidgetKinds[] = {"frame",      "panel",    "anipanel",    "button",      "scrollbar",
                                    "sliderbar",  "inputbox", "flashime",    "outputbox",   "hypertextbox",
                                    "staticbox",  "dialog",   "progressbar", "listbox",     "balloonbox",
                                    "tooltipbox", "combobox", "tabbutton",   "mdstaticbox", "htmlbox",
                                    "flash",      "particlebox"};

// Every key is offered to every kind, but only those its type knows are written, so the list may
// hold more than any one kind uses.
const char* const kSurfaceKeys[] = {
    "surface", "surface_up", "surface_down", "surface_focus", "surface_disable", "surface_balloontail",
    "surface_center", "surface_corner_leftbottom", "surface_corner_lefttop", "surface_corner_rightbottom",
    "surface_corner_righttop", "surface_foc_center", "surface_foc_left", "surface_foc_right", "surface_left",
    "surface_right", "surface_line", "surface_line_bottom", "surface_line_left", "surface_line_right",
    "surface_line_top", "surface_sel_center", "surface_sel_left", "surface_sel_right", "slider_surface",
    "masksurface"};

// One row damages one field. Rows whose two values agree are the healthy controls and must produce
// no log line.
struct Damage {
    const char* field;
    long written;
    long held; // the value kept; equal to written when nothing is wrong
};

// A place out of range falls back to 0, while a size is drawn to its nearest bound, 0 or 8192. The
// rows at 8192 and -32767 must be kept as written, and 8193, one above, comes back as 8192.
const Damage kDamages[] = {
    {"x", INT_MAX, 0},        {"x", INT_MIN, 0},      {"y", INT_MAX, 0},     {"y", INT_MIN, 0},
    {"width", INT_MAX, 8192}, {"width", INT_MIN, 0}, {"height", INT_MAX, 8192}, {"height", -40, 0},
    {"x", 40000, 0},          {"y", -40000, 0},       {"x", 900, 900},       {"width", 8192, 8192},  {"height", 8193, 8192}, {"x", -32767, -32767},
};

// Writes one place and size with the damaged field in place of its own.
GuiScriptBlock& Place(GuiScriptBlock& block, const Damage& d)
{
    // The other three fields keep good values (3, 4, 20, 10), so each block has at most one value
    // to report.
    const std::string f = d.field;
    return block.Number("x", f == "x" ? d.written : 3)
        .Number("y", f == "y" ? d.written : 4)
        .Number("width", f == "width" ? d.written : 20)
        .Number("height", f == "height" ? d.written : 10);
}

// Reads back the field that Place wrote. The rectangle holds edges, so sizes are differences: left
// 3 and right 23 give a width of 20. Any name other than the three tested ones means the height.
long Field(const CRectangle& r, const std::string& f)
{
    if (f == "x")
        return r.left;
    if (f == "y")
        return r.top;
    if (f == "width")
        return long(r.right) - r.left;
    return long(r.bottom) - r.top;
}

// Counts the reports that name the given file, so messages about other files do not disturb the
// result.
int CountLines(const std::string& log, const std::string& file)
{
    int count = 0;
    for (std::size_t at = log.find("is out of range"); at != std::string::npos;
         at = log.find("is out of range", at + 1)) {
        // Cuts out the line from its start up to the phrase. The file name must therefore stand
        // before the phrase to be counted; the first line of the log has no newline in front and
        // starts at 0.
        const std::size_t start = log.rfind('\n', at);
        const std::string line = log.substr(start == std::string::npos ? 0 : start, at - start);
        count += line.find(file) != std::string::npos ? 1 : 0;
    }
    return count;
}

class DamagedPlaces : public GuiEngineFixture
{
protected:
    ScopedComponentTypes m_types;
    RecordingDevice m_device;
    gui::CResourceManager m_resources;
};

} // namespace

TEST_F(DamagedPlaces, EveryWidgetKindHoldsADamagedPlaceOrSizeAndSaysSoOnce)
{
    int index = 0;
    for (const Damage& d : kDamages) {
        // The index makes a fresh file name per row, and the page name adds the kind, so a counted
        // line belongs to just one case.
        const std::string surfaceFile = "Damaged" + std::to_string(index) + ".srf";
        GuiScriptWriter surfaces;
        Place(surfaces.Block("surface", "Face"), d);
        ASSERT_TRUE(surfaces.Write("gui/" + surfaceFile));
        gui::CSurfaceManager surfaceMgr(&m_resources);
        // Capturing starts right before the page is read, so the count covers this one file.
        rwstest::ReportCapture surfaceLog;
        ASSERT_TRUE(surfaceMgr.AddPage("gui\\" + surfaceFile));
        const bool damaged = d.held != d.written;
        const std::string trace = std::string(d.field) + " = " + std::to_string(d.written);
        EXPECT_EQ(CountLines(surfaceLog.Text(), surfaceFile), damaged ? 1 : 0) << trace << "\n" << surfaceLog.Text();
        // The value is checked as well as the message: a report alone would not show that the
        // number was held.
        EXPECT_EQ(Field(surfaceMgr.GetSurface(surfaceFile, "Face").m_BaseShot.rtRect, d.field), d.held) << trace;

        for (const char* kind : kWidgetKinds) {
            SCOPED_TRACE(trace + " in a " + kind);
            const std::string pageFile = std::string("Damaged") + std::to_string(index) + kind + ".frm";
            GuiScriptWriter page;
            // The same damage goes into the window and into the widget inside it, which is why two
            // lines are expected from the page below.
            auto& window = Place(page.Block("dialog", "Window"), d);
            auto& widget = Place(window.Child(kind, "Widget"), d);
            gui::CComponentType* type = gui::CComponentManager::m_stlCompType[kind];
            ASSERT_NE(type, nullptr);
            if (type->HasOption("surface_file"))
                widget.Text("surface_file", surfaceFile);
            // The surfaces carry the same damage, so a widget takes in held values from both
            // files.
            for (const char* key : kSurfaceKeys)
                if (type->HasOption(key))
                    widget.Text(key, "Face");
            ASSERT_TRUE(page.Write("gui/" + pageFile));

            rwstest::ReportCapture pageLog;
            gui::CComponentManager manager;
            // Undamaged and the size of the screen, so it can judge below whether the window's
            // corner is in view.
            gui::CComponent root(CRectangle(0, 0, 1024, 768), nullptr, &surfaceMgr);
            unsigned long handle = manager.AddPage("gui\\" + pageFile);
            ASSERT_NE(handle, 0u);
            ASSERT_TRUE(manager.CreateComponents(handle, &root, &surfaceMgr));
            EXPECT_EQ(CountLines(pageLog.Text(), pageFile), damaged ? 2 : 0) << pageLog.Text();
            gui::CComponent* shown = manager.GetComponent(handle, "Window");
            gui::CComponent* inner = manager.GetComponent(handle, "Widget");
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(Field(shown->GetPosition(), d.field), d.held);
            EXPECT_EQ(Field(inner->GetPosition(), d.field), d.held);
            // A damaged place is back where it shows, at its parent's corner.
            if (damaged && (std::string(d.field) == "x" || std::string(d.field) == "y")) {
                // Left out for healthy rows, as -32767 is kept as written and rightly lies off the
                // root.
                EXPECT_TRUE(root.GetScreenRect().PtInRect(shown->GetScreenRect().left, shown->GetScreenRect().top));
            }
            // Moved, resized and painted: the widgets' own sums run over the held values.
            shown->SetPosition(1000, 700);
            // The new sizes differ from the held ones, so each kind has to lay itself out again
            // before it is painted.
            shown->SetSize(300, 200);
            inner->SetSize(50, 40);
            root.Paint();
            // The components hang on the root, a local of this turn, so they are destroyed while
            // it still exists.
            manager.DestroyComponents(handle);
        }
        ++index;
    }
}
