#include "VyrClient/Client/Main/ui/pvp/QVTResultParts.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"

namespace qvt_result {

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

const sITEM_TBLDAT* Item(std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* items = tables ? dynamic_cast<CItemTable*>(tables->GetTable(CTableContainer::TABLE_ITEM)) : nullptr;
    return items ? static_cast<const sITEM_TBLDAT*>(items->FindData(tblidx)) : nullptr;
}

const sTOLVAR_SETTINGS* Settings(bool& junior)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelTTolvar* tolvar = avatar ? avatar->GetTolvar() : nullptr;
    const sTOLVAR_SETTINGS* settings = tolvar ? tolvar->GetTableData() : nullptr;
    junior = settings && GetTolvarType(tolvar->GetStateInfo().byState) == 0;
    return settings;
}

} // namespace qvt_result
