// Time-machine quests: start, arrival and leave, mails and rewards, music,
// and three difficulty blocks.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// Lays out a time-quest record as one fixed block of bytes, with three equal difficulty blocks
// inside it, and declares the table that fills it by column. The layout and GetDataSize have to
// change together, since a raw read copies that many bytes. SanitizeAfterRead then makes the texts
// usable.
struct sTIMEQUEST_DIFFICULTY_DATA {
    std::uint32_t nameTblidx; // no column for the easy block
    std::uint32_t questStringTblidx;
    std::uint32_t worldTblidx;
    std::uint32_t scriptTblidx;
    std::uint8_t byMinMemberCount;
    std::uint8_t byMaxMemberCount;
    std::uint8_t byMinMemberLevel;
    std::uint8_t byMaxMemberLevel;
    std::uint32_t dwLimitTime;
    std::uint32_t dwNeedKolda;
    std::uint32_t needItemTblidx;
    std::uint8_t byNeedLimitCount;
    std::uint8_t byWorldCount;
    // Fills the two bytes after the counts, so the next 32-bit field starts on a multiple of four.
    std::uint8_t abyReserved[2];
    std::uint32_t dayRecordRewardTblidx;
    std::uint32_t bestRecordRewardTblidx;
};

struct sTIMEQUEST_TBLDAT : public sTBLDAT {
    // Both sizes shape the binary layout as well as the column names.
    static constexpr int kDifficulties = 3, kDirectionStates = 10;

    std::uint8_t byType;
    std::uint8_t byDifficultyFlag; // bit 0 easy, bit 1 normal, bit 2 hard
    std::uint8_t abyReserved0[2];
    std::uint32_t dwStartTime;
    std::uint32_t startCharacterDirection;
    std::uint32_t startObjectIndex;
    std::uint32_t startTriggerId;
    std::uint8_t abyStartTriggerDirectionState[kDirectionStates];
    std::uint8_t abyReserved1[2];
    std::uint32_t arriveCharacterDirection;
    std::uint32_t arriveObjectIndex;
    std::uint32_t arriveTriggerId;
    std::uint32_t leaveCharacterDirection;
    std::uint32_t leaveObjectIndex;
    std::uint32_t leaveTriggerId;
    std::uint32_t dayRecordMailTblidx;
    std::uint32_t bestRecordMailTblidx;
    std::uint8_t byResetTime;
    std::uint8_t byReserved2;
    char16_t wszPrologueDirection[33];
    sTIMEQUEST_DIFFICULTY_DATA sTimeQuestDataset[kDifficulties];
    std::uint32_t openCine;
    std::uint8_t abyReserved3[4];
    char16_t wszStageBgm1[33];
    char16_t wszStageBgm2[33];
    char16_t wszLastBgm[33];
    std::uint8_t abyReserved4[2];

    // The fields declared here take 472 bytes, of which the three difficulty blocks take 3 * 44 =
    // 132, and the id in the base adds 4.
    int GetDataSize() override { return 476; }
    void SanitizeAfterRead() override
    {
        // Raw bytes may fill all 33 units of a text, so the last unit is forced to zero to make
        // sure that each text ends.
        wszPrologueDirection[32] = 0;
        wszStageBgm1[32] = 0;
        wszStageBgm2[32] = 0;
        wszLastBgm[32] = 0;
    }
};

class CTimeQuestTable : public CTableColumnConvention<sTIMEQUEST_TBLDAT>
{
public:
    CTimeQuestTable();
    ~CTimeQuestTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sTIMEQUEST_TBLDAT>& Columns() const override;
};
