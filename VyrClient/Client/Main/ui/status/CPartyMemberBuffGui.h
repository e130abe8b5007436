// A party member's buff row beside its gauge: the member's buffs as the
// party record keeps them, refreshed when the member's buffs change.
#pragma once
#include <cstdint>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"

class CBuffDispGui;

class CPartyMemberBuffGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    CPartyMemberBuffGui();
    ~CPartyMemberBuffGui() override;

    bool Create(std::uint32_t handle);
    void Destroy() override;
    void Update(float elapsed) override;
    void Show(bool show) override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;

    CBuffDispGui* GetBuffDisp() const { return m_pBuff.get(); }
    // Where the row was last put, on the screen.
    const CRectangle& GetBuffPosition() const { return m_rtAt; }

private:
    CRectangle m_rtAt;
    std::uint32_t m_hMember = 0xFFFFFFFF;
    std::unique_ptr<CBuffDispGui> m_pBuff;
    bool m_bLinked = false;
};
