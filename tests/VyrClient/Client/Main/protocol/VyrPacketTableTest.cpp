// The client's opcode table: every opcode once, every row with a handler and
// a least body that holds at least its opcode.
#include "VyrClient/Client/Main/protocol/VyrPacketTable.h"

#include <gtest/gtest.h>

TEST(VyrPacketTable, EveryRowIsWhole)
{
    for (const SQelPacketRow& row : VyrPacketRows()) {
        EXPECT_NE(row.pfnHandler, nullptr) << row.wOpCode;
        EXPECT_NE(row.pszName, nullptr) << row.wOpCode;
        EXPECT_GE(row.wMinBodySize, 2) << row.wOpCode;
        EXPECT_EQ(VyrPacketTable().Find(row.wOpCode), &row);
    }
    EXPECT_TRUE(VyrPacketTable().GetDuplicates().empty());
}
