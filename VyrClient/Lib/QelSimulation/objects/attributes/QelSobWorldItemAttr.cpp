// What an item or money lying in the world is: the amount, or the item's
// record, grade and options.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelDropBrief.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"

#include <cstring>

// Sorts a creation message by its drop kind and copies the raw blocks it points to into typed
// values. Money fills the amount alone; an item fills the record, the brief's values, the display
// flag and the options. IsWishgem later relies on both the kind and the record.
QEL_DEFINE_FREELIST(CQelSobWorldItemAttr)

namespace sobworlditemattr_detail {
constexpr std::uint8_t kWishgemItemType = 39;

// Copies a T out of an untyped pointer without assuming alignment; null gives a value-initialised
// T. No size is checked, so the caller must name the type the data really has.
template <typename T>
T ReadBrief(const void* data)
{
    T value{};
    if (data)
        std::memcpy(&value, data, sizeof value);
    return value;
}
} // namespace sobworlditemattr_detail

void CQelSobWorldItemAttr::HandleEvents(RWS::CMsg& msg)
{
    using namespace sobworlditemattr_detail;
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobWorldItemCreate*>(msg.pData);
    if (create.iDropKind == kWorldDropMoney) {
        m_uiKind = KIND_MONEY;
        m_uiMoney = ReadBrief<sMONEY_BRIEF>(create.pBrief).dwKolda;
        return;
    }
    // Another kind changes nothing, so a fresh attribute stays neither item nor money.
    if (create.iDropKind != kWorldDropItem)
        return;
    m_uiKind = KIND_ITEM;
    const auto brief = ReadBrief<sITEM_BRIEF>(create.pBrief);
    m_pItemTbl = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, brief.tblidx);
    // The kind is already KIND_ITEM and the values below are still read, so IsItem does not
    // promise a record.
    if (!m_pItemTbl)
        RWS_ASSERT(false, "CQelSobWorldItemAttr::HandleEvents is table id invalid(" << brief.tblidx << ")");
    m_byGrade = brief.byGrade;
    m_byRank = brief.byRank;
    m_byBattleAttribute = brief.byBattleAttribute;
    m_byDisplay = ReadBrief<sITEM_DROP_INFO>(create.pSecond).bNeedToIdentify;
    // Copies 56 bytes, seven 64-bit words, so the source must hold that many; null keeps the
    // all-ones defaults.
    if (create.pThird)
        std::memcpy(m_aqwOption.data(), create.pThird, sizeof m_aqwOption);
}

bool CQelSobWorldItemAttr::IsWishgem() const
{
    return IsItem() && m_pItemTbl && m_pItemTbl->byItem_Type == sobworlditemattr_detail::kWishgemItemType;
}
