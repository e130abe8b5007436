// The table behind every FMOD handle: a handle carries a slot and that slot's
// generation, so a handle of an object that has since been freed finds nothing
// instead of reaching freed memory.
// Departure [audio-handle-generations]: a handle is a slot and generation in this table, not the object's
// address, so a channel or group used after its end answers an invalid handle instead of reaching freed memory.
#pragma once

#include <cstdint>
#include <vector>

namespace fmodshim {

enum class HandleKind : std::uint8_t {
    None,
    System,
    Sound,
    Channel,
    Group,
    Dsp,
};

class FmodHandleTable
{
public:
    static FmodHandleTable& Instance();

    std::uintptr_t Add(void* object, HandleKind kind);
    void Remove(std::uintptr_t handle);
    // The object of that kind, or null for a stale, foreign or null handle.
    void* Find(std::uintptr_t handle, HandleKind kind) const;
    // The kind a live handle names (None otherwise).
    HandleKind KindOf(std::uintptr_t handle) const;

private:
    struct Slot {
        void* object = nullptr;
        std::uint32_t generation = 1;
        HandleKind kind = HandleKind::None;
    };

    const Slot* Resolve(std::uintptr_t handle) const;

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

// The value of a handle pointer. The barrier keeps the compiler from assuming
// that `this` is never null, so a null handle is answered rather than folded away.
template <typename T>
inline std::uintptr_t HandleValue(const T* handle)
{
    std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
    asm volatile("" : "+r"(value));
    return value;
}

template <typename T>
inline T* HandlePointer(std::uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

} // namespace fmodshim
