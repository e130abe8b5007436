// The duel concept.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPVP.h"

#include "VyrClient/Lib/QelSimulation/content/QelJinglePlay.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "sound/QelSoundEventGenerator.h"

#include <algorithm>

namespace {

// Stages a duel with a referee figure and an effect at the duel spot. Update creates them on the
// first frame of state 1 and fades the referee in over two seconds before moving to state 2; in
// state 3 it fades the referee out, deletes both and goes to state 0. ChangeState adds the music
// and, at the end, forgets the opponent. The spot has to be set before state 1 is first updated,
// as the figures are made there.
constexpr const char* kRefereeFigure = "N_REF_A1";
constexpr const char* kRefereeEffect = "N_REF_001";
constexpr float kFadeSeconds = 2.0f;
// Tied to kFadeSeconds: 127.5 times 2 seconds gives the full alpha of 255, as 0.85 times 2 gives
// the full outline of 1.7. Change one and the others must follow.
constexpr float kAlphaPerSecond = 127.5f;
// The outline grows with the figure and is whole at 1.7.
constexpr float kInkPerSecond = 0.85f;
constexpr float kFullInk = 1.7f;

CQelPLEntity* MakeEntity(EQelPLEntityType type, const char* name, const RwV3d& at)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // Made at the spot: a figure is not made without its place, nor with a player's body.
    SPLCharacterCreateParam figure;
    figure.pPos = &at;
    _SPLEntityCreateParam other;
    other.pPos = &at;
    const _SPLEntityCreateParam* param = type == PLENTITY_CHARACTER ? &figure : &other;
    CQelPLEntity* entity = scene ? scene->CreateEntity(type, name, param) : nullptr;
    if (entity)
        entity->SetPosition(&at);
    return entity;
}

// Takes the pointer by reference and clears it even when the scene manager is already gone, so a
// second call does nothing.
void DeleteEntity(CQelPLEntity*& entity)
{
    if (!entity)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(entity);
    entity = nullptr;
}

} // namespace

CQelWorldConceptPVP::~CQelWorldConceptPVP()
{
    // A grade delete ends the duel without its fade; the figures go with it.
    DeleteFreePvPMark();
}

void CQelWorldConceptPVP::CreateFreePvPMark()
{
    if (!m_pReferee) {
        m_pReferee = MakeEntity(PLENTITY_CHARACTER, kRefereeFigure, m_vSpot);
        if (!m_pReferee)
            RWS_ASSERT(false, "CQelWorldConcept::CreateFreePvPMark is NULL  : " << kRefereeFigure);
    }
    // The referee is kept if it exists, but the effect is made anew on each call, so the old one
    // must be deleted first or its pointer would be lost.
    DeleteEntity(m_pEffect);
    m_pEffect = MakeEntity(PLENTITY_EFFECT, kRefereeEffect, m_vSpot);
    if (!m_pReferee)
        return;
    float height = m_vSpot.y;
    // The ground height is written back into the spot itself, so GetFreePvpStage returns the
    // corrected height from then on.
    if (Logic_GetWorldHeight(&m_vSpot, height, nullptr))
        m_vSpot.y = height;
    m_pReferee->SetPosition(&m_vSpot);
    if (m_pEffect)
        m_pEffect->SetPosition(&m_vSpot);
}

void CQelWorldConceptPVP::DeleteFreePvPMark()
{
    DeleteEntity(m_pReferee);
    DeleteEntity(m_pEffect);
}

void CQelWorldConceptPVP::FadeReferee(float alpha, float ink)
{
    if (!m_pReferee)
        return;
    m_pReferee->SetAlpha(static_cast<unsigned char>(std::clamp(alpha, 0.0f, 255.0f)));
    if (auto* figure = dynamic_cast<CQelPLCharacter*>(m_pReferee))
        figure->SetInkThickness(ink);
}

void CQelWorldConceptPVP::Update(float dt)
{
    if (m_iState == 1) {
        if (!m_pReferee)
            CreateFreePvPMark();
        // The alpha is cut to a whole number: at 1 second 127.5 becomes 127 here, and 255 - 127 =
        // 128 in the fade out.
        FadeReferee(static_cast<float>(static_cast<int>(m_fStateTime * kAlphaPerSecond)),
                    m_fStateTime * kInkPerSecond);
        m_fStateTime += dt;
        if (m_fStateTime >= kFadeSeconds) {
            // The last frame rarely lands on exactly two seconds, so the full values are set
            // outright.
            FadeReferee(255.0f, kFullInk);
            ChangeState(2);
        }
    } else if (m_iState == 3) {
        if (!m_pReferee) {
            ChangeState(0);
            return;
        }
        FadeReferee(255.0f - static_cast<float>(static_cast<int>(m_fStateTime * kAlphaPerSecond)),
                    kFullInk - m_fStateTime * kInkPerSecond);
        m_fStateTime += dt;
        if (m_fStateTime >= kFadeSeconds) {
            DeleteFreePvPMark();
            ChangeState(0);
        }
    }
}

void CQelWorldConceptPVP::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 1) {
        CQelSoundEventGenerator::SendEventMusic(3);
    } else if (state == 3) {
        // The serial is copied before the member is cleared, because the name check still needs it
        // while GetFreePvpTarget must already report no opponent.
        const std::uint32_t opponent = m_hOpponent;
        m_hOpponent = kNoOpponent;
        SetPvpName(opponent);
        CQelSoundEventGenerator::SendEventMusic(4);
        QelPlayMatchJingle("BGM\\JINGLE_PVP_END.ogg");
    }
}

void CQelWorldConceptPVP::SetPvpName(std::uint32_t serial)
{
    if (serial == kNoOpponent)
        return;
    CQelSob* sob = CQelSobManager::Find(serial);
    if (!sob) {
        RWS_ASSERT(false, "Not exist sob player of pvp target handle : " << serial);
        return;
    }
    if (sob->GetClassID() != 2)
        RWS_ASSERT(false, "It is not sob player");
}
