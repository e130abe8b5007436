// The presentation of an event object: a placed object the world already
// shows, borrowed, never made or deleted here. Under the pointer it lights up
// and shows its name.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobPlacedObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobEventObjectProxy : public CQelSobPlacedObjectProxy
{
    QEL_DECLARE_FREELIST(CQelSobEventObjectProxy)
public:
    CQelSobEventObjectProxy() = default;
    ~CQelSobEventObjectProxy() override;

    // Forgets the world's object, which stays in the world.
    void Destroy() override;
    void Update(float) override {}
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void ShowName(bool show);
};
