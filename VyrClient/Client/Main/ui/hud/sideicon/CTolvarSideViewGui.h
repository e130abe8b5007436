// The tournament side view (side view 8): the tournament notices, newest
// first, each for five seconds; it closes itself once the last has gone.
#pragma once
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewUnit.h"
#include "gui/core/CSlot.h"

namespace gui {
// Forward declarations are enough here, since the class holds these widgets by pointer only.
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CTolvarSideViewGui : public CSideViewBase
{
public:
    // In the layout of Vyr_LocateTimedLines, ten lines put the front one at y = 10 * 15 + 30 =
    // 180.
    static constexpr size_t kMaxLines = 10;

    explicit CTolvarSideViewGui(const char* name);
    ~CTolvarSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;

    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewReceive(void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

    // Callers can walk the lines and reach their boxes through GetBox, but can't add or remove
    // any.
    const std::list<std::unique_ptr<CTolvarSideViewUnit>>& GetLines() const { return m_listUnit; }

private:
    void OnExitClicked(gui::CComponent* pComponent);

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pText = nullptr;
    gui::CButton* m_pClose = nullptr;
    // Each entry owns its unit and the unit owns its text box, so erasing an entry deletes the box
    // too.
    std::list<std::unique_ptr<CTolvarSideViewUnit>> m_listUnit;
    CSideViewBack m_Background;
    CRectangle m_rtIcon;
    gui::CSlot m_slotClose;
};
