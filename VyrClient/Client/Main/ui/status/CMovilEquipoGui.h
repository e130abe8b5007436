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
    static constexpr int kRanuras = 16, kAtributos = 14, kWidth = 1452, kHeight = 696;
    // Each grid position's equipment slot.
    static const int k_aSlots[kRanuras];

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

    int GetSeleccion() const { return m_iSeleccion; }
    bool TieneIcono(int i) const { return m_abIcono[i]; }
    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CStaticBox* GetNivel() const { return m_pNivel; }
    gui::CStaticBox* GetExpTexto() const { return m_pExpTexto; }
    gui::CPanel* GetExpBarra() const { return m_pExpBarra; }
    gui::CPanel* GetVidaBarra() const { return m_pVidaBarra; }
    gui::CStaticBox* GetVidaValor() const { return m_pVidaValor; }
    gui::CStaticBox* GetItemNombre() const { return m_pItemNombre; }
    gui::CStaticBox* GetItemDetalle() const { return m_pItemDetalle; }
    gui::CStaticBox* GetValor(int i) const { return m_apValor[i]; }
    gui::CButton* GetRanura(int i) const { return m_apRanura[i]; }
    gui::CButton* GetQuitar() const { return m_pQuitar; }
    gui::CButton* GetInfo() const { return m_pInfo; }

private:
    void Crear();
    void Colocar(int iAncho, int iAlto);
    // Makes the window's parts again at another scale.
    void Rehacer(float fEscala);
    void CerrarInfo();
    void QuitarDeAntesDeCamara();

    int m_iSeleccion = -1;
    bool m_bArrastrando = false;
    int m_iUltimoX = 0;
    bool m_bAntesDeCamara = false;
    bool m_bLinked = false;
    std::array<CSurfaceGui, kRanuras> m_asurIcono;
    std::array<bool, kRanuras> m_abIcono{};
    CSurfaceGui m_surVista;
    gui::CTexture m_texVista;

    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pNivel = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CPanel* m_pExpBarra = nullptr;
    gui::CStaticBox* m_pExpTexto = nullptr;
    gui::CPanel* m_pGiradiscos = nullptr;
    std::array<gui::CButton*, kRanuras> m_apRanura{};
    gui::CPanel* m_pIconos = nullptr;
    gui::CPanel* m_pMarco = nullptr;
    std::array<gui::CStaticBox*, kRanuras> m_apRanuraNombre{};
    gui::CStaticBox* m_pItemNombre = nullptr;
    gui::CStaticBox* m_pItemDetalle = nullptr;
    gui::CButton* m_pQuitar = nullptr;
    gui::CButton* m_pInfo = nullptr;
    gui::CPanel* m_pVidaBarra = nullptr;
    gui::CStaticBox* m_pVidaValor = nullptr;
    gui::CPanel* m_pKiBarra = nullptr;
    gui::CStaticBox* m_pKiValor = nullptr;
    std::array<gui::CStaticBox*, kAtributos> m_apValor{};

    gui::CSlot m_slotClose, m_slotQuitar, m_slotInfo, m_slotPaint;
    gui::CSlot m_slotDown, m_slotUp, m_slotMove, m_slotLeave;
    std::array<gui::CSlot, kRanuras> m_aslotRanura;
    float m_fEscala = 1.0f;
};
