/*
 * Counts a caution down on an interval timer and has the owning dialog show the new remaining time
 * at each tick.
 */
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyContinuance.h"

#include <span>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyGui.h"
#include "shared/text/VyrTextFormat.h"

CCautionNotifyContinuance::CCautionNotifyContinuance(CCautionNotifyGui* pOwner, const std::string& key, float fSeconds,
                                                     float fInterval)
    : m_strKey(key), m_fSecondsLeft(fSeconds), m_pOwner(pOwner)
{
    // The callback holds this object's address, so the object must not be copied or moved once
    // built.
    m_Timer.LinkIntervalTimer([this](float interval) { OnIntervalTimer(interval); }, fInterval);
}

void CCautionNotifyContinuance::OnIntervalTimer(float fInterval)
{
    // The time is lowered before it is shown: from 10 seconds, a tick of 1 displays 9. The cast
    // drops any fraction.
    m_fSecondsLeft -= fInterval;
    const SVyrFormatArg args[] = {static_cast<int>(m_fSecondsLeft)};
    std::wstring text;
    VyrFormatText(CDisplayStringManager::GetInstance()->GetString(m_strKey), args, text, {.uiMaxLength = 255});
    m_pOwner->ShowCautionNotify(1, m_strKey, text.c_str());
}
