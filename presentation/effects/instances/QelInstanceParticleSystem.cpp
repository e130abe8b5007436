// CQelInstanceParticleSystem: the engine emitter of a particle record, kept
// in step with its effect.
#include "presentation/effects/instances/QelInstanceParticleSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxD3D9States.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSplinePath.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTrailSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceParticleSystem.h"

namespace qel_particle_detail {

// Drives a RenderWare standard particle emitter, held by an atomic with a frame of its own, as one
// part of an effect. Create builds the classes, emitter and atomic from the record and copies the
// record's stored blocks into the emitter's properties; the other methods then work by editing
// those properties, the frame or the particle tank. Update places the frame, shifts or turns the
// live particles where the record asks for it, and then lets the engine emit and step. The orbit
// pull runs inside that engine call and gets its input through the shared s_Orbit, so updates must
// not overlap. After Stop the part stays active until its last particle is gone.
enum : std::uint32_t {
    // Besides switching culling off in Render, this bit makes Create fetch the particle matrix
    // property, is required for UpdateBillboard, and rules out a sub-emitter.
    kFlagTwoSided = 0x40,
    kFlagOrbit = 0x80,
    kFlagSubEmitter = 0x100,
    kFlagSize = 0x10,
    kFlagMultiSize = 0x1000,
    kFlagTrail = 0x4000,
    // If several lock bits are set, UpdateBillboard tests Y first, then X, and takes Z otherwise.
    kFlagLockY = 0x00100000,
    kFlagLockX = 0x00200000,
    kFlagLockZ = 0x00400000,
    kFlagLockAny = kFlagLockY | kFlagLockX | kFlagLockZ,
    kFlagDepthBias = 0x800000,
    // The top bit fits because the enum's underlying type is an unsigned 32-bit integer.
    kFlagFollow = 0x80000000,
};
constexpr DWORD kDeviceDepthBias = 195;
constexpr float kTwoPi = 6.28318530718f;
// The bytes of the standard emitter the record stores, without its two pointer slots.
constexpr std::size_t kStandardBytes = 164;

// The orbit pull's state for the system being updated.
struct SOrbit {
    // Null means that no orbit is being applied, and the callback then passes its batch through
    // untouched.
    RpPrtStdEmitterBasic* pStandard = nullptr;
    RpPrtStdEmitterTank* pTank = nullptr;
    // Byte offset of the velocity inside a particle, or negative when the particle class has none.
    int nVelocityOffset = -1;
    float fElapsed = 0.0f;
    // Measured from the emitter's position, which the callback adds.
    RwV3d vPoint{0.0f, 0.0f, 0.0f};
};
// The callback takes no argument from Update, so the values travel through this one object: Update
// fills it before stepping the atomic and the callback empties it after use.
SOrbit s_Orbit;

// Looks up the property's byte offset by its code in the emitter class's table. The result points
// into the emitter itself, so it is valid only while that emitter lives, and callers test it for
// null.
template <typename T>
T* EmitterProperty(RpPrtStdEmitter* pEmitter, int32_t code)
{
    return rpPrtStdProperty<T>(pEmitter, RpPrtStdPropTabGetPropOffset(pEmitter->emtClass->propTab, code));
}

// Differs from the engine's clock start by an hour, as the tools' seeds did.
std::uint32_t Seed()
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits of the millisecond count and the unsigned sum may wrap. Two
    // emitters made within the same millisecond get equal seeds.
    return static_cast<std::uint32_t>(ms.count()) + 3600000u;
}

// Overwrites the emitter's standard values with the record's, leaving the texture slot as the
// engine set it, so the texture has to be assigned separately.
void CopyStandard(RpPrtStdEmitterBasic* pTo, const CQelResourceParticleSystem& record)
{
    // The stored block keeps a previous time after the current one, which the engine's property has not.
    static_assert(offsetof(RpPrtStdEmitterBasic, force) == 12 &&
                  offsetof(RpPrtStdEmitterBasic, texture) == kStandardBytes - 4);
    const unsigned char* from = record.m_EmitterStandard.data();
    auto* to = reinterpret_cast<unsigned char*>(pTo);
    std::memcpy(to, from, 12);
    // Bytes 0 to 11 match in both layouts, the record's 12 to 15 are skipped, and its 16 to 163
    // land at 12 to 159. The copy ends exactly where the texture pointer begins, at 160.
    std::memcpy(to + 12, from + 16, kStandardBytes - 16);
    // Must follow the copy, which has just brought in the record's stored seed.
    pTo->seed = Seed();
}

RwV3d Sub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A frame whose at axis is `at` flattened across the lock axis and whose up is the lock axis.
bool LockedFrame(RwV3d at, const RwV3d& lock, RwMatrix& frame)
{
    if (lock.x != 0.0f)
        at.x = 0.0f;
    else if (lock.y != 0.0f)
        at.y = 0.0f;
    else
        at.z = 0.0f;
    // Fails when the direction runs along the lock axis, since nothing is left after flattening
    // and no frame can be built. Callers then leave the particles as they are.
    if (RwV3dNormalize(&at, &at) == 0.0f)
        return false;
    rwMatrixSetIdentity(&frame);
    frame.at = at;
    frame.up = lock;
    // For a Y lock and at (0.6, 0.5, 0.8), the flattened at is (0.6, 0, 0.8), up is (0, 1, 0) and
    // right comes out as (-0.8, 0, 0.6).
    frame.right = Cross(at, lock);
    frame.pos = {0.0f, 0.0f, 0.0f};
    // The axes were written by hand over an identity matrix; with its identity flag still set, the
    // engine could skip the matrix in multiplications.
    frame.flags = 0;
    return true;
}

// The orbit pull runs before the class's own updates. Classes are shared by
// the systems whose records match, so the pull is added once and does
// nothing while no system with an orbit is being updated.
void AddOrbitPull(RpPrtStdParticleClass* pClass)
{
    const RpPrtStdParticleCallBack pull = &CQelInstanceParticleSystem::QelStdParticleUpdateCB;
    // The pull is always put in the first set, so looking there is enough to tell whether a shared
    // class already has it.
    if (pClass->numCallback > 0 && pClass->callback[0][rpPRTSTDPARTICLECALLBACKUPDATE] == pull)
        return;
    // One set more than the class has, zeroed so that the pull's set has no other callbacks. A
    // class with two sets ends up with three: the pull, then its own two in their old order.
    std::vector<RpPrtStdPClassCallBack> sets(static_cast<std::size_t>(pClass->numCallback) + 1);
    std::memset(sets.data(), 0, sets.size() * sizeof(RpPrtStdPClassCallBack));
    sets[0][rpPRTSTDPARTICLECALLBACKUPDATE] = pull;
    for (int32_t i = 0; i < pClass->numCallback; ++i)
        std::memcpy(&sets[static_cast<std::size_t>(i) + 1], &pClass->callback[i], sizeof(RpPrtStdPClassCallBack));
    RpPrtStdPClassSetCallBack(pClass, static_cast<int32_t>(sets.size()), sets.data());
}

} // namespace qel_particle_detail

using namespace qel_particle_detail;

void* CQelInstanceParticleSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceParticleSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemParticle);
}

void CQelInstanceParticleSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemParticle, pObj);
}

// The asserts check that Delete has run, because starting over with live engine objects would lose
// the only pointers to them. Those pointers are not cleared here.
void CQelInstanceParticleSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    if (m_pEmitterClass != nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pEmitterClass == __null Failed");
    if (m_pParticleClass != nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pParticleClass == __null Failed");
    if (m_pAtomic != nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pAtomic == __null Failed");
    if (m_pTankProperties != nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pTankProperties == __null Failed");
    m_pTexture = m_pCurrentTexture = nullptr;
    m_fSpiralTime = m_fSpiralStep = 0.0f;
    m_vFollowPrev = m_vFollowDelta = RwV3d{0.0f, 0.0f, 0.0f};
    m_nMemoryUseSize += static_cast<int>(sizeof(CQelInstanceParticleSystem));
}

// Releases from the users down to what they use: trail, texture references, atomic with its
// emitter, then the classes. Every pointer is nulled, so repeated calls find nothing to do.
void CQelInstanceParticleSystem::Delete()
{
    if (m_pTrail != nullptr) {
        m_pTrail->Delete();
        CQelEffectSystemControl::GetInstance()->DeleteSystem(m_pTrail);
        m_pTrail = nullptr;
    }
    // Update may have put a texture into the tank's material, so that reference is dropped before
    // the texture itself is released.
    if (m_pTankProperties != nullptr && m_pTankProperties->pTank != nullptr)
        if (RpMaterial* pMaterial = RpGeometryGetMaterial(RpAtomicGetGeometry(m_pTankProperties->pTank), 0))
            RpMaterialSetTexture(pMaterial, nullptr);
    // m_pTexture and the emitter's slot name the same texture, so it is released once, through the
    // slot, and the other pointers are only cleared.
    if (m_pStandardProperty != nullptr && m_pStandardProperty->texture != nullptr) {
        RwTextureDestroy(m_pStandardProperty->texture);
        m_pStandardProperty->texture = nullptr;
    }
    m_pTexture = m_pCurrentTexture = nullptr;
    if (m_pAtomic != nullptr) {
        // Destroying an atomic does not destroy its frame. The frame made in Create is therefore
        // fetched first, detached and destroyed separately.
        RwFrame* pFrame = RpAtomicGetFrame(m_pAtomic);
        RpAtomicSetFrame(m_pAtomic, nullptr);
        RpAtomicDestroy(m_pAtomic);
        if (pFrame != nullptr)
            RwFrameDestroy(pFrame);
        m_pAtomic = nullptr;
    }
    // The classes describe the layout of the emitters and particles, so they go only after the
    // atomic that held those.
    for (RpPrtStdEmitterClass** ppClass : {&m_pEmitterClass, &m_pSubEmitterClass})
        if (*ppClass != nullptr) {
            RpPrtStdEClassDestroy(*ppClass);
            *ppClass = nullptr;
        }
    for (RpPrtStdParticleClass** ppClass : {&m_pParticleClass, &m_pSubParticleClass})
        if (*ppClass != nullptr) {
            RpPrtStdPClassDestroy(*ppClass);
            *ppClass = nullptr;
        }
    // These pointed into emitters that are gone by now, so they are cleared without being freed.
    m_pEmitter = nullptr;
    m_pStandardProperty = nullptr;
    m_pTankProperties = nullptr;
    m_pMatrixProperty = nullptr;
    m_nVelocityOffset = -1;
    m_pParticleResource = nullptr;
    CQelInstanceComponentSystem::Delete();
}

// Any step that fails returns 0 and leaves what was built so far in the members for Delete to
// release. Sub-emitter, texture and trail are extras whose absence does not fail the call.
int CQelInstanceParticleSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                       const RwMatrix& matWorld)
{
    if (pResource == nullptr)
        return 0;
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
    m_pParticleResource = static_cast<CQelResourceParticleSystem*>(pResource);
    const CQelResourceParticleSystem& r = *m_pParticleResource;
    if (!r.CreateParticleClass(m_pEmitterClass, m_pParticleClass))
        return 0;
    m_pAtomic = RpPrtStdAtomicCreate(m_pEmitterClass, nullptr);
    if (m_pAtomic == nullptr)
        return 0;
    RpPrtStdEmitter* pMain = RpPrtStdAtomicGetEmitter(m_pAtomic);
    if (pMain == nullptr ||
        RpPrtStdEmitterSetPClass(pMain, m_pParticleClass, static_cast<int32_t>(r.m_nParticleBatch)) == nullptr)
        return 0;
    m_pEmitter = pMain;
    // Kept for the life of the emitter: Stop, SetScale and SetAlpha all work by writing to this
    // block.
    m_pStandardProperty = EmitterProperty<RpPrtStdEmitterBasic>(pMain, rpPRTSTDPROPERTYCODEEMITTERSTANDARD);
    if (m_pStandardProperty == nullptr)
        return 0;
    CopyStandard(m_pStandardProperty, r);
    if (!r.ResourceDataCopy(m_pEmitterClass, pMain))
        return 0;

    // The name refers to another part of the same effect, so a part created without an effect or
    // without the effect's record gets no sub-emitter.
    if ((r.m_uiDataFlags & kFlagSubEmitter) && !(r.m_uiDataFlags & kFlagTwoSided) && !r.m_strSubSystem.empty() &&
        pEffect != nullptr && pEffect->GetProperty() != nullptr) {
        CQelResourceComponentSystem* pSub = pEffect->GetProperty()->GetResourceSystem(r.m_strSubSystem.c_str());
        // Departure [sub-emitter-particle-only]: a named part of another kind is reported and left out, where the
        // design reads it as a particle part all the same, taking another kind's fields for a particle's blocks.
        auto* pSubParticles = dynamic_cast<CQelResourceParticleSystem*>(pSub);
        if (pSub != nullptr && pSubParticles == nullptr)
            RWS_ASSERT(false, "[ASSERT] pSubSystem->GetSystemType() == "
                              "CQelResourceComponentSystem::RESOURCE_SYSTEMTYPE_PARTICLE Failed");
        if (pSubParticles != nullptr) {
            if (RpPrtStdEmitter* pEmitter = SubEmitterCreate(pSubParticles)) {
                pEmitter->flag &= ~EmitterEmit;
                // The sub-emitter was created on its own rather than through an atomic, so the
                // link to the shared atomic is set by hand before it joins the main emitter.
                pEmitter->atomic = m_pAtomic;
                RpPrtStdEmitterAddEmitter(pMain, pEmitter);
                // From here on GetLiveParticleCount counts the sub-emitter's particles, and Update
                // waits for those before ending. The standard and tank properties remain the main
                // emitter's.
                m_pEmitter = pEmitter;
            }
        }
    }

    m_pTankProperties = EmitterProperty<RpPrtStdEmitterTank>(pMain, rpPRTSTDPROPERTYCODEEMITTERPTANK);
    if (m_pTankProperties == nullptr)
        return 0;
    m_nVelocityOffset = RpPrtStdPropTabGetPropOffset(m_pParticleClass->propTab, rpPRTSTDPROPERTYCODEPARTICLEVELOCITY);
    RwFrame* pFrame = RwFrameCreate();
    if (pFrame == nullptr)
        return 0;
    RpAtomicSetFrame(m_pAtomic, pFrame);
    // PlaceFrame does nothing without a frame, so no earlier placement can have reached the
    // engine.
    PlaceFrame(m_matRender);
    if (!r.m_strTextureName.empty()) {
        m_pTexture = CreateTexture(r.m_strTextureName.c_str());
        m_pCurrentTexture = m_pTexture;
        m_pStandardProperty->texture = m_pTexture;
    }
    // The callback is needed on the main particle class only, as the orbit values describe the
    // main emitter's tank.
    if (r.m_uiDataFlags & kFlagOrbit)
        AddOrbitPull(m_pParticleClass);
    if (r.m_uiDataFlags & kFlagTrail) {
        m_pTrail = static_cast<CQelInstanceTrailSystem*>(
            CQelEffectSystemControl::GetInstance()->CreateSystem(kQelEffectSystemTrail));
        if (m_pTrail != nullptr && m_pTrail->Create(this, &r.m_EmitterTrail))
            m_nMemoryUseSize += m_pTrail->GetMemoryUseSize();
    }
    if (r.m_uiDataFlags & kFlagTwoSided) {
        m_pMatrixProperty = EmitterProperty<RpPrtStdEmitterPrtOrient>(pMain, rpPRTSTDPROPERTYCODEEMITTERPRTMATRIX);
        if (m_pMatrixProperty != nullptr) {
            // The record's own directions are kept unturned, so SetWorldMatrix can derive the
            // placed ones from them each time without errors adding up. Copying bytes avoids
            // relying on the alignment of the stored block.
            std::memcpy(&m_vMatrixAt, r.m_EmitterPrtMatrix.data() + 64, sizeof m_vMatrixAt);
            std::memcpy(&m_vMatrixUp, r.m_EmitterPrtMatrix.data() + 88, sizeof m_vMatrixUp);
        }
    }
    return 1;
}

// Builds an emitter from another part's record and returns it unattached; the caller links it to
// the main one. The classes it needs are stored in members, so they outlive the emitter and are
// released by Delete.
RpPrtStdEmitter* CQelInstanceParticleSystem::SubEmitterCreate(CQelResourceParticleSystem* pRecord)
{
    if (pRecord == nullptr || !pRecord->CreateParticleClass(m_pSubEmitterClass, m_pSubParticleClass))
        return nullptr;
    RpPrtStdEmitter* pEmitter = RpPrtStdEmitterCreate(m_pSubEmitterClass, nullptr);
    if (pEmitter == nullptr)
        return nullptr;
    if (RpPrtStdEmitterSetPClass(pEmitter, m_pSubParticleClass, static_cast<int32_t>(pRecord->m_nParticleBatch)) ==
            nullptr ||
        !pRecord->ResourceDataCopy(m_pSubEmitterClass, pEmitter)) {
        // The emitter is not yet linked to anything, so nothing else would free it. Its classes
        // stay in the members.
        RpPrtStdEmitterDestroy(pEmitter);
        return nullptr;
    }
    if (auto* pStandard = EmitterProperty<RpPrtStdEmitterBasic>(pEmitter, rpPRTSTDPROPERTYCODEEMITTERSTANDARD)) {
        CopyStandard(pStandard, *pRecord);
        // CopyStandard does not touch the texture slot, so it is set in both cases, to null when
        // the record names none.
        pStandard->texture =
            pRecord->m_strTextureName.empty() ? nullptr : CreateTexture(pRecord->m_strTextureName.c_str());
        pStandard->ltm = nullptr;
    }
    return pEmitter;
}

// Replaces the frame's matrix, so callers pass a complete placement and nothing builds up from
// frame to frame.
void CQelInstanceParticleSystem::PlaceFrame(const RwMatrix& matrix)
{
    if (m_pAtomic == nullptr)
        return;
    if (RwFrame* pFrame = RpAtomicGetFrame(m_pAtomic)) {
        RwFrameTransform(pFrame, &matrix, CombineReplace);
        RwFrameUpdateObjects(pFrame);
    }
}

int CQelInstanceParticleSystem::GetLiveParticleCount() const
{
    return m_pEmitter != nullptr ? m_pEmitter->prtActive : 0;
}

// Ends emission but leaves the live particles, which age on in Update. The variation is zeroed
// along with the count, as it could otherwise still yield particles. Clearing m_bWaitStart cancels
// a start that is still pending.
void CQelInstanceParticleSystem::Stop()
{
    if (m_pStandardProperty != nullptr) {
        m_pStandardProperty->emtPrtEmit = 0;
        m_pStandardProperty->emtPrtEmitVar = 0;
    }
    m_bWaitStart = 0;
    m_bPlaying = 0;
}

int CQelInstanceParticleSystem::Update(float fElapsedTime)
{
    CQelInstanceComponentSystem::Update(fElapsedTime);
    if (m_pParticleResource == nullptr || m_pAtomic == nullptr)
        return 0;
    const CQelResourceParticleSystem& r = *m_pParticleResource;
    // Filled before any step of the atomic below, as the callback reads it from inside that call.
    if (r.m_uiDataFlags & kFlagOrbit)
        s_Orbit = SOrbit{m_pStandardProperty, m_pTankProperties, m_nVelocityOffset, fElapsedTime, r.m_vOrbitPoint};
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    if (m_bActive) {
        if (m_pSplinePath != nullptr) {
            RwMatrix matPose;
            m_pSplinePath->FrameAnimation(m_fElapsedTime, matPose, r.m_SplinePathAction->bLoop,
                                          r.m_SplinePathAction->bUseRotate, m_fScale);
            RwMatrix matPath;
            // The pose first, then the path block's own offset, as the mesh part takes it.
            RwMatrixMultiply(&matPath, &matPose, &r.m_matPath);
            RwMatrix matPlaced;
            // m_matRender itself is left unchanged, so the path is measured from the part's
            // placement on every update.
            RwMatrixMultiply(&matPlaced, &matPath, &m_matRender);
            PlaceFrame(matPlaced);
        } else if (r.m_uiDataFlags & kQelEffectFlagSpiral) {
            // The length of one spiral step in seconds: a value of 9 gives 0.025.
            const float fStep = r.m_EmitterPrtSpiral[3] / 360.0f;
            m_fSpiralStep += fElapsedTime;
            // Uses up the elapsed time in whole steps and keeps the rest: 0.06 seconds at 0.025 a
            // step runs two and carries 0.01 over. The test for a positive step prevents an
            // endless loop when the value is 0.
            while (fStep > 0.0f && m_fSpiralStep > fStep) {
                m_fSpiralTime += fStep;
                m_fSpiralStep -= fStep;
                // The block: rise a second, radius, turns a second, steps a turn.
                const float a = m_fSpiralTime * r.m_EmitterPrtSpiral[2] * kTwoPi;
                // With one turn a second, at 0.25 seconds the angle is a quarter turn, so the
                // offset is the radius along y and a quarter of the rise along z.
                const RwV3d offset{r.m_EmitterPrtSpiral[1] * std::cos(a), r.m_EmitterPrtSpiral[1] * std::sin(a),
                                   m_fSpiralTime * r.m_EmitterPrtSpiral[0]};
                RwMatrix matPlaced = m_matRender;
                // After the placement: the offset runs along the world's axes from where the part stands.
                RwMatrixTranslate(&matPlaced, &offset, CombinePostConcat);
                PlaceFrame(matPlaced);
                float fOne = fStep;
                // The engine is stepped at every point of the curve, so particles are born along
                // it and not bunched at the place reached by the end of the frame.
                RpPrtStdAtomicUpdate(m_pAtomic, &fOne);
            }
        }
        if (r.m_uiDataFlags & kFlagFollow)
            UpdateFollow();
        if ((r.m_uiDataFlags & kFlagTwoSided) && (r.m_uiDataFlags & kFlagLockAny))
            UpdateBillboard();
        // The engine takes the time through a plain pointer, so it gets a local copy.
        float fStep = fElapsedTime;
        RpPrtStdAtomicUpdate(m_pAtomic, &fStep);
        // The material is touched only when UpdateMultiTexture returns nonzero, with the texture
        // then held in m_pCurrentTexture.
        if ((r.m_uiDataFlags & kQelEffectFlagMultiTexture) && UpdateMultiTexture(fElapsedTime) &&
            m_pTankProperties->pTank != nullptr)
            if (RpMaterial* pMaterial = RpGeometryGetMaterial(RpAtomicGetGeometry(m_pTankProperties->pTank), 0))
                RpMaterialSetTexture(pMaterial, m_pCurrentTexture);
        if (m_pTrail != nullptr)
            m_pTrail->Update(fElapsedTime);
    }
    // Particle classes may be shared, so values left here would pull the particles of the next
    // system that uses the class.
    s_Orbit = SOrbit{};
    // Both conditions are needed: while playing, a moment without particles is no end, and after
    // Stop the remaining ones are still shown.
    if (!m_bPlaying && GetLiveParticleCount() == 0) {
        m_bActive = 0;
        return 0;
    }
    return m_bActive;
}

RpPrtStdParticleBatch* CQelInstanceParticleSystem::QelStdParticleUpdateCB(RpPrtStdEmitter* pEmitter,
                                                                          RpPrtStdParticleBatch* pBatch, void*)
{
    const SOrbit orbit = s_Orbit;
    if (orbit.pStandard == nullptr || orbit.pTank == nullptr || pBatch == nullptr || pEmitter == nullptr)
        return pBatch;
    RwV3d centre = orbit.vPoint;
    // Only the emitter's position is added, so the orbit point is not turned or scaled with the
    // effect.
    if (orbit.pStandard->ltm != nullptr)
        centre = {centre.x + orbit.pStandard->ltm->pos.x, centre.y + orbit.pStandard->ltm->pos.y,
                  centre.z + orbit.pStandard->ltm->pos.z};
    const int32_t stdOffset =
        RpPrtStdPropTabGetPropOffset(pBatch->prtClass->propTab, rpPRTSTDPROPERTYCODEPARTICLESTANDARD);
    // The velocities lie in the particles but the positions in the tank, so without position data
    // there is no direction to pull in.
    const bool positions = orbit.pTank->dataInPtrs != nullptr && (orbit.pTank->dataFlags & rpPTANKDFLAGPOSITION);
    if (positions && orbit.nVelocityOffset >= 0)
        for (int32_t i = 0; i < pBatch->numPrt; ++i) {
            std::uint8_t* particle = rpPrtStdBatchParticle(pBatch, i);
            const auto* life = rpPrtStdProperty<RpPrtStdParticleStandard>(particle, stdOffset);
            // Particles past their end time are passed over.
            if (life != nullptr && !(life->currTime < life->endTime))
                continue;
            RwV3d pos;
            std::memcpy(&pos, orbit.pTank->dataInPtrs[0] + static_cast<std::ptrdiff_t>(i) * orbit.pTank->dataStride[0],
                        sizeof pos);
            RwV3d pull = Sub(centre, pos);
            // A particle exactly at the centre has no direction, and a zero vector cannot be
            // normalised.
            if (RwV3dNormalize(&pull, &pull) == 0.0f)
                continue;
            auto* velocity = rpPrtStdProperty<RwV3d>(particle, orbit.nVelocityOffset);
            // The pull has length 1 at any distance, so the speed gained is one unit a second.
            // From (3, 4, 0) towards the origin it is (-0.6, -0.8, 0), and 0.1 seconds change the
            // velocity by (-0.06, -0.08, 0).
            velocity->x += pull.x * orbit.fElapsed;
            velocity->y += pull.y * orbit.fElapsed;
            velocity->z += pull.z * orbit.fElapsed;
        }
    // One filling serves one batch; a later batch finds the state empty and passes through.
    s_Orbit = SOrbit{};
    return pBatch;
}

// Carries the live particles along with the part by adding the distance it moved since the last
// update to each tank position. A move from x 10 to x 10.5 shifts all of them by 0.5.
void CQelInstanceParticleSystem::UpdateFollow()
{
    const RwV3d now = m_matRender.pos;
    // A previous position of exactly zero, as Init leaves it, means that none has been recorded
    // yet. Without this test the first update would throw the particles by the part's whole
    // distance from the origin.
    const bool first = m_vFollowPrev.x == 0.0f && m_vFollowPrev.y == 0.0f && m_vFollowPrev.z == 0.0f;
    if (!first)
        m_vFollowDelta = Sub(now, m_vFollowPrev);
    m_vFollowPrev = now;
    // A part that has not moved spares the tank the lock.
    if ((m_vFollowDelta.x == 0.0f && m_vFollowDelta.y == 0.0f && m_vFollowDelta.z == 0.0f) ||
        m_pTankProperties == nullptr || m_pTankProperties->pTank == nullptr)
        return;
    RpPTankLockStruct lock{};
    if (RpPTankAtomicLock(m_pTankProperties->pTank, &lock, rpPTANKDFLAGPOSITION, rpPTANKLFLAGWRITE) && lock.data) {
        const int32_t n = RpPTankAtomicGetData(m_pTankProperties->pTank)->actPCount;
        for (int32_t i = 0; i < n; ++i) {
            // Elements are a stride apart, which may be more than the size of a vector when the
            // tank interleaves its data.
            auto* pos = reinterpret_cast<RwV3d*>(lock.data + static_cast<std::ptrdiff_t>(i) * lock.stride);
            pos->x += m_vFollowDelta.x;
            pos->y += m_vFollowDelta.y;
            pos->z += m_vFollowDelta.z;
        }
        RpPTankAtomicUnlock(m_pTankProperties->pTank);
    }
    m_vFollowDelta = RwV3d{0.0f, 0.0f, 0.0f};
}

// Turns each particle about the lock axis until its at axis, flattened across that axis, points
// the way the camera's does. The camera's direction is used and not its position, so all particles
// share one target frame.
void CQelInstanceParticleSystem::UpdateBillboard()
{
    const std::uint32_t flags = m_pParticleResource->m_uiDataFlags;
    const RwV3d lock = (flags & kFlagLockY)   ? RwV3d{0.0f, 1.0f, 0.0f}
                       : (flags & kFlagLockX) ? RwV3d{1.0f, 0.0f, 0.0f}
                                              : RwV3d{0.0f, 0.0f, 1.0f};
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pCameraFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    RwMatrix toCamera;
    // A camera looking straight along the lock axis gives no target direction, and the particles
    // then keep their orientation.
    if (pCameraFrame == nullptr || m_pTankProperties == nullptr || m_pTankProperties->pTank == nullptr ||
        !LockedFrame(RwFrameGetLTM(pCameraFrame)->at, lock, toCamera))
        return;
    RpPTankLockStruct locked{};
    if (!RpPTankAtomicLock(m_pTankProperties->pTank, &locked, rpPTANKDFLAGMATRIX, rpPTANKLFLAGWRITE) || !locked.data)
        return;
    const int32_t n = RpPTankAtomicGetData(m_pTankProperties->pTank)->actPCount;
    for (int32_t i = 0; i < n; ++i) {
        auto* m = reinterpret_cast<RwMatrix*>(locked.data + static_cast<std::ptrdiff_t>(i) * locked.stride);
        RwMatrix own;
        // A particle whose at axis lies along the lock axis has no heading to correct and is left
        // alone.
        if (!LockedFrame(m->at, lock, own))
            continue;
        const RwV3d pos = m->pos;
        RwMatrix inverse, step, turned;
        // Undoing the particle's own locked frame and applying the camera's leaves only the turn
        // between them. If the particle heads at 0 degrees and the camera at 30, the step is 30
        // degrees about the lock axis, and any tilt or scale in the matrix is kept.
        RwMatrixInvert(&inverse, &own);
        RwMatrixMultiply(&step, &inverse, &toCamera);
        // The position is taken out for the multiplication and put back after it, so the particle
        // turns in place and not around the origin.
        m->pos = RwV3d{0.0f, 0.0f, 0.0f};
        RwMatrixMultiply(&turned, m, &step);
        *m = turned;
        m->pos = pos;
    }
    RpPTankAtomicUnlock(m_pTankProperties->pTank);
}

int CQelInstanceParticleSystem::Render()
{
    if (!m_bActive || !m_bVisible || m_pAtomic == nullptr || m_pParticleResource == nullptr)
        return 1;
    const CQelResourceParticleSystem& r = *m_pParticleResource;
    RpAtomic* pTank = m_pTankProperties != nullptr ? m_pTankProperties->pTank : nullptr;
    RpPTankData* pTankData = pTank != nullptr ? RpPTankAtomicGetData(pTank) : nullptr;
    if (r.m_bAlphaBlend) {
        // The blend modes go into the tank's own data as well, because the tank carries its own
        // blend settings.
        if (pTankData != nullptr) {
            pTankData->publicData.vertexAlphaBlend = 1;
            pTankData->publicData.srcBlend = static_cast<int32_t>(r.m_nSrcBlend);
            pTankData->publicData.dstBlend = static_cast<int32_t>(r.m_nDestBlend);
            pTankData->instFlags |= rpPTANKIFLAGALPHABLENDING;
        }
        BeginEffectParticleSystemState();
    }
    if (r.m_uiDataFlags & kFlagTwoSided)
        RwRenderStateSet(rwRENDERSTATECULLMODE, reinterpret_cast<void*>(std::uintptr_t{rwCULLMODECULLNONE}));
    if (r.m_uiDataFlags & kFlagDepthBias) {
        // The depth write is switched on here, after the particle state has been begun, so that
        // state does not override it.
        RwRenderStateSet(rwRENDERSTATEZWRITEENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
        RwD3D9SetRenderState(kDeviceDepthBias, r.m_uiDepthBias);
    }
    if (m_pAtomic->renderCallBack != nullptr)
        m_pAtomic->renderCallBack(m_pAtomic);
    // The bias is set directly on the device, so it has to be put back to 0 by hand or it would
    // shift everything drawn later.
    if (r.m_uiDataFlags & kFlagDepthBias)
        RwD3D9SetRenderState(kDeviceDepthBias, 0);
    if (r.m_uiDataFlags & kFlagTwoSided)
        RwRenderStateSet(rwRENDERSTATECULLMODE, reinterpret_cast<void*>(std::uintptr_t{rwCULLMODECULLBACK}));
    if (r.m_bAlphaBlend) {
        EndEffectParticleSystemState();
        // The blend modes are returned to ordinary alpha blending, so the record's own last only
        // for this draw.
        if (pTankData != nullptr) {
            pTankData->publicData.srcBlend = rwBLENDSRCALPHA;
            pTankData->publicData.dstBlend = rwBLENDINVSRCALPHA;
        }
    }
    // Drawn once the culling, bias and blend settings have been put back, so the trail does not
    // pick them up.
    if (m_pTrail != nullptr)
        m_pTrail->Render();
    return 1;
}

void CQelInstanceParticleSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::SetWorldMatrix(matWorld);
    if (m_pAtomic == nullptr)
        return;
    // Newly emitted particles take their starting directions from this property, so it is turned
    // with the effect. With a lock axis UpdateBillboard sets the heading, and the directions stay
    // as the record gave them.
    if (m_pMatrixProperty != nullptr && m_pParticleResource != nullptr &&
        !(m_pParticleResource->m_uiDataFlags & kFlagLockAny)) {
        RwV3dTransformVector(&m_pMatrixProperty->prtInitDir, &m_vMatrixAt, &m_matRender);
        RwV3dTransformVector(&m_pMatrixProperty->prtInitUp, &m_vMatrixUp, &m_matRender);
    }
    PlaceFrame(m_matRender);
}

// Before Create has filled the emitter, or when the current scale is 0 and no ratio can be formed,
// the value is only remembered.
void CQelInstanceParticleSystem::SetScale(float fScale)
{
    if (m_pStandardProperty == nullptr || m_pParticleResource == nullptr || m_fScale == 0.0f) {
        m_fScale = fScale;
        return;
    }
    // The emitter's sizes already include the old scale, so they are multiplied by the change:
    // going from 2 to 3 gives 1.5 and turns a size of 4 into 6. This must be worked out before
    // m_fScale is overwritten.
    const float ratio = fScale / m_fScale;
    RpPrtStdEmitterBasic& standard = *m_pStandardProperty;
    standard.emtSize = {standard.emtSize.x * ratio, standard.emtSize.y * ratio, standard.emtSize.z * ratio};
    standard.prtSize = {standard.prtSize.x * ratio, standard.prtSize.y * ratio};
    const CQelResourceParticleSystem& r = *m_pParticleResource;
    // Unlike the standard sizes, the size blocks are rebuilt from the record's unscaled values, so
    // the full new scale is used here and not the ratio.
    if (r.m_uiDataFlags & kFlagSize)
        if (auto* size = EmitterProperty<RpPrtStdEmitterPrtScale>(RpPrtStdAtomicGetEmitter(m_pAtomic),
                                                                  rpPRTSTDPROPERTYCODEEMITTERPRTSIZE)) {
            // The block's sizes are written as one run of floats from prtStartSize on, in the
            // order the record stores them.
            float* out = &size->prtStartSize.x;
            for (std::size_t i = 0; i < r.m_EmitterPrtSize.size(); ++i)
                out[i] = r.m_EmitterPrtSize[i] * fScale;
        }
    if (r.m_uiDataFlags & kFlagMultiSize)
        if (auto* keys = EmitterProperty<RpPrtAdvEmtPrtMultiSize>(RpPrtStdAtomicGetEmitter(m_pAtomic),
                                                                  rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE);
            keys != nullptr && keys->list != nullptr)
            for (std::size_t i = 0; i < std::min<std::size_t>(keys->numSize, r.m_EmitterPrtMultiSize.size()); ++i) {
                // The index stays below the smaller of the two key counts, so neither the engine's
                // list nor the record's is overrun.
                const SQelMultiSize2DKey& from = r.m_EmitterPrtMultiSize[i];
                keys->list[i].size = {from.midSize.x * fScale, from.midSize.y * fScale};
                keys->list[i].sizeVar = {from.midSizeBias.x * fScale, from.midSizeBias.y * fScale};
            }
    m_fScale = fScale;
}

// Writes the emitter's colour property, not the colours of particles already in the tank. Without
// an emitter the value is dropped.
void CQelInstanceParticleSystem::SetAlpha(unsigned char byValue)
{
    if (m_pStandardProperty != nullptr)
        m_pStandardProperty->prtColor.alpha = byValue;
}
