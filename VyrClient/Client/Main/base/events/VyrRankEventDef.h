// Payload records of the rankings' messages.
#pragma once
#include <cstdint>

// Defines the records that hand ranking replies to their receivers, each with a result code, small
// counters and an untyped pointer to the rows. The records neither own nor describe the rows, so
// sender and receiver must agree on the row type.
struct SVyrEventRankBattleRankListRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    // Compares pData as an address, so the rows themselves are not looked at.
    bool operator==(const SVyrEventRankBattleRankListRes&) const = default;
};

struct SVyrEventRankBattleRankFindCharacterRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    const wchar_t* pwsCharName;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    bool operator==(const SVyrEventRankBattleRankFindCharacterRes&) const = default;
};

struct SVyrEventRankBattleRankCompareDayRes {
    std::uint16_t wResultCode;
    std::uint32_t dwPage;
    std::uint8_t byCompareDay;
    std::int32_t bIsFullList;
    std::uint8_t byInfoCount;
    std::uint16_t wCount;
    void* pData;
    bool operator==(const SVyrEventRankBattleRankCompareDayRes&) const = default;
};

// Two aliases below name this one type, so overloads cannot tell a record list from a member list;
// the message id does.
struct SVyrVURListRes {
    std::uint16_t wResultCode;
    std::uint32_t uiValue;
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    void* pData;
    bool operator==(const SVyrVURListRes&) const = default;
};
using SVyrVURRecordListRes = SVyrVURListRes;
using SVyrVURMemberListRes = SVyrVURListRes;
