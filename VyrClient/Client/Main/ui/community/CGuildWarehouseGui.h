// One page of the guild warehouse (dialogs 36 to 38): 32 slots of the guild's
// shared items, picked up, dropped on and sent to the bag through the item
// move rules. The first page, CGuildWarehouseAddonGui, adds the guild's
// kolda. The pages make no rights check: the banker's menu did.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

class CKey;
struct sGuildWarehouseSlot;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTexture;
} // namespace gui

class CGuildWarehouseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSlots = 32;
    static constexpr int kFirstDialog = 36;
    static constexpr std::uint32_t kPlace = 16;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CGuildWarehouseGui(const char* name);
    ~CGuildWarehouseGui() override;

    void SetIndex(std::uint8_t index) { m_byIndex = index; }
    std::uint8_t GetIndex() const { return m_byIndex; }
    int DialogId() const { return kFirstDialog + m_byIndex; }

    virtual int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    virtual void OnMove(int oldX, int oldY);
    int SwitchDialog(bool open);

    void SetItem(const sGuildWarehouseSlot* record, unsigned char slot);
    int PtinSlot(int x, int y) const;
    void SelectEffect(int on, int slot);
    int SelectedSlot() const { return m_iSelectedSlot; }
    const CRegularSlotGui& Slot(int i) const { return m_aSlots[static_cast<std::size_t>(i)]; }

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);
    void ClickedCloseButton(gui::CComponent*);

protected:
    bool Init();
    void SetupItems();
    sGuildWarehouseSlot* Record(int slot) const;
    void HideOwnInfoWindow();
    int SlotTop() const { return m_byIndex == 0 ? 61 : 31; }

    std::uint8_t m_byIndex = 0;
    bool m_bLinked = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    std::array<CRegularSlotGui, kSlots> m_aSlots;
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_SelectEffect;
    bool m_bFocus = false;
    int m_iSelectedSlot = -1;
    int m_iMouseDownSlot = -1;
    int m_iClickEffectSlot = -1;
    unsigned char m_byInfoSlot = 255;
    std::vector<gui::CSlot> m_vecSlots;
};

class CGuildWarehouseAddonGui : public CGuildWarehouseGui
{
public:
    explicit CGuildWarehouseAddonGui(const char* name);
    ~CGuildWarehouseAddonGui() override;

    int Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnMove(int oldX, int oldY) override;

    void SetKolda(std::uint32_t kolda);
    gui::CStaticBox* KoldaText() const { return m_pKolda; }
    void ClickedKoldaButton(gui::CComponent*);
    void OnPostPaint();

private:
    gui::CButton* m_pKoldaButton = nullptr;
    gui::CStaticBox* m_pKolda = nullptr;
    gui::CTexture* m_pKoldaIcon = nullptr;
    CSurfaceGui m_DropEffect;
    bool m_bDropShown = false;
};
