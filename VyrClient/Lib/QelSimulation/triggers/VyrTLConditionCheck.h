// The tutorial's input locks (mouse kinds 0-52, keyboard kinds 0-37, attack
// kinds 0-1; the next kind of each set stands for all of them) and the
// watchers that announce what the player was asked to do.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

enum ETL_MOUSE_INPUT_TYPE : unsigned int {
    ETL_MOUSE_INPUT_TYPE_ALL = 53,
};

enum ETL_KEYBOARD_INPUT_TYPE : unsigned int {
    ETL_KEYBOARD_INPUT_TYPE_ALL = 38,
};

enum ETL_ATTACK_TYPE : unsigned int {
    ETL_ATTACK_TYPE_NORMAL = 0,
    ETL_ATTACK_TYPE_SKILL = 1,
    ETL_ATTACK_TYPE_ALL = 2,
};

class CVyrTLConditionCheck
{
public:
    CVyrTLConditionCheck();
    ~CVyrTLConditionCheck();

    int Create() { return 1; }
    void Update(float dt);
    void HandleEvents(RWS::CMsg& msg);

    bool CanMouseInput(ETL_MOUSE_INPUT_TYPE kind) const;
    bool CanKeybaordInput(ETL_KEYBOARD_INPUT_TYPE kind) const;
    bool CanAttack(ETL_ATTACK_TYPE kind) const;

    // One set of lock bits: kinds 0 to all - 1, and all standing for every one.
    template <std::size_t Bytes>
    struct SLockSet {
        std::array<std::uint8_t, Bytes> bits{};
        unsigned int all;

        void Apply(unsigned int kind, bool lock);
        bool IsFree(unsigned int kind) const;
        bool IsLocked(unsigned int kind) const { return (bits[kind / 8] >> (kind % 8)) & 1; }
    };

private:
    SLockSet<7> m_Mouse{{}, ETL_MOUSE_INPUT_TYPE_ALL};
    SLockSet<5> m_Keyboard{{}, ETL_KEYBOARD_INPUT_TYPE_ALL};
    SLockSet<1> m_Attack{{}, ETL_ATTACK_TYPE_ALL};
    std::vector<std::unique_ptr<CVyrConditionCheckBase>> m_Checks;
};
