// The concept of visiting another player's private shop: the avatar and the
// vehicles are hidden and the avatar does nothing while the shop is open.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptPrivateShopVisitor : public CQelWorldConceptController
{
public:
    bool IsEnableAction(EAvatarAction action) override { return action > E_ACTION_CAN_COMMUNICATION; }
    void ChangeState(int state) override;
};
