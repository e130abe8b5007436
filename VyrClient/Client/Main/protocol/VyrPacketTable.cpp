// The rows of the client's opcode table, one per handled opcode:
//   {opcode, least body size (opcode included), handler, name},
// the handler reading its record through the checked body reader.
#include "VyrClient/Client/Main/protocol/VyrPacketTable.h"

#include <vector>

namespace vyrpackettable_detail {

const std::vector<SQelPacketRow> kVyrPacketRows = {};

} // namespace vyrpackettable_detail

std::span<const SQelPacketRow> VyrPacketRows()
{
    return vyrpackettable_detail::kVyrPacketRows;
}

const CQelPacketTable& VyrPacketTable()
{
    static const CQelPacketTable table(VyrPacketRows());
    return table;
}
