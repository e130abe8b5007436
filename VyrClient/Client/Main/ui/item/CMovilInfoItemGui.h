// The touch item information: one item's full description in a large panel,
// its icon, and beside or under it the worn item it would replace. The text
// is written by the information window's own item pages into this window's
// boxes, at the largest of three font sizes that fits the screen.
#pragma once

#include <array>
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CMDStaticBox;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui
class CInfoWindowGui;
class CQelSobItem;
struct sITEM_TBLDAT;

// Window, event listener and the manager's touch item view in one. An opener stores the source of
// the item and m_iMode; Construir then picks the layout and has Rellenar write the text.
class CMovilInfoItemGui : public CTouchWindow<CMovilInfoItemGui>, public RWS::CEventHandler, public IVyrTouchItemInfo
{
public:
    // Stands for "no item" in both serials; lookups with it return null.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    // Sizes both box arrays and must equal the rows of the font table.
    static constexpr int kLevels = 3;

    CMovilInfoItemGui();
    ~CMovilInfoItemGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Mostrar(CInfoWindowGui* pInfo, CQelSobItem* pItem);
    void MostrarPerfil(CInfoWindowGui* pInfo, sITEM_PROFILE* pProfile);
    void MostrarTabla(CInfoWindowGui* pInfo, sITEM_TBLDAT* pTable);
    void MostrarSinIdentificar(CInfoWindowGui* pInfo);
    void Cerrar();
    void OnCerrar(gui::CComponent* pComponent);
    CQelSobItem* BuscarEquipado(const sITEM_TBLDAT* pTable, std::uint32_t uiExcluded);
    void Rellenar(int iLevel);
    void Construir();

    // IVyrTouchItemInfo
    bool ShowItemState(IVyrInfoWindow* pWindow, int iState, void* pData) override;
    void CloseItemInfo() override { Cerrar(); }
    void SetItemLimit(int x) override { SetLeftLimit(x); }

    bool EstaAbierta() const { return m_bOpen; }
    // Just stores the value, which takes effect at the next Construir. Zero or less means the
    // whole screen width.
    void SetLeftLimit(int iLimit) { m_iLeftLimit = iLimit; }
    int GetMode() const { return m_iMode; }
    std::uint32_t GetEquipped() const { return m_uiEquipped; }
    int GetLevel() const { return m_iLevel; }
    bool GetStacked() const { return m_bStacked; }
    // iLevel must be 0 to 2, as it is not checked; the box is null before Create.
    gui::CMDStaticBox* GetBox(int iLevel) const { return m_apBox[iLevel]; }
    gui::CMDStaticBox* GetComparison(int iLevel) const { return m_apComparison[iLevel]; }
    gui::CComponent* GetPanel() const;
    gui::CPanel* GetIcon() const { return m_pIcon; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }

private:
    void Abrir();
    void CrearComponentes();
    void ReleaseTexture();

    bool m_bOpen = false;
    bool m_bLinked = false;
    int m_iLeftLimit = 0;
    // 0 closed, 1 live item by serial, 2 copied profile, 3 table record, 4 unidentified. It
    // decides which of the fields below holds the item.
    int m_iMode = 0;
    // Level and stacking describe the last layout and keep their values after closing.
    int m_iLevel = 0;
    bool m_bStacked = false;
    // Not owned. It writes the text pages, and Cerrar leaves it set.
    CInfoWindowGui* m_pInfo = nullptr;
    std::uint32_t m_uiSerial = kNone;
    sITEM_PROFILE m_sProfile{};
    // Borrowed from the caller of MostrarTabla.
    sITEM_TBLDAT* m_pTable = nullptr;
    std::uint32_t m_uiEquipped = kNone;
    // Owned: set when the icon comes from a table record, null when it is a live item's image.
    gui::CTexture* m_pIconTexture = nullptr;

    gui::CButton* m_pBackground = nullptr;
    gui::CButton* m_pPanel = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CPanel* m_pIconFrame = nullptr;
    gui::CPanel* m_pIcon = nullptr;
    gui::CPanel* m_pSlot = nullptr;
    // One box per font level; Construir shows at most one of each array.
    std::array<gui::CMDStaticBox*, kLevels> m_apBox{};
    std::array<gui::CMDStaticBox*, kLevels> m_apComparison{};
    gui::CButton* m_pClose = nullptr;
    gui::CSlot m_slotBackground, m_slotClose;
};
