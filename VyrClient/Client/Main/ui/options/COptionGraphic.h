// The graphics page: gamma, frame-rate cap, window mode and the rendering
// quality, as a preset that sets the ten detail controls at once or as those
// controls one by one. Its own panel scrolls in pixels under its own bar.
#pragma once

#include <array>
#include <vector>

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

struct CPos;
namespace gui {
class CDialog;
class CStaticBox;
} // namespace gui

class COptionGraphic : public COptionBase
{
public:
    using COptionBase::Show;
    // The detail controls in the order of the preset table.
    enum eDetail {
        TERRAIN,
        OBJECT,
        TERRAIN_SHADOW,
        WATER,
        CHARACTER_SHADOW,
        MAGIC,
        HDR,
        OUTLINE,
        WEATHER,
        TEXTURE,
        DETAILS
    };

    bool Create(COptionWindowGui* pOptionWindow) override;
    void Destroy() override { m_vecSlots.clear(); }
    void Show() override;
    void Hide() override;
    void OnInit() override;
    void OnReset() override;
    void OnOk() override;
    void OnCancel() override;
    void OnHandleEvents(RWS::CMsg& msg) override;

    void SetGammaValue(int nValue);
    void SetPreset(int nPreset);
    void SetFpsToolTip(int nValue);
    void OnGammaChanged(int) {}
    void OnFpsSliderMoved(int nValue) { SetFpsToolTip(nValue); }
    void OnOtherDataChanged(int nValue);
    void OnOtherDataToggled(gui::CComponent* pComponent, bool bDown);
    void OnScrollBarChanged(int nValue);
    void OnAbsoluteMouseWheel(int nFlags, short shDelta, CPos& pos);

    gui::CScrollBar* GetGamma() const { return m_pScbGamma; }
    gui::CScrollBar* GetFps() const { return m_pScbFps; }
    gui::CScrollBar* GetPreset() const { return m_pScbPreset; }
    gui::CButton* GetWindowMode() const { return m_pBtnWindowMode; }
    // A detail control's value: a slider's, or 1 for a pressed toggle.
    int GetDetail(int nDetail) const;

private:
    void SetDetail(int nDetail, int nValue);
    void EnableGamma(bool bFullScreen);

    gui::CDialog* m_pDlgGraphic = nullptr;
    gui::CDialog* m_pDlgGraphicList = nullptr;
    gui::CScrollBar* m_pScbGraphicScroll = nullptr;
    gui::CStaticBox* m_pStbGammaTitle = nullptr;
    gui::CScrollBar* m_pScbGamma = nullptr;
    gui::CScrollBar* m_pScbFps = nullptr;
    gui::CScrollBar* m_pScbPreset = nullptr;
    gui::CButton* m_pBtnWindowMode = nullptr;
    std::array<gui::CScrollBar*, DETAILS> m_apSlider{};
    std::array<gui::CButton*, DETAILS> m_apToggle{};
    std::vector<gui::CSlot> m_vecSlots;
};
