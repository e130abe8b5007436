// CQelSobMonster: what shows when it notices the avatar or calls for help.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

namespace qelsobmonster_detail {
// Shows an effect over a monster when a caution or a call for help arrives, with a sound for the
// caution alone. These are additions: every message still goes on to the feeling actor.
constexpr int kMonsterSoundGroup = 7;
} // namespace qelsobmonster_detail

void CQelSobMonster::HandleEvents(RWS::CMsg& msg)
{
    using namespace qelsobmonster_detail;
    const bool caution = msg.Id != nullptr && msg.Id == g_EventBotCaution_Nfy;
    // Only the call for help needs a payload, because bIsRequester is read from it; a caution
    // counts without one.
    const bool help = msg.Id != nullptr && msg.Id == g_EventBotHelpMe_Nfy && msg.pData;
    // Without a proxy there is neither effect nor sound.
    if ((caution || help) && m_pSobProxy) {
        // Above the head.
        const RwV3d offset{0.0f, m_pSobProxy->GetPLEntityHeight() + 1.0f, 0.0f};
        if (caution) {
            m_pSobProxy->CreatePLChildEffect("GME_Recognize", offset, 0, 0);
            Logic_PlaySound(kMonsterSoundGroup, "GENERAL_F_ATT.wav", GetPosition());
        } else {
            const bool requester = static_cast<const SQelEventBotHelpMe_Nfy*>(msg.pData)->bIsRequester != 0;
            // The monster that asks and the one that is asked show different effects.
            m_pSobProxy->CreatePLChildEffect(requester ? "GME_Mob_SOS_01" : "GME_Mob_SOS_02", offset, 0, 0);
        }
    }
    CQelSobFeelingActor::HandleEvents(msg);
}
