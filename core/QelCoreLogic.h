// The core logic: turns each frame into the update-tick message.
#pragma once

#include "core/RwsMsg.h"

class CQelCoreLogic
{
public:
    bool Create();
    void Destroy();
    void Update(float elapsed);

    void SetUpdate(bool update) { m_bUpdate = update ? 1 : 0; }

private:
    unsigned char m_bUpdate = 1;
    float m_fElapsedTime = 0.0f;
};

extern CQelCoreLogic* g_pCoreLogic;
extern RWS::CMsg g_MsgTick;
