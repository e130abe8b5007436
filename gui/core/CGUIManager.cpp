// Input routing of the GUI manager.
#include "gui/core/CGUIManager.h"

#include <algorithm>
#include <cmath>

#include "gui/core/CGUIManager_Generic.h"
#include "gui/core/CMouse.h"
#include "gui/core/UiScale.h"

namespace gui {
namespace {
// Turns raw key and mouse input into signals on the component that should receive it. A mouse
// event is converted to virtual pixels, announced to the capture signals, and then sent to the
// target that FindTarget picks, in that target's client coordinates. Handlers may remove
// components in the middle of an event, so the shared pointers in CGUIManager_Generic are cleared
// by OnBeforeRemove and tested again between calls. A press remembers the drag source, moves may
// start the drag, and the release offers the drop and resets the drag state.
CKey MouseKey(int button, int value, int state, int x, int y)
{
    CKey key;
    // Button values other than 1 and 2 become id 0, the one id that OnMouseDown and OnMouseUp use
    // for dragging.
    key.m_nID = button == 1 ? 1 : button == 2 ? 2 : 0;
    key.m_nCode = value;
    key.m_nState = state;
    key.m_fX = float(x);
    key.m_fY = float(y);
    return key;
}

// Works on a copy, so the caller's key keeps its coordinates for the capture signals that fire
// later.
CKey ClientKey(const CKey& key, const CComponent* target, int x, int y)
{
    const CPos client = target->ScreenToClient(CPos(x, y));
    CKey copy = key;
    copy.m_fX = float(client.x);
    copy.m_fY = float(client.y);
    return copy;
}

// Undoes a scale around origin: with origin 100 and scale 2, 150 becomes 125. Floor matters left
// of the origin: 99 gives -0.5, floored to -1, so the result stays 99. Truncation would give 100
// and place the point inside the window.
int ScaleInto(int c, int origin, float scale)
{
    return origin + int(std::floor(float(c - origin) / scale));
}
} // namespace

CGUIManager_Generic::CGUIManager_Generic(CGUIManager* root) : m_pRoot(root), m_pFocus(root) {}

// Runs through SigBeforeRemove and drops the pointers to a component that is going away. Focus
// falls back to the root instead of null, because the key and wheel code uses m_pFocus without a
// test.
void CGUIManager_Generic::OnBeforeRemove(CComponent* component)
{
    if (component == m_pFocus && component != m_pRoot) {
        component->SigLostFocus().Call();
        m_pFocus = m_pRoot;
    }
    if (component == m_pCapturedMouse)
        m_pCapturedMouse = nullptr;
    if (component == m_pMouseOver)
        m_pMouseOver = nullptr;
    if (component == m_pDragSource)
        m_pDragSource = nullptr;
    // This is how a dispatch in progress learns that its target was removed by a handler.
    if (component == m_pEventTarget)
        m_pEventTarget = nullptr;
}

// Finds the direct child of the root whose scale applies and maps the point into its unscaled
// layout. Without such a window, or at scale 1, the point stays as it is.
void CGUIManager_Generic::PuntoVentanaEscalada(int& x, int& y) const
{
    const CComponent* window = nullptr;
    if (m_pCapturedMouse) {
        // With the mouse captured, the window is the captured component's ancestor directly under
        // the root, even when the point lies outside it.
        for (const CComponent* c = m_pCapturedMouse; c; c = c->GetParent())
            if (c->GetParent() == m_pRoot) {
                window = c;
                break;
            }
    } else {
        for (const CComponent* child : m_pRoot->GetChildren()) {
            if (!child->IsVisible() || !child->IsEnabled())
                continue;
            const CRectangle rect = child->GetScreenRect();
            const float scale = child->m_fEscala;
            // Each child is tested with the point mapped by its own scale, since its rectangle is
            // compared in unscaled size.
            const int mx = scale != 1.0f ? ScaleInto(x, rect.left, scale) : x;
            const int my = scale != 1.0f ? ScaleInto(y, rect.top, scale) : y;
            if (rect.PtInRect(mx, my)) {
                window = child;
                break;
            }
        }
    }
    if (!window || window->m_fEscala == 1.0f)
        return;
    const CRectangle rect = window->GetScreenRect();
    x = ScaleInto(x, rect.left, window->m_fEscala);
    y = ScaleInto(y, rect.top, window->m_fEscala);
}

// The interface scale is undone first because window rectangles are compared in virtual pixels.
// Apply this once per raw point; a second pass would scale it again.
void CGUIManager_Generic::ConvertPoint(int& x, int& y) const
{
    if (escala_ui::Escala() != 1.0f) {
        x = escala_ui::InversaPixel(x);
        y = escala_ui::InversaPixel(y);
    }
    PuntoVentanaEscalada(x, y);
}

// Capture wins over popups, and popups over the tree. While a popup is listed, only the newest one
// is searched, which is the last because AddPopup appends.
CComponent* CGUIManager_Generic::FindTarget(int x, int y)
{
    if (m_pCapturedMouse)
        return m_pCapturedMouse;
    if (!m_listPopup.empty()) {
        CComponent* popup = m_listPopup.back();
        const CRectangle rect = popup->GetScreenRect();
        return popup->GetComponentReverseAt(x - rect.left, y - rect.top);
    }
    const CRectangle rect = m_pRoot->GetPosition();
    return m_pRoot->GetComponentReverseAt(x - rect.left, y - rect.top);
}

void CGUIManager_Generic::MoveFocus(CComponent* target)
{
    if (target == m_pFocus)
        return;
    CComponent* old = m_pFocus;
    // Serves as a removal check: if the SigLostFocus handler removes the target, OnBeforeRemove
    // sets this to null and the focus is not moved to it.
    m_pEventTarget = target;
    old->SigLostFocus().Call();
    if (!m_pEventTarget)
        return;
    // Set before the signal, so a handler that asks for the focus already sees the new component.
    m_pFocus = target;
    target->SigGotFocus().Call();
}

void CGUIManager_Generic::RouteMove(int flags, int x, int y)
{
    ConvertPoint(x, y);
    if (m_pDragSource && (flags & 1) && !m_bDragStarted) {
        const int dx = x - m_nDownX;
        const int dy = y - m_nDownY;
        // The squared distance avoids a root: a move of (10, 10) gives 200 and starts the drag,
        // while (14, 0) gives 196 and does not.
        if (dx * dx + dy * dy >= 200) {
            // The query carries the point of the press, not the current one, so the source can
            // tell what was grabbed.
            CKey key = ClientKey(MouseKey(0, 0, 1, m_nDownX, m_nDownY), m_pDragSource, m_nDownX, m_nDownY);
            m_pDragSource->SigDragDropQuery().Call(key, m_nDragData);
            // Limits the query to one per press; OnMouseUp clears it.
            m_bDragStarted = 1;
        }
    }
    CMouse::m_nX = x;
    CMouse::m_nY = y;
    m_pRoot->SigTransformCoords().Call(x, y);
    m_SigCaptureMouseMove.Call(flags, x, y);
    CComponent* target = FindTarget(x, y);
    const CRectangle rect = target->GetScreenRect();
    // A captured target also receives moves from outside its rectangle, but then it does not count
    // as hovered. The right and bottom edges are exclusive: for left 100 and width 50, x = 149 is
    // inside and 150 is not.
    CComponent* hover =
        (x - rect.left >= 0 && x - rect.left < rect.GetWidth() && y - rect.top >= 0 && y - rect.top < rect.GetHeight())
            ? target
            : nullptr;
    m_pEventTarget = target;
    if (hover != m_pMouseOver) {
        if (CComponent* old = m_pMouseOver) {
            // Cleared before the call, so the leave handler no longer finds the old component as
            // hovered.
            m_pMouseOver = nullptr;
            old->SigMouseLeave().Call(old);
        }
        // The leave handler may have removed the target. As hover is either the target or null,
        // this one test covers both.
        if (hover && m_pEventTarget) {
            m_pMouseOver = hover;
            hover->SigMouseEnter().Call(hover);
        }
    }
    if (!m_pEventTarget)
        return;
    const CPos client = target->ScreenToClient(CPos(x, y));
    target->SigMouseMove().Call(flags, client.x, client.y);
    m_pEventTarget = nullptr;
}

// ---- the manager

CGUIManager::CGUIManager(const CRectangle& rect)
    : CComponent(rect, nullptr, nullptr), m_pManagerImpl(std::make_unique<CGUIManager_Generic>(this))
{
    SetGuiManager(this);
    // Connects removals to OnBeforeRemove; without it the focus, capture, hover and drag pointers
    // could outlive their components.
    m_pManagerImpl->m_slotBeforeRemove =
        SigBeforeRemove().Connect(m_pManagerImpl.get(), &CGUIManager_Generic::OnBeforeRemove);
}

CGUIManager::~CGUIManager()
{
    // Components that outlive the manager must not reach it.
    if (GetGuiManager() == this)
        SetGuiManager(nullptr);
    m_pManagerImpl.reset();
}

// The focused component hears the key before the capture listeners, the reverse of the mouse
// order. If its handler moves the focus, the listeners are given the new one. A disabled focus is
// skipped, but the listeners still hear the key.
void CGUIManager::OnKeyPress(unsigned int key, unsigned int flags)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (impl.IsBlocked())
        return;
    CKey record;
    record.m_nID = int(flags);
    record.m_nCode = int(key);
    record.m_nState = 1;
    CInputDevice device;
    device.m_nKind = CInputDevice::KIND_KEYBOARD;
    if (impl.m_pFocus->IsEnabled())
        impl.m_pFocus->SigKeyDown().Call(impl.m_pFocus, &device, record);
    impl.m_SigCaptureKeyDown.Call(impl.m_pFocus, &device, record);
}

void CGUIManager::OnKeyRelease(unsigned int key)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (impl.IsBlocked())
        return;
    CKey record;
    record.m_nCode = int(key);
    // State 3 marks a release, as in OnMouseUp; 1 is a press and 2 a double click.
    record.m_nState = 3;
    CInputDevice device;
    device.m_nKind = CInputDevice::KIND_KEYBOARD;
    if (impl.m_pFocus->IsEnabled())
        impl.m_pFocus->SigKeyUp().Call(impl.m_pFocus, &device, record);
    impl.m_SigCaptureKeyUp.Call(impl.m_pFocus, &device, record);
}

void CGUIManager::OnMouseMove(int flags, int x, int y)
{
    if (m_pManagerImpl->IsBlocked())
        return;
    m_pManagerImpl->RouteMove(flags, x, y);
}

void CGUIManager::OnMouseDown(int button, int x, int y, int value, bool doubleClick)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (impl.IsBlocked())
        return;
    // Brings the hover state up to date at the point of the press. RouteMove converts its own
    // copies, so x and y are still raw afterwards, and flags of 0 keep it from starting a drag.
    if (!impl.m_pCapturedMouse)
        impl.RouteMove(0, x, y);
    impl.ConvertPoint(x, y);
    const CKey key = MouseKey(button, value, doubleClick ? 2 : 1, x, y);
    SigTransformCoords().Call(x, y);
    impl.m_SigCaptureMouseDown.Call(key);
    CComponent* target = impl.FindTarget(x, y);
    impl.MoveFocus(target);
    // Set again because MoveFocus returns early, without setting it, when the target already has
    // the focus.
    impl.m_pEventTarget = target;
    if (impl.m_pEventTarget)
        target->SigMouseDown().Call(ClientKey(key, target, x, y));
    // If the press handler removed the target, it must become neither drag source nor be raised in
    // the tab order.
    if (impl.m_pEventTarget) {
        if (key.m_nID == 0) {
            impl.m_nDownX = x;
            impl.m_nDownY = y;
            impl.m_pDragSource = target;
        }
        target->TopTabOrder();
    }
    impl.m_pEventTarget = nullptr;
    impl.m_SigCaptureEndMouseDown.Call(key);
}

void CGUIManager::OnMouseUp(int button, int x, int y, int value)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (impl.IsBlocked())
        return;
    impl.ConvertPoint(x, y);
    const CKey key = MouseKey(button, value, 3, x, y);
    SigTransformCoords().Call(x, y);
    impl.m_SigCaptureMouseUp.Call(key);
    CComponent* target = impl.FindTarget(x, y);
    // Unlike a press, a release leaves the focus where it is.
    impl.m_pEventTarget = target;
    const CKey client = ClientKey(key, target, x, y);
    target->SigMouseUp().Call(client);
    if (key.m_nID == 0 && impl.m_pDragSource && impl.m_pEventTarget) {
        bool handled = false;
        target->SigDragDropRevote().Call(impl.m_pDragSource, client, impl.m_nDragData, handled);
        // The source is tested again because the drop handler may have removed it. It is told of
        // the failure only if no handler set handled.
        if (!handled && impl.m_pDragSource)
            impl.m_pDragSource->SigDragDropNotProc().Call(impl.m_nDragData);
    }
    impl.m_pEventTarget = nullptr;
    // A release of any button ends the drag, not just the one that began it.
    impl.m_bDragStarted = 0;
    impl.m_pDragSource = nullptr;
    impl.m_nDragData = 0;
}

void CGUIManager::OnMouseWheel(int flags, short delta, int x, int y)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (impl.IsBlocked())
        return;
    impl.ConvertPoint(x, y);
    // Copied before SigTransformCoords, so wheel listeners get the converted point as it was
    // before that signal.
    CPos screen(x, y);
    SigTransformCoords().Call(x, y);
    impl.m_SigCaptureWheelMove.Call(flags, delta, screen);
    CComponent* target = impl.FindTarget(x, y);
    impl.MoveFocus(target);
    CPos client = impl.m_pFocus->ScreenToClient(CPos(x, y));
    // Goes to the focus and not to target, since target may have been removed while the focus was
    // moving.
    impl.m_pFocus->SigMouseWheel().Call(flags, delta, client);
}

CComponent* CGUIManager::GetFocus() const
{
    return m_pManagerImpl->m_pFocus;
}

CComponent* CGUIManager::GetCapturedMouse() const
{
    return m_pManagerImpl->m_pCapturedMouse;
}

CComponent* CGUIManager::GetMouseOver() const
{
    return m_pManagerImpl->m_pMouseOver;
}

// Null gives the focus to the manager itself, which keeps m_pFocus non-null.
void CGUIManager::SetFocus(CComponent* component)
{
    CGUIManager_Generic& impl = *m_pManagerImpl;
    if (!component)
        component = this;
    if (component == impl.m_pFocus)
        return;
    impl.m_pFocus->SigLostFocus().Call();
    impl.m_pFocus = component;
    component->SigGotFocus().Call();
}

// There is a single capture slot: a second call replaces the first, and null has the same effect
// as GuiReleaseMouse.
void CGUIManager::GuiCaptureMouse(CComponent* component)
{
    m_pManagerImpl->m_pCapturedMouse = component;
}

void CGUIManager::GuiReleaseMouse()
{
    m_pManagerImpl->m_pCapturedMouse = nullptr;
}

// Null and duplicates are ignored. Adding a listed popup again does not make it the newest; remove
// it first for that.
void CGUIManager::AddPopup(CComponent* component)
{
    auto& list = m_pManagerImpl->m_listPopup;
    if (component && std::find(list.begin(), list.end(), component) == list.end())
        list.push_back(component);
}

void CGUIManager::RemovePopup(CComponent* component)
{
    m_pManagerImpl->m_listPopup.remove(component);
}

// Counts per owner, starting from zero: an owner that disables twice must enable twice.
void CGUIManager::DisableInput(void* owner)
{
    ++m_pManagerImpl->m_mapDisableInput[owner];
}

void CGUIManager::EnableInput(void* owner)
{
    auto& map = m_pManagerImpl->m_mapDisableInput;
    auto it = map.find(owner);
    // An owner without an entry is ignored, so an extra call cannot drive a count below zero or
    // undo another owner's block.
    if (it != map.end() && --it->second <= 0)
        map.erase(it);
}

void CGUIManager::Show()
{
    Paint();
}

// These getters return references into the implementation object, valid only while the manager
// lives. Apart from SigCaptureEndMouseDown, the mouse signals fire before FindTarget, so a
// listener that changes the capture or the popups affects the same event.
CSignal_v3<CComponent*, CInputDevice*, const CKey&>& CGUIManager::SigCaptureKeyDown()
{
    return m_pManagerImpl->m_SigCaptureKeyDown;
}
CSignal_v3<CComponent*, CInputDevice*, const CKey&>& CGUIManager::SigCaptureKeyUp()
{
    return m_pManagerImpl->m_SigCaptureKeyUp;
}
CSignal_v3<int, int, int>& CGUIManager::SigCaptureMouseMove()
{
    return m_pManagerImpl->m_SigCaptureMouseMove;
}
CSignal_v1<const CKey&>& CGUIManager::SigCaptureMouseUp()
{
    return m_pManagerImpl->m_SigCaptureMouseUp;
}
CSignal_v1<const CKey&>& CGUIManager::SigCaptureMouseDown()
{
    return m_pManagerImpl->m_SigCaptureMouseDown;
}
CSignal_v1<const CKey&>& CGUIManager::SigCaptureEndMouseDown()
{
    return m_pManagerImpl->m_SigCaptureEndMouseDown;
}
CSignal_v3<int, short, CPos&>& CGUIManager::SigCaptureWheelMove()
{
    return m_pManagerImpl->m_SigCaptureWheelMove;
}
} // namespace gui
