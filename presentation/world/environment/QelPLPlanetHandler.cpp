// CQelPLPlanetHandler: every slot is replaced at a change, so the three planets always fade together.
#include "presentation/world/environment/QelPLPlanetHandler.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/world/environment/QelPLPlanet.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace {

// Swaps the sky's planets when the world effect changes. The constructor links the handler to the
// world state control, whose messages reach HandleEvents; a difference in one slot moves all
// current planets to the fading slots and creates the new ones. Update then deletes each old
// planet once its fade-out has ended, so it has to keep running after a change.
bool planetIsNone(const sQEL_PLANET& planet)
{
    return strncmp(planet.m_acTexName, "QEL", sizeof planet.m_acTexName) == 0;
}

} // namespace

CQelPLPlanetHandler::CQelPLPlanetHandler()
{
    CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
}

CQelPLPlanetHandler::~CQelPLPlanetHandler()
{
    // Unlinking comes first, so that no change message can arrive while the slots are being
    // emptied.
    CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    for (int i = 0; i < kSlots; ++i) {
        DeletePlanet(m_pCurrent[i]);
        DeletePlanet(m_pFading[i]);
    }
}

void CQelPLPlanetHandler::DeletePlanet(CQelPLPlanet*& pPlanet)
{
    if (pPlanet == nullptr)
        return;
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->DeleteEntity(pPlanet);
    pPlanet = nullptr;
}

int CQelPLPlanetHandler::IsInterpolationNeeded(const sQEL_FIELD_PROP* pProp)
{
    for (int i = 0; i < kSlots; ++i) {
        const sQEL_PLANET planet = pProp->m_aPlanet[i];
        // An empty slot agrees with a record named "QEL" and with no other; a filled slot leaves
        // the decision to Compare.
        if (m_pCurrent[i] != nullptr ? !m_pCurrent[i]->Compare(planet) : !planetIsNone(planet))
            return 1;
    }
    return 0;
}

void CQelPLPlanetHandler::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    if (!IsInterpolationNeeded(pProp))
        return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    for (int i = 0; i < kSlots; ++i) {
        // There is one fading slot per planet, so a second change within the fade time removes the
        // older planet at once, even if it is still partly visible.
        DeletePlanet(m_pFading[i]);
        m_pFading[i] = m_pCurrent[i];
        m_pCurrent[i] = nullptr;
        if (m_pFading[i] != nullptr) {
            m_pFading[i]->SetFadeEffect(0, kFadeTime);
            m_pFading[i]->SetVisibility(m_bVisible);
        }
        // The record is packed: its fields are read by copy.
        const sQEL_PLANET planet = pProp->m_aPlanet[i];
        if (planetIsNone(planet) || pScene == nullptr)
            continue;
        const RwV3d vPos = planet.m_vPos;
        int iSubtype = 2;
        SPLSunCreateParam param;
        // The record points at the locals vPos and iSubtype, which must therefore live until
        // CreateEntity returns.
        param.pPos = &vPos;
        param.pUserData = &iSubtype;
        param.strTexture.assign(planet.m_acTexName, strnlen(planet.m_acTexName, sizeof planet.m_acTexName));
        param.bLensFlare = planet.m_bLensFlare;
        param.fScale = planet.m_fScale;
        auto* pPlanet = dynamic_cast<CQelPLPlanet*>(pScene->CreateEntity(PLENTITY_SUN, "", &param));
        if (pPlanet == nullptr) {
            RWS_ASSERT(false, "Entity create failed.");
            continue;
        }
        pPlanet->SetPosition(&vPos);
        pPlanet->SetScale(param.fScale);
        // Alpha starts at 0 so the planet does not flash up before its fade-in.
        pPlanet->SetColor(RwRGBA{255, 255, 255, 0});
        pPlanet->SetFadeEffect(1, kFadeTime);
        pPlanet->SetVisibility(m_bVisible);
        m_pCurrent[i] = pPlanet;
    }
}

void CQelPLPlanetHandler::Update(float)
{
    // The reference matters: DeletePlanet nulls the slot itself, not a copy, so the next frame
    // does not touch a deleted planet.
    for (CQelPLPlanet*& pPlanet : m_pFading)
        if (pPlanet != nullptr && pPlanet->WasFadeOutDone())
            DeletePlanet(pPlanet);
}

void CQelPLPlanetHandler::SetVisible(int bVisible)
{
    if (bVisible == m_bVisible)
        return;
    m_bVisible = bVisible;
    for (int i = 0; i < kSlots; ++i)
        for (CQelPLPlanet* pPlanet : {m_pCurrent[i], m_pFading[i]})
            if (pPlanet != nullptr)
                pPlanet->SetVisibility(bVisible);
}
