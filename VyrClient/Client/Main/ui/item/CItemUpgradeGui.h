// The item upgrade dialog (dialog 96): at an upgrade NPC one piece of
// equipment, one QuiBo stone and optionally a guard stone go into its three
// slots; one request asks the server to raise the equipment's grade by one,
// and the reply's verdict is shown. The pieces stay in their bags, greyed
// out while they sit here. On this platform the dialog's face is its touch
// layout (CItemUpgradeGui_Touch.cpp), which hides the form's own children;
// with the touch routes off it opens in the desktop form instead.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"

#include <array>
#include <list>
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
class CPanel;
class CStaticBox;
} // namespace gui

// The word wrapper of the touch layout: words cut at single spaces, a word
// longer than the width alone on its line.
void MvEnvolver(const std::wstring& text, std::size_t width, std::vector<std::wstring>& lines);

class CItemUpgradeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ITEMUPGRADE;
    static constexpr int kTopGrade = 15;
    static constexpr int kCells = 32;
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;

    // Slot kinds, everywhere in this dialog.
    enum ESlot : int { SLOT_STONE = 0, SLOT_GUARD = 1, SLOT_ITEM = 2, SLOT_NONE = -1 };
    enum STATE : int {
        STATE_EMPTY = 0,
        STATE_UNUPGRADABLE = 1,
        STATE_NEEDSTONE = 2,
        STATE_READY = 3,
        STATE_REQUESTED = 4,
        STATE_RESULT = 6,
    };

    explicit CItemUpgradeGui(const char* name);
    ~CItemUpgradeGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // The one door through which a piece enters the dialog.
    void SetItemSlot(std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t srcSlot, std::uint32_t slotKind,
                     int endDrag);
    void DeleteUpgradeItem();
    void DeleteQuiboStone(bool = false);
    void DeleteGuardStone(bool = false);
    bool IsValidUpgradeItem(const CQelSobItemAttr* attr, bool notify);
    bool IsValidQuiboStone(const CQelSobItemAttr* attr, bool notify);
    bool IsValidProtectionStone(const CQelSobItemAttr* attr, bool notify);
    bool IsValidIconPickup(int slotKind);
    bool IsValidRightBtnProc(int slotKind);
    void SetState(STATE state);
    void SendUpgradePacket();
    void SetResult(std::uint16_t resultCode, std::uint8_t grade, std::uint16_t resultType, std::uint8_t stoneCount,
                   std::uint8_t guardCount);

    void OnClickExitBtn(gui::CComponent* = nullptr);
    void OnClickCompoundBtn(gui::CComponent* = nullptr);
    void OnClickCloseResult(gui::CComponent* = nullptr);
    void OnUpgradeResultEffectEnd(gui::CComponent* = nullptr);

    // The desktop form's pointer: the slots take a dragged bag icon, a right
    // click takes a piece out, the pointer on a slot tells what it holds.
    void OnMouseUp(const CKey& key);
    void OnPaint();
    void OnMove(int x, int y);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureMouseWheel(int flags, short delta, CPos& pos);
    void OnUpgradeItemIconMouseEnter(gui::CComponent*);
    void OnUpgradeItemIconMouseLeave(gui::CComponent*);
    void OnUpgradeItemIconMouseDown(const CKey& key);
    void OnGuardItemIconMouseEnter(gui::CComponent*);
    void OnGuardItemIconMouseLeave(gui::CComponent*);
    void OnGuardItemIconMouseDown(const CKey& key);
    void OnStoneItemIconMouseEnter(gui::CComponent*);
    void OnStoneItemIconMouseLeave(gui::CComponent*);
    void OnStoneItemIconMouseDown(const CKey& key);
    void ShowIconDestination(int on);

    STATE GetState() const { return m_eState; }
    std::uint32_t GetNpcHandle() const { return m_hNPC; }
    std::uint32_t UpgradeItem() const { return m_hItem; }
    std::uint32_t QuiboStone() const { return m_hStone; }
    std::uint32_t GuardStone() const { return m_hGuard; }
    // What the desktop form draws at a slot kind's panel.
    const CSurfaceGui& SlotIcon(int slotKind) const { return m_asurIcon[slotKind]; }
    bool DropMark(int slotKind) const { return m_abDropMark[slotKind]; }
    bool SlotFocus(int slotKind) const { return m_abFocus[slotKind]; }
    bool SlotDisabled(int slotKind) const { return m_abDisabled[slotKind]; }
    gui::CStaticBox* StackLabel(int index) const { return m_apStackLabel[index]; }

    // The touch layout.
    void MovilCrear();
    // The touch layout takes the frame (on) or gives the desktop one back (off).
    void TouchActivate(bool on);
    bool TouchActive() const { return m_bTouchActive; }
    void MovilUbicar();
    void MovilRefrescar();
    void MovilReunir();
    void MovilLiberarTex();
    void MovilOnSlot(gui::CComponent* button);
    void MovilOnQuitar(gui::CComponent* button);
    void MovilOnMejorar(gui::CComponent* button);
    void MovilOnCelda(gui::CComponent* button);
    void MovilOnPrev(gui::CComponent* button);
    void MovilOnNext(gui::CComponent* button);
    void MovilOnVolver(gui::CComponent* button);
    void MovilOnAceptar(gui::CComponent* button);

    // What the layout shows, for its readers.
    struct STouchColumn {
        gui::CStaticBox* pCaption = nullptr;
        gui::CPanel* pFrame = nullptr;
        gui::CPanel* pIcon = nullptr;
        gui::CButton* pSlot = nullptr;
        std::array<gui::CStaticBox*, 3> apLine{};
        gui::CButton* pRemove = nullptr;
    };
    struct STouchCell {
        gui::CButton* pButton = nullptr;
        gui::CPanel* pIcon = nullptr;
        gui::CStaticBox* pLabel = nullptr;
    };
    int MovilAncho() const { return m_iTouchWidth; }
    int TouchHeight() const { return m_iTouchHeight; }
    int TouchRows() const { return m_iTouchRows; }
    int TouchPicker() const { return m_iTouchPicker; }
    int MovilPagina() const { return m_iTouchPage; }
    int TouchPageCount() const { return m_iTouchPageCount; }
    bool TouchConfirming() const { return m_bTouchConfirm; }
    const STouchColumn& TouchColumn(int slotKind) const { return m_aTouchColumn[slotKind]; }
    const STouchCell& MobileCellOf(int cell) const { return m_aTouchCell[cell]; }
    std::uint32_t TouchCellSerial(int cell) const { return m_auiTouchCell[cell]; }
    gui::CStaticBox* TouchTitle() const { return m_pTouchTitle; }
    gui::CStaticBox* TouchLevel() const { return m_pTouchLevel; }
    gui::CStaticBox* TouchInfo(int line) const { return m_apTouchInfo[line]; }
    gui::CButton* TouchUpgrade() const { return m_pTouchUpgrade; }
    gui::CButton* TouchClose() const { return m_pTouchClose; }
    gui::CButton* TouchAccept() const { return m_pTouchAccept; }
    gui::CPanel* ResultMessagePanel() const { return m_pTouchMessage; }
    gui::CStaticBox* TouchMessageTitle() const { return m_pTouchMessageTitle; }
    gui::CStaticBox* TouchMessageLine(int line) const { return m_apTouchMessageLine[line]; }

private:
    CQelSobItem* Piece(std::uint32_t serial) const;
    void SetUpgradeItem(CQelSobItem* item);
    void SetQuiboStone(int count, CQelSobItem* item);
    void SetGuardStone(int count, CQelSobItem* item);
    void CreateStackNumber(int index, int count);
    void RefreshStackNumbers();
    void LockInBag(CQelSobItem* item, bool lock);
    void SetBasicUISetting();
    void SetSlotRectHardCode();
    void SlotMouseDown(int slotKind, const CKey& key);
    void SlotMouseEnter(int slotKind);
    void SlotMouseLeave(int slotKind);
    void SetInfoHtml(const std::wstring& text);
    void Acknowledge();
    void ReleaseAll();
    void MarkDirty();
    void TouchClosePicker();

    gui::CComponent* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pInfoTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pSelect = nullptr;
    std::array<gui::CPanel*, 3> m_apSlotPanel{}; // by slot kind
    gui::CHtmlBox* m_pInfo = nullptr;
    gui::CComponent* m_pResult = nullptr;
    gui::CFlash* m_pResultMovie = nullptr;
    gui::CButton* m_pCloseResult = nullptr;
    // By slot kind: the piece's icon, the focus and the disable marks.
    std::array<CSurfaceGui, 3> m_asurIcon;
    std::array<CSurfaceGui, 3> m_asurFocus;
    std::array<CSurfaceGui, 3> m_asurDisable;
    std::array<bool, 3> m_abDropMark{};
    std::array<bool, 3> m_abFocus{};
    int m_iPendingLeft = SLOT_NONE;
    int m_iPendingRight = SLOT_NONE;
    std::array<gui::CStaticBox*, 2> m_apStackLabel{}; // QuiBo stone, guard stone
    std::array<int, 2> m_aiShownCount{};
    std::array<bool, 3> m_abDisabled{};
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    STATE m_eState = STATE_EMPTY;
    std::uint32_t m_hNPC = kNoSerial;
    std::uint32_t m_hItem = kNoSerial;
    std::uint32_t m_hStone = kNoSerial;
    std::uint32_t m_hGuard = kNoSerial;
    int m_iStoneCount = 0;
    int m_iGuardCount = 0;
    // The last successful reply, for the result message.
    std::uint16_t m_wResultType = 0;
    std::uint8_t m_byResultGrade = 0;
    bool m_bResultGuard = false;

    // The touch layout's state.
    int m_iTouchPicker = -1;
    int m_iTouchPage = 0;
    int m_iTouchPageCount = 1;
    int m_iTouchRows = 4;
    int m_iTouchWidth = 0;
    int m_iTouchHeight = 0;
    bool m_bTouchDirty = true;
    bool m_bTouchConfirm = false;
    bool m_bTouchCreated = false;
    bool m_bTouchActive = false;
    // The desktop frame as it was, while the touch layout has it.
    std::list<gui::CSurface> m_listTouchPcSurfaces;
    std::vector<gui::CComponent*> m_vecTouchPc, m_vecTouchOwn;
    std::vector<bool> m_vecTouchPcVisible, m_vecTouchOwnVisible;
    // The touch layout's own components the result's message hides while it shows.
    std::vector<gui::CComponent*> m_vecCoveredByResult;
    CRectangle m_rcTouchPc;
    std::array<std::uint32_t, kCells> m_auiTouchCell{};
    std::vector<std::uint32_t> m_vecTouchCandidates;

    gui::CPanel* m_pTouchBackground = nullptr;
    gui::CStaticBox* m_pTouchTitle = nullptr;
    gui::CButton* m_pTouchClose = nullptr;
    std::array<STouchColumn, 3> m_aTouchColumn{};
    gui::CStaticBox* m_pTouchLevelTitle = nullptr;
    gui::CStaticBox* m_pTouchLevel = nullptr;
    std::array<gui::CStaticBox*, 4> m_apTouchInfo{};
    gui::CButton* m_pTouchUpgrade = nullptr;
    std::array<STouchCell, kCells> m_aTouchCell{};
    gui::CButton* m_pTouchPrev = nullptr;
    gui::CStaticBox* m_pTouchPageLabel = nullptr;
    gui::CButton* m_pTouchNext = nullptr;
    gui::CStaticBox* m_pTouchEmpty = nullptr;
    std::array<gui::CStaticBox*, 4> m_apTouchSide{};
    gui::CButton* m_pTouchBack = nullptr;
    gui::CPanel* m_pTouchShade = nullptr;
    gui::CPanel* m_pTouchMessage = nullptr;
    gui::CStaticBox* m_pTouchMessageTitle = nullptr;
    std::array<gui::CStaticBox*, 2> m_apTouchMessageLine{};
    gui::CButton* m_pTouchAccept = nullptr;
};
