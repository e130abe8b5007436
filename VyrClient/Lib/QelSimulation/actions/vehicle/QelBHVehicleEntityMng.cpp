/*
 * Owns a queue of steps and works only on the front one, calling Begin, then Update, then End.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntityMng.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntity.h"

CQelBHVehicleEntityMng::CQelBHVehicleEntityMng() = default;

CQelBHVehicleEntityMng::~CQelBHVehicleEntityMng() = default;

void CQelBHVehicleEntityMng::AttachEntity(std::unique_ptr<CQelBHVehicleEntity> step)
{
    m_listEntity.push_back(std::move(step));
    m_bRunning = false;
}

int CQelBHVehicleEntityMng::UpdateEntities(float elapsed)
{
    if (m_listEntity.empty())
        return 0;
    CQelBHVehicleEntity& step = *m_listEntity.front();
    if (!m_bRunning) {
        m_bRunning = true;
        if (step.Begin())
            return 1;
    } else if (step.Update(elapsed)) {
        return 1;
    }
    // Reached when Begin or Update answered 0. Removing the entry also destroys the step, and 1 is
    // returned even after the last one, so 0 comes on the following call.
    step.End();
    m_listEntity.pop_front();
    m_bRunning = false;
    return 1;
}

void CQelBHVehicleEntityMng::HandleEntityEvents(RWS::CMsg& msg)
{
    // A step that has not begun yet gets no events.
    if (m_bRunning && !m_listEntity.empty())
        m_listEntity.front()->HandleEvents(msg);
}
