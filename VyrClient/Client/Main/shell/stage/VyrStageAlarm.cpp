// The stages' alarms and connection box.
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"

#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/QelLog.h"

namespace vyrstagealarm_detail {
// Passes the stages' notices on: alarms leave as system messages, null or empty keys being
// dropped, while the connecting box goes through a linked function pointer. With no pointer
// linked, the box's text goes out as an ordinary alarm, without the countdown.
void (*g_show)(const char*, float) = nullptr;
} // namespace vyrstagealarm_detail

void Vyr_StageAlarm(const char* key, int table)
{
    if (key && *key)
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key, table);
}

void Vyr_StageConnectingBox(float seconds)
{
    if (vyrstagealarm_detail::g_show)
        vyrstagealarm_detail::g_show("DST_SERVER_CONNECTING", seconds);
    else
        Vyr_StageAlarm("DST_SERVER_CONNECTING");
}

void Vyr_StageDeleteNetConnectBox()
{
    Vyr_DeleteNetConnectBox();
}

void Vyr_LinkStageMsgBox(void (*show)(const char* key, float seconds))
{
    vyrstagealarm_detail::g_show = show;
}
