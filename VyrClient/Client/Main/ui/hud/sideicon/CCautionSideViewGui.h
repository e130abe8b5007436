// The caution side view (side view 7): the cautions pushed off the screen,
// newest first, each for the time its display had left.
#pragma once
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewUnit.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

// Lines come in by event and leave by age, or when a newer one needs the room. After either change
// the icon is sent the new count.
class CCautionSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    // An eleventh line pushes out the oldest.
    static constexpr size_t kMaxLines = 10;

    explicit CCautionSideViewGui(const char* name);
    ~CCautionSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnPressESC() override { OnSideViewClose(); }
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewReceive(void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

    size_t GetLineCount() const { return m_listUnit.size(); }
    const std::list<std::unique_ptr<CCautionSideViewUnit>>& GetLines() const { return m_listUnit; }

private:
    void AddLine(const std::string& key, const wchar_t* pwcText, float fLifeTime);
    void SendCount();
    void OnExitClicked(gui::CComponent* pComponent);

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    // Newest at the front. The list owns the lines, and it must be emptied before the root that
    // parents their boxes is destroyed.
    std::list<std::unique_ptr<CCautionSideViewUnit>> m_listUnit;
    CSideViewBack m_Background;
    // The icon's last reported rectangle, kept because lines change while the icon stands still.
    CRectangle m_rtIcon;
    gui::CSlot m_slotClose;
    // True from LinkMsg to UnLinkMsg, so Destroy unlinks only what Create linked.
    bool m_bLinked = false;
};
