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

class CMovilInfoItemGui : public CTouchWindow<CMovilInfoItemGui>, public RWS::CEventHandler, public IVyrTouchItemInfo
{
public:
    static constexpr std::uint32_t kNinguno = 0xFFFFFFFF;
    static constexpr int kNiveles = 3;

    CMovilInfoItemGui();
    ~CMovilInfoItemGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Mostrar(CInfoWindowGui* pInfo, CQelSobItem* pItem);
    void MostrarPerfil(CInfoWindowGui* pInfo, sITEM_PROFILE* pPerfil);
    void MostrarTabla(CInfoWindowGui* pInfo, sITEM_TBLDAT* pTabla);
    void MostrarSinIdentificar(CInfoWindowGui* pInfo);
    void Cerrar();
    void OnCerrar(gui::CComponent* pComponent);
    CQelSobItem* BuscarEquipado(const sITEM_TBLDAT* pTabla, std::uint32_t uiExcluido);
    void Rellenar(int iNivel);
    void Construir();

    // IVyrTouchItemInfo
    bool ShowItemState(IVyrInfoWindow* pWindow, int iState, void* pData) override;
    void CloseItemInfo() override { Cerrar(); }
    void SetItemLimit(int x) override { SetLimiteIzq(x); }

    bool EstaAbierta() const { return m_bAbierta; }
    void SetLimiteIzq(int iLimite) { m_iLimiteIzq = iLimite; }
    int GetModo() const { return m_iModo; }
    std::uint32_t GetEquipado() const { return m_uiEquipado; }
    int GetNivel() const { return m_iNivel; }
    bool GetApilado() const { return m_bApilado; }
    gui::CMDStaticBox* GetCaja(int iNivel) const { return m_apCaja[iNivel]; }
    gui::CMDStaticBox* GetComparacion(int iNivel) const { return m_apComparacion[iNivel]; }
    gui::CComponent* GetPanel() const;
    gui::CPanel* GetIcon() const { return m_pIcono; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }

private:
    void Abrir();
    void CrearComponentes();
    void SoltarTextura();

    bool m_bAbierta = false;
    bool m_bLinked = false;
    int m_iLimiteIzq = 0;
    int m_iModo = 0;
    int m_iNivel = 0;
    bool m_bApilado = false;
    CInfoWindowGui* m_pInfo = nullptr;
    std::uint32_t m_uiSerial = kNinguno;
    sITEM_PROFILE m_sPerfil{};
    sITEM_TBLDAT* m_pTabla = nullptr;
    std::uint32_t m_uiEquipado = kNinguno;
    gui::CTexture* m_pTextura = nullptr;

    gui::CButton* m_pBackground = nullptr;
    gui::CButton* m_pPanel = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CPanel* m_pMarcoIcono = nullptr;
    gui::CPanel* m_pIcono = nullptr;
    gui::CPanel* m_pRanura = nullptr;
    std::array<gui::CMDStaticBox*, kNiveles> m_apCaja{};
    std::array<gui::CMDStaticBox*, kNiveles> m_apComparacion{};
    gui::CButton* m_pClose = nullptr;
    gui::CSlot m_slotFondo, m_slotClose;
};
