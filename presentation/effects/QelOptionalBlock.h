// A block a record holds only when its flags say so. Most records hold none
// of them, so an absent block costs the record a pointer, not its bytes, and
// reads as the block's zero default.
#pragma once

#include <memory>

template <class Block>
class CQelOptionalBlock
{
public:
    const Block* operator->() const { return m_pBlock ? m_pBlock.get() : &kAbsent; }
    const Block& operator*() const { return *operator->(); }
    // The block to fill, made zeroed on first use.
    Block& Emplace()
    {
        if (!m_pBlock)
            m_pBlock = std::make_unique<Block>();
        return *m_pBlock;
    }
    bool IsPresent() const { return m_pBlock != nullptr; }

private:
    static inline const Block kAbsent{};
    std::unique_ptr<Block> m_pBlock;
};
