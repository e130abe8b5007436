// The opcode registry of a connection's received packets: one constant row
// per opcode (opcode, the least body a handler can read, the handler, its
// name), indexed once; dispatch checks the body against the row before the
// handler sees it, through the checked body reader.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "network/QelBodyReader.h"

struct SQelPacketRow {
    std::uint16_t wOpCode;
    std::uint16_t wMinBodySize;               // opcode included
    void (*pfnHandler)(CQelBodyReader& body); // reads from the body's start (opcode first)
    const char* pszName;
};

class CQelPacketTable
{
public:
    enum EDispatch : int {
        DISPATCH_HANDLED = 0,
        DISPATCH_UNKNOWN_OPCODE = 1, // no row: the packet is dropped
        DISPATCH_TOO_SHORT = 2,      // shorter than its row's least body: dropped
    };

    explicit CQelPacketTable(std::span<const SQelPacketRow> rows);

    EDispatch Dispatch(const void* body, int length) const;
    const SQelPacketRow* Find(std::uint16_t opcode) const;
    // Opcodes listed by more than one row (the first row serves them).
    const std::vector<std::uint16_t>& GetDuplicates() const { return m_duplicates; }

private:
    std::unique_ptr<const SQelPacketRow*[]> m_index; // one slot per opcode
    std::vector<std::uint16_t> m_duplicates;
};
