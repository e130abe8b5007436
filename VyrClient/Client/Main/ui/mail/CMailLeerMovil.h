// The touch form of the mail read window: large widgets inside the read
// window's own root that mirror, every frame, what the desktop window shows
// (sender, date, text, attachment, which actions are open). Its buttons call
// the read window's own handlers, so every rule of the read window holds.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "gui/core/CSlot.h"

#include <string>
#include <vector>

// Declares a view tied to one owner window, given at construction, that takes its button clicks
// through handlers of its own and lends its widgets out through const getters. The widget pointers
// start out null, so a getter called before the widgets exist returns null and its caller has to
// allow for that. The wide strings beside them remember texts between calls, which lets
// SetTextIfChanged compare a new text with the last one.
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

    gui::CStaticBox* Title() const { return m_pTitle; }
    gui::CStaticBox* Date() const { return m_pDate; }
    gui::CInputBox* Content() const { return m_pContent; }
    gui::CPanel* Icon() const { return m_pIcon; }
    gui::CPanel* ContentBackground() const { return m_pContentBackground; }
    gui::CStaticBox* Attachment() const { return m_pAttachment; }
    // There is no range check: 0 gives m_pName1 and any other index, be it 1, 2 or -1, gives
    // m_pName2.
    gui::CStaticBox* NombreItem(int i) const { return i == 0 ? m_pName1 : m_pName2; }
    gui::CStaticBox* ItemCount() const { return m_pQuantity; }
    gui::CStaticBox* KoldaText() const { return m_pKolda; }
    gui::CStaticBox* Amount() const { return m_pAmount; }
    gui::CStaticBox* ReceivedText() const { return m_pReceived; }
    gui::CButton* ReceiveButton() const { return m_pReceive; }
    gui::CButton* Responder() const { return m_pResponder; }
    gui::CButton* ReturnButton() const { return m_pReturn; }
    gui::CButton* DeleteButton() const { return m_pDelete; }
    gui::CButton* InfoButton() const { return m_pInfo; }
    gui::CButton* CloseButton() const { return m_pClose; }

private:
    // The cache comes in by non-const reference, so a box has to be passed with the same string
    // each time; with another box's string the comparison would be against the wrong text.
    void SetTextIfChanged(gui::CStaticBox* box, std::wstring& cache, const std::wstring& text);

    CMailSystemReadGui* m_pOwner = nullptr;
    bool m_bLaidOut = false;
    bool m_bWithAttachment = false;
    std::wstring m_strTitle, m_strContent, m_strDate, m_strItem, m_strCount, m_strKolda, m_strAmount,
        m_strReceived;
    gui::CPanel *m_pBackground = nullptr, *m_pContentBackground = nullptr, *m_pFrame = nullptr, *m_pIcon = nullptr;
    gui::CInputBox* m_pContent = nullptr;
    gui::CStaticBox *m_pTitle = nullptr, *m_pDate = nullptr, *m_pAttachment = nullptr, *m_pName1 = nullptr,
                    *m_pName2 = nullptr, *m_pQuantity = nullptr, *m_pKolda = nullptr, *m_pAmount = nullptr,
                    *m_pReceived = nullptr;
    gui::CButton *m_pClose = nullptr, *m_pInfo = nullptr, *m_pReceive = nullptr, *m_pResponder = nullptr,
                 *m_pReturn = nullptr, *m_pDelete = nullptr;
    // Declared last, so it is the first member destroyed once the destructor's body has run.
    std::vector<gui::CSlot> m_vecSlots;
};
