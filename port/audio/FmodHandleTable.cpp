// Generation-checked handles of the FMOD-API objects.
#include "port/audio/FmodHandleTable.h"

namespace fmodshim {

namespace {
// Packs a slot's generation into the upper 32 bits of a handle and its index plus one into the
// lower 32, and answers a handle only while both still fit the table. Add fills a freed or new
// slot, Remove empties it and raises its generation, and Find and KindOf rely on Resolve for the
// checks. One table serves the whole process.
constexpr unsigned kSlotBits = 32;
constexpr std::uintptr_t kSlotMask = 0xFFFFFFFFu;
static_assert(sizeof(std::uintptr_t) == 8, "handles carry a slot and a generation in one pointer");
} // namespace

FmodHandleTable& FmodHandleTable::Instance()
{
    // Never destroyed: handles may be answered from other objects' destructors at exit.
    static FmodHandleTable* table = new FmodHandleTable();
    return *table;
}

std::uintptr_t FmodHandleTable::Add(void* object, HandleKind kind)
{
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    slot.object = object;
    slot.kind = kind;
    // Slot 0 in generation 1 gives 0x100000001. The added 1 keeps a lower half of 0 for the null
    // handle.
    return (static_cast<std::uintptr_t>(slot.generation) << kSlotBits) | (index + 1u);
}

const FmodHandleTable::Slot* FmodHandleTable::Resolve(std::uintptr_t handle) const
{
    std::uintptr_t index = (handle & kSlotMask);
    if (index == 0 || index > m_slots.size())
        return nullptr;
    const Slot& slot = m_slots[index - 1];
    if (slot.kind == HandleKind::None || slot.generation != (handle >> kSlotBits))
        return nullptr;
    return &slot;
}

void FmodHandleTable::Remove(std::uintptr_t handle)
{
    // A second removal stops here, so a slot cannot enter the free list twice and be given to two
    // objects.
    if (!Resolve(handle))
        return;
    std::uint32_t index = static_cast<std::uint32_t>((handle & kSlotMask) - 1);
    Slot& slot = m_slots[index];
    slot.object = nullptr;
    slot.kind = HandleKind::None;
    // Generation 0 is never handed out, so a wrapped counter skips it.
    if (++slot.generation == 0)
        slot.generation = 1;
    m_free.push_back(index);
}

void* FmodHandleTable::Find(std::uintptr_t handle, HandleKind kind) const
{
    const Slot* slot = Resolve(handle);
    return (slot && slot->kind == kind) ? slot->object : nullptr;
}

HandleKind FmodHandleTable::KindOf(std::uintptr_t handle) const
{
    const Slot* slot = Resolve(handle);
    return slot ? slot->kind : HandleKind::None;
}

} // namespace fmodshim
