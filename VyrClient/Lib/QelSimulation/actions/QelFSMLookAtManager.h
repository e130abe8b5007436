// The holder of the state machines that every actor's layer shares. One
// instance at a time, made when the simulation starts.
#pragma once
#include <memory>

class CQelFSMCharAct;
class CQelFSMVehicleAct;

class CQelFSMLookAtManager
{
public:
    CQelFSMLookAtManager();
    ~CQelFSMLookAtManager();
    CQelFSMLookAtManager(const CQelFSMLookAtManager&) = delete;
    CQelFSMLookAtManager& operator=(const CQelFSMLookAtManager&) = delete;

    static CQelFSMLookAtManager* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy();

    CQelFSMCharAct* GetCharAct() const { return m_pCharAct.get(); }
    CQelFSMVehicleAct* GetVehicleAct() const { return m_pVehicleAct.get(); }

private:
    static inline CQelFSMLookAtManager* m_pInstance = nullptr;
    std::unique_ptr<CQelFSMCharAct> m_pCharAct;
    std::unique_ptr<CQelFSMVehicleAct> m_pVehicleAct;
};
