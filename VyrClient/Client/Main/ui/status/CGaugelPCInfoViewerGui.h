// The equipment viewer of another player (side dialog 509): the seventeen
// equipment slots of the target the server described, under five headings,
// each item's full tooltip under the pointer. It closes itself 60 seconds
// after it was filled.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CGaugelPCInfoViewerGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSideDialogId = 509;
    static constexpr int kSlots = 17;
    static constexpr std::size_t kProfileSize = 124;
    static constexpr std::uint8_t kNoSlot = 0xFF;
    static constexpr float kShowSeconds = 60.0f;

    explicit CGaugelPCInfoViewerGui(const char* name);
    ~CGaugelPCInfoViewerGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void ShowPCInfo(std::uint32_t serial, std::uint8_t count, const std::uint8_t* profiles);

    // The item table index a slot shows, or none.
    std::uint32_t SlotItem(int slot) const { return m_aItem[static_cast<std::size_t>(slot)]; }
    std::uint8_t ShownTip() const { return m_byShownTip; }
    float TimeShown() const { return m_fTime; }
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);

private:
    void OnClickedClose(gui::CComponent*);
    void OnPaint();
    void OnMove(int, int);
    void PlaceAll();
    void HideTip();

    gui::CButton* m_pClose = nullptr;
    std::array<CRegularSlotGui, kSlots> m_aSlot{};
    std::array<std::uint32_t, kSlots> m_aItem{};
    std::array<sITEM_PROFILE, kSlots> m_aProfile{};
    std::array<CSurfaceGui, 10> m_aSurface{};
    std::uint8_t m_byShownTip = kNoSlot;
    float m_fTime = 0.0f;
    bool m_bUpdating = false;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
