// Wish-gem altars and balls.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// Describes one altar's set of seven balls with its dialog ids, and the table that holds such
// records. CWishgemTable overrides AddTable and OnReset around a small array of set pointers, so a
// set can be reached by its type as well as through the inherited table. The other lookups start
// from an item's tblidx.
struct sWISHGEM_TBLDAT : public sTBLDAT {
    std::uint32_t dwAltar_Group;
    std::uint8_t byBall_Type;
    std::uint8_t abyReserved0[3];
    std::uint32_t adwBall_Tblidx[7]; // "Ball_1_Tblidx" to "Ball_7_Tblidx"
    std::uint32_t dwBall_Drop_Tblidx;
    std::uint32_t dwBall_Junk_Tblidx;
    std::uint32_t dwStart_Dialog;
    std::uint32_t dwEnd_Dialog;
    std::uint32_t dwTimeover_End_Dialog;
    std::uint32_t dwHurry_Dialog;
    std::uint32_t dwTimeover_Dialog;
    std::uint32_t dwNo_Repeat_Dialog;
    std::uint32_t dwInventory_Full_Dialog;
    std::uint32_t dwSkill_Overlap_Dialog;
    std::uint32_t dwSkill_Shortage_Of_LV_Dialog;
    std::uint32_t dwDjinn_NPC_Tblidx;
    std::uint32_t dwDefault_Summon_Chat;
    float fAppear_Dir_X;
    float fAppear_Dir_Z;

    // 96 bytes of fields declared here plus the 4-byte inherited tblidx make 100, so a changed
    // field must keep this sum in step.
    int GetDataSize() override { return 100; }
};

class CWishgemTable : public CTableColumnConvention<sWISHGEM_TBLDAT>
{
public:
    CWishgemTable();
    ~CWishgemTable() override;

    // Sizes m_apType, so valid slots are 0 to 5, although a std::uint8_t type can carry values up
    // to 255.
    static constexpr int kTypes = 6;

    // A created table starts with no set in any type slot.
    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    sWISHGEM_TBLDAT* GetWGMTbldat(std::uint8_t byType) const;
    // The set record of a wish-item set type, as the summoning reads it.
    sWISHGEM_TBLDAT* GetDBTbldat(std::uint8_t byType) const { return GetWGMTbldat(byType); }
    std::uint8_t GetDropItemType(std::uint32_t itemTblidx) const;
    bool GetType(std::uint32_t itemTblidx, std::uint8_t& byType, std::uint8_t& byNumber) const;

protected:
    const CTableColumnMap<sWISHGEM_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    // The empty initialiser makes each slot null, so a type without a set is a null pointer.
    sWISHGEM_TBLDAT* m_apType[kTypes] = {};
};
