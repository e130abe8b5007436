// The node of the retained-mode interface: a rectangle relative to its
// parent, ordered children, state flags and the signals through which
// widgets and dialogs paint and hear input. The component draws nothing.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CInputDevice.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"

namespace gui {
class CComponent_Generic;
class CGUIManager;
class CSurfaceManager;

class CComponent
{
public:
    CComponent(CComponent* parent, CSurfaceManager* surfaceMgr);
    CComponent(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    virtual ~CComponent();
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    virtual void Enable(bool enable);
    virtual void SetClippingMode(bool clipping);
    virtual void TopTabOrder() {}
    virtual long OnWindowProc(HWND__* window, unsigned int message, unsigned long wParam, long lParam) { return 0; }

    // Tree.
    void AddChild(CComponent* child);
    void SetParent(CComponent* parent, int attach);
    bool HasChild(CComponent* component) const;
    CComponent* GetParent() const;
    const std::list<CComponent*>& GetChildren() const;
    CSurfaceManager* GetSurfaceManager() const;
    static CGUIManager* GetGuiManager();
    static void SetGuiManager(CGUIManager* manager);
    void SetPage(const std::string& page);
    void SetID(const std::string& id);
    void SetTabID(int id);
    void TopTabOrder(CComponent* component) {}
    const std::string& GetPage() const;
    const std::string& GetID() const;
    int GetTabID() const;
    const std::string& GetDescription() const;

    // Geometry, relative to the parent unless named otherwise.
    void SetPosition(const CRectangle& rect);
    void SetPosition(int x, int y);
    void SetSize(int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);
    CRectangle GetPosition() const;
    int GetWidth() const;
    int GetHeight() const;
    CRectangle GetClientRect() const;
    CRectangle GetScreenRect() const;
    CPos ScreenToClient(CPos pos) const;
    int PosInRect(int x, int y) const;
    CRectangle GetClippingRect() const;
    bool IsClipped() const;

    // State.
    void Show(bool show);
    bool IsVisible() const;
    bool IsVisibleTruly() const;
    bool IsEnabled() const;
    void Popup(bool popup);
    bool IsPopup() const;
    void SetRenderTop(bool renderTop);
    bool GetRenderTop() const;
    // A window whose picture hides everything under it while covers() says so (a loading page wholly opaque over
    // the screen): what its parent paints before it is then drawn as hidden draws, whose new pipelines the
    // renderer builds a share a frame. Asked as the parent paints, so a page fading out lets them show at once.
    void SetCoversWhatIsUnder(std::function<bool()> covers);
    bool CoversWhatIsUnder() const;
    void SetPriority(unsigned short priority);
    unsigned short GetPriority() const;
    void Raise();
    void Lower();
    void SetFocus();
    void CaptureMouse();
    void ReleaseMouse();
    bool IsMouseCaptured() const;
    bool HasMouseOver() const;
    CComponent* GetComponentReverseAt(int x, int y);
    CComponent* GetChildComponentReverseAt(int x, int y);
    void SetAlpha(unsigned char alpha, int remember);
    unsigned char GetAlpha() const;
    void SetColor(unsigned char red, unsigned char green, unsigned char blue, int remember);
    unsigned int GetColor() const;
    void Paint();
    void FindPreferredSize() {}

    // Tooltip text.
    void SetToolTip(const std::wstring& text);
    void SetToolTip(const std::string& text);
    const std::wstring& GetToolTip() const;
    void DeleteToolTip();
    void ShowToolTip(bool show);

    // Signals.
    CSignal_v1<const CComponentOptions&>& SigSetOptions();
    CSignal_v0& SigPaint();
    // Called on every component of a subtree whose top has just been hidden: what it draws with and can make
    // again at its next drawing may go.
    CSignal_v0& SigHide();
    CSignal_v3<CComponent*, CInputDevice*, const CKey&>& SigKeyDown();
    CSignal_v3<CComponent*, CInputDevice*, const CKey&>& SigKeyUp();
    CSignal_v3<int, int, int>& SigMouseMove();
    CSignal_v3<int, short, CPos&>& SigMouseWheel();
    CSignal_v1<CComponent*>& SigMouseEnter();
    CSignal_v1<CComponent*>& SigMouseLeave();
    CSignal_v1<const CKey&>& SigMouseDown();
    CSignal_v1<const CKey&>& SigMouseUp();
    CSignal_v2<int, int>& SigTracking();
    CSignal_v2<const CKey&, int&>& SigDragDropQuery();
    CSignal_v4<CComponent*, const CKey&, int, bool&>& SigDragDropRevote();
    CSignal_v1<int>& SigDragDropNotProc();
    CSignal_v0& SigGotFocus();
    CSignal_v0& SigLostFocus();
    CSignal_v2<int, int>& SigResize();
    CSignal_v2<int, int>& SigMove();
    CSignal_v2<int&, int&>& SigTransformCoords();
    CSignal_v1<CComponent*>& SigBeforeRemove();
    CSignal_v1<CComponent*>& SigChildAdd();
    CSignal_v1<CComponent*>& SigChildRemove();
    CSignal_v1<CPos&>& SigGetPreferredSize();
    CSignal_v1<unsigned char>& SigSetAlpha();
    CSignal_v3<unsigned char, unsigned char, unsigned char>& SigSetColor();

    // The drawing and hit-test scale of this window's subtree.
    float m_fEscala = 1.0f;

private:
    friend class CComponent_Generic;
    void InsertByPriority(CComponent* child, bool bottomOfBand);
    // AddChild without its checks, for a child known to be in no tree.
    void AttachChild(CComponent* child);
    void RemoveFromParentList();
    void Cascade(bool moved);
    void CallHide();

    std::unique_ptr<CComponent_Generic> m_pImpl;
};
} // namespace gui
