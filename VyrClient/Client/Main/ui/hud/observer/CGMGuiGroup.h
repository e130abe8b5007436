// The game master's observer tools: a group made with the in-game set for a
// game master only, owning the observer quick slot bar while observer mode is
// on (dialog 0 registered). Entering and leaving come as observer-menu
// messages from the side icon.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

class CGMQuickSlotGui;

class CGMGuiGroup : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CGMGuiGroup(const char* name = "GMGuiGroup");
    ~CGMGuiGroup() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    CGMQuickSlotGui* GetQuickSlot() const { return m_pQuickSlot; }

private:
    void Enter();
    void Leave();
    void DropBar();

    CGMQuickSlotGui* m_pQuickSlot = nullptr;
    bool m_bLinked = false;
};
