#include "VyrClient/Client/Main/ui/pvp/QVTResultParts.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CFlash.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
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
    const CQelTTolvar* tolvar = Avatar_Tolvar();
    const sTOLVAR_SETTINGS* settings = tolvar ? tolvar->GetTableData() : nullptr;
    junior = settings && GetTolvarType(tolvar->GetStateInfo().byState) == 0;
    return settings;
}

void CentreOnScreen(gui::CComponent& root, gui::CFlash& bar, int width, int height)
{
    const int x = (width - root.GetWidth()) / 2, y = (height - root.GetHeight()) / 2;
    root.SetPosition(x, y);
    const CRectangle place = bar.GetPosition();
    bar.SetPosition(CRectangle(-x, place.top, width - x, place.bottom));
}

void EndResult(bool closeBracket)
{
    CQVTGui* hub = CQVTGui::GetInstance();
    if (CResultNarrationGui* narration = hub ? hub->GetResultNarration() : nullptr)
        narration->Show(false);
    if (hub)
        hub->HideCounterTime();
    if (!closeBracket)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(CQVTTournamentGui::kDialogId))
        dialogs->CloseDialog(CQVTTournamentGui::kDialogId, 1);
}

} // namespace qvt_result
