// The knock-down shake gauge (dialog 32): shaking the cursor left and right
// fills it, quicker changes of direction fill it more; full, and four seconds
// after the knock-down, the client asks the server to let the avatar get up.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CComponent;
class CFlash;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CInterfaceShakeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CInterfaceShakeGui(const char* name);
    ~CInterfaceShakeGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    int GetTrackValue() const { return m_iTrackValue; }
    int GetTrackMax() const { return m_iTrackMax; }
    bool IsComplete() const { return m_bComplete != 0; }

private:
    gui::CProgressBar* m_pTrack = nullptr;
    gui::CComponent* m_pTrackBack = nullptr;
    gui::CFlash* m_pMouseBack = nullptr;
    gui::CStaticBox* m_pMouse = nullptr;
    int m_iTrackMin = 0;
    int m_iTrackMax = 0;
    int m_iOldX = 0;
    int m_iMouseX = 0;
    int m_iMovement = 0;
    int m_iTrackValue = 0;
    int m_iDirection = 0; // 0: a move to the left counts next; 1: to the right
    int m_bComplete = 0;
    float m_fElapsed = 0.0f;      // since opening
    float m_fLastMoveTime = 0.0f; // since the last counted move
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
