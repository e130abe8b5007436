// The wish altar, dialog 64: the seven wish items of one set are laid on its
// slots and the keyword asks the server to summon the wish creature. Made on
// demand when an altar object is used and deleted whenever it closes.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

class CKey;
class CQelSobItem;
class CQelWorldConceptZRX;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CAltarGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ALTAR;
    static constexpr int kSlots = 7;
    static constexpr int kKinds = 6;
    static constexpr int kCheckReply = GU_WISHGEM_CHECK_RES;

    struct sAltarSlot {
        CRectangle rtHit;
        CSurfaceGui srfIcon;
        int nNumber = 0;
        CQelSobItem* pItem = nullptr;
    };

    explicit CAltarGui(const char* name);
    ~CAltarGui() override;

    static void CreateInstance();
    static void DeleteInstance();
    static CAltarGui* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetWishgemSlot(int slot, std::uint8_t number);
    void RemoveWishgemSlot(int slot);
    bool IsExistSameType(std::uint8_t number) const;
    // The slot under a point of the dialog, by the larger slots' places whatever the set; -1 outside them.
    static int GetChildSlotIdx(int x, int y);
    void SpawnDjinn();

    void OnMove(int x, int y);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnPaint();
    void OnClickExitBtn(gui::CComponent* component);
    void OnClickOKBtn(gui::CComponent* component);
    void OnInputBoxGotFocus();
    void OnInputBoxLostFocus();
    void OnCaptureMouseDown(const CKey& key);

    int GetPlacedCount() const { return m_nPlacedCount; }
    const sAltarSlot& GetSlot(int kind, int slot) const { return m_aAltarSlot[kind][slot]; }
    std::uint8_t GetKind() const;
    bool IsSpawned() const { return m_bSpawned; }
    gui::CInputBox* GetKeyword() const { return m_pInKeyword; }
    gui::CButton* GetOK() const { return m_pBtnOK; }
    gui::CPanel* GetLight(int slot) const { return m_apLight[slot]; }

private:
    void Init();
    void ShowKeywordRow(bool show);
    void PlaceSlots();

    static CAltarGui* m_pInstance;

    gui::CButton* m_pBtnExit = nullptr;
    gui::CButton* m_pBtnOK = nullptr;
    gui::CInputBox* m_pInKeyword = nullptr;
    gui::CPanel* m_pPnlInputBack = nullptr;
    gui::CPanel* m_apLight[kSlots] = {};
    gui::CStaticBox* m_pSttInputText = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    sAltarSlot m_aAltarSlot[kKinds][kSlots];
    int m_nPlacedCount = 0;
    bool m_bSpawned = false;
    bool m_bDestroyPending = false;
    CQelWorldConceptZRX* m_pZRXConcept = nullptr;
};
