// The day/night controller singleton.
#include "presentation/QelDNController.h"

// Keeps the single controller, which adds up elapsed time and queues brightness transitions in the
// order they are added. GetInstance returns null before CreateInstance and after DeleteInstance.
CQelDNController* CQelDNController::m_pInstance = nullptr;

void CQelDNController::CreateInstance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new CQelDNController;
}

void CQelDNController::DeleteInstance()
{
    delete m_pInstance;
    // Lets CreateInstance build a new controller later and makes a second DeleteInstance harmless.
    m_pInstance = nullptr;
}

void CQelDNController::Update(float fElapsed)
{
    m_fElapsedTime += fElapsed;
}

void CQelDNController::AddDNNode(float fDelay, float fFadeTime, std::uint8_t byStart, std::uint8_t byEnd, float fWeight)
{
    m_listNode.push_back({fDelay, fFadeTime, byStart, byEnd, fWeight, 0.0f, 0});
}

void CQelDNController::AddDNNodeCurrentStart(float fDelay, float fFadeTime, std::uint8_t byEnd, float fWeight)
{
    // The start byte is only a filler: the final 1 marks the start level as taken when the fade
    // begins.
    m_listNode.push_back({fDelay, fFadeTime, 0, byEnd, fWeight, 0.0f, 1});
}
