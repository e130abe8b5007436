// The battle-attribute change dialog (dialog 97): at an NPC a piece of
// equipment goes into the centre slot and, optionally, a comparable offer
// item into one of five attribute slots around it; after the fee is
// confirmed an effect plays, one request asks the server to change the
// equipment's battle attribute, and a success or failure movie follows.
// Without an offer the server picks the attribute; with one, its slot names it.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CKey;
struct CPos;
class CQelSobItem;
class CQelSobItemAttr;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class CHtmlBox;
class CStaticBox;
} // namespace gui

// A surface that fades in or out over one second.
struct stSLOTEFFECT {
    enum EFade : int { FADE_IDLE = 0, FADE_IN = 1, FADE_OUT = 2, FADE_SHOWN = 3 };
    CRectangle rtRect;
    CSurfaceGui surface;
    int iFade = FADE_IDLE;
    float fTime = 0.0f;

    void Start(int fade);
    void Reset();
    void Update(float elapsed);
};

class CItemChangeBattleAttributeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEM_CHANGE_BATTLE_ATTRIBUTE;
    static constexpr int kTargetSlot = 5;
    static constexpr int kSlots = 6;
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
    static constexpr const char* kConfirmOne = "DST_CHANGE_ITEMBATTLEATTR_ONE_MSG";
    static constexpr const char* kConfirmTwo = "DST_CHANGE_ITEMBATTLEATTR_TWO_MSG";

    enum STATE : int {
        STATE_EMPTY = 0,
        STATE_ITEMIN = 1,
        STATE_CONFIRM = 2,
        STATE_EFFECT = 3,
        STATE_REQUESTED = 4,
        STATE_RESULT = 5,
    };

    explicit CItemChangeBattleAttributeGui(const char* name);
    ~CItemChangeBattleAttributeGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool SetItemSlot(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t srcSlot, std::uint32_t slot,
                     int endDrag);
    void DeleteUpgradeItem();
    void DeleteOfferItem(bool keepText);
    bool IsValidOfferItem(const CQelSobItemAttr* attr);
    bool IsValidIconPickup(int slot);
    bool IsValidRightBtnProc(int slot);
    int GetChildSlotIdx(int x, int y) const;
    void SetState(STATE state);
    void SetResult(std::uint16_t resultCode, std::uint8_t attribute);
    void SendItemChangeBattleAttributePacket();
    void SetAttributeSlotEffect(int slot, int on);

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseOut(gui::CComponent*);
    void OnPaint();
    void OnMove(int x, int y);
    // A press on the dialog raises it with its linked dialogs; the wheel on the information scrolls it.
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureMouseWheel(int flags, short delta, CPos& pos);
    void OnClickExitBtn(gui::CComponent* = nullptr);
    void OnClickCompoundBtn(gui::CComponent* = nullptr);
    void OnClickCloseResult(gui::CComponent* = nullptr);
    void OnChangeAttributeEffectEnd(gui::CComponent* = nullptr);
    void OnChangeAttributeResultEffectEnd(gui::CComponent* = nullptr);

    STATE GetState() const { return m_eState; }
    std::uint32_t TargetItem() const { return m_hTarget; }
    std::uint32_t OfferItem() const { return m_hOffer; }
    int ChosenSlot() const { return m_iChosenSlot; }
    std::uint32_t GetNpcHandle() const { return m_hNPC; }
    // The movie the last reply played.
    const std::string& ResultMovie() const { return m_strResultMovie; }
    const stSLOTEFFECT& SlotEffect(int slot) const { return m_aEffect[slot]; }
    const stSLOTEFFECT& ItemEffect() const { return m_aEffect[kTargetSlot]; }
    // The layer the centre's previous picture fades out on.
    const stSLOTEFFECT& ItemEffectBehind() const { return m_aEffect[kSlots]; }

private:
    CQelSobItem* Piece(std::uint32_t serial) const;
    bool IsValidTarget(const CQelSobItemAttr* attr) const;
    void SetUpgradeItem(CQelSobItem* item);
    void SetOfferItem(int slot, CQelSobItem* item);
    void LockInBag(std::uint32_t bag, std::uint32_t slot, bool lock);
    void SetInfo(const char* key);
    void SetBasicUISetting();
    void SetSlotRectHardCode();
    void ResetEffects();
    void ShowIconDestination(int on);
    void ShowInfoWnd(int show, int slot);
    void EndResult();
    std::uint32_t Fee() const;

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pInfoTitle = nullptr;
    gui::CFlash* m_pUpgradeEffect = nullptr;
    gui::CHtmlBox* m_pInfo = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pCompound = nullptr;
    gui::CComponent* m_pResult = nullptr;
    gui::CFlash* m_pResultMovie = nullptr;
    gui::CButton* m_pCloseResult = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    std::array<CRectangle, kSlots> m_artSlot{};
    std::array<CSurfaceGui, kSlots> m_asurIcon;
    std::array<CSurfaceGui, kSlots> m_asurFocus;
    std::array<CSurfaceGui, kSlots> m_asurDisable;
    std::array<unsigned int, kSlots> m_auiFlags{}; // bit 0 drop mark, bit 1 hover
    // The five attribute effects, the item effect and its cross-fade layer.
    std::array<stSLOTEFFECT, 7> m_aEffect;
    // The picture the item effect shows now.
    const char* m_pcItemImage = "srfItemEffectNone";

    STATE m_eState = STATE_EMPTY;
    std::uint32_t m_hNPC = kNoSerial;
    std::uint32_t m_hTarget = kNoSerial;
    std::uint32_t m_hOffer = kNoSerial;
    std::uint32_t m_uiOfferBag = kNoSerial;
    std::uint32_t m_uiOfferSlot = kNoSerial;
    int m_iChosenSlot = -1;
    int m_iPendingLeft = -1;
    int m_iPendingRight = -1;
    int m_iHovered = -1;
    int m_iPressed = -1;
    std::string m_strResultMovie;
};
