// The bag windows: one per bag in the bag bar, dialog 68 + the bag's slot,
// showing the bag's child slots. CBagBaseGui holds every behaviour; the main
// bag (16 slots in bag slot 0, with the money row) and the eight capacity
// windows only load their layout and lay their slots out.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CRadarEffect.h"

namespace gui {
class CButton;
class CComponent;
class CFlash;
class CPanel;
class CParticleBox;
class CStaticBox;
class CTexture;
} // namespace gui

class CKey;
class CQelSobItem;

// The window class a bag gets, by its child slot count and its bag slot.
enum class EBagWindowKind { None, Basic, Space4, Space8, Space12, Space16, Space20, Space24, Space28, Space32 };
EBagWindowKind BagWindowKindFor(int childSlots, int bagIndex);
// A slot's rectangle relative to the window: 32 x 32 on a 40-pixel pitch, four
// to a row, from (19, 61) in the main bag and from (19, 31) in the others.
CRectangle BagSlotRect(bool mainBag, int slot);
// The first slot of `count` holding the point, or -1 (right and bottom edges are outside).
int BagSlotAt(bool mainBag, int count, int x, int y);

// What a right click on a bag item does, by the item and the dialogs open; the
// first rule that applies wins.
enum class EBagRightClick {
    None,
    Renew,           // an expired renewable item: the renewal box
    Warehouse,       // stored in the first free warehouse slot
    GuildWarehouse,  // stored in the first free guild warehouse slot
    PrivateShop,     // put up in the private shop
    Mail,            // attached to the mail being written
    DojoUpgrade,     // material of the dojo upgrade
    Auction,         // put up for auction
    Trade,           // offered in the trade
    Sell,            // put into the open shop's selling list
    Uniform,         // the uniform dialog's item
    SealExtract,     // the seal extraction box
    Bead,            // the bead insertion mode
    Upgrade,         // registered in the item upgrade
    BattleAttribute, // registered in the attribute change
    VehicleFuel,     // offered to the vehicle
    Sealing,         // registered in the sealing dialog
    Craft,           // a crafting material
    Coupon,          // a battle-dungeon coupon
    OptionReroll,    // registered in the option re-roll
    QuickTeleport,   // opens the quick teleport
    Equip,           // equipped, or a bag moved into a free bag slot
    Use,             // used
};

struct SBagRightClickFacts {
    bool hasRecord = false; // the item's table record is known
    bool needIdentify = false;
    bool sealed = false; // restriction byte 100
    bool timeLimited = false;
    std::int64_t remainSeconds = 0;
    bool canRenewal = false;
    std::uint8_t itemType = 0;
    bool equipOrBag = false;
    bool usePossible = false;
    std::function<bool(int dialog)> isOpen; // the dialog manager's open question
};
EBagRightClick DecideBagRightClick(const SBagRightClickFacts& facts);

class CBagBaseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kFirstDialogId = 68;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    enum eFRITZEFFECT { FRITZ_NONE = 0, FRITZ_HALF = 1, FRITZ_FULL = 2 };

    CBagBaseGui();
    ~CBagBaseGui() override;

    virtual bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    virtual void UpdateData();
    void HandleEvents(RWS::CMsg& msg) override;

    int SwitchDialog(bool open);
    void SetBagName();

    void MouseDown(const CKey& key);
    void MouseUp(const CKey& key);
    void MouseMove(int flags, int x, int y);
    void MouseOut();
    void Move(int x, int y);
    void Paint();
    void OnCaptureMouseDown(const CKey& key);
    void CloseByButton();

    void RightButtonProc(int slot);
    void ShowPickedUp(int show, int slot);
    void CoolingEffectProc(std::uint32_t serial, int start);
    void CapsuleLockSlot(int lock, int slot);
    void BoomEffectProc(std::uint32_t serial, const char* movie);
    void OnMovieEnd(gui::CComponent* movie);
    void ClearInventorySlot(int slot);
    void FritzEffect(eFRITZEFFECT type, int slot);
    bool IsEnableBagChildPickUp(int slot);
    bool CreateStackNumber(int slot, int count);

    void SetBagSerial(std::uint32_t serial) { m_hBagSerial = serial; }
    std::uint32_t GetBagSerial() const { return m_hBagSerial; }
    void SetBagIndex(int index) { m_byBagIndex = static_cast<std::int8_t>(index); }
    int GetBagIndex() const { return m_byBagIndex; }
    int GetDialogId() const { return kFirstDialogId + m_byBagIndex; }
    void SetEnable(bool enable) { m_bEnable = enable ? 1 : 0; }
    bool IsEnabledBag() const { return m_bEnable != 0; }
    int GetSlotCount() const { return m_iSlotCount; }
    bool IsMainBag() const { return m_bMainBag; }
    int GetPickedUpSlot() const { return m_iPickedUpSlot; }
    int GetTooltipSlot() const { return m_iTooltipSlot; }
    int GetPressedSlot() const { return m_iPressed; }
    int GetLeftDownSlot() const { return m_iLeftDown; }
    int GetRightDownSlot() const { return m_iRightDown; }
    bool IsFocusShown() const { return m_bFocusShown; }
    // Where the slot's icon is drawn now, on the screen.
    CRectangle GetSlotIconRect(int slot) const
    {
        return slot >= 0 && slot < static_cast<int>(m_aSlot.size()) ? m_aSlot[static_cast<std::size_t>(slot)]->icon.GetRect()
                                                                   : CRectangle();
    }
    bool IsSlotDisabled(int slot) const;
    // The slot's stack box text, empty without one.
    std::wstring StackText(int slot) const;
    eFRITZEFFECT GetFritz(int slot) const;
    // The slot's cooling sweep; null for a slot the window does not have.
    const gui::CRadarEffect* GetCoolingSweep(int slot) const;
    int GetCapsuleLockedSlot() const { return m_iCapsuleLocked; }
    bool IsMoviePlaying(int slot) const;
    gui::CFlash* GetSlotMovie(int slot) const;
    gui::CParticleBox* GetParticleBox() const { return m_pParticle; }

protected:
    // The subclass's layout files and first slot row.
    bool CreateBag(const char* srf, const char* frm, int slots, bool mainBag);
    void SetSlotRectHardCode();
    CQelSobItem* BagObject() const;
    CQelSobItem* ItemInSlot(int slot) const;
    void ShowItemInfo(int slot, CQelSobItem* item);
    void HideOwnInfo();
    void RestorePressed();
    void PlaceMovies();
    void LinkEvents(bool link);
    // The first slot whose child serial is `serial`, or -1.
    int SlotOfSerial(std::uint32_t serial) const;

    std::uint32_t m_hBagSerial = kNone;
    std::int8_t m_byBagIndex = -1;
    int m_iSlotCount = 0;
    bool m_bMainBag = false;
    int m_bEnable = 1;

    struct SSlot {
        CRectangle rect;
        CSurfaceGui icon, disable, fritz;
        gui::CStaticBox* stack = nullptr; // owned by the main component
        eFRITZEFFECT fritzType = FRITZ_NONE;
        gui::CRadarEffect sweep; // the clockwise cooling sweep over the icon
        gui::CFlash* movie = nullptr; // owned by the main component
        gui::CSlot movieEnd;
        int moviePlaying = 0;
    };
    std::vector<std::unique_ptr<SSlot>> m_aSlot;
    CSurfaceGui m_surFocus, m_surPicked;
    bool m_bFocusShown = false;
    int m_iPickedUpSlot = -1;
    int m_iLeftDown = -1, m_iRightDown = -1, m_iPressed = -1, m_iCapsuleLocked = -1, m_iTooltipSlot = -1;
    bool m_bLinked = false;

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CParticleBox* m_pParticle = nullptr; // owned by the main component
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotLeave, m_slotPaint, m_slotMoveDlg, m_slotExit, m_slotCapture;

private:
    void OnMouseDown(const CKey& key) { MouseDown(key); }
    void OnMouseUp(const CKey& key) { MouseUp(key); }
    void OnMouseMove(int flags, int x, int y) { MouseMove(flags, x, y); }
    void OnMouseOut(gui::CComponent*) { MouseOut(); }
    void OnPaint() { Paint(); }
    void OnMove(int x, int y) { Move(x, y); }
    void OnExitButtonClick(gui::CComponent*) { CloseByButton(); }
};

// The main bag: the avatar's money, a money button, a discard button and the bag menu.
class CBasicBagGui : public CBagBaseGui
{
public:
    ~CBasicBagGui() override;
    bool Create() override;
    void Destroy() override;
    void UpdateData() override;
    void HandleEvents(RWS::CMsg& msg) override;
    std::wstring MoneyText() const;
    gui::CTexture* GetMoneyIcon() const { return m_pMoneyIcon; }

private:
    void OnClickKoldaBtn(gui::CComponent*);
    void OnClickDiscardBtn(gui::CComponent*);
    void OnClickPopupMenuBtn(gui::CComponent*);
    void ShowMoney();

    gui::CButton* m_pPopupMenu = nullptr;
    gui::CStaticBox* m_pKolda = nullptr;
    gui::CButton* m_pKoldaBtn = nullptr;
    gui::CButton* m_pDiscard = nullptr;
    gui::CComponent* m_pKoldaFocus = nullptr;
    gui::CTexture* m_pMoneyIcon = nullptr;
    gui::CSlot m_slotKolda, m_slotDiscard, m_slotPopup;
};

// The capacity windows: N child slots in rows of four.
template <int N>
class CBagSpaceGui : public CBagBaseGui
{
public:
    bool Create() override
    {
        const std::string srf = "gui\\" + std::to_string(N) + "Bag.srf";
        const std::string frm = "gui\\" + std::to_string(N) + "Bag.frm";
        return CreateBag(srf.c_str(), frm.c_str(), N, false);
    }
};
using CBag4SpaceGui = CBagSpaceGui<4>;
using CBag8SpaceGui = CBagSpaceGui<8>;
using CBag12SpaceGui = CBagSpaceGui<12>;
using CBag16SpaceGui = CBagSpaceGui<16>;
using CBag20SpaceGui = CBagSpaceGui<20>;
using CBag24SpaceGui = CBagSpaceGui<24>;
using CBag28SpaceGui = CBagSpaceGui<28>;
using CBag32SpaceGui = CBagSpaceGui<32>;

// Makes the window for a bag kind (null for None); the caller creates it.
std::unique_ptr<CBagBaseGui> MakeBagWindow(EBagWindowKind kind);
