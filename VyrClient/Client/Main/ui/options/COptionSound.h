// The sound page: main, music, effects and environment volumes, heard while
// the sliders move; OK confirms and stores them, leaving the page brings back
// the volumes confirmed last.
#pragma once

#include <array>

#include "VyrClient/Client/Main/ui/options/COptionBase.h"

class COptionSound : public COptionBase
{
public:
    using COptionBase::Show;
    enum eVolume { MAIN, BGM, SE, ENV, VOLUMES };

    bool Create(COptionWindowGui* pOptionWindow) override;
    void OnInit() override { SetComponentVolume(0); }
    void OnReset() override { SetComponentVolume(1); }
    void OnOk() override;
    void OnCancel() override;
    void OnHandleEvents(RWS::CMsg&) override {}

    void SetComponentVolume(int bReset);
    void SetMainVolume(int nValue);
    void SetBGMVolume(int nValue);
    void SetSEVolume(int nValue);
    void SetENVVolume(int nValue);
    void OnMainVolumeChanged(int nValue);
    void OnBGMVolumeChanged(int nValue);
    void OnSEVolumeChanged(int nValue);
    void OnENVVolumeChanged(int nValue);

    gui::CScrollBar* GetSlider(int nVolume) const { return m_apSlider[nVolume]; }
    int GetConfirmed(int nVolume) const { return m_anConfirmed[nVolume]; }

private:
    std::array<gui::CScrollBar*, VOLUMES> m_apSlider{};
    std::array<gui::CSlot, VOLUMES * 2> m_aSlots;
    std::array<int, VOLUMES> m_anConfirmed{};
};
