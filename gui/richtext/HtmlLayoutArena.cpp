// Blocks are filled front to back; a release rewinds to the first one.
#include "gui/richtext/HtmlLayoutArena.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VYR_HTML_ARENA_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define VYR_HTML_ARENA_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#else
#define VYR_HTML_ARENA_POISON(at, bytes) ((void)(at), (void)(bytes))
#define VYR_HTML_ARENA_UNPOISON(at, bytes) ((void)(at), (void)(bytes))
#endif

namespace gui {
HtmlLayoutArena::~HtmlLayoutArena()
{
    Free();
}

void* HtmlLayoutArena::Allocate(std::size_t bytes, HtmlLayoutArena* arena)
{
    return arena ? arena->allocate(bytes, alignof(std::max_align_t)) : ::operator new(bytes);
}

void HtmlLayoutArena::Deallocate(void* storage, HtmlLayoutArena* arena)
{
    if (!arena)
        ::operator delete(storage);
}

std::pmr::memory_resource* HtmlLayoutArena::Memory(HtmlLayoutArena* arena)
{
    return arena ? static_cast<std::pmr::memory_resource*>(arena) : std::pmr::get_default_resource();
}

std::size_t HtmlLayoutArena::GetReservedBytes() const
{
    std::size_t sum = 0;
    for (const SBlock& block : m_Blocks)
        sum += block.nSize;
    return sum;
}

std::size_t HtmlLayoutArena::GetUsedBytes() const
{
    std::size_t sum = 0;
    for (std::size_t i = 0; i < m_nBlock && i < m_Blocks.size(); ++i)
        sum += m_Blocks[i].nSize;
    return sum + m_nUsed;
}

void HtmlLayoutArena::AddBlock(std::size_t bytes)
{
    // Doubling from a small first block: most texts are a few lines and keep one.
    const std::size_t grown = m_Blocks.empty() ? kFirstBlock : std::min(m_Blocks.back().nSize * 2, kLargestBlock);
    const std::size_t size = std::max(grown, bytes);
    m_Blocks.push_back({static_cast<std::byte*>(::operator new(size)), size});
    // Under the address sanitizer only what is handed out may be touched, and nothing after a release.
    VYR_HTML_ARENA_POISON(m_Blocks.back().pBytes, size);
}

void* HtmlLayoutArena::do_allocate(std::size_t bytes, std::size_t alignment)
{
    for (;;) {
        if (m_nBlock < m_Blocks.size()) {
            const SBlock& block = m_Blocks[m_nBlock];
            const auto base = reinterpret_cast<std::uintptr_t>(block.pBytes);
            const std::uintptr_t at = (base + m_nUsed + alignment - 1) & ~std::uintptr_t(alignment - 1);
            const std::size_t offset = std::size_t(at - base);
            if (offset <= block.nSize && bytes <= block.nSize - offset) {
                m_nUsed = offset + bytes;
                VYR_HTML_ARENA_UNPOISON(block.pBytes + offset, bytes);
                return block.pBytes + offset;
            }
            // A kept block too small for this request is passed over for the rest of this layout.
            if (m_nBlock + 1 < m_Blocks.size() || m_nUsed > 0) {
                ++m_nBlock;
                m_nUsed = 0;
                continue;
            }
        }
        AddBlock(bytes + alignment);
        m_nBlock = m_Blocks.size() - 1;
        m_nUsed = 0;
    }
}

void HtmlLayoutArena::Release()
{
    const std::size_t reached = m_Blocks.empty() ? 0 : GetUsedBytes();
    std::copy_backward(m_Reached.begin(), m_Reached.end() - 1, m_Reached.end());
    m_Reached.front() = reached;
    // A box's re-layouts alternate a short probe with the full layout: the largest of the last
    // few is kept, so a full layout finds its blocks, and a box whose texts got shorter lets go.
    const std::size_t keep = *std::max_element(m_Reached.begin(), m_Reached.end());
    std::size_t kept = 0;
    std::size_t count = 0;
    while (count < m_Blocks.size() && (count == 0 || kept < keep)) {
        kept += m_Blocks[count].nSize;
        ++count;
    }
    for (std::size_t i = 0; i < m_Blocks.size(); ++i) {
        if (i < count) {
            VYR_HTML_ARENA_POISON(m_Blocks[i].pBytes, m_Blocks[i].nSize);
            continue;
        }
        VYR_HTML_ARENA_UNPOISON(m_Blocks[i].pBytes, m_Blocks[i].nSize);
        ::operator delete(m_Blocks[i].pBytes);
    }
    m_Blocks.resize(count);
    m_nBlock = 0;
    m_nUsed = 0;
}

void HtmlLayoutArena::Free()
{
    for (const SBlock& block : m_Blocks) {
        VYR_HTML_ARENA_UNPOISON(block.pBytes, block.nSize);
        ::operator delete(block.pBytes);
    }
    m_Blocks.clear();
    m_Reached.fill(0);
    m_nBlock = 0;
    m_nUsed = 0;
}
} // namespace gui
