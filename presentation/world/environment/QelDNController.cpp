// The day/night controller: its nodes' fades blended by weight.
#include "presentation/world/environment/QelDNController.h"

#include "presentation/core/QelPLEntity.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/core/QelPLEntityType.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

// Blends queued fades into one darkness level and hands it to the world entity. The Add methods
// only queue nodes; Update ages them, averages those past their delay by weight and drops the
// finished ones. The single instance is a function-local static, so DeleteInstance empties its
// queue but pointers to it stay valid.
CQelDNController* CQelDNController::GetInstance()
{
    static CQelDNController instance;
    return &instance;
}

void CQelDNController::DeleteInstance()
{
    GetInstance()->m_listNode.clear();
}

void CQelDNController::AddDNNode(float fDelay, float fFadeTime, std::uint8_t byStart, std::uint8_t byEnd, float fWeight)
{
    m_listNode.push_back({fDelay, fFadeTime, byStart, byEnd, 0.0f, fWeight, 0, this});
}

void CQelDNController::AddDNNodeCurrentStart(float fDelay, float fFadeTime, std::uint8_t byEnd, float fWeight)
{
    // The start of 0 is a placeholder that Update overwrites once the delay has passed.
    m_listNode.push_back({fDelay, fFadeTime, 0, byEnd, 0.0f, fWeight, 1, this});
}

void CQelDNController::Update(float fElapsed)
{
    if (m_listNode.empty()) {
        // A darkened world keeps telling its entities, so late ones catch up.
        if (m_byLevel == 0)
            m_bChanged = 0;
        return;
    }
    m_bChanged = 0;
    float fWeights = 0.0f, fSum = 0.0f;
    for (auto it = m_listNode.begin(); it != m_listNode.end();) {
        sDN_NODE& node = *it;
        node.fElapsed += fElapsed;
        if (node.fElapsed < node.fDelay) {
            ++it;
            continue;
        }
        // Taken once. m_byLevel is written only after the loop, so all nodes starting in the same
        // frame begin from the previous level.
        if (node.bCurrentStart) {
            node.bCurrentStart = 0;
            node.byStart = m_byLevel;
        }
        // A fade of no time is at its end at once.
        float f = node.fFadeTime > 0.0f ? (node.fElapsed - node.fDelay) / node.fFadeTime : 1.0f;
        if (f > 1.0f)
            f = 1.0f;
        // With delay 2, fade time 4 and 3 elapsed, f is 0.25, so a fade from 0 to 200 gives 50.
        const int v = static_cast<int>((1.0f - f) * node.byStart + f * node.byEnd);
        fWeights += node.fWeight;
        fSum += static_cast<float>(v) * node.fWeight;
        m_bChanged = 1;
        // Tested after the node has contributed, so its end value is counted at least once before
        // it goes.
        if (node.fElapsed > node.fDelay + node.fFadeTime)
            it = m_listNode.erase(it);
        else
            ++it;
    }
    // Weights that cancel out leave the level as it was.
    if (!m_bChanged || fWeights == 0.0f)
        return;
    // A weighted mean, cut to a whole number: 200 at weight 1 and 100 at weight 3 give 500 / 4 =
    // 125.
    m_byLevel = static_cast<std::uint8_t>(static_cast<int>(fSum / fWeights));
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLEntity* world = scene != nullptr ? scene->GetWorld() : nullptr;
    if (world != nullptr && world->GetClassType() == PLENTITY_WORLD)
        if (auto* pControl = dynamic_cast<CQelWorldEntityControl*>(world))
            pControl->SetDNEffect(m_byLevel);
}
