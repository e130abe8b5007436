/*
 * Turns the attack records in the actor's behaviour data into a table of hit records, one row per
 * target and one column per hit event of the animation, and hands it out column by column. Enter
 * starts the animation and fills the table, each animation hit event delivers the column at
 * m_iHitIdx, and Exit delivers the columns that remain before it frees them. The animation must be
 * set before the table is built, because the number, times and effects of the hits are read from
 * the character's current base animation.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "presentation/core/QelPLEvent.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPushFollow.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAttackSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/character/QelPLCharacter.h"
#include "shared/tables/SkillTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

QEL_DEFINE_FREELIST(CQelBehaviorCharNormalAttack)

namespace qelbehaviorcharnormalattack_detail {

// The hit records come from a pool of their own, a hundred a block.
struct SPooledHitStuff : SHitStuff {
    QEL_DECLARE_FREELIST_BLOCK(SPooledHitStuff, 100)
};

constexpr std::uint32_t kPlayerClassStaffFree = 7;
// Where the attack animations of a sequence begin: plain with a staff, and the chained ones.
constexpr unsigned int kStaffAttackBase = 1018, kStaffChainBase = 1017, kGunChainBase = 1005, kChainBase = 999;
constexpr std::uint32_t kResultBlock = 1, kResultDodge = 2, kResultSliding = 4, kResultHealing = 5;

// Cuts the name to size - 1 characters and always terminates it; a null source gives an empty
// name. The size must be at least 1, since size - 1 is unsigned and would wrap.
void CopyName(char* to, std::size_t size, const char* from)
{
    std::size_t n = from ? strnlen(from, size - 1) : 0;
    std::memcpy(to, from ? from : "", n);
    to[n] = '\0';
}

template <std::size_t N>
void CopyName(char (&to)[N], const char* from)
{
    CopyName(to, N, from);
}

// The mask is given unshifted, and value bits outside it are dropped. Shift 6, mask 0xF and value
// 3 clear bits 6 to 9 and then set 0xC0.
void SetBits(std::uint64_t& word, int shift, std::uint64_t mask, std::uint64_t value)
{
    word = (word & ~(mask << shift)) | ((value & mask) << shift);
}

std::uint64_t Bits(std::uint64_t word, int shift, std::uint64_t mask)
{
    return (word >> shift) & mask;
}

CQelSob* FindSob(std::uint32_t serial)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetSobObject(serial) : nullptr;
}

CQelSobStatusAnimSyncManager* SyncManager()
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetStatusAnimSyncManager() : nullptr;
}

// Null when the actor, its proxy or the main entity is missing, or when the entity is not a
// character, so callers have one result to test.
CQelPLCharacter* Character(CQelSobActor* actor)
{
    CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
    return proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
}

bool HasStaff(CQelSobActor* actor)
{
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(actor));
}

// A skill's animation speed over its own play time; a record without a play time plays at the skill speed.
float SkillSpeed(CQelSobActor* actor, sSKILL_TBLDAT* skill)
{
    const float speed = Logic_GetSkillAnimSpeed(actor, skill);
    if (!skill || skill->dwAnimation_Time == 0)
        return speed;
    // The table time is in milliseconds: 2000 at a skill speed of 1 gives 0.5, and 500 gives 2.
    return speed / (static_cast<float>(skill->dwAnimation_Time) / 1000.0f);
}

int RandomShare(int base, int spread)
{
    // Both ends are included: base 20 and spread 2 give 18 to 22. The spread must not be negative,
    // or the modulus could reach zero or less.
    return base - spread + std::rand() % (2 * spread + 1);
}

} // namespace qelbehaviorcharnormalattack_detail

using qelbehaviorcharnormalattack_detail::SPooledHitStuff;
namespace nad = qelbehaviorcharnormalattack_detail;

QEL_DEFINE_FREELIST(SPooledHitStuff)

CQelBehaviorCharNormalAttack::CQelBehaviorCharNormalAttack()
{
    SetBehaviorIdentity(1006, "Behavior_NormalAttack");
}

CQelBehaviorCharNormalAttack::~CQelBehaviorCharNormalAttack()
{
    DestroyPushFollow();
    FreeHitStuff();
}

void CQelBehaviorCharNormalAttack::DestroyPushFollow()
{
    if (!m_pPushFollow)
        return;
    // The follower leaves through its own Exit before it is deleted. Clearing the pointer
    // afterwards lets this be called again and stops Update from touching it.
    m_pPushFollow->Exit();
    delete m_pPushFollow;
    m_pPushFollow = nullptr;
}

void CQelBehaviorCharNormalAttack::FreeHitStuff()
{
    for (auto& row : m_pHitStuff)
        for (SHitStuff*& hit : row) {
            // The records were allocated as SPooledHitStuff, so they have to be deleted as that
            // type to go back to their pool.
            delete static_cast<SPooledHitStuff*>(hit);
            hit = nullptr;
        }
    // With no targets left, the loops over the table's rows find nothing to visit.
    m_iTargetCount = 0;
}

void CQelBehaviorCharNormalAttack::Enter()
{
    m_pPushFollow = nullptr;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    CQelAttackData& attacks = data->sAttackData;
    // The clamp keeps the target index inside the table's rows; records beyond kMaxTargets are
    // left out.
    const int count = std::min<int>(attacks.byAttackStuffCount, kMaxTargets);
    if (count > 0) {
        const SAttackStuff& first = attacks.sAttackStuff[0];
        CQelSob* target = nad::FindSob(first.hDefenderSerialId);
        // Only the first target has to exist, because the actor is turned towards it. Without it
        // the behaviour finishes at once and builds no hits.
        if (!target) {
            m_bFinish = 1;
            return;
        }
        m_vPushDir = first.vPushDir;
        // An actor that is its own first target has no direction to turn to.
        if (first.hDefenderSerialId != m_pActor->GetSerialID())
            Logic_FaceTowards(m_pActor, target->GetPosition());
        // One animation serves all targets, so the first record alone chooses it. It has to come
        // before CalcHitStuff, which reads the hit events of the animation now playing.
        SetAnim(&first);
        m_iTargetCount = count;
        for (int t = 0; t < count; ++t)
            CalcHitStuff(&attacks.sAttackStuff[t], static_cast<signed char>(t));
    } else if (attacks.bySkillActionFlag == 1) {
        // Without attack records a skill action just plays its animation: no hits are built, and
        // the animation's end finishes the behaviour.
        sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(data->sSkillStuff.uiSkillTblId);
        CQelSobProxy* proxy = m_pActor->GetSobProxy();
        if (skill && proxy) {
            proxy->SetAnimSpeed(nad::SkillSpeed(m_pActor, skill));
            proxy->SetBaseAnimation(skill->wAction_Animation_Index, 0, 0.0f);
        }
    }
    CQelBehaviorBase::Enter();
}

// Chooses animation and speed from the record, then marks each target found with a sync status
// lasting the animation's duration. Bit 15 of the result word selects the chained animations. With
// sequence 2 and a staff, a chained attack plays 1017 + 2 = 1019 and a plain one 1018 + 2 = 1020.
// A transformed giant ignores the sequence and plays one of two animations at random.
void CQelBehaviorCharNormalAttack::SetAnim(const SAttackStuff* attack)
{
    const unsigned int sequence = attack->byAttackSequence;
    const bool giant = Logic_IsTransformGreatVurevo(m_pActor);
    const unsigned int giantAnim = (std::rand() & 1) ? TRANS_ATK_DEF_2 : TRANS_ATK_DEF_1;
    unsigned int anim = 0;
    float speed = m_fAnimSpeed;
    if (nad::Bits(attack->uiResultWord, 15, 1)) {
        if (giant)
            anim = giantAnim;
        else if (nad::HasStaff(m_pActor))
            anim = nad::kStaffChainBase + sequence;
        else if (Logic_GetPlayerClass(m_pActor) == nad::kPlayerClassStaffFree)
            anim = nad::kGunChainBase + sequence;
        else
            anim = nad::kChainBase + sequence;
        // A chained attack sets only the playing speed; m_fAnimSpeed, which projectiles are given
        // later, keeps its value.
        speed = Logic_GetAttackAnimSpeed(m_pActor);
    } else {
        // Back to normal speed first, so that a record without bAnimSpeedApply does not inherit an
        // earlier speed.
        m_fAnimSpeed = 1.0f;
        if (AttackKind(*attack) != 0) {
            sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(attack->uiSkillTblId);
            // An attack of a non-zero kind takes its animation from the skill table; an unknown
            // skill falls back to animation 0.
            anim = skill ? skill->wAction_Animation_Index : 0;
            if (attack->bAnimSpeedApply)
                m_fAnimSpeed = nad::SkillSpeed(m_pActor, skill);
        } else {
            if (giant)
                anim = giantAnim;
            else if (nad::HasStaff(m_pActor))
                anim = nad::kStaffAttackBase + sequence;
            else
                anim = ATK_DEF_1 + sequence;
            if (attack->bAnimSpeedApply)
                m_fAnimSpeed = Logic_GetAttackAnimSpeed(m_pActor);
        }
        speed = m_fAnimSpeed;
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (proxy) {
        proxy->SetAnimSpeed(speed);
        proxy->SetBaseAnimation(anim, 0, 0.0f);
    }
    CQelPLCharacter* character = nad::Character(m_pActor);
    // Without a character the duration is 0, and the sync statuses below get that value.
    const float duration = character ? character->GetDurationAnimTime(anim) : 0.0f;
    const CQelAttackData& attacks = m_pActor->GetBehaviorData()->sAttackData;
    const int count = std::min<int>(attacks.byAttackStuffCount, kMaxTargets);
    for (int t = 0; t < count; ++t) {
        CQelSob* target = nad::FindSob(attacks.sAttackStuff[t].hDefenderSerialId);
        if (!target)
            continue;
        auto* sync = new CQelSobAttackSyncStatus;
        sync->ActiveTime(duration);
        target->AddSob(sync);
    }
}

// Each normal hit is worth one part and each power hit two, so the total is divided by hits plus
// power hits. For 1000 over 4 hits with 1 power hit there are 5 parts of 200: a normal hit varies
// by at most 11 and gives 189 to 211, and the power hit is based on 400, varies by at most 21 and
// gives 379 to 421.
SAttackDamageStuff CQelBehaviorCharNormalAttack::CalcDamage(const SAttackDamageStuff& total, std::uint8_t hitCount,
                                                            std::uint8_t powerCount, int power)
{
    const auto share = [&](std::int32_t v) -> std::int32_t {
        if (v <= 0)
            return 0;
        const std::uint8_t parts = static_cast<std::uint8_t>(hitCount + powerCount);
        // No parts means nothing to divide by, so the whole amount is returned.
        if (parts == 0)
            return v;
        // An amount smaller than the number of parts would divide to 0, so each hit gets 0 or 1 at
        // random instead.
        if (v < parts)
            return std::rand() & 1;
        int base = v / parts;
        if (power)
            base *= 2;
        const int r = std::rand() % (base / 10 + 3);
        const int spread = (r / 2) % 128;
        return std::max(0, nad::RandomShare(base, spread));
    };
    // The fields other than the three amounts stay zero, so a share never reports restored LP; the
    // last hit does, as it starts from the full record.
    SAttackDamageStuff out{};
    out.iDamage = share(total.iDamage);
    out.iSecondAmount = share(total.iSecondAmount);
    out.iThirdAmount = share(total.iThirdAmount);
    return out;
}

// Fills one row of the table, one record per hit event of the current animation. The hit count,
// hit times and duration are shared by all rows; each call writes them again from the same
// animation.
void CQelBehaviorCharNormalAttack::CalcHitStuff(const SAttackStuff* attack, signed char targetIndex)
{
    // Reset before the early return, so that an actor with no character or no playing animation
    // ends up with no hits to deliver.
    m_iHitCount = 0;
    m_iHitIdx = 0;
    CQelPLCharacter* character = nad::Character(m_pActor);
    SPLBaseAnimPlayInfo* play = character ? character->GetBaseAnimPlayInfo() : nullptr;
    if (!play)
        return;
    m_fAnimDuration = character->GetBaseDurationAnimTime();
    // Events beyond kMaxHits are dropped, as the time array and the table's columns have no room
    // for them.
    const int n = std::min<int>(static_cast<int>(play->vecAnimHit.size()), kMaxHits);
    m_iHitCount = n;
    int powers = 0;
    for (int i = 0; i < n; ++i)
        powers += play->vecAnimHit[i]->bPowerEffect != 0;
    std::int32_t rest[3] = {attack->sDamage.iDamage, attack->sDamage.iSecondAmount, attack->sDamage.iThirdAmount};
    const std::uint32_t result = AttackResult(*attack);
    const std::uint32_t guard = AttackGuardKind(*attack);
    const bool plain = AttackKind(*attack) == 0;
    const int critical = static_cast<int>(nad::Bits(attack->uiResultWord, 14, 1));
    const int t = targetIndex;
    for (int i = 0; i < n; ++i) {
        const SEventAnimHit* event = play->vecAnimHit[i];
        m_fHitTime[i] = event->fTime;
        auto* hit = new SPooledHitStuff;
        delete static_cast<SPooledHitStuff*>(m_pHitStuff[t][i]);
        m_pHitStuff[t][i] = hit;
        hit->hAttackerSerialId = attack->hAttackerSerialId;
        hit->hTargetSerialId = attack->hDefenderSerialId;
        hit->uiSkillTblId = attack->uiSkillTblId;
        hit->uiProjectileBehaviorId = static_cast<std::uint32_t>(event->uiProjectileEffectType);
        hit->byShotType = static_cast<std::uint8_t>(event->nProjectileShotType);
        hit->bySubWeaponShotFlag = static_cast<std::uint8_t>(event->nSubWeaponFlag);
        hit->fSpeed = event->fProjectileSpeed;
        hit->bMainHand = event->eHandType == 0 ? 1 : 0;
        // The shot type decides where the projectile starts: type 2 and type 1 use fixed weapon
        // bones, the others the bone named by the event.
        if (hit->byShotType == 2)
            nad::CopyName(hit->chBoneName, "Weapon_VE_1");
        else if (hit->byShotType == 1)
            nad::CopyName(hit->chBoneName, "W_STF");
        else
            nad::CopyName(hit->chBoneName, event->chBoneName);
        nad::CopyName(hit->chProjectileEffectKey, event->chProjectileEffectName);
        // Targets after the first show the event's sub-target effect if it names one, otherwise
        // the same effect as the first.
        nad::CopyName(hit->chTargetEffectKey,
                      t > 0 && event->chSubTargetEffect[0] ? event->chSubTargetEffect : event->chTargetEffectName);
        hit->byTargetAttach = static_cast<std::uint8_t>(event->bTargetAttach);
        hit->fTargetHeight = event->fTargetHeight;
        hit->byTargetEffectDir = static_cast<std::uint8_t>(event->eTargetEffectType);
        nad::CopyName(hit->chWordEffect, event->chWordEffect);

        if (i + 1 < n) {
            hit->sDamage = CalcDamage(attack->sDamage, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(powers),
                                      event->bPowerEffect);
            rest[0] -= hit->sDamage.iDamage;
            rest[1] -= hit->sDamage.iSecondAmount;
            rest[2] -= hit->sDamage.iThirdAmount;
        } else {
            // The last hit takes what the earlier ones left, which evens out rounding and
            // randomness: 1000 after shares of 205, 190 and 400 leaves 205. If the earlier shares
            // already exceed the total, the clamp gives it 0 rather than a negative amount.
            hit->sDamage = attack->sDamage;
            hit->sDamage.iDamage = std::max(rest[0], 0);
            hit->sDamage.iSecondAmount = std::max(rest[1], 0);
            hit->sDamage.iThirdAmount = std::max(rest[2], 0);
        }

        // Layout of the hit word: result in bits 0 to 3, delivery in 4 and 5, target behaviour in
        // 6 to 9, attack kind in 10 to 13, critical in 14, chained in 15, hit index in 16 to 19,
        // power hit in 20 and guard kind in 21 to 28. The readers below use the same shifts, so a
        // change here must be made there too. The index fits four bits because kMaxHits is 16.
        std::uint64_t word = 0;
        nad::SetBits(word, 0, 0xF, result);
        nad::SetBits(word, 10, 0xF, AttackKind(*attack));
        nad::SetBits(word, 14, 1, static_cast<std::uint64_t>(critical));
        nad::SetBits(word, 15, 1, nad::Bits(attack->uiResultWord, 15, 1));
        nad::SetBits(word, 16, 0xF, static_cast<std::uint64_t>(i));
        nad::SetBits(word, 20, 1, event->bPowerEffect ? 1 : 0);
        nad::SetBits(word, 21, 0xFF, guard);
        if (event->eAttackType != 0) {
            // Delivery 1 makes EventProcHit launch a projectile; left at 0, the hit goes out as a
            // message.
            nad::SetBits(word, 4, 0x3, 1);
            if (plain && !event->chTargetEffectName[0])
                if (const char* mark = Logic_GetVisualHitMark(m_pActor, static_cast<EAttackType>(event->eAttackType),
                                                              critical, event->bPowerEffect))
                    nad::CopyName(hit->chTargetEffectKey, mark);
        } else if (result == nad::kResultBlock) {
            // A blocked physical blow shows the block effect in place of the event's own, for
            // skills as well as plain attacks.
            nad::CopyName(hit->chTargetEffectKey, "GME_Target_Block");
        } else if (plain) {
            if (const char* mark =
                    Logic_GetVisualHitMark(m_pActor, ATTACK_TYPE_PHYSICAL, critical, event->bPowerEffect))
                nad::CopyName(hit->chTargetEffectKey, mark);
        }
        // The event's wish counts only where the result allows it. Results up to a dodge turn 3
        // into 4 and 4 into 5. A sliding result gives 3 when the event asks for 2, or on the last
        // hit when the guard kind is 4. All other cases stay 0.
        std::uint64_t behavior = 0;
        if (result <= nad::kResultDodge) {
            if (event->eTargetBehavior == 3)
                behavior = 4;
            else if (event->eTargetBehavior == 4)
                behavior = 5;
        } else if (result == nad::kResultSliding) {
            if (event->eTargetBehavior == 2 || (guard == 4 && i + 1 == n))
                behavior = 3;
        }
        nad::SetBits(word, 6, 0xF, behavior);
        hit->uiHitWord = word;
        hit->vPushDir = attack->vPushDir;
        hit->bCameraShake = event->bCameraShake;
        hit->fShakeFactor = event->fCameraShakeFactor;
        hit->fShakeMaxHeight = event->fCameraShakeMaxHeight;
        hit->bHitSoundEcho = event->bHitSoundEcho;
        // Points at the animation's own event, not at a copy.
        hit->pProjectileData = event;
        // An attack with a sync id registers the LP loss of each hit as pending, less what the
        // same hit restored: 120 damage with 20 restored registers 100.
        if (attack->uiExtraValue != INVALID_SERIAL_ID) {
            hit->uiSyncEventId = attack->uiExtraValue;
            std::int32_t a = hit->sDamage.iDamage;
            if (result == nad::kResultHealing)
                a = -a;
            const std::int32_t b = hit->sDamage.bLpRestored == 1 ? hit->sDamage.iLpRestored : 0;
            if (CQelSobStatusAnimSyncManager* sync = nad::SyncManager())
                sync->AddLPAnimSyncUnit(hit->hTargetSerialId, hit->uiSyncEventId, std::max(0, a - b));
        }
    }
    // Gives this target's pending units the animation's duration as their lifetime. EventProcHit
    // pops only those of the first target.
    if (attack->uiExtraValue != INVALID_SERIAL_ID)
        if (CQelSobStatusAnimSyncManager* sync = nad::SyncManager())
            sync->SetLPAnimSyncUnitLifeTime(attack->hDefenderSerialId, attack->uiExtraValue, m_fAnimDuration);
}

// Delivers the column at m_iHitIdx to every target and moves on by one. Past the range check every
// path has to advance the index, because the loop in Exit runs until it reaches the hit count.
void CQelBehaviorCharNormalAttack::EventProcHit(int atExit)
{
    // An animation event with no record left, such as one beyond kMaxHits, is logged and ignored.
    if (m_iHitCount == 0 || m_iHitIdx >= m_iHitCount) {
        RWS_WARNING(false, "CQelBehaviorCharNormalAttack::HandleEvents => m_iHitIdx: "
                               << static_cast<int>(m_iHitIdx) << " is range out: " << m_iHitCount);
        return;
    }
    SHitStuff* first = m_pHitStuff[0][m_iHitIdx];
    if (!first) {
        ++m_iHitIdx;
        return;
    }
    if (!(m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED) && !Logic_IsCreateHitEffect())
        first->bCreateHitStuffEffect = 0;
    // The first target's HP change comes with the blow; the others' wait for the animation's end.
    if (first->uiSyncEventId != INVALID_SERIAL_ID)
        if (CQelSobStatusAnimSyncManager* sync = nad::SyncManager())
            sync->PopLPAnimSyncUnit(first->hTargetSerialId, first->uiSyncEventId);
    // The first target's record can speak for all, since the delivery bits come from the event
    // that the whole column shares.
    const std::uint64_t delivery = nad::Bits(first->uiHitWord, 4, 0x3);
    if (delivery == 0 && nad::Bits(first->uiHitWord, 6, 0xF) == 1)
        CreatePushFollow(atExit);
    if (delivery == 1)
        EventProcEnergyHit(first, m_iHitIdx);
    else if (delivery == 0)
        EventProcPhysicHit(first, m_iHitIdx);
    ++m_iHitIdx;
}

// Sends one projectile at the first target and loads it with the hits of every target in this
// column, so the other targets are hit through it and not by shots of their own.
void CQelBehaviorCharNormalAttack::EventProcEnergyHit(SHitStuff* hit, std::uint8_t hitIndex)
{
    const auto shoot = [&]() {
        CQelSob* sob = CQelSLEventGenerator::SobProjectileCreate(
            9, hit->hAttackerSerialId, hit->hTargetSerialId, hit->uiProjectileBehaviorId, hit->byShotType, hit->fSpeed,
            hit->bMainHand, hit->bCreateHitStuffEffect, hit->chBoneName, hit->chProjectileEffectKey, hit->fTargetHeight,
            const_cast<void*>(hit->pProjectileData), m_fAnimSpeed);
        auto* projectile = dynamic_cast<CQelSobProjectile*>(sob);
        if (!projectile)
            return;
        projectile->SetTargetID(hit->hTargetSerialId);
        for (int t = 0; t < m_iTargetCount; ++t)
            if (const SHitStuff* each = m_pHitStuff[t][hitIndex])
                projectile->AddHit(*each);
    };
    shoot();
    if (hit->byShotType != 2)
        return;
    // The extra shots carry the first target's record without a behaviour code.
    nad::SetBits(hit->uiHitWord, 6, 0xF, 0);
    // Each flag bit adds a shot from a further bone, so flags of 0x6 make three projectiles in
    // all.
    if (hit->bySubWeaponShotFlag & 0x2) {
        nad::CopyName(hit->chBoneName, "Weapon_VE_2");
        shoot();
    }
    if (hit->bySubWeaponShotFlag & 0x4) {
        nad::CopyName(hit->chBoneName, "Weapon_VE_3");
        shoot();
    }
}

void CQelBehaviorCharNormalAttack::EventProcPhysicHit(SHitStuff* hit, std::uint8_t hitIndex)
{
    // The camera shakes once per blow however many targets it has, and not at all if the first
    // target dodged. The factors are set before the event goes out, so that whoever handles it
    // finds this hit's values.
    if (HitResult(*hit) != nad::kResultDodge && hit->bCameraShake && (m_pActor->GetFlags() & SLFLAG_CAMERA_SHAKE)) {
        API_SetCameraShakeFactor(hit->fShakeFactor, hit->fShakeMaxHeight);
        CQelSLEventGenerator::CameraShake(hit->hAttackerSerialId, 1);
    }
    for (int t = 0; t < m_iTargetCount; ++t)
        if (const SHitStuff* each = m_pHitStuff[t][hitIndex])
            CQelSLEventGenerator::SobHit(each->hTargetSerialId, each);
}

void CQelBehaviorCharNormalAttack::CreatePushFollow(int atExit)
{
    DestroyPushFollow();
    // At exit no further Update will carry the actor, so it is put at the end of the push at once,
    // on the world's height there if one is found.
    if (atExit) {
        const RwV3d pos = m_pActor->GetPosition();
        RwV3d to{pos.x + m_vPushDir.x, pos.y + m_vPushDir.y, pos.z + m_vPushDir.z};
        float height = to.y;
        if (Logic_GetWorldHeight(&to, height, nullptr))
            to.y = height;
        m_pActor->SetPosition(&to);
        return;
    }
    // The time available runs to the next hit, or to the animation's end after the last one. Hits
    // at 0.4 and 0.9 leave 0.5, which passes 2 / 0.5 = 4 to the push.
    const float next = m_iHitIdx + 1 < m_iHitCount ? m_fHitTime[m_iHitIdx + 1] : m_fAnimDuration;
    const float gap = next - m_fHitTime[m_iHitIdx];
    m_pPushFollow = new CQelBehaviorCharPushFollow;
    m_pPushFollow->SetActor(m_pActor);
    m_pPushFollow->SetPush(gap > 0.0f ? 2.0f / gap : 2.0f, m_vPushDir);
    m_pPushFollow->Enter();
}

// Only the push needs the elapsed time; the hits are timed by the animation's events.
void CQelBehaviorCharNormalAttack::Update(float elapsed)
{
    if (m_bFinish || !m_pPushFollow)
        return;
    m_pPushFollow->Update(elapsed);
    if (m_pPushFollow->IsFinish())
        DestroyPushFollow();
}

int CQelBehaviorCharNormalAttack::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd) {
        // The animation's end delivers nothing itself: hits still waiting are left to Exit.
        DestroyPushFollow();
        m_bFinish = 1;
    } else if (msg.Id == g_EventAnimHit) {
        EventProcHit(0);
    } else if (msg.Id == g_EventSobSkillAffectingCancel) {
        // A cancelled skill loses its behaviour codes 2 and 3 for every target, but only in hits
        // not yet delivered. Those hits still go out with their damage, and plain attacks, whose
        // kind is 0, are left alone.
        for (int i = m_iHitIdx; i < m_iHitCount; ++i) {
            const SHitStuff* first = m_pHitStuff[0][i];
            if (!first || nad::Bits(first->uiHitWord, 10, 0xF) == 0)
                continue;
            const std::uint64_t behavior = nad::Bits(first->uiHitWord, 6, 0xF);
            if (behavior != 2 && behavior != 3)
                continue;
            for (int t = 0; t < m_iTargetCount; ++t)
                if (SHitStuff* each = m_pHitStuff[t][i])
                    nad::SetBits(each->uiHitWord, 6, 0xF, 0);
        }
    }
    return 1;
}

void CQelBehaviorCharNormalAttack::Exit()
{
    const CQelAttackData& attacks = m_pActor->GetBehaviorData()->sAttackData;
    if (attacks.byAttackStuffCount > 0)
        CQelSLEventGenerator::SobBattleNotification(attacks.sAttackStuff[0].hAttackerSerialId);
    // The proxy outlives this behaviour, so the attack's speed must not stay on it.
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimSpeed(1.0f);
    // Has to run before FreeHitStuff, since it reads the records. Afterwards the index equals the
    // hit count, so a late hit event is turned away by the range check.
    while (m_iHitIdx < m_iHitCount)
        EventProcHit(1);
    FreeHitStuff();
    CQelBehaviorBase::Exit();
}
