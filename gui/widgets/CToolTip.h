// The one tooltip of the interface: framed text shown at the pointer for the component
// under it, hidden when that component leaves, hides or is destroyed.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CToolTipHost.h"

namespace gui {
class CStaticBox;
class CToolTip_Generic;

class CToolTip : public CComponent, public CToolTipHost
{
public:
    CToolTip(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    ~CToolTip() override;
    unsigned int GetStyle() const { return m_uiStyle; }

    void ShowToolTip(const wchar_t* text, CComponent* owner, unsigned int unused) override;
    void HideToolTip(CComponent* component) override;
    void CheckOwnerCompHide() override;
    bool IsOwnerComponent(CComponent* component) const override;
    void Show(bool show);
    CStaticBox* GetTextBox() const { return m_pStaticBox; }
    // How opaque its frame's middle is drawn, under its text; 0 with no frame.
    unsigned char GetFrameAlpha() const;

private:
    void OnSetOptions(const CComponentOptions& options);

    unsigned int m_uiStyle;
    CSlot m_slotSetOptions;
    CStaticBox* m_pStaticBox = nullptr;
    std::unique_ptr<CToolTip_Generic> m_pImpl;
};
} // namespace gui
