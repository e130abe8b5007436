/*
 * Holds what the moving behaviours of a character have in common. Path nodes go into a fixed ring
 * and come out oldest first, without any allocation. Move corrections take another way:
 * HandleEvents appends them to a queue in the actor's behaviour data, and IsMoveSyncEmpty looks at
 * that same queue. The animation speed is worked out from the actor's current pace and handed to
 * its proxy.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharMove.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"

#include <cstring>
#include <memory>
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"

void CQelBehaviorCharMove::UpdateAnimSpeed()
{
    // A negative ratio counts as unset and becomes 1. It scales running only: a dash has its own
    // speed and a walk plays at 1.
    if (m_fAnimSpeedRatio < 0.0f)
        m_fAnimSpeedRatio = 1.0f;
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    const std::uint8_t pace = data ? data->sMoveStuff.byPace : 0;
    float speed;
    if (pace == QEL_MOVE_PACE_DASH)
        speed = Logic_GetDashAnimSpeed(m_pActor);
    else if (Logic_IsActorWalkMove(m_pActor, pace))
        speed = 1.0f;
    else
        speed = m_fAnimSpeedRatio * Logic_GetRunAnimSpeed(m_pActor);
    if (speed < 0.0f)
        speed = 1.0f;
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimSpeed(speed);
}

float CQelBehaviorCharMove::GetMoveSpeed(std::uint8_t directionKey)
{
    if (directionKey == 2 || directionKey == 15 || directionKey == 16)
        return Logic_GetBackSpeed(m_pActor);
    return Logic_GetFrontRunSpeed(m_pActor);
}

void CQelBehaviorCharMove::AddPathNode(RwV3d node)
{
    if (m_byPathNodeCount == kMaxPathNodes)
        return;
    // Head 3 and count 2 write slot (3 + 2) % kMaxPathNodes, so the head never moves on an insert.
    m_aPathNode[(m_byPathNodeHead + m_byPathNodeCount) % kMaxPathNodes] = node;
    ++m_byPathNodeCount;
}

bool CQelBehaviorCharMove::PopPathNode(RwV3d& node)
{
    if (m_byPathNodeCount == 0)
        return false;
    node = m_aPathNode[m_byPathNodeHead];
    m_byPathNodeHead = static_cast<std::uint8_t>((m_byPathNodeHead + 1) % kMaxPathNodes);
    --m_byPathNodeCount;
    return true;
}

bool CQelBehaviorCharMove::IsMoveSyncSend() const
{
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (m_pActor->GetClassID() != 1 || !data)
        return false;
    const SMoveStuff& move = data->sMoveStuff;
    return move.byType == QEL_MOVE_TYPE_DIRECTION && move.byMoveFlags != 11 && move.byMoveFlags != 12;
}

bool CQelBehaviorCharMove::IsMoveSyncEmpty() const
{
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // An actor without behaviour data counts as having nothing queued.
    return !data || data->sMoveSyncStuff.m_dequeMoveSync.empty();
}

int CQelBehaviorCharMove::HandleEvents(RWS::CMsg& msg)
{
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (msg.Id != g_EventSobMoveSync || m_pActor->GetClassID() == 1 || !data)
        return 1;
    auto record = std::make_unique<SQelEventSobMoveSync>();
    // A message without a payload still queues a record, which is then zero but for the flag byte
    // below.
    std::memset(record.get(), 0, sizeof *record);
    if (msg.pData)
        std::memcpy(record.get(), msg.pData, sizeof *record);
    // Replaces just the first byte of the field with the actor's current flags.
    std::memcpy(&record->uiMoveFlags, &data->sMoveStuff.byMoveFlags, 1);
    data->sMoveSyncStuff.m_dequeMoveSync.push_back(std::move(record));
    return 1;
}
