// A keyboard input kind unlocked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLKeyboardInputUnlock : public CVyrTLEntity
{
public:
    CVyrTLKeyboardInputUnlock() = default;
    CVyrTLKeyboardInputUnlock(std::uint32_t kind);
    void Enter() override;

private:
    // Numbered as in ETL_KEYBOARD_INPUT_TYPE, where 38 stands for all kinds at once.
    std::uint32_t m_uiKind = 0;
};
