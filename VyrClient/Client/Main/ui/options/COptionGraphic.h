// The graphics page: the screen resolution, gamma, frame-rate cap, window
// mode and the rendering quality, as a preset that sets the ten detail
// controls at once or as those controls one by one. Its own panel scrolls in
// pixels under its own bar.
#pragma once

#include <array>
#include <vector>

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

struct CPos;
namespace gui {
class CComboBox;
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

    // A screen mode the resolution combo offers.
    struct SVideoMode {
        int width, height, depth;
    };

    bool Create(COptionWindowGui* pOptionWindow) override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
    void OnInit() override;
    void OnReset() override;
    void OnOk() override;
    void OnCancel() override;
    void OnHandleEvents(RWS::CMsg& msg) override;

    void SetComponentResolution(int bReset);
    // Built on first use from the engine's modes, and kept.
    const std::vector<SVideoMode>& GetVideoModeList(int bFullScreen);
    // The index in the current list of the remembered mode (or, reset, the default one); -1 when not listed.
    int GetVideoMode(int bReset);
    void SelectVideoMode(int nWidth, int nHeight, int nDepth);
    void SelectVideoModeWin(int nWidth, int nHeight);
    void SetGammaValue(int nValue);
    void SetPreset(int nPreset);
    void SetFpsToolTip(int nValue);
    void OnListToggled(int bOpen, gui::CComponent* pComponent);
    void OnGammaChanged(int nValue);
    int RestoreHandler();
    void OnFpsSliderMoved(int nValue) { SetFpsToolTip(nValue); }
    void OnOtherDataChanged(int nValue);
    void OnOtherDataToggled(gui::CComponent* pComponent, bool bDown);
    void OnScrollBarChanged(int nValue);
    void OnAbsoluteMouseWheel(int nFlags, short shDelta, CPos& pos);

    gui::CScrollBar* GetGamma() const { return m_pScbGamma; }
    gui::CScrollBar* GetFps() const { return m_pScbFps; }
    gui::CScrollBar* GetPreset() const { return m_pScbPreset; }
    gui::CButton* GetWindowMode() const { return m_pBtnWindowMode; }
    gui::CComboBox* GetResolution() const { return m_pCbbResolution; }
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
    gui::CComboBox* m_pCbbResolution = nullptr;
    std::vector<SVideoMode> m_aModes[2];
    bool m_abModesRead[2] = {false, false};
    bool m_bFullScreen = false;
    SVideoMode m_sCurrent{0, 0, 0};
    void* m_pRestore = nullptr;
    std::array<gui::CScrollBar*, DETAILS> m_apSlider{};
    std::array<gui::CButton*, DETAILS> m_apToggle{};
    std::vector<gui::CSlot> m_vecSlots;
};
