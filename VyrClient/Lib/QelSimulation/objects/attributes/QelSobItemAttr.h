// The values of an item in a bag, the equipment or a warehouse: its table
// record and what the server says of this one item.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"

#include <cstdint>
#include <cstring>
#include <string>

struct sITEM_TBLDAT;
struct SQelEventSobItemAdd;
struct SQelEventSobItemCreate;

class CQelSobItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobItemAttr)
public:
    // A new item's option set: every bit set, no option.
    static sITEM_OPTION_SET AllBitsOptionSet() { return QelAllBitsOptionSet(); }

    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed);

    sITEM_TBLDAT* GetItemTbl() const { return m_pItemTbl; }
    std::uint32_t GetTblIdx() const;
    bool IsContainerItem() const;
    int GetChildSlotSize() const;
    bool IsBagItem() const;
    bool IsEquipItem() const;
    bool IsGaugelItem() const;
    bool IsNeedToIdentify() const { return m_uiUnidentified != 0; }
    bool IsTimeLimited() const { return m_byDurationType != 0; }

    // Server time now, as the remaining seconds count it (set by tests).
    static void SetNowForTest(std::int64_t (*now)());

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    sITEM_TBLDAT* m_pItemTbl = nullptr;
    std::uint8_t m_byStackCount = 1;
    std::uint8_t m_byRank = 0;
    std::uint8_t m_byGrade = 0;
    std::uint8_t m_byDurability = 1;
    std::uint8_t m_byMaxDurability = 1;
    std::uint32_t m_uiUnidentified = 0;
    sITEM_OPTION_SET m_sOptionSet = AllBitsOptionSet();
    std::uint8_t m_byBattleAttribute = 0;
    std::uint8_t m_byRestrictState = 0;
    std::wstring m_wstrMaker;
    std::uint8_t m_byDurationType = 0;
    std::int64_t m_nUseStartTime = 0;
    std::int64_t m_nUseEndTime = 0;
    std::int64_t m_nRemainTime = 0;
    float m_fSecondFraction = 0.0f;
    float m_fWarningCountdown = 0.0f;

private:
    void CreateEventHandler(const SQelEventSobItemCreate& create);
    void UpdateEventHandler(const SQelEventSobItemAdd& update);
    void CountRemainTime();
};
