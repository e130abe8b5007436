// The character decoration's name plate.
#include "VyrClient/Lib/QelSimulation/QelSobCharDecorationProxy.h"

#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/QelPLPlayerName.h"
#include "presentation/QelPLSceneManager.h"
#include "presentation/QelPLSceneManagerFactory.h"

// Owns a name plate in the presentation scene and keeps it above the character. SetData() makes
// the plate, Update() moves it along with the object, and the destructor removes it from the
// scene.
std::int32_t CQelSobCharDecorationProxy::m_bShadowRender = 1;

CQelSobCharDecorationProxy::~CQelSobCharDecorationProxy()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // The plate is deleted through the scene manager, so nothing is done once that manager is
    // gone.
    if (m_pPlayerName && scene)
        scene->DeleteEntity(m_pPlayerName);
}

void CQelSobCharDecorationProxy::SetData(CQelSob* owner, CQelPLCharacter* character)
{
    m_pSobObj = owner;
    m_pCharacter = character;
    CreatePLPlayerName();
}

void CQelSobCharDecorationProxy::CreatePLPlayerName()
{
    if (m_pPlayerName) {
        RWS_ASSERT(false, "CQelSobCharDecorationProxy::CreatePLPlayerName : player name is not null !!!");
        return;
    }
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // Without a scene the plate stays null, and the position updates do nothing until a later call
    // creates it.
    if (!scene)
        return;
    m_pPlayerName = static_cast<CQelPLPlayerName*>(scene->CreateEntity(PLENTITY_PLAYER_NAME, "NULL", nullptr));
    CQelSobProxy* proxy = m_pSobObj ? m_pSobObj->GetSobProxy() : nullptr;
    // Measured once, at creation: an entity 1.8 high gives 2.3, and a missing proxy gives 0.5.
    m_fNameHeight = (proxy ? proxy->GetPLEntityHeight() : 0.0f) + 0.5f;
}

void CQelSobCharDecorationProxy::UpdatePlayerNamePosition(RwV3d& position, float height)
{
    if (!m_pPlayerName)
        return;
    m_vNamePos = position;
    // A nonzero height replaces the stored one for this call only: 2.0 puts the plate 2.5 above
    // the position. The caller's position is not changed.
    m_vNamePos.y += height == 0.0f ? m_fNameHeight : height + 0.5f;
    m_pPlayerName->SetPosition(&m_vNamePos);
}

void CQelSobCharDecorationProxy::Update(float)
{
    if (!m_pCharacter || !m_pSobObj || !m_pPlayerName)
        return;
    // Starts again from the object's position, replacing whatever UpdatePlayerNamePosition() set
    // before.
    m_vNamePos = m_pSobObj->GetPosition();
    m_vNamePos.y += m_fNameHeight;
    m_pPlayerName->SetPosition(&m_vNamePos);
}
