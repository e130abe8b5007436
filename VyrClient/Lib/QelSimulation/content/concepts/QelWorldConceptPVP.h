// The duel: the opponent, the duel spot and the referee figure that fades in
// there when the duel starts and out when it ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelPLEntity;

class CQelWorldConceptPVP : public CQelWorldConceptController
{
public:
    static constexpr std::uint32_t kNoOpponent = 0xFFFFFFFF;

    ~CQelWorldConceptPVP() override;

    void Update(float dt) override;
    void ChangeState(int state) override;

    void CreateFreePvPMark();
    // Checks that the opponent is a player in view; it changes nothing.
    void SetPvpName(std::uint32_t serial);

    void SetFreePvpTarget(std::uint32_t serial) { m_hOpponent = serial; }
    std::uint32_t GetFreePvpTarget() const { return m_hOpponent; }
    void SetFreePvpStage(const RwV3d& spot) { m_vSpot = spot; }
    const RwV3d& GetFreePvpStage() const { return m_vSpot; }
    CQelPLEntity* GetReferee() const { return m_pReferee; }
    CQelPLEntity* GetRefereeEffect() const { return m_pEffect; }

private:
    void DeleteFreePvPMark();
    void FadeReferee(float alpha, float ink);

    CQelPLEntity* m_pReferee = nullptr;
    CQelPLEntity* m_pEffect = nullptr;
    std::uint32_t m_hOpponent = kNoOpponent;
    RwV3d m_vSpot{0.0f, 0.0f, 0.0f};
};
