// The dojo information window, dialog 107: opened from a dojo NPC's menu, it
// asks the server for the NPC's dojo and shows it on two tabs, the
// information page and the dojo war page, and closes when its NPC goes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/event/CDojoInfo_Base.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

namespace gui {
class CButton;
class CStaticBox;
class CTabButton;
} // namespace gui

class CDojoInfoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_DOJO_INFO;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    enum { PAGE_INFO = 0, PAGE_BATTLE = 1, NUM_PAGE = 2 };

    explicit CDojoInfoGui(const char* name);
    ~CDojoInfoGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void SetPageType(int page);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnTabChanged(int newIndex, int oldIndex);
    void OnClicked_HelpButton(gui::CComponent*);
    void OnClicked_ExitButton(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

    int GetPageType() const { return m_iPageType; }
    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    CDojoInfo_Base* GetPage(int page) const { return page >= 0 && page < NUM_PAGE ? m_pTabPage[page].get() : nullptr; }

private:
    void Close();

    gui::CTabButton* m_pTabButton = nullptr;
    gui::CButton* m_pHelpButton = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CStaticBox* m_pDialogName = nullptr;
    CWindowby3 m_srfBackground;
    std::array<std::unique_ptr<CDojoInfo_Base>, NUM_PAGE> m_pTabPage;
    int m_iPageType = PAGE_INFO;
    std::uint32_t m_hNPCSerial = kNone;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
