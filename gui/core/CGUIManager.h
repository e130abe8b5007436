// The root of the component tree and the one entry of key and mouse input:
// converts screen pixels to virtual ones, finds the receiving component
// (capture, newest popup, or the one under the point), moves the focus,
// keeps the hover state and drives drag and drop.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"

namespace gui {
class CGUIManager_Generic;

class CGUIManager : public CComponent
{
public:
    explicit CGUIManager(const CRectangle& rect);
    ~CGUIManager() override;

    void OnKeyPress(unsigned int key, unsigned int flags);
    void OnKeyRelease(unsigned int key);
    void OnMouseDown(int button, int x, int y, int value, bool doubleClick);
    void OnMouseUp(int button, int x, int y, int value);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseWheel(int flags, short delta, int x, int y);

    CComponent* GetFocus() const;
    CComponent* GetCapturedMouse() const;
    CComponent* GetMouseOver() const;
    void SetFocus(CComponent* component);
    void GuiCaptureMouse(CComponent* component);
    void GuiReleaseMouse();
    void AddPopup(CComponent* component);
    void RemovePopup(CComponent* component);
    void DisableInput(void* owner);
    void EnableInput(void* owner);
    void Show();

    CSignal_v3<CComponent*, CInputDevice*, const CKey&>& SigCaptureKeyDown();
    CSignal_v3<CComponent*, CInputDevice*, const CKey&>& SigCaptureKeyUp();
    CSignal_v3<int, int, int>& SigCaptureMouseMove();
    CSignal_v1<const CKey&>& SigCaptureMouseUp();
    CSignal_v1<const CKey&>& SigCaptureMouseDown();
    CSignal_v1<const CKey&>& SigCaptureEndMouseDown();
    CSignal_v3<int, short, CPos&>& SigCaptureWheelMove();

private:
    std::unique_ptr<CGUIManager_Generic> m_pManagerImpl;
};
} // namespace gui
