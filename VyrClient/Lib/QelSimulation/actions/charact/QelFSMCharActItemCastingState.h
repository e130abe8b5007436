// The character state State_ItemCasting: an item's casting and action
// animations, with the avatar's casting bar and casting effect.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLEntity;
struct sUSE_ITEM_TBLDAT;

class CQelFSMCharActItemCastingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActItemCastingState, 10)
public:
    CQelFSMCharActItemCastingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActItemCastingState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    const sUSE_ITEM_TBLDAT* UseRecord() const;

    CQelPLEntity* m_pCastEffect = nullptr;
    std::uint32_t m_uiUseItemIndex = 0xFFFFFFFF;
};
