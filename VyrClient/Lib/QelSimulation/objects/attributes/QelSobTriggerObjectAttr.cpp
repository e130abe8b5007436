// CQelSobTriggerObjectAttr: its record, found in the active world's object
// table by the id the server gives, and the name plate's text.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

// On a creation message, finds the trigger object's record and then its name. Each step needs the
// one before: the active world gives the object table, the table gives the record, and the record
// gives the text id. A failure before the record is found ends the handler without one.
// IsHaveOperating later works from the stored record.
QEL_DEFINE_FREELIST(CQelSobTriggerObjectAttr)

namespace qelsobtriggerobjectattr_detail {
constexpr int kObjectNames = 11;
constexpr std::uint32_t kWhite = 0xFFFFFF;
} // namespace qelsobtriggerobjectattr_detail

bool CQelSobTriggerObjectAttr::IsHaveOperating() const
{
    const sOBJECT_TBLDAT* record = GetTriggerObjectTbl();
    // The null test comes first, so an object without a record answers false; 0xFFFFFFFF marks a
    // record without content.
    return record && record->contentsTblidx != 0xFFFFFFFF;
}

void CQelSobTriggerObjectAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobTriggerObjectCreate*>(msg.pData);
    m_uiTblidx = create.uiTblidx;
    // Cleared before the lookup, so that an early return cannot leave an older record beside the
    // new id.
    m_pTriggerObjTbl = nullptr;
    const sWORLD_INFO* world = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    // The table is chosen by world, so the id is looked up only among the active world's objects.
    // A missing world or container also ends as a null table, which one check handles.
    CObjectTable* objects = world && tables ? tables->GetObjectTable(world->tblidx) : nullptr;
    if (!objects) {
        RWS_ASSERT(false,
                   "CQelSobTriggerObjectAttr::HandleEvents => acitve world object table is null ( world table id - "
                       << (world ? world->tblidx : 0xFFFFFFFF) << " )");
        return;
    }
    const auto* record = static_cast<const sOBJECT_TBLDAT*>(objects->FindData(m_uiTblidx));
    if (!record) {
        RWS_ASSERT(false, "CQelSobTriggerObjectAttr::HandleEvents => object table is null ( trigger object id - "
                              << m_uiTblidx << " )");
        return;
    }
    m_pTriggerObjTbl = record;
    m_uiNameColor = qelsobtriggerobjectattr_detail::kWhite;
    CTextAllTable* all = tables->GetTextAllTable();
    CTextTable* names = all ? all->GetTextTable(qelsobtriggerobjectattr_detail::kObjectNames) : nullptr;
    std::wstring name;
    // The text goes into a local first, so a failed lookup keeps the old name, at first the base
    // class's "NONE".
    if (names && names->GetText(record->dwName, &name)) {
        m_wstrName = name;
        m_bNameCreate = 1;
    } else {
        // The flag starts at 1 in the base class, so a missing text has to clear it explicitly.
        m_bNameCreate = 0;
    }
}
