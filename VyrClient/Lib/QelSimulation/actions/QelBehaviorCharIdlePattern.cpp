/*
 * Steps a monster through the codes of its move pattern, each a timed idle, a gesture or standing
 * still. Update counts only in UNIT_WAIT and calls NextUnit when the time is up; NextUnit advances
 * the index and CurrentUnitProc carries out the code found there. The index lives in the monster's
 * attributes, not here, so both methods read it anew. Actors without such attributes or without a
 * pattern stay in the idle loop.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharIdlePattern.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "shared/tables/MobMovePatternTable.h"

namespace {

// Long but finite: after 10000 seconds, about 2.8 hours, Update calls NextUnit again.
constexpr float kEndlessWait = 10000.0f;
constexpr std::uint8_t kPatternEnd = 255;

CQelSobMonsterAttr* MonsterAttr(CQelSobActor* actor)
{
    return actor ? dynamic_cast<CQelSobMonsterAttr*>(actor->GetSobAttr()) : nullptr;
}

} // namespace

// An animation already playing is left alone, so the idle loop runs on through units that follow
// each other without starting over.
void CQelBehaviorCharIdlePattern::PlayIdle(unsigned int anim, int loop)
{
    CQelSobProxy* proxy = m_pActor ? m_pActor->GetSobProxy() : nullptr;
    if (proxy && proxy->GetBaseAnimationKey() != anim)
        proxy->SetBaseAnimation(anim, loop, 0.0f);
}

void CQelBehaviorCharIdlePattern::Wait(float seconds)
{
    m_fElapsed = 0.0f;
    m_fWaitTime = seconds;
    m_uiUnitState = UNIT_WAIT;
}

// Only idles the actor; the pattern's current unit is taken up by SyncUnit.
void CQelBehaviorCharIdlePattern::SetActor(CQelSobActor* actor)
{
    m_pActor = actor;
    PlayIdle(NML_IDLE_LOOP, 1);
    Wait(kEndlessWait);
}

void CQelBehaviorCharIdlePattern::Update(float elapsed)
{
    if (m_uiUnitState != UNIT_WAIT)
        return;
    m_fElapsed += elapsed;
    if (m_fElapsed >= m_fWaitTime)
        NextUnit();
}

void CQelBehaviorCharIdlePattern::NextUnit()
{
    CQelSobMonsterAttr* attr = MonsterAttr(m_pActor);
    const sMOVE_PATTERN_TBLDAT* pattern = attr ? attr->GetMovePatternTbl() : nullptr;
    if (pattern) {
        // The index wraps within 8 bits; the record holds 64 codes, so past them the pattern ends.
        const std::uint8_t next = static_cast<std::uint8_t>(attr->GetMovePatternId() + 1);
        const std::uint8_t code = next < sizeof pattern->abyPattern ? pattern->abyPattern[next] : kPatternEnd;
        // Both 0 and 255 end the pattern here. The index is not advanced then, so it stays on the
        // last unit carried out.
        if (code != 0 && code != kPatternEnd) {
            // Stored before the call, because CurrentUnitProc reads the index back from the
            // attributes.
            attr->SetMovePatternId(next);
            CurrentUnitProc();
            return;
        }
    }
    PlayIdle(NML_IDLE_LOOP, 1);
    Wait(kEndlessWait);
}

void CQelBehaviorCharIdlePattern::CurrentUnitProc()
{
    CQelSobMonsterAttr* attr = MonsterAttr(m_pActor);
    const sMOVE_PATTERN_TBLDAT* pattern = attr ? attr->GetMovePatternTbl() : nullptr;
    const std::uint8_t index = attr ? attr->GetMovePatternId() : 0;
    // A pattern is only found through an actor's attributes, so m_pActor is not null past this
    // check.
    if (!pattern || index >= sizeof pattern->abyPattern)
        return;
    switch (pattern->abyPattern[index]) {
    // NextUnit stops at code 0, so this case is not reached from there but through SyncUnit.
    case 0:
        PlayIdle(m_pActor->IsAirMode() ? FLYING_IDLE_LOOP : NML_IDLE_LOOP, 1);
        m_uiUnitState = UNIT_STAND;
        break;
    case 1:
        PlayIdle(NML_IDLE_LOOP, 1);
        Wait(0.5f);
        break;
    case 2:
        PlayIdle(NML_IDLE_LOOP, 1);
        Wait(1.0f);
        break;
    case 3:
        PlayIdle(NML_IDLE_01, 0);
        // Gestures leave UNIT_WAIT, so Update's timer does not move them on.
        m_uiUnitState = UNIT_GESTURE_1;
        m_fElapsed = m_fWaitTime = 0.0f;
        break;
    case 4:
        PlayIdle(NML_IDLE_02, 0);
        m_uiUnitState = UNIT_GESTURE_2;
        m_fElapsed = m_fWaitTime = 0.0f;
        break;
    // An unknown code changes nothing. Coming from NextUnit the wait is still used up, so the next
    // Update goes on to the following code.
    default: break;
    }
}

// Carries out the unit at the present index without advancing; a timed unit begins its wait anew.
void CQelBehaviorCharIdlePattern::SyncUnit()
{
    CurrentUnitProc();
}
