// CQelSobItemAttr: the item's record and values from its creation and updates.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemCreationEventDef.h"

#include <chrono>

// Keeps an item's values in step with its creation and update messages and runs the countdown of a
// time-limited item. Both handlers look up the record by table index, copy the message's values
// and, for a time-limited item, have CountRemainTime work out the seconds left from the end time
// and the clock. From then on Update subtracts elapsed time without reading the clock again, and
// sends the player's warnings. The questions about the item's kind read the record and answer no
// or 0 without one.
QEL_DEFINE_FREELIST(CQelSobItemAttr)

namespace {
constexpr std::uint8_t kItemTypePowerDevice = 24;
constexpr std::uint8_t kItemTypeBag = 27;
constexpr std::uint8_t kItemTypeContainer38 = 38;
constexpr std::uint8_t kItemTypeContainer47 = 47;
constexpr std::uint8_t kEquipTypeCount = 7;

std::int64_t SystemNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
// The clock CountRemainTime reads, in whole seconds since the epoch. It is shared by all items, so
// replacing it affects every one of them.
std::int64_t (*g_pfnNow)() = &SystemNow;

sITEM_TBLDAT* FindItemRecord(std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* items = tables ? tables->GetTable(CTableContainer::TABLE_ITEM) : nullptr;
    return items ? static_cast<sITEM_TBLDAT*>(items->FindData(tblidx)) : nullptr;
}

// At least the name's room, stopping at its end.
std::wstring MakerName(const wchar_t* maker)
{
    return maker ? std::wstring(maker) : std::wstring();
}
} // namespace

void CQelSobItemAttr::SetNowForTest(std::int64_t (*now)())
{
    // Null puts the system clock back.
    g_pfnNow = now ? now : &SystemNow;
}

std::uint32_t CQelSobItemAttr::GetTblIdx() const
{
    return m_pItemTbl ? m_pItemTbl->tblidx : 0xFFFFFFFF;
}

bool CQelSobItemAttr::IsContainerItem() const
{
    if (!m_pItemTbl)
        return false;
    const std::uint8_t type = m_pItemTbl->byItem_Type;
    return type == kItemTypePowerDevice || type == kItemTypeBag || type == kItemTypeContainer38 ||
           type == kItemTypeContainer47;
}

int CQelSobItemAttr::GetChildSlotSize() const
{
    return m_pItemTbl ? m_pItemTbl->byBag_Size : 0;
}

bool CQelSobItemAttr::IsBagItem() const
{
    return m_pItemTbl && m_pItemTbl->byItem_Type == kItemTypeBag;
}

bool CQelSobItemAttr::IsEquipItem() const
{
    // Equip types 0 to 6 count as equipment; 7 and above do not.
    return m_pItemTbl && m_pItemTbl->byEquip_Type < kEquipTypeCount;
}

bool CQelSobItemAttr::IsGaugelItem() const
{
    return m_pItemTbl && m_pItemTbl->byItem_Type == kItemTypePowerDevice;
}

void CQelSobItemAttr::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate)
        CreateEventHandler(*static_cast<const SQelEventSobItemCreate*>(msg.pData));
    else if (msg.Id == g_EventSobItemUpdate)
        UpdateEventHandler(*static_cast<const SQelEventSobItemAdd*>(msg.pData));
}

void CQelSobItemAttr::CountRemainTime()
{
    const std::int64_t offset = CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetServerTimeOffset() : 0;
    // The offset moves the local clock to server time, in which the end time is given. With an end
    // of 1000, a clock of 940 and an offset of 10, 50 seconds remain.
    m_nRemainTime = m_nUseEndTime - (g_pfnNow() + offset);
    // An end time already past becomes 0, which also stops Update from counting.
    if (m_nRemainTime < 0) {
        m_nRemainTime = 0;
        m_fSecondFraction = 0.0f;
        m_fWarningCountdown = 0.0f;
    }
}

void CQelSobItemAttr::CreateEventHandler(const SQelEventSobItemCreate& create)
{
    m_uiTblidx = create.uiTblidx;
    // An unidentified item takes just its index and this flag. No record is looked up, so on a new
    // object GetTblIdx gives 0xFFFFFFFF although m_uiTblidx is set.
    if (create.bNeedToIdentify != 0) {
        m_uiUnidentified = static_cast<std::uint32_t>(create.bNeedToIdentify);
        return;
    }
    m_pItemTbl = FindItemRecord(create.uiTblidx);
    if (m_pItemTbl) {
        m_byStackCount = create.byStackCount;
        m_byRank = create.byRank;
        m_byGrade = create.byGrade;
        m_byDurability = create.byDurability;
        // The maximum comes from the table, while the current durability above comes from the
        // message.
        m_byMaxDurability = m_pItemTbl->byDurability;
        if (m_byMaxDurability == 0)
            RWS_ASSERT(false, " CQelSobItemAttr::HandleEvents => max dur value is 0 ( " << create.uiTblidx << ")");
        m_sOptionSet = create.sOptionSet;
        m_byBattleAttribute = static_cast<std::uint8_t>(create.iBattleAttribute);
        m_byRestrictState = create.byRestrictState;
        m_byDurationType = create.byDurationType;
        if (IsTimeLimited()) {
            m_nUseStartTime = create.nUseStartTime;
            m_nUseEndTime = create.nUseEndTime;
            CountRemainTime();
        }
        // A null maker leaves the stored name alone.
        if (create.pwszMaker)
            m_wstrMaker = MakerName(create.pwszMaker);
    }
    // The flag is 0 whenever this line is reached, so it marks the item as identified, even if its
    // record was not found.
    m_uiUnidentified = static_cast<std::uint32_t>(create.bNeedToIdentify);
}

// Unlike creation, an update copies its values even when the record is missing or the item is
// unidentified; without a record the maximum durability keeps its old value.
void CQelSobItemAttr::UpdateEventHandler(const SQelEventSobItemAdd& update)
{
    m_uiTblidx = update.uiItemTblidx;
    m_pItemTbl = FindItemRecord(update.uiItemTblidx);
    if (!m_pItemTbl)
        RWS_ASSERT(false, "CQelSobItemAttr::HandleEvents is table id invalid(" << update.uiItemTblidx << ")");
    m_byStackCount = update.byStackCount;
    m_byRank = update.byRank;
    m_byGrade = update.byGrade;
    m_byDurability = update.byDur;
    if (m_pItemTbl)
        m_byMaxDurability = m_pItemTbl->byDurability;
    m_sOptionSet = update.sOptionSet;
    m_byBattleAttribute = update.byBattleAttribute;
    m_byRestrictState = update.byRestrictState;
    m_byDurationType = update.byDurationType;
    m_nUseStartTime = update.nUseStartTime;
    m_nUseEndTime = update.nUseEndTime;
    // Must follow the end time's assignment, because CountRemainTime reads it.
    if (IsTimeLimited())
        CountRemainTime();
    if (update.pwcMakerName)
        m_wstrMaker = MakerName(update.pwcMakerName);
    m_uiUnidentified = static_cast<std::uint32_t>(update.bNeedToIdentify);
}

void CQelSobItemAttr::Update(float elapsed)
{
    if (!IsTimeLimited() || m_nRemainTime < 1)
        return;
    m_fSecondFraction += elapsed;
    // Whole seconds move from the fraction to the remaining time and the rest is carried over: 0.5
    // plus an elapsed 1.75 makes 2.25, which takes off 2 and keeps 0.25.
    if (m_fSecondFraction > 1.0f) {
        const auto whole = static_cast<std::int64_t>(m_fSecondFraction);
        m_nRemainTime -= whole;
        m_fSecondFraction -= static_cast<float>(whole);
        // One long step can pass the end: 1 second left minus 3 gives -2, which becomes 0 and
        // returns before any warning.
        if (m_nRemainTime < 0) {
            m_nRemainTime = 0;
            m_fSecondFraction = 0.0f;
            m_fWarningCountdown = 0.0f;
            return;
        }
    }
    // In the last hour the player is told every ten minutes, the first time at once.
    if (m_nRemainTime > 3599)
        return;
    if (m_fWarningCountdown > 0.0f) {
        m_fWarningCountdown -= elapsed;
        // Returns even when this step brings the countdown to 0 or below, so the warning goes out
        // on the next call.
        return;
    }
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_COMMERCIAL_TERM_LIMITED_ITEM_WARNING_MSG", 0,
                                       Logic_GetItemName(m_uiTblidx));
    m_fWarningCountdown = 600.0f;
}
