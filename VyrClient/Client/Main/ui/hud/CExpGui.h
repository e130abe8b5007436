// The experience bar (dialog 2): the avatar's experience towards the next
// level, its tooltip, and a floating effect for each gain.
#pragma once
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/hud/CExpEffect.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CProgressBar;
} // namespace gui

class CExpGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CExpGui(const char* name);
    ~CExpGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;
    void SetExpInfoWnd();

    void OnMouseEnter(gui::CComponent* pComponent);
    void OnMouseLeave(gui::CComponent* pComponent);
    void OnPaint();

    const std::list<std::unique_ptr<CExpEffect>>& GetEffects() const { return m_listEffect; }
    // The tooltip's last text.
    const std::wstring& GetInfoText() const { return m_wstrInfo; }

private:
    gui::CProgressBar* m_pExp = nullptr;
    std::list<std::unique_ptr<CExpEffect>> m_listEffect;
    std::wstring m_wstrInfo;
    gui::CSlot m_slotEnter;
    gui::CSlot m_slotLeave;
    gui::CSlot m_slotPaint;
    bool m_bLinked = false;
};
