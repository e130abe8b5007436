// Simulation-layer message ids and payloads that the application shell uses.
#pragma once
#include "core/RwsEventId.h"

struct SQelEventScreenShot
{
    const char* chScreenShotName; // the BMP the game camera has just written
};

extern RWS::CEventId g_EventScreenShot;

// Object classes carried by g_EventSobCreate.
enum : unsigned int
{
    SLCLASS_NPC = 3,
    SLCLASS_MONSTER = 4,
    SLCLASS_TRIGGER_OBJECT = 23,
};

struct SQelEventSobCreate
{
    unsigned int hSerialId;
    unsigned int uiClassID;
    // NPC and monster: the creation record, whose first field is the table index.
    const void* pCreateRecord;
    // Trigger object: its table index.
    unsigned int uiTriggerObjectTblidx;
};

struct SQelEventSobDelete
{
    unsigned int hSerialId;
};

struct SQelEventChangeWorldConceptState
{
    unsigned int eWorldConcept;
    int iState; // 1 entered, 3 ended
};

extern RWS::CEventId g_EventSobCreate;
extern RWS::CEventId g_EventSobDelete;
extern RWS::CEventId g_EventChangeWorldConceptState;

// Registers and unregisters the ids above (the simulation layer's start and end).
void API_SLRegisterShellEvents();
void API_SLUnRegisterShellEvents();
