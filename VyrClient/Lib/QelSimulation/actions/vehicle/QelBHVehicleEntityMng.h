// The steps of a mount show, run strictly one after another: at most one
// Begin or Update a frame, a step that is over ends and leaves the next one
// to begin on the next frame.
#pragma once
#include "core/RwsMsg.h"

#include <list>
#include <memory>

class CQelBHVehicleEntity;

class CQelBHVehicleEntityMng
{
public:
    CQelBHVehicleEntityMng();
    virtual ~CQelBHVehicleEntityMng();

    void AttachEntity(std::unique_ptr<CQelBHVehicleEntity> step);
    // 0 once every step is over.
    int UpdateEntities(float elapsed);
    void HandleEntityEvents(RWS::CMsg& msg);
    bool IsEntityEmpty() const { return m_listEntity.empty(); }

private:
    std::list<std::unique_ptr<CQelBHVehicleEntity>> m_listEntity;
    bool m_bRunning = false;
};
