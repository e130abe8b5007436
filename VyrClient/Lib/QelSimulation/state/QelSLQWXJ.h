// The avatar's stage in the stage-by-stage battle dungeon (0 outside a run).
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelQWXJ : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    unsigned char GetStage() const { return m_byStage; }

private:
    unsigned char m_byStage = 0;
};
