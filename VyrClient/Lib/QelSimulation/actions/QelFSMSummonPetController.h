// The controller of the avatar's summoned pet: the avatar's controller, so
// its requests go out as the avatar's do, with the pet's own mind deciding
// where it goes, whom it fights and which skills it uses.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSummonPetAI.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMSummonPetController : public CQelFSMPlayerController
{
    QEL_DECLARE_FREELIST(CQelFSMSummonPetController)
public:
    CQelFSMSummonPetController();

    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId) override;

    CQelSummonPetAI& GetAI() { return m_AI; }

private:
    CQelSummonPetAI m_AI;
};
