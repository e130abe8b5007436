// The driver of the cinematic dialog: turns the presentation layer's cinematic
// messages into the letterbox's and the balloon's states and runs their fades
// frame by frame through the dialog's update callback. The game's cinematic
// dialog derives from it and decides what a cancel by another player shows.
#pragma once
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
class CQelPLCinematicObject;

class CQelPLCinematicGui : public RWS::CEventHandler
{
public:
    enum CINEMATICSTATE : int { CINEMATIC_NONE = 0, CINEMATIC_OPENING = 1, CINEMATIC_CLOSING = 2, CINEMATIC_OPEN = 3 };
    enum BALLOONSTATE : int {
        BALLOON_NONE = 0,
        BALLOON_APPEARING = 1,
        BALLOON_DISAPPEARING = 2,
        BALLOON_TEXT_APPEARING = 3,
        BALLOON_SHOWN = 4,
    };

    CQelPLCinematicGui();
    ~CQelPLCinematicGui() override;

    void HandleEvents(RWS::CMsg& msg) override;
    virtual int Create();
    virtual void Destroy();
    virtual int StateUpdate(unsigned int uiElapsedMs);
    virtual void SetCinematicViewShow(int bShow);
    virtual void SetCinematicBalloon(void* pData);
    virtual void SetCinematicFlash(void* pData);
    virtual void SetCinematicState(CINEMATICSTATE eState);
    virtual void SetBalloonState(BALLOONSTATE eState);
    virtual void CinematicDirection();
    virtual void BalloonDirection(float fElapsed);
    // Bit 0: no letterbox; bit 1: no balloon; bit 2: no movie clip.
    virtual int IsStateNone(unsigned int uiFlags);
    virtual void CloseCinematic();
    virtual void OnMouseDown(const CKey& key);
    virtual void SkipCinematics(unsigned int hSerial) = 0;

    CINEMATICSTATE GetCinematicState() const { return m_eCinematicState; }
    BALLOONSTATE GetBalloonState() const { return m_eBalloonState; }

protected:
    // On the update list with this driver's callback; the parts shown as a scene starts them.
    void OpenObject(bool bInitShow = true);
    void CloseObject();

    gui::CSlot m_slotMouseDown;
    CINEMATICSTATE m_eCinematicState = CINEMATIC_NONE;
    BALLOONSTATE m_eBalloonState = BALLOON_NONE;
    float m_fBalloonClock = 0.0f;
    CQelPLCinematicObject* m_pCinematicObject = nullptr;

private:
    void OnMouseDownSlot(const CKey& key) { OnMouseDown(key); }
    bool m_bLinked = false;
};
