// Landmarks shown on the maps.
#pragma once

#include "shared/tables/TableConvention.h"

// A landmark record has a fixed layout of 192 bytes, and its texts and flag are put in order after
// a read. The table below files the records and fills them column by column from a sheet.
struct sLAND_MARK_TBLDAT : public sTBLDAT {
    char16_t wszNameText[41];
    // The name's 41 characters end at offset 86; these two bytes bring the next field to 88.
    std::uint8_t abyReserved0[2];
    std::uint32_t landmarkName;
    std::uint8_t byLandmarkType;
    bool bValidityAble;
    std::uint8_t byLandmarkBitflag;
    std::uint8_t byLandmarkDisplayBitFlag;
    CQelVector vLoc;
    std::uint32_t linkMapIdx;
    std::uint32_t zoneMapIdx;
    std::uint16_t wLinkWarfogIdx;
    char16_t wszIconName[33];
    std::uint8_t byIconSize;
    std::uint8_t abyReserved1[3];
    std::uint32_t note;

    int GetDataSize() override { return 192; }
    void SanitizeAfterRead() override
    {
        // The last element of each array is forced to zero, so a name filling the whole array
        // still ends inside it.
        wszNameText[40] = 0;
        wszIconName[32] = 0;
        // Raw bytes can leave a value other than 0 or 1 in a bool, which must not be read as one.
        SanitizeBool(bValidityAble);
    }
};

class CLandMarkTable : public CTableConvention<sLAND_MARK_TBLDAT>
{
public:
    CLandMarkTable();
    ~CLandMarkTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
