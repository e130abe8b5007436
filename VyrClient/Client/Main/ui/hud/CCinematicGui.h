// The game's cinematic driver: fills the balloon from the game's tables (the
// speaking NPC or monster, a quest text), puts the other dialogs away while a
// cinematic or balloon is up, shows the skip hint, lists who cancelled.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicGui.h"

class CCinematicGui : public CQelPLCinematicGui
{
public:
    CCinematicGui();
    ~CCinematicGui() override;

    void SetCinematicBalloon(void* pData) override;
    void SetCinematicState(CINEMATICSTATE eState) override;
    void SetBalloonState(BALLOONSTATE eState) override;
    void SkipCinematics(unsigned int hSerial) override;
    void SetSkipAble(bool bAllowed);

private:
    // The dialogs come back only when both the view and the balloon have gone.
    void EnterNarration();
    void LeaveNarration();
    void SetSpeaker(unsigned int hSerial, unsigned char byImage);
};
