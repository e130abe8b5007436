// Overlay text slots, profile tree, byte count, tokenizer and the hardware
// address setting.
#include "core/QelCharsetPrint.h"
#include "core/QelProfile.h"
#include "core/QelUtil.h"
#include "core/QelWorldMouse.h"
#include "port/basics/VyrConfig.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

TEST(CQelCharsetPrint, SlotsAcquireReleaseFormat)
{
    CQelCharsetPrint* p = CQelCharsetPrint::GetInstance();
    // The lowest free slot is handed out first. After 20 the printer is full and returns -1 until
    // one is released.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(p->Acquire(), i);
    EXPECT_EQ(p->Acquire(), -1);
    p->Format(5, "x=%d %s", 7, "y");
    EXPECT_STREQ(p->GetString(5), "x=7 y");
    // Releasing clears the text as well as the slot, so the next owner does not see "x=7 y". Slot
    // 5 is then the lowest free one and is handed out again.
    p->Release(5);
    EXPECT_FALSE(p->IsValid(5));
    EXPECT_STREQ(p->GetString(5), "");
    EXPECT_EQ(p->Acquire(), 5);
    std::string longText(2000, 'z');
    p->Format(3, "%s", longText.c_str());
    // Longer text is cut to 1023 characters instead of running past the slot.
    EXPECT_EQ(std::string(p->GetString(3)).size(), 1023u);
    // Indexes outside 0 to 19 are ignored. GetString tells the cases apart: null for a bad index,
    // an empty string for a free slot.
    p->Format(20, "ignored");
    p->Release(-1);
    EXPECT_FALSE(p->IsValid(20));
    EXPECT_EQ(p->GetString(20), nullptr);
    // The printer is a single shared object, so the slots are given back for other users.
    for (int i = 0; i < 20; ++i)
        p->Release(i);
}

TEST(CProfile, ResetAndIterate)
{
    CProfileNode root("r", nullptr);
    CProfileNode* a = root.Add_Child("a");
    root.Add_Child("b");
    root.Add_Child("c");
    CProfileNode* a1 = a->Add_Child("a1");
    // The list covers the root, a, its child a1, and b and c through the sibling links. Reset must
    // therefore go both down and sideways to clear them all.
    for (CProfileNode* n : {&root, a, a1, a->Get_Sibling(), a->Get_Sibling()->Get_Sibling()}) {
        n->TotalCalls = 3;
        n->TotalTime = 1.5f;
    }
    root.Reset();
    for (CProfileNode* n : {&root, a, a1, a->Get_Sibling(), a->Get_Sibling()->Get_Sibling()}) {
        EXPECT_EQ(n->TotalCalls, 0) << n->Name;
        EXPECT_EQ(n->TotalTime, 0.0f);
    }
    CProfileIterator it(&root);
    std::string names;
    for (it.First(); !it.Is_Done(); it.Next())
        names += it.Get_Current()->Get_Name();
    EXPECT_EQ(names, "abc");
    // The root has three children, so index 5 runs off the end: the parent stays and the iterator
    // is done. Entering child 0 still works from there because the search starts again at the
    // first child.
    it.Enter_Child(5);
    EXPECT_EQ(it.Get_Current_Parent(), &root);
    EXPECT_TRUE(it.Is_Done());
    it.Enter_Child(0);
    EXPECT_EQ(it.Get_Current_Parent(), a);
    EXPECT_EQ(it.Get_Current(), a1);
    it.Enter_Parent();
    EXPECT_EQ(it.Get_Current_Parent(), &root);
    it.Enter_Parent(); // stays at the root
    EXPECT_EQ(it.Get_Current_Parent(), &root);
    // Going up puts the iterator on the first child of the parent, not on the child it came from.
    EXPECT_EQ(it.Get_Current(), a);

    CProfileManager::FrameCounter = 9;
    CProfileManager::Reset();
    EXPECT_EQ(CProfileManager::FrameCounter, 0);
    EXPECT_STREQ(CProfileManager::Root.Get_Name(), "Root");
}

TEST(QelUtil, GetByteCounts)
{
    EXPECT_EQ(GetByte(nullptr), 0);
    EXPECT_EQ(GetByte(L""), 0);
    // Counting stops at the first character above one byte, so the c after it is not counted and
    // the result is 2. The result is also capped: 300 characters give 255.
    const wchar_t withHigh[] = {L'a', L'b', 0x100, L'c', 0};
    EXPECT_EQ(GetByte(withHigh), 2);
    EXPECT_EQ(GetByte(std::wstring(300, L'q').c_str()), 255);
}

TEST(QelUtil, StringTokenize)
{
    struct Case {
        const char* text;
        const char* delims;
        std::vector<std::string> tokens;
    };
    // Each character of the delimiter text separates on its own. Leading, trailing and repeated
    // delimiters give no empty tokens, and with no delimiters the whole text is one token.
    const Case cases[] = {
        {",a,,b,", ",", {"a", "b"}},      {"abc", "", {"abc"}}, {"", ",", {}},
        {"a b;c", " ;", {"a", "b", "c"}}, {";;;", ";", {}},     {"x", ",", {"x"}},
    };
    for (const Case& c : cases) {
        // The entry already in the vector must survive, since tokens are appended and the vector
        // is not cleared.
        std::vector<std::string> t{"pre"};
        StringTokenize(t, c.text, c.delims);
        std::vector<std::string> expected{"pre"};
        expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
        EXPECT_EQ(t, expected) << c.text;
    }
}

TEST(QelUtil, HardwareAddressIsTheFixedOne)
{
    const unsigned char fixed[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(std::memcmp(GetSystemMacAddress(), fixed, 6), 0);

    CQelWorldMouse mouse;
    EXPECT_EQ(mouse.GetPosClicked()->x, 0);
    EXPECT_EQ(mouse.GetPosClicked()->y, 0);
}

} // namespace

#include "core/RsCharsetPrint.h"

namespace {

TEST(RsCharsetPrint, Placement)
{
    struct Case {
        std::uint32_t n;
        int col, line;
        RsPrintPos pos;
        int x, y;
    };
    // The screen is 1280 by 720 and a character 8 by 16. Ten characters are 80 wide, so the middle
    // is x = 640 - 40 = 600 and y = 360 - 8 = 352. The right edge keeps one spare column: 1280 - 8
    // * 11 = 1192. Column and line shift the result by whole characters, so -22 moves it 176 to
    // the left.
    const Case cases[] = {
        {10, 0, 0, rsPRINTPOSMIDDLE, 600, 352},
        {10, 0, 0, rsPRINTPOSTOPRIGHT, 1280 - 8 * 11, 16},
        {10, 0, 3, rsPRINTPOSTOPRIGHT, 1280 - 8 * 11, 16 * 4},
        {10, 2, 0, rsPRINTPOSLEFT, 24, 352},
        {10, 0, 0, rsPRINTPOSBOTTOM, 600, 720 - 32},
        {10, -22, 0, rsPRINTPOSTOPRIGHT, 1280 - 8 * 11 - 176, 16},
    };
    for (const Case& c : cases) {
        std::int32_t x = 0, y = 0;
        RsCharsetPrintPlace(1280, 720, 8, 16, c.n, c.col, c.line, c.pos, &x, &y);
        EXPECT_EQ(x, c.x) << c.pos << " " << c.col;
        EXPECT_EQ(y, c.y) << c.pos << " " << c.line;
    }
}

// The print measures through the engine's printer and places the text by the rule.
struct RsPrinted {
    RwRaster* charset;
    std::string text;
    std::int32_t x, y;
};
// The printer's functions capture nothing, so they reach the record through this shared list. It
// lives as long as the process, and the test clears it before use.
std::vector<RsPrinted>& RsPrintedTexts()
{
    static std::vector<RsPrinted> v;
    return v;
}

TEST(RsCharsetPrint, PrintsThroughTheEnginePrinterAtThePlacement)
{
    static const RsCharsetPrinter printer{
        [](RwRaster*, std::uint32_t* w, std::uint32_t* h, std::uint32_t* cw, std::uint32_t* ch) {
            *w = 1280;
            *h = 720;
            *cw = 8;
            *ch = 16;
            // Returning true tells the caller that the four sizes were filled in. They match the
            // placement test, so the same positions are expected.
            return true;
        },
        [](RwRaster* c, const char* t, std::int32_t x, std::int32_t y) {
            RsPrintedTexts().push_back({c, t, x, y});
        }};
    RsPrintedTexts().clear();
    // Stands in for a raster as a recognisable non-null address. It is passed through and
    // compared, and must not be read as a raster.
    auto* charset = reinterpret_cast<RwRaster*>(&RsPrintedTexts);
    RsCharsetPrint(charset, "0123456789", 0, 0, rsPRINTPOSMIDDLE); // no printer yet: nothing
    EXPECT_TRUE(RsPrintedTexts().empty());
    RsCharsetSetPrinter(&printer);
    RsCharsetPrint(charset, "0123456789", 0, 0, rsPRINTPOSMIDDLE);
    RsCharsetPrint(charset, "0123456789", 0, 3, rsPRINTPOSTOPRIGHT);
    // A null charset or null text prints nothing, so just the two calls before these are recorded.
    RsCharsetPrint(nullptr, "x", 0, 0, rsPRINTPOSMIDDLE);
    RsCharsetPrint(charset, nullptr, 0, 0, rsPRINTPOSMIDDLE);
    // Removes the printer so that later prints do not end up in this test's record.
    RsCharsetSetPrinter(nullptr);
    ASSERT_EQ(RsPrintedTexts().size(), 2u);
    EXPECT_EQ(RsPrintedTexts()[0].charset, charset);
    EXPECT_EQ(RsPrintedTexts()[0].text, "0123456789");
    EXPECT_EQ(RsPrintedTexts()[0].x, 600);
    EXPECT_EQ(RsPrintedTexts()[0].y, 352);
    EXPECT_EQ(RsPrintedTexts()[1].x, 1280 - 8 * 11);
    EXPECT_EQ(RsPrintedTexts()[1].y, 64);
}

} // namespace
