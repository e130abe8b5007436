// The style file is mark-up read without case folding: sets, styles and their fonts.
#include "gui/richtext/CHtmlMetaTagContainter.h"

#include "gui/richtext/CHtmlTokenizer.h"
#include "gui/richtext/HtmlAttributes.h"

namespace gui {
// Keeps one process-wide store of text styles, filled by reading a mark-up style file. Loading
// empties the store and hands each tag of the file to the handler registered under its name. A
// meta tag opens a set, a kind tag opens a style in that set, and font, strong and underline tags
// alter that style. Tag order in the file therefore matters: a tag that comes before its set or
// style is ignored.
CHtmlMetaTagContainter* CHtmlMetaTagContainter::GetInstance()
{
    static CHtmlMetaTagContainter instance;
    return &instance;
}

CHtmlMetaTagContainter::CHtmlMetaTagContainter()
{
    RegisterTagParsingHandler();
}

void CHtmlMetaTagContainter::RegisterTagParsingHandler()
{
    // Keys keep the opening bracket and must equal the whole name, so [u and [user stay apart. No
    // closing tag is listed, so strong or underline holds for its whole style.
    m_Handlers = {
        {L"[meta", &CHtmlMetaTagContainter::MetaTagStartHandler},
        {L"[default", &CHtmlMetaTagContainter::MetaDefaultTagHandler},
        {L"[link", &CHtmlMetaTagContainter::MetaLinkTagHandler},
        {L"[npc", &CHtmlMetaTagContainter::MetaNpcTagHandler},
        {L"[mob", &CHtmlMetaTagContainter::MetaMobTagHandler},
        {L"[user", &CHtmlMetaTagContainter::MetaUserTagHandler},
        {L"[object", &CHtmlMetaTagContainter::MetaObjectTagHandler},
        {L"[place", &CHtmlMetaTagContainter::MetaPlaceTagHandler},
        {L"[class", &CHtmlMetaTagContainter::MetaClassTagHandler},
        {L"[race", &CHtmlMetaTagContainter::MetaRaceTagHandler},
        {L"[item", &CHtmlMetaTagContainter::MetaItemTagHandler},
        {L"[questitem", &CHtmlMetaTagContainter::MetaQuestItemTagHandler},
        {L"[skill", &CHtmlMetaTagContainter::MetaSkillTagHandler},
        {L"[etc", &CHtmlMetaTagContainter::MetaEtcTagHandler},
        {L"[font", &CHtmlMetaTagContainter::FontTagHandler},
        {L"[strong", &CHtmlMetaTagContainter::StrongTagHandler},
        {L"[u", &CHtmlMetaTagContainter::UnderLineTagHandler},
    };
}

// The map and the two current pointers refer to objects in m_Owned, so they are dropped together
// with it.
void CHtmlMetaTagContainter::Clear()
{
    m_MetaTags.clear();
    m_Owned.clear();
    m_pCurrentSet = nullptr;
    m_pCurrentStyle = nullptr;
}

const CHtmlMetaTag* CHtmlMetaTagContainter::FindSet(int number) const
{
    auto it = m_MetaTags.find(number);
    return it == m_MetaTags.end() ? nullptr : it->second;
}

void CHtmlMetaTagContainter::SetHtmlFromFile(char const* file)
{
    Clear();
    Parsing(file);
}

void CHtmlMetaTagContainter::Parsing(char const* file)
{
    CHtmlTokenizer tokenizer(std::string(file ? file : ""), true);
    std::vector<wchar_t> work(CHtmlTokenizer::kMaxRun);
    while (!tokenizer.IsEmpty()) {
        const std::wstring token = tokenizer.GetNextToken();
        // The type belongs to the token just taken, so it is asked for after GetNextToken; text
        // runs are skipped.
        if (tokenizer.GetTokenType() == CHtmlTokenizer::TOKEN_TAG)
            TagTokenParsing(work.data(), token.c_str(), int(token.size()));
    }
}

void CHtmlMetaTagContainter::TagTokenParsing(wchar_t* work, wchar_t const* tag, int length)
{
    const std::wstring name = HtmlTagName(tag, length);
    auto it = m_Handlers.find(name);
    if (it != m_Handlers.end())
        (this->*(it->second))(work, tag + name.size(), length - int(name.size()));
}

void CHtmlMetaTagContainter::MetaTagStartHandler(wchar_t*, wchar_t const* rest, int length)
{
    m_Owned.push_back(std::make_unique<CHtmlMetaTag>());
    m_pCurrentSet = m_Owned.back().get();
    // Without this, a font tag right after the meta tag would alter the last style of the set
    // before.
    m_pCurrentStyle = nullptr;
    const std::vector<std::wstring> tokens = SplitHtmlAttributes(rest, length);
    // A set without a number stays current and collects styles, but no lookup by number finds it.
    if (tokens.empty() || tokens[0] != L"=")
        return;
    // One set may serve several numbers: the tokens = 1 2 file it under both 1 and 2, and
    // m_nNumber ends as 2. A number already taken now leads to the new set.
    for (size_t i = 1; i < tokens.size(); ++i) {
        m_pCurrentSet->m_nNumber = HtmlNumber(tokens[i]);
        m_MetaTags[m_pCurrentSet->m_nNumber] = m_pCurrentSet;
    }
}

void CHtmlMetaTagContainter::StartStyle(const wchar_t* name)
{
    if (!m_pCurrentSet)
        return;
    auto style = std::make_unique<sHtmlMetaTagStyle>();
    style->strName = name;
    m_pCurrentStyle = style.get();
    // A repeated name is added again, but FindStyle returns the first one.
    m_pCurrentSet->m_Styles.push_back(std::move(style));
}

void CHtmlMetaTagContainter::FontTagHandler(wchar_t*, wchar_t const* rest, int length)
{
    if (!m_pCurrentStyle)
        return;
    const std::vector<std::wstring> tokens = SplitHtmlAttributes(rest, length);
    // Attributes come as triples of name, = and value. A broken triple or an unknown name ends the
    // loop, and those read before it stay.
    for (size_t i = 0; i < tokens.size(); i += 3) {
        if (i + 2 >= tokens.size() || tokens[i + 1] != L"=")
            return;
        const std::wstring& name = tokens[i];
        const std::wstring& value = tokens[i + 2];
        if (name == L"size") {
            m_pCurrentStyle->nFlags |= sHtmlMetaTagStyle::FLAG_SIZE;
            // Stored tenfold: 9 becomes 90, the scale of CHtmlDoc's default size.
            m_pCurrentStyle->nSize = 10 * HtmlNumber(value);
        } else if (name == L"color") {
            m_pCurrentStyle->nFlags |= sHtmlMetaTagStyle::FLAG_COLOR;
            m_pCurrentStyle->uColor = HtmlColor(value);
        } else if (name == L"face") {
            m_pCurrentStyle->strFace = value;
        } else {
            return;
        }
    }
}

void CHtmlMetaTagContainter::StrongTagHandler(wchar_t*, wchar_t const*, int)
{
    if (!m_pCurrentStyle)
        return;
    m_pCurrentStyle->nFlags |= sHtmlMetaTagStyle::FLAG_BOLD;
    // The same bit CHtmlDoc sets for its own bold tag.
    m_pCurrentStyle->nAttributes |= 1;
}

void CHtmlMetaTagContainter::UnderLineTagHandler(wchar_t*, wchar_t const*, int)
{
    if (!m_pCurrentStyle)
        return;
    m_pCurrentStyle->nFlags |= sHtmlMetaTagStyle::FLAG_UNDERLINE;
    m_pCurrentStyle->nAttributes |= 4;
}
} // namespace gui
