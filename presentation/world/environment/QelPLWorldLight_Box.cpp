// CQelPLWorldLight_Box: its face planes and the test against them.
#include "presentation/world/environment/QelPLWorldLight_Box.h"

#include <cmath>

#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"

// Turns a box's place, rotation and extents into six planes and a bounding radius, then tests
// points against the sphere first and the planes second. SetPosition, SetRotate and SetScaleVector
// each rebuild the planes, so Create may call them in any order. Only SetScaleVector renews the
// radius, since turning or moving a box does not change its diagonal.
int CQelPLWorldLight_Box::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    const auto* pLight = static_cast<const SPLWorldLightCreateParam*>(pParam);
    SetRotate(&pLight->vRotate);
    SetScaleVector(&pLight->vScale);
    SetPosition(pParam->pPos);
    SetColor(pLight->sColor.red, pLight->sColor.green, pLight->sColor.blue);
    return 1;
}

void CQelPLWorldLight_Box::SetPosition(const RwV3d* pPos)
{
    CQelPLWorldLight_Base::SetPosition(pPos);
    CalcWorldLightBoxData();
}

void CQelPLWorldLight_Box::SetRotate(const RwV3d* pRotate)
{
    if (pRotate != nullptr)
        m_vRotate = *pRotate;
    CalcWorldLightBoxData();
}

void CQelPLWorldLight_Box::SetScaleVector(const RwV3d* pScale)
{
    if (pScale != nullptr)
        m_vScale = *pScale;
    CalcWorldLightBoxData();
    // Half the diagonal reaches the corners, so the sphere test cuts nothing off the box: extents
    // 2, 4, 4 halve to 1, 2, 2 and give radius 3.
    const RwV3d half = rwV3dScale(m_vScale, 0.5f);
    SetRadius(std::sqrt(rwV3dDot(half, half)));
}

void CQelPLWorldLight_Box::CalcWorldLightBoxData()
{
    // Yaw about the world's up, then pitch about the turned x, then roll about the turned z.
    const RwV3d up{0.0f, 1.0f, 0.0f};
    RwMatrix turn;
    rwMatrixSetIdentity(&turn);
    RwMatrixRotate(&turn, &up, m_vRotate.y, CombineReplace);
    const RwV3d kX{1.0f, 0.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};
    RwV3d x, yawedZ, z;
    RwV3dTransformVector(&x, &kX, &turn);
    RwV3dTransformVector(&yawedZ, &kZ, &turn);
    // This replaces the yaw in the matrix with the pitch alone, so the z axis that goes through it
    // next must be the one already yawed.
    RwMatrixRotate(&turn, &x, m_vRotate.x, CombineReplace);
    RwV3dTransformVector(&z, &yawedZ, &turn);

    RwMatrix m;
    rwMatrixSetIdentity(&m);
    // Scaling comes before the turns and the move after them, so the extents follow the box's own
    // axes and the position is neither scaled nor turned.
    RwMatrixScale(&m, &m_vScale, CombineReplace);
    RwMatrixRotate(&m, &up, m_vRotate.y, CombinePostConcat);
    RwMatrixRotate(&m, &x, m_vRotate.x, CombinePostConcat);
    RwMatrixRotate(&m, &z, m_vRotate.z, CombinePostConcat);
    RwMatrixTranslate(&m, &m_vPos, CombinePostConcat);

    static constexpr RwV3d kFaces[6] = {{0.0f, 0.0f, 0.5f},  {0.0f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.0f},
                                        {-0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f},  {0.0f, -0.5f, 0.0f}};
    for (int i = 0; i < 6; ++i) {
        RwV3d c;
        RwV3dTransformPoint(&c, &kFaces[i], &m);
        RwV3d n = rwV3dSub(m_vPos, c);
        const float length = std::sqrt(rwV3dDot(n, n));
        // A zero extent puts the face centre on the position itself; the check avoids dividing by
        // zero.
        if (length > 0.0f)
            n = rwV3dScale(n, 1.0f / length);
        m_aPlane[i].normal = n;
        // With the box at the origin and an x extent of 4, the face at x = 2 gets normal (-1, 0,
        // 0) and d = 2: a point at x = 1 gives 1 and is inside, one at x = 3 gives -1 and is
        // outside.
        m_aPlane[i].d = -rwV3dDot(n, c);
    }
}

bool CQelPLWorldLight_Box::IsIn(const RwV3d* pPos, float* pDist) const
{
    // This also turns away a null position. It may fill *pDist even when a plane then rejects the
    // point, so the distance counts only if the result is true.
    if (!IsInSphere(pPos, pDist))
        return false;
    for (const CQelPlane& plane : m_aPlane)
        if (rwV3dDot(plane.normal, *pPos) + plane.d < 0.0f)
            return false;
    return true;
}

bool CQelPLWorldLight_Box::GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void*) const
{
    if (pOut == nullptr || !IsIn(pPos, nullptr))
        return false;
    *pOut = m_Color;
    return true;
}
