// A living actor: a buff container and a pet buffer beside the actor's parts.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"

class CQelBuffContainer;
class CQelPetBuffer;

class CQelSobFeelingActor : public CQelSobActor
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void ServerChangeOut() override;
    void ServerChangeIn() override;
    void SetPosition(const RwV3d* pos) override;
    CQelSobInfluence* CreateSobInfluence() override;

    virtual CQelBuffContainer* GetBuffContainer() { return m_pBuffContainer; }
    virtual CQelPetBuffer* GetPetBuffer() { return m_pPetBuffer; }

protected:
    // The buffs and pets, made together; false when either fails to start.
    bool MakeBuffsAndPets();
    void DropBuffsAndPets();

    CQelBuffContainer* m_pBuffContainer = nullptr;
    CQelPetBuffer* m_pPetBuffer = nullptr;
};
