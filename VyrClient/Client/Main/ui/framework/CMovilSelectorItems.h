// The touch picker of one bag item: the eligible items of the avatar's bags
// in pages of 6 x 4 cells, handed by serial to the window that opened it. One
// picker serves every opener for as long as the client runs; each opener sets
// the opening values again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class IMovilElegirItem;

class CMovilSelectorItems : public CTouchWindow<CMovilSelectorItems>
{
public:
    static constexpr int kCells = 24, kColumns = 6;
    static constexpr int kWidth = 640, kHeight = 560;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    static constexpr float kRefresh = 0.4f;
    // A mail attachment or a private-shop sale; any other use is a player trade.
    static constexpr int USE_MAIL_OR_SALE = 1;

    // Instancia makes it on first use (null when it cannot be made, and the opener then does
    // nothing); Destruir takes it out of the GUI manager, and the next use makes a new one.

    CMovilSelectorItems();
    ~CMovilSelectorItems() override;

    void Destroy() override;
    void Update(float fElapsed) override;
    virtual bool Create();

    // Opening in the order every opener keeps: chooser, use, exclusions, title, then shown and refreshed.
    void Abrir(IMovilElegirItem* chooser, int use, std::vector<std::uint32_t> excluded, const wchar_t* titulo);
    // The opener's own window closed: no callback.
    void Cerrar();
    void Refrescar();
    void Ubicar();

    void OnCelda(gui::CComponent* pComponent);
    void OnCerrar(gui::CComponent* pComponent);
    void OnPrev(gui::CComponent* pComponent);
    void OnNext(gui::CComponent* pComponent);

    IMovilElegirItem* m_pElegidor = nullptr;
    int m_iUso = 0;
    bool m_bActivo = false;
    int m_iPagina = 0;
    int m_iPaginas = 1;
    float m_fTiempo = 0.0f;
    std::array<std::uint32_t, kCells> m_auiCelda{};
    std::vector<std::uint32_t> m_vecItems;
    std::vector<std::uint32_t> m_vecExcluidos;

    gui::CPanel* GetBackground() const { return m_pBackground; }
    gui::CButton* GetCell(int i) const { return m_apCell[static_cast<std::size_t>(i)]; }
    gui::CPanel* GetIcon(int i) const { return m_apIcon[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetCount(int i) const { return m_apCount[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }
    gui::CStaticBox* GetPageText() const { return m_pPage; }
    gui::CStaticBox* GetEmpty() const { return m_pEmpty; }
    gui::CButton* GetClose() const { return m_pClose; }
    gui::CButton* GetCancel() const { return m_pCancel; }
    gui::CButton* GetPrev() const { return m_pPrev; }
    gui::CButton* GetNext() const { return m_pNext; }

private:
    void CrearComponentes();
    bool Eligible(std::uint32_t serial) const;

    bool m_bUpdating = false;
    gui::CPanel* m_pBackground = nullptr;
    std::array<gui::CButton*, kCells> m_apCell{};
    std::array<gui::CPanel*, kCells> m_apIcon{};
    std::array<gui::CStaticBox*, kCells> m_apCount{};
    std::array<gui::CSlot, kCells> m_aslotCell;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CStaticBox* m_pEmpty = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pCancel = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CSlot m_slotClose, m_slotCancel, m_slotPrev, m_slotNext;
};
