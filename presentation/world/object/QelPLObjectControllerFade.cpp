// CQelPLObjectControllerFade: a fade of 0 seconds leaves the alpha alone; the
// step that ends the fade may overshoot, and the clamp lands it on the end.
#include "presentation/world/object/QelPLObjectControllerFade.h"

#include <algorithm>

#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLObject.h"

// Steps an object's alpha along a line from start to end. Start sets the countdown, and Update
// returns 1 while it runs, including on the step that ends it. The next call returns 0 and frees
// an owned object. Free nulls the pointer, so the destructor's call cannot delete it twice.
CQelPLObjectControllerFade::~CQelPLObjectControllerFade()
{
    Free();
}

void CQelPLObjectControllerFade::Start(float fDuration, float fStartAlpha, float fEndAlpha, int bDeleteAtEnd)
{
    m_fDuration = fDuration;
    m_fRemainTime = fDuration;
    m_fStartAlpha = fStartAlpha;
    m_fEndAlpha = fEndAlpha;
    m_bDeleteAtEnd = bDeleteAtEnd;
}

int CQelPLObjectControllerFade::Update(float fElapsed)
{
    if (m_fRemainTime > 0.0f) {
        m_fRemainTime -= fElapsed;
        if (m_pObject != nullptr) {
            // Start sets both times alike, so a running fade has a positive divisor. Fading 1 to 0
            // over 1 s, two 0.75 s steps give w 1.5 and a -0.5, stored as 0.
            const float w = (m_fDuration - m_fRemainTime) / m_fDuration;
            const float a = m_fStartAlpha + w * (m_fEndAlpha - m_fStartAlpha);
            m_pObject->SetAlpha(a < 0.0f ? 0 : static_cast<unsigned char>(std::min(a, 1.0f) * 255.0f));
        }
        return 1;
    }
    if (m_bDeleteAtEnd && m_pObject != nullptr)
        Free();
    return 0;
}

void CQelPLObjectControllerFade::Free()
{
    if (m_bDeleteAtEnd && m_pObject != nullptr)
        if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
            pScene->DeleteEntity(m_pObject);
    m_pObject = nullptr;
}
