// The login screen's widgets from generated scripts (dialog, frame, panel,
// animated panel, static boxes in Spanish and Chinese, list box with its scroll
// bar and the tooltip of its cut row, an open combo box, progress bar, button and
// a speech balloon) painted on the OpenGL renderer without a display, and the
// same draws rendered by the test on the CPU: both are written as PNGs and
// compared pixel by pixel.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiHeadlessScreen.h"
#include "tests/gui/GuiTestSupport.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CComboBox.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/widgets/CListBox.h"
#include "gui/core/CMouse.h"
#include "gui/core/CResourceManager.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CToolTip.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
using vyr_guiscript::GuiScriptWriter;

// A server name too wide for its row: the row is cut and the tooltip shows it whole.
const char* kLongServer = "Norte de las Monta\xC3\xB1"
                          "as";

// Four 16x16 cells: grey, navy, green, orange.
bool WriteLoginTexturePage()
{
    // Made first because convert does not create folders. The paths are relative, so the page
    // lands in the current directory.
    std::filesystem::create_directories("texture/gui");
    // The PNG32 prefix makes convert write four 8-bit channels with alpha. Its messages are thrown
    // away, so a failure shows only through the exit status, which becomes the result.
    return std::system("convert -size 64x16 xc:none "
                       "-fill 'rgb(200,200,200)' -draw 'rectangle 0,0 15,15' "
                       "-fill 'rgb(40,40,110)' -draw 'rectangle 16,0 31,15' "
                       "-fill 'rgb(0,190,0)' -draw 'rectangle 32,0 47,15' "
                       "-fill 'rgb(230,120,0)' -draw 'rectangle 48,0 63,15' "
                       "PNG32:texture/gui/login.png 2>/dev/null") == 0;
}

// Writes three scripts that build on each other: the first names the texture page, the second cuts
// named surfaces from it, and the third makes the dialog, whose children refer to those surfaces
// by name. The function returns void because the ASSERT macros need that.
void WriteLoginScripts()
{
    GuiScriptWriter rsr;
    rsr.Resource("Page", "login.png");
    ASSERT_TRUE(rsr.Write("gui/Login.rsr"));

    // Each rectangle stays one texel inside its 16-pixel cell, so sampling at an edge cannot pick
    // up the colour of the neighbouring cell.
    const GuiScriptWriter::Texels grey{1, 1, 15, 15}, navy{17, 1, 31, 15}, green{33, 1, 47, 15}, orange{49, 1, 63, 15};
    GuiScriptWriter srf;
    srf.Surface("back", "Login.rsr", "Page", 0, 0, 248, 184, navy);
    srf.Surface("rule", "Login.rsr", "Page", 0, 0, 232, 2, grey);
    srf.Surface("blink_on", "Login.rsr", "Page", 0, 0, 12, 12, orange);
    srf.Surface("blink_off", "Login.rsr", "Page", 0, 0, 12, 12, grey);
    srf.Surface("button_up", "Login.rsr", "Page", 0, 0, 80, 22, green);
    srf.Surface("drop_up", "Login.rsr", "Page", 0, 0, 16, 16, orange);
    srf.Surface("bar", "Login.rsr", "Page", 0, 0, 200, 8, green);
    srf.Surface("piece", "Login.rsr", "Page", 0, 0, 4, 4, grey);
    srf.Surface("tail", "Login.rsr", "Page", 0, 0, 8, 6, grey);
    srf.Surface("badge_back", "Login.rsr", "Page", 0, 0, 24, 16, grey);
    // Placed 8 right and 4 down, so that as the panel's second surface it leaves a border of the
    // grey back visible around it.
    srf.Surface("badge_mark", "Login.rsr", "Page", 8, 4, 8, 8, orange);
    ASSERT_TRUE(srf.Write("gui/Login.srf"));

    GuiScriptWriter frm;
    // Children are placed relative to the dialog at (4, 4). That is the "4 +" in the pixel checks:
    // the bar at y 110 is on the screen at 114.
    auto& dialog = frm.Block("dialog", "Login")
                       .Rect(4, 4, 248, 184)
                       .Bool("titlebar", true)
                       .Number("titlebar_width", 248)
                       .Number("titlebar_height", 20)
                       .Text("surface_file", "Login.srf")
                       .Text("surface", "back");
    dialog.Child("frame", "Rule").Rect(8, 26, 232, 2).Text("surface_file", "Login.srf").Text("surface", "rule");
    dialog.Child("staticbox", "Title")
        .Rect(8, 6, 200, 18)
        .Text("text", "Conexi\xC3\xB3n: contrase\xC3\xB1"
                      "a y d\xC3\xAD"
                      "as");
    dialog.Child("staticbox", "Chinese")
        .Rect(8, 30, 200, 18)
        .Text("font_name", "cjk")
        .Text("text", "\xE6\x9C\x8D\xE5\x8A\xA1\xE5\x99\xA8\xE5\x88\x97\xE8\xA1\xA8");
    // Five items in three rows of 16 pixels, which gives the scroll range 0 to 2 that the test
    // expects.
    auto& list = dialog.Child("listbox", "Servers").Rect(8, 52, 120, 48).Number("visiblecount", 3);
    for (const char* item : {kLongServer, "Sur",
                             "Monta\xC3\xB1"
                             "a",
                             "R\xC3\xAD"
                             "o",
                             "Isla"})
        list.Text("item", item);
    // The closed box ends at y 70, and the list opens below it for 40 pixels, on the screen from
    // 74 to 114.
    dialog.Child("combobox", "Region")
        .Rect(136, 52, 104, 18)
        .Number("list_height", 40)
        .Number("visiblecount", 2)
        .Text("surface_file", "Login.srf")
        .Text("surface_up", "drop_up")
        .Text("item", "Europa")
        .Text("item", "Am\xC3\xA9rica");
    // 37 percent of the 200 pixels are filled, which makes the 74 green pixels counted at the end.
    dialog.Child("progressbar", "Load")
        .Rect(8, 110, 200, 8)
        .Number("value", 37)
        .Text("surface_file", "Login.srf")
        .Text("surface", "bar");
    dialog.Child("button", "Enter")
        .Rect(8, 126, 80, 22)
        .Text("surface_file", "Login.srf")
        .Text("surface_up", "button_up")
        .Text("text", "Entrar");
    dialog.Child("panel", "Badge")
        .Rect(124, 126, 24, 16)
        .Text("surface_file", "Login.srf")
        .Text("surface", "badge_back")
        .Text("surface", "badge_mark");
    // The long delta keeps the panel on its first surface during both paints; a change between
    // them would make the two images differ.
    dialog.Child("anipanel", "Blink")
        .Rect(100, 130, 12, 12)
        .Number("delta", 100000)
        .Text("surface_file", "Login.srf")
        .Text("surface", "blink_on")
        .Text("surface", "blink_off");
    ASSERT_TRUE(frm.Write("gui/Login.frm"));
}

// The interface's one tooltip, framed in grey pieces, with black text that sizes
// it up to 200 x 40.
void WriteGlobalScripts()
{
    GuiScriptWriter frm;
    auto& tip = frm.Block("tooltipbox", "tooltipcomponent")
                    .Rect(0, 0, 200, 40)
                    .Number("mousemargin_x", 4)
                    .Number("mousemargin_y", 10)
                    .Number("margin_x", 2)
                    .Number("margin_y", 2)
                    .Bool("dynamic", true)
                    .Text("surface_file", "Login.srf");
    // The same small grey piece serves for the corners, the lines and the centre, so the whole
    // tooltip is grey and its corner pixels can be checked against one colour.
    for (const char* key : {"surface_corner_lefttop", "surface_corner_righttop", "surface_corner_leftbottom",
                            "surface_corner_rightbottom", "surface_line_left", "surface_line_top", "surface_line_right",
                            "surface_line_bottom", "surface_center"})
        tip.Text(key, "piece");
    for (const char* key : {"left_cx", "right_cx", "top_cy", "bottom_cy"})
        tip.Number(key, 2);
    // Black text on the grey centre is what lets the test find the tooltip's letters by counting
    // dark pixels.
    for (const char* key : {"text_color_red", "text_color_green", "text_color_blue"})
        tip.Number(key, 0);
    ASSERT_TRUE(frm.Write("gui/GlobalGui.frm"));
}

// The 2-D draws of one paint, rendered on the CPU the way the GPU layer is
// asked to: pixel x of a quad from X0 to X1 samples at x + 0.5 - X0 (the
// half-pixel offset), nearest texel, modulated by the vertex colour and blended
// by its alpha.
class CpuScreen
{
public:
    static constexpr int kScreenWidth = 256;
    static constexpr int kScreenHeight = 192;

    // The background is a full ARGB value and has to be the same colour the GL frame is cleared
    // to, or every uncovered pixel would differ.
    explicit CpuScreen(uint32_t background) : m_pixels(size_t(kScreenWidth) * kScreenHeight)
    {
        std::fill(m_pixels.begin(), m_pixels.end(), background);
    }

    // Takes one axis-aligned quad of four vertices, where the first and the last are opposite
    // corners. The other two are not needed.
    void Draw(const RecordingDevice::Draw& draw)
    {
        ASSERT_EQ(draw.type, 4);
        ASSERT_EQ(draw.vertices.size(), 4u);
        const auto& a = draw.vertices[0];
        const auto& d = draw.vertices[3];
        // Takes back the half-pixel offset: a quad meant to start at pixel 4 arrives with x 3.5,
        // and 3.5 + 0.5 rounds to 4. The right and bottom edges are exclusive.
        const int left = int(std::lround(a.x + 0.5f)), right = int(std::lround(d.x + 0.5f));
        const int top = int(std::lround(a.y + 0.5f)), bottom = int(std::lround(d.y + 0.5f));
        const auto* raster = static_cast<const RwRaster*>(draw.raster);
        // The loops are cut to the screen, but the texture position is still measured from the
        // quad's true left and top, so a quad partly outside shows the right part of its image. An
        // empty quad never enters the loops, so nothing is divided by zero.
        for (int y = std::max(0, top); y < std::min(bottom, kScreenHeight); ++y)
            for (int x = std::max(0, left); x < std::min(right, kScreenWidth); ++x) {
                // Samples at the pixel's middle: the first of 8 pixels takes the point 0.5 / 8 of
                // the way across the texture range.
                const float u = a.u + (d.u - a.u) * (float(x - left) + 0.5f) / float(right - left);
                const float v = a.v + (d.v - a.v) * (float(y - top) + 0.5f) / float(bottom - top);
                // One colour, that of the first vertex, is used for the whole quad.
                Blend(m_pixels[size_t(y) * kScreenWidth + size_t(x)], Modulate(Sample(raster, u, v), a.color));
            }
    }
    uint32_t At(int x, int y) const { return m_pixels[size_t(y) * kScreenWidth + size_t(x)]; }

private:
    static uint32_t Sample(const RwRaster* raster, float u, float v)
    {
        // A draw without a texture counts as opaque white, so that the modulation leaves just the
        // vertex colour.
        if (!raster)
            return 0xFFFFFFFFu;
        // The base fields are used where they are set and the raster's own where they are zero, so
        // the coordinates are read against the whole base image when there is one.
        const uint8_t* base = raster->basePixels ? raster->basePixels : raster->pixels;
        const int width = raster->baseWidth ? raster->baseWidth : raster->width;
        const int height = raster->baseHeight ? raster->baseHeight : raster->height;
        const int stride = raster->baseStride ? raster->baseStride : raster->stride;
        // A coordinate of exactly 1 would give the column after the last; the clamp keeps it, and
        // slightly negative values, inside the image.
        const int tx = std::clamp(int(std::floor(u * float(width))), 0, width - 1);
        const int ty = std::clamp(int(std::floor(v * float(height))), 0, height - 1);
        const uint8_t* p = base + size_t(ty) * size_t(stride);
        // Two bytes, low one first, hold four channels of four bits. Multiplying by 17 spreads 0
        // to 15 over 0 to 255: 8 becomes 136 and 15 becomes 255.
        if (raster->depth == 16) {
            const unsigned t = unsigned(p[tx * 2]) | unsigned(p[tx * 2 + 1]) << 8;
            auto wide = [&](int shift) { return ((t >> shift) & 15u) * 17u; };
            return wide(12) << 24 | wide(8) << 16 | wide(4) << 8 | wide(0);
        }
        const uint8_t* q = p + size_t(tx) * 4;
        // The bytes lie in memory as blue, green, red, alpha and are put together as ARGB.
        return uint32_t(q[3]) << 24 | uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
    }
    // Multiplies each channel as a fraction of 255, with 127 added for rounding. White leaves a
    // texel unchanged, and 128 with 128 gives 16511 / 255 = 64.
    static uint32_t Modulate(uint32_t texel, uint32_t color)
    {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= ((((texel >> shift) & 0xFF) * ((color >> shift) & 0xFF) + 127) / 255) << shift;
        return out;
    }
    // Mixes by the source alpha: 200 over 16 at alpha 128 gives (25600 + 2032 + 127) / 255 = 108.
    // Alpha 0 keeps the old pixel and 255 replaces it; the result is stored as opaque.
    static void Blend(uint32_t& dst, uint32_t src)
    {
        const uint32_t alpha = src >> 24;
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t s = (src >> shift) & 0xFF, t = (dst >> shift) & 0xFF;
            out |= ((s * alpha + t * (255 - alpha) + 127) / 255) << shift;
        }
        dst = out;
    }

    // One ARGB value per pixel, row after row from the top.
    std::vector<uint32_t> m_pixels;
};

// Fixture that owns the managers, the widget tree and the balloon, and paints them together
// through PaintTree, so both renderings come from the same state.
class GuiLoginScreen : public HeadlessScreen
{
protected:
    // The pixel loops use the same indices for both images, so a different size must not compile.
    static_assert(kWidth == CpuScreen::kScreenWidth && kHeight == CpuScreen::kScreenHeight);
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(std::system("command -v convert >/dev/null 2>&1") == 0,
                                  "ImageMagick's convert is not installed");
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        HeadlessScreen::SetUp();
        // Without a reader for PNG the texture page the scripts name could not be loaded.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        // Undone from the users down to what they use: the tooltip and balloon, then the page's
        // components, the root, the surfaces, the resources and last the fonts.
        gui::CGlobalComponent::GetInstance()->DeleteComponent();
        m_balloon.reset();
        // The page number stays 0 when the setup or the test stopped before loading the dialog,
        // and then there is nothing to remove.
        if (m_page) {
            m_components.DestroyComponents(m_page);
            m_components.RemovePage(m_page);
        }
        m_root.reset();
        m_surfaces.RemovePage("gui\\Login.srf");
        m_resources.reset();
        gui::g_FontMgr.Terminate();
        HeadlessScreen::TearDown();
    }
    // Reorders ARGB values into the bytes red, green, blue, alpha that the PNG writer takes. Alpha
    // is set to 255 so that the picture shows the screen as seen.
    static void WriteScreenPng(const std::string& path, const std::vector<uint32_t>& argb)
    {
        std::vector<uint8_t> rgba(argb.size() * 4);
        for (size_t i = 0; i < argb.size(); ++i) {
            rgba[i * 4] = uint8_t(argb[i] >> 16);
            rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
            rgba[i * 4 + 2] = uint8_t(argb[i]);
            rgba[i * 4 + 3] = 255;
        }
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }
    // Gives null both for a name that is not found and for a component of another type, so the
    // caller's one null check covers both.
    template <typename T>
    T* Get(const char* name)
    {
        return dynamic_cast<T*>(m_components.GetComponent(m_page, name));
    }
    // The balloon has no parent and is not reached through the root, so it is painted separately,
    // after the tree and therefore on top. Nothing here depends on the device, so the method runs
    // once for GL and once for the recorder.
    void PaintTree()
    {
        gui::g_GuiRenderer.ResetRender();
        m_root->Show();
        m_balloon->Paint();
        gui::g_GuiRenderer.Render();
    }

    TempFolder m_folder{"vyr_gui_login_screen_"};
    ScopedComponentTypes m_types;
    // Has to be declared before m_surfaces, whose initializer takes this pointer; members are
    // built in the order of their declaration.
    std::unique_ptr<gui::CResourceManager> m_resources = std::make_unique<gui::CResourceManager>();
    gui::CSurfaceManager m_surfaces{m_resources.get()};
    gui::CComponentManager m_components;
    std::unique_ptr<gui::CGUIManager> m_root;
    std::unique_ptr<gui::CBalloon> m_balloon;
    unsigned long m_page = 0;
};
} // namespace

TEST_F(GuiLoginScreen, GlFrameMatchesTheCpuRenderingOfTheSameDraws)
{
    ASSERT_TRUE(WriteLoginTexturePage());
    WriteLoginScripts();
    // The resources, the surfaces and then the form, as each step looks up names that the one
    // before has loaded.
    m_resources->AddPage("gui\\Login.rsr");
    m_surfaces.AddPage("gui\\Login.srf");
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    m_page = m_components.AddPage("gui\\Login.frm");
    m_components.CreateComponents(m_page, m_root.get(), &m_surfaces);
    auto* combo = Get<gui::CComboBox>("Region");
    auto* list = Get<gui::CListBox>("Servers");
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollBar()->GetMinValue(), 0);
    EXPECT_EQ(list->GetScrollBar()->GetMaxValue(), 2);
    // Opened before either paint, so the list is part of both images.
    combo->ToggleList();

    // The pointer on the cut first row: the tooltip shows the whole name at the
    // pointer moved by its mouse margins.
    WriteGlobalScripts();
    gui::CGlobalComponent* global = gui::CGlobalComponent::GetInstance();
    global->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf", "gui\\GlobalGui.frm", m_resources.get(),
                            &m_surfaces, &m_components, m_root.get());
    global->SetToolTip("tooltipcomponent");
    auto* tip = dynamic_cast<gui::CToolTip*>(global->GetToolTip());
    ASSERT_NE(tip, nullptr);
    const CRectangle listRect = list->GetScreenRect();
    // The pointer's screen position and the position passed to the signal describe the same point,
    // 4 pixels down in the first row: the tooltip is placed by the one, the row is found by the
    // other.
    CMouse::m_nX = listRect.left;
    CMouse::m_nY = listRect.top + 4;
    list->SigMouseMove().Call(0, 0, 4);
    ASSERT_TRUE(tip->IsVisible());
    // The row must show the shortened name while the tooltip has the whole one; equal texts would
    // mean that the row was not cut.
    EXPECT_NE(list->GetShownText(0), tip->GetTextBox()->GetText());
    EXPECT_EQ(tip->GetTextBox()->GetText(), L"Norte de las Monta\u00F1as");
    const CRectangle tipRect = tip->GetScreenRect();
    EXPECT_EQ(tipRect.left, CMouse::m_nX + 4);
    EXPECT_EQ(tipRect.top, CMouse::m_nY + 10);

    m_balloon = std::make_unique<gui::CBalloon>(CRectangle(0, 0, 120, 40), nullptr, nullptr, 1, 0x40);
    m_balloon->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    const gui::CSurface piece = m_surfaces.GetSurface("Login.srf", "piece");
    m_balloon->AddSurfaces(piece, piece, piece, piece, piece, piece, piece, piece, piece,
                           m_surfaces.GetSurface("Login.srf", "tail"));
    m_balloon->SetOriginNow(200, 180, 1);
    m_balloon->SetText(L"\u00A1Hola!");
    ASSERT_TRUE(m_balloon->IsVisible());

    // The same grey as 0xFF101010, with which the CPU screen starts.
    BeginFrame({16, 16, 16, 255});
    PaintTree();
    EndFrame();
    // The frame is copied and saved before the comparison, so both pictures exist even when the
    // test fails.
    std::vector<uint32_t> gl(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            gl[size_t(y) * kWidth + size_t(x)] = At(x, y);
    WriteScreenPng(VYR_BUILD_DIR + "/tests/gui/gui_login_screen.png", gl);

    CpuScreen cpu(0xFF101010u);
    {
        // The recorder exists only within this block. Its draws are replayed in the order they
        // came, since later ones blend over earlier ones.
        RecordingDevice device;
        PaintTree();
        for (const auto& draw : device.draws)
            cpu.Draw(draw);
    }
    std::vector<uint32_t> reference(gl.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            reference[size_t(y) * kWidth + size_t(x)] = cpu.At(x, y);
    WriteScreenPng(VYR_BUILD_DIR + "/tests/gui/gui_login_screen_cpu.png", reference);

    // A pixel matches when the CPU pixel at the same place is within 24 per
    // channel (the GPU blends in its own precision).
    auto near = [](uint32_t p, uint32_t q) {
        // Compares blue, green and red and leaves out alpha. A difference of 24 still passes and
        // 25 does not.
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 24)
                return false;
        return true;
    };
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += near(At(x, y), cpu.At(x, y)) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "see gui_login_screen.png and gui_login_screen_cpu.png";

    // The layout itself, on the GL frame: the dialog's backdrop, the open
    // combo's list below it, 74 of 200 bar pixels, the blinking marker's first
    // look, the panel's mark over its back, the tooltip's frame from its corner,
    // and text in the Spanish and Chinese boxes and the tooltip.
    const uint32_t navy = 0xFF28286Eu, green = 0xFF00BE00u, orange = 0xFFE67800u, grey = 0xFFC8C8C8u;
    // Right of the open combo list, which ends at x 244, and still inside the dialog, which ends
    // at 252, so only the backdrop is there.
    EXPECT_EQ(At(246, 100), navy);
    EXPECT_EQ(At(4 + 100 + 6, 4 + 130 + 6), orange);
    // Two pixels into the panel, before the mark begins at 8, so the back must show; the next
    // check is at the middle of the mark.
    EXPECT_EQ(At(4 + 124 + 2, 4 + 126 + 2), grey);
    EXPECT_EQ(At(4 + 124 + 8 + 4, 4 + 126 + 4 + 4), orange);
    EXPECT_EQ(At(tipRect.left, tipRect.top), grey);
    // Grey at the corner and not one pixel further left or up shows that the tooltip starts
    // exactly at its rectangle. Right and bottom are exclusive, so the last grey pixel is at minus
    // one.
    EXPECT_NE(At(tipRect.left - 1, tipRect.top), grey);
    EXPECT_NE(At(tipRect.left, tipRect.top - 1), grey);
    EXPECT_EQ(At(tipRect.right - 1, tipRect.bottom - 1), grey);
    // Looks at the blue byte alone, which is 0xC8 in the tooltip's grey and near 0 in its black
    // text.
    int dark = 0;
    for (int y = tipRect.top; y < tipRect.bottom; ++y)
        for (int x = tipRect.left; x < tipRect.right; ++x)
            dark += (At(x, y) & 0xFF) < 0x40 ? 1 : 0;
    EXPECT_GT(dark, 60) << "the tooltip's text";
    int bar = 0;
    // Scans the full width through the middle of the bar. The green button begins further down, at
    // y 130, so only the bar can add to the count.
    for (int x = 0; x < kWidth; ++x)
        bar += At(x, 4 + 110 + 4) == green ? 1 : 0;
    EXPECT_EQ(bar, 74);
    // Counts pixels bright in both red and blue, which leaves out navy, orange and green. The grey
    // of the rule would count, so the two text rectangles stop at y 28 and start at 34, clear of
    // the rule at 30 to 32.
    auto lit = [&](const CRectangle& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (At(x, y) & 0xFF) > 0xC0 && ((At(x, y) >> 16) & 0xFF) > 0xC0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(lit(CRectangle(12, 10, 212, 28)), 60) << "Spanish line";
    EXPECT_GT(lit(CRectangle(12, 34, 212, 52)), 60) << "Chinese line";
    EXPECT_GT(lit(CRectangle(140, 74, 244, 114)), 20) << "the open combo's items";
}
