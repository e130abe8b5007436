// The dialogs of the "Character" stage: created in order when the stage is
// made, registered with the GUI bridge, and released when it ends.
#pragma once

#include "core/RwsEventHandler.h"

class CCharCreateGuiGui;
class CCharSelectGui;
class CServerSelectGui;
class CBackboardGui;

class CCharGuiGroup : public RWS::CEventHandler
{
public:
    CCharGuiGroup() = default;
    ~CCharGuiGroup() override = default; // Destroy must run first

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg&) override {}

    CCharCreateGuiGui* m_pCharCreate = nullptr;
    CCharSelectGui* m_pCharSelect = nullptr;
    CServerSelectGui* m_pServerSelect = nullptr;
    CBackboardGui* m_pTurnOver = nullptr;
};
