// A tutorial step that lasts a time: it counts its seconds down every frame
// and has finished at or below zero.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

class CVyrTLTimedEntity : public CVyrTLEntity
{
public:
    void Update(float elapsed) override
    {
        m_fRemain -= elapsed;
        if (m_fRemain <= 0.0f)
            m_bFinish = true;
    }
    float GetRemainTime() const { return m_fRemain; }

protected:
    // Fades and colour changes run 0.1 s past the script's time.
    static float FadeTime(float seconds) { return seconds + 0.1f; }
    float m_fRemain = 0.0f;
};
