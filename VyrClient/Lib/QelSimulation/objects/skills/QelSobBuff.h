// One buff on a living actor, kept by the actor's buff container.
#pragma once
#include <list>

class CQelPLEntity;
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobBuff : public CQelSobIconOwner
{
    QEL_DECLARE_FREELIST(CQelSobBuff)
public:
    CQelSobBuff();
    ~CQelSobBuff() override;

    int Create() override;
    void Destroy() override;
    // Its creation goes to the attribute, then the icon; activation and
    // automatic recovery to the icon only.
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetBuffIndex() const { return m_byBuffIndex; }
    std::uint8_t GetSourceType() const { return m_bySourceType; }
    std::uint32_t GetSourceTblidx() const { return m_uiSourceTblidx; }
    // The buff's visual effects; deleted with it.
    void AddEffect(CQelPLEntity* effect) { m_listEffect.push_back(effect); }

private:
    std::uint8_t m_byBuffIndex = 255;
    std::uint8_t m_bySourceType = 255;
    std::uint32_t m_uiSourceTblidx = 0xFFFFFFFF;
    std::list<CQelPLEntity*> m_listEffect;
};
