// A block a record holds only when its file gives it one. Most records hold
// none of them, so an absent block costs the record a pointer, not its bytes,
// and reads as the block's defaults.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>

template <class Block>
class CQelOptionalBlock
{
public:
    const Block* operator->() const { return m_pBlock ? m_pBlock.get() : &kAbsent; }
    const Block& operator*() const { return *operator->(); }
    // The block to fill, made with its defaults on first use.
    Block& Emplace()
    {
        if (!m_pBlock)
            m_pBlock = std::make_unique<Block>();
        return *m_pBlock;
    }
    // Keeps a copy of block, or nothing when it holds only the defaults, byte for byte.
    void Store(const Block& block)
    {
        static_assert(std::is_trivially_copyable_v<Block>);
        if (std::memcmp(&block, &kAbsent, sizeof(Block)) == 0)
            m_pBlock.reset();
        else
            Emplace() = block;
    }

private:
    static inline const Block kAbsent{};
    std::unique_ptr<Block> m_pBlock;
};
