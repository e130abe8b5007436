// A keyboard input kind locked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLKeyboardInputLock : public CVyrTLEntity
{
public:
    CVyrTLKeyboardInputLock() = default;
    CVyrTLKeyboardInputLock(std::uint32_t kind);
    void Enter() override;

private:
    // Numbered as in ETL_KEYBOARD_INPUT_TYPE, where 38 stands for all kinds at once.
    std::uint32_t m_uiKind = 0;
};
