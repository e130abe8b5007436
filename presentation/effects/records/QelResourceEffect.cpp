#include "presentation/effects/records/QelResourceEffect.h"

#include <strings.h>

#include "core/RwsDebugStream.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/effects/records/QelEffectFileVersion.h"
#include "presentation/effects/records/QelResourceBeamSystem.h"
#include "presentation/effects/records/QelResourceDecalSystem.h"
#include "presentation/effects/records/QelResourceHurricaneSystem.h"
#include "presentation/effects/records/QelResourceLightningSystem.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/effects/records/QelResourceMeshSystem.h"
#include "presentation/effects/records/QelResourceParticleSystem.h"
#include "presentation/effects/records/QelResourcePostEffectSystem.h"

// A record's destructor frees its lists as its Destroy would, and its strings too.
CQelResourceEffect::~CQelResourceEffect() = default;

CQelResourceComponentSystem* CQelResourceEffect::CreateResourceSystem(signed char type, const char* pName)
{
    switch (type) {
    case RESOURCE_SYSTEMTYPE_PARTICLE: return new CQelResourceParticleSystem(pName);
    case RESOURCE_SYSTEMTYPE_MESH: return new CQelResourceMeshSystem(pName);
    case RESOURCE_SYSTEMTYPE_BEAM: return new CQelResourceBeamSystem(pName);
    case RESOURCE_SYSTEMTYPE_HURRICANE: return new CQelResourceHurricaneSystem(pName);
    case RESOURCE_SYSTEMTYPE_LIGHTNING: return new CQelResourceLightningSystem(pName);
    case RESOURCE_SYSTEMTYPE_DECAL: return new CQelResourceDecalSystem(pName);
    case RESOURCE_SYSTEMTYPE_POSTEFFECT: return new CQelResourcePostEffectSystem(pName);
    case RESOURCE_SYSTEMTYPE_LINE: return new CQelResourceLineSystem(pName);
    default: RWS_ASSERT(false, "[ASSERT] pResourceSystem Failed"); return nullptr;
    }
}

bool CQelResourceEffect::Load(FILE* pFile)
{
    if (pFile == nullptr)
        return false;
    CQelRecordReader in(pFile);
    return Load(in);
}

bool CQelResourceEffect::Load(CQelRecordReader& in)
{
    // A part takes at least its kind, its name's length and its header.
    const std::uint32_t count = in.Count(8 + 60);
    // One allocation for the list instead of one per doubling.
    m_svResourceSystem.reserve(m_svResourceSystem.size() + count);
    for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
        const auto type = static_cast<signed char>(in.I32() & 0xFF);
        std::string name;
        CQelResourceComponentSystem::Load(in, name);
        // A record cut short before its kind is no unknown kind.
        if (!in.Ok())
            return false;
        std::unique_ptr<CQelResourceComponentSystem> pSystem(CreateResourceSystem(type, name.c_str()));
        // Records carry no length: after an unknown kind nothing further can be read.
        if (pSystem == nullptr || !pSystem->Load(in))
            return false;
        m_svResourceSystem.push_back(std::move(pSystem));
    }
    SQelEffectSound sound = *m_EffectSound;
    in.Bytes(&sound, CQelEffectFileVersion::m_nVersion < 20 ? 532 : 536);
    if (CQelEffectFileVersion::m_nVersion < 20)
        sound.fSoundPitchMax = 1.0f;
    if (CQelEffectFileVersion::m_nVersion >= 24)
        in.Skip(4);
    for (char* pName : {sound.chSoundFile, sound.chSoundFile2, sound.chSoundFile3, sound.chSoundFile4})
        pName[127] = '\0';
    // Most effects play no sound: a block of only the defaults is not kept.
    m_EffectSound.Store(sound);
    m_EffectBoundingSphere.bUseBoundingSphere = in.I32();
    m_EffectBoundingSphere.fRadius = in.F32();
    return in.Ok();
}

CQelResourceComponentSystem* CQelResourceEffect::GetResourceSystem(const char* pName) const
{
    if (pName == nullptr)
        return nullptr;
    for (const auto& pSystem : m_svResourceSystem)
        if (strcasecmp(pSystem->GetSystemName().c_str(), pName) == 0)
            return pSystem.get();
    return nullptr;
}

int CQelResourceEffect::IsAutoDelete() const
{
    for (const auto& pSystem : m_svResourceSystem)
        if (pSystem->m_bEternity)
            return 0;
    return 1;
}

void CQelResourceEffect::AddResourceSystem(std::unique_ptr<CQelResourceComponentSystem> pSystem)
{
    if (pSystem != nullptr)
        m_svResourceSystem.push_back(std::move(pSystem));
}
