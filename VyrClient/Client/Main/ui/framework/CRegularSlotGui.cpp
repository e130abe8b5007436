/*
 * Fills a slot either from a serial, whose meaning depends on the slot's type, or from an icon
 * file named directly. For a serial, SetIcon has FindIcon look up the record and the icon name,
 * loads the picture through the base class, and then sets the count. The records found on the way
 * stay in the slot, and the count label and GetItemTable work from them later. A failed lookup or
 * load leaves the slot empty. The type therefore has to be set before the serial, and can change
 * only once the slot is cleared.
 */
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"

#include <string>

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

namespace cregularslot_detail {
constexpr const char* kCapsuleIcon = "i_ucap.png";
constexpr const char* kLotIcon = "i_lot_blu.png";
constexpr unsigned char kRestrictLot = 100;
} // namespace cregularslot_detail

CRegularSlotGui::CRegularSlotGui() = default;

CRegularSlotGui::~CRegularSlotGui() = default;

int CRegularSlotGui::Create(gui::CComponent* pParent, int owner, eREGULAR_SLOT_TYPE type, unsigned int flags)
{
    CSlotGui::Create(pParent, static_cast<unsigned int>(owner), flags);
    m_eSerialType = type;
    return 1;
}

int CRegularSlotGui::SetSerialType(eREGULAR_SLOT_TYPE type)
{
    // The type tells GetItemTable what m_pTable points to, so changing it under a held serial
    // would make that cast wrong. A slot with an icon given by name holds no serial and passes.
    if (m_uiSerial != INVALID_SERIAL) {
        RWS_ASSERT(false, "If you want to excute 'SetSerialType', you have to call 'Clear'");
        return 0;
    }
    m_eSerialType = type;
    return 1;
}

// Empties the slot but keeps its serial type and option flag, so it can be filled again without
// being set up anew.
void CRegularSlotGui::Reset()
{
    m_uiOwner = 255;
    m_uiSerial = INVALID_SERIAL;
    m_bOnlyIcon = 0;
    m_uiPrice = 0;
    m_bShowLock = 0;
    m_bShowDisable = 0;
    m_uiCount = 0;
    m_pSobItem = nullptr;
    m_pSobItemAttr = nullptr;
    m_pTable = nullptr;
    m_pOptionTable = nullptr;
    if (m_pCountLabel)
        m_pCountLabel->Show(false);
    // The texture is released first and then taken off the surface, so the surface does not go on
    // naming a released texture.
    Logic_DeleteTexture(m_surIcon.GetTexture());
    m_surIcon.UnsetTexture();
}

void CRegularSlotGui::Clear()
{
    Reset();
}

void CRegularSlotGui::Destroy()
{
    Logic_DeleteTexture(m_surIcon.GetTexture());
    m_surIcon.UnsetTexture();
}

void CRegularSlotGui::FindOption(const sITEM_TBLDAT* item)
{
    // Without bit 0 of the option flag no option record is looked up and m_pOptionTable stays as
    // it was.
    if ((m_iOptionFlag & 1) && item)
        m_pOptionTable =
            SLFindTableRecord<sITEM_OPTION_TBLDAT>(CTableContainer::TABLE_ITEM_OPTION, item->dwItem_Option_Tblidx);
}

const char* CRegularSlotGui::FindIcon(unsigned int serial)
{
    using namespace cregularslot_detail;
    switch (m_eSerialType) {
    case REGULAR_SLOT_ITEM_TABLE: {
        sITEM_TBLDAT* item = Logic_GetItemDataFromTable(serial);
        if (!item) {
            RWS_ASSERT(false, "Not exist item table of index : " << serial);
            return nullptr;
        }
        m_pTable = item;
        FindOption(item);
        return item->szIcon_Name;
    }
    case REGULAR_SLOT_ITEM_SOB: {
        m_pSobItem = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
        // An unknown serial, an object that is not an item and an item without item attributes all
        // end here as null, and the slot is refused without an assertion.
        m_pSobItemAttr = m_pSobItem ? dynamic_cast<CQelSobItemAttr*>(m_pSobItem->GetSobAttr()) : nullptr;
        if (!m_pSobItemAttr)
            return nullptr;
        sITEM_TBLDAT* item = m_pSobItemAttr->GetItemTbl();
        if (!item) {
            RWS_ASSERT(false, "Not exist item table of index : " << serial);
            return nullptr;
        }
        m_pTable = item;
        FindOption(item);
        // Only the picture changes for this state; m_pTable still holds the item's own record, so
        // the stack limit in SetCount applies as usual.
        return m_pSobItemAttr->m_byRestrictState == kRestrictLot ? kLotIcon : item->szIcon_Name;
    }
    case REGULAR_SLOT_SKILL_TABLE: {
        auto* skill = SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, serial);
        if (!skill) {
            RWS_ASSERT(false, "Not exist skill table of index : " << serial);
            return nullptr;
        }
        m_pTable = skill;
        return skill->szIcon_Name;
    }
    case REGULAR_SLOT_QZB_TABLE: {
        auto* set = SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, serial);
        if (!set) {
            RWS_ASSERT(false, "Not exist qzb table of index : " << serial);
            return nullptr;
        }
        m_pTable = set;
        return set->szIcon_Name;
    }
    case REGULAR_SLOT_CAPSULE:
    // Capsules have a fixed icon and leave m_pTable alone, as there is no record behind them.
    case REGULAR_SLOT_CAPSULE_2: return kCapsuleIcon;
    default: return nullptr;
    }
}

int CRegularSlotGui::SetIcon(unsigned int serial, unsigned int count)
{
    if (serial == INVALID_SERIAL)
        return 0;
    // For the serial already held only the count is refreshed: neither the icon nor the records
    // are read again until the slot has been cleared.
    if (serial != m_uiSerial) {
        if (m_uiSerial != INVALID_SERIAL)
            Reset();
        m_uiSerial = serial;
        const char* file = FindIcon(serial);
        if (!file || !CSlotGui::SetIcon(file)) {
            RWS_WARNING(false, "UNABLE TO CREATE ICON: " << (file && *file ? file : "NULL"));
            Reset();
            return 0;
        }
    }
    SetCount(count);
    return 1;
}

int CRegularSlotGui::SetIcon(const char* name, unsigned int count)
{
    Reset();
    if (!CSlotGui::SetIcon(name))
        return 0;
    m_uiSerial = INVALID_SERIAL;
    // This flag lets Paint draw a slot that has no serial, and makes SetCount show the count
    // without a stack limit.
    m_bOnlyIcon = 1;
    SetCount(count);
    return 1;
}

sITEM_TBLDAT* CRegularSlotGui::GetItemTable() const
{
    // m_pTable may also hold a skill or combo-skill set record, so the type is checked before the
    // downcast.
    const bool item = m_eSerialType == REGULAR_SLOT_ITEM_TABLE || m_eSerialType == REGULAR_SLOT_ITEM_SOB;
    return item ? static_cast<sITEM_TBLDAT*>(m_pTable) : nullptr;
}

void CRegularSlotGui::SetCount(unsigned int count)
{
    m_uiCount = count;
    if (!(m_uiFlags & FLAG_COUNT) || !m_pCountLabel)
        return;
    // Departure [named-icon-shows-its-count]: an icon given by name has no record, so its count shows
    // as given, where no record would leave the count it was given unseen.
    if (m_bOnlyIcon) {
        m_pCountLabel->SetText(count);
        m_pCountLabel->Show(count != 0);
        return;
    }
    const sITEM_TBLDAT* item = GetItemTable();
    if (!item)
        return;
    // Departure [over-stack-count-hidden]: a count no stack can hold hides the label, where the label
    // would go on showing the count before it as if it were the item's.
    const bool shown = count != 0 && count <= item->byMax_Stack && item->byMax_Stack > 1;
    if (shown)
        m_pCountLabel->SetText(count);
    // For an item that stacks to 20, a count of 5 shows while 0 and 21 hide the label; an item
    // that stacks to 1 shows no count at all.
    m_pCountLabel->Show(shown);
}

void CRegularSlotGui::Paint(bool bTop)
{
    if (m_uiSerial == INVALID_SERIAL && !m_bOnlyIcon)
        return;
    // The lock and disable pictures are rendered after the icon so that they lie over it.
    m_surIcon.Render(bTop);
    if (m_bShowLock)
        m_surLock.Render(bTop);
    if (m_bShowDisable)
        m_surDisable.Render(bTop);
}
