// The event kinds of the animation tables: one list of every stored kind, and
// the hit record's own file form.
#include "presentation/core/QelTypeAnimData.h"

#include <cstring>

#include "shared/io/QelSerializer.h"
#include "shared/io/QelSerializerReader.h"

namespace {

// One table ties each event id to a byte size, a maker and a matching deleter, and the create,
// size and delete functions all look it up there. A fixed kind is described by the size of its
// struct, and link effects are stored as such images after a count. The hit varies in length, so
// its own pair of methods writes and reads it field by field, and the two must keep the same
// order.
struct SEventKind {
    unsigned int id;
    int size; // the byte image of a fixed kind; 0 for the hit
    SEventAnim* (*create)();
    void (*destroy)(SEventAnim*);
};

// T is bound into both lambdas, so a record is deleted as the type it was made as, with no need
// for a virtual destructor in SEventAnim. They capture nothing, which lets them convert to the
// plain function pointers of the table.
template <class T>
constexpr SEventKind kind(unsigned int id, int size)
{
    return {id, size, []() -> SEventAnim* { return new T; }, [](SEventAnim* p) { delete static_cast<T*>(p); }};
}

// The sizes are those of the structs in memory, so a changed member in a fixed kind changes its
// size here too. Ids have to be unique, as findKind stops at the first match.
constexpr SEventKind kKinds[] = {
    kind<SEventAnimHit>(EVENT_ANIM_HIT, 0),
    kind<SEventVisualEffect>(EVENT_ANIM_VISUAL_EFFECT, sizeof(SEventVisualEffect)),
    kind<SEventSound>(EVENT_ANIM_VISUAL_SOUND, sizeof(SEventSound)),
    kind<SEventFootStep>(EVENT_ANIM_FOOT_STEP, sizeof(SEventFootStep)),
    kind<SEventLinkEffect>(EVENT_ANIM_LINK_EFFECT, sizeof(SEventLinkEffect)),
    kind<SEventWeightTime>(EVENT_ANIM_WEIGHT_TIME, sizeof(SEventWeightTime)),
    kind<SEventTrace>(EVENT_ANIM_TRACE_EFFECT, sizeof(SEventTrace)),
    kind<SEventSubWeapon>(EVENT_ANIM_SUB_WEAPON, sizeof(SEventSubWeapon)),
    kind<SEventPostEffect>(EVENT_ANIM_POST_EFFECT, sizeof(SEventPostEffect)),
    kind<SEventSummonPet>(EVENT_ANIM_SUMMON_PET, sizeof(SEventSummonPet)),
    kind<SEventAnimCinematic>(EVENT_ANIM_TMQ, sizeof(SEventAnimCinematic)),
    kind<SEventAlpha>(EVENT_ANIM_ALPHA, sizeof(SEventAlpha)),
    kind<SEventExplosion>(EVENT_ANIM_EXPLOSION, sizeof(SEventExplosion)),
    kind<SEventDirect>(EVENT_ANIM_DIRECT, sizeof(SEventDirect)),
    kind<SEventColorChange>(EVENT_ANIM_COLOR_CHANGE, sizeof(SEventColorChange)),
    kind<SEventStretch>(EVENT_ANIM_STRETCH, sizeof(SEventStretch)),
    kind<SEventTrigger>(EVENT_ANIM_TRIGGER, sizeof(SEventTrigger)),
    kind<SEventSkillCancel>(EVENT_ANIM_SKILL_CANCEL, sizeof(SEventSkillCancel)),
};

const SEventKind* findKind(unsigned int id)
{
    for (const SEventKind& k : kKinds)
        if (k.id == id)
            return &k;
    return nullptr;
}

void writeName(CQelSerializer& s, const char (&name)[32])
{
    s.In(name, 32);
}

void readName(CQelSerializerReader& r, char (&name)[32])
{
    r.Bytes(name, 32);
    // A stored name may fill all 32 bytes; the last one is given up so that the text ends inside
    // the array.
    name[31] = '\0';
}

} // namespace

void LoadLinkEffects(CQelSerializerReader& r, std::vector<SEventLinkEffect*>& links)
{
    const std::uint32_t count = r.Count(sizeof(SEventLinkEffect));
    for (std::uint32_t i = 0; r.Ok() && i < count; ++i) {
        auto* pLink = new SEventLinkEffect;
        // The record joins the list only after it is read whole, so a failed read deletes it here.
        // Links read earlier stay in the list.
        if (!r.Bytes(pLink, sizeof(SEventLinkEffect))) {
            delete pLink;
            return;
        }
        // The image brings its own time and id along. Both are overwritten, so DeleteEventAnim
        // will pick the link effect's deleter whatever id was stored.
        pLink->fTime = 0.0f;
        pLink->eEventID = EVENT_ANIM_LINK_EFFECT;
        pLink->chEffectName[31] = '\0';
        pLink->chBoneName[31] = '\0';
        // The pointer is appended after any links already present, and from here on the list's
        // holder has to delete it.
        links.push_back(pLink);
    }
}

void SaveLinkEffects(CQelSerializer& s, const std::vector<SEventLinkEffect*>& links)
{
    s << static_cast<unsigned int>(links.size());
    // Records are written whole, time and id included, although LoadLinkEffects replaces both.
    for (const SEventLinkEffect* pLink : links)
        s.In(pLink, sizeof(SEventLinkEffect));
}

SEventAnim* CreateEventAnim(unsigned int eEventID)
{
    const SEventKind* k = findKind(eEventID);
    // An unknown id gives null, so the caller has to test the result before filling it.
    return k != nullptr ? k->create() : nullptr;
}

int GetEventAnimSize(unsigned int eEventID)
{
    const SEventKind* k = findKind(eEventID);
    // 0 comes back for the hit and for an unknown id alike, so the size alone cannot tell them
    // apart.
    return k != nullptr ? k->size : 0;
}

// The stored id selects the deleter, so eEventID must still name the type the record was created
// as.
void DeleteEventAnim(SEventAnim* pEvent)
{
    if (pEvent == nullptr)
        return;
    // Records are only made by CreateEventAnim, so the stored id names the type.
    if (const SEventKind* k = findKind(pEvent->eEventID))
        k->destroy(pEvent);
}

// The list owns its events: a pointer in it must not be deleted elsewhere or shared with a second
// list.
STypeAnimData::~STypeAnimData()
{
    for (SEventAnim* pEvent : vecAnimEvent)
        DeleteEventAnim(pEvent);
}

void SEventAnimHit::SaveSerialize(CQelSerializer& s) const
{
    s << fTime << static_cast<int>(eEventID) << uiDamage << bPowerEffect << eAttackType << eTargetBehavior << bKB2Push
      << eHandType << uiProjectileEffectType << nProjectileShotType << nSubWeaponFlag;
    writeName(s, chBoneName);
    writeName(s, chProjectileEffectName);
    s << fProjectileSpeed << bTargetAttach << fTargetHeight;
    writeName(s, chTargetEffectName);
    s << eTargetEffectType;
    writeName(s, chSubTargetEffect);
    writeName(s, chTargetSoundName);
    s << eSoundType << bHitSoundEcho << bCameraShake;
    writeName(s, chWordEffect);
    // The projectile kind, written earlier, decides which extra fields follow. LoadSerialize takes
    // the same branch from that value, so a new case has to be added to both switches.
    switch (uiProjectileEffectType) {
    case 2004:
        s << static_cast<int>(vecMultiDir.size());
        for (const auto& dir : vecMultiDir)
            s << dir[0] << dir[1];
        break;
    case 2003: s << vTargetOffset.x << vTargetOffset.y << vTargetOffset.z << fWaitTime << fSpeed; break;
    case 2002: s << bApplyAngle << v2dAngle[0] << v2dAngle[1]; break;
    default: break;
    }
    // The two shake values are stored only when the flag is set; the loader tests the flag it has
    // just read to know whether they follow.
    if (bCameraShake)
        s << fCameraShakeFactor << fCameraShakeMaxHeight;
}

bool SEventAnimHit::LoadSerialize(CQelSerializer& serializer)
{
    CQelSerializerReader r(serializer);
    fTime = r.F32();
    r.U32(); // the id, already dispatched on
    uiDamage = r.U32();
    bPowerEffect = r.I32();
    eAttackType = r.I32();
    eTargetBehavior = r.I32();
    bKB2Push = r.I32();
    eHandType = r.I32();
    uiProjectileEffectType = r.I32();
    nProjectileShotType = r.I32();
    nSubWeaponFlag = r.I32();
    readName(r, chBoneName);
    readName(r, chProjectileEffectName);
    fProjectileSpeed = r.F32();
    bTargetAttach = r.I32();
    fTargetHeight = r.F32();
    readName(r, chTargetEffectName);
    eTargetEffectType = r.I32();
    readName(r, chSubTargetEffect);
    readName(r, chTargetSoundName);
    eSoundType = r.I32();
    bHitSoundEcho = r.I32();
    bCameraShake = r.I32();
    readName(r, chWordEffect);
    switch (uiProjectileEffectType) {
    case 2004: {
        // A negative or oversized count cannot be directions of this record.
        const std::int32_t count = r.I32();
        // A direction is two floats, 8 bytes. With 20 bytes left, 20 / 8 allows 2, so a count of 3
        // fails the reader and the loop adds nothing.
        if (count < 0 || count > r.Left() / 8)
            r.Fail();
        for (std::int32_t i = 0; r.Ok() && i < count; ++i) {
            const float x = r.F32();
            const float y = r.F32();
            // Directions are appended, so the record is expected to come in with an empty list.
            vecMultiDir.push_back({x, y});
        }
        break;
    }
    case 2003:
        vTargetOffset.x = r.F32();
        vTargetOffset.y = r.F32();
        vTargetOffset.z = r.F32();
        fWaitTime = r.F32();
        fSpeed = r.F32();
        break;
    case 2002:
        bApplyAngle = r.I32();
        v2dAngle[0] = r.F32();
        v2dAngle[1] = r.F32();
        break;
    default: break;
    }
    if (bCameraShake) {
        fCameraShakeFactor = r.F32();
        fCameraShakeMaxHeight = r.F32();
    }
    // The id comes from the constant, not from the stored value skipped above. It is set even
    // after a failed read, so a partly filled record can still be deleted as a hit.
    eEventID = EVENT_ANIM_HIT;
    return r.Ok();
}
