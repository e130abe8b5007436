// The object factory and the two client serial counters.
#include "VyrClient/Lib/QelSimulation/QelSobFactory.h"

#include "VyrClient/Lib/QelSimulation/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"

// Builds simulation objects by class id and hands out serials from two separate counters, one for
// client objects and one for triggers.
std::uint32_t CQelSobFactory::m_uiSerialId = CQelSobFactory::kClientSerialStart;
std::uint32_t CQelSobFactory::m_uiTriggerSerialId = CQelSobFactory::kTriggerSerialStart;

// The caller owns the new object, still without its Create() call; an unknown class id gives null.
CQelSob* CQelSobFactory::CreateSobFactroy(std::uint32_t classId)
{
    switch (classId) {
    case 1: return new CQelSobAvatar;
    case 2: return new CQelSobPlayer;
    case 3: return new CQelSobNpc;
    case 4: return new CQelSobMonster;
    case 5: return new CQelSobPet;
    default: return nullptr;
    }
}

void CQelSobFactory::DeleteSobFactory(CQelSob* sob)
{
    delete sob;
}

namespace {
// 0xFFFFFFFF, the invalid serial, is never handed out.
std::uint32_t Advance(std::uint32_t& counter, std::uint32_t start)
{
    // Steps before returning, so the first serial is start + 1. After 0xFFFFFFFE the counter goes
    // back to start itself, without checking whether that serial is still in use.
    counter = counter == 0xFFFFFFFE ? start : counter + 1;
    return counter;
}
} // namespace

std::uint32_t CQelSobFactory::AcquireSerailId()
{
    return Advance(m_uiSerialId, kClientSerialStart);
}

std::uint32_t CQelSobFactory::AcquireTriggerSerialId()
{
    return Advance(m_uiTriggerSerialId, kTriggerSerialStart);
}
