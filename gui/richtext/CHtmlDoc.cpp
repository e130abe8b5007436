// Tags change the running style; text runs become text or link items in it.
#include "gui/richtext/CHtmlDoc.h"

#include <algorithm>
#include <iterator>

#include "gui/core/CFontManager.h"
#include "gui/richtext/CHtmlMetaTagContainter.h"
#include "gui/richtext/CHtmlTokenizer.h"
#include "gui/richtext/CHtml_BackPicItem.h"
#include "gui/richtext/CHtml_FlashItem.h"
#include "gui/richtext/CHtml_LinkItem.h"
#include "gui/richtext/CHtml_NewLineItem.h"
#include "gui/richtext/CHtml_PictureItem.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/HtmlAttributes.h"
#include "gui/richtext/HtmlLayoutArena.h"
#include "gui/richtext/HtmlTextCodec.h"

namespace gui {
// Turns marked-up text into an ordered list of items for the box to lay out. A tokenizer cuts the
// source into tags and text runs; a tag is looked up in a handler table, and its handler changes
// the running style or appends an item, while a text run becomes an item in the style of that
// moment. Style is thus fixed when an item is appended, and later tags don't reach back. Items
// come from an arena where there is one, and the document keeps one reference to each distinct
// font that its runs share.
HtmlUserTagFn CHtmlDoc::m_fnUserTag = nullptr;

namespace {
using HtmlTokens = std::vector<std::wstring>;

// Walks name "=" value triples; true when a "]" stands where a name is expected.
// onPair returns false for a name the tag does not know, which ends the walk.
template <typename F>
bool HtmlWalkPairs(const HtmlTokens& tokens, F&& onPair)
{
    // Each step takes three tokens: size = 12 color = red ] is checked at 0, 3 and 6, and ends
    // there with true. A tag without attributes, just ], is true at once.
    for (size_t i = 0; i < tokens.size(); i += 3) {
        if (tokens[i] == L"]")
            return true;
        // A triple cut short by the end of the tokens stops the walk here, before the value is
        // read. Pairs already handed to onPair stay applied.
        if (i + 2 >= tokens.size() || tokens[i + 1] != L"=")
            return false;
        if (!onPair(HtmlLower(tokens[i]), tokens[i + 2]))
            return false;
    }
    // The tokens ran out without a closing bracket, so the tag counts as incomplete even if all
    // its pairs were good.
    return false;
}

// An unknown word gives back the current value, so a misspelt align leaves the float as it was.
int HtmlFloatOf(const std::wstring& value, int current)
{
    const std::wstring v = HtmlLower(value);
    return v == L"left"     ? CHtml_Item::FLOAT_LEFT
           : v == L"right"  ? CHtml_Item::FLOAT_RIGHT
           : v == L"center" ? CHtml_Item::FLOAT_CENTER
                            : current;
}
} // namespace

namespace {
// One scratch per thread for every document: a box makes a document per text, and a parse holds
// one run in it only until that run's item has copied it (a parse from a user tag finds it free).
// Left unfilled: every use copies a terminated text in first.
wchar_t* HtmlWorkScratch()
{
    // Made on a thread's first parse and freed when that thread ends. The pointer must not be
    // handed to another thread or kept past the run being added.
    thread_local const std::unique_ptr<wchar_t[]> scratch =
        std::make_unique_for_overwrite<wchar_t[]>(CHtmlDoc::kWorkSize);
    return scratch.get();
}
} // namespace

CHtmlDoc::CHtmlDoc()
{
    RegisterTagParsingHandler();
}

// Both arenas must outlive the document: its item lists take their memory from the first, and the
// destructor still walks them. The box keeps this by declaring its arenas before the document.
CHtmlDoc::CHtmlDoc(HtmlLayoutArena* items, HtmlLayoutArena* pieces)
    : m_pItemArena(items), m_pPieceArena(pieces), m_Items(HtmlLayoutArena::Memory(items)),
      m_Held(HtmlLayoutArena::Memory(items))
{
    RegisterTagParsingHandler();
}

// Text, link and break items are made here, so that they come from the item arena and know the
// arena for their pieces. Pictures, movies and back pictures are made with a plain new instead.
template <typename T>
T* CHtmlDoc::MakeItem()
{
    auto* item = new (m_pItemArena) T(m_pOwner, m_pItemArena);
    item->m_pPieceArena = m_pPieceArena;
    return item;
}

// Plain runs and breaks of the arena go with its release; the fonts they borrowed go after the rest.
CHtmlDoc::~CHtmlDoc()
{
    // Items go before fonts, since a run may still point at a font it borrowed. Without an item
    // arena no run or break is arena-only, so all of them are in this list.
    for (CHtml_Item* item : m_Held)
        delete item;
    for (CGuiFont* font : m_Fonts)
        g_FontMgr.DeleteGuiFont(font);
}

// Moves ownership of a run's font to the document. The first run with a font hands over its
// reference and is marked as a borrower; a later run with the same font borrows the one already
// held. Three runs in one font therefore leave one entry in m_Fonts, which the destructor gives
// back once. A run without a font, or one already borrowing, is left alone.
void CHtmlDoc::HoldRunFont(CHtml_StringItem& item)
{
    if (CGuiFont* font = item.m_pFont; font && !item.m_bBorrowedFont) {
        // A document's runs share a few fonts: the last one held is the likeliest.
        if (std::find(m_Fonts.rbegin(), m_Fonts.rend(), font) != m_Fonts.rend()) {
            item.BorrowFont();
        } else {
            m_Fonts.push_back(font);
            item.m_bBorrowedFont = true;
        }
    }
    // A link run keeps its file name on the heap.
    item.m_bArenaOnly = m_pItemArena != nullptr && item.GetKind() == CHtml_Item::KIND_STRING;
}

// The arena-only mark is read once, here, so it must be settled before the call. An arena-only
// item is never deleted singly; one wrongly marked would keep its heap memory.
void CHtmlDoc::Append(CHtml_Item* item)
{
    m_Items.push_back(item);
    if (!item->m_bArenaOnly)
        m_Held.push_back(item);
}

// Changes the runs in place, so pointers to the items stay good, but whatever was laid out from
// the old fonts has to be laid out again. Fonts of the earlier ratio stay in m_Fonts until the
// document goes.
void CHtmlDoc::SetRunsFontRatio(float ratio)
{
    for (CHtml_Item* item : m_Items) {
        if (item->GetKind() != CHtml_Item::KIND_STRING && item->GetKind() != CHtml_Item::KIND_LINK)
            continue;
        auto* run = static_cast<CHtml_StringItem*>(item);
        // Its own reference to the new font, handed to the document again: it stays as it was held.
        run->SetFontRatio(ratio);
        HoldRunFont(*run);
    }
}

// Keys hold the opening bracket and are lower case, because the lookup folds the tag's name first.
// A new name must keep to that and to the 16 characters of the lookup's buffer; the longest now,
// [questitem, has 10.
void CHtmlDoc::RegisterTagParsingHandler()
{
    m_Handlers = {
        {L"[metatag", &CHtmlDoc::MetaTagHandler},
        {L"[font", &CHtmlDoc::FontTagHandler},
        {L"[/font", &CHtmlDoc::FontEndTagHandler},
        {L"[u", &CHtmlDoc::UnderLineTagHandler},
        {L"[/u", &CHtmlDoc::UnderLineEndTagHandler},
        {L"[strong", &CHtmlDoc::BoldTagHandler},
        {L"[/strong", &CHtmlDoc::BoldEndTagHandler},
        {L"[br", &CHtmlDoc::NewLineTagHandler},
        {L"[align", &CHtmlDoc::AlignTagHandler},
        {L"[/align", &CHtmlDoc::AlignEndTagHandler},
        {L"[img", &CHtmlDoc::ImageTagHandler},
        {L"[link", &CHtmlDoc::LinkTagHandler},
        {L"[/link", &CHtmlDoc::LinkEndTagHandler},
        {L"[npc", &CHtmlDoc::UserTagNpcHandler},
        {L"[mob", &CHtmlDoc::UserTagMobHandler},
        {L"[object", &CHtmlDoc::UserTagObjectHandler},
        {L"[place", &CHtmlDoc::UserTagPlaceHandler},
        {L"[class", &CHtmlDoc::UserTagClassHandler},
        {L"[race", &CHtmlDoc::UserTagRaceHandler},
        {L"[item", &CHtmlDoc::UserTagItemHandler},
        {L"[questitem", &CHtmlDoc::UserTagQuestItemHandler},
        {L"[skill", &CHtmlDoc::UserTagSkillHandler},
        {L"[user", &CHtmlDoc::UserTagUserHandler},
        {L"[etc", &CHtmlDoc::UserTagEtcHandler},
        {L"[flash", &CHtmlDoc::FlashTagHandler},
        {L"[backpic", &CHtmlDoc::BackPicTagHandler},
    };
}

// Sets the running alignment as well, so that items before the first align tag follow it. Call it
// before parsing: items already appended keep the alignment they were given.
void CHtmlDoc::SetDefaultAlign(unsigned int align)
{
    m_uDefaultAlign = align;
    m_uAlign = align;
}

// Alignment is not touched, which lets a default set before the parse hold. Sizes are kept in
// tenths of what a font tag says, so 90 here equals a size of 9.
void CHtmlDoc::ResetRunningStyle(CComponent* owner)
{
    m_strFace = L"Default";
    m_nFontSize = 90;
    m_nAttributes = 0;
    m_uTextColor = 0xffffff;
    m_nInLink = 0;
    m_uLinkType = LINK_NONE;
    m_strLinkFile.clear();
    m_nLinkIndex = -1;
    m_pOwner = owner;
}

void CHtmlDoc::SetHtmlFromFile(CComponent* owner, char const* file)
{
    ResetRunningStyle(owner);
    Parsing(file);
}

void CHtmlDoc::SetHtmlFromMemory(CComponent* owner, wchar_t const* text, int count)
{
    ResetRunningStyle(owner);
    Parsing(text, count);
}

// A null name is treated as an empty one. When the tokenizer has nothing to give, a message is
// parsed in place of the text, so the box shows a line rather than staying blank.
void CHtmlDoc::Parsing(char const* file)
{
    CHtmlTokenizer tokenizer(std::string(file ? file : ""), true);
    if (tokenizer.IsEmpty()) {
        ResetRunningStyle(m_pOwner);
        std::wstring message = L"Could not found : " + DecodeHtmlUtf8(file, file ? 64 : 0).substr(0, 64);
        CHtmlTokenizer fallback(message.c_str(), int(message.size()));
        ParseTokens(fallback);
        return;
    }
    ParseTokens(tokenizer);
}

void CHtmlDoc::Parsing(wchar_t const* text, int count)
{
    CHtmlTokenizer tokenizer(text, count);
    if (tokenizer.IsEmpty()) {
        ResetRunningStyle(m_pOwner);
        // The count must match the literal, which is 13 characters long without its terminator.
        CHtmlTokenizer fallback(L"Data is Null.", 13);
        ParseTokens(fallback);
        return;
    }
    ParseTokens(tokenizer);
}

void CHtmlDoc::ParseTokens(CHtmlTokenizer& tokenizer)
{
    wchar_t* work = HtmlWorkScratch();
    while (!tokenizer.IsEmpty()) {
        // The token is a copy that lives through the whole step, since handlers get pointers into
        // it. Its type is asked for only after it is taken, as the type belongs to the last token.
        const std::wstring token = tokenizer.GetNextToken();
        if (tokenizer.GetTokenType() == CHtmlTokenizer::TOKEN_TAG)
            TagTokenParsing(work, token.c_str(), int(token.size()));
        else if (m_nInLink)
            AddLinkItem(work, token.c_str(), 0, L"link");
        else
            AddTextItem(work, token.c_str(), 0, L"default");
    }
}

// Splits a tag into its name and the rest, and calls the name's handler with the rest. For [Font
// size=12], 14 characters long, the name is the first 5, folded to [font, and the handler gets the
// remaining 9 from the space on, closing bracket included.
void CHtmlDoc::TagTokenParsing(wchar_t* work, wchar_t const* tag, int length)
{
    // Departure [markup-values-keep-case]: only names fold to lower case; values such as faces and files keep
    // theirs, where the design lower-cases the whole tag, so a face or file named with capitals is found.
    const int nameLength = HtmlTagNameLength(tag, length);
    wchar_t folded[16];
    auto it = m_Handlers.end();
    // No known name is longer: a longer one is no tag of the table.
    if (nameLength <= int(std::size(folded))) {
        // Only A to Z are folded, independent of the locale; the table's names need no more.
        for (int i = 0; i < nameLength; ++i)
            folded[i] = tag[i] >= L'A' && tag[i] <= L'Z' ? wchar_t(tag[i] - L'A' + L'a') : tag[i];
        it = m_Handlers.find(std::wstring_view(folded, size_t(nameLength)));
    }
    // An unknown tag is shown as it was written, brackets included, so bracketed words in plain
    // text are not lost. It becomes a text item even inside a link.
    if (it == m_Handlers.end()) {
        AddTextItem(work, tag, 0, L"default");
        return;
    }
    (this->*(it->second))(work, tag + nameLength, length - nameLength);
}

// Picks the style for a run, fills the item and appends it. The running style is the base; a style
// from the current meta tag's set overrides it, but not while a font tag is open, so an explicit
// font wins over the set.
void CHtmlDoc::ApplyStyleAndAppend(CHtml_StringItem* item, const wchar_t* text, const wchar_t* style,
                                   bool fallBackToDefault)
{
    const std::wstring* face = &m_strFace;
    int size = m_nFontSize;
    int attributes = m_nAttributes;
    unsigned int color = m_uTextColor;
    const CHtmlMetaTag* set = CHtmlMetaTagContainter::GetInstance()->FindSet(m_nMetaTagId);
    if (set && !m_nFontOpen) {
        const sHtmlMetaTagStyle* found = set->FindStyle(style);
        // Asked for only by user tags, whose kind may have no style of its own. A link without a
        // link style keeps the running style.
        if (!found && fallBackToDefault)
            found = set->FindStyle(L"default");
        if (found) {
            if (!found->strFace.empty())
                face = &found->strFace;
            if (found->nFlags & sHtmlMetaTagStyle::FLAG_SIZE)
                size = found->nSize;
            if (found->nFlags & sHtmlMetaTagStyle::FLAG_COLOR)
                color = found->uColor;
            // Unlike face, size and colour, attributes have no flag to say they are set: a found
            // style replaces the running ones, so underline or bold from a tag gives way to it.
            attributes = found->nAttributes;
        }
    }
    if (m_fFontRatio > 0.0f)
        item->SetText(text, 0, 0, face->c_str(), size, attributes, m_fFontRatio, color, m_uTextBackColor, m_uAlign);
    else
        item->SetText(text, 0, 0, face->c_str(), size, attributes, color, m_uTextBackColor, m_uAlign);
    // Each run takes its own link data, so a link broken up by other tags yields several items
    // that all lead to the same target.
    if (item->GetKind() == CHtml_Item::KIND_LINK)
        static_cast<CHtml_LinkItem*>(item)->SetLink(m_uLinkType, m_nLinkIndex, m_strLinkFile);
    // The order matters: the text sets the font, this takes the font over and sets the arena-only
    // mark, and appending then reads that mark.
    HoldRunFont(*item);
    Append(item);
}

namespace {
// Cuts text to kWorkSize - 1 characters to leave room for the terminator; null gives an empty
// text.
const wchar_t* HtmlCopyToWork(wchar_t* work, const wchar_t* text)
{
    int n = 0;
    for (; text && text[n] && n < CHtmlDoc::kWorkSize - 1; ++n)
        work[n] = text[n];
    work[n] = L'\0';
    return work;
}
} // namespace

void CHtmlDoc::AddTextItem(wchar_t* work, wchar_t const* text, int, wchar_t const* style)
{
    ApplyStyleAndAppend(MakeItem<CHtml_StringItem>(), HtmlCopyToWork(work, text), style, false);
}

// Used for user tag text. It makes its own copy rather than using the thread's scratch, with the
// same length limit, and gives a plain text item even inside a link.
void CHtmlDoc::AddTextItem(wchar_t const* text, wchar_t const* style)
{
    const std::wstring copy = std::wstring(text ? text : L"").substr(0, kWorkSize - 1);
    ApplyStyleAndAppend(MakeItem<CHtml_StringItem>(), copy.c_str(), style, true);
}

void CHtmlDoc::AddLinkItem(wchar_t* work, wchar_t const* text, int, wchar_t const* style)
{
    ApplyStyleAndAppend(MakeItem<CHtml_LinkItem>(), HtmlCopyToWork(work, text), style, false);
}

void CHtmlDoc::MetaTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    const HtmlTokens tokens = SplitHtmlAttributes(rest, length);
    if (tokens.empty() || tokens[0] != L"=")
        return;
    for (size_t i = 1; i < tokens.size(); ++i)
        m_nMetaTagId = HtmlNumber(tokens[i]);
}

// The walk's result is ignored, so pairs before an unknown name still count: size=12 bold=1
// color=red sets the size to 120 and leaves the colour.
void CHtmlDoc::FontTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    m_nFontOpen = 1;
    HtmlWalkPairs(SplitHtmlAttributes(rest, length), [&](const std::wstring& name, const std::wstring& value) {
        if (name == L"size")
            m_nFontSize = 10 * HtmlNumber(value);
        else if (name == L"color")
            m_uTextColor = HtmlColor(value);
        else if (name == L"face")
            m_strFace = value;
        else
            return false;
        return true;
    });
}

// Goes back to fixed defaults, not to the style before the font tag, so font tags don't nest. It
// also clears underline and bold, and lets the meta tag's styles apply again.
void CHtmlDoc::FontEndTagHandler(wchar_t*, wchar_t const*, int)
{
    m_strFace = L"Default";
    m_nFontSize = 90;
    m_nAttributes = 0;
    m_uTextColor = 0xffffff;
    m_nFontOpen = 0;
}

void CHtmlDoc::NewLineTagHandler(wchar_t*, wchar_t const*, int)
{
    auto* item = MakeItem<CHtml_NewLineItem>();
    // Breaks take the running font directly; the meta tag's set is not consulted.
    item->SetFont(m_strFace.c_str(), m_nFontSize, m_nAttributes);
    item->m_uAlign = m_uAlign;
    // Its face is held in the arena with it.
    item->m_bArenaOnly = m_pItemArena != nullptr;
    Append(item);
}

void CHtmlDoc::AlignTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    const HtmlTokens tokens = SplitHtmlAttributes(rest, length);
    if (tokens.size() < 2 || tokens[0] != L"=")
        return;
    const std::wstring value = HtmlLower(tokens[1]);
    const unsigned int bits = value == L"left" ? 4u : value == L"center" ? 8u : value == L"right" ? 16u : 0u;
    // 0x1c covers the left, center and right bits (4, 8, 16), so the vertical bits survive: 68,
    // left with vertical center, becomes 64 | 8 = 72 for center. An unknown word changes nothing.
    if (bits)
        m_uAlign = (m_uAlign & ~0x1cu) | bits;
}

// Text runs become link items from here to the end tag. If both file and index are given, both
// values are kept but the later one decides the link's type.
void CHtmlDoc::LinkTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    m_nInLink = 1;
    HtmlWalkPairs(SplitHtmlAttributes(rest, length), [&](const std::wstring& name, const std::wstring& value) {
        if (name == L"file") {
            m_strLinkFile = value;
            m_uLinkType = LINK_FILE;
        } else if (name == L"index") {
            m_nLinkIndex = HtmlNumber(value);
            m_uLinkType = LINK_INDEX;
        } else {
            return false;
        }
        return true;
    });
}

// Resets colour and attributes to the defaults even if they were set before the link opened; face,
// size and an open font tag stay in force.
void CHtmlDoc::LinkEndTagHandler(wchar_t*, wchar_t const*, int)
{
    m_uTextColor = 0xffffff;
    m_nAttributes = 0;
    m_nInLink = 0;
    m_uLinkType = LINK_NONE;
    m_nLinkIndex = -1;
    m_strLinkFile.clear();
}

void CHtmlDoc::ImageTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    std::wstring src = L"None";
    int width = -1;
    int height = -1;
    int floatType = 0;
    const bool complete =
        HtmlWalkPairs(SplitHtmlAttributes(rest, length), [&](const std::wstring& name, const std::wstring& value) {
            if (name == L"src")
                src = value;
            else if (name == L"width")
                width = HtmlNumber(value);
            else if (name == L"height")
                height = HtmlNumber(value);
            else if (name == L"align")
                floatType = HtmlFloatOf(value, floatType);
            else
                return false;
            return true;
        });
    // Unlike font and link tags, a picture is all or nothing: an unknown name or a missing closing
    // bracket drops the whole tag.
    if (!complete)
        return;
    auto* item = new CHtml_PictureItem(m_pOwner);
    item->m_uAlign = m_uAlign;
    item->SetPicture(src.c_str(), width, height, floatType);
    Append(item);
}

void CHtmlDoc::FlashTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    std::wstring src = L"None";
    int width = -1;
    int height = -1;
    int floatType = 0;
    int resize = 2;
    int autoRewind = 1;
    const bool complete =
        HtmlWalkPairs(SplitHtmlAttributes(rest, length), [&](const std::wstring& name, const std::wstring& value) {
            // Folded only for comparing keywords; src takes the value as written, since a file
            // name keeps its case.
            const std::wstring word = HtmlLower(value);
            if (name == L"src")
                src = value;
            else if (name == L"width")
                width = HtmlNumber(value);
            else if (name == L"height")
                height = HtmlNumber(value);
            else if (name == L"align")
                floatType = HtmlFloatOf(value, floatType);
            else if (name == L"resize")
                resize = word == L"noscale" ? 0 : word == L"showall" ? 1 : word == L"exactfit" ? 2 : resize;
            else if (name == L"autor")
                autoRewind = word == L"true" ? 1 : word == L"false" ? 0 : autoRewind;
            else
                return false;
            return true;
        });
    if (complete)
        AppendFlashItem(src, width, height, floatType, resize, autoRewind);
}

// Takes no align attribute and does not pass on the running alignment, unlike the other pictures.
void CHtmlDoc::BackPicTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    std::wstring src = L"None";
    int width = -1;
    int height = -1;
    const bool complete =
        HtmlWalkPairs(SplitHtmlAttributes(rest, length), [&](const std::wstring& name, const std::wstring& value) {
            if (name == L"src")
                src = value;
            else if (name == L"width")
                width = HtmlNumber(value);
            else if (name == L"height")
                height = HtmlNumber(value);
            else
                return false;
            return true;
        });
    if (!complete)
        return;
    auto* item = new CHtml_BackPicItem(m_pOwner);
    item->SetPicture(src.c_str(), width, height);
    Append(item);
}

void CHtmlDoc::AppendFlashItem(const std::wstring& src, int width, int height, int floatType, int resize,
                               int autoRewind)
{
    auto* item = new CHtml_FlashItem(m_pOwner);
    item->m_uAlign = m_uAlign;
    item->SetFlash(src.c_str(), width, height, floatType, resize, autoRewind, 0);
    Append(item);
}

// Takes the value after the first equals sign, whatever name stands before it: both =7 and id=7
// give 7. Without a sign or a value the id is 0.
int CHtmlDoc::GetUserTagTableId(wchar_t const* rest, int length)
{
    const HtmlTokens tokens = SplitHtmlAttributes(rest, length);
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i] == L"=")
            return i + 1 < tokens.size() ? HtmlNumber(tokens[i + 1]) : 0;
    return 0;
}

// Lets the registered callback supply the text for a tag. The text starts as the kind's name,
// which is what shows if the callback leaves it alone. The kind also names the style to look for
// in the meta tag's set. With no callback registered the tag adds nothing.
void CHtmlDoc::UserTag(const wchar_t* kind, wchar_t const* rest, int length, bool withId)
{
    if (!m_fnUserTag)
        return;
    std::wstring text = kind;
    const unsigned int id = withId ? unsigned(GetUserTagTableId(rest, length)) : 0u;
    m_fnUserTag(kind, id, text);
    AddTextItem(text.c_str(), kind);
}

// Parses into a temporary document and joins its plain runs. Link text is left out, being of
// another kind, and a break adds a backslash followed by the letter n, two characters rather than
// a line feed. Tags run as in any parse, so user tags call the callback, and a source with no
// tokens gives the fallback message.
std::wstring GetHtmlFromMemoryString(const wchar_t* text, int length, bool lineFeeds)
{
    CHtmlDoc doc;
    doc.SetHtmlFromMemory(nullptr, text, length);
    std::wstring out;
    for (const CHtml_Item* item : doc.GetItems()) {
        if (item->GetKind() == CHtml_Item::KIND_STRING)
            out += static_cast<const CHtml_StringItem*>(item)->GetText();
        else if (item->GetKind() == CHtml_Item::KIND_NEWLINE && lineFeeds)
            out += L"\\n";
    }
    return out;
}
} // namespace gui
