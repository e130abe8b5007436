// The records of an animation table: one animation (its file, key, play time
// and flags) and the timed events that its animation fires. Every event
// record begins with its time and id; the fixed-size records keep the byte
// image the property files store.
#pragma once

#include <string>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"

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

static_assert(sizeof(SEventPostEffect) == 96);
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

// One animation of an animation table; the file name is relative to the table's folder.
struct STypeAnimData {
    std::string strAnimName;
    unsigned int uiAnimKey = 0xFFFFFFFFu;
    float fPlayTime = 0.0f;
    unsigned int flagAnim = 0;
};
