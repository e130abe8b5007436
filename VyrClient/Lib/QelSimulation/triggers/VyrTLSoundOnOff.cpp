/*
 * Fades channel groups 0 to 12 on entry and finishes at once, without waiting out the 2000 ms
 * fade-in.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSoundOnOff.h"

#include "sound/QelSoundManager.h"

void CVyrTLSoundOnOff::Enter()
{
    if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
        for (int group = 0; group < kChannelGroups; ++group) {
            if (m_bOn)
                sound->FadeIn(group, 1.0f, 2000);
            else
                sound->FadeOut(group, 0.0f, 0);
        }
    m_bFinish = true;
}
