// The parts of a system's life every kind shares. The record-driven steps
// (local matrix, spline path, texture sequence, ground snap, sphere radius)
// wait for the effect file's records; a system without a record, such as a
// weapon trace, is placed by its world and attach matrices alone.
#include "presentation/effects/QelInstanceComponentSystem.h"

#include <cstdlib>

#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/effects/QelEffectSystemFreeList.h"

// Puts each field listed here back to its starting value. The texture pointers are overwritten
// without unloading, so a system that holds a texture needs Delete first.
void CQelInstanceComponentSystem::Init()
{
    m_fElapsedTime = 0.0f;
    m_bActive = 0;
    m_bWaitStart = 1;
    m_bPlaying = 0;
    m_bFinishing = 0;
    m_bVisible = 1;
    m_bGroundSnapped = 0;
    rwMatrixSetIdentity(&m_matWorld);
    rwMatrixSetIdentity(&m_matScale);
    rwMatrixSetIdentity(&m_matRender);
    rwMatrixSetIdentity(&m_matAttach);
    m_bAttachMatrix = 0;
    m_pResource = nullptr;
    m_pAttachParent = nullptr;
    m_fScale = 1.0f;
    m_pTexture = nullptr;
    m_pCurrentTexture = nullptr;
    m_nRandomSeed = 0;
    m_pEndLinkSystem = nullptr;
    m_vFinishSize = RwV3d{1.0f, 1.0f, 1.0f};
    m_BoundingSphere = RwSphere{{0.0f, 0.0f, 0.0f}, 0.0f};
    m_nMemoryUseSize = 0;
}

// Only m_pTexture is given back to the resource manager; m_pCurrentTexture is merely forgotten.
// Nulling both makes a second call do nothing.
void CQelInstanceComponentSystem::Delete()
{
    m_pCurrentTexture = nullptr;
    if (m_pTexture != nullptr) {
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pTexture);
        m_pTexture = nullptr;
    }
}

// Needs Init to have run, because SetWorldMatrix reads the attach flag and the scale matrix. The
// record may be null.
int CQelInstanceComponentSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                        const RwMatrix& matWorld)
{
    (void)pEffect;
    m_pResource = pResource;
    m_nRandomSeed = std::rand();
    SetWorldMatrix(matWorld);
    return 1;
}

int CQelInstanceComponentSystem::Finish()
{
    Stop();
    // Set after Stop, so the system ends up marked as finishing whatever Stop changes.
    m_bFinishing = 1;
    return 0;
}

int CQelInstanceComponentSystem::Update(float fElapsedTime)
{
    (void)fElapsedTime;
    return 1;
}

// Builds the render matrix as scale times (world times attach), with the attach part left out
// until SetAttachMatrix is called.
void CQelInstanceComponentSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    m_matWorld = matWorld;
    if (m_bAttachMatrix)
        RwMatrixMultiply(&m_matRender, &m_matWorld, &m_matAttach);
    else
        m_matRender = m_matWorld;
    // Scaling never moves the system.
    const RwV3d vPos = m_matRender.pos;
    m_matRender.pos = RwV3d{0.0f, 0.0f, 0.0f};
    // A copy, because RenderWare's multiply may not write into one of its own inputs.
    RwMatrix matRotate = m_matRender;
    RwMatrixMultiply(&m_matRender, &m_matScale, &matRotate);
    m_matRender.pos = vPos;
}

void CQelInstanceComponentSystem::SetAttachMatrix(const RwMatrix& matAttach)
{
    m_matAttach = matAttach;
    m_bAttachMatrix = 1;
    // Recomputed from the last world matrix, so the attachment counts at once.
    SetWorldMatrix(m_matWorld);
}

RwSphere* CQelInstanceComponentSystem::GetBoundingSphere()
{
    // The centre follows the render matrix at the time of the call, so the sphere is current only
    // until the system moves.
    m_BoundingSphere.center = m_matRender.pos;
    m_BoundingSphere.radius = 5.0f;
    return &m_BoundingSphere;
}

unsigned char CQelInstanceComponentSystem::UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime,
                                                             float fFinishTime)
{
    if (byAlpha == 0)
        return 0;
    const int nStep = static_cast<int>(static_cast<float>(byAlpha) / 255.0f * fElapsedTime / fFinishTime + 0.5f);
    return static_cast<unsigned char>(nStep < 1 ? 1 : nStep);
}

// Takes vSize times elapsed over finish time off the size. With vSize 1, 0.5 elapsed and a finish
// time of 2, each call takes 0.25: 0.75, 0.5, 0.25, then 0. The finish time must not be zero.
RwV3d CQelInstanceComponentSystem::UpdateFinishSize(const RwV3d& vSize, float fElapsedTime, float fFinishTime)
{
    m_vFinishSize = rwV3dSub(m_vFinishSize, rwV3dScale(vSize, fElapsedTime / fFinishTime));
    // Once a component reaches zero the last positive scale stays in the matrix, which keeps it
    // from collapsing; the returned size still shows the end.
    if (m_vFinishSize.x > 0.0f && m_vFinishSize.y > 0.0f && m_vFinishSize.z > 0.0f) {
        RwMatrixScale(&m_matScale, &m_vFinishSize, CombineReplace);
        SetWorldMatrix(m_matWorld);
    }
    return m_vFinishSize;
}

// The result is not stored: Delete unloads it only if the caller puts it in m_pTexture.
RwTexture* CQelInstanceComponentSystem::CreateTexture(const char* pName)
{
    return pName != nullptr && pName[0] != '\0' ? CQelEffectSystemFreeList::FindTexture(pName) : nullptr;
}
