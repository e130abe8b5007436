// The tournament table: named setting rows parsed into one settings block
// (schedule, levels, times, arenas, notices, rewards and placements), its own
// binary form, and the tournament's state and schedule rules.
#pragma once

#include <cstdint>
#include <string>

#include "shared/tables/TableColumnConvention.h"

struct sTOLVAR_LOCATION {
    float fPosX, fPosY, fPosZ;
    float fDirX, fDirY, fDirZ;
};

struct sTOLVAR_ROUND_REWARD {
    std::uint32_t dwValue1;
    std::uint32_t dwValue2;
    std::uint32_t index1;
    std::uint8_t byIndex1;
    std::uint32_t index2;
    std::uint8_t byIndex2;
};

struct sTOLVAR_MINOR_REWARD {
    std::uint32_t dwValue1;
    std::uint32_t dwValue2;
    std::uint32_t dwValue3;
    std::uint32_t index1;
    std::uint8_t byIndex1;
    std::uint32_t index2;
    std::uint8_t byIndex2;
};

struct sTOLVAR_AWARD_REWARD {
    struct sPLACE {
        std::uint32_t dwValue;
        std::uint32_t index;
        std::uint8_t byIndex;
    };
    sPLACE aPlace[3];
};

inline constexpr int kTolvarTextUnits = 65;
inline constexpr int kTolvarNewsTexts = 5;

struct sTOLVAR_SETTINGS {
    std::uint8_t byJuniorOpenTerm, byJuniorOpenDayOfWeek, byJuniorOpenHour, byJuniorOpenMinute;
    std::uint8_t byOpenTerm, byOpenDayOfWeek, byOpenHour, byOpenMinute;
    std::uint8_t byJuniorLevelMin, byJuniorLevelMax, byAdultLevelMin, byAdultLevelMax;
    std::uint32_t dwMatchIntervalTime, dwRestartDelayTime, dwOpenNoticeTime, dwDojoRecommendTime, dwRegisterTime;
    std::uint32_t dwMinorMatchWaitTime, dwMajorMatchWaitTime, dwFinalMatchWaitTime, dwEndTime;
    std::uint32_t dwMinorMatchLastAlarm, dwMajorMatchLastAlarm, dwFinalMatchLastAlarm;
    std::uint32_t minorMatchMapIndex, majorMatchMapIndex, finalMatchMapIndex;
    std::uint32_t partyMinorMatchMapIndex, partyMajorMatchMapIndex, partyFinalMatchMapIndex;
    std::uint32_t dwFinalMatchDirectionTime, dwFinalMatchAwardingTime, dwEndingWaitTime;
    char16_t wszReserved[kTolvarTextUnits];
    char16_t wszOpenNotice[kTolvarTextUnits];
    char16_t wszDojoRecommend[kTolvarTextUnits];
    char16_t wszRequest[kTolvarTextUnits];
    char16_t awszNewsRandom[kTolvarNewsTexts][kTolvarTextUnits];
    char16_t wszAward[kTolvarTextUnits];
    sTOLVAR_LOCATION asAwardingLocationTeam[20];
    sTOLVAR_MINOR_REWARD sJuniorMinorRewardPersonal;
    sTOLVAR_ROUND_REWARD asJuniorMajorRewardPersonal[5];
    sTOLVAR_AWARD_REWARD sJuniorAwardingRewardPersonal;
    sTOLVAR_MINOR_REWARD sJuniorMinorRewardParty;
    sTOLVAR_ROUND_REWARD asJuniorMajorRewardParty[4];
    sTOLVAR_AWARD_REWARD sJuniorAwardingRewardParty;
    sTOLVAR_MINOR_REWARD sMinorRewardPersonal;
    sTOLVAR_ROUND_REWARD asMajorRewardPersonal[5];
    sTOLVAR_AWARD_REWARD sAwardingRewardPersonal;
    sTOLVAR_MINOR_REWARD sMinorRewardParty;
    sTOLVAR_ROUND_REWARD asMajorRewardParty[4];
    sTOLVAR_AWARD_REWARD sAwardingRewardParty;
    sTOLVAR_LOCATION asMajorLocation[10];
    sTOLVAR_LOCATION asFinalLocation[10];
};

struct sTOLVAR_TBLDAT : public sTBLDAT {
    static constexpr int kValues = 10;
    std::wstring Name;
    std::wstring Value[kValues]; // "Value1" to "Value10"
};

class CTolvarTable : public CTableColumnConvention<sTOLVAR_TBLDAT>
{
public:
    CTolvarTable();
    ~CTolvarTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) override;
    bool SaveToBinary(CQelSerializer& serializer) override;

    const sTOLVAR_SETTINGS* GetSettings() const { return &m_sSettings; }

    // The cell readers of this table; the result tells whether the cell was accepted.
    static bool ReadByte(std::uint8_t& out, const std::wstring& cell, std::uint64_t bound);
    static bool ReadDWORD(std::uint32_t& out, const std::wstring& cell, std::int64_t bound);
    static bool ReadTBLIDX(std::uint32_t& out, const std::wstring& cell, std::int64_t bound);
    static bool ReadFLOAT(float& out, const std::wstring& cell, float bound);
    bool ReadSTR(char16_t* text, std::size_t limit, const std::wstring& cell);

    void ReportInvalidValue(const sTOLVAR_TBLDAT& row, const std::wstring* cell);

protected:
    const CTableColumnMap<sTOLVAR_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    sTOLVAR_SETTINGS m_sSettings;
};

// 0 for the junior division's states 0 to 4, 1 for the adult's 5 to 9, else 255.
std::uint8_t GetTolvarType(std::uint8_t state);
bool IsTolvarOpen(std::uint8_t state);
// The next opening after `now` (seconds since 1970, 64-bit): the given weekday,
// hour and minute of the current local week, term + 1 weeks ahead; 0 when the
// local calendar cannot be had.
std::int64_t CalcTolvarNextStartTime(std::int64_t now, std::uint8_t term, std::uint8_t dayOfWeek, std::uint8_t hour,
                                     std::uint8_t minute);
