// The presentation of a dynamic object: a placed object of its record's
// model, made by the proxy, with its name plate and marks; its state plays
// the spawn, idle or despawn animation.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobPlacedObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sDYNAMIC_OBJECT_TBLDAT;

class CQelSobDynamicObjectProxy : public CQelSobPlacedObjectProxy
{
    QEL_DECLARE_FREELIST(CQelSobDynamicObjectProxy)
public:
    CQelSobDynamicObjectProxy() = default;
    ~CQelSobDynamicObjectProxy() override;

    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() override;

    // The record's model at the position; null when there is none to make.
    CQelPLObject* CreateDynamicObject(const RwV3d& pos, const sDYNAMIC_OBJECT_TBLDAT* record);
    // 0 spawn once, 1 idle looping, 2 despawn once; others change nothing.
    void PlayStateAnimation(std::uint8_t state);
    std::uint8_t GetState() const { return m_byState; }

private:
    const sDYNAMIC_OBJECT_TBLDAT* Record() const;
    void DeleteObject();

    std::uint8_t m_byState = 0;
};
