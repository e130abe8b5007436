// An item or money dropped in the world, lying where the server puts it
// until someone loots it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobWorldItem : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobWorldItem)
public:
    void HandleEvents(RWS::CMsg& msg) override;

    // Only an item that has settled on the ground may be picked up.
    int IsEnableLoot() const { return m_iState == kStateLootable; }
    int IsLootSend() const { return m_bLootSend; }
    void SetLootSend(int sent) { m_bLootSend = sent; }
    std::int32_t GetDropKind() const { return m_iDropKind; }

protected:
    static constexpr std::int32_t kStateLootable = 3;
    std::int32_t m_iState = 0;

private:
    std::int32_t m_bLootSend = 0;
    std::int32_t m_iDropKind = 0;
    void CreateEventHandler(RWS::CMsg& msg);
};
