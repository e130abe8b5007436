// An item or money dropped in the world, lying where the server puts it
// until someone loots it. A fresh drop pops up after a short delay and
// bounces to the ground spinning; one already lying there spins briefly.
// Only then may it be looted.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDistTimeSequence;
class CQelSobWorldItemAttr;

class CQelSobWorldItem : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobWorldItem)
public:
    enum EState : std::int32_t {
        STATE_NONE = 0,
        STATE_APPEAR = 1,
        STATE_DROP = 2,
        STATE_LOOTABLE = 3,
        STATE_SETTLE = 4
    };

    CQelSobWorldItem();
    ~CQelSobWorldItem() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // Only an item that has settled on the ground may be picked up.
    int IsEnableLoot() const { return m_iState == kStateLootable; }
    int IsLootSend() const { return m_bLootSend; }
    void SetLootSend(int sent) { m_bLootSend = sent; }
    std::int32_t GetState() const { return m_iState; }
    float GetStateDuration() const { return m_fStateTime; }
    float GetSpinSpeed() const { return m_fSpinSpeed; }
    const CQelSobWorldItemAttr* GetWorldItemAttr() const;

protected:
    static constexpr std::int32_t kStateLootable = STATE_LOOTABLE;
    std::int32_t m_iState = STATE_NONE;

private:
    using StateUpdate = void (CQelSobWorldItem::*)();
    float m_fTime = 0.0f;
    float m_fStateTime = 0.0f;
    float m_fSpinSpeed = 0.0f;
    RwV3d m_vBasePos{0.0f, 0.0f, 0.0f};
    CQelDistTimeSequence* m_pDropCurve = nullptr;
    std::uint8_t m_bAppearEffect = 0;
    StateUpdate m_pfnStateUpdate = nullptr;
    std::int32_t m_bLootSend = 0;

    void CreateEventHandler(RWS::CMsg& msg);
    void Enter(EState state, float duration, StateUpdate update);
    void UpdateAppear();
    void UpdateDrop();
    void UpdateSettle();
    // Lying still, looping its idle, out of the update queue.
    void BecomeLootable();
    void FreeDropCurve();
};
