// One buff on a living actor, kept by the actor's buff container.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobBuff : public CQelSobIconOwner
{
    QEL_DECLARE_FREELIST(CQelSobBuff)
public:
    CQelSobBuff();
    ~CQelSobBuff() override;

    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetBuffIndex() const { return m_byBuffIndex; }
    std::uint8_t GetSourceType() const { return m_bySourceType; }
    std::uint32_t GetSourceTblidx() const { return m_uiSourceTblidx; }

private:
    // These three hold their all-bits-set defaults until CreateEventHandler fills them. The
    // manager calls Create before it passes the creation message on, so inside Create the getters
    // still return 255, 255 and 0xFFFFFFFF.
    std::uint8_t m_byBuffIndex = 255;
    std::uint8_t m_bySourceType = 255;
    std::uint32_t m_uiSourceTblidx = 0xFFFFFFFF;
    void CreateEventHandler(RWS::CMsg& msg);
};
