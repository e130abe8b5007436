// CQelSobDynamicObjectAttr: the records of its type and its name.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/ItemMixMachineTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <cwchar>

// Turns the creation message of a dynamic object into its type, table index, name and object
// record. HandleEvents stores the type and index first, and FillMixMachine then follows the index
// to the machine record, which supplies both the text id of the name and the index of the dynamic
// object record. Each missing table or record ends the chain with an assert, leaving what was
// already filled.
QEL_DEFINE_FREELIST(CQelSobDynamicObjectAttr)

namespace qelsobdynamicobjectattr_detail {
constexpr int kItemNames = 3;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Characters without the terminator, which is why the buffer adds one. The fallback text needs at
// most 22: 12 for the prefix and 10 for the largest 32-bit number.
constexpr std::size_t kNameRoom = 32;
} // namespace qelsobdynamicobjectattr_detail

void CQelSobDynamicObjectAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobDynamicObjectCreate*>(msg.pData);
    m_byDynamicObjectType = create.byType;
    m_uiTblidx = create.uiTblidx;
    // Cleared first, so that a creation that fails at a later step leaves null here and not the
    // record of an earlier one.
    m_pDynamicObjectTbl = nullptr;
    if (m_byDynamicObjectType != kMixMachine) {
        RWS_ASSERT(false, "Invalid dynamic object type - " << static_cast<int>(m_byDynamicObjectType));
        RWS_ASSERT(false, "Dynamic Object Create Failed - Table data is invalid");
        return;
    }
    FillMixMachine();
}

void CQelSobDynamicObjectAttr::FillMixMachine()
{
    using namespace qelsobdynamicobjectattr_detail;
    CTableContainer* tables = API_GetTableContainer();
    CTable* machines = tables ? tables->GetTable(CTableContainer::TABLE_ITEM_MIX_MACHINE) : nullptr;
    if (!machines) {
        RWS_ASSERT(false, "ItemMixMachine Table is null");
        return;
    }
    const auto* machine = static_cast<const sITEM_MIX_MACHINE_TBLDAT*>(machines->FindData(m_uiTblidx));
    if (!machine) {
        RWS_ASSERT(false, "ItemMixMachine Table index is invalid." << m_uiTblidx);
        return;
    }
    // The container needs no second null check: a machine table was found, so the container
    // exists.
    CTextAllTable* all = tables->GetTextAllTable();
    CTextTable* items = all ? all->GetTextTable(kItemNames) : nullptr;
    std::wstring name;
    // A missing text table, a failed lookup and an empty text all lead to the same placeholder,
    // which shows the text id, for example (ITEM_T_TBL)1234.
    if (!items || !items->GetText(machine->dwName, &name) || name.empty()) {
        wchar_t missing[kNameRoom + 1] = {};
        std::swprintf(missing, kNameRoom + 1, L"(ITEM_T_TBL)%u", machine->dwName);
        name = missing;
    }
    // The name is set before the object table is looked up, so the plate has its text even when
    // that lookup fails.
    m_wstrName = name;
    m_bNameCreate = 1;
    m_uiNameColor = kWhite;
    CDynamicObjectTable* objects = tables->GetDynamicObjectTable();
    if (!objects) {
        RWS_ASSERT(false, "CQelSobDynamicObjectAttr::HandleEvents => Dynamic ObjectTable is null");
        return;
    }
    // Searched with the index the machine record names, not with m_uiTblidx, which belongs to the
    // machine table.
    m_pDynamicObjectTbl =
        static_cast<const sDYNAMIC_OBJECT_TBLDAT*>(objects->FindData(machine->dwDynamic_Object_Tblidx));
    RWS_ASSERT(m_pDynamicObjectTbl, "Dynamic object table index is invalid." << machine->dwDynamic_Object_Tblidx);
}
