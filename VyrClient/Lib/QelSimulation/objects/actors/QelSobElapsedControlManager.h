// Makes single objects run slower or faster than the world for a while: each
// request is a controller with a weight and a lifetime; the controllers of
// one object multiply into its elapsed-time weight and its proxy's pace.
#pragma once
#include <cstdint>
#include <list>
#include <map>

class CQelSob;
class CQelSobElapsedController;

class CQelSobElapsedControlManager
{
public:
    static CQelSobElapsedControlManager* GetInstance();

    CQelSobElapsedControlManager() = default;
    ~CQelSobElapsedControlManager();
    CQelSobElapsedControlManager(const CQelSobElapsedControlManager&) = delete;
    CQelSobElapsedControlManager& operator=(const CQelSobElapsedControlManager&) = delete;

    CQelSobElapsedController* CreateController(CQelSob* sob, float lifeTime, float weight, float delay);
    void AddController(CQelSobElapsedController* controller, CQelSob* sob, float lifeTime, float weight);
    void CreateController(CQelSob* sob, CQelSob* source);
    void DeleteController(CQelSobElapsedController* controller);
    // Departure [elapsed-request-ended-by-ticket]: a caller that keeps its request past the request's own
    // end names it by its ticket too, so a later request made in the freed place is not ended instead.
    void DeleteController(CQelSobElapsedController* controller, std::uint32_t ticket);
    // The ticket of a live request; 0 for one that has ended.
    std::uint32_t GetTicket(const CQelSobElapsedController* controller) const;
    int GetControlFactor(CQelSob* sob, float& lifeTime, float& weight) const;
    void Update(float elapsed);
    void UpdateController(float elapsed);
    void Reset();

    int GetActiveCount() const { return static_cast<int>(m_mmapController.size()); }
    int GetPendingCount() const { return static_cast<int>(m_listPending.size()); }

private:
    using MapController = std::multimap<std::uint32_t, CQelSobElapsedController*>;

    std::uint32_t NextTicket();
    // Gives the controller back to its pool and forgets its ticket.
    void Free(CQelSobElapsedController* controller);
    std::uint32_t m_uiLastTicket = 0;
    std::map<const CQelSobElapsedController*, std::uint32_t> m_mapTicket;

    // Held by serial: the object may be gone before its delay runs out.
    struct SPending {
        std::uint32_t hSerialId;
        float fLifeTime;
        float fWeight;
        float fDelay;
        float fElapsed;
        CQelSobElapsedController* pController;
    };

    MapController::iterator Release(MapController::iterator it);

    MapController m_mmapController;
    std::list<SPending> m_listPending;
};
