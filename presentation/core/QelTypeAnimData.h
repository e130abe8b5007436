// The records of an animation table: one animation (its file, key, play time
// and flags) and the timed events that its animation fires. Every event
// record begins with its time and id; the fixed-size records keep the byte
// image the property files store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"

class CQelSerializer;
class CQelSerializerReader;

enum EAnimEventType : unsigned int {
    EVENT_ANIM_END = 1,
    EVENT_ANIM_HIT = 2,
    EVENT_ANIM_VISUAL_EFFECT = 3,
    EVENT_ANIM_VISUAL_SOUND = 4,
    EVENT_ANIM_FOOT_STEP = 5,
    EVENT_ANIM_LINK_EFFECT = 6,
    EVENT_ANIM_WEIGHT_TIME = 7,
    EVENT_ANIM_TRACE_EFFECT = 8,
    EVENT_ANIM_SUB_WEAPON = 9,
    EVENT_ANIM_POST_EFFECT = 10,
    EVENT_ANIM_SUMMON_PET = 11,
    EVENT_ANIM_TMQ = 12,
    EVENT_ANIM_ALPHA = 13,
    EVENT_ANIM_EXPLOSION = 14,
    EVENT_ANIM_DIRECT = 15,
    EVENT_ANIM_COLOR_CHANGE = 16,
    EVENT_ANIM_STRETCH = 17,
    EVENT_ANIM_TRIGGER = 18,
    EVENT_ANIM_SKILL_CANCEL = 19,
};

struct SEventAnim {
    float fTime = 0.0f;
    unsigned int eEventID = 0;
};

// Built by the animation layer when a non-looping animation ends; never stored.
struct SEventAnimEnd : SEventAnim {
    SEventAnimEnd() { eEventID = EVENT_ANIM_END; }
    unsigned int uiAnimKey = 0xFFFFFFFFu;
};

// A hit: damage, projectile, target effects and camera shake. Its file form
// goes field by field, with a tail by projectile kind.
struct SEventAnimHit : SEventAnim {
    SEventAnimHit() { eEventID = EVENT_ANIM_HIT; }
    void SaveSerialize(CQelSerializer& serializer) const;
    // False when the record is cut short or its direction count does not fit what is left.
    bool LoadSerialize(CQelSerializer& serializer);

    unsigned int uiDamage = 0;
    int bPowerEffect = 0;
    int eAttackType = 0;
    int eTargetBehavior = 0;
    int bKB2Push = 0;
    int eHandType = 0;
    int uiProjectileEffectType = 2000;
    int nProjectileShotType = 0;
    int nSubWeaponFlag = 0;
    char chBoneName[32] = {};
    char chProjectileEffectName[32] = {};
    float fProjectileSpeed = 10.0f;
    int bTargetAttach = 0;
    float fTargetHeight = 1.0f;
    char chTargetEffectName[32] = {};
    int eTargetEffectType = 0;
    char chSubTargetEffect[32] = {};
    char chTargetSoundName[32] = {};
    int eSoundType = 7;
    int bHitSoundEcho = 0;
    int bCameraShake = 0;
    float fCameraShakeFactor = 8.0f;
    float fCameraShakeMaxHeight = 2.0f;
    char chWordEffect[32] = {};
    // 2002, piercing shot.
    int bApplyAngle = 0;
    std::array<float, 2> v2dAngle{0.0f, 0.0f};
    // 2003, delayed zone shot.
    RwV3d vTargetOffset{0.0f, 0.0f, 0.0f};
    float fWaitTime = 0.0f;
    float fSpeed = 0.0f;
    // 2004, multi-piece piercing shot.
    std::vector<std::array<float, 2>> vecMultiDir;
};

struct SEventVisualEffect : SEventAnim {
    SEventVisualEffect() { eEventID = EVENT_ANIM_VISUAL_EFFECT; }
    char chEffectName[32] = {};
    int eBoneType = 0;
    char chBoneName[32] = {};
    RwV3d vOffSetPos{0.0f, 0.0f, 0.0f};
    int bAttach = 1;
    int bAttachBone = 0;
    int bApplyScale = 1;
    int bProjectileType = 0;
    unsigned int uiReserved = 0;
};

struct SEventSound : SEventAnim {
    SEventSound() { eEventID = EVENT_ANIM_VISUAL_SOUND; }
    char chSoundName[64] = {};
    char chSoundName2[64] = {};
    char chSoundName3[64] = {};
    char chSoundName4[64] = {};
    int eSoundType = 7; // the channel group
    int bLoop = 0;
    float fSoundVolume = 100.0f;
    float fSoundDist = 15.0f;
    float fSoundDecayDist = 30.0f;
    float fSoundPitchMin = 1.0f;
    float fSoundPitchMax = 1.0f;
};

struct SEventFootStep : SEventAnim {
    SEventFootStep() { eEventID = EVENT_ANIM_FOOT_STEP; }
    int eFootStepType = 0;
    int eFootStepMobType = 0;
};

// An effect that hangs on a bone (bAttachBone) or follows the owner at an offset.
struct SEventLinkEffect : SEventAnim {
    SEventLinkEffect() { eEventID = EVENT_ANIM_LINK_EFFECT; }
    char chEffectName[32] = {};
    char chBoneName[32] = {};
    RwV3d vOffsetPos{0.0f, 0.0f, 0.0f};
    int bAttachBone = 0;
};

struct SEventWeightTime : SEventAnim {
    SEventWeightTime() { eEventID = EVENT_ANIM_WEIGHT_TIME; }
    float fLifeTime = 0.0f;
    float fWeightValue = 1.0f;
};

// A trail along the character's bones (attach type 0) or its weapons.
struct SEventTrace : SEventAnim {
    SEventTrace() { eEventID = EVENT_ANIM_TRACE_EFFECT; }
    float fLifeTime = 1.0f;
    float fEdgeLifeTime = 0.3f;
    int eAttachType = 0;
    int eTraceKind = 0;
    char strStartBoneName[32] = {};
    char strEndBoneName[32] = {};
    char strTexture[32] = {};
    RwV3d v3dStartBoneOffset{0.0f, 0.0f, 0.0f};
    RwV3d v3dEndBoneOffset{0.0f, 0.0f, 0.0f};
    float fEdgeGap = 0.03f;
    int nSplinePointCount = 10;
    int nMaxEdgeCount = 500;
    float fMaxLength = 1.0f;
    int eSrcBlend = 5;
    int eDestBlend = 2;
    RwRGBA colStartColor{255, 255, 255, 255};
    RwRGBA colEndColor{255, 255, 255, 0};
};

struct SEventSubWeapon : SEventAnim {
    SEventSubWeapon() { eEventID = EVENT_ANIM_SUB_WEAPON; }
    int eSubWeaponActiveFlag = 1; // 0 activate, 1 deactivate
};

struct SEventSummonPet : SEventAnim {
    SEventSummonPet() { eEventID = EVENT_ANIM_SUMMON_PET; }
};

struct SEventAnimCinematic : SEventAnim {
    SEventAnimCinematic() { eEventID = EVENT_ANIM_TMQ; }
    int eAnimCinematicType = 0;
};

struct SEventAlpha : SEventAnim {
    SEventAlpha() { eEventID = EVENT_ANIM_ALPHA; }
    int nStartAlpha = 255;
    int nDestAlpha = 0;
    float fFadeTime = 1.0f;
    float fLifeTime = 1.0f;
    int eAlphaEventType = 0; // 1: the atomics of bfAtomicList
    unsigned int bfAtomicList = 0;
};

struct SEventExplosion : SEventAnim {
    SEventExplosion() { eEventID = EVENT_ANIM_EXPLOSION; }
    int eType = 1;
};

// A screen post effect at the character (target 0) or at its target (1).
struct SEventPostEffect : SEventAnim {
    SEventPostEffect() { eEventID = EVENT_ANIM_POST_EFFECT; }
    char szPostEffectName[32] = {};
    int eTarget = 0;
    RwV3d v3dOffset{0.0f, 0.0f, 0.0f};
    int bCenterFixEnable = 1;
    float fTargetHeight = 1.0f;
    char szPCBoneName[32] = {};
};

// Body, edge and added colours: type 0 start, 1 end, 2 until the next base animation.
struct SEventColorChange : SEventAnim {
    SEventColorChange() { eEventID = EVENT_ANIM_COLOR_CHANGE; }
    int eType = 0;
    RwRGBA colorEdge{0, 0, 0, 255};
    RwRGBA colorBody{255, 255, 255, 255};
    RwRGBA colorAdd{0, 0, 0, 255};
};

// Stretches a limb towards a target (arm-stretch attacks).
struct SEventStretch : SEventAnim {
    SEventStretch() { eEventID = EVENT_ANIM_STRETCH; }
    int eType = 0;
    char szBoneName[2][32] = {"Bip01 L UpperArm", "Bip01 L Forearm"};
    float fStretchSpeed = 10.0f;
    float fWidth = 1.0f;
    float fAccel = 25.0f;
    char szScaleBone[32] = "Bip01 L Hand";
    float fScaleSize = 1.0f;
    char szAxisBone[32] = "Bip01 L Clavicle";
    char szTargetEffect[32] = {};
};

struct SEventTrigger : SEventAnim {
    SEventTrigger() { eEventID = EVENT_ANIM_TRIGGER; }
};

struct SEventSkillCancel : SEventAnim {
    SEventSkillCancel() { eEventID = EVENT_ANIM_SKILL_CANCEL; }
};

static_assert(sizeof(SEventPostEffect) == 96);
static_assert(sizeof(SEventFootStep) == 16);
static_assert(sizeof(SEventLinkEffect) == 88);
static_assert(sizeof(SEventWeightTime) == 16);
static_assert(sizeof(SEventTrace) == 176);
static_assert(sizeof(SEventSubWeapon) == 12);
static_assert(sizeof(SEventSummonPet) == 8);
static_assert(sizeof(SEventStretch) == 188);
static_assert(sizeof(SEventTrigger) == 8);
static_assert(sizeof(SEventSkillCancel) == 8);
static_assert(sizeof(SEventColorChange) == 24);
// A direction cue of an animation; kind 0 shakes the camera.
struct SEventDirect : SEventAnim {
    SEventDirect() { eEventID = EVENT_ANIM_DIRECT; }
    std::int32_t eType = 0;
};

static_assert(sizeof(SEventVisualEffect) == 108);
static_assert(sizeof(SEventDirect) == 12);
static_assert(sizeof(SEventSound) == 292);
static_assert(sizeof(SEventAnimCinematic) == 12);
static_assert(sizeof(SEventAlpha) == 32);
static_assert(sizeof(SEventExplosion) == 12);

// The stored kinds (2 to 19): a new record with its defaults, or null for
// another id; the byte size of a fixed kind (3 to 19), 0 otherwise; and the
// release of a record made here.
SEventAnim* CreateEventAnim(unsigned int eEventID);
// A count and that many 88-byte link-effect records, appended to the list
// (names terminated, kind set); a cut record clears the reader's state.
void LoadLinkEffects(CQelSerializerReader& reader, std::vector<SEventLinkEffect*>& links);
void SaveLinkEffects(CQelSerializer& serializer, const std::vector<SEventLinkEffect*>& links);
int GetEventAnimSize(unsigned int eEventID);
void DeleteEventAnim(SEventAnim* pEvent);

// One animation of an animation table; the file name is relative to the table's folder.
// It owns its events.
struct STypeAnimData {
    STypeAnimData() { vecAnimEvent.reserve(15); }
    STypeAnimData(const STypeAnimData&) = delete;
    STypeAnimData& operator=(const STypeAnimData&) = delete;
    ~STypeAnimData();

    std::string strAnimName;
    unsigned int uiAnimKey = 0xFFFFFFFFu;
    float fPlayTime = 0.0f;
    unsigned int flagAnim = 0;
    std::vector<SEventAnim*> vecAnimEvent;
    // Set by the instance table once the file is loaded; not stored.
    int bLoaded = 0;
};
