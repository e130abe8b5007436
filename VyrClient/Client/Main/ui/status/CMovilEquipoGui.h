// The touch equipment and status window in place of the desktop status
// window: the avatar's name, level and experience, its sixteen equipment
// slots round a turntable preview, the selected item with its take-off and
// information buttons, life, ki and fourteen attribute cards.
#pragma once

#include <array>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CTexture.h"

// Combines a touch window with a message handler, so control enters by two routes: GUI handlers
// for clicks, drags and painting, and HandleEvents for messages. The selected index, the drag flag
// with its last x, and the icon surfaces with their presence flags are shared between calls. Grid
// positions and equipment slots are separate numberings, joined by the static table. The widget
// pointers start null and the getters return them untested, so a caller must allow for null before
// the widgets are made.
class CKey;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

class CMovilEquipoGui : public CTouchWindow<CMovilEquipoGui>, public RWS::CEventHandler
{
public:
    // These sizes fix the array bounds below: grid indexes run 0 to 15 and attribute indexes 0 to
    // 13.
    static constexpr int kSlots = 16, kAttributes = 14, kWidth = 1452, kHeight = 696;
    // Each grid position's equipment slot.
    static const int k_aSlots[kSlots];

    CMovilEquipoGui();
    ~CMovilEquipoGui() override;

    bool Create();
    void Destroy() override;
    void UpdateBeforeCamera(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Cerrar();
    void Refrescar();
    void ActualizarSeleccion();

    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickRanura(gui::CComponent* pComponent);
    void OnClickQuitar(gui::CComponent* pComponent);
    void OnClickInfo(gui::CComponent* pComponent);
    void OnAvatarDown(const CKey& key);
    void OnAvatarUp(const CKey& key);
    void OnAvatarMove(int iFlags, int iX, int iY);
    void OnAvatarLeave(gui::CComponent* pComponent);
    void OnPaintIconos();

    // Starts at -1, which is no valid grid index, so test the result before passing it to GetSlot
    // or HasIcon.
    int GetSelection() const { return m_iSeleccion; }
    // The index is not range-checked; i must be 0 to 15.
    bool HasIcon(int i) const { return m_abIcon[i]; }
    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CStaticBox* GetLevel() const { return m_pLevel; }
    gui::CStaticBox* GetExpText() const { return m_pExpText; }
    gui::CPanel* GetExpBar() const { return m_pExpBar; }
    gui::CPanel* GetLifeBar() const { return m_pLifeBar; }
    gui::CStaticBox* GetLifeValue() const { return m_pLifeValue; }
    gui::CStaticBox* GetItemName() const { return m_pItemName; }
    gui::CStaticBox* GetItemDetail() const { return m_pItemDetail; }
    // Indexes the attribute cards, not the grid: i must be 0 to 13, so a slot index of 14 or 15
    // would overrun the array.
    gui::CStaticBox* GetCurrentValue(int i) const { return m_apValue[i]; }
    gui::CButton* GetSlot(int i) const { return m_apSlot[i]; }
    gui::CButton* GetRemove() const { return m_pRemove; }
    gui::CButton* GetInfo() const { return m_pInfo; }

private:
    void Crear();
    void Colocar(int iWidth, int iHeight);
    // Makes the window's parts again at another scale.
    void Redo(float fScale);
    void CloseInfo();
    void RemoveFromBeforeCamera();

    int m_iSeleccion = -1;
    bool m_bDragging = false;
    int m_iLastX = 0;
    bool m_bBeforeCamera = false;
    bool m_bLinked = false;
    std::array<CSurfaceGui, kSlots> m_asurIcon;
    // Value-initialised to false, so no position counts as having an icon until one is flagged;
    // keep it in step with m_asurIcon at the same index.
    std::array<bool, kSlots> m_abIcon{};
    CSurfaceGui m_surView;
    gui::CTexture m_texView;

    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CPanel* m_pExpBar = nullptr;
    gui::CStaticBox* m_pExpText = nullptr;
    gui::CPanel* m_pTurntable = nullptr;
    std::array<gui::CButton*, kSlots> m_apSlot{};
    gui::CPanel* m_pIcons = nullptr;
    gui::CPanel* m_pFrame = nullptr;
    std::array<gui::CStaticBox*, kSlots> m_apSlotName{};
    gui::CStaticBox* m_pItemName = nullptr;
    gui::CStaticBox* m_pItemDetail = nullptr;
    gui::CButton* m_pRemove = nullptr;
    gui::CButton* m_pInfo = nullptr;
    gui::CPanel* m_pLifeBar = nullptr;
    gui::CStaticBox* m_pLifeValue = nullptr;
    gui::CPanel* m_pKiBar = nullptr;
    gui::CStaticBox* m_pKiValue = nullptr;
    std::array<gui::CStaticBox*, kAttributes> m_apValue{};

    gui::CSlot m_slotClose, m_slotRemove, m_slotInfo, m_slotPaint;
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotLeave;
    // One connection for each grid button, using the same index as m_apSlot.
    std::array<gui::CSlot, kSlots> m_aslotSlotClicked;
    float m_fEscala = 1.0f;
};
