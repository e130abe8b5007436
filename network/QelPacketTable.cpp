// Indexing and dispatch of the opcode rows.
#include "network/QelPacketTable.h"

namespace qelpackettable_detail {

// Gives every 16-bit opcode its own slot, so lookup is one array access. The constructor stores
// the addresses of the rows, which must therefore outlive the table. Dispatch finds the row,
// checks the body's length against it and calls the handler.
constexpr std::size_t kOpcodes = 65536;

} // namespace qelpackettable_detail

CQelPacketTable::CQelPacketTable(std::span<const SQelPacketRow> rows)
    : m_index(std::make_unique<const SQelPacketRow*[]>(qelpackettable_detail::kOpcodes))
{
    for (const SQelPacketRow& row : rows) {
        if (m_index[row.wOpCode])
            m_duplicates.push_back(row.wOpCode);
        else
            m_index[row.wOpCode] = &row;
    }
}

const SQelPacketRow* CQelPacketTable::Find(std::uint16_t opcode) const
{
    return m_index[opcode];
}

CQelPacketTable::EDispatch CQelPacketTable::Dispatch(const void* body, int length) const
{
    CQelBodyReader reader(body, length);
    // Checked before the lookup because GetOpCode answers 0 for such a body, which could match a
    // row for opcode 0.
    if (reader.GetLength() < 2)
        return DISPATCH_TOO_SHORT;
    const SQelPacketRow* row = Find(reader.GetOpCode());
    if (!row || !row->pfnHandler)
        return DISPATCH_UNKNOWN_OPCODE;
    if (reader.GetLength() < row->wMinBodySize)
        return DISPATCH_TOO_SHORT;
    // A read that fails inside the handler does not change the result.
    row->pfnHandler(reader);
    return DISPATCH_HANDLED;
}
