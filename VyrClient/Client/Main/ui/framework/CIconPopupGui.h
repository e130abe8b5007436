// The context menu beside an item icon, the target frame, a party or guild
// entry or the bag's menu button: its entries follow the place that asked.
#pragma once

#include <initializer_list>
#include <cstdint>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CIconPopupItem.h"
#include "VyrClient/Client/Main/ui/framework/CPopupGui.h"
#include "gui/core/CSlot.h"

// Keeps one button and item per kind of work and shows the subset that suits the request.
// ShowEvent stores the serial, place and slot of the request, the Fill methods pick the entries,
// and a clicked item reads those values back through the getters. Create must have succeeded
// before ShowEvent, since the entries are used without a null test.
class CInputDevice;
class CKey;

class CIconPopupGui : public CPopupGui
{
public:
    explicit CIconPopupGui(const char* name);
    ~CIconPopupGui() override;

    bool Create() override;
    void Destroy() override;
    void ShowEvent(RWS::CMsg& msg) override;

    static const wchar_t* GetPopupMenuName(int work);
    void SelectItem(CIconPopupItem* item);
    void SetColor(CIconPopupItem* item, unsigned int up, unsigned int down, unsigned int focus, unsigned int disable);

    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureKeyUp(gui::CComponent*, CInputDevice*, const CKey& key);

    std::uint32_t GetSerial() const { return m_uiSerial; }
    int GetPlace() const { return m_iPlace; }
    int GetSlotIdx() const { return m_iSlotIdx; }
    int GetCount() const { return m_iCount; }
    // The index is not checked; work must be from 0 to below PMW_COUNT.
    CIconPopupItem* GetItem(int work) const { return m_apItem[work].get(); }

private:
    void FillByPlace();
    void FillItemInBag();
    void FillTargetMenu();
    void FillShareTargetMenu();
    void FillPartyMenu();
    static std::uint8_t PartyMethod(bool money);
    void MarkMethod(std::initializer_list<EIconPopupWork> entries, std::uint8_t method, std::uint8_t plainBelow);
    void FillGuildMember();
    void FillPartyMember();
    void Add(EIconPopupWork work) { SelectItem(m_apItem[work].get()); }
    void PlaceBeside(int x, int y);

    // What these three hold belongs to the latest request and is not reset when the menu hides, so
    // a click handler can still read it afterwards.
    std::uint32_t m_uiSerial = 0xFFFFFFFF;
    int m_iPlace = 0;
    int m_iSlotIdx = 0;
    // Owns the items but not their buttons, which Destroy deletes separately.
    std::unique_ptr<CIconPopupItem> m_apItem[PMW_COUNT];
    int m_iCount = 0;
    gui::CSlot m_slotCaptureMouseDown;
    gui::CSlot m_slotCaptureKeyUp;
};
