// CQelQWXJ: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"

namespace {
constexpr std::uint32_t kBattleDungeonConcept = 0x10009;
constexpr std::uint32_t kConceptEnded = 3;
} // namespace

// The stage follows the dungeon's state message and falls back to 0 when the battle dungeon
// concept ends.
void CQelQWXJ::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventBattleDungeonStateUpdate) {
        m_byStage = static_cast<const SQelEventBattleDungeonStateUpdate*>(msg.pData)->byState;
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto& change = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Both parts must match: another concept ending, or this one merely changing to a
        // different state, leaves the stage alone.
        if (static_cast<std::uint32_t>(change.eWorldConcept) == kBattleDungeonConcept &&
            change.uiState == kConceptEnded)
            m_byStage = 0;
    }
}

// Returns 0 and leaves the stage untouched when there is no global object; otherwise it starts at
// stage 0, outside a run.
int CQelQWXJ::Create()
{
    if (!CQelSLGlobal::GetInstance())
        return 0;
    m_byStage = 0;
    return 1;
}

void CQelQWXJ::Destroy()
{
    m_byStage = 0;
}
