// The avatar's stage in the stage-by-stage battle dungeon (0 outside a run).
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsEventHandler.h"

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_QWXJ_MESSAGES(X)                                                                                           \
    X(g_EventChangeWorldConceptState, Linked, RecordOnly, NoUpdate)                                                    \
    X(g_EventBattleDungeonStateUpdate, Linked, RecordOnly, NoUpdate)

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
