// A caution shown again at each tick with the seconds it has left.
#pragma once
#include <string>

#include "VyrClient/Client/Main/ui/hud/notify/CNotifyTimer.h"

class CCautionNotifyGui;

class CCautionNotifyContinuance
{
public:
    CCautionNotifyContinuance(CCautionNotifyGui* pOwner, const std::string& key, float fSeconds, float fInterval);

    void Update(float fElapsed) { m_Timer.Update(fElapsed); }
    void OnIntervalTimer(float fInterval);
    const std::string& GetKey() const { return m_strKey; }
    float GetSecondsLeft() const { return m_fSecondsLeft; }

private:
    std::string m_strKey;
    float m_fSecondsLeft;
    CCautionNotifyGui* m_pOwner;
    CNotifyTimer m_Timer;
};
