/*
 * Finds the running tournament match for the side dialogs and builds their counters; both
 * functions report failure through the return value, so the calling dialog decides whether to go
 * on.
 */
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"

#include <string>

namespace qvt_matchinfo {

CQelWorldConceptQVT* Match(const char* missing)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // A missing controller and one of another class both end as null here, since dynamic_cast
    // accepts a null pointer.
    auto* match =
        concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR)) : nullptr;
    if (!match)
        RWS_ASSERT(false, missing);
    return match;
}

bool MakeCounter(CNumberGui& number, const char* digits, int gap, int x, int y)
{
    if (!number.Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_TOP, gap, 0, 1))
        return false;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Glyph 7 takes the surface named `digits` followed by 7, so the page must hold ten names with
    // that stem.
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber.srf", digits + std::to_string(digit)));
    number.SetParentOffset(x, y);
    return true;
}

} // namespace qvt_matchinfo
