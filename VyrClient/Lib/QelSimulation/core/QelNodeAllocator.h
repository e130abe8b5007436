// An allocator for the nodes of node-based containers that come and go every frame (the behaviours of
// a state): a freed node waits in a free list of its own type for the next one, so that a state change
// does not ask the heap. Main thread only, as the simulation is; nodes are never given back.
#pragma once
#include <cstddef>
#include <new>

template <typename T>
class CQelNodeAllocator
{
public:
    using value_type = T;

    CQelNodeAllocator() = default;
    template <typename U>
    CQelNodeAllocator(const CQelNodeAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t count)
    {
        if (count == 1 && Head()) {
            FreeNode* node = Head();
            Head() = node->pNext;
            return reinterpret_cast<T*>(node);
        }
        return static_cast<T*>(::operator new(count* Size()));
    }
    void deallocate(T* p, std::size_t count) noexcept
    {
        if (count != 1) {
            ::operator delete(p);
            return;
        }
        auto* node = reinterpret_cast<FreeNode*>(p);
        node->pNext = Head();
        Head() = node;
    }

    template <typename U>
    bool operator==(const CQelNodeAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    struct FreeNode {
        FreeNode* pNext;
    };
    static constexpr std::size_t Size() { return sizeof(T) < sizeof(FreeNode) ? sizeof(FreeNode) : sizeof(T); }
    static FreeNode*& Head()
    {
        static FreeNode* head = nullptr;
        return head;
    }
};
