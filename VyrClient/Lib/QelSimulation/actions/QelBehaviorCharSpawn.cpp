// The spawn: its kind, its fade and its end.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSpawn.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/character/QelPLCharacter.h"

#include <algorithm>

// Brings a character into view in one of three modes: 0 normal, 1 short and 2 hidden. Enter picks
// the mode, settles the height and starts animation, fade and effect; Update makes the actor
// visible and watches the fade. The end comes from the animation's end event when a spawn
// animation was found, and otherwise from the end of the fade. Exit puts the final look in place
// however far the fade got.
QEL_DEFINE_FREELIST(CQelBehaviorCharSpawn)

namespace {
constexpr std::uint32_t kPlayerClass = 2;
constexpr std::uint32_t kPetClass = 5;
constexpr std::uint8_t kHiddenKind = 8;
constexpr std::uint16_t kTransparentMode = 0x200;
} // namespace

CQelBehaviorCharSpawn::CQelBehaviorCharSpawn()
{
    SetBehaviorIdentity(kBehaviorId, "Behavior_Spawn");
}

bool CQelBehaviorCharSpawn::IsPet() const
{
    return m_pActor->GetClassID() == kPetClass;
}

void CQelBehaviorCharSpawn::Enter()
{
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    const std::uint8_t kind = data ? data->sCtrlStuff.uExtra.byStateDetail : 0;
    // Kind 8 is hidden, other kinds above 2 are short, and 0 to 2 or absent data are normal. Kind
    // 5, for example, gives mode 1: a fade of 0.2 s and GME_Spawn2.
    m_bySpawnMode = kind == kHiddenKind ? 2 : kind > 2 ? 1 : 0;

    // The actor's own height rule: a swimmer appears at its swimming height, not on the bed of the water.
    RwV3d pos = m_pActor->GetPosition();
    _SWorldHeightStuff sample;
    // Starts from the actor's own height, which therefore stands if the query leaves the sample
    // untouched.
    sample.fFinialHeight = pos.y;
    Logic_GetWorldHeight(m_pActor, &pos, sample, nullptr);
    // An actor in air mode keeps its height instead of being put down.
    if (!m_pActor->IsAirMode())
        pos.y = sample.fFinialHeight;
    m_pActor->SetPosition(&pos);

    if (m_bySpawnMode == 2) {
        m_pActor->EnableVisible(0);
        CQelBehaviorBase::Enter();
        return;
    }
    // Has to run before the effect is chosen below, because it sets m_bSpawnAnimExist.
    SetNormalSpawnAnim(m_bySpawnMode == 0 ? 2.0f : 0.2f);
    const CQelFSMCharActAgent* agent = m_pActor->GetCharActAgent();
    const bool transparent =
        m_pActor->GetClassID() == kPlayerClass && agent && (agent->GetAgentFlags() & kTransparentMode);
    if (!IsPet() && !m_bSpawnAnimExist && !transparent)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->CreatePLEffect(m_bySpawnMode == 0 ? "GME_Spawn1" : "GME_Spawn2", nullptr, 1);
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharSpawn::SetNormalSpawnAnim(float fadeTime)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    // A pet leaves m_bSpawnAnimExist unset, so its spawn ends with the fade of 1 s and not with
    // the animation's end event.
    if (IsPet()) {
        proxy->SetBaseAnimation(NML_SPAWN, 0, 0.0f);
        m_fFadeTime = 1.0f;
        m_pFadeEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 1.0f, 1.0f, 1.0f, 0, 0);
        return;
    }
    auto* character = dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity());
    m_bSpawnAnimExist = character && character->IsExistAnim(NML_SPAWN);
    if (m_bSpawnAnimExist) {
        proxy->SetBaseAnimation(NML_SPAWN, 0, 0.0f);
    } else {
        // Without a spawn animation the character fades in while idling, in the pose that fits its
        // weapon.
        const unsigned int idle = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor))
                                      ? NML_STAFF_IDLE_LOOP
                                      : NML_IDLE_LOOP;
        if (proxy->GetBaseAnimationKey() != idle)
            proxy->SetBaseAnimation(idle, 1, 0.0f);
    }
    m_pFadeEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 1.0f, fadeTime, fadeTime, 0, 0);
}

void CQelBehaviorCharSpawn::Update(float elapsed)
{
    // A hidden spawn ends on its first update and never reaches the call that shows the actor.
    if (m_bySpawnMode == 2) {
        SetFinish(1);
        return;
    }
    if (!m_bShown) {
        m_pActor->EnableVisible(1);
        m_bShown = 1;
    }
    // HandleEvents finishes this case when the animation ends, even if the fade is over earlier.
    if (m_bSpawnAnimExist)
        return;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (proxy && proxy->IsExitSystemEffect(m_pFadeEffect)) {
        // A pet grows to its size while it fades in.
        if (IsPet()) {
            m_fFadeElapsed += elapsed;
            // The 0.01 keeps the scale above zero at the start. After 0.5 s of a 1 s fade the
            // scale is 0.51, and it is capped at 1.
            proxy->SetScale(std::min(1.0f, m_fFadeElapsed / m_fFadeTime + 0.01f));
        }
        return;
    }
    SetFinish(1);
}

void CQelBehaviorCharSpawn::Exit()
{
    // A spawn cut short before its first update is still made visible here, while a hidden one
    // stays hidden.
    m_pActor->EnableVisible(m_bySpawnMode == 2 ? 0 : 1);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        proxy->SetAlpha(255);
        proxy->SetInkThickness(1.7f);
        if (IsPet())
            proxy->SetScale(1.0f);
    }
}

int CQelBehaviorCharSpawn::HandleEvents(RWS::CMsg& msg)
{
    if (m_bSpawnAnimExist && msg.Id == g_EventAnimEnd)
        SetFinish(1);
    return 1;
}
