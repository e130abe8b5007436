// The simulation layer's process-wide objects, made and ended by
// QelSLApiInit.cpp, and the game clock.
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

#include "VyrClient/Lib/QelSimulation/core/QelClock.h"

#include <algorithm>
#include <chrono>

// Keeps the simulation layer's global pointers, hands them out as they stand, null included, and
// runs the game clock. The clock has two inputs: Update moves the current time on while it is not
// paused, and SetPause_AvatarTime banks the time run so far. The session hook is a set of function
// pointers linked from above, through which the action map is reset.
CTableContainer* g_pTableContainer = nullptr;
CQelDTContainer* g_pDTContainer = nullptr;
CQelNetSender* g_pNetSender = nullptr;
CQelSLPacketGenerator* g_pSLPacketGenerator = nullptr;
CQelPacketLockManager* g_pPacketLocker = nullptr;
CQelClock* g_pGameClock = nullptr;

SDevMasterInfo* g_pDevMasterInfo = nullptr;
CInputActionMap* g_pActionMap = nullptr;

namespace {
SQelSLSessionHook g_sessionHook;
}

unsigned int g_uiSystemMouseClickInterval = 0;
float g_fCurMouseClickInterval = 0.0f;

CTableContainer* API_GetTableContainer()
{
    return g_pTableContainer;
}

CQelNetSender* API_GetSLNetSender()
{
    return g_pNetSender;
}

CQelSLPacketGenerator* API_GetSLPacketGenerator()
{
    return g_pSLPacketGenerator;
}

CQelPacketLockManager* API_GetSLPacketLockManager()
{
    return g_pPacketLocker;
}

CQelClock* API_GetGameClock()
{
    return g_pGameClock;
}

CQelDTContainer* API_GetDTContainter()
{
    return g_pDTContainer;
}

void API_InitDoubleClickInterval()
{
    g_uiSystemMouseClickInterval = 500;
    // About 0.143, inside the range the setter allows.
    g_fCurMouseClickInterval = 1.0f / 7.0f;
}

void API_SetDoubleClickInterval(float interval)
{
    // Out-of-range values are pulled to the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
    g_fCurMouseClickInterval = std::clamp(interval, 0.0f, 1.0f);
}

void API_DestroyDoubleClickInterval() {}

std::uint32_t CQelClock::Tick()
{
    // Set on the first call, so ticks count from then; a steady clock ignores changes to the
    // system time.
    static const auto start = std::chrono::steady_clock::now();
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The first tick is about 3600000 and not 0. The 32-bit millisecond count wraps to 0 after
    // some 49 days.
    return static_cast<std::uint32_t>(since.count()) + 3600000u;
}

void CQelClock::SetPause_AvatarTime(bool pause, std::uint32_t time)
{
    if (pause) {
        // With base 1000 and current 5000 this banks 4000. Moving the base up to the current time
        // makes a second pause add 0.
        m_uiAccumulate += m_uiCurTime - m_uiBaseTime;
        m_uiBaseTime = m_uiCurTime;
        m_bPause = true;
    } else {
        // Both restart at the given time, so the paused span is never counted.
        m_uiBaseTime = m_uiCurTime = time;
        m_bPause = false;
    }
}

void CQelClock::Update(std::uint32_t time)
{
    if (!m_bPause)
        m_uiCurTime = time;
}

SDevMasterInfo* API_GetSLDevMasterInformation()
{
    return g_pDevMasterInfo;
}

void API_LinkSLSessionHook(const SQelSLSessionHook& hook)
{
    // The hook is copied, so the caller's struct need not outlive the call.
    g_sessionHook = hook;
}

void API_ResetActionMap()
{
    // Does nothing before the map is made or when no reset function is linked.
    if (g_pActionMap && g_sessionHook.pfnResetActionMap)
        g_sessionHook.pfnResetActionMap(g_pActionMap);
}

const SQelSLSessionHook& API_GetSLSessionHook()
{
    return g_sessionHook;
}
