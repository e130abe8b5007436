/*
 * Works out which parts of the screen already carry text, and finds the smallest move that brings
 * another text clear of them. Taken collects the text rectangles of the windows that outrank the
 * caller, and Clear tries shifts against that list. Windows register a rank by their root
 * component; those without one count for every caller. Between BeginFrame and EndFrame the
 * unranked windows are read once and shared by all calls, while ranked ones are read anew each
 * time. Name plates are projected from the 3D scene into the same screen rectangles, so they can
 * be compared with window texts.
 */
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>

#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "gui/CTextLayout.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace cscreenroom_detail {
std::map<const gui::CComponent*, int>& Ranks()
{
    // The keys are plain pointers that are not owned. A root has to be unregistered before it is
    // deleted, or a later component at the same address would inherit its rank.
    static std::map<const gui::CComponent*, int> ranks;
    return ranks;
}

// One frame's reading of the windows that hold no ranked text, each window's lines as the layout gives
// them, read with every window that fills its rectangle as filling it.
struct SShared {
    // Counts the frames open inside one another; the reading is used only while this is above
    // zero.
    int depth = 0;
    const gui::CComponent* manager = nullptr;
    std::vector<const gui::CComponent*> windows; // the manager's windows when they were read, in its order
    std::map<const gui::CComponent*, std::vector<gui::CTextLayout::SLine>> lines;
};
SShared& Shared()
{
    static SShared shared;
    return shared;
}

std::set<const gui::CComponent*> OpaqueBacks()
{
    // A window that fills its rectangle when it paints (the world map) hides all of it.
    std::set<const gui::CComponent*> backs;
    // Collected afresh on every call of Taken, since a dialog's root and its opaque painting can
    // change.
    for (const CQelPLGui* dialog : CQelPLGui::Alive())
        if (dialog->GetRoot() && dialog->PaintsOpaqueBack())
            backs.insert(dialog->GetRoot());
    return backs;
}

// The frame's reading of the unranked windows, read now if none is yet or the windows changed; null
// outside a frame.
const std::map<const gui::CComponent*, std::vector<gui::CTextLayout::SLine>>*
SharedLines(const gui::CComponent& manager, const std::set<const gui::CComponent*>& backs)
{
    SShared& shared = Shared();
    if (shared.depth == 0)
        return nullptr;
    const std::list<gui::CComponent*>& windows = manager.GetChildren();
    // The reading stays valid while the manager holds the same windows in the same order; a window
    // added, removed or raised forces a new one. A text that changes inside a window is not
    // noticed until the next frame.
    if (shared.manager != &manager ||
        !std::equal(windows.begin(), windows.end(), shared.windows.begin(), shared.windows.end())) {
        shared.manager = &manager;
        shared.windows.assign(windows.begin(), windows.end());
        shared.lines.clear();
        // Ranked windows are left out, so Taken finds no entry for them and lays them out itself.
        for (const gui::CComponent* window : windows)
            if (!Ranks().count(window))
                shared.lines[window] = gui::CTextLayout::Window(manager, *window, {}, backs);
    }
    return &shared.lines;
}
} // namespace cscreenroom_detail

using namespace cscreenroom_detail;

// Registering a root again replaces its rank, and a null root is ignored.
void CScreenRoom::Register(const gui::CComponent* root, ERank rank)
{
    if (root)
        Ranks()[root] = rank;
}

void CScreenRoom::Unregister(const gui::CComponent* root)
{
    Ranks().erase(root);
}

int CScreenRoom::RankOf(const gui::CComponent* root)
{
    const auto it = Ranks().find(root);
    return it == Ranks().end() ? RANK_WINDOW : it->second;
}

void CScreenRoom::BeginFrame()
{
    ++Shared().depth;
}

void CScreenRoom::EndFrame()
{
    SShared& shared = Shared();
    // Only the outermost EndFrame drops the reading, so a nested pair keeps it for the caller
    // around it. An EndFrame without a BeginFrame does nothing.
    if (shared.depth > 0 && --shared.depth == 0) {
        shared.manager = nullptr;
        shared.windows.clear();
        shared.lines.clear();
    }
}

// Returns the rectangles a text of this rank must stay out of. The lines of self go to own
// instead, if it is given, and never into the result. With covers set, the opaque pictures that
// hide what is under them count as taken too.
std::vector<CRectangle> CScreenRoom::Taken(const gui::CComponent* self, int rank, bool covers,
                                           std::vector<CRectangle>* own)
{
    std::vector<CRectangle> taken;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
    if (!manager)
        return taken;
    // A fill is one of a window's opaque pictures: read with them, it counts only where they do.
    const std::set<const gui::CComponent*> backs = OpaqueBacks();
    const auto* shared = manager->IsVisible() ? SharedLines(*manager, backs) : nullptr;
    // In the order the windows paint, as the whole layout lists them.
    const std::list<gui::CComponent*>& windows = manager->GetChildren();
    for (auto it = windows.rbegin(); manager->IsVisible() && it != windows.rend(); ++it) {
        const gui::CComponent* window = *it;
        const bool ranked = Ranks().count(window) != 0;
        // A lower number takes precedence, and equal ranks ignore each other. Because a window
        // yields only to lower ranks, two ranked windows never both make way for one another.
        if (window != self && ranked && RankOf(window) >= rank)
            continue;
        std::vector<gui::CTextLayout::SLine> fresh;
        const std::vector<gui::CTextLayout::SLine>* lines = nullptr;
        if (window != self && !ranked && shared)
            if (const auto read = shared->find(window); read != shared->end())
                lines = &read->second;
        // Reached for self, for ranked windows, outside a frame, and for a window missing from the
        // reading. The vector is declared outside this block because lines goes on pointing into
        // it.
        if (!lines) {
            // A ranked window's multi-item rows (the zone banner's) are texts others keep clear of.
            fresh = gui::CTextLayout::Window(*manager, *window, {}, backs, true);
            lines = &fresh;
        }
        for (const gui::CTextLayout::SLine& l : *lines) {
            if (l.Bare())
                continue;
            if (window == self) {
                if (own && !l.Cover())
                    own->push_back(l.rect);
            } else if (!l.Cover() || covers) {
                taken.push_back(l.rect);
            }
        }
    }
    // The countdown paints its digits itself.
    if (RANK_COUNTDOWN < rank)
        for (const CQelPLGui* dialog : CQelPLGui::Alive())
            if (const auto* clock = dynamic_cast<const CTimeNotifyGui*>(dialog);
                clock && clock->GetRoot() && clock->GetRoot() != self && clock->GetRoot()->IsVisible()) {
                // No text line stands for these digits in the layout, so their rectangle is added
                // by hand, and only when it has an area.
                const CRectangle digits = clock->GetShownRect();
                if (digits.right > digits.left && digits.bottom > digits.top)
                    taken.push_back(digits);
            }
    return taken;
}

bool CScreenRoom::Meet(const CRectangle& a, const CRectangle& b)
{
    // Strict comparisons: rectangles that merely share an edge, such as 0 to 10 and 10 to 20, do
    // not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

CRectangle CScreenRoom::Union(const std::vector<CRectangle>& rects)
{
    if (rects.empty())
        return {};
    // Starting from the first rectangle keeps the point (0, 0) out of the result, which a start
    // from an empty rectangle would draw in.
    CRectangle all = rects.front();
    for (const CRectangle& r : rects) {
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
    }
    return all;
}

// Looks for the shortest shift that frees wanted from every taken rectangle and keeps it within
// bounds. On failure it returns false with the shift at zero, so the caller may apply it either
// way.
bool CScreenRoom::Clear(const CRectangle& wanted, const std::vector<CRectangle>& taken, const CRectangle& screen,
                        bool upDownOnly, CPos& shift, int reach)
{
    shift = CPos(0, 0);
    const auto moved = [&](int dx, int dy) {
        return CRectangle(wanted.left + dx, wanted.top + dy, wanted.right + dx, wanted.bottom + dy);
    };
    // A text already past the screen's edge may stay as far past it.
    const CRectangle bounds = Union({screen, wanted});
    const auto fits = [&](int dx, int dy) {
        const CRectangle r = moved(dx, dy);
        if (r.left < bounds.left || r.top < bounds.top || r.right > bounds.right || r.bottom > bounds.bottom)
            return false;
        return std::none_of(taken.begin(), taken.end(), [&](const CRectangle& t) { return Meet(r, t); });
    };
    if (fits(0, 0))
        return true;
    // Each move that lays one edge against a taken rectangle's far edge, and their pairs.
    std::vector<int> dxs{0}, dys{0};
    // A positive reach only limits which rectangles offer moves; fits still tests against all of
    // them, and a move may be longer than reach. With reach 0 every rectangle offers moves.
    const CRectangle near(wanted.left - reach, wanted.top - reach, wanted.right + reach, wanted.bottom + reach);
    for (const CRectangle& t : taken) {
        if (reach > 0 && !Meet(t, near))
            continue;
        dys.push_back(t.bottom + kGap - wanted.top);
        dys.push_back(t.top - kGap - wanted.bottom);
        if (!upDownOnly) {
            dxs.push_back(t.right + kGap - wanted.left);
            dxs.push_back(t.left - kGap - wanted.right);
        }
    }
    std::vector<std::pair<int, int>> moves;
    // For n rectangles that offer moves this is (2n + 1) squared pairs, or 2n + 1 when only
    // vertical moves are allowed, so reach also keeps the work down.
    moves.reserve(dxs.size() * dys.size());
    for (int dx : dxs)
        for (int dy : dys)
            moves.emplace_back(dx, dy);
    // Shortest total distance first, and among equals the one with less sideways movement, so the
    // first move that fits is the one wanted. Moves of the same length up and down compare equal,
    // and std::sort does not promise which of them comes first.
    std::sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        const int ca = std::abs(a.first) + std::abs(a.second), cb = std::abs(b.first) + std::abs(b.second);
        return ca != cb ? ca < cb : std::abs(a.first) < std::abs(b.first);
    });
    for (const auto& [dx, dy] : moves)
        if (fits(dx, dy)) {
            shift = CPos(dx, dy);
            return true;
        }
    return false;
}

// Projects the four corners of a plate's quad to the screen and narrows the result to the part its
// text fills. False means that a corner could not be projected or that the text has no area, and
// out is then not to be used.
bool CScreenRoom::PlateText(const CQelPLPlayerName& plate, int quad, int width, int height, CRectangle& out)
{
    const auto eQuad = static_cast<CQelPLPlayerName::EQuad>(quad);
    const RwIm3DVertex* corners = plate.GetQuadVertices(eQuad);
    int left = width, top = height, right = 0, bottom = 0;
    CPos at[4];
    for (int c = 0; c < 4; ++c) {
        at[c] = CPos{-1, -1};
        if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(CQelPLGlobal::m_RwCamera, width, height, corners[c].objVertex,
                                                       0.0f, nullptr, &at[c]))
            return false;
        left = std::min(left, at[c].x);
        top = std::min(top, at[c].y);
        right = std::max(right, at[c].x);
        bottom = std::max(bottom, at[c].y);
    }
    float across = 1.0f, down = 1.0f;
    if (plate.GetTextFromCorner(eQuad, across, down)) {
        // From the corner whose texture coordinates are (0, 0), along the ones of (1, 0) and (0, 1).
        const auto point = [&](float u, float v) {
            // Corner 2 lies along u and corner 1 along v. With corner 0 at (100, 50), corner 2 at
            // (200, 50) and corner 1 at (100, 70), a text of 0.5 across and 1 down ends at (150,
            // 70).
            return CPos(at[0].x + static_cast<int>(u * static_cast<float>(at[2].x - at[0].x) +
                                                   v * static_cast<float>(at[1].x - at[0].x)),
                        at[0].y + static_cast<int>(u * static_cast<float>(at[2].y - at[0].y) +
                                                   v * static_cast<float>(at[1].y - at[0].y)));
        };
        // All four ends are needed because the projected quad may be tilted; out becomes the
        // upright box around them.
        const CPos ends[] = {point(0, 0), point(across, 0), point(0, down), point(across, down)};
        out = CRectangle(width, height, 0, 0);
        for (const CPos& p : ends)
            out = CRectangle(std::min(out.left, p.x), std::min(out.top, p.y), std::max(out.right, p.x),
                             std::max(out.bottom, p.y));
        return out.right > out.left && out.bottom > out.top;
    }
    // Otherwise the text is taken as centred in the quad: edges at 100 and 200 with a share of 0.5
    // give 125 to 175.
    plate.GetTextShare(eQuad, across, down);
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const int hw = static_cast<int>(static_cast<float>(right - left) * across / 2.0f);
    const int hh = static_cast<int>(static_cast<float>(bottom - top) * down / 2.0f);
    out = CRectangle(cx - hw, cy - hh, cx + hw, cy + hh);
    return hw > 0 && hh > 0;
}

std::vector<CRectangle> CScreenRoom::NamePlates(int width, int height)
{
    std::vector<CRectangle> rects;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* plates = scene ? scene->FindInstanceGroup(PLENTITY_PLAYER_NAME) : nullptr;
    if (!plates || !CQelPLGlobal::m_RwCamera || !CGuiFunctor::GetInstance())
        return rects;
    for (const auto& [entity, same] : plates->GetEntities()) {
        auto* plate = dynamic_cast<CQelPLPlayerName*>(entity);
        // A plate that is hidden, out of range or fully transparent takes no room on the screen.
        if (!plate || !plate->IsVisible(0xFFFFFFFFu) || !plate->IsInRange() || plate->GetAlpha() == 0)
            continue;
        CRectangle rect;
        if (plate->GetTextTexture() && plate->IsQuadShown(CQelPLPlayerName::QUAD_TEXT) &&
            PlateText(*plate, CQelPLPlayerName::QUAD_TEXT, width, height, rect))
            rects.push_back(rect);
        if ((plate->GetContentFlags() & CQelPLPlayerName::CONTENT_NICKNAME) && plate->GetNickNameTexture() &&
            plate->IsQuadShown(CQelPLPlayerName::QUAD_NICKNAME) &&
            PlateText(*plate, CQelPLPlayerName::QUAD_NICKNAME, width, height, rect))
            rects.push_back(rect);
    }
    return rects;
}

void CScreenRoom::PutPlatesUnderWindows(int width, int height, bool windowsShown)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* plates = scene ? scene->FindInstanceGroup(PLENTITY_PLAYER_NAME) : nullptr;
    if (!plates)
        return;
    // When nothing can be placed the text list stays empty, but the loop below still runs, so that
    // marks from an earlier call are taken off.
    const bool placed = windowsShown && CQelPLGlobal::m_RwCamera && CGuiFunctor::GetInstance();
    // The windows' own texts only: the ranked texts (notices, balloons, the zone's banner) make room for the
    // plates themselves.
    const std::vector<CRectangle> texts = placed ? Taken(nullptr, RANK_COUNTDOWN, false) : std::vector<CRectangle>{};
    for (const auto& [entity, same] : plates->GetEntities()) {
        auto* plate = dynamic_cast<CQelPLPlayerName*>(entity);
        if (!plate)
            continue;
        // One bit for each quad, at the position of its EQuad value, so the name and the nickname
        // can go under a window independently.
        unsigned int under = 0;
        const bool shown = !texts.empty() && plate->IsVisible(0xFFFFFFFFu) && plate->IsInRange();
        const bool nickname =
            (plate->GetContentFlags() & CQelPLPlayerName::CONTENT_NICKNAME) && plate->GetNickNameTexture();
        for (const CQelPLPlayerName::EQuad quad : {CQelPLPlayerName::QUAD_TEXT, CQelPLPlayerName::QUAD_NICKNAME}) {
            const bool drawn = quad == CQelPLPlayerName::QUAD_TEXT ? plate->GetTextTexture() != nullptr : nickname;
            CRectangle rect;
            if (shown && drawn && PlateText(*plate, quad, width, height, rect) &&
                std::any_of(texts.begin(), texts.end(), [&rect](const CRectangle& t) { return Meet(rect, t); }))
                under |= 1u << quad;
        }
        // Set for every plate, zero included, since a plate that has moved clear must lose its old
        // mark.
        plate->SetUnderWindow(under);
    }
}
