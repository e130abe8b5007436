/*
 * Applies one change to the presentation scene as a cinematic step: a setter stores the kind and
 * its values, then Enter hands them to the scene manager and finishes within the same call. The
 * setters overwrite the kind, so the last one called before Enter decides what runs.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSceneNode.h"

#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

QEL_DEFINE_FREELIST(CQelDTCinematicSceneNode)

void CQelDTCinematicSceneNode::SetDataMoon(int show)
{
    m_byKind = KIND_MOON;
    m_bShow = show;
}

void CQelDTCinematicSceneNode::SetRainBloomLight(float first, float second)
{
    m_byKind = KIND_RAIN_BLOOM;
    m_fValue1 = first;
    m_fValue2 = second;
}

void CQelDTCinematicSceneNode::SetRainSkyLight(float first, float second)
{
    m_byKind = KIND_RAIN_SKY;
    m_fValue1 = first;
    m_fValue2 = second;
}

void CQelDTCinematicSceneNode::Enter()
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance()) {
        switch (m_byKind) {
        case KIND_MOON: scene->SetVisiblePlanet(m_bShow); break;
        case KIND_RAIN_BLOOM: scene->RunableRainBloomLight(m_fValue1, m_fValue2); break;
        case KIND_RAIN_SKY: scene->RunableRainSkyLight(m_fValue1, m_fValue2); break;
        default: break;
        }
    }
    // Reached without a scene manager too, so the step cannot hold up the scene.
    Finish();
}
