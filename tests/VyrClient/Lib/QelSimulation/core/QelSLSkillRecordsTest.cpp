// The skill payloads filled from the bytes their notices carried: every
// field lands where the simulation reads it, and a short block fills nothing.
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrSkillRecords.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// The wire record is filled by name, turned into bytes, and read back as the simulation's own
// type. No offset is written here, so the test ties the two sets of names together and leaves the
// layout itself to the record.
TEST(QelSLSkillRecords, ASkillResultIsFilledFieldByFieldFromItsBytes)
{
    SSkillResultRecord record;
    record.hTarget = 77;
    record.byAttackResult = 4;
    record.effect[0] = {};
    record.effect[0].eResultType = 3;
    record.effect[0].fResultValue = 120.0f;
    record.effect[1].afSide[0] = 1.5f;
    // The record keeps the side values as a flat list of four, while the result has two rows of
    // two. Flat index 3 is row 1, column 1, checked below as afSide[1][1].
    record.effect[1].afSide[3] = -2.5f;
    record.afRestore[0] = 10.0f;
    record.afRestore[1] = 20.0f;
    record.byBlockedAction = 255;
    record.vShift[0] = 0.25f;
    record.vShift[2] = -0.75f;
    record.vFinalLoc[1] = 8.0f;
    record.abyReserved.bytes = {1, 2, 3, 4};
    const auto bytes = Vyr_RecordBytes<SSkillResultRecord::kBytes>(record);

    const sSKILL_RESULT result = QelSkillResult(bytes);
    EXPECT_EQ(result.hTarget, 77u);
    EXPECT_EQ(result.byAttackResult, 4);
    EXPECT_EQ(result.effect[0].eResultType, 3u);
    EXPECT_FLOAT_EQ(result.effect[0].fResultValue, 120.0f);
    EXPECT_FLOAT_EQ(result.effect[1].afSide[0][0], 1.5f);
    EXPECT_FLOAT_EQ(result.effect[1].afSide[1][1], -2.5f);
    EXPECT_FLOAT_EQ(result.afRestore[1], 20.0f);
    EXPECT_EQ(result.byBlockedAction, 255);
    EXPECT_FLOAT_EQ(result.vShift.x, 0.25f);
    EXPECT_FLOAT_EQ(result.vShift.z, -0.75f);
    EXPECT_FLOAT_EQ(result.vFinalLoc.y, 8.0f);
    EXPECT_EQ(result.abyReserved[3], 4);

    // Both fields checked here were nonzero in the full block, 77 and 255, so the zeros show that
    // the 89 bytes present were not used in part.
    const sSKILL_RESULT cut = QelSkillResult(std::span<const std::uint8_t>(bytes).first(89));
    EXPECT_EQ(cut.hTarget, 0u);
    EXPECT_EQ(cut.byBlockedAction, 0);
}

// Some names differ between the two sides: tblidxSource becomes sourceTblidx and byBuffIndex
// becomes buffIndex. The two times have different values so that a swap between them is noticed.
TEST(QelSLSkillRecords, ABuffIsFilledFieldByFieldFromItsKeptBytes)
{
    SBuffInfoRecord record;
    record.byBuffIndex = 9;
    record.tblidxSource = 50001;
    record.bySourceType = 1;
    record.dwKeepTime = 30000;
    record.dwRemainTime = 12000;
    record.bActive = 1;
    record.sParameter.bytes[0] = 0x11;
    // Marks the start of the parameter's second part through the record's own constant, so the
    // check follows if that offset moves.
    record.sParameter.bytes[sVYR_BUFF_PARAMETER::kSecondAt] = 0x22;
    const auto bytes = Vyr_RecordBytes<SBuffInfoRecord::kBytes>(record);

    const sBUFF_INFO buff = QelBuffInfo(bytes);
    EXPECT_EQ(buff.buffIndex, 9);
    EXPECT_EQ(buff.sourceTblidx, 50001u);
    EXPECT_EQ(buff.bySourceType, 1);
    EXPECT_EQ(buff.dwKeepTime, 30000u);
    EXPECT_EQ(buff.dwRemainTime, 12000u);
    EXPECT_EQ(buff.bActive, 1);
    EXPECT_EQ(buff.sParameter.abyData[0], 0x11);
    EXPECT_EQ(buff.sParameter.abyData[sVYR_BUFF_PARAMETER::kSecondAt], 0x22);

    // The source id was 50001 in the full block; cut to 60 bytes the block yields zero.
    EXPECT_EQ(QelBuffInfo(std::span<const std::uint8_t>(bytes).first(60)).sourceTblidx, 0u);
}

} // namespace
