// CQelPLDojo: the object of the level, its replacement with the two fades and
// the level's effect, and the emblem that waits until the object has loaded.
#include "presentation/world/object/QelPLDojo.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/maths/QelMath.h"

namespace {

// Keeps one child object in step with a dojo's level. Create copies the names per level and takes
// level and emblem from the dojo container; later RefreshDojo reads the container again and hands
// the level to SetLevel, which may play an effect and calls RefreshResource to swap the object.
// The replaced object goes to m_FadeOut, while the new one is attached and driven by m_FadeIn.
// RefreshResource leaves m_bEmblemPending set on each path, and Update retries RefreshEmblem until
// it succeeds.
constexpr unsigned char kEmblemSize = 128;

// Copies at most 127 characters and always terminates dst: a longer name is cut and a null one
// becomes the empty string.
void dojoCopyName(char (&dst)[SPLDojoParam::kNameSize], const char* pName)
{
    const std::size_t n = pName != nullptr ? strnlen(pName, SPLDojoParam::kNameSize - 1) : 0;
    std::memcpy(dst, pName != nullptr ? pName : "", n);
    dst[n] = '\0';
}

CQelPLDojoContainer* dojoContainer()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    return pScene != nullptr ? pScene->GetDojoContainer() : nullptr;
}

} // namespace

CQelPLDojo::CQelPLDojo()
{
    m_uiClassType = PLENTITY_DOJO;
    m_uiLayer = 4;
    m_uiAuxWord = 1;
    m_uiFlags = 0xB0;
    UpdateTransform();
}

CQelPLDojo::~CQelPLDojo()
{
    // Called from a destructor, the virtual Destroy resolves to this class's version, not to an
    // override further down.
    if (m_pDojoObject != nullptr || m_FadeIn.GetObject() != nullptr || m_FadeOut.GetObject() != nullptr)
        Destroy();
}

int CQelPLDojo::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    // The cast is unchecked, so callers must pass an SPLDojoParam although the signature takes the
    // base type.
    const auto& param = *static_cast<const SPLDojoParam*>(pParam);
    m_nDojoID = param.iDojoID;
    m_fFadeInTime = param.fFadeInTime;
    m_fFadeOutTime = param.fFadeOutTime;
    for (int level = 0; level < kLevels; ++level) {
        dojoCopyName(m_aszObjectName[level], param.szObject[level]);
        dojoCopyName(m_aszEffectUpName[level], param.szUpEffect[level]);
        dojoCopyName(m_aszEffectDownName[level], param.szDownEffect[level]);
    }
    int iLevel = 0;
    // A dojo without an entry, or with a level outside the tables, starts at level 0.
    m_nLevel = ReadContainer(iLevel) && ValidLevel(iLevel) ? iLevel : 0;
    SetPosition(param.pPos);
    // The first object is requested with zero fade times; the configured ones apply to later
    // changes through SetLevel.
    RefreshResource(0.0f, 0.0f);
    return 1;
}

void CQelPLDojo::Destroy()
{
    // Both fades let go before the entity is deleted, because m_FadeIn was initialised with this
    // same m_pDojoObject.
    m_FadeOut.Free();
    m_FadeIn.Free();
    if (m_pDojoObject != nullptr) {
        Detach(m_pDojoObject);
        if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
            pScene->DeleteEntity(m_pDojoObject);
        m_pDojoObject = nullptr;
    }
}

// Stores the emblem as a side effect but only hands the level back, so the caller decides whether
// it is usable. On false both stay as they were.
bool CQelPLDojo::ReadContainer(int& iLevel)
{
    CQelPLDojoContainer* pDojos = dojoContainer();
    SQelPLDojoProp prop;
    if (pDojos == nullptr || !pDojos->GetDojo(m_nDojoID, &prop))
        return false;
    m_sEmblemWanted = prop.sEmblem;
    iLevel = prop.iLevel;
    return true;
}

int CQelPLDojo::Update(float fElapsed)
{
    m_FadeOut.Update(fElapsed);
    m_FadeIn.Update(fElapsed);
    CQelPLAttach::Update(fElapsed);
    if (m_bEmblemPending && RefreshEmblem())
        m_bEmblemPending = 0;
    return 1;
}

// ---- transform -------------------------------------------------------------

void CQelPLDojo::UpdateTransform()
{
    CQelMath::MathGetMatrix(&m_matTransform, &m_vScale, &m_vRotate, &m_vPos);
}

void CQelPLDojo::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vPos = *pPos;
    UpdateTransform();
}

void CQelPLDojo::SetScale(float fScale)
{
    const RwV3d scale{fScale, fScale, fScale};
    SetScaleVector(&scale);
}

void CQelPLDojo::SetScaleVector(const RwV3d* pScale)
{
    if (pScale == nullptr)
        return;
    m_vScale = *pScale;
    UpdateTransform();
}

void CQelPLDojo::SetRotate(float fX, float fY, float fZ)
{
    m_vRotate = RwV3d{fX, fY, fZ};
    UpdateTransform();
}

// ---- level and model -------------------------------------------------------

void CQelPLDojo::RefreshResource(float fFadeIn, float fFadeOut)
{
    const char* pName = m_aszObjectName[m_nLevel];
    // A level without a name keeps the object of the level before it, and a matching name avoids a
    // reload. The emblem is still marked, since the container may hold a new one for the same
    // model.
    if (pName[0] == '\0' || (m_pDojoObject != nullptr && std::strcmp(m_pDojoObject->GetName(), pName) == 0)) {
        m_bEmblemPending = 1;
        return;
    }
    if (m_pDojoObject != nullptr) {
        Detach(m_pDojoObject);
        // An older object still fading out goes at once.
        m_FadeOut.Free();
        m_FadeOut.Init(m_pDojoObject);
        m_FadeOut.Start(fFadeOut, 1.0f, 0.0f, 1);
        m_pDojoObject = nullptr;
    }
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    _SPLObjectCreateParam param;
    param.pPos = &m_vPos;
    param.pUserData = nullptr;
    // Makes the object start visible instead of hidden by its own distance fade, which leaves its
    // appearance to m_FadeIn.
    param.bNotFade = 1;
    m_pDojoObject =
        pScene != nullptr ? static_cast<CQelPLObject*>(pScene->CreateEntity(PLENTITY_OBJECT, pName, &param)) : nullptr;
    if (m_pDojoObject == nullptr) {
        RWS_ASSERT(false, "Entity create failed.");
        m_bEmblemPending = 1;
        return;
    }
    m_FadeIn.Free();
    m_FadeIn.Init(m_pDojoObject);
    m_FadeIn.Start(fFadeIn, 0.0f, 1.0f, 0);
    AttachWorldPosAndRotate(m_pDojoObject, RwV3d{0.0f, 0.0f, 0.0f});
    m_bEmblemPending = 1;
}

void CQelPLDojo::PlayEffect(const char* pName)
{
    if (pName == nullptr || pName[0] == '\0')
        return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // No pointer to the effect is kept: it is placed once at the dojo and does not follow later
    // moves from here.
    if (CQelPLEntity* pEffect = pScene != nullptr ? pScene->CreateEntity(PLENTITY_EFFECT, pName, nullptr) : nullptr)
        pEffect->SetPosition(&m_vPos);
}

void CQelPLDojo::SetLevel(int iLevel)
{
    // The name tables hold eight levels: the server's level indexes them only when it fits.
    if (!ValidLevel(iLevel))
        return;
    const char* pName = m_aszObjectName[iLevel];
    // The same name test as in RefreshResource, so an effect plays just when the model is about to
    // change. It has to run before m_nLevel is overwritten: going from 2 to 3 plays the up effect
    // of 3, going from 3 to 2 the down effect of 2.
    if (pName[0] != '\0' && (m_pDojoObject == nullptr || std::strcmp(m_pDojoObject->GetName(), pName) != 0)) {
        if (iLevel > m_nLevel)
            PlayEffect(m_aszEffectUpName[iLevel]);
        else if (iLevel < m_nLevel)
            PlayEffect(m_aszEffectDownName[iLevel]);
    }
    m_nLevel = iLevel;
    // Called for an unchanged level too, because that is what marks a changed emblem as pending.
    RefreshResource(m_fFadeInTime, m_fFadeOutTime);
}

void CQelPLDojo::RefreshDojo()
{
    int iLevel = 0;
    if (ReadContainer(iLevel))
        SetLevel(iLevel);
}

int CQelPLDojo::RefreshEmblem()
{
    // Returning 0 keeps the request pending, and Update asks again on its next call.
    if (m_pDojoObject == nullptr || !m_pDojoObject->IsSchedulingLoadingComplete())
        return 0;
    // A 255 in any of the three type bytes means no emblem: the map is taken down and the request
    // counts as done.
    if (m_sEmblemWanted.byTypeA == 255 || m_sEmblemWanted.byTypeB == 255 || m_sEmblemWanted.byTypeC == 255) {
        m_pDojoObject->DestroyEmblemMap();
        return 1;
    }
    m_sEmblem = m_sEmblemWanted;
    CQelPLEmblemMaker* pMaker = CQelPLEmblemMaker::GetInstance();
    m_pDojoObject->SetAtomicEmblemMap(pMaker != nullptr ? pMaker->CreateEmblem(&m_sEmblem, kEmblemSize) : nullptr);
    return 1;
}

// ---- names -----------------------------------------------------------------

const char* CQelPLDojo::GetResObjectName(int iLevel) const
{
    // An invalid level gives an empty string, not null, so the result can be read as a string in
    // either case.
    return ValidLevel(iLevel) ? m_aszObjectName[iLevel] : "";
}

const char* CQelPLDojo::GetResEffectNameUp(int iLevel) const
{
    return ValidLevel(iLevel) ? m_aszEffectUpName[iLevel] : "";
}

const char* CQelPLDojo::GetResEffectNameDown(int iLevel) const
{
    return ValidLevel(iLevel) ? m_aszEffectDownName[iLevel] : "";
}

void CQelPLDojo::SetResObjectName(int iLevel, const char* pName)
{
    if (ValidLevel(iLevel))
        dojoCopyName(m_aszObjectName[iLevel], pName);
}

void CQelPLDojo::SetResEffectNameUp(int iLevel, const char* pName)
{
    if (ValidLevel(iLevel))
        dojoCopyName(m_aszEffectUpName[iLevel], pName);
}

void CQelPLDojo::SetResEffectNameDown(int iLevel, const char* pName)
{
    if (ValidLevel(iLevel))
        dojoCopyName(m_aszEffectDownName[iLevel], pName);
}
