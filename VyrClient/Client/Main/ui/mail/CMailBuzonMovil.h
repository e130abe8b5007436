// The touch form of the mail window: it restyles the desktop window in place
// and drives its functions and state. Two pages by two tabs: "Buzón", six
// mail cards a page with read, lock, check, delete, reload and away, and
// "Escribir", a new mail with its item picked in the touch item picker. The
// desktop window keeps the mail logic, its requests and the replies.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Declares one class that joins a raw pointer to the desktop window, six parallel rows of card
// widgets and the single widgets of the writing page. A row index picks the same mail in the
// profile copies, the filled flags and the button and text arrays. Taps arrive in the On...
// handlers, while Actualizar takes the elapsed time and has a private counterpart for each of the
// two pages. The Previo members hold earlier values for comparison, and the const accessors hand
// out state and widgets.
class CMailSystemGui;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

namespace MailMovilW {
// Line breaks as spaces; past `most` characters, the first `most` and "...".
std::wstring Linea(const std::wstring& text, std::size_t most);
// The preview of a mail: its reply or return wording, else its own text.
std::wstring TextoCorreo(const sMAIL_PROFILE& mail);
} // namespace MailMovilW

class CMailBuzonMovil : public CMovilRestilo, public IMovilElegirItem
{
public:
    // Sizes the per-row arrays below, so cards, locks, checks, texts and mail copies grow or
    // shrink together. Valid rows are 0 to 5.
    static constexpr int kRows = 6;
    // Starting value of the numeric Previo members. A length or an amount of 0 is a real value, so
    // a cache that began at 0 could not be told from one that had already seen it.
    static constexpr std::uint32_t kNothing = 0xFFFFFFFF;
    static constexpr float kRefresh = 0.3f;

    explicit CMailBuzonMovil(CMailSystemGui* mailGui);
    ~CMailBuzonMovil() override;

    void Crear();
    // The desktop window's switch: opening enters, closing leaves.
    void Abrir();
    void Cerrar();
    void Actualizar(float dt);
    void Disponer() override;
    // Receives only the item's serial, so no item pointer has to stay valid while the picker is
    // open.
    void ItemElegido(std::uint32_t serial) override;

    // The six cards share one handler, as do the six locks and the six checks. The component
    // passed in is the only thing that tells which row was tapped.
    void OnCard(gui::CComponent* pComponent);
    void OnLock(gui::CComponent* pComponent);
    void OnCheck(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent*);
    void OnNext(gui::CComponent*);
    void OnReload(gui::CComponent*);
    void OnAusente(gui::CComponent*);
    void OnBorrar(gui::CComponent*);
    void OnTabBuzon(gui::CComponent*);
    void OnTabEscribir(gui::CComponent*);
    void OnCerrar(gui::CComponent*);
    // The writing page.
    void OnGotFocus();
    void OnLostFocus();
    void OnElegir(gui::CComponent*);
    void OnQuitarItem(gui::CComponent*);
    void OnSinKolda(gui::CComponent*);
    void OnEnviarKolda(gui::CComponent*);
    void OnCobrarKolda(gui::CComponent*);
    void OnCantidad(gui::CComponent*);
    void OnDiasMenos(gui::CComponent*);
    void OnDiasMas(gui::CComponent*);
    void OnEnviar(gui::CComponent*);
    void OnLimpiar(gui::CComponent*);

    int Page() const { return m_iPagina; }
    int PageCount() const { return m_iPaginas; }
    // Returns the live list, not a copy. Take a copy before looping over it if the loop can mark
    // or unmark mails.
    const std::vector<std::uint32_t>& Marked() const { return m_vecMarcados; }
    // The index must be 0 to kRows - 1 here and in the other row accessors. Nothing checks it, and
    // the cast would turn -1 into a huge index.
    bool RowFilled(int i) const { return m_abFila[static_cast<std::size_t>(i)]; }
    // The profile is value-initialised until a mail is stored in it, so ask RowFilled before
    // relying on its contents.
    const sMAIL_PROFILE& Mail(int i) const { return m_aCorreo[static_cast<std::size_t>(i)]; }
    gui::CButton* Card(int i) const { return m_apCard[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Sender(int i) const { return m_apSender[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Preview(int i) const { return m_apPreview[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Estado(int i) const { return m_apState[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* Subtracts(int i) const { return m_apSubtracts[static_cast<std::size_t>(i)]; }
    gui::CButton* Lock(int i) const { return m_apLock[static_cast<std::size_t>(i)]; }
    gui::CButton* CheckButton(int i) const { return m_apCheck[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* EmptyText() const { return m_pEmpty; }
    gui::CStaticBox* PageText() const { return m_pPageText; }
    gui::CButton* Prev() const { return m_pPrev; }
    gui::CButton* Next() const { return m_pNext; }
    gui::CButton* Reload() const { return m_pReload; }
    gui::CButton* AwayButton() const { return m_pAway; }
    gui::CButton* DeleteButton() const { return m_pDelete; }
    gui::CButton* MailboxTab() const { return m_pMailboxTab; }
    gui::CButton* WriteTab() const { return m_pWriteTab; }
    gui::CButton* CloseButton() const { return m_pClose; }
    gui::CPanel* Background() const { return m_pBackground; }
    gui::CInputBox* Recipient() const { return m_pRecipient; }
    gui::CInputBox* Body() const { return m_pBody; }
    gui::CStaticBox* LengthText() const { return m_pLength; }
    gui::CPanel* ItemIcon() const { return m_pItemIcon; }
    // 0 gives the first line of the item name; any other index gives the second.
    gui::CStaticBox* NombreItem(int i) const { return i == 0 ? m_pName1 : m_pName2; }
    gui::CStaticBox* ItemCount() const { return m_pItemCount; }
    gui::CStaticBox* Amount() const { return m_pAmount; }
    gui::CStaticBox* DaysText() const { return m_pDays; }
    gui::CStaticBox* Cost() const { return m_pCost; }
    gui::CButton* ChooseButton() const { return m_pChoose; }
    gui::CButton* Quitar() const { return m_pRemove; }
    gui::CButton* SinKolda() const { return m_pSinKolda; }
    gui::CButton* SendKolda() const { return m_pSendKolda; }
    gui::CButton* ChargeKolda() const { return m_pChargeKolda; }
    gui::CButton* QuantityButton() const { return m_pQuantity; }
    gui::CButton* FewerDays() const { return m_pFewerDays; }
    gui::CButton* MoreDays() const { return m_pMoreDays; }
    gui::CButton* SendButton() const { return m_pSend; }
    gui::CButton* ClearButton() const { return m_pClear; }

private:
    bool Writing() const;
    void ActualizarBuzon(float dt);
    void ActualizarEscribir();
    void RefrescarBuzon();
    // Takes the button array as an argument so that one search can serve cards, locks and checks.
    int RowOf(gui::CComponent* pComponent, const std::array<gui::CButton*, kRows>& buttons) const;
    void ClearInputs();
    std::uint32_t MailboxSerial() const;
    // Hands back the caller's own widget type, so creation and assignment to a typed member fit in
    // one expression. Only the declaration is here: the definition must be visible wherever it is
    // used.
    template <class W>
    W* AddToPage(W* widget, std::vector<gui::CComponent*>* page);

    // A plain pointer, which does not keep the desktop window alive.
    CMailSystemGui* m_pMailGui = nullptr;
    bool m_bEscribirPrevio = false;
    bool m_bIniciado = false;
    // Pages count from 0 while the total starts at 1, so an empty mailbox still has a page to
    // show. At six cards a page, 13 mails need 3 pages, numbered 0 to 2.
    int m_iPagina = 0;
    int m_iPaginas = 1;
    unsigned int m_uiCorreos = 0;
    float m_fTiempo = 0.0f;
    bool m_bRefrescar = true;
    bool m_bEnviado = false;
    // These are all unsigned, even the ones with an m_i prefix, so that they can hold kNothing.
    std::uint32_t m_uiDiasPrevio = kNothing, m_uiCostoPrevio = kNothing, m_iLargoPrevio = kNothing, m_iModoKoldaPrevio = kNothing,
                  m_iCantidadPrevia = kNothing, m_uiMontoPrevio = kNothing;
    // A byte cannot hold kNothing, so the separate flag below tells whether this value means
    // anything yet.
    std::uint8_t m_byAusentePrevio = 0;
    bool m_bAusenteValido = false;
    std::wstring m_strObjetoPrevio;
    std::vector<std::uint32_t> m_vecMarcados;
    std::vector<gui::CComponent*> m_vecBuzon, m_vecEscribir;
    // Whole profiles are held by value, so a card's data does not hang on a pointer into another
    // list.
    std::array<sMAIL_PROFILE, kRows> m_aCorreo{};
    std::array<bool, kRows> m_abFila{};

    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kRows> m_apCard{}, m_apLock{}, m_apCheck{};
    std::array<gui::CStaticBox*, kRows> m_apSender{}, m_apPreview{}, m_apState{}, m_apSubtracts{};
    gui::CStaticBox* m_pEmpty = nullptr;
    gui::CStaticBox* m_pPageText = nullptr;
    gui::CButton *m_pPrev = nullptr, *m_pNext = nullptr, *m_pReload = nullptr, *m_pAway = nullptr,
                 *m_pDelete = nullptr;
    // The writing page.
    gui::CPanel *m_pRecipientBackground = nullptr, *m_pBodyBackground = nullptr, *m_pAttachments = nullptr, *m_pFrame = nullptr,
                *m_pItemIcon = nullptr;
    gui::CInputBox *m_pRecipient = nullptr, *m_pBody = nullptr;
    gui::CStaticBox *m_pToLabel = nullptr, *m_pMessage = nullptr, *m_pLength = nullptr, *m_pAttachmentsTitle = nullptr,
                    *m_pName1 = nullptr, *m_pName2 = nullptr, *m_pItemCount = nullptr, *m_pKolda = nullptr,
                    *m_pAmount = nullptr, *m_pDays = nullptr, *m_pCost = nullptr;
    gui::CButton *m_pChoose = nullptr, *m_pRemove = nullptr, *m_pSinKolda = nullptr, *m_pSendKolda = nullptr,
                 *m_pChargeKolda = nullptr, *m_pQuantity = nullptr, *m_pFewerDays = nullptr, *m_pMoreDays = nullptr,
                 *m_pSend = nullptr, *m_pClear = nullptr;
    // The frame.
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton *m_pMailboxTab = nullptr, *m_pWriteTab = nullptr, *m_pClose = nullptr;
    // Declared last and therefore destroyed first, while the widget pointers and the rest of the
    // object still exist.
    std::vector<gui::CSlot> m_vecSlots;
};
