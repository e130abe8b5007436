// The bracket mark-up readers: the UTF-8 rule, tokens, the running style the tags
// set, the items made, the meta-tag styles and the plain-text extraction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gui/richtext/CHtmlDoc.h"
#include "gui/richtext/CHtmlMetaTagContainter.h"
#include "gui/richtext/CHtmlTokenizer.h"
#include "gui/richtext/CHtml_LinkItem.h"
#include "gui/richtext/CHtml_NewLineItem.h"
#include "gui/richtext/CHtml_PictureItem.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/HtmlTextCodec.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/HtmlMarkupWriter.h"

namespace {
using HtmlDocTokens = std::vector<std::pair<int, std::wstring>>;

// The loop pulls tokens until IsEmpty and pairs each with its type. GetTokenType describes the
// token that GetNextToken has just returned, so the fetch has to come first.
HtmlDocTokens HtmlDocTokenize(const std::wstring& text)
{
    gui::CHtmlTokenizer tokenizer(text.c_str(), int(text.size()));
    HtmlDocTokens out;
    while (!tokenizer.IsEmpty()) {
        std::wstring token = tokenizer.GetNextToken();
        out.emplace_back(tokenizer.GetTokenType(), std::move(token));
    }
    return out;
}

// Copies the document's item pointers into a vector so that tests can pick items by index. No item
// is copied, so doc has to stay alive while the result is in use.
std::vector<const gui::CHtml_Item*> HtmlDocItems(gui::CHtmlDoc& doc)
{
    return {doc.GetItems().begin(), doc.GetItems().end()};
}

// The cast is unchecked, so the caller must already know that the item at hand is a string item.
std::wstring HtmlDocText(const gui::CHtml_Item* item)
{
    return static_cast<const gui::CHtml_StringItem*>(item)->GetText();
}

TEST(GuiHtmlCodec, LenientUtf8)
{
    // A well-formed sequence becomes one character: C3 A9 gives (3 << 6) | 0x29 = 0xE9. A byte
    // that starts or continues no complete sequence becomes the character of its own value: E9
    // before x, the cut-off E2 82 and the lone 80. The overlong C0 80 is kept as two characters
    // too, since reading it as NUL would end the text early. The four-byte case expects a single
    // wchar_t, so it relies on a wchar_t wide enough for 0x1F600.
    struct Case {
        const char* bytes;
        std::wstring wide;
    } cases[] = {
        {"\xC3\xA9", L"\u00E9"},
        {"\xE9x", L"\u00E9x"},
        {"a\xE2\x82", L"a\u00E2\u0082"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))},
        {"\xC0\x80", L"\u00C0\u0080"},
        {"\x80z", L"\u0080z"},
    };
    for (const Case& c : cases) {
        wchar_t out[16];
        // A source length of -1 means that the bytes run up to their NUL.
        MultiByteToWideChar(0, 0, c.bytes, -1, out, 16);
        EXPECT_EQ(std::wstring(out), c.wide) << c.bytes;
    }
}

TEST(GuiHtmlCodec, OutputIsAlwaysTerminatedWithinItsRoom)
{
    // The array starts without any terminator, so the one found below must have been written by
    // the call. With room for four, three characters fit and the fourth place takes the NUL:
    // abcdef ends as abc.
    wchar_t out[4] = {L'x', L'x', L'x', L'x'};
    MultiByteToWideChar(0, 0, "abcdef", -1, out, 4);
    EXPECT_EQ(std::wstring(out), L"abc");
    wchar_t untouched[2] = {L'q', L'q'};
    // A null source leaves the output as it was, without even a terminator, so only the first
    // element is compared.
    MultiByteToWideChar(0, 0, nullptr, -1, untouched, 2);
    EXPECT_EQ(untouched[0], L'q');
}

TEST(GuiHtmlTokenizer, RunsAndTags)
{
    // Type 0 is text and type 1 is a tag. In text a line feed vanishes, while a run of blanks, or
    // a carriage return before the line feed, leaves one space. A closing bracket turns whatever
    // came before it into a tag, even without an opening one. A second opening bracket drops what
    // the first had begun, so "[abc " is lost. Inside a tag the line feed stays, and a tag still
    // open at the end yields no token.
    struct Case {
        std::wstring text;
        HtmlDocTokens tokens;
    } cases[] = {
        {L"a\nb", {{0, L"ab"}}},
        {L"a\r\nb", {{0, L"a b"}}},
        {L"a  \tb", {{0, L"a b"}}},
        {L"[br] x", {{1, L"[br]"}, {0, L" x"}}},
        {L"x]y", {{1, L"x]"}, {0, L"y"}}},
        {L"[abc [font size=9]text", {{1, L"[font size=9]"}, {0, L"text"}}},
        {L"[u\n]A[open", {{1, L"[u\n]"}, {0, L"A"}}},
        {L"\n\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlDocTokenize(c.text), c.tokens);
}

TEST(GuiHtmlTokenizer, Utf16FileWithItsMark)
{
    TempFolder folder("vyr_gui_html_");
    // Raw is given é as the UTF-8 bytes C3 A9, and the tokenizer must hand it back from the UTF-16
    // file as the single character 00E9.
    vyr_guiscript::HtmlMarkupWriter().Raw("[u]A\xC3\xA9").WriteUtf16("page.htm");
    gui::CHtmlTokenizer tokenizer(std::string("page.htm"), false);
    ASSERT_TRUE(tokenizer.IsSuccess());
    EXPECT_EQ(tokenizer.GetNextToken(), L"[u]");
    EXPECT_EQ(tokenizer.GetTokenType(), 1);
    EXPECT_EQ(tokenizer.GetNextToken(), L"A\u00E9");
    EXPECT_EQ(tokenizer.GetTokenType(), 0);
    EXPECT_TRUE(tokenizer.IsEmpty());
    // Asking again after the last token gives an empty string, so a caller has to test IsEmpty to
    // tell the end.
    EXPECT_EQ(tokenizer.GetNextToken(), L"");
}

// The loading hook is a plain function pointer and can carry no state, so the test passes the text
// to it through this global.
std::string g_HtmlDocPackText;
// For a name other than the packed one it returns without touching buffer or size, which is how
// the hook reports that it has no such file. Otherwise it hands out a new[] block that it does not
// keep or free itself.
void HtmlDocPackLoader(const char* file, void** buffer, int* size)
{
    if (std::strcmp(file, "in\\pack.htm") != 0)
        return;
    // Bytes after the stated size must never be read: none are NUL here.
    char* block = new char[g_HtmlDocPackText.size()];
    std::memcpy(block, g_HtmlDocPackText.data(), g_HtmlDocPackText.size());
    *buffer = block;
    *size = int(g_HtmlDocPackText.size());
}

TEST(GuiHtmlTokenizer, LoadingHookIsTheOnlySourceWhenLinked)
{
    TempFolder folder("vyr_gui_html_");
    vyr_guiscript::HtmlMarkupWriter().Text("disk").Write("disk.htm");
    // The text has to be in place before the packed tokenizer is built, because the constructor
    // does the loading.
    g_HtmlDocPackText = "[br]pack";
    // The hook is global, so it is linked just for the three constructions and taken off before
    // the checks. Left in place, it would also serve tests that run later.
    LinkHtmlScriptLoad(&HtmlDocPackLoader);
    gui::CHtmlTokenizer packed(std::string("in\\pack.htm"), true);
    // This file does exist on disk, yet with the flag true only the hook is asked, and it does not
    // know the name. The same file read with false on the next line succeeds.
    gui::CHtmlTokenizer missing(std::string("disk.htm"), true);
    gui::CHtmlTokenizer direct(std::string("disk.htm"), false);
    UnLinkHtmlScriptLoad();
    EXPECT_EQ(packed.GetTokenCount(), 2u);
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(direct.GetNextToken(), L"disk");
}

TEST(GuiHtmlDoc, FontTagsSetTheRunningStyle)
{
    gui::CHtmlDoc doc;
    // Tag and attribute names are matched whatever their case, and quotes are stripped from a
    // value.
    const std::wstring text = L"[FONT SIZE=12 color=ff8000 face=\"Big\"]a[/font]b[font face=Arial]c";
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    auto items = HtmlDocItems(doc);
    ASSERT_EQ(items.size(), 3u);
    auto* a = static_cast<const gui::CHtml_StringItem*>(items[0]);
    // Sizes are held in tenths, so size=12 becomes 120.
    EXPECT_EQ(a->m_nSize, 120);
    // The mark-up writes colours as red, green, blue, but the item keeps red in the lowest byte:
    // ff8000 turns into 0x0080ff.
    EXPECT_EQ(a->m_uColor, 0x0080ffu);
    EXPECT_EQ(a->m_strFace, L"Big");
    auto* b = static_cast<const gui::CHtml_StringItem*>(items[1]);
    // Closing the font tag brings back the default style, which is size 9 in white.
    EXPECT_EQ(b->m_nSize, 90);
    EXPECT_EQ(b->m_uColor, 0xffffffu);
    // Values keep their case; the bracket sticks to a value written against it.
    EXPECT_EQ(static_cast<const gui::CHtml_StringItem*>(items[2])->m_strFace, L"Arial]");
}

TEST(GuiHtmlDoc, AlignmentLinksAndBreaks)
{
    // 0x84 is left, 0x88 centre and 0x90 right. An unquoted value takes in a bracket written
    // against it, so "center]" is no known alignment and the text stays left; a blank before the
    // bracket, or quotes, ends the value in time. The closing tag in the last case returns to
    // left.
    struct Case {
        std::wstring text;
        unsigned int align;
    } cases[] = {
        {L"[align=center]x", 0x84},
        {L"[align=center ]x", 0x88},
        {L"[align=\"RIGHT\"]x", 0x90},
        {L"[align=right ][/align]x", 0x84},
    };
    for (const Case& c : cases) {
        gui::CHtmlDoc doc;
        doc.SetHtmlFromMemory(nullptr, c.text.c_str(), int(c.text.size()));
        ASSERT_EQ(doc.GetItems().size(), 1u);
        EXPECT_EQ(doc.GetItems().front()->GetAlign(), c.align) << std::string(c.text.begin(), c.text.end());
    }
    gui::CHtmlDoc doc;
    const std::wstring text = L"[link index=7 ]go[br][br]on[/link]x[link file=\"Help.htm\" ]h";
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    auto items = HtmlDocItems(doc);
    // While a link is open its text runs become link items, and each break is an item of its own.
    // The six are go, two breaks, on, the plain x and h.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0]->GetKind(), gui::CHtml_Item::KIND_LINK);
    // Link type 1 goes by index and type 0 by file name.
    EXPECT_EQ(static_cast<const gui::CHtml_LinkItem*>(items[0])->GetLinkType(), 1);
    EXPECT_EQ(static_cast<const gui::CHtml_LinkItem*>(items[0])->GetLinkIndex(), 7);
    EXPECT_EQ(items[1]->GetKind(), gui::CHtml_Item::KIND_NEWLINE);
    EXPECT_EQ(items[2]->GetKind(), gui::CHtml_Item::KIND_NEWLINE);
    EXPECT_EQ(items[3]->GetKind(), gui::CHtml_Item::KIND_LINK);
    EXPECT_EQ(items[4]->GetKind(), gui::CHtml_Item::KIND_STRING);
    auto* help = static_cast<const gui::CHtml_LinkItem*>(items[5]);
    EXPECT_EQ(help->GetLinkType(), 0);
    EXPECT_EQ(help->GetLinkFilename(), L"Help.htm");
}

TEST(GuiHtmlDoc, PicturesNeedAClosingBracketOfTheirOwn)
{
    // A picture is made only if the bracket stands apart from the value. In the first case it is
    // swallowed into "a.png]" and the tag never closes properly. An attribute the tag does not
    // know also stops the picture, even when the rest is well formed.
    struct Case {
        std::wstring text;
        bool picture;
    } cases[] = {
        {L"[img src=a.png]", false},
        {L"[img src=\"a.png\"]", true},
        {L"[img src=a.png ]", true},
        {L"[img src=\"a.png\" bogus=1 ]", false},
    };
    for (const Case& c : cases) {
        gui::CHtmlDoc doc;
        doc.SetHtmlFromMemory(nullptr, c.text.c_str(), int(c.text.size()));
        // The size is tested first because front() on an empty list is undefined.
        const bool made =
            doc.GetItems().size() == 1 && doc.GetItems().front()->GetKind() == gui::CHtml_Item::KIND_PICTURE;
        EXPECT_EQ(made, c.picture) << std::string(c.text.begin(), c.text.end());
    }
    gui::CHtmlDoc doc;
    const std::wstring text = L"[img src=\"none.png\" width=40 align=\"right\" ]";
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    auto* picture = static_cast<const gui::CHtml_PictureItem*>(doc.GetItems().front());
    // The given width is used and the omitted height falls back to 100. A right alignment shows up
    // as float 2.
    EXPECT_EQ(picture->m_nCX, 40);
    EXPECT_EQ(picture->m_nCY, 100);
    EXPECT_EQ(picture->m_nFloat, 2);
}

TEST(GuiHtmlDoc, MetaTagIdsAndUnknownTags)
{
    // The id is read only when it directly follows the equals sign. Blanks around the sign give 0,
    // and with no sign at all the id is -1.
    struct Case {
        std::wstring text;
        int id;
    } cases[] = {{L"[metatag=2]", 2}, {L"[metatag = 2 ]", 0}, {L"[metatag 2]", -1}};
    for (const Case& c : cases) {
        gui::CHtmlDoc doc;
        doc.SetHtmlFromMemory(nullptr, c.text.c_str(), int(c.text.size()));
        EXPECT_EQ(doc.m_nMetaTagId, c.id);
    }
    gui::CHtmlDoc doc;
    // An unknown tag is shown as ordinary text with its brackets. It becomes a string item even
    // though a link is open at that point.
    const std::wstring text = L"[link index=1 ][wave]";
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    ASSERT_EQ(doc.GetItems().size(), 1u);
    EXPECT_EQ(doc.GetItems().front()->GetKind(), gui::CHtml_Item::KIND_STRING);
    EXPECT_EQ(HtmlDocText(doc.GetItems().front()), L"[wave]");
}

TEST(GuiHtmlDoc, MissingSourcesShowTheirMessage)
{
    TempFolder folder("vyr_gui_html_");
    gui::CHtmlDoc empty;
    // An empty text counts as no data, so the page holds one string item with the message instead
    // of being blank.
    empty.SetHtmlFromMemory(nullptr, L"", 0);
    ASSERT_EQ(empty.GetItems().size(), 1u);
    EXPECT_EQ(HtmlDocText(empty.GetItems().front()), L"Data is Null.");
    gui::CHtmlDoc missing;
    missing.SetHtmlFromFile(nullptr, "nowhere.htm");
    ASSERT_EQ(missing.GetItems().size(), 1u);
    EXPECT_EQ(HtmlDocText(missing.GetItems().front()), L"Could not found : nowhere.htm");
}

std::vector<std::pair<std::wstring, unsigned>> g_HtmlDocUserCalls;
// The replacement goes back through text. For ids other than 17 it is left alone, and the item
// then shows the tag's kind, as with mob below.
void HtmlDocUserTag(const wchar_t* kind, unsigned int id, std::wstring& text)
{
    g_HtmlDocUserCalls.emplace_back(kind, id);
    if (id == 17)
        text = L"Aldric";
}

TEST(GuiHtmlDoc, UserTagsAskTheCallback)
{
    g_HtmlDocUserCalls.clear();
    const std::wstring text = L"[npc=17][mob id=3021][user]";
    gui::CHtmlDoc silent;
    silent.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    // With no callback linked, user tags make no items at all.
    EXPECT_TRUE(silent.GetItems().empty());
    gui::CHtmlDoc::LinkUserTag(&HtmlDocUserTag);
    gui::CHtmlDoc doc;
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    // The callback is shared by all documents, so it is unlinked once parsing is over. The items
    // already hold their texts by then.
    gui::CHtmlDoc::LinkUserTag(nullptr);
    // The id may follow the tag name directly or come as an id attribute, and a tag without one
    // passes 0.
    EXPECT_EQ(g_HtmlDocUserCalls,
              (std::vector<std::pair<std::wstring, unsigned>>{{L"npc", 17}, {L"mob", 3021}, {L"user", 0}}));
    auto items = HtmlDocItems(doc);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(HtmlDocText(items[0]), L"Aldric");
    EXPECT_EQ(HtmlDocText(items[1]), L"mob");
}

TEST(GuiHtmlDoc, MetaTagStylesApplyUnlessAFontTagIsOpen)
{
    TempFolder folder("vyr_gui_html_");
    // Each meta tag opens a numbered set, and a name such as default or link picks the style that
    // the following tags fill. Two repeats are planted: a second default inside set 1 and a second
    // set 2.
    vyr_guiscript::HtmlMarkupWriter()
        .Raw("[meta=1][default][font face=\"Serif\" size=9 color=ffffff ][default][font size=30 ]")
        .Raw("[link][font color=00ccff ][u][npc][font color=80ff80 ][strong]")
        .Raw("[meta=2][default][font size=20 ][meta=2][default][font size=11 ]")
        .Write("metatag.htm");
    auto* container = gui::CHtmlMetaTagContainter::GetInstance();
    container->SetHtmlFromFile("metatag.htm");
    ASSERT_NE(container->FindSet(2), nullptr);
    // The later set 2 wins, so the size is 11 * 10 = 110 and not 200.
    EXPECT_EQ(container->FindSet(2)->FindStyle(L"default")->nSize, 110);

    const std::wstring text = L"[metatag=1][strong]plain[link index=2 ]ln[/link][font size=14]own";
    gui::CHtmlDoc doc;
    doc.SetHtmlFromMemory(nullptr, text.c_str(), int(text.size()));
    auto items = HtmlDocItems(doc);
    ASSERT_EQ(items.size(), 3u);
    auto* plain = static_cast<const gui::CHtml_StringItem*>(items[0]);
    EXPECT_EQ(plain->m_strFace, L"Serif");
    // Within one set the first default counts: 9 gives 90, and the later size 30 is passed over.
    EXPECT_EQ(plain->m_nSize, 90);
    // The strong tag has no effect here, since the style of the set decides while no font tag is
    // open.
    EXPECT_EQ(plain->m_nAttributes, 0);
    auto* link = static_cast<const gui::CHtml_StringItem*>(items[1]);
    EXPECT_EQ(link->m_uColor, 0xffcc00u);
    // The 4 is the underline from the set's link style; the page text itself has no such tag.
    EXPECT_EQ(link->m_nAttributes, 4);
    EXPECT_EQ(static_cast<const gui::CHtml_StringItem*>(items[2])->m_nSize, 140);
    // The container is a single shared instance. Loading a file that does not exist empties it,
    // which also keeps these styles out of later tests.
    container->SetHtmlFromFile("nothing.htm");
    EXPECT_TRUE(container->GetMetaTags().empty());
}

TEST(GuiHtmlDoc, PlainTextOfAMarkUpText)
{
    const std::wstring text = L"[font size=12]Hello[/font][br][img src=\"x\" ]world[link index=1 ]!";
    // With the flag true a break becomes a backslash followed by the letter n, two characters and
    // not a line feed; with false it vanishes. Pictures and the text of links are left out either
    // way.
    EXPECT_EQ(gui::GetHtmlFromMemoryString(text.c_str(), int(text.size()), true), L"Hello\\nworld");
    EXPECT_EQ(gui::GetHtmlFromMemoryString(text.c_str(), int(text.size()), false), L"Helloworld");
}
} // namespace
