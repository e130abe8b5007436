// The bytes of a file the DOM loads, kept as the document's text: a buffer
// that is not zeroed before the read fills it, so a table file's bytes are
// written once.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vyrxml {

// Elements made without a value are left as the allocation gives them, so
// resize() writes nothing; elements made with a value get it as ever.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {}
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using FileBytes = std::vector<char, UninitialisedAllocator<char>>;

} // namespace vyrxml
