// The payload type of every simulation message, from its list line: for the
// senders and the tests that raise through Raise.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#define VYR_SL_EVENT(Name, Registered, Format, Payload)                                                                \
    template <>                                                                                                        \
    struct RWS::SPayloadOf<Name> {                                                                                     \
        using type = Payload;                                                                                          \
    };
#include "VyrClient/Lib/QelSimulation/core/QelSLEventList.h"
#undef VYR_SL_EVENT
