// The elapsed-time control manager.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the controllers that change the pace of single objects, from request to release. A request
// with a delay waits in the pending list and touches no object; once started it sits in a multimap
// under the object's serial, and its weight is multiplied into the object's. Update first starts
// the pending ones that are due, then ages the active ones and releases those that have run out.
// Release takes the weight out again, so an active controller whose object still exists must leave
// through it. Tickets tell apart controllers that come to lie at the same address.
constexpr float kNoDelay = 0.000001f;

// The time left, never negative: a lifetime of 5 with 5.2 elapsed gives 0.
float Remaining(const CQelSobElapsedController& controller)
{
    return std::max(controller.m_fLifeTime - controller.m_fElapsed, 0.0f);
}

} // namespace

CQelSobElapsedControlManager* CQelSobElapsedControlManager::GetInstance()
{
    static CQelSobElapsedControlManager instance;
    return &instance;
}

CQelSobElapsedControlManager::~CQelSobElapsedControlManager()
{
    RWS_ASSERT(m_mmapController.empty(), "CQelSobElapsedControlManager::~CQelSobElapsedControlManager");
    // Only memory is given back here; no object is looked up or has its weight restored, which is
    // what Reset does.
    for (auto& [serial, controller] : m_mmapController)
        Free(controller);
    m_mmapController.clear();
    for (SPending& pending : m_listPending)
        Free(pending.pController);
    m_listPending.clear();
}

CQelSobElapsedController* CQelSobElapsedControlManager::CreateController(CQelSob* sob, float lifeTime, float weight,
                                                                         float delay)
{
    if (!sob) {
        RWS_ASSERT(false, "CQelSobElapsedControlManager::CreateController");
        return nullptr;
    }
    auto* controller = new CQelSobElapsedController;
    // Drawn before the delay is looked at, so a pending request can be named by its ticket just as
    // an active one can.
    m_mapTicket[controller] = NextTicket();
    // A delay under a millionth starts at once; anything longer waits, and the returned pointer
    // then names a controller whose own fields still hold their defaults.
    if (delay < kNoDelay)
        AddController(controller, sob, lifeTime, weight);
    else
        m_listPending.push_back(SPending{sob->GetSerialID(), lifeTime, weight, delay, 0.0f, controller});
    return controller;
}

void CQelSobElapsedControlManager::AddController(CQelSobElapsedController* controller, CQelSob* sob, float lifeTime,
                                                 float weight)
{
    if (!controller || !sob)
        return;
    const std::uint32_t serial = sob->GetSerialID();
    // Must be asked before the emplace below: only the first controller of an object switches its
    // weighting on, as only the last one released switches it off.
    if (m_mmapController.find(serial) == m_mmapController.end())
        sob->EnableWeightElapsedTime(1);
    controller->m_hSerialId = serial;
    controller->m_fLifeTime = lifeTime;
    controller->m_fWeight = weight;
    // Weights multiply: two controllers of 0.5 on an object at 1 bring it to 0.25.
    if (CQelSob* registered = Sob_Find(serial))
        registered->SetWeightElapsedTime(registered->GetWeightElapsedTime() * weight);
    m_mmapController.emplace(serial, controller);
    if (CQelSobProxy* proxy = sob->GetSobProxy())
        proxy->CreateElapsedController(lifeTime, weight);
}

void CQelSobElapsedControlManager::CreateController(CQelSob* sob, CQelSob* source)
{
    if (!sob || !source)
        return;
    auto [first, last] = m_mmapController.equal_range(source->GetSerialID());
    if (first == last)
        return;
    // Copied first: the object may be the source itself.
    std::vector<CQelSobElapsedController> copies;
    // If both objects are the same one, new entries would land at the end of the very range being
    // walked, and the walk would never reach its end.
    for (auto it = first; it != last; ++it)
        copies.push_back(*it->second);
    const std::uint32_t serial = sob->GetSerialID();
    if (m_mmapController.find(serial) == m_mmapController.end())
        sob->EnableWeightElapsedTime(1);
    CQelSob* registered = Sob_Find(serial);
    float remainingSum = 0.0f;
    float weightSum = 0.0f;
    for (const CQelSobElapsedController& copy : copies) {
        auto* controller = new CQelSobElapsedController;
        m_mapTicket[controller] = NextTicket();
        controller->m_hSerialId = serial;
        // The copy starts with nothing elapsed, so it gets only what is left: lifetime 10 with 4
        // elapsed becomes a lifetime of 6.
        controller->m_fLifeTime = Remaining(copy);
        controller->m_fWeight = copy.m_fWeight;
        if (registered)
            registered->SetWeightElapsedTime(registered->GetWeightElapsedTime() * controller->m_fWeight);
        m_mmapController.emplace(serial, controller);
        remainingSum += controller->m_fLifeTime;
        weightSum += controller->m_fWeight;
    }
    // The proxy gets averages while the object's own weight is a product. Remaining times 6 and 2
    // with weights 0.5 and 1.5 give the proxy 4 and 1, but multiply the object's weight by 0.75.
    const auto count = static_cast<float>(copies.size());
    if (CQelSobProxy* proxy = sob->GetSobProxy())
        proxy->CreateElapsedController(remainingSum / count, weightSum / count);
}

void CQelSobElapsedControlManager::DeleteController(CQelSobElapsedController* controller)
{
    if (!controller)
        return;
    // Found by address before it is read: a controller that already ended
    // (its lifetime, its object gone) is back in the pool.
    for (auto it = m_listPending.begin(); it != m_listPending.end(); ++it)
        if (it->pController == controller) {
            // A pending controller has not changed any weight yet, so freeing it is enough; an
            // active one below has to go through Release.
            Free(controller);
            m_listPending.erase(it);
            return;
        }
    for (auto it = m_mmapController.begin(); it != m_mmapController.end(); ++it)
        if (it->second == controller) {
            Release(it);
            return;
        }
}

// Ends the controller only if address and ticket both match. If ticket 7 has ended and its address
// now holds ticket 12, a call with 7 does nothing.
void CQelSobElapsedControlManager::DeleteController(CQelSobElapsedController* controller, std::uint32_t ticket)
{
    if (!controller)
        return;
    for (const SPending& pending : m_listPending)
        if (pending.pController == controller && GetTicket(controller) == ticket) {
            DeleteController(controller);
            return;
        }
    for (const auto& [serial, held] : m_mmapController)
        if (held == controller && GetTicket(controller) == ticket) {
            DeleteController(controller);
            return;
        }
}

// Compares the address without reading through it, so it may be asked about a controller that is
// already freed.
std::uint32_t CQelSobElapsedControlManager::GetTicket(const CQelSobElapsedController* controller) const
{
    const auto it = m_mapTicket.find(controller);
    return it != m_mapTicket.end() ? it->second : 0;
}

void CQelSobElapsedControlManager::Free(CQelSobElapsedController* controller)
{
    // The ticket goes together with the memory, so an address that has been freed answers 0 until
    // a new controller takes it.
    m_mapTicket.erase(controller);
    delete controller;
}

std::uint32_t CQelSobElapsedControlManager::NextTicket()
{
    // 0 means no ticket, so the count skips it when it wraps: after 0xFFFFFFFF comes 1.
    if (++m_uiLastTicket == 0)
        m_uiLastTicket = 1;
    return m_uiLastTicket;
}

CQelSobElapsedControlManager::MapController::iterator CQelSobElapsedControlManager::Release(MapController::iterator it)
{
    // Serial and weight are copied out first, because the controller and its map entry are both
    // gone before the object is dealt with. The iterator returned lets a caller carry on its walk.
    const std::uint32_t serial = it->first;
    CQelSobElapsedController* controller = it->second;
    const float weight = controller->m_fWeight;
    Free(controller);
    auto next = m_mmapController.erase(it);
    CQelSob* sob = Sob_Find(serial);
    if (!sob)
        return next;
    auto [first, last] = m_mmapController.equal_range(serial);
    if (first == last) {
        // With no controller left the weight is set to exactly 1 instead of divided, so no
        // rounding error stays behind.
        sob->EnableWeightElapsedTime(0);
        sob->SetWeightElapsedTime(1.0f);
        if (CQelSobProxy* proxy = sob->GetSobProxy())
            proxy->DeleteElapsedController();
        return next;
    }
    if (weight != 0.0f) {
        // Undoes one factor: weights 0.5 and 0.2 make 0.1, and releasing the 0.2 brings back 0.5.
        sob->SetWeightElapsedTime(sob->GetWeightElapsedTime() / weight);
        return next;
    }
    // A weight of 0 cannot be divided out: the others' product is the weight.
    // Departure [zero-time-weight-not-divided]: the weight is made again from the controllers left
    // instead of divided by 0, which would leave the object's pace infinite or not a number.
    float product = 1.0f;
    for (auto other = first; other != last; ++other)
        product *= other->second->m_fWeight;
    sob->SetWeightElapsedTime(product);
    return next;
}

// Gives the average time left and the average weight of the object's active controllers, the same
// figures a copy hands to the proxy. Returns 0 and leaves both outputs untouched if there are
// none; pending requests do not count.
int CQelSobElapsedControlManager::GetControlFactor(CQelSob* sob, float& lifeTime, float& weight) const
{
    if (!sob)
        return 0;
    auto [first, last] = m_mmapController.equal_range(sob->GetSerialID());
    if (first == last)
        return 0;
    float remainingSum = 0.0f;
    float weightSum = 0.0f;
    int count = 0;
    for (auto it = first; it != last; ++it, ++count) {
        remainingSum += Remaining(*it->second);
        weightSum += it->second->m_fWeight;
    }
    lifeTime = remainingSum / static_cast<float>(count);
    weight = weightSum / static_cast<float>(count);
    return 1;
}

void CQelSobElapsedControlManager::Update(float elapsed)
{
    for (auto it = m_listPending.begin(); it != m_listPending.end();) {
        // Delays run in the elapsed time passed in, not in the object's weighted time. A delay of
        // 1 with steps of 0.4 ends on the third update, at 1.2.
        it->fElapsed += elapsed;
        if (it->fDelay > it->fElapsed) {
            ++it;
            continue;
        }
        // Looked up only now by serial; if the object has gone during the delay, the request ends
        // without having had any effect.
        if (CQelSob* sob = Sob_Find(it->hSerialId))
            AddController(it->pController, sob, it->fLifeTime, it->fWeight);
        else
            Free(it->pController);
        it = m_listPending.erase(it);
    }
    // Runs after the pending list, so a controller started above is already aged by this same
    // step.
    UpdateController(elapsed);
}

void CQelSobElapsedControlManager::UpdateController(float elapsed)
{
    for (auto it = m_mmapController.begin(); it != m_mmapController.end();) {
        CQelSobElapsedController* controller = it->second;
        CQelSob* sob = Sob_Find(it->first);
        if (!sob) {
            // With the object gone there is no weight to restore, so Release is not needed.
            Free(controller);
            it = m_mmapController.erase(it);
            continue;
        }
        // Lifetimes run in the object's own time: at a weight of 0.5, a lifetime of 2 lasts 4 in
        // world time. While the weight is 0 the controller does not age, and ends by being
        // deleted, by a reset or with its object.
        controller->m_fElapsed += sob->GetWeightElapsedTime() * elapsed;
        if (controller->m_fLifeTime <= controller->m_fElapsed)
            controller->m_bFinish = 1;
        if (!controller->m_bFinish) {
            ++it;
            continue;
        }
        it = Release(it);
    }
}

void CQelSobElapsedControlManager::Reset()
{
    for (SPending& pending : m_listPending)
        Free(pending.pController);
    m_listPending.clear();
    // Released one by one, so that each object still found gets its weight back to 1 and its proxy
    // is told.
    while (!m_mmapController.empty())
        Release(m_mmapController.begin());
}
