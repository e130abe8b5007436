// The direction concept; on its end the draw distances go back to the options.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptDirect.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"

#include <array>
#include <cstddef>

namespace {

// Runs a scripted scene's view settings through the concept's state changes. State 1 halts the
// avatar's action map, turns culling off and pushes both draw distances to 512. State 3 drops
// straight to state 0, reads the two range indexes back from storage, turns them into distances
// through RangeOfOption and turns culling on again.
constexpr float kFarthest = 512.0f;
constexpr unsigned int kTerrainRangeKey = 2006;
constexpr unsigned int kObjectRangeKey = 2007;

void SetDistances(float terrain, float object)
{
    CQelPLOptionManager* options = CQelPLOptionManager::g_pOptionManager;
    if (!options)
        return;
    // Each setter runs only when its value really changes, so a repeated state change costs no
    // needless update.
    if (options->GetTerrainFar() != terrain)
        options->SetTerrainFar(terrain);
    if (options->GetObjectFar() != object)
        options->SetObjectFar(object);
}

float StoredRange(unsigned int key)
{
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    return CQelWorldConceptDirect::RangeOfOption(storage ? storage->GetIntData(key) : -1);
}

} // namespace

// Index 0 gives 200 and index 3 gives 512. Anything outside 0 to 3, such as the -1 StoredRange
// passes when there is no storage, falls back to 512.
float CQelWorldConceptDirect::RangeOfOption(int index)
{
    constexpr std::array<float, 4> kRanges{200.0f, 300.0f, 400.0f, 512.0f};
    return index >= 0 && index < static_cast<int>(kRanges.size()) ? kRanges[static_cast<std::size_t>(index)]
                                                                  : kFarthest;
}

void CQelWorldConceptDirect::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 1) {
        API_ResetActionMap();
        CQelSLEventGenerator::ActionMapHalt();
        CQelPLGlobal::m_bEntityNotCulling = 1;
        SetDistances(kFarthest, kFarthest);
    } else if (state == 3) {
        CQelWorldConceptController::ChangeState(0);
        // The distances come from the stored options, not from values saved on entry, so an option
        // changed during the scene takes effect here.
        SetDistances(StoredRange(kTerrainRangeKey), StoredRange(kObjectRangeKey));
        CQelPLGlobal::m_bEntityNotCulling = 0;
    }
}
