// The state layer of a character actor: its agent with the controller its
// kind asks for, the shared character machine, and the shock and push a hit
// starts beside the current state.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharPush;
class CQelBehaviorCharShock;

class CQelFSMCharActLayer : public CQelFSMLayer
{
    QEL_DECLARE_FREELIST(CQelFSMCharActLayer)
public:
    CQelFSMCharActLayer();
    ~CQelFSMCharActLayer() override;

    // The actor is set before.
    int Create(unsigned int controllerId) override;
    void Destroy() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    // An id of no controller leaves the agent without one: it then lets
    // every message through to the state.
    void CreateController(unsigned int controllerId);

    CQelBehaviorCharPush* GetPush() const { return m_pPush; }
    CQelBehaviorCharShock* GetShock() const { return m_pShock; }

private:
    void HitReaction(RWS::CMsg& msg);
    void DeleteReactions();

    CQelBehaviorCharPush* m_pPush = nullptr;
    CQelBehaviorCharShock* m_pShock = nullptr;
};
