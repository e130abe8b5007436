// CQelResourceEffect: an effect of the effect files, by name: its parts in
// file order, the sound an instance plays and an optional fixed sphere.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "presentation/core/QelPLProperty.h"
#include "presentation/effects/records/QelResourceComponentSystem.h"

class CQelRecordReader;

struct SQelEffectSound {
    char chSoundFile[128] = {};
    char chSoundFile2[128] = {};
    char chSoundFile3[128] = {};
    char chSoundFile4[128] = {};
    std::int32_t bLoop = 0;
    float fSoundVolume = 100.0f;
    float fSoundDist = 4.0f;
    float fSoundDecayDist = 18.0f;
    float fSoundPitchMin = 1.0f;
    float fSoundPitchMax = 1.0f;
};
static_assert(sizeof(SQelEffectSound) == 536);

struct SQelEffectBoundingSphere {
    std::int32_t bUseBoundingSphere = 0;
    float fRadius = 5.0f;
};

class CQelResourceEffect : public CQelPLProperty
{
public:
    explicit CQelResourceEffect(const char* pName) { m_strName = pName ? pName : ""; }
    ~CQelResourceEffect() override;

    // The effect record that follows the name in an open effect file; false once it ran short.
    bool Load(FILE* pFile);
    bool Load(CQelRecordReader& in);
    // A new empty record of the kind, or null for a kind no file may hold.
    static CQelResourceComponentSystem* CreateResourceSystem(signed char type, const char* pName);
    // The first part of the name, whatever its case.
    CQelResourceComponentSystem* GetResourceSystem(const char* pName) const;
    // 1 when no part runs for ever: an instance then ends by itself.
    int IsAutoDelete() const;
    // Takes a part its owner made.
    void AddResourceSystem(std::unique_ptr<CQelResourceComponentSystem> pSystem);

    std::vector<std::unique_ptr<CQelResourceComponentSystem>> m_svResourceSystem;
    CQelOptionalBlock<SQelEffectSound> m_EffectSound;
    SQelEffectBoundingSphere m_EffectBoundingSphere;
};
