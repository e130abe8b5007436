// Plain scheduling units: one request per entity, batches every interval
// or every frame in seamless mode, and releases spread over frames.
#include "presentation/core/QelResourceScheduleUnit.h"

#include <algorithm>

#include "core/QelTimer.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "presentation/core/QelResourceScheduleNode.h"

// An update may serve one batch of queued requests and then releases some of the deferred models.
// A batch runs until its measured or fixed cost passes the budget, and that cost sets the wait
// before the next one, so slow loads are followed by longer pauses. Requests wait in a map keyed
// by entity pointer, which also decides the serving order, while releases wait in a list of their
// own.
int g_bLoadSeamless = 0;
float g_fLoadObjectTime = 0.02f;
float g_fLoadObjectSeamlessTime = 0.01f;
float g_fLoadCharacterSeamlessTime = 0.001f;
float g_fCharScheduleTime = 0.3f;
float g_fScheduleModelCost = 0.0f;

void SetLoadObjectSeamlessScheduling(int bSeamless)
{
    g_bLoadSeamless = bSeamless;
}

void SetLoadObjectSeamlessSchedulingOneTickTime(float fTime)
{
    g_fLoadObjectSeamlessTime = fTime;
}

CQelResourceScheduleUnit::CQelResourceScheduleUnit(unsigned char byEntityType)
    : m_byEntityType(byEntityType), m_fInterval(g_fLoadObjectTime)
{}

CQelResourceScheduleUnit::~CQelResourceScheduleUnit()
{
    // Deferred models are all released here without a budget; waiting requests are dropped without
    // calling their entities.
    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    for (CQelPLResource* pResource : m_listDelete)
        pManager->UnLoad(pResource);
    for (const auto& [pEntity, pNode] : m_mapNode)
        CQelResourceScheduleManager::FreeNode(pNode);
}

float CQelResourceScheduleUnit::ServeRequest(CQelPLEntity* pEntity, SResourceScheduleNode* pNode)
{
    // Whole milliseconds of the application clock, as the budgets count them.
    const std::uint32_t uiStart = CQelTimer::GetClockMs();
    if (pEntity != nullptr)
        pEntity->CallPreSchedulingResource();
    CQelPLResource* pResource = CQelPLResourceManager::GetInstance()->LoadClump(pNode->chModelPath, pNode->chTexPath);
    if (pEntity != nullptr) {
        pEntity->CallSchedulingResource(pResource);
        pEntity->CallSchedulingResourceOnly();
    }
    // The load reads its paths from the node, so the node goes back to the pool only afterwards.
    CQelResourceScheduleManager::FreeNode(pNode);
    // A fixed cost only where the run asked for one (a fixed frame time).
    if (g_fScheduleModelCost > 0.0f)
        return g_fScheduleModelCost;
    // A load that starts and ends within the same clock millisecond counts as 0 and uses none of
    // the budget.
    return static_cast<float>(CQelTimer::GetClockMs() - uiStart) / 1000.0f;
}

float CQelResourceScheduleUnit::NextInterval(float fTime, float fThreshold, float fBase)
{
    // The base is added after the cap: with threshold and base both 0.05, a batch of 0.04 s gives
    // 0.09, and one of 0.06 s gives 0.25 + 0.05 = 0.30.
    const float fWait = fTime > fThreshold ? std::min(fTime * 5.0f, 0.25f) : fTime;
    return fWait + fBase;
}

float CQelResourceScheduleUnit::RunBatch(float fBudget)
{
    float fTotal = 0.0f;
    // The budget is tested before each request, so the last one may overrun it: with a budget of
    // 0.02 and a cost of 0.015 each, two are served.
    while (!m_mapNode.empty() && fTotal <= fBudget) {
        const auto first = m_mapNode.begin();
        auto [pEntity, pNode] = *first;
        // Taken off the queue first: the entity may queue again from its callback.
        m_mapNode.erase(first);
        fTotal += ServeRequest(pEntity, pNode);
    }
    return fTotal;
}

void CQelResourceScheduleUnit::Update(float fElapsed)
{
    // Seamless mode runs a batch on every call; the interval it computes is waited for only once
    // the mode is switched off.
    if (g_bLoadSeamless != 0) {
        if (!m_mapNode.empty())
            m_fInterval = NextInterval(RunBatch(g_fLoadObjectSeamlessTime), 0.05f, 0.05f);
    } else {
        m_fAccumulator += fElapsed;
        if (m_fAccumulator > m_fInterval) {
            // The surplus is carried over: 0.07 against an interval of 0.05 leaves 0.02 towards
            // the next batch.
            m_fAccumulator -= m_fInterval;
            if (!m_mapNode.empty())
                m_fInterval = NextInterval(RunBatch(g_fLoadObjectTime), 0.05f, 0.05f);
        }
    }
    UpdateDeleteScheduling(fElapsed);
}

void CQelResourceScheduleUnit::UpdateDeleteScheduling(float)
{
    if (m_listDelete.empty())
        return;
    const float fFps = CQelTimer::GetFps();
    // A tenth of a frame's time: at 50 frames per second, 0.1 / 50 = 0.002 s. The 0.1 s cap covers
    // rates below 1 and a rate of 0.
    const float fBudget = fFps > 0.0f ? std::min(0.1f / fFps, 0.1f) : 0.1f;
    const std::uint32_t uiStart = CQelTimer::GetClockMs();
    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    // The first release comes before any look at the clock, so the list shrinks on every call
    // however small the budget.
    do {
        CQelPLResource* pResource = m_listDelete.front();
        m_listDelete.pop_front();
        pManager->UnLoad(pResource);
    } while (!m_listDelete.empty() && static_cast<float>(CQelTimer::GetClockMs() - uiStart) / 1000.0f <= fBudget);
}

void CQelResourceScheduleUnit::AddSchedulingNode(CQelPLEntity* pEntity, SResourceScheduleNode* pNode)
{
    // try_emplace leaves an existing entry alone, so the older node can still be given back before
    // the new one replaces it.
    auto [it, bInserted] = m_mapNode.try_emplace(pEntity, pNode);
    if (!bInserted) {
        CQelResourceScheduleManager::FreeNode(it->second);
        it->second = pNode;
    }
}

void CQelResourceScheduleUnit::UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource)
{
    // A resource asks for a deferred release and leaves the entity's waiting request in place;
    // only a null resource cancels that request.
    if (pResource != nullptr) {
        m_listDelete.push_back(pResource);
        return;
    }
    const auto it = m_mapNode.find(pEntity);
    if (it == m_mapNode.end())
        return;
    CQelResourceScheduleManager::FreeNode(it->second);
    m_mapNode.erase(it);
}

bool CQelResourceScheduleUnit::IsEmptyLoadScheduling()
{
    return m_mapNode.empty();
}
