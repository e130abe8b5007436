// Registers and unregisters the presentation layer's messages; links to none.
#pragma once

#include <span>

#include "core/RwsEventHandler.h"

struct SQelPLEventEntry {
    RWS::CEventId* pId;
    const char* pszId;
    const char* pszName;
    const char* pszFormat;
};

class CQelPLEventHandler : public RWS::CEventHandler
{
public:
    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
};

std::span<const SQelPLEventEntry> Helper_GetPLEventEntries();
