// Component tree, geometry, state, painting and hit tests.
#include "gui/core/CComponent.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CToolTipHost.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "gui/core/CComponent_Generic.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/GuiUtility.h"
#include "gui/core/CMouse.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
// Keeps the tree of interface components: who holds whom, where each lies on the screen, what is
// painted over what and which component a point hits. CComponent is the public face and
// CComponent_Generic holds its state and signals, with the default handlers connected to those
// signals. Each child list is sorted from the topmost child to the lowest, so painting walks it
// backwards and hit tests walk it forwards. Positions are relative to the parent, and a change
// runs down the subtree to renew the stored clipping rectangles. A parent owns its listed children
// and deletes them with itself.
CGUIManager* CComponent_Generic::m_pGuiMgr = nullptr;

namespace {
int ReadInt(const CComponentOptions& options, const char* name)
{
    // A missing option and a text that does not start with a number both give 0.
    return options.Exists(name) ? std::atoi(options.GetValue(name, 0).c_str()) : 0;
}
} // namespace

// ---- implementation object

CComponent_Generic::CComponent_Generic(CComponent* owner, CComponent* parent, CSurfaceManager* surfaceMgr)
    : m_pOwner(owner), m_pParent(parent), m_pSurfaceMgr(surfaceMgr)
{
    // The component's own behaviour hangs on the same signals that widgets connect to, so calling
    // a signal runs both.
    m_slotSetOptions = m_SigSetOptions.Connect(this, &CComponent_Generic::SetOptions);
    m_slotPaintChildren = m_SigPaintChildren.Connect(this, &CComponent_Generic::PaintChildren);
    m_slotMouseEnter = m_SigMouseEnter.Connect(this, &CComponent_Generic::OnMouseEnter);
    m_slotMouseLeave = m_SigMouseLeave.Connect(this, &CComponent_Generic::OnMouseLeave);
}

CComponent_Generic::~CComponent_Generic()
{
    // The list is emptied before the first delete, so nothing run by a child's destructor can meet
    // a half-deleted list. These children were put here by ~CComponent with their parent pointer
    // already cleared.
    std::list<CComponent*> doomed;
    doomed.swap(m_listDeleteChildren);
    for (CComponent* child : doomed)
        delete child;
}

void CComponent_Generic::SetOptions(const CComponentOptions& options)
{
    // Position and size are set on every call, so options without them move the component to 0,0
    // with no size; the options below leave the state alone when absent.
    const int x = ReadInt(options, "x");
    const int y = ReadInt(options, "y");
    const int width = ReadInt(options, "width");
    const int height = ReadInt(options, "height");
    if (options.Exists("clipping"))
        m_pOwner->SetClippingMode(options.GetValueAsBool("clipping", 0));
    // The script gives a size but the rectangle holds edges: x 10 and width 100 make right 110.
    // The sum is held to the integer range for huge values.
    m_pOwner->SetPosition(CRectangle(x, y, CRectangle::SaturatingSum(x, width), CRectangle::SaturatingSum(y, height)));
    if (options.Exists("visible"))
        m_pOwner->Show(options.GetValueAsBool("visible", 0));
    if (options.Exists("enabled"))
        m_pOwner->Enable(options.GetValueAsBool("enabled", 0));
    if (options.Exists("tooltip"))
        m_pOwner->SetToolTip(options.GetValue("tooltip", 0));
    if (options.Exists("description"))
        m_strDescription = options.GetValue("description", 0);
    if (options.Exists("tab_id"))
        m_pOwner->SetTabID(std::atoi(options.GetValue("tab_id", 0).c_str()));
    if (options.Exists("render_top"))
        m_pOwner->SetRenderTop(options.GetValueAsBool("render_top", 0));
    if (options.Exists("priority"))
        m_pOwner->SetPriority(static_cast<unsigned short>(std::atoi(options.GetValue("priority", 0).c_str())));
}

void CComponent_Generic::PaintChildren()
{
    // The children painted before the last visible cover lie under it.
    auto cover = m_listChildren.rend();
    // Runs in painting order, lowest child first, so the last match is the topmost visible cover.
    for (auto it = m_listChildren.rbegin(); it != m_listChildren.rend(); ++it)
        if ((*it)->IsVisible() && (*it)->CoversWhatIsUnder())
            cover = it;
    // The earlier value is kept because this component may itself lie under an outer cover;
    // drawing then must stay hidden after the inner cover is reached.
    const bool hiddenBefore = g_GuiRenderer.HiddenDraws();
    if (cover != m_listChildren.rend())
        g_GuiRenderer.SetHiddenDraws(true);
    // Covered children still get their Paint call, only their draws are hidden. With A, B and C
    // painted in that order and B a cover, A is hidden while B and C are drawn. Without a cover
    // the switch below is never touched.
    for (auto it = m_listChildren.rbegin(); it != m_listChildren.rend(); ++it) {
        if (it == cover)
            g_GuiRenderer.SetHiddenDraws(hiddenBefore);
        if ((*it)->IsVisible())
            (*it)->Paint();
    }
}

// The tooltip widget belongs to the global components; without it the
// enter and leave steps have nothing to show.
namespace {

// The interface's one tooltip as a widget and as a tooltip; empty while there is none.
struct SToolTip {
    // Both pointers name the same object. IsVisible and the arrow follow them unchecked, so test
    // the value first.
    CComponent* pWidget = nullptr;
    CToolTipHost* pHost = nullptr;
    explicit operator bool() const { return pHost != nullptr; }
    bool IsVisible() const { return pWidget->IsVisible(); }
    CToolTipHost* operator->() const { return pHost; }
};

SToolTip globalToolTip(const CComponent* self)
{
    CComponent* widget = CGlobalComponent::GetInstance()->GetToolTip();
    auto* host = dynamic_cast<CToolTipHost*>(widget);
    // The tooltip widget gets an empty result for itself, so it never shows, hides or owns a
    // tooltip of its own, not even while it is destroyed. A null widget also ends here, as the
    // cast then gives null.
    if (widget == self || host == nullptr)
        return {};
    return {widget, host};
}

void hideToolTipOf(CComponent* owner)
{
    if (SToolTip tip = globalToolTip(owner); tip && tip.IsVisible())
        tip->HideToolTip(owner);
}

} // namespace

void CComponent_Generic::OnMouseEnter(CComponent* component)
{
    SToolTip tip = globalToolTip(m_pOwner);
    // A component without text leaves the tooltip as it is.
    if (tip && !m_wstrToolTip.empty())
        tip->ShowToolTip(m_wstrToolTip.c_str(), m_pOwner, 0);
}

void CComponent_Generic::OnMouseLeave(CComponent* component)
{
    hideToolTipOf(m_pOwner);
}

// Cuts the screen rectangle to the parent's stored clipping rectangle, so the parent's must be
// renewed first. A component at 10 to 110 in a parent clipped to 0 to 50 gets 10 to 50. One at 60
// to 100 there gets left 60 and right 50: a right edge before the left means nothing shows. With
// clipping off the parent sets no limit.
void CComponent_Generic::CalcClippingRect()
{
    CRectangle rect = m_pOwner->GetScreenRect();
    if (m_pParent && m_bClipping) {
        const CRectangle parent = m_pParent->GetClippingRect();
        rect.left = std::max(rect.left, parent.left);
        rect.top = std::max(rect.top, parent.top);
        rect.right = std::min(rect.right, parent.right);
        rect.bottom = std::min(rect.bottom, parent.bottom);
    }
    m_rtClipping = rect;
}

// ---- construction and tree

CComponent::CComponent(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(CRectangle(0, 0, 0, 0), parent, surfaceMgr)
{}

CComponent::CComponent(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr)
    : m_pImpl(std::make_unique<CComponent_Generic>(this, parent, surfaceMgr))
{
    // A component being built is in no tree yet: the parent's subtree need not be searched for it.
    if (parent)
        parent->AttachChild(this);
    // The parent has already sent its child-add signal at this point, so handlers of that signal
    // see a component without its final position or its derived parts.
    SetPosition(rect);
    // SetPosition returns early when the rectangle equals the stored one, so the clipping
    // rectangle is worked out here in any case.
    m_pImpl->CalcClippingRect();
}

CComponent::~CComponent()
{
    // A destroyed owner, shown or not, must not stay the tooltip's owner.
    if (SToolTip tip = globalToolTip(this))
        tip->HideToolTip(this);
    CComponent_Generic& impl = *m_pImpl;
    CGUIManager* manager = CComponent_Generic::m_pGuiMgr;
    if (impl.m_bPopup && manager)
        manager->RemovePopup(this);
    if (CComponent* parent = impl.m_pParent) {
        // Out of the list first, then the pointer cleared, then the signal: the parent's handlers
        // no longer find this component among its children.
        RemoveFromParentList();
        impl.m_pParent = nullptr;
        parent->m_pImpl->m_SigChildRemove.Call(this);
    }
    std::list<CComponent*> children;
    // Taking the whole list at once leaves this component childless for every handler called from
    // here on.
    children.swap(impl.m_listChildren);
    for (CComponent* child : children) {
        // A child is announced here and again by its own destructor, so handlers must bear two
        // calls for one component. The manager is itself a component and is not asked to announce
        // anything while it is the one being destroyed.
        if (manager && manager != this)
            manager->SigBeforeRemove().Call(child);
        // The child must not reach back into a parent that is going away.
        child->m_pImpl->m_pParent = nullptr;
        // Not deleted yet: the children go when the implementation object is destroyed at the end,
        // after this component has been announced too.
        impl.m_listDeleteChildren.push_back(child);
    }
    if (manager && manager != this)
        manager->SigBeforeRemove().Call(this);
    impl.m_SigBeforeRemove.Call(this);
    // Deletes the children as well. Nothing may use m_pImpl after this.
    m_pImpl.reset();
}

// Keeps the list in falling priority, topmost first; equal priorities form a band. Among
// priorities 5, 3, 3, 1 a new 3 goes right after the 5, or right before the 1 with bottomOfBand.
// The child must not be in the list already.
void CComponent::InsertByPriority(CComponent* child, bool bottomOfBand)
{
    auto& list = m_pImpl->m_listChildren;
    const unsigned short priority = child->m_pImpl->m_usPriority;
    auto it = std::find_if(list.begin(), list.end(), [&](CComponent* sibling) {
        const unsigned short other = sibling->m_pImpl->m_usPriority;
        return bottomOfBand ? other < priority : other <= priority;
    });
    list.insert(it, child);
}

// Leaves m_pParent set and sends no signal, so SetPriority, Raise and Lower can put the component
// back under the same parent unnoticed.
void CComponent::RemoveFromParentList()
{
    if (CComponent* parent = m_pImpl->m_pParent)
        parent->m_pImpl->m_listChildren.remove(this);
}

void CComponent::AddChild(CComponent* child)
{
    // HasChild looks through the whole subtree, so a grandchild is refused too. A component held
    // by another parent must leave that one first, as SetParent sees to.
    if (!child || child == this || HasChild(child))
        return;
    AttachChild(child);
}

void CComponent::AttachChild(CComponent* child)
{
    // Placed on top of its priority band. The clipping rectangle is not renewed here; the
    // constructor and SetParent do that after the call.
    InsertByPriority(child, false);
    child->m_pImpl->m_pParent = this;
    m_pImpl->m_SigChildAdd.Call(child);
}

void CComponent::SetParent(CComponent* parent, int attach)
{
    // Only the pointer is stored: the component takes its place from the parent's coordinates but
    // is not painted, hit or deleted by it. The parent must outlive it, as a dying parent clears
    // the pointers of its listed children only.
    if (!attach) {
        m_pImpl->m_pParent = parent;
        return;
    }
    // Detaching to nothing, or into our own subtree, would lose the component.
    if (!parent || parent == this || HasChild(parent))
        return;
    // Must come before AddChild, which would refuse a component still found in the new parent's
    // subtree, as when a grandchild moves up to its grandparent. Giving the same parent again
    // lifts the component to the top of its band.
    if (CComponent* old = m_pImpl->m_pParent) {
        RemoveFromParentList();
        m_pImpl->m_pParent = nullptr;
        old->m_pImpl->m_SigChildRemove.Call(this);
    }
    parent->AddChild(this);
    m_pImpl->CalcClippingRect();
    // The relative position is unchanged, but the place on the screen follows the new parent, so
    // the component and its subtree are told of a move.
    m_pImpl->m_SigMove.Call(m_pImpl->m_rtPosition.left, m_pImpl->m_rtPosition.top);
    Cascade(true);
}

bool CComponent::HasChild(CComponent* component) const
{
    // Searches depth first at any depth; the component itself does not count as its own child.
    for (CComponent* child : m_pImpl->m_listChildren)
        if (child == component || child->HasChild(component))
            return true;
    return false;
}

CComponent* CComponent::GetParent() const
{
    return m_pImpl->m_pParent;
}

const std::list<CComponent*>& CComponent::GetChildren() const
{
    return m_pImpl->m_listChildren;
}

CSurfaceManager* CComponent::GetSurfaceManager() const
{
    // The nearest manager wins: the component's own, else that of the closest ancestor having one,
    // else null.
    for (const CComponent* c = this; c; c = c->m_pImpl->m_pParent)
        if (c->m_pImpl->m_pSurfaceMgr)
            return c->m_pImpl->m_pSurfaceMgr;
    return nullptr;
}

CGUIManager* CComponent::GetGuiManager()
{
    // One manager serves all components. It is null until SetGuiManager is called, so callers test
    // it.
    return CComponent_Generic::m_pGuiMgr;
}

void CComponent::SetGuiManager(CGUIManager* manager)
{
    CComponent_Generic::m_pGuiMgr = manager;
}

void CComponent::SetPage(const std::string& page)
{
    m_pImpl->m_strPage = page;
}

void CComponent::SetID(const std::string& id)
{
    m_pImpl->m_strID = id;
}

void CComponent::SetTabID(int id)
{
    m_pImpl->m_nTabID = id;
}

const std::string& CComponent::GetPage() const
{
    return m_pImpl->m_strPage;
}

const std::string& CComponent::GetID() const
{
    return m_pImpl->m_strID;
}

int CComponent::GetTabID() const
{
    return m_pImpl->m_nTabID;
}

const std::string& CComponent::GetDescription() const
{
    return m_pImpl->m_strDescription;
}

// ---- geometry

void CComponent::Cascade(bool moved)
{
    // Goes from the top down because each clipping rectangle is cut from the parent's. A child's
    // own position stays the same, so its move signal carries the current left and top, not old
    // ones.
    for (CComponent* child : m_pImpl->m_listChildren) {
        child->m_pImpl->CalcClippingRect();
        if (moved)
            child->m_pImpl->m_SigMove.Call(child->m_pImpl->m_rtPosition.left, child->m_pImpl->m_rtPosition.top);
        child->Cascade(moved);
    }
}

void CComponent::SetPosition(const CRectangle& rect)
{
    const CRectangle old = m_pImpl->m_rtPosition;
    if (old == rect)
        return;
    // The new rectangle and clipping are stored before any signal, so handlers get the old values
    // as arguments and read the new ones from the component. Going from 0,0,100,50 to 10,0,110,50
    // sends a move with 0,0 and no resize.
    m_pImpl->m_rtPosition = rect;
    m_pImpl->CalcClippingRect();
    const bool moved = old.left != rect.left || old.top != rect.top;
    const int oldWidth = old.right - old.left;
    const int oldHeight = old.bottom - old.top;
    const bool resized = oldWidth != rect.right - rect.left || oldHeight != rect.bottom - rect.top;
    if (moved)
        m_pImpl->m_SigMove.Call(old.left, old.top);
    if (resized)
        m_pImpl->m_SigResize.Call(oldWidth, oldHeight);
    Cascade(moved);
}

void CComponent::SetPosition(int x, int y)
{
    const CRectangle old = m_pImpl->m_rtPosition;
    if (old.left == x && old.top == y)
        return;
    CRectangle& rect = m_pImpl->m_rtPosition;
    // In 64 bits and held to the range: a damaged script may place a window at the end of the integers.
    const auto moved = [](int32_t edge, int32_t to, int32_t from) {
        return int32_t(std::clamp<int64_t>(int64_t(edge) + to - from, INT32_MIN, INT32_MAX));
    };
    // The right and bottom edges are worked out while left and top still hold the old values: with
    // left 10, right 110 and x 30, right becomes 130.
    rect.right = moved(rect.right, x, rect.left);
    rect.bottom = moved(rect.bottom, y, rect.top);
    rect.left = x;
    rect.top = y;
    m_pImpl->CalcClippingRect();
    m_pImpl->m_SigMove.Call(old.left, old.top);
    Cascade(true);
}

void CComponent::SetSize(int width, int height)
{
    CRectangle& rect = m_pImpl->m_rtPosition;
    const int oldWidth = rect.right - rect.left;
    const int oldHeight = rect.bottom - rect.top;
    if (oldWidth == width && oldHeight == height)
        return;
    // The top left corner stays, so the children keep their place on the screen and only their
    // clipping is renewed.
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    m_pImpl->CalcClippingRect();
    m_pImpl->m_SigResize.Call(oldWidth, oldHeight);
    Cascade(false);
}

void CComponent::SetWidth(int width)
{
    SetSize(width, GetHeight());
}

void CComponent::SetHeight(int height)
{
    SetSize(GetWidth(), height);
}

CRectangle CComponent::GetPosition() const
{
    return m_pImpl->m_rtPosition;
}

int CComponent::GetWidth() const
{
    return m_pImpl->m_rtPosition.right - m_pImpl->m_rtPosition.left;
}

int CComponent::GetHeight() const
{
    return m_pImpl->m_rtPosition.bottom - m_pImpl->m_rtPosition.top;
}

CRectangle CComponent::GetClientRect() const
{
    return CRectangle(0, 0, GetWidth(), GetHeight());
}

CRectangle CComponent::GetScreenRect() const
{
    CRectangle rect = m_pImpl->m_rtPosition;
    // Adds up the offsets to the root on each call: a button at 10,5 in a window at 100,50 starts
    // at 110,55. The scale used by Paint is not counted.
    if (const CComponent* parent = m_pImpl->m_pParent) {
        const CRectangle parentRect = parent->GetScreenRect();
        rect.Offset(parentRect.left, parentRect.top);
    }
    return rect;
}

CPos CComponent::ScreenToClient(CPos pos) const
{
    const CRectangle rect = GetScreenRect();
    return CPos(pos.x - rect.left, pos.y - rect.top);
}

// Gives 0 inside, else bits for the sides passed: 1 left, 2 right, 0x10 above, 0x20 below. The
// right and bottom edges are outside, so for a rectangle from 10 to 110 an x of 110 gives 2, and
// 0x12 if the point is above it as well.
int CComponent::PosInRect(int x, int y) const
{
    const CRectangle rect = GetScreenRect();
    int bits = 0;
    if (x < rect.left)
        bits |= 1;
    if (x >= rect.right)
        bits |= 2;
    if (y < rect.top)
        bits |= 0x10;
    if (y >= rect.bottom)
        bits |= 0x20;
    return bits;
}

CRectangle CComponent::GetClippingRect() const
{
    return m_pImpl->m_rtClipping;
}

bool CComponent::IsClipped() const
{
    return m_pImpl->m_bClipping != 0;
}

void CComponent::SetClippingMode(bool clipping)
{
    m_pImpl->m_bClipping = clipping ? 1 : 0;
    const CRectangle rect = m_pImpl->m_rtPosition;
    m_pImpl->CalcClippingRect();
    SetPosition(rect);
}

// ---- state

void CComponent::Show(bool show)
{
    // Read before the flag changes, so hiding a component that is already hidden does not send the
    // hide signal again.
    const bool hidden = !show && m_pImpl->m_bVisible;
    m_pImpl->m_bVisible = show ? 1 : 0;
    // A window closed keeps nothing it would make again when opened.
    if (hidden)
        CallHide();
    if (!show)
        if (SToolTip tip = globalToolTip(this); tip && tip.IsVisible())
            tip->CheckOwnerCompHide();
}

void CComponent::CallHide()
{
    m_pImpl->m_SigHide.Call();
    // Children hidden on their own are skipped with all below them. No visible flag is changed, so
    // showing the parent again brings back the same children.
    for (CComponent* child : m_pImpl->m_listChildren)
        if (child->m_pImpl->m_bVisible)
            child->CallHide();
}

bool CComponent::IsVisible() const
{
    return m_pImpl->m_bVisible != 0;
}

bool CComponent::IsVisibleTruly() const
{
    // One hidden ancestor is enough to make this false, while IsVisible reads the component's own
    // flag alone.
    for (const CComponent* c = this; c; c = c->m_pImpl->m_pParent)
        if (!c->m_pImpl->m_bVisible)
            return false;
    return true;
}

void CComponent::Enable(bool enable)
{
    m_pImpl->m_bEnabled = enable ? 1 : 0;
}

bool CComponent::IsEnabled() const
{
    return m_pImpl->m_bEnabled != 0;
}

void CComponent::Popup(bool popup)
{
    // The flag is kept even without a manager; the destructor uses it to take the component off
    // the manager's popups.
    m_pImpl->m_bPopup = popup ? 1 : 0;
    if (CGUIManager* manager = GetGuiManager()) {
        if (popup)
            manager->AddPopup(this);
        else
            manager->RemovePopup(this);
    }
}

bool CComponent::IsPopup() const
{
    return m_pImpl->m_bPopup != 0;
}

void CComponent::SetRenderTop(bool renderTop)
{
    m_pImpl->m_bRenderTop = renderTop ? 1 : 0;
}

bool CComponent::GetRenderTop() const
{
    return m_pImpl->m_bRenderTop != 0;
}

void CComponent::SetCoversWhatIsUnder(std::function<bool()> covers)
{
    // The function is asked again at each painting, so its answer may change. PaintChildren
    // compares no rectangles: a true answer hides the draws of every sibling below, so give it
    // only when the component really fills the place they share.
    m_pImpl->m_fnCovers = std::move(covers);
}

bool CComponent::CoversWhatIsUnder() const
{
    return m_pImpl->m_fnCovers && m_pImpl->m_fnCovers();
}

void CComponent::SetPriority(unsigned short priority)
{
    if (priority == m_pImpl->m_usPriority)
        return;
    // Set before the component is put back, since its place in the list is found from this value.
    // It lands on top of the new band.
    m_pImpl->m_usPriority = priority;
    if (CComponent* parent = m_pImpl->m_pParent) {
        RemoveFromParentList();
        parent->InsertByPriority(this, false);
    }
}

unsigned short CComponent::GetPriority() const
{
    return m_pImpl->m_usPriority;
}

void CComponent::Raise()
{
    if (CComponent* parent = m_pImpl->m_pParent) {
        RemoveFromParentList();
        // Rises over siblings of equal priority only; those of a higher priority stay above it.
        parent->InsertByPriority(this, false);
    }
}

void CComponent::Lower()
{
    if (CComponent* parent = m_pImpl->m_pParent) {
        RemoveFromParentList();
        // Sinks under siblings of equal priority but stays above those of a lower one.
        parent->InsertByPriority(this, true);
    }
}

void CComponent::SetFocus()
{
    if (CGUIManager* manager = GetGuiManager())
        manager->SetFocus(this);
}

void CComponent::CaptureMouse()
{
    if (CGUIManager* manager = GetGuiManager()) {
        manager->GuiCaptureMouse(this);
        m_pImpl->m_bMouseCaptured = 1;
    }
}

void CComponent::ReleaseMouse()
{
    if (CGUIManager* manager = GetGuiManager()) {
        manager->GuiReleaseMouse();
        // Clears the flag of this component alone, so the release belongs to the one that captured
        // the mouse.
        m_pImpl->m_bMouseCaptured = 0;
    }
}

bool CComponent::IsMouseCaptured() const
{
    return m_pImpl->m_bMouseCaptured != 0;
}

bool CComponent::HasMouseOver() const
{
    // Tests the whole screen rectangle: neither clipping nor a sibling lying over this component
    // is considered.
    return GetScreenRect().PtInRect(CMouse::m_nX, CMouse::m_nY);
}

CComponent* CComponent::GetChildComponentReverseAt(int x, int y)
{
    // Takes a point in this component's client pixels. The first match is the topmost, and a
    // disabled or hidden child lets the point through to the sibling under it.
    for (CComponent* child : m_pImpl->m_listChildren)
        if (child->IsEnabled() && child->IsVisible() && child->m_pImpl->m_rtPosition.PtInRect(x, y))
            return child;
    return nullptr;
}

CComponent* CComponent::GetComponentReverseAt(int x, int y)
{
    CComponent* found = this;
    // Goes down to the deepest hit, turning the point into each child's own pixels: 115,60 in a
    // child at 100,50 becomes 15,10. With no child hit the component itself is returned, even for
    // a point outside it.
    while (CComponent* child = found->GetChildComponentReverseAt(x, y)) {
        x -= child->m_pImpl->m_rtPosition.left;
        y -= child->m_pImpl->m_rtPosition.top;
        found = child;
    }
    return found;
}

void CComponent::SetAlpha(unsigned char alpha, int remember)
{
    if (remember)
        m_pImpl->m_ucAlpha = alpha;
    m_pImpl->m_SigSetAlpha.Call(alpha);
    // The children store the value whatever this component was told to remember.
    for (CComponent* child : m_pImpl->m_listChildren)
        child->SetAlpha(alpha, 1);
}

unsigned char CComponent::GetAlpha() const
{
    return m_pImpl->m_ucAlpha;
}

void CComponent::SetColor(unsigned char red, unsigned char green, unsigned char blue, int remember)
{
    // Packed with red in the low byte: 255, 128, 0 is stored as 0x0080FF.
    if (remember)
        m_pImpl->m_uiColor = unsigned(red) | unsigned(green) << 8 | unsigned(blue) << 16;
    m_pImpl->m_SigSetColor.Call(red, green, blue);
    for (CComponent* child : m_pImpl->m_listChildren)
        child->SetColor(red, green, blue, 1);
}

unsigned int CComponent::GetColor() const
{
    return m_pImpl->m_uiColor;
}

void CComponent::Paint()
{
    // Visibility is not tested here; PaintChildren does that before the call. The component paints
    // itself first, then its children over it.
    if (m_fEscala == 1.0f) {
        m_pImpl->m_SigPaint.Call();
        m_pImpl->m_SigPaintChildren.Call();
        return;
    }
    const CRectangle screen = GetScreenRect();
    // The component's top left corner on the screen is the fixed point of the scale, which holds
    // for its children too. Each push needs its pop, or what is painted afterwards would be scaled
    // as well.
    g_GuiRenderer.PushEscala(float(screen.left), float(screen.top), m_fEscala);
    m_pImpl->m_SigPaint.Call();
    m_pImpl->m_SigPaintChildren.Call();
    g_GuiRenderer.PopEscala();
}

// ---- tooltip text

void CComponent::SetToolTip(const std::wstring& text)
{
    m_pImpl->m_wstrToolTip = text;
    // If the tooltip now belongs to this component, it takes the new text at once instead of at
    // the next mouse enter.
    if (SToolTip tip = globalToolTip(this); tip && tip->IsOwnerComponent(this))
        tip->ShowToolTip(m_pImpl->m_wstrToolTip.c_str(), this, 0);
}

void CComponent::SetToolTip(const std::string& text)
{
    SetToolTip(DecodeGuiText(text));
}

const std::wstring& CComponent::GetToolTip() const
{
    return m_pImpl->m_wstrToolTip;
}

void CComponent::DeleteToolTip()
{
    m_pImpl->m_wstrToolTip.clear();
    hideToolTipOf(this);
}

void CComponent::ShowToolTip(bool show)
{
    SToolTip tip = globalToolTip(this);
    if (!tip)
        return;
    // Unlike a mouse enter, a direct call does not test for an empty text.
    if (show)
        tip->ShowToolTip(m_pImpl->m_wstrToolTip.c_str(), this, 0);
    else if (tip.IsVisible())
        tip->HideToolTip(this);
}

// ---- signals

CSignal_v1<const CComponentOptions&>& CComponent::SigSetOptions()
{
    // The signals live in the implementation object, so a reference taken from these accessors
    // ends with the component.
    return m_pImpl->m_SigSetOptions;
}
CSignal_v0& CComponent::SigPaint()
{
    return m_pImpl->m_SigPaint;
}
CSignal_v0& CComponent::SigHide()
{
    return m_pImpl->m_SigHide;
}
CSignal_v3<CComponent*, CInputDevice*, const CKey&>& CComponent::SigKeyDown()
{
    return m_pImpl->m_SigKeyDown;
}
CSignal_v3<CComponent*, CInputDevice*, const CKey&>& CComponent::SigKeyUp()
{
    return m_pImpl->m_SigKeyUp;
}
CSignal_v3<int, int, int>& CComponent::SigMouseMove()
{
    return m_pImpl->m_SigMouseMove;
}
CSignal_v3<int, short, CPos&>& CComponent::SigMouseWheel()
{
    return m_pImpl->m_SigMouseWheel;
}
CSignal_v1<CComponent*>& CComponent::SigMouseEnter()
{
    return m_pImpl->m_SigMouseEnter;
}
CSignal_v1<CComponent*>& CComponent::SigMouseLeave()
{
    return m_pImpl->m_SigMouseLeave;
}
CSignal_v1<const CKey&>& CComponent::SigMouseDown()
{
    return m_pImpl->m_SigMouseDown;
}
CSignal_v1<const CKey&>& CComponent::SigMouseUp()
{
    return m_pImpl->m_SigMouseUp;
}
CSignal_v2<int, int>& CComponent::SigTracking()
{
    return m_pImpl->m_SigTracking;
}
CSignal_v2<const CKey&, int&>& CComponent::SigDragDropQuery()
{
    return m_pImpl->m_SigDragDropQuery;
}
CSignal_v4<CComponent*, const CKey&, int, bool&>& CComponent::SigDragDropRevote()
{
    return m_pImpl->m_SigDragDropRevote;
}
CSignal_v1<int>& CComponent::SigDragDropNotProc()
{
    return m_pImpl->m_SigDragDropNotProc;
}
CSignal_v0& CComponent::SigGotFocus()
{
    return m_pImpl->m_SigGotFocus;
}
CSignal_v0& CComponent::SigLostFocus()
{
    return m_pImpl->m_SigLostFocus;
}
// The arguments are the old width and height.
CSignal_v2<int, int>& CComponent::SigResize()
{
    return m_pImpl->m_SigResize;
}
// The arguments are the old left and top after SetPosition, but the current ones when only an
// ancestor moved or the parent changed.
CSignal_v2<int, int>& CComponent::SigMove()
{
    return m_pImpl->m_SigMove;
}
CSignal_v2<int&, int&>& CComponent::SigTransformCoords()
{
    return m_pImpl->m_SigTransformCoords;
}
// When the destructor sends this, the component has already left its parent and has no children
// listed, but its state can still be read.
CSignal_v1<CComponent*>& CComponent::SigBeforeRemove()
{
    return m_pImpl->m_SigBeforeRemove;
}
CSignal_v1<CComponent*>& CComponent::SigChildAdd()
{
    return m_pImpl->m_SigChildAdd;
}
// Called once the child is out of the list and its parent pointer is null, both when it moves to
// another parent and when it is destroyed; in the latter case only its base part is left.
CSignal_v1<CComponent*>& CComponent::SigChildRemove()
{
    return m_pImpl->m_SigChildRemove;
}
CSignal_v1<CPos&>& CComponent::SigGetPreferredSize()
{
    return m_pImpl->m_SigGetPreferredSize;
}
CSignal_v1<unsigned char>& CComponent::SigSetAlpha()
{
    return m_pImpl->m_SigSetAlpha;
}
CSignal_v3<unsigned char, unsigned char, unsigned char>& CComponent::SigSetColor()
{
    return m_pImpl->m_SigSetColor;
}
} // namespace gui
