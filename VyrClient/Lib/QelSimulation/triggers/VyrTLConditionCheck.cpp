// The tutorial's input locks and watchers.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLConditionCheck.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include <cstddef>
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_CheckPoint.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_NormalAttack.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_SkillAttack.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_Target.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_MouseDrag.h"
#include "core/RwsMsg.h"

// Each kind has one bit: kind 10 sits in byte 10 / 8 = 1 under the mask 1 << 2 = 4. Kinds above
// all are ignored, which keeps the index inside the array.
template <std::size_t Bytes>
void CVyrTLConditionCheck::SLockSet<Bytes>::Apply(unsigned int kind, bool lock)
{
    if (kind == all) {
        // Locking all sets every single kind, not the all-kind's own bit.
        bits.fill(0);
        // Unlocking all needs no more than the fill above.
        if (lock)
            for (unsigned int k = 0; k < all; ++k)
                bits[k / 8] |= static_cast<std::uint8_t>(1u << (k % 8));
    } else if (kind < all) {
        const auto bit = static_cast<std::uint8_t>(1u << (kind % 8));
        bits[kind / 8] = lock ? bits[kind / 8] | bit : bits[kind / 8] & ~bit;
    }
}

// Asking for the all kind asks whether at least one single kind is free: with attack kind 0 locked
// and 1 open it answers true, and only a fully locked set gives false. A kind above all counts as
// free.
template <std::size_t Bytes>
bool CVyrTLConditionCheck::SLockSet<Bytes>::IsFree(unsigned int kind) const
{
    if (kind == all) {
        for (unsigned int k = 0; k < all; ++k)
            if (!IsLocked(k))
                return true;
        return false;
    }
    return kind > all || !IsLocked(kind);
}

CVyrTLConditionCheck::CVyrTLConditionCheck()
{
    m_Checks.push_back(std::make_unique<CVyrConditionCheck_MouseDrag>());
    m_Checks.push_back(std::make_unique<CVyrConditionCheck_CheckPoint>());
    m_Checks.push_back(std::make_unique<CVyrConditionCheck_Mob_Target>());
    m_Checks.push_back(std::make_unique<CVyrConditionCheck_Mob_NormalAttack>());
    m_Checks.push_back(std::make_unique<CVyrConditionCheck_Mob_SkillAttack>());
}

CVyrTLConditionCheck::~CVyrTLConditionCheck() = default;

void CVyrTLConditionCheck::Update(float dt)
{
    for (auto& check : m_Checks)
        check->Update(dt);
}

void CVyrTLConditionCheck::HandleEvents(RWS::CMsg& msg)
{
    // The three lock events share this layout. For other messages the pointer is made but not
    // read, since only a matching id below calls apply.
    const auto* lock = static_cast<const SQelEventTLMouseInputLockUnlock*>(msg.pData);
    // The bits change before the notice is raised, so the set already holds the new state by then.
    auto apply = [&](auto& set, std::uint8_t lockType) {
        set.Apply(lock->uiType, lock->bLock != 0);
        CQelSLEventGenerator::TLNotifyLockUnlock(lockType, static_cast<std::uint8_t>(lock->uiType), lock->bLock);
    };
    if (lock && msg.Id == g_EventTLMouseInputLockUnlock)
        apply(m_Mouse, 0);
    else if (lock && msg.Id == g_EventTLKeyboardInputLockUnlock)
        apply(m_Keyboard, 1);
    else if (lock && msg.Id == g_EventTLAttackLockUnlock)
        apply(m_Attack, 2);
    // The watchers get every message, the lock events and those without data too, so each has to
    // test the id and pData itself.
    for (auto& check : m_Checks)
        check->HandleEvents(msg);
}

bool CVyrTLConditionCheck::CanMouseInput(ETL_MOUSE_INPUT_TYPE kind) const
{
    return m_Mouse.IsFree(kind);
}

bool CVyrTLConditionCheck::CanKeybaordInput(ETL_KEYBOARD_INPUT_TYPE kind) const
{
    return m_Keyboard.IsFree(kind);
}

bool CVyrTLConditionCheck::CanAttack(ETL_ATTACK_TYPE kind) const
{
    return m_Attack.IsFree(kind);
}
