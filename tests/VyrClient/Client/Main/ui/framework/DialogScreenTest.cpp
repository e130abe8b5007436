// The framework's dialogs on screen: an alarm's message box, numbers, a slot,
// a masked quad, the backboard, the icon menu and the touch captions, checked
// by pixels.
#include "tests/VyrClient/Client/Main/ui/framework/DialogScreenFixture.h"

#include "VyrClient/Client/Main/ui/framework/CCalcPopupGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace {

using dlgtest::DialogScreenTest;
using dlgtest::kScreenH;
using dlgtest::kScreenW;

// The test follows one key from end to end: the box's script, its texts and its alarm record are
// written first, then the key is raised and the box it produced is looked up by that same key.
// Raising it before the record is loaded would leave no definition to build the box from.
TEST_F(DialogScreenTest, AnAlarmKeyShowsItsBoxFiveHundredSixtyPixelsWide)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    CDisplayParser parser = LoadTexts({{"DST_ASK_CHANGE_CHANNEL", L"Change to channel 3?"},
                                       {"DST_MSG_BTN_OK", L"OK"},
                                       {"DST_MSG_BTN_CANCEL", L"Cancel"},
                                       {"DST_MSG_BOX_TITLE", L"Notice"}});
    // The alarm file is read against the parser that LoadTexts returned. The record names its two
    // buttons by text key, so both keys have to be among the texts loaded above.
    ASSERT_TRUE(LoadAlarms(
        parser,
        {{"DST_ASK_CHANGE_CHANNEL", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
    CMsgBoxManager::CreateInstance();
    CAlarmManager::GetInstance()->AlarmMessage("DST_ASK_CHANGE_CHANNEL", 0);
    CMsgBoxGui* box = CMsgBoxManager::GetInstance()->GetMsgBox("DST_ASK_CHANGE_CHANNEL");
    ASSERT_NE(box, nullptr);
    const CRectangle at = box->GetRoot()->GetScreenRect();
    EXPECT_EQ(at.GetWidth(), 560);
    // Equal margins on both sides put the box in the middle of the screen's width, so its left
    // edge follows from the width checked just before.
    EXPECT_EQ(at.left, (kScreenW - 560) / 2);
    Frame({250, 250, 250, 255}, "dialogs_msgbox.png");
    // The panel's flat colour (20, 24, 40 at 235 over the dimmed backdrop) spans the box: 560 pixels.
    const int row = at.top + 8; // above the title
    // The drawn pixel itself becomes the colour that RunOf looks for along the row. Its red stays
    // low even over an undimmed backdrop: 20 x 235 / 255 + 250 x 20 / 255 is about 38, under the
    // limit of 60.
    const std::array<int, 3> panel = Rgb(at.left + 8, row);
    EXPECT_LT(panel[0], 60);
    EXPECT_NEAR(RunOf(row, panel), 560, 2);
    // The primary button's orange stands in the button row.
    const int buttonY = at.top + box->GetButtonsTop() + 32;
    const CRectangle ok = box->GetOkButton()->GetScreenRect();
    // High red with low blue tells the orange from white lettering and from the dark panel.
    const std::array<int, 3> orange = Rgb(ok.left + 20, buttonY);
    EXPECT_GT(orange[0], 200);
    EXPECT_LT(orange[2], 80);
    // The html display lays the question out in white over the panel.
    if (gui_test::GameFontsPresent()) {
        const CRectangle html = box->GetHtmlDisplay()->GetScreenRect();
        // A pixel counts as white only if both its red and its blue pass 200, which leaves out the
        // button's orange, whose blue is under 80.
        int white = 0;
        for (int y = html.top; y < html.bottom; ++y)
            for (int x = html.left; x < html.right; ++x)
                white += Rgb(x, y)[0] > 200 && Rgb(x, y)[2] > 200;
        EXPECT_GT(white, 0);
    }
}

TEST_F(DialogScreenTest, NumbersShowTheirZerosAndSigns)
{
    CNumberGui seven, minusFive;
    // Indexed by glyph: 0 to 9 are the digits and 11 is the minus sign. Each glyph the test
    // expects has a colour of its own, so a single pixel tells which one was drawn; the other
    // digits are black. The loop below indexes this table up to NUM_GLYPHS, so the two sizes must
    // agree.
    const std::array<std::array<unsigned char, 3>, 12> colours = {{{255, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {255, 255, 255},
                                                                   {0, 0, 0},
                                                                   {0, 255, 0},
                                                                   {0, 0, 0},
                                                                   {0, 0, 0},
                                                                   {255, 255, 0},
                                                                   {0, 0, 255}}};
    for (CNumberGui* n : {&seven, &minusFive})
        for (int i = 0; i < CNumberGui::NUM_GLYPHS; ++i) {
            // A glyph 20 wide plus the gap of 4 passed to Create gives the 24-pixel step. The
            // samples at x = 110, 134 and 158 are therefore the middles of the first three glyphs,
            // and y = 115 is halfway down the 30.
            n->Glyph(i).SetRectWH(0, 0, 20, 30);
            n->Glyph(i).SetColor(colours[i][0], colours[i][1], colours[i][2], 255);
        }
    // The last argument is the least number of digits: 3 turns 7 into "007", while 1 leaves -5
    // with a single digit after its sign. The sign setting shows a minus for negative numbers and
    // adds nothing to a positive one.
    seven.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 4, CNumberGui::NSIGN_MINUS, 3);
    seven.SetNumber(7);
    seven.SetPosition(100, 100);
    minusFive.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 4, CNumberGui::NSIGN_MINUS, 1);
    minusFive.SetNumber(-5);
    minusFive.SetPosition(100, 200);
    // The numbers belong to no dialog, so nothing else would draw them; the frame renders them
    // through this callback.
    Frame({40, 40, 40, 255}, "dialogs_numbers.png", [&] {
        seven.Render();
        minusFive.Render();
    });
    // "007": red, red, green at 24-pixel steps.
    EXPECT_TRUE(Near(Rgb(110, 115), {255, 0, 0}));
    EXPECT_TRUE(Near(Rgb(134, 115), {255, 0, 0}));
    EXPECT_TRUE(Near(Rgb(158, 115), {0, 255, 0}));
    // A fourth glyph would cover x from 172 to 192, so the background here shows that the number
    // stops at three.
    EXPECT_TRUE(Near(Rgb(182, 115), {40, 40, 40}));
    // "-5": the minus glyph, then 5.
    EXPECT_TRUE(Near(Rgb(110, 215), {0, 0, 255}));
    EXPECT_TRUE(Near(Rgb(134, 215), {255, 255, 255}));
    EXPECT_TRUE(Near(Rgb(158, 215), {40, 40, 40}));
}

// A slot painted by its dialog: the icon inside the parent at its offset, its count over the icon's corner.
struct PaintedSlot {
    // Runs when the parent's root raises its paint signal, which is how the slot gets drawn as
    // part of its dialog's own painting.
    void OnPaint() { slot.Paint(false); }
    CRegularSlotGui slot;
};

TEST_F(DialogScreenTest, ASlotDrawsItsIconAndItsCount)
{
    // The format has to be registered before SetIcon below reads the icon's file.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    // Four bytes a pixel, in the order blue, green, red, alpha. Bytes 0 and 3 are set and the rest
    // stay zero, which gives the opaque (0, 0, 220) looked for on screen.
    std::vector<std::uint8_t> blue(32 * 32 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i] = 220, blue[i + 3] = 255;
    ASSERT_TRUE(writeBgraPng("texture/gui/icon/potion.png", blue, 32, 32));
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/SlotParent.frm", 200, 100));
    auto* parent = new dlgtest::PlainDialog("SlotParent", "gui\\SlotParent.frm");
    ASSERT_EQ(parent->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(parent);
    parent->SetPosition(100, 200);
    PaintedSlot painted;
    painted.slot.Create(parent->GetRoot(), 1, REGULAR_SLOT_NONE, CSlotGui::FLAG_COUNT);
    // The slot is told its offset and its parent's place separately; moving the parent's dialog
    // above is not relied on. 100 + 10 and 200 + 20 put the 32 x 32 icon at (110, 220) to (142,
    // 252).
    painted.slot.SetPosition_fromParent(10, 20);
    painted.slot.SetParentPosition(100, 200);
    ASSERT_EQ(painted.slot.SetIcon("potion.png", 5), 1);
    // Declared after the painted slot, the connection is destroyed before the object it calls.
    gui::CSlot paint = parent->GetRoot()->SigPaint().Connect(&painted, &PaintedSlot::OnPaint);
    Frame({40, 40, 40, 255}, "dialogs_slot.png");
    EXPECT_TRUE(Near(Rgb(114, 224), {0, 0, 220})) << "the icon at the parent plus its offset";
    EXPECT_TRUE(Near(Rgb(108, 224), {40, 40, 40})) << "and nothing left of it";
    if (gui_test::GameFontsPresent()) {
        int light = 0;
        // The scan covers just the icon's square. Neither the icon, with no green at all, nor the
        // background at 40 can pass 150, so the pixels counted come from the count's digits.
        for (int y = 220; y < 252; ++y)
            for (int x = 110; x < 142; ++x)
                light += Rgb(x, y)[1] > 150;
        EXPECT_GT(light, 5) << "the count 5 over the icon";
    }
    painted.slot.Destroy();
}

// A red texture masked by one opaque on its left half and clear on its right:
// the right half shows the blue under it. Beside it, a surface camera's texture
// cleared to black, shown through a render-target surface.
TEST_F(DialogScreenTest, AMaskedQuadShowsOnlyWhereItsMaskIsOpaqueAndACameraTextureReadsBack)
{
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui");
    std::vector<std::uint8_t> red(64 * 64 * 4), mask(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows follow one another without padding, so pixel (x, y) starts at byte (y * 64 + x)
            // * 4. The third byte is red in this order.
            std::uint8_t* r = &red[(y * 64 + x) * 4];
            r[0] = 0, r[1] = 0, r[2] = 255, r[3] = 255;
            std::uint8_t* m = &mask[(y * 64 + x) * 4];
            // White is the same in either byte order, which matters because the mask is written by
            // another function than the red image. Only its alpha differs from pixel to pixel.
            m[0] = m[1] = m[2] = 255;
            // Columns 0 to 31 are opaque and 32 to 63 clear.
            m[3] = x < 32 ? 255 : 0;
        }
    ASSERT_TRUE(writeBgraPng("texture/gui/red.png", red, 64, 64));
    // The PNG writer keeps the alpha given: the mask's own.
    ASSERT_NE(stbi_write_png("texture/gui/mask.png", 64, 64, 4, mask.data(), 64 * 4), 0);
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture("red.png");
    gui::CTexture* filter = gui::g_TextureMgr.CreateTexture("mask.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(filter, nullptr);
    CFilteredSurfaceGui masked;
    masked.SetTexture(texture, 0);
    masked.SetFilterTexture(filter);
    // The 64-pixel images are stretched to 128, so the mask's edge falls at x = 100 + 64 = 164.
    // The samples at 130 and 200 lie on either side of it.
    masked.SetRect(100, 100, 228, 228);
    CSurfaceCamera camera;
    ASSERT_TRUE(camera.Create(256, 128));
    ASSERT_EQ(camera.CreateTexture(), 1);
    // Nothing is drawn between begin and end: the update alone clears the camera's texture to the
    // black that is sampled later.
    ASSERT_TRUE(camera.CameraBeginUpdate());
    camera.CameraEndUpdate();
    CCameraRenderTargetSurface target;
    target.SetTexture(camera.GetTexture(), 0);
    // The surface is 256 x 128, the same as the camera's texture, so it is shown without scaling.
    target.SetRect(400, 100, 656, 228);
    Frame({0, 0, 255, 255}, "dialogs_direct_quads.png", [&] {
        masked.Render();
        target.Render();
    });
    EXPECT_TRUE(Near(Rgb(130, 160), {255, 0, 0}, 20)) << "the texture where the mask is opaque";
    EXPECT_TRUE(Near(Rgb(200, 160), {0, 0, 255}, 20)) << "the blue where it is clear";
    EXPECT_TRUE(Near(Rgb(500, 160), {0, 0, 0}, 20)) << "the camera's cleared texture";
    EXPECT_TRUE(Near(Rgb(380, 160), {0, 0, 255}, 20)) << "and nothing beside it";
    // The mask is taken off the surface while its texture still exists. Both textures are deleted
    // only after the frame that draws them.
    masked.UnsetFilterTexture();
    gui::g_TextureMgr.DeleteTexture(texture);
    gui::g_TextureMgr.DeleteTexture(filter);
    camera.Destroy();
}

TEST_F(DialogScreenTest, TheBackboardIsBlackAtAlpha150)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
    auto* board = new CBackboardGui("Backboard");
    ASSERT_EQ(board->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(board);
    board->SwitchDialog(true);
    // The white behind the board makes its alpha readable, since black over a black frame would
    // look the same at any alpha.
    Frame({255, 255, 255, 255}, "dialogs_backboard.png");
    // White under black at 150 of 255: 255 x 105 / 255.
    EXPECT_TRUE(Near(Rgb(512, 384), {105, 105, 105}, 3));
    // A pixel next to the corner shows that the board covers the screen to its edge and is not
    // just a panel in the middle.
    EXPECT_TRUE(Near(Rgb(1, 1), {105, 105, 105}, 3));
}

// The bag's menu opened at (100, 100) over a bright sky: its rows of 23 pixels
// from (147, 147), the pressed entry drawn with its surface, the menu's dark
// back under every entry to the menu's own edges, and the sky left as it was
// around it.
TEST_F(DialogScreenTest, TheIconMenuLaysItsEntriesOutInRowsBesideThePoint)
{
    using vyr_dialogs_tools::DialogScriptWriter;
    // One manager hands out both the menu and the keypad, so the scripts of both are written
    // before it is created, whichever of them the test opens.
    ASSERT_TRUE(DialogScriptWriter::WriteIconPopup(".") && DialogScriptWriter::WriteCalcPopup("."));
    LoadTexts({{"DST_POPUPMENU_HELP", L"Help"},
               {"DST_POPUPMENU_ITEM_SORT", L"Sort"},
               {"DST_MULTIDIALOG_MENU_SMITH_DISASSEMBLE", L"Take apart"},
               {"DST_POPUPMENU_CANCEL", L"Cancel"}});
    ASSERT_TRUE(CPopupManager::CreateInstance());
    CIconPopupGui* menu = CPopupManager::GetInstance()->GetIconPopup();
    // The menu is opened by an event, the way the game does it, and not by a call on the menu; the
    // last two arguments are the point it opens beside.
    CVyrEventGenerator::IconPopupShow(1, 0xFFFFFFFF, 37, 0, 100, 100);
    ASSERT_EQ(menu->GetCount(), 4);
    // Sort is the second entry, row 1. Pressing it gives one row a colour that the others lack, so
    // the rows can be told apart by pixels.
    menu->GetItem(PMW_ITEM_SORT)->GetButton()->SetDown(true);
    const std::array<int, 3> sky{150, 200, 255};
    Frame({150, 200, 255, 255}, "dialogs_icon_menu.png");
    const std::array<int, 3> pressed{40, 60, 200};
    for (int row = 0; row < 4; ++row) {
        const int y = 147 + 23 * row + 2; // above the label
        // Comparing with row == 1 checks both ways: the pressed row must have the colour and the
        // other three must not. The rows are sampled at y = 149, 172, 195 and 218.
        EXPECT_EQ(Near(Rgb(150, y), pressed), row == 1) << "row " << row;
    }
    // The pressed entry covers (147, 170) to (314, 192) and no more.
    EXPECT_TRUE(Near(Rgb(147, 170), pressed));
    // Right and bottom edges are exclusive, so (313, 191) is the last pixel inside while x = 314
    // and y = 192 are already outside. The entry is 22 high in a step of 23, which leaves a line
    // of one pixel before the next row.
    EXPECT_TRUE(Near(Rgb(313, 191), pressed));
    EXPECT_FALSE(Near(Rgb(146, 180), pressed));
    EXPECT_FALSE(Near(Rgb(314, 180), pressed));
    EXPECT_FALSE(Near(Rgb(150, 169), pressed));
    EXPECT_FALSE(Near(Rgb(150, 192), pressed));
    // Four entries and their margins: (137, 137) to (324, 248), 23 x 4 + 19 high, every entry inside it.
    const CRectangle back = menu->GetRoot()->GetScreenRect();
    // The last entry ends at 147 + 69 + 22 = 238 and the back ten pixels below it. The 19 is thus
    // ten above and ten below, less the one-pixel line that would follow the last row.
    EXPECT_EQ(back, CRectangle(137, 137, 324, 248));
    for (int work : {PMW_HELP, PMW_ITEM_SORT, PMW_SMITH_DISASSEMBLE, PMW_CANCEL}) {
        const CRectangle entry = menu->GetItem(work)->GetButton()->GetScreenRect();
        EXPECT_TRUE(entry.left >= back.left && entry.right <= back.right && entry.top >= back.top &&
                    entry.bottom <= back.bottom)
            << "entry " << work;
    }
    // The tolerance of 40 is wider than the one used outside, so sky showing faintly through the
    // back would be counted too.
    int open = 0, outside = 0;
    for (int y = back.top; y < back.bottom; ++y)
        for (int x = back.left; x < back.right; ++x)
            open += Near(Rgb(x, y), sky, 40) ? 1 : 0;
    // The two loops walk a ring one pixel outside the back, without its four corners: 2 x 187 + 2
    // x 111 = 596 pixels, all of which must still be sky. As bottom and right are exclusive, those
    // coordinates are themselves the first ones outside.
    for (int x = back.left; x < back.right; ++x)
        outside += (Near(Rgb(x, back.top - 1), sky) ? 1 : 0) + (Near(Rgb(x, back.bottom), sky) ? 1 : 0);
    for (int y = back.top; y < back.bottom; ++y)
        outside += (Near(Rgb(back.left - 1, y), sky) ? 1 : 0) + (Near(Rgb(back.right, y), sky) ? 1 : 0);
    EXPECT_EQ(open, 0) << "no sky through the menu";
    EXPECT_EQ(outside, 2 * back.GetWidth() + 2 * back.GetHeight()) << "the sky all round it";
    EXPECT_TRUE(Near(Rgb(back.left + 5, back.bottom - 5), {20, 26, 44})) << "the back below the last entry";
    // The manager is a single shared instance, so each popup test removes the one it created and
    // the next begins with its own.
    CPopupManager::DeleteInstance();
}

// The amount popup opened at (100, 100) over the sky: its keypad on its dark back
// from (110, 110), each key a slate face of its own, none over another, with
// its caption on it.
TEST_F(DialogScreenTest, TheAmountPopupIsAKeypadOnItsBack)
{
    using vyr_dialogs_tools::DialogScriptWriter;
    ASSERT_TRUE(DialogScriptWriter::WriteIconPopup(".") && DialogScriptWriter::WriteCalcPopup("."));
    ASSERT_TRUE(CPopupManager::CreateInstance());
    CCalcPopupGui* keypad = CPopupManager::GetInstance()->GetCalcPopup();
    CVyrEventGenerator::CalcPopupShow(1, 1, 36, 100, 100, 500, false);
    ASSERT_TRUE(keypad->IsShow());
    const std::array<int, 3> sky{150, 200, 255}, face{56, 70, 100};
    Frame({150, 200, 255, 255}, "dialogs_amount_popup.png");
    const CRectangle back = keypad->GetRoot()->GetScreenRect();
    // The back starts ten pixels right of and below the point, and is 120 x 160.
    EXPECT_EQ(back, CRectangle(110, 110, 230, 270));
    int open = 0;
    for (int y = back.top; y < back.bottom; ++y)
        for (int x = back.left; x < back.right; ++x)
            open += Near(Rgb(x, y), sky, 40) ? 1 : 0;
    EXPECT_EQ(open, 0) << "no sky through the keypad";
    std::vector<CRectangle> keys;
    for (const char* name :
         {"btn0", "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btnClear", "btnOk"}) {
        // The cast gives null both for a missing component and for one that is not a button, and
        // the assertion then names the key.
        auto* button = dynamic_cast<gui::CButton*>(keypad->GetComponent(name));
        ASSERT_NE(button, nullptr) << name;
        const CRectangle r = button->GetScreenRect();
        EXPECT_TRUE(Near(Rgb(r.left + 2, r.top + 2), face)) << name << "'s face";
        ASSERT_NE(button->GetTextComponent(), nullptr) << name;
        EXPECT_FALSE(button->GetTextComponent()->GetText().empty()) << name << "'s caption";
        // The face's red is 56 and the sky's 150, so a red above 180 can only come from the
        // caption.
        int light = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                light += Rgb(x, y)[0] > 180 ? 1 : 0;
        EXPECT_GT(light, 4) << name << "'s caption drawn";
        // The comparisons are strict, so keys that merely share an edge do not count as
        // overlapping. The key joins the list only after this loop, which keeps it from being
        // compared with itself and checks each pair once.
        for (const CRectangle& other : keys)
            EXPECT_FALSE(r.left < other.right && other.left < r.right && r.top < other.bottom && other.top < r.bottom)
                << name << " over another key";
        keys.push_back(r);
    }
    CPopupManager::DeleteInstance();
}

// The touch menu's captions in its 132 x 116 cards: lines wrap at any
// character, so a caption that would be cut inside a word ("Clasificació/n",
// "Cerrar sesi/ón") is set smaller until it is not.
TEST_F(DialogScreenTest, TouchCaptionsThatWouldCutAWordAreSetSmaller)
{
    // Where a line breaks depends on the width of the real glyphs, so without the fonts the result
    // would mean nothing.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "needs the game fonts");
    gui::CComponent* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const SGuiTouchLook look{nullptr, 30, 34, 52, 230};
    // Each caption is expected whole on one line, even those with a space where a break would not
    // cut a word.
    const struct {
        const wchar_t* caption;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"Clasificaci\u00F3n", {L"Clasificaci\u00F3n"}},
        {L"Cerrar sesi\u00F3n", {L"Cerrar sesi\u00F3n"}},
        {L"Comunidad", {L"Comunidad"}},
        {L"Cambiar PJ", {L"Cambiar PJ"}},
    };
    for (const auto& c : cases) {
        // Narrowing each character to a char is good enough for a trace label; the accented letter
        // may print oddly, but the comparison below uses the wide text.
        SCOPED_TRACE(std::string(c.caption, c.caption + std::wcslen(c.caption)));
        gui::CButton* button = GuiTouchButton(root, 132, 116, look, look, look, look);
        GuiTouchButtonText(button, c.caption, 160, 0x969696);
        const gui::CStaticBox* text = button->GetTextComponent();
        ASSERT_NE(text, nullptr);
        std::vector<std::wstring> lines;
        // Collecting the lines as laid out checks their number and their contents in one
        // comparison.
        for (int i = 0; i < text->GetLineCount(); ++i)
            lines.push_back(text->GetLine(i));
        EXPECT_EQ(lines, c.lines);
        // The button was made under the root that all the cases share, so it is removed before the
        // next one is added.
        delete button;
    }
}

} // namespace
