// The time-limited item dialog (dialog 114): it renews a held time-limited
// item for game money, ZinTor points or cash, and confirms the direct
// purchase of a time-limited item at the NPC shop. Each currency is a mode
// object; the dialog forwards its buttons and item texts to the current one.
#pragma once

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQelSobItem;
struct sITEM_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class COutputBox;
class CPanel;
class CStaticBox;
} // namespace gui

// One currency's face and rules of the dialog.
class CCommercialExtendMode
{
public:
    // What the dialog hands every mode once: the flags and layout numbers
    // each mode overwrites, then the components.
    struct CAttributeControlSet {
        // Starts at zero like the four numbers after it; the mode's own values go into its private
        // copy, m_Set, so one mode's layout cannot disturb another's.
        int iHidePanel = 0;
        int iCashButtons = 0;
        int iDialogHeight = 0;
        int iDescriptTop = 0;
        int iCancelLeft = 0;
        // From here on the set holds plain pointers that default to null. Copying the set copies
        // the addresses alone and nothing in it frees them, so a mode must not use them once the
        // dialog's components are gone.
        gui::CComponent* pDlgMain = nullptr;
        gui::CStaticBox* pTitle = nullptr;
        gui::CStaticBox* pConsumeGoldTitle = nullptr;
        gui::CStaticBox* pMyGoldTitle = nullptr;
        gui::CStaticBox* pRemainTime = nullptr;
        gui::CStaticBox* pAddableTime = nullptr;
        gui::CStaticBox* pConsumeGold = nullptr;
        CSurfaceGui* pConsumeIcon = nullptr;
        gui::CStaticBox* pMyGold = nullptr;
        CSurfaceGui* pMyIcon = nullptr;
        gui::CComponent* pPanel2 = nullptr;
        gui::COutputBox* pDescriptDetail = nullptr;
        gui::CStaticBox* pDescript1 = nullptr;
        gui::CStaticBox* pDescript2 = nullptr;
        gui::CButton* pConfirm = nullptr;
        gui::CButton* pBuyDuration = nullptr;
        gui::CButton* pRefillCash = nullptr;
        gui::CButton* pCancel = nullptr;
    };

    // Has to be virtual because the dialog owns its modes through unique_ptr to this base;
    // deleting a derived mode through a non-virtual destructor would be undefined behaviour.
    virtual ~CCommercialExtendMode() = default;
    virtual void Init() = 0;
    // 1 when the dialog may close.
    virtual int ConFirm() = 0;
    // Drops the pending target. Three modes set m_hTarget back to 0xFFFFFFFF and leave price and
    // owned amount as they were, so those two mean nothing without a valid target.
    virtual void Cancel() = 0;
    virtual void CreateDefaultSetting(const CAttributeControlSet* set) = 0;
    // Not pure, unlike its neighbours: a mode without its own version, such as
    // CCommercialExtendCashBuyMode, gets this one.
    virtual void SetCurrItemInfo(sITEM_TBLDAT* record);

    void InitShowComponent();
    // 0xFFFFFFFF means no item is targeted, so compare with that value and not with zero.
    std::uint32_t TargetItem() const { return m_hTarget; }
    std::uint32_t Price() const { return m_uiPrice; }
    std::uint32_t Owned() const { return m_uiOwned; }
    const CAttributeControlSet& Set() const { return m_Set; }

protected:
    void Copy(const CAttributeControlSet* set, int hidePanel, int cashButtons);
    // Shared confirm step of the three modes that check an amount; lackKey is the display string
    // key for the currency that falls short. Its result is passed on unchanged as the result of
    // ConFirm, so 1 here lets the dialog close.
    int ConfirmAmount(const char* lackKey);

    // Held by value: the numbers belong to this mode, while the pointers still lead to the same
    // components the other modes use.
    CAttributeControlSet m_Set;
    std::uint32_t m_hTarget = 0xFFFFFFFF;
    // Both amounts are unsigned, so compare them before subtracting. With 300 owned and a price of
    // 500, 300 - 500 would wrap to 4294967096 instead of going negative.
    std::uint32_t m_uiPrice = 0;
    std::uint32_t m_uiOwned = 0;
};

class CCommercialExtendKoldaMode : public CCommercialExtendMode
{
public:
    void Init() override;
    int ConFirm() override { return ConfirmAmount("DST_LACK_OF_KOLDA"); }
    void Cancel() override { m_hTarget = 0xFFFFFFFF; }
    void CreateDefaultSetting(const CAttributeControlSet* set) override;
    void SetCurrItemInfo(sITEM_TBLDAT* record) override;
};

class CCommercialExtendZuntorMode : public CCommercialExtendMode
{
public:
    void Init() override;
    int ConFirm() override { return ConfirmAmount("DST_LACK_OF_ZINTOR"); }
    void Cancel() override { m_hTarget = 0xFFFFFFFF; }
    void CreateDefaultSetting(const CAttributeControlSet* set) override;
    void SetCurrItemInfo(sITEM_TBLDAT* record) override;
};

// The one mode whose confirm checks no amount. ConFirm returns 0, which by the base contract keeps
// the dialog open, and Cancel leaves m_hTarget untouched.
class CCommercialExtendCashMode : public CCommercialExtendMode
{
public:
    void Init() override;
    int ConFirm() override { return 0; }
    void Cancel() override {}
    void CreateDefaultSetting(const CAttributeControlSet* set) override;
    void SetCurrItemInfo(sITEM_TBLDAT* record) override;
};

// Checks cash through ConfirmAmount, which CCommercialExtendCashMode does not, and relies on the
// base SetCurrItemInfo where the other three modes override it.
class CCommercialExtendCashBuyMode : public CCommercialExtendMode
{
public:
    void Init() override;
    int ConFirm() override { return ConfirmAmount("DST_LACK_OF_CASH"); }
    void Cancel() override { m_hTarget = 0xFFFFFFFF; }
    void CreateDefaultSetting(const CAttributeControlSet* set) override;
};

class CCommercialExtendGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_COMMERCIAL_EXTEND;
    // The values 0 to 3 double as indexes into m_apMode. BY_RECORD is 4, one past the last entry,
    // so it has to be turned into a real mode before it is used as an index.
    enum GUI_EXTEND_MODE : std::uint32_t { KOLDA = 0, ZUNTOR = 1, CASH = 2, CASH_BUY = 3, BY_RECORD = 4 };

    explicit CCommercialExtendGui(const char* name);
    ~CCommercialExtendGui() override;

    virtual int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenDialog(GUI_EXTEND_MODE mode, sITEM_TBLDAT* record, unsigned int itemIndex);
    CWindowby3& GetBackFrame() { return m_BackFrame; }
    void SetCurrItemTbl(sITEM_TBLDAT* record);
    int SetIcon(const char* iconName);
    // The cart line comes by reference, while the pending line is a member held by value, so a
    // stored line does not depend on the caller's object staying alive.
    void StartBuyDurItemProcessNPC(unsigned int itemIndex, unsigned int npcSerial, const sSHOP_BUY_CART& line);
    void StartBuyDurItemProcessZintor(unsigned int itemIndex, unsigned int tabValue, unsigned char position);
    void StartMoveDurItemProcessCash(unsigned int itemIndex, unsigned int value);
    void NetSendBuyDurItemNPC();
    void UpdateSurfacePos();
    void HandleEventsSubMsgBox(RWS::CMsg& msg);

    // The default null argument lets the same handler serve a component signal and a direct call
    // without a sender.
    void OnMouseEnter_pnlItemButt(gui::CComponent* = nullptr);
    void OnMouseLeave_pnlItemButt(gui::CComponent* = nullptr);
    void OnClicked_btnConfirm(gui::CComponent* = nullptr);
    void OnClicked_btnCancel(gui::CComponent* = nullptr);
    void OnClicked_btnBuyDuration(gui::CComponent* = nullptr);
    // Deliberately empty body: a click on this button changes nothing in the dialog.
    void OnClicked_btnRefillCash(gui::CComponent* = nullptr) {}
    void OnClicked_btnClose(gui::CComponent* = nullptr);
    void OnPaint();
    void OnMove(int, int);

    std::uint32_t CurrentMode() const { return m_uiMode; }
    // There is no range check, so mode must be 0 to 3; BY_RECORD would read past the array. The
    // dialog keeps ownership, and the result is null while that entry is unfilled.
    CCommercialExtendMode* Mode(std::uint32_t mode) const { return m_apMode[mode].get(); }
    std::uint32_t HeldTarget() const { return m_hTarget; }
    const sITEM_TBLDAT* CurrentRecord() const { return m_pRecord; }
    unsigned int LastItemIndex() const { return m_uiLastIndex; }
    std::uint32_t PendingValue() const { return m_uiPending; }
    // Returns a reference into the dialog, so a caller that needs the line after the next purchase
    // starts should copy it.
    const sSHOP_BUY_CART& PendingLine() const { return m_PendingLine; }
    gui::CComponent* Component(const char* name) { return GetComponent(name); }

private:
    void ChangeMode(std::uint32_t mode);
    void ReleaseTarget();
    void HideDialog();
    sITEM_TBLDAT* RecordOf(unsigned int index) const;

    gui::CComponent* m_pdlgMain = nullptr;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CPanel* m_ppnlItemButt = nullptr;
    gui::CStaticBox* m_pstbRemainTimeTitle = nullptr;
    gui::CStaticBox* m_pstbAddableTimeTitle = nullptr;
    gui::CStaticBox* m_pstbConsumeGoldTitle = nullptr;
    gui::CStaticBox* m_pstbMyGoldTitle = nullptr;
    gui::CStaticBox* m_pstbRemainTime = nullptr;
    gui::CStaticBox* m_pstbAddableTime = nullptr;
    gui::CStaticBox* m_pstbConsumeGold = nullptr;
    gui::CComponent* m_ppnlPanelConsumeGoldIcon = nullptr;
    gui::CStaticBox* m_pstbMyGold = nullptr;
    gui::CComponent* m_ppnlPanelMyGoldIcon = nullptr;
    gui::CComponent* m_ppnlPanel2 = nullptr;
    gui::COutputBox* m_popbDescriptDetail = nullptr;
    gui::CComponent* m_ppnlPanelName = nullptr;
    gui::CStaticBox* m_pstbItemName = nullptr;
    gui::CStaticBox* m_pstbDescript1 = nullptr;
    gui::CStaticBox* m_pstbDescript2 = nullptr;
    gui::CButton* m_pbtnConfirm = nullptr;
    gui::CButton* m_pbtnCancel = nullptr;
    gui::CButton* m_pbtnBuyDuration = nullptr;
    gui::CButton* m_pbtnRefillCash = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    // Owns the modes, indexed by GUI_EXTEND_MODE. Adding a currency means raising the size here
    // and moving BY_RECORD, which must stay outside the valid indexes.
    std::array<std::unique_ptr<CCommercialExtendMode>, 4> m_apMode;
    // Begins as a valid index, so Mode(CurrentMode()) stays inside the array even before the first
    // ChangeMode.
    std::uint32_t m_uiMode = CASH;
    unsigned int m_uiLastIndex = 0xFFFFFFFF;
    // The dialog's own target, kept apart from the m_hTarget inside each mode; a mode's Cancel
    // resets the mode's copy and does not touch this one.
    std::uint32_t m_hTarget = 0xFFFFFFFF;
    sITEM_TBLDAT* m_pRecord = nullptr;
    std::uint32_t m_uiPending = 0;
    sSHOP_BUY_CART m_PendingLine{};
    CSurfaceGui m_surIcon;
    CSurfaceGui m_surFocus;
    CSurfaceGui m_surConsumeIcon;
    CSurfaceGui m_surMyIcon;
    CWindowby3 m_BackFrame;
};
