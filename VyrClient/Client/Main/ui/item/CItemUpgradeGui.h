// The item upgrade dialog (dialog 96): at an upgrade NPC one piece of
// equipment, one QuiBo stone and optionally a guard stone go into its three
// slots; one request asks the server to raise the equipment's grade by one,
// and the reply's verdict is shown. The pieces stay in their bags, greyed
// out while they sit here. On this platform the dialog's face is its touch
// layout (CItemUpgradeGui_Movil.cpp), which hides the form's own children;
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
    void MovilActivar(bool on);
    bool MovilActivo() const { return m_bMovilActivo; }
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
    struct SMovilColumna {
        gui::CStaticBox* pCaption = nullptr;
        gui::CPanel* pFrame = nullptr;
        gui::CPanel* pIcon = nullptr;
        gui::CButton* pSlot = nullptr;
        std::array<gui::CStaticBox*, 3> apLine{};
        gui::CButton* pQuitar = nullptr;
    };
    struct SMovilCelda {
        gui::CButton* pButton = nullptr;
        gui::CPanel* pIcon = nullptr;
        gui::CStaticBox* pLabel = nullptr;
    };
    int MovilAncho() const { return m_iTouchWidth; }
    int MovilAlto() const { return m_iTouchHeight; }
    int MovilFilas() const { return m_iMovilFilas; }
    int MovilSelector() const { return m_iMovilSelector; }
    int MovilPagina() const { return m_iMovilPagina; }
    int MovilPaginas() const { return m_iMovilPaginas; }
    bool MovilConfirmando() const { return m_bMovilConfirmar; }
    const SMovilColumna& MovilColumna(int slotKind) const { return m_aMovilColumna[slotKind]; }
    const SMovilCelda& MovilCeldaDe(int cell) const { return m_aMovilCelda[cell]; }
    std::uint32_t MovilSerialCelda(int cell) const { return m_auiMovilCelda[cell]; }
    gui::CStaticBox* MovilTitulo() const { return m_pMovilTitulo; }
    gui::CStaticBox* MovilNivel() const { return m_pMovilNivel; }
    gui::CStaticBox* MovilInfo(int line) const { return m_apMovilInfo[line]; }
    gui::CButton* MovilMejorar() const { return m_pMovilMejorar; }
    gui::CButton* MovilCerrar() const { return m_pTouchClose; }
    gui::CButton* MovilAceptar() const { return m_pMovilAceptar; }
    gui::CPanel* ResultMessagePanel() const { return m_pMovilMensaje; }
    gui::CStaticBox* MovilMensajeTitulo() const { return m_pMovilMsgTitulo; }
    gui::CStaticBox* MovilMensajeLinea(int line) const { return m_apMovilMsgLinea[line]; }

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
    void MovilCerrarSelector();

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
    int m_iMovilSelector = -1;
    int m_iMovilPagina = 0;
    int m_iMovilPaginas = 1;
    int m_iMovilFilas = 4;
    int m_iTouchWidth = 0;
    int m_iTouchHeight = 0;
    bool m_bMovilSucio = true;
    bool m_bMovilConfirmar = false;
    bool m_bMovilCreado = false;
    bool m_bMovilActivo = false;
    // The desktop frame as it was, while the touch layout has it.
    std::list<gui::CSurface> m_listMovilSuperficiesPc;
    std::vector<gui::CComponent*> m_vecMovilPc, m_vecMovilPropios;
    std::vector<bool> m_vecMovilPcVisible, m_vecMovilPropiosVisible;
    // The touch layout's own components the result's message hides while it shows.
    std::vector<gui::CComponent*> m_vecCoveredByResult;
    CRectangle m_rcMovilPc;
    std::array<std::uint32_t, kCells> m_auiMovilCelda{};
    std::vector<std::uint32_t> m_vecMovilCandidatos;

    gui::CPanel* m_pTouchBackground = nullptr;
    gui::CStaticBox* m_pMovilTitulo = nullptr;
    gui::CButton* m_pTouchClose = nullptr;
    std::array<SMovilColumna, 3> m_aMovilColumna{};
    gui::CStaticBox* m_pMovilNivelTitulo = nullptr;
    gui::CStaticBox* m_pMovilNivel = nullptr;
    std::array<gui::CStaticBox*, 4> m_apMovilInfo{};
    gui::CButton* m_pMovilMejorar = nullptr;
    std::array<SMovilCelda, kCells> m_aMovilCelda{};
    gui::CButton* m_pMovilPrev = nullptr;
    gui::CStaticBox* m_pMovilPagLabel = nullptr;
    gui::CButton* m_pMovilNext = nullptr;
    gui::CStaticBox* m_pMovilVacio = nullptr;
    std::array<gui::CStaticBox*, 4> m_apMovilLado{};
    gui::CButton* m_pMovilVolver = nullptr;
    gui::CPanel* m_pMovilSombra = nullptr;
    gui::CPanel* m_pMovilMensaje = nullptr;
    gui::CStaticBox* m_pMovilMsgTitulo = nullptr;
    std::array<gui::CStaticBox*, 2> m_apMovilMsgLinea{};
    gui::CButton* m_pMovilAceptar = nullptr;
};
