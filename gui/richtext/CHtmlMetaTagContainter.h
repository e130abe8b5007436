// The meta-tag style sets read once from the style file at GUI setup; mark-up
// documents look their styles up here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/richtext/CHtmlMetaTag.h"

namespace gui {
// Declares the single shared store of style sets, each reached by number. SetHtmlFromFile replaces
// the whole content, and the private handlers, called by TagTokenParsing through a table of member
// pointers, build it up tag by tag. Sets are owned in one container and indexed in another, while
// two pointers mark the set and style being built.
class CHtmlMetaTagContainter
{
public:
    using Handler = void (CHtmlMetaTagContainter::*)(wchar_t* work, wchar_t const* rest, int length);

    static CHtmlMetaTagContainter* GetInstance();

    void SetHtmlFromFile(char const* file);
    // Adds to the sets already held, unlike SetHtmlFromFile, which clears first.
    void Parsing(char const* file);
    void TagTokenParsing(wchar_t* work, wchar_t const* tag, int length);

    const std::map<int, CHtmlMetaTag*>& GetMetaTags() const { return m_MetaTags; }
    // Null for an unknown number. The set belongs to this store, so the pointer is good only until
    // the next SetHtmlFromFile.
    const CHtmlMetaTag* FindSet(int number) const;

private:
    CHtmlMetaTagContainter();
    void RegisterTagParsingHandler();
    void Clear();
    void StartStyle(const wchar_t* name);

    void MetaTagStartHandler(wchar_t*, wchar_t const* rest, int length);
    void MetaDefaultTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"default"); }
    void MetaLinkTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"link"); }
    void MetaNpcTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"npc"); }
    void MetaMobTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"mob"); }
    void MetaUserTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"user"); }
    void MetaObjectTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"object"); }
    void MetaPlaceTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"place"); }
    void MetaClassTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"class"); }
    void MetaRaceTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"race"); }
    void MetaItemTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"item"); }
    void MetaQuestItemTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"questitem"); }
    void MetaSkillTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"skill"); }
    void MetaEtcTagHandler(wchar_t*, wchar_t const*, int) { StartStyle(L"etc"); }
    void FontTagHandler(wchar_t*, wchar_t const* rest, int length);
    void StrongTagHandler(wchar_t*, wchar_t const*, int);
    void UnderLineTagHandler(wchar_t*, wchar_t const*, int);

    // Every set made, so a set replaced under its number is still freed.
    std::vector<std::unique_ptr<CHtmlMetaTag>> m_Owned;
    // Several keys may lead to one set, so the map does not own what it points to.
    std::map<int, CHtmlMetaTag*> m_MetaTags;
    std::unordered_map<std::wstring, Handler> m_Handlers;
    // Null until the first meta tag; style tags are ignored until then.
    CHtmlMetaTag* m_pCurrentSet = nullptr;
    // Null after each meta tag until a kind tag follows; it points into the style list of
    // m_pCurrentSet.
    sHtmlMetaTagStyle* m_pCurrentStyle = nullptr;
};
} // namespace gui
