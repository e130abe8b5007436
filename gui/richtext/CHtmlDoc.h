// One bracket mark-up text parsed into a flat list of layout items, each with
// the font, colour, alignment and link data in force where it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gui {
class CComponent;
class CGuiFont;
class CHtml_Item;
class CHtmlTokenizer;
class HtmlLayoutArena;

using HtmlUserTagFn = void (*)(wchar_t const* kind, unsigned int id, std::wstring& text);

class CHtmlDoc
{
public:
    using Handler = void (CHtmlDoc::*)(wchar_t* work, wchar_t const* rest, int restLength);
    enum ELinkType : uint8_t { LINK_FILE = 0, LINK_INDEX = 1, LINK_NONE = 2 };
    static constexpr int kWorkSize = 100000;

    CHtmlDoc();
    // Text items and breaks are made in items, and the pieces they hand out in pieces; both
    // outlive the document. Without them everything is made on the heap.
    CHtmlDoc(HtmlLayoutArena* items, HtmlLayoutArena* pieces);
    ~CHtmlDoc();
    CHtmlDoc(const CHtmlDoc&) = delete;
    CHtmlDoc& operator=(const CHtmlDoc&) = delete;

    void SetHtmlFromFile(CComponent* owner, char const* file);
    void SetHtmlFromMemory(CComponent* owner, wchar_t const* text, int count);
    std::pmr::vector<CHtml_Item*>& GetItems() { return m_Items; }
    // Every text run takes its font at the ratio, the document holding it for them.
    void SetRunsFontRatio(float ratio);
    void SetDefaultAlign(unsigned int align);
    void SetTextBackgroundColor(unsigned int color) { m_uTextBackColor = color; }
    void SetFontRatio(float ratio) { m_fFontRatio = ratio; }
    static void LinkUserTag(HtmlUserTagFn callback) { m_fnUserTag = callback; }
    int GetUserTagTableId(wchar_t const* rest, int length);

    void Parsing(char const* file);
    void Parsing(wchar_t const* text, int count);
    void TagTokenParsing(wchar_t* work, wchar_t const* tag, int length);
    void AddTextItem(wchar_t* work, wchar_t const* text, int, wchar_t const* style);
    void AddTextItem(wchar_t const* text, wchar_t const* style);
    void AddLinkItem(wchar_t* work, wchar_t const* text, int, wchar_t const* style);

    static HtmlUserTagFn m_fnUserTag;

    // The running style.
    int m_nMetaTagId = -1;
    std::wstring m_strFace = L"Default";
    int m_nFontSize = 90;
    int m_nAttributes = 0;
    float m_fFontRatio = 1.0f;
    unsigned int m_uTextColor = 0xffffff;
    unsigned int m_uTextBackColor = 0;
    unsigned int m_uDefaultAlign = 0x84;
    unsigned int m_uAlign = 0x84;
    int m_nInLink = 0;
    int m_nFontOpen = 0;
    uint8_t m_uLinkType = LINK_NONE;
    std::wstring m_strLinkFile;
    int m_nLinkIndex = -1;
    CComponent* m_pOwner = nullptr;

private:
    void RegisterTagParsingHandler();
    void ResetRunningStyle(CComponent* owner);
    void ParseTokens(CHtmlTokenizer& tokenizer);
    void ApplyStyleAndAppend(class CHtml_StringItem* item, const wchar_t* text, const wchar_t* style,
                             bool fallBackToDefault);
    // The document holds the run's font for it, once for all its runs of that font.
    void HoldRunFont(class CHtml_StringItem& item);

    void MetaTagHandler(wchar_t*, wchar_t const* rest, int length);
    void FontTagHandler(wchar_t*, wchar_t const* rest, int length);
    void FontEndTagHandler(wchar_t*, wchar_t const*, int);
    void UnderLineTagHandler(wchar_t*, wchar_t const*, int) { m_nAttributes |= 4; }
    void UnderLineEndTagHandler(wchar_t*, wchar_t const*, int) { m_nAttributes &= ~4; }
    void BoldTagHandler(wchar_t*, wchar_t const*, int) { m_nAttributes |= 1; }
    void BoldEndTagHandler(wchar_t*, wchar_t const*, int) { m_nAttributes &= ~1; }
    void NewLineTagHandler(wchar_t*, wchar_t const*, int);
    void AlignTagHandler(wchar_t*, wchar_t const* rest, int length);
    void AlignEndTagHandler(wchar_t*, wchar_t const*, int) { m_uAlign = m_uDefaultAlign; }
    void ImageTagHandler(wchar_t*, wchar_t const* rest, int length);
    void LinkTagHandler(wchar_t*, wchar_t const* rest, int length);
    void LinkEndTagHandler(wchar_t*, wchar_t const*, int);
    void FlashTagHandler(wchar_t*, wchar_t const* rest, int length);
    void BackPicTagHandler(wchar_t*, wchar_t const* rest, int length);
    void AppendFlashItem(const std::wstring& src, int width, int height, int floatType, int resize, int autoRewind);
    void UserTag(const wchar_t* kind, wchar_t const* rest, int length, bool withId);
    void UserTagNpcHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"npc", rest, length, true); }
    void UserTagMobHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"mob", rest, length, true); }
    void UserTagObjectHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"object", rest, length, true); }
    void UserTagPlaceHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"place", rest, length, true); }
    void UserTagClassHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"class", rest, length, true); }
    void UserTagRaceHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"race", rest, length, true); }
    void UserTagItemHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"item", rest, length, true); }
    void UserTagQuestItemHandler(wchar_t*, wchar_t const* rest, int length)
    {
        UserTag(L"questitem", rest, length, true);
    }
    void UserTagSkillHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"skill", rest, length, true); }
    void UserTagUserHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"user", rest, length, false); }
    void UserTagEtcHandler(wchar_t*, wchar_t const* rest, int length) { UserTag(L"etc", rest, length, true); }

    template <typename T>
    T* MakeItem();

    HtmlLayoutArena* m_pItemArena = nullptr;
    HtmlLayoutArena* m_pPieceArena = nullptr;
    void Append(CHtml_Item* item);

    // Held in the items' arena with them.
    std::pmr::vector<CHtml_Item*> m_Items;
    // The items that must be destroyed one by one; the others go with the arena's release.
    std::pmr::vector<CHtml_Item*> m_Held;
    // One reference to each font of the runs: a run borrows its font, so a plain run needs no destructor.
    std::vector<CGuiFont*> m_Fonts;
    // Looked up by a view: every tag of a text is, and its name is folded on the stack.
    struct SNameHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>{}(name); }
    };
    std::unordered_map<std::wstring, Handler, SNameHash, std::equal_to<>> m_Handlers;
};

// The plain text of a mark-up text; line breaks become the escape \n when asked.
std::wstring GetHtmlFromMemoryString(const wchar_t* text, int length, bool lineFeeds);
} // namespace gui
