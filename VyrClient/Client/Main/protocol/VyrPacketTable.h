// The client's received opcodes: every handler of the four servers' packets
// is one row of this table.
#pragma once

#include <span>

#include "network/QelPacketTable.h"

std::span<const SQelPacketRow> VyrPacketRows();
// The table indexed once, for the receive processors.
const CQelPacketTable& VyrPacketTable();
