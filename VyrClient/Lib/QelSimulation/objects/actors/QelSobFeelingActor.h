// A living character: a buff container, a pet buffer and the orders of its
// states beside the actor's parts. Its state layer takes the server's
// controller; players and the avatar choose their own.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <memory>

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
    CQelSobActionLayer* CreateFSM() override;
    CQelBeCharData* GetBehaviorData() override { return m_pBeData.get(); }

    virtual CQelBuffContainer* GetBuffContainer() { return m_pBuffContainer; }
    virtual CQelPetBuffer* GetPetBuffer() { return m_pPetBuffer; }

protected:
    // The buffs and pets, made together; false when either fails to start.
    bool MakeBuffsAndPets();
    void DropBuffsAndPets();

    CQelBuffContainer* m_pBuffContainer = nullptr;
    CQelPetBuffer* m_pPetBuffer = nullptr;
    std::unique_ptr<CQelBeCharData> m_pBeData;
};
