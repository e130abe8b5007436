#include "gui/CTextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

#include "gui/core/CComponent.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CSurface.h"
#include "gui/core/UiScale.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CDynamicOutline.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CToolTip.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"

namespace gui {
namespace {
std::string Utf8(const std::wstring& wide)
{
    std::string out;
    for (wchar_t w : wide) {
        const auto c = static_cast<char32_t>(w);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The file holds one line a text line: tabs and line ends inside a text would break it.
std::string Flat(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

bool Blank(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L' ' || c == L'\u3000' || c == 0xA0; });
}

CRectangle Intersect(const CRectangle& a, const CRectangle& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A name for each child, its own or its place; a name two siblings share gets the place too. Added
// to `out`, a path being built.
void AddName(std::string& out, const CComponent& child, int place, bool shared,
             const std::map<const CComponent*, std::string>& names)
{
    if (const auto named = names.find(&child); named != names.end()) {
        out += named->second;
        return;
    }
    out += child.GetID();
    if (child.GetID().empty() || shared) {
        out += '#';
        out += std::to_string(place);
    }
}

std::string NameAt(const CComponent& child, int place, bool shared,
                   const std::map<const CComponent*, std::string>& names)
{
    std::string name;
    AddName(name, child, place, shared, names);
    return name;
}

std::string NameOf(const CComponent& child, const CComponent& parent,
                   const std::map<const CComponent*, std::string>& names)
{
    int index = 0, place = 0, same = 0;
    for (const CComponent* sibling : parent.GetChildren()) {
        if (sibling == &child)
            place = index;
        if (!child.GetID().empty() && sibling->GetID() == child.GetID())
            ++same;
        ++index;
    }
    return NameAt(child, place, same > 1, names);
}

// Which of a parent's children's names more than one of them has: a long list (a grid's cells) is
// read once, not once for each child.
class CSharedNames
{
public:
    explicit CSharedNames(const CComponent& parent)
    {
        for (const CComponent* child : parent.GetChildren())
            if (!child->GetID().empty())
                m_ids.emplace_back(child->GetID());
        std::sort(m_ids.begin(), m_ids.end());
    }
    bool Shared(const std::string& id) const
    {
        if (id.empty())
            return false;
        const auto first = std::lower_bound(m_ids.begin(), m_ids.end(), std::string_view(id));
        return first != m_ids.end() && first + 1 != m_ids.end() && first[1] == id;
    }

private:
    std::vector<std::string_view> m_ids;
};

struct SWalk {
    std::vector<CTextLayout::SLine>* out;
    const std::map<const CComponent*, std::string>* names;
    std::string window;
    int* order;
    CRectangle windowRect;
    float scale;
    const std::map<const CComponent*, std::vector<CTextLayout::SLine>>* painted = nullptr;
    bool raw = false; // a component no window holds: its pixels as they are
    // Where the lines of components drawn on top of every window go, to be numbered after them all.
    std::vector<CTextLayout::SLine>* top = nullptr;
    bool rows = false; // a multi-item box's rows too
};

// From the window's own pixels to the screen's: the window's drawing scale about its corner, then the
// interface's.
CRectangle ToScreen(const SWalk& walk, const CRectangle& r)
{
    if (walk.raw)
        return r;
    const auto at = [&](int v, int origin) {
        return escala_ui::EscalarPixel(origin + static_cast<int>(static_cast<float>(v - origin) * walk.scale));
    };
    return {at(r.left, walk.windowRect.left), at(r.top, walk.windowRect.top), at(r.right, walk.windowRect.left),
            at(r.bottom, walk.windowRect.top)};
}

void AddBox(const SWalk& walk, const CStaticBox& box, const std::string& path)
{
    const CSurface& surface = box.GetTextSurface();
    if (!box.GetTexture() || !box.GetFont() || surface.m_DrawShot.uAlpha == 0)
        return;
    const CRectangle texture = surface.m_DrawShot.rtRect;
    for (int i = 0; i < box.GetLineCount(); ++i) {
        const std::wstring text = box.GetLine(i);
        const CPos at = box.GetLinePosition(i);
        if (Blank(text) || at.x < 0 || at.y < 0)
            continue;
        const int width = box.GetFont()->GetTextWSize(text.c_str(), static_cast<int>(text.size())).cx;
        CRectangle rect(texture.left + at.x, texture.top + at.y, texture.left + at.x + width,
                        texture.top + at.y + box.GetFont()->GetHeight());
        rect = Intersect(rect, texture);
        if (box.IsClipped())
            rect = Intersect(rect, box.GetClippingRect());
        if (rect.right <= rect.left || rect.bottom <= rect.top)
            continue;
        walk.out->push_back({walk.window, (*walk.order)++, path, i, ToScreen(walk, rect), Flat(Utf8(text))});
    }
}

// A multi-item box: one line a drawn row, the items attached on that row together.
void AddMDBox(const SWalk& walk, const CMDStaticBox& box, const std::string& path)
{
    if (box.GetContentWidth() <= 0)
        return;
    const CRectangle screen = box.GetScreenRect();
    const int left = screen.left + box.GetMarginX(), top = screen.top + box.GetMarginY();
    struct SRow {
        int y = 0, x0 = 0, x1 = 0, height = 0;
        std::wstring text;
    };
    std::vector<SRow> rows;
    const auto add = [&](const CMDStaticBox_Item& item) {
        if (Blank(item.strText) || item.nWidth < 2 || item.nLineHeight < 1)
            return;
        const int x0 = item.nDrawX, x1 = item.nDrawX + item.nWidth;
        for (SRow& row : rows)
            if (row.y == item.nY) {
                row.x0 = std::min(row.x0, x0);
                row.x1 = std::max(row.x1, x1);
                row.height = std::max(row.height, item.nLineHeight);
                row.text += item.strText;
                return;
            }
        rows.push_back({item.nY, x0, x1, item.nLineHeight, item.strText});
    };
    for (const CMDStaticBox_Item& item : box.GetFlowItems()) {
        add(item);
        for (const CMDStaticBox_Item& line : item.listLines)
            add(line);
    }
    for (const SRow& row : rows) {
        CRectangle rect(left + row.x0, top + row.y, left + row.x1, top + row.y + row.height);
        if (box.IsClipped())
            rect = Intersect(rect, box.GetClippingRect());
        if (rect.right > rect.left && rect.bottom > rect.top)
            walk.out->push_back({walk.window, (*walk.order)++, path, -4, ToScreen(walk, rect), Flat(Utf8(row.text))});
    }
}

// An html box: one line a shown row of its text (a broadcast's words, a quest's page).
void AddHtml(const SWalk& walk, const CHtmlBox& box, const std::string& path)
{
    const CHtmlBox_Generic* impl = box.GetImpl();
    if (!impl)
        return;
    int i = 0;
    for (const auto& [shown, text] : impl->ShownLines()) {
        const CRectangle rect = box.IsClipped() ? Intersect(shown, box.GetClippingRect()) : shown;
        if (!Blank(text) && rect.right > rect.left && rect.bottom > rect.top)
            walk.out->push_back({walk.window, (*walk.order)++, path, i, ToScreen(walk, rect), Flat(Utf8(text))});
        ++i;
    }
}

// An output box (the chat's and the notices' lines): one line a drawn line.
void AddOutput(const SWalk& walk, const COutputBox& box, const std::string& path)
{
    int i = 0;
    for (const auto& [shown, text] : box.ShownLines()) {
        const CRectangle rect = box.IsClipped() ? Intersect(shown, box.GetClippingRect()) : shown;
        if (!Blank(text) && rect.right > rect.left && rect.bottom > rect.top)
            walk.out->push_back({walk.window, (*walk.order)++, path, i, ToScreen(walk, rect), Flat(Utf8(text))});
        ++i;
    }
}

// Nearly opaque pictures only: through a translucent one the texts below still show.
constexpr int kOpaque = 200;

int AlphaOf(const CComponent& component)
{
    int alpha = 255;
    for (const CComponent* c = &component; c; c = c->GetParent())
        alpha = alpha * c->GetAlpha() / 255;
    return alpha;
}

// A clipped component is drawn only inside its clipping rectangle.
CRectangle Clipped(const CComponent& component, const CRectangle& r)
{
    return component.IsClipped() ? Intersect(r, component.GetClippingRect()) : r;
}

// A picture at `alpha` over the screen's rectangle `r`.
void AddCover(const SWalk& walk, const std::string& path, const CRectangle& r, int alpha)
{
    if (alpha >= kOpaque && r.right > r.left && r.bottom > r.top)
        walk.out->push_back({walk.window, (*walk.order)++, path, -1, ToScreen(walk, r), ""});
}

void AddCovers(const SWalk& walk, const CComponent& component, const std::string& path)
{
    // The tooltip stands at the pointer over whatever lies there, to name it: its frame, drawn over every
    // window, hides what is under it.
    if (const auto* tip = dynamic_cast<const CToolTip*>(&component)) {
        AddCover(walk, path, component.GetScreenRect(), tip->GetFrameAlpha() * AlphaOf(component) / 255);
        return;
    }
    const std::list<CSurface>* surfaces = nullptr;
    if (const auto* panel = dynamic_cast<const CPanel*>(&component))
        surfaces = const_cast<CPanel*>(panel)->GetSurface();
    else if (const auto* dialog = dynamic_cast<const CDialog*>(&component)) {
        surfaces = const_cast<CDialog*>(dialog)->GetSurface();
        // A frame of pieces that follows the window's size (a menu fitted to its entries) is its back as a
        // picture is: it covers the whole frame at its most see-through piece.
        if (const CDynamicOutline* outline = dialog->GetOutline(); outline && outline->HasSurfaces()) {
            int alpha = 255;
            for (int piece = CDynamicOutline::PIECE_CENTER; piece <= CDynamicOutline::PIECE_BOTTOM; ++piece)
                alpha = std::min<int>(alpha, outline->GetPiece(piece).m_DrawShot.uAlpha);
            const CRectangle frame(outline->GetPiece(CDynamicOutline::PIECE_LEFTTOP).m_DrawShot.rtRect.left,
                                   outline->GetPiece(CDynamicOutline::PIECE_LEFTTOP).m_DrawShot.rtRect.top,
                                   outline->GetPiece(CDynamicOutline::PIECE_RIGHTBOTTOM).m_DrawShot.rtRect.right,
                                   outline->GetPiece(CDynamicOutline::PIECE_RIGHTBOTTOM).m_DrawShot.rtRect.bottom);
            AddCover(walk, path, Clipped(component, frame), alpha * AlphaOf(component) / 255);
        }
    } else if (const auto* button = dynamic_cast<const CButton*>(&component))
        surfaces = button->GetCurrentSurfaces();
    if (!surfaces)
        return;
    const int alpha = AlphaOf(component);
    for (const CSurface& s : *surfaces)
        AddCover(walk, path, Clipped(component, s.m_DrawShot.rtRect), s.m_DrawShot.uAlpha * alpha / 255);
}

// A captioned button's face is its text's place: a text under it is covered by the caption's button,
// the caption itself lies on it by design.
// A button with neither is bare: nothing shows where it can be pressed.
void AddFace(const SWalk& walk, const CButton& button, const std::string& path)
{
    const CStaticBox* caption = button.GetTextComponent();
    const std::list<CSurface>* faces = button.GetCurrentSurfaces();
    const bool captioned = caption && caption->IsVisible() && !Blank(caption->GetText());
    const bool faced = faces && !faces->empty();
    const CRectangle r = Clipped(button, button.GetScreenRect());
    if (r.right <= r.left || r.bottom <= r.top || captioned != faced)
        return;
    if (captioned)
        walk.out->push_back(
            {walk.window, (*walk.order)++, path, -2, ToScreen(walk, r), Flat(Utf8(caption->GetText()))});
    else if (button.GetChildren().size() <= 1)
        walk.out->push_back({walk.window, (*walk.order)++, path, -3, ToScreen(walk, r), ""});
}

// A scroll bar's track, between its buttons, and its thumb where its slider's picture is drawn.
void AddBar(const SWalk& walk, const CScrollBar& bar, const std::string& path)
{
    const CRectangle screen = bar.GetScreenRect(), at = bar.GetPosition(), layout = bar.GetLayoutPosition();
    const CRectangle track =
        Clipped(bar, CRectangle(layout.left + screen.left - at.left, layout.top + screen.top - at.top,
                                layout.right + screen.left - at.left, layout.bottom + screen.top - at.top));
    if (track.right <= track.left || track.bottom <= track.top)
        return;
    walk.out->push_back({walk.window, (*walk.order)++, path, -5, ToScreen(walk, track), ""});
    const int alpha = AlphaOf(bar);
    for (const CSurface& s : bar.GetSliderSurfaces()) {
        const CRectangle thumb = Intersect(s.m_DrawShot.rtRect, track);
        if (s.m_DrawShot.uAlpha * alpha / 255 > 0 && thumb.right > thumb.left && thumb.bottom > thumb.top) {
            walk.out->push_back({walk.window, (*walk.order)++, path, -6, ToScreen(walk, thumb), ""});
            return;
        }
    }
}

// In paint order: a component, then its children from the back of their list.
void Walk(const SWalk& walk, const CComponent& component, std::string& path)
{
    if (!component.IsVisible() || component.GetAlpha() == 0)
        return;
    // What the component draws itself goes where the renderer puts it: on top of every window when it
    // renders on top, its children by their own flags.
    SWalk own = walk;
    if (walk.top && component.GetRenderTop())
        own.out = walk.top;
    if (const auto* box = dynamic_cast<const CStaticBox*>(&component))
        AddBox(own, *box, path);
    // A multi-item box's rows go to the screen's whole layout, and to a window's where asked: the room
    // other windows keep around their texts stays as it was.
    if (const auto* md = dynamic_cast<const CMDStaticBox*>(&component); md && (walk.top || walk.rows))
        AddMDBox(own, *md, path);
    if (const auto* button = dynamic_cast<const CButton*>(&component))
        AddFace(own, *button, path);
    if (const auto* html = dynamic_cast<const CHtmlBox*>(&component))
        AddHtml(own, *html, path);
    if (const auto* output = dynamic_cast<const COutputBox*>(&component))
        AddOutput(own, *output, path);
    if (const auto* bar = dynamic_cast<const CScrollBar*>(&component))
        AddBar(own, *bar, path);
    AddCovers(own, component, path);
    if (walk.painted)
        if (const auto mine = walk.painted->find(&component); mine != walk.painted->end())
            for (const CTextLayout::SLine& l : mine->second)
                own.out->push_back({walk.window, (*walk.order)++, l.box, l.line, ToScreen(walk, l.rect), l.text});
    const std::list<CComponent*>& children = component.GetChildren();
    if (children.empty())
        return;
    const CSharedNames shared(component);
    // One buffer for the whole descent: each child's path is its parent's with its name added.
    const std::size_t kept = path.size();
    int place = static_cast<int>(children.size());
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        --place;
        if (!(*child)->IsVisible() || (*child)->GetAlpha() == 0)
            continue;
        if (kept)
            path += '/';
        AddName(path, **child, place, shared.Shared((*child)->GetID()), *walk.names);
        Walk(walk, **child, path);
        path.resize(kept);
    }
}

void AddWindow(std::vector<CTextLayout::SLine>& lines, int& order, std::string name, const CComponent& window,
               const std::map<const CComponent*, std::string>& names, const std::set<const CComponent*>& paintedBacks,
               const std::map<const CComponent*, std::vector<CTextLayout::SLine>>& painted,
               std::vector<CTextLayout::SLine>* top = nullptr, bool rows = false)
{
    const SWalk walk{&lines,           &names,   std::move(name), &order, window.GetScreenRect(),
                     window.m_fEscala, &painted, false,           top,    rows};
    if (window.IsVisible() && AlphaOf(window) >= kOpaque && paintedBacks.count(&window))
        (top && window.GetRenderTop() ? *top : lines)
            .push_back({walk.window, order++, "", -1, ToScreen(walk, walk.windowRect), ""});
    std::string path;
    Walk(walk, window, path);
}
} // namespace

std::vector<CTextLayout::SLine> CTextLayout::Collect(const CComponent& root,
                                                     const std::map<const CComponent*, std::string>& names,
                                                     const std::set<const CComponent*>& paintedBacks,
                                                     const std::vector<SLine>& world,
                                                     const std::map<const CComponent*, std::vector<SLine>>& painted)
{
    std::vector<SLine> lines;
    // The world is drawn first: every window lies over it.
    int order = -static_cast<int>(world.size());
    for (const SLine& l : world) {
        lines.push_back(l);
        lines.back().order = order++;
    }
    if (!root.IsVisible())
        return lines;
    // The root paints its children from the back of its list: the first is on top.
    const std::list<CComponent*>& windows = root.GetChildren();
    const CSharedNames shared(root);
    int place = static_cast<int>(windows.size());
    std::vector<SLine> top;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        --place;
        // A hidden window adds nothing: its name is not worth making.
        if ((*window)->IsVisible())
            AddWindow(lines, order, NameAt(**window, place, shared.Shared((*window)->GetID()), names), **window, names,
                      paintedBacks, painted, &top);
    }
    // What renders on top is drawn after every window, in the order it was queued.
    for (SLine& l : top) {
        l.order = order++;
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<CTextLayout::SLine> CTextLayout::Window(const CComponent& root, const CComponent& window,
                                                    const std::map<const CComponent*, std::string>& names,
                                                    const std::set<const CComponent*>& paintedBacks, bool rows)
{
    std::vector<SLine> lines;
    int order = 0;
    if (root.IsVisible())
        AddWindow(lines, order, NameOf(window, root, names), window, names, paintedBacks, {}, nullptr, rows);
    return lines;
}

std::vector<CTextLayout::SLine> CTextLayout::Lines(const CComponent& widget, const std::string& box)
{
    std::vector<SLine> lines;
    int order = 0;
    const std::map<const CComponent*, std::string> names;
    const SWalk walk{&lines, &names, "", &order, widget.GetScreenRect(), 1.0f, nullptr, true};
    std::string path = box;
    Walk(walk, widget, path);
    return lines;
}

std::string CTextLayout::Format(const std::vector<SLine>& lines)
{
    std::ostringstream out;
    for (const SLine& l : lines)
        out << l.window << '\t' << l.order << '\t' << l.box << '\t' << l.line << '\t' << l.rect.left << '\t'
            << l.rect.top << '\t' << l.rect.right << '\t' << l.rect.bottom << '\t' << l.text << '\n';
    return out.str();
}

std::vector<CTextLayout::SLine> CTextLayout::Parse(const std::string& text)
{
    std::vector<SLine> lines;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (int i = 0; i < 8; ++i) {
            const std::size_t tab = row.find('\t', from);
            if (tab == std::string::npos)
                break;
            fields.push_back(row.substr(from, tab - from));
            from = tab + 1;
        }
        if (fields.size() != 8)
            continue;
        SLine l{fields[0], 0, fields[2], 0, {}, row.substr(from)};
        try {
            l.order = std::stoi(fields[1]);
            l.line = std::stoi(fields[3]);
            l.rect = CRectangle(std::stoi(fields[4]), std::stoi(fields[5]), std::stoi(fields[6]), std::stoi(fields[7]));
        } catch (const std::exception&) {
            continue;
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

bool CTextLayout::Write(const std::string& path, const std::vector<SLine>& lines)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Format(lines);
    return static_cast<bool>(out);
}

std::vector<CTextLayout::SLine> CTextLayout::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return Parse(all.str());
}

namespace {
// Two texts whose own places make them meet, by their windows (and the second's box), each with why it is
// let be.
struct SAllowed {
    const char* under; // the window of the text drawn first
    const char* over;  // and of the one over it
    const char* box;   // the second's box, or empty for any
    const char* why;
};
constexpr SAllowed kAllowed[] = {
    // The staged speech stands where its own layout puts it, low over the world in the screen's middle,
    // for a few seconds: the name plates of the characters behind it pass under its words.
    {"CQelPLPlayerName", "CBroadCastGui", "htmlText", "a broadcast's words over the world's name plates"},
    // The rank battle's and the tournament's countdown stands where they put it, five pixels from the
    // screen's left and 125 above its foot: over the chat's last lines, which stay where they are.
    {"CChatDisplayGui", "CCounterGui", "", "a battle's countdown over the chat's lines"},
    // A damage or recovery number rises for a second from just above its character's head, where the
    // name plates stand, and the notice of a fall is given while its last numbers still rise.
    {"CQelPLPlayerName", "CQelPLDamageBox", "", "a damage number rising through the name plates"},
    // Each hit's number starts a random step to the side of the same point: two quick hits' numbers meet.
    {"CQelPLDamageBox", "CQelPLDamageBox", "", "two hits' numbers rising from one character"},
    {"CQelPLDamageBox", "CTerritoryNotifyGui", "", "a fall's banner over the last damage numbers"},
    // The avatar's own numbers rise into the screen's upper middle, where the notices of what it gained
    // are given.
    {"CQelPLDamageBox", "CActionNotifyGui", "", "a gain's notices over the avatar's rising numbers"},
    // The cash shop's gift dialogs stand in the screen's middle, their round close button at their top right,
    // while the warehouse's panel stands against the screen's right side: on a screen of 1280 or less the
    // button lies over the panel's title and first tab.
    {"CVelmorWarehouseGui", "CQMXShopGiftGui", "", "a gift dialog's close button over the warehouse's tabs"},
    {"CVelmorWarehouseGui", "CQMXShopGiftConfirmGui", "", "a gift dialog's close button over the warehouse's tabs"},
};

bool Allowed(const CTextLayout::SLine& a, const CTextLayout::SLine& b)
{
    const CTextLayout::SLine& under = a.order <= b.order ? a : b;
    const CTextLayout::SLine& over = &under == &a ? b : a;
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const SAllowed& allowed) {
        return under.window == allowed.under && over.window == allowed.over &&
               (!*allowed.box || over.box == allowed.box);
    });
}

// The tooltip's window, as the layout names it.
constexpr const char* kToolTipWindow = "tooltipcomponent";
// The name plates' window, as the layout names the texts drawn in the world over the characters.
constexpr const char* kPlateWindow = "CQelPLPlayerName";

// The panels that stand on the screen while the player plays: a window the player opens stands in front
// of them, and what of them it covers is behind it, not cut.
constexpr const char* kStandingPanels[] = {
    "CHpGui",          "CMinimapGui", "CQuickSlotGui",      "CBagSlotGui",     "CChatDisplayGui", "CPartyMenu",
    "CPartyMemberGui", "CExpGui",     "CMainMenuButtonGui", "CQMXSideIconGui", "CZRXSideIconGui",
};

bool Standing(const std::string& window)
{
    return std::any_of(std::begin(kStandingPanels), std::end(kStandingPanels),
                       [&](const char* panel) { return window == panel; });
}

// A window that stands over another on purpose, by their windows (an empty `under` for any), with why.
struct SStacked {
    const char* under;
    const char* over;
    const char* why;
};
constexpr SStacked kStacked[] = {
    // What stands at the pointer to name or describe what lies under it, and a question that holds the
    // screen until it is answered.
    {"", kToolTipWindow, "a tooltip at the pointer"},
    {"", "CInfoWindowGui", "an item's information at the pointer"},
    {"", "CMovilInfoItemGui", "an item's information where it was touched"},
    {"", "dlgMain2", "an item's information at the pointer, the worn one beside it"},
    {"", "dlgMain3", "an item's information at the pointer, the second worn one beside it"},
    {"", "CMsgBoxGui", "a question over the screen"},
    {"", "CESCMenuGui", "the game's menu over the screen"},
    // A window opened from another, over it, until it is closed.
    {"CQMXShopGui", "CQMXShopGiftGui", "the gift dialog over its shop"},
    {"CQMXShopGui", "CQMXShopGiftConfirmGui", "the gift's confirmation over its shop"},
    {"CQMXShopGui", "CQMXShopBuyGui", "the purchase dialog over its shop"},
    {"CQMXShopGui", "CQMXShopBuyConfirmGui", "the purchase's confirmation over its shop"},
    {"CMailSystemGui", "CMailSystemReadGui", "a mail read over its list"},
    {"CMailSystemGui", "CMovilSelectorItems", "the item picker over the mail it fills"},
    {"CTradeCart", "CMovilSelectorItems", "the item picker over the cart it fills"},
    {"CQVTNewsGui", "CQVTRequestGui", "the entry request over the news it was asked from"},
    {"CQVTTournamentGui", "CQVTTournamentMatchInfoGui", "a match's card over its board"},
    {"CQuiBoMixRecipeGui", "CQuiBoMixCraftGui", "the crafting over its recipes"},
    {"CCommunityGui", "CGuildEmblemMakerGui", "the emblem maker over its guild page"},
    {"CMultiDialogGui", "CQVTGambleResultGui", "a draw's result over the dialog it was drawn from"},
    // Cuts the screens still make, known and still to be mended by moving one of the two.
    {"CCounterGui", "CQVTTournamentGui", "the tournament's board over the countdown's time-out movie"},
    {"CBasicBagGui", "CMultiDialogGui", "an NPC's dialog over the bag at the screen's right"},
    {"CBagSpaceGui<8>", "CMultiDialogGui", "an NPC's dialog over the bag at the screen's right"},
    {"CQuestRewardGui", "CMovilMisionesGui", "the quest list over the left half of a quest's reward"},
    {"CTolvarSideViewGui", "CQVTNewsGui", "the tournament's news over the side view's notice"},
};

// A text of `under`'s window that a picture of `over`'s stands over on purpose.
bool Stacked(const CTextLayout::SLine& under, const CTextLayout::SLine& over)
{
    if (Standing(under.window) && !Standing(over.window))
        return true;
    return std::any_of(std::begin(kStacked), std::end(kStacked), [&](const SStacked& stacked) {
        return (!*stacked.under || under.window == stacked.under) && over.window == stacked.over;
    });
}

// What of `r` is left outside `cut`, as up to four rectangles added to `out`.
void Subtract(const CRectangle& r, const CRectangle& cut, std::vector<CRectangle>& out)
{
    if (cut.right <= r.left || cut.left >= r.right || cut.bottom <= r.top || cut.top >= r.bottom) {
        out.push_back(r);
        return;
    }
    if (cut.top > r.top)
        out.emplace_back(r.left, r.top, r.right, cut.top);
    if (cut.bottom < r.bottom)
        out.emplace_back(r.left, cut.bottom, r.right, r.bottom);
    const int top = std::max(r.top, cut.top), bottom = std::min(r.bottom, cut.bottom);
    if (cut.left > r.left)
        out.emplace_back(r.left, top, cut.left, bottom);
    if (cut.right < r.right)
        out.emplace_back(cut.right, top, r.right, bottom);
}
} // namespace

std::vector<CTextLayout::SOverlap> CTextLayout::Overlaps(const std::vector<SLine>& all, int slack, bool cut)
{
    const auto inside = [](const SLine& a, const SLine& b) {
        if (a.window != b.window)
            return false;
        const auto under = [](const std::string& outer, const std::string& inner) {
            return outer.empty() || (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                                     inner[outer.size()] == '/');
        };
        return a.box == b.box || under(a.box, b.box) || under(b.box, a.box);
    };
    std::vector<SLine> lines, covers;
    for (const SLine& l : all)
        if (!l.Mark())
            (l.Cover() ? covers : lines).push_back(l);
    // Where a picture painted after the earlier text covers the place both texts share, that text is
    // hidden there, not overlapped. With `cut`, only a text such pictures cover wholly is hidden: one they
    // cover in part is cut, and a player reads a cut word under the text over it, so the pair counts. A
    // tooltip stands at the pointer to name what lies under it: its frame hides the place it covers all
    // the same.
    const auto hidden = [&](const SLine& lower, const CRectangle& shared) {
        std::vector<CRectangle> open{lower.rect};
        for (const SLine& c : covers) {
            if (c.order <= lower.order)
                continue;
            const bool holds = c.rect.left <= shared.left && c.rect.top <= shared.top && c.rect.right >= shared.right &&
                               c.rect.bottom >= shared.bottom;
            if (holds && (!cut || c.window == kToolTipWindow))
                return true;
            std::vector<CRectangle> left;
            for (const CRectangle& r : open)
                Subtract(r, c.rect, left);
            open = std::move(left);
        }
        return open.empty();
    };
    std::vector<SOverlap> found;
    std::map<std::pair<std::string, std::string>, bool> seen;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const SLine& a = lines[i];
            const SLine& b = lines[j];
            const CRectangle both = Intersect(a.rect, b.rect);
            const int width = both.right - both.left, height = both.bottom - both.top;
            // A line's box runs from its ascent to its descent: a quarter of the shorter line's height
            // overlapping is two lines' leading meeting, not their glyphs.
            const int lowest = std::min(a.rect.bottom - a.rect.top, b.rect.bottom - b.rect.top);
            // Two texts on one row with no gap between them read as one ("Accesorio 2Accesorio 3"); a space
            // where they meet is the gap ("Grul" then " : 2 / 5").
            const SLine& first = a.rect.left <= b.rect.left ? a : b;
            const SLine& second = &first == &a ? b : a;
            const bool spaced = first.text.ends_with(' ') || second.text.starts_with(' ');
            const bool runTogether = !a.Face() && !b.Face() && height * 2 >= lowest && width >= -1 && !spaced;
            if ((width <= slack || height <= std::max(slack, lowest / 4)) && !runTogether)
                continue;
            if (inside(a, b))
                continue;
            // Windows stack: one painted over another hides what it covers. Inside one window a text
            // under the window's own picture is cut, and counts. A name plate is not hidden under a window's
            // text: through the window's back, which lets the world show, it reads across the window's words.
            const auto plateUnder = [](const SLine& plate, const SLine& text) {
                return plate.window == kPlateWindow && plate.order < 0 && text.order >= 0;
            };
            if (a.window != b.window && !plateUnder(a, b) && !plateUnder(b, a) &&
                hidden(a.order < b.order ? a : b, both))
                continue;
            // A label its window lays on a button, wholly inside its face and painted after it, reads on it.
            const auto onFace = [](const SLine& face, const SLine& label) {
                return face.Face() && face.window == label.window && label.order > face.order &&
                       label.rect.left >= face.rect.left && label.rect.top >= face.rect.top &&
                       label.rect.right <= face.rect.right && label.rect.bottom <= face.rect.bottom;
            };
            if (onFace(a, b) || onFace(b, a))
                continue;
            if (Allowed(a, b))
                continue;
            const auto key = std::make_pair(a.window + ":" + a.box, b.window + ":" + b.box);
            if (seen[key])
                continue;
            seen[key] = true;
            found.push_back({a, b, width, height});
        }
    // A text of a window that another window's picture, painted after it, covers in part is cut: the
    // player reads its start or its end only. One that the later pictures cover wholly is hidden, as a
    // window stacked over another hides it; the world's texts lie under every window.
    for (const SLine& text : lines) {
        if (text.order < 0 || text.Face())
            continue;
        std::vector<CRectangle> open{text.rect};
        const SLine* over = nullptr;
        CRectangle shared;
        const int height = text.rect.bottom - text.rect.top;
        for (const SLine& c : covers) {
            if (c.order <= text.order || c.window == text.window)
                continue;
            const CRectangle both = Intersect(text.rect, c.rect);
            if (!over && both.right - both.left > slack && both.bottom - both.top > std::max(slack, height / 4) &&
                !Stacked(text, c)) {
                over = &c;
                shared = both;
            }
            std::vector<CRectangle> left;
            for (const CRectangle& r : open)
                Subtract(r, c.rect, left);
            open = std::move(left);
        }
        if (!over || open.empty())
            continue;
        const auto key = std::make_pair(text.window + ":" + text.box, over->window + ":" + over->box);
        if (seen[key])
            continue;
        seen[key] = true;
        found.push_back({text, *over, shared.right - shared.left, shared.bottom - shared.top});
    }
    return found;
}

std::vector<CTextLayout::SLine> CTextLayout::FlatFaces(const std::vector<SLine>& lines, const unsigned char* pixels,
                                                       int width, int height, int channels)
{
    const auto named = [](const std::string& box) {
        std::string name = box.substr(box.find_last_of('/') + 1);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name.find("btn") != std::string::npos || name.find("button") != std::string::npos ||
               name.find("icon") != std::string::npos;
    };
    const auto holds = [](const CRectangle& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    std::vector<SLine> found;
    // The commonest colour of a box's pixels, leaving out those of `skip`.
    const auto commonest = [&](const CRectangle& r, const CRectangle* skip) {
        std::map<std::uint32_t, int> colours;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x) {
                if (skip && holds(*skip, x, y))
                    continue;
                const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * channels;
                ++colours[std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]];
            }
        std::pair<std::uint32_t, int> most{0, 0};
        for (const auto& [colour, count] : colours)
            if (count > most.second)
                most = {colour, count};
        return most;
    };
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12)
                return false;
        return true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SLine& track = lines[i];
        const CRectangle& r = track.rect;
        // A bar the page names; one a widget makes for itself (an input box's, "#n") is the widget's.
        const std::string own = track.box.substr(track.box.find_last_of('/') + 1);
        if (!track.Track() || r.right - r.left < 4 || r.bottom - r.top < 4 || own.empty() || own[0] == '#')
            continue;
        const CRectangle shown = Intersect(r, CRectangle(0, 0, width, height));
        if (shown.right <= shown.left || shown.bottom <= shown.top)
            continue;
        const int cx = (shown.left + shown.right) / 2, cy = (shown.top + shown.bottom) / 2;
        const bool covered = std::any_of(lines.begin(), lines.end(), [&](const SLine& l) {
            return l.Cover() && l.order > track.order && l.window != track.window && holds(l.rect, cx, cy);
        });
        if (covered)
            continue;
        const SLine* thumb = i + 1 < lines.size() && lines[i + 1].Thumb() && lines[i + 1].box == track.box &&
                                     lines[i + 1].window == track.window
                                 ? &lines[i + 1]
                                 : nullptr;
        if (!thumb) {
            found.push_back(track);
            continue;
        }
        const auto ground = commonest(r, &thumb->rect);
        const auto knob = commonest(thumb->rect, nullptr);
        // A thumb as long as its track leaves no ground to tell it from: it says the whole list shows.
        if (knob.second == 0 || (ground.second > 0 && near(ground.first, knob.first)))
            found.push_back(track);
    }
    for (const SLine& face : lines) {
        const CRectangle& r = face.rect;
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (!(face.Cover() || face.Bare()) || w < 8 || h < 8 || w > 128 || h > 128 || !named(face.box))
            continue;
        // A face partly off the picture (a bar at the screen's foot) is judged by the part the picture shows:
        // a window over the whole screen covers it.
        const CRectangle shown = Intersect(r, CRectangle(0, 0, width, height));
        if (shown.right <= shown.left || shown.bottom <= shown.top)
            continue;
        const int cx = (shown.left + shown.right) / 2, cy = (shown.top + shown.bottom) / 2;
        const bool captioned = std::any_of(lines.begin(), lines.end(), [&](const SLine& l) {
            return !l.Cover() && !l.Mark() &&
                   holds(r, (l.rect.left + l.rect.right) / 2, (l.rect.top + l.rect.bottom) / 2);
        });
        const bool covered = std::any_of(lines.begin(), lines.end(), [&](const SLine& l) {
            return l.Cover() && l.order > face.order && l.window != face.window && holds(l.rect, cx, cy);
        });
        if (captioned || covered)
            continue;
        std::map<std::uint32_t, int> colours;
        int total = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x) {
                const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * channels;
                ++colours[std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]];
                ++total;
            }
        int most = 0;
        for (const auto& [colour, count] : colours)
            most = std::max(most, count);
        if (total > 0 && most * 10 >= total * 9)
            found.push_back(face);
    }
    for (const SLine& picture : lines) {
        const CRectangle r = Intersect(picture.rect, CRectangle(0, 0, width, height));
        if (!(picture.Portrait() || picture.Sprite()) || r.right - r.left < 4 || r.bottom - r.top < 4)
            continue;
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const bool covered = std::any_of(lines.begin(), lines.end(), [&](const SLine& l) {
            return l.Cover() && l.order > picture.order && l.window != picture.window && holds(l.rect, cx, cy);
        });
        if (covered)
            continue;
        const auto most = commonest(r, nullptr);
        const long total = static_cast<long>(r.right - r.left) * (r.bottom - r.top);
        if (most.second * 10L < total * 9)
            continue;
        // A sprite the world hides behind a wall or the ground shows what stands around it: only a block
        // apart from its surroundings is the sprite's own flat face.
        if (picture.Sprite()) {
            const CRectangle around(r.left - 4, r.top - 4, r.right + 4, r.bottom + 4);
            const auto ground = commonest(around, &r);
            if (ground.second > 0 && near(ground.first, most.first))
                continue;
        }
        found.push_back(picture);
    }
    return found;
}

std::string CTextLayout::Text(const std::wstring& wide)
{
    return Flat(Utf8(wide));
}

std::string CTextLayout::PathBeside(const std::string& png)
{
    const std::size_t dot = png.rfind('.');
    const std::size_t slash = png.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? png.substr(0, dot) : png) + ".txt";
}
} // namespace gui
