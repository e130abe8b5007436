// The concept of the avatar's own private shop: only the camera moves while
// it stands. Its shop state (0 made or closed, 1 open, 2 leaving) is set by
// the shop's packet handlers and read by the shop dialogs.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>

class CQelWorldConceptPrivateShop : public CQelWorldConceptController
{
public:
    bool IsEnableAction(EAvatarAction action) override
    {
        return action == E_ACTION_CAMERA_CONTROL || action > E_ACTION_CAN_COMMUNICATION;
    }
    virtual std::uint32_t GetPrivateShopState() { return m_uiPrivateShopState; }
    virtual void SetPrivateShopState(std::uint32_t state) { m_uiPrivateShopState = state; }

private:
    std::uint32_t m_uiPrivateShopState = 0;
};
