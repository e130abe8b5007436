// The storage of a laid-out text: its items, rows, texts and widths are handed
// out in order from a few large blocks, given back all at once when the text or
// layout goes, and used again by the next one.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace gui {
class HtmlLayoutArena : public std::pmr::memory_resource
{
public:
    HtmlLayoutArena() = default;
    ~HtmlLayoutArena() override;
    HtmlLayoutArena(const HtmlLayoutArena&) = delete;
    HtmlLayoutArena& operator=(const HtmlLayoutArena&) = delete;

    // Gives back everything handed out, in one step: nothing made from it may be used after.
    // The blocks stay for the next layout, as many as the largest of the last few needed.
    void Release();
    // Gives back everything and frees every block.
    void Free();

    // Storage for an object of an arena, or of the heap when arena is null.
    static void* Allocate(std::size_t bytes, HtmlLayoutArena* arena);
    // Frees storage of the heap; storage of an arena goes back with its release.
    static void Deallocate(void* storage, HtmlLayoutArena* arena);
    // The resource for the containers of an object of arena (the default one when null).
    static std::pmr::memory_resource* Memory(HtmlLayoutArena* arena);

    std::size_t GetBlockCount() const { return m_Blocks.size(); }
    std::size_t GetReservedBytes() const;
    // Bytes handed out since the last release.
    std::size_t GetUsedBytes() const;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    void AddBlock(std::size_t bytes);

    struct SBlock {
        std::byte* pBytes;
        std::size_t nSize;
    };
    static constexpr std::size_t kFirstBlock = 16 * 1024;
    static constexpr std::size_t kLargestBlock = 1024 * 1024;
    static constexpr std::size_t kRemembered = 4;

    std::vector<SBlock> m_Blocks;
    // The block being filled and the bytes used in it.
    std::size_t m_nBlock = 0;
    std::size_t m_nUsed = 0;
    // The bytes of blocks the last releases had reached, the newest first.
    std::array<std::size_t, kRemembered> m_Reached{};
};
} // namespace gui
