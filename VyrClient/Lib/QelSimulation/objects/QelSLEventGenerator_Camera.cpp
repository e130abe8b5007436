// The camera senders that name an object: the serial becomes the object
// itself, which only the object layer can look up.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

using qelsl_detail::Send;

void CQelSLEventGenerator::CameraShake(std::uint32_t serial, std::int32_t flag)
{
    SQelEventCameraShake payload{CQelSobManager::Find(serial), flag};
    Send(g_EventCameraShake, payload);
}

void CQelSLEventGenerator::CameraDash(std::uint32_t serial, float speed, RwV3d dest)
{
    SQelEventCameraDash payload{CQelSobManager::Find(serial), speed, dest};
    Send(g_EventCameraDash, payload);
}

void CQelSLEventGenerator::CameraNpc(std::uint32_t serial)
{
    SQelEventCameraNpc payload{CQelSobManager::Find(serial)};
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetNpcFacingHandle(serial);
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharTargetFacing(serial, true);
    Send(g_EventCameraNpc, payload);
}

void CQelSLEventGenerator::CameraWGM(std::uint32_t serial)
{
    SQelEventCameraWGM payload{CQelSobManager::Find(serial)};
    Send(g_EventCameraWGM, payload);
}

void CQelSLEventGenerator::CameraTimeMachine(std::uint32_t serial)
{
    SQelEventCameraTimeMachine payload{CQelSobManager::Find(serial)};
    Send(g_EventCameraTimeMachine, payload);
}

void CQelSLEventGenerator::CameraExplosion(std::uint32_t serial, std::uint32_t id)
{
    SQelEventCameraExplosion payload{CQelSobManager::Find(serial), id};
    Send(g_EventCameraExplosion, payload);
}

void CQelSLEventGenerator::CameraTimeMachineArrive(std::int32_t start, std::uint32_t serial)
{
    SQelEventCameraTimeMachineArrive payload{start, CQelSobManager::Find(serial)};
    Send(g_EventCameraTimeMachineArrive, payload);
}
