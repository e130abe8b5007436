// The client's trigger log sink: every line to the debug stream as a warning.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSLog.h"

class CClientTSLog : public CQelTSLog
{
public:
    void OnLogEvent(const char* line) override;
};
