// One page of the guild warehouse (dialogs 36 to 38): 32 slots of the guild's
// shared items, picked up, dropped on and sent to the bag through the item
// move rules. The first page, CGuildWarehouseAddonGui, adds the guild's
// kolda. The pages make no rights check: the banker's menu did.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/ItemSlotPage.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"

class CKey;
struct sGuildWarehouseSlot;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTexture;
} // namespace gui

class CGuildWarehouseGui : public ItemSlotPage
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
    int DialogId() const override { return kFirstDialog + m_byIndex; }

    virtual int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    void SetItem(const sGuildWarehouseSlot* record, unsigned char slot);
    void SelectEffect(int on, int slot);

    void OnMouseDown(const CKey& key) override;
    void OnMouseUp(const CKey& key) override;
    void OnMouseMove(int flags, int x, int y) override;

protected:
    bool Init() override;
    void SetupItems();
    sGuildWarehouseSlot* Record(int slot) const;
    int SlotTop() const { return m_byIndex == 0 ? 61 : 31; }

    std::uint8_t m_byIndex = 0;
    // The item under the pointer as the information window reads it.
    sITEM_PROFILE m_InfoProfile{};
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
