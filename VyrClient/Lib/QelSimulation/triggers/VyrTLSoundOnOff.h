// Every channel group's sound faded in over two seconds, or cut at once.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

class CVyrTLSoundOnOff : public CVyrTLEntity
{
public:
    static constexpr int kChannelGroups = 13;

    CVyrTLSoundOnOff() = default;
    explicit CVyrTLSoundOnOff(bool on) : m_bOn(on) {}
    void Enter() override;

private:
    bool m_bOn = true;
};
