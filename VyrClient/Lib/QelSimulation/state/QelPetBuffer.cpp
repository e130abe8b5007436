// The summoned pets' slots.
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"

#include <algorithm>

namespace {
// Must equal the value the header fills m_ahPet with, or AddPet would find no free slot.
constexpr std::uint32_t kFree = 0xFFFFFFFF;
} // namespace

void CQelPetBuffer::AddPet(std::uint32_t serial)
{
    if (auto free = std::find(m_ahPet.begin(), m_ahPet.end(), kFree); free != m_ahPet.end())
        *free = serial;
}

void CQelPetBuffer::RemovePet(std::uint32_t serial)
{
    // The other pets keep their slot numbers.
    std::replace(m_ahPet.begin(), m_ahPet.end(), serial, kFree);
}
