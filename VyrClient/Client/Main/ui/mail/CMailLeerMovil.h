// The touch form of the mail read window: large widgets inside the read
// window's own root that mirror, every frame, what the desktop window shows
// (sender, date, text, attachment, which actions are open). Its buttons call
// the read window's own handlers, so every rule of the read window holds.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "gui/core/CSlot.h"

#include <string>
#include <vector>

class CMailSystemReadGui;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CMailLeerMovil : public CMovilRestilo
{
public:
    explicit CMailLeerMovil(CMailSystemReadGui* owner);
    ~CMailLeerMovil() override;

    void Crear();
    void Entrar();
    void Salir();
    void Actualizar(float);
    void Disponer() override;

    void OnCerrar(gui::CComponent*);
    void OnInfo(gui::CComponent*);
    void OnRecibir(gui::CComponent*);
    void OnResponder(gui::CComponent*);
    void OnDevolver(gui::CComponent*);
    void OnBorrar(gui::CComponent*);

    gui::CStaticBox* Titulo() const { return m_pTitle; }
    gui::CStaticBox* Fecha() const { return m_pFecha; }
    gui::CInputBox* Contenido() const { return m_pContenido; }
    gui::CPanel* Icono() const { return m_pIcono; }
    gui::CPanel* FondoContenido() const { return m_pFondoContenido; }
    gui::CStaticBox* Adjunto() const { return m_pAdjunto; }
    gui::CStaticBox* NombreItem(int i) const { return i == 0 ? m_pNombre1 : m_pNombre2; }
    gui::CStaticBox* CantidadItem() const { return m_pCantidad; }
    gui::CStaticBox* KoldaTexto() const { return m_pKolda; }
    gui::CStaticBox* Monto() const { return m_pMonto; }
    gui::CStaticBox* Recibido() const { return m_pRecibido; }
    gui::CButton* Recibir() const { return m_pRecibir; }
    gui::CButton* Responder() const { return m_pResponder; }
    gui::CButton* Devolver() const { return m_pDevolver; }
    gui::CButton* BorrarBoton() const { return m_pBorrar; }
    gui::CButton* InfoBoton() const { return m_pInfo; }
    gui::CButton* CerrarBoton() const { return m_pClose; }

private:
    void Texto(gui::CStaticBox* box, std::wstring& cache, const std::wstring& text);

    CMailSystemReadGui* m_pOwner = nullptr;
    bool m_bDispuesto = false;
    bool m_bConAdjunto = false;
    std::wstring m_strTitulo, m_strContenido, m_strFecha, m_strItem, m_strCantidad, m_strKolda, m_strMonto,
        m_strRecibido;
    gui::CPanel *m_pBackground = nullptr, *m_pFondoContenido = nullptr, *m_pMarco = nullptr, *m_pIcono = nullptr;
    gui::CInputBox* m_pContenido = nullptr;
    gui::CStaticBox *m_pTitle = nullptr, *m_pFecha = nullptr, *m_pAdjunto = nullptr, *m_pNombre1 = nullptr,
                    *m_pNombre2 = nullptr, *m_pCantidad = nullptr, *m_pKolda = nullptr, *m_pMonto = nullptr,
                    *m_pRecibido = nullptr;
    gui::CButton *m_pClose = nullptr, *m_pInfo = nullptr, *m_pRecibir = nullptr, *m_pResponder = nullptr,
                 *m_pDevolver = nullptr, *m_pBorrar = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
