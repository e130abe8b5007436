// CQelPLUVAnim: the material list goes before the dictionary its
// animations came from.
#include "presentation/core/QelPLUVAnim.h"

#include "core/QelTimer.h"
#include "engine/RpUVAnim.h"
#include "engine/RtDict.h"
#include "engine/memory/RwSList.h"
#include "presentation/core/QelMaterialAnimHelpers.h"
#include "presentation/core/QelPLApiHelpers.h"

// Plays UV animations on a model's materials from a dictionary loaded by file name. Create comes
// first, then the model is loaded, then SetClump gathers its materials, and Update poses them each
// frame.
struct RpMaterial;

CQelPLUVAnim::~CQelPLUVAnim()
{
    Release();
}

void CQelPLUVAnim::Release()
{
    // Both pointers are nulled after their release, so the destructor may run this again after
    // Create did.
    if (m_pAnimatedMaterials != nullptr)
        _rwSListDestroy(m_pAnimatedMaterials);
    m_pAnimatedMaterials = nullptr;
    if (m_pUVAnimDict != nullptr)
        RtDictDestroy(m_pUVAnimDict);
    m_pUVAnimDict = nullptr;
}

int CQelPLUVAnim::Create(const char* pFileName)
{
    if (m_pUVAnimDict != nullptr) {
        Release();
        m_fAnimSpeed = 1.0f;
    }
    m_pUVAnimDict = API_PL_LoadUVAnimDict(pFileName);
    if (m_pUVAnimDict == nullptr)
        return 0;
    RtDictSchemaSetCurrentDict(&rpUVAnimDictSchema, m_pUVAnimDict);
    return 1;
}

int CQelPLUVAnim::SetClump(RpClump* pClump)
{
    // The list is made on the first call and shared by later ones, so several clumps can be driven
    // together.
    if (m_pAnimatedMaterials == nullptr)
        m_pAnimatedMaterials = _rwSListCreate(sizeof(RpMaterial*), 0);
    API_AddAnimatedMaterialsList(m_pAnimatedMaterials, pClump);
    return 1;
}

void CQelPLUVAnim::Update(float)
{
    if (m_pAnimatedMaterials == nullptr)
        return;
    // The time is absolute, not accumulated: at 10 seconds, changing the speed from 1 to 2 jumps
    // from 10 to 20.
    const float t = CQelTimer::GetAppTime() * m_fAnimSpeed;
    API_MaterialsInterpolatorsSetCurrentTime(m_pAnimatedMaterials, t);
    API_MaterialsAnimApply(m_pAnimatedMaterials);
}
