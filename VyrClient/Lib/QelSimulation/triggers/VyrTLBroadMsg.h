// A broadcast line of the tutorial, with the minimap off.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLBroadMsg : public CVyrTLEntity
{
public:
    CVyrTLBroadMsg() = default;
    CVyrTLBroadMsg(std::uint32_t owner, std::uint32_t text, float seconds);
    void Enter() override;

private:
    std::uint32_t m_uiOwner = 0xFFFFFFFF;
    std::uint32_t m_uiText = 0xFFFFFFFF;
    float m_fTime = 0.0f;
};
