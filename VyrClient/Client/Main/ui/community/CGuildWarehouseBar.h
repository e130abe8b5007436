// The bar of an open guild warehouse (dialog 106): it owns the three pages,
// moves and raises them with itself, shows them by its buttons and ends the
// visit when it is closed, the banker leaves or the avatar walks away.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

class CKey;
class CGuildWarehouseGui;
namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CGuildWarehouseBar : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_GUILD_WAREHOUSEBAR;
    static constexpr int kPages = 3;

    static void CreateInstance();
    static void DestroyInstance();
    static CGuildWarehouseBar* GetInstance() { return m_pInstance; }

    explicit CGuildWarehouseBar(const char* name);
    ~CGuildWarehouseBar() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    CGuildWarehouseGui* Page(int index) const { return m_apPages[static_cast<std::size_t>(index)]; }

    void OnMove(int oldX, int oldY);
    void OnCaptureMouseDown(const CKey& key);
    void Clicked_1_Button(gui::CComponent*);
    void Clicked_2_Button(gui::CComponent*);
    void Clicked_3_Button(gui::CComponent*);
    void ClickedAllButton(gui::CComponent*);
    void ClickedCloseButton(gui::CComponent*);

private:
    void EndVisit();

    static CGuildWarehouseBar* m_pInstance;
    std::array<CGuildWarehouseGui*, kPages> m_apPages{};
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
