// The point shop (dialog 113): four tabs of goods from the merchant table,
// bought with ZinTor points. The server opens and ends the shop; the dialog
// sends one buy request per purchase and the end request when the player
// closes it. Its only face is the touch layout built over the script's root;
// its own texts are Spanish, as the other touch layouts'.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct sITEM_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CZinTorShopGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ZINTOR_SHOP;
    static constexpr int kTabs = 4;
    static constexpr int kEntryTabs = 6;
    static constexpr int kPositions = 36;
    static constexpr int kCells = 15;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint32_t kFirstMerchant = 1001;

    struct ShopItem {
        std::uint32_t uiIndex = kNone;
        std::wstring wstrName;
        std::uint32_t uiPoint = 0;
        sITEM_TBLDAT* pItemData = nullptr;
    };

    explicit CZinTorShopGui(const char* name);
    ~CZinTorShopGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OpenShop();
    void CloseShop();
    void ClearShop();
    // The purchase of count pieces at a tab's position; nothing beyond the balance.
    void Purchase(int tab, int pos, int count);

    void ClickedCloseButton(gui::CComponent* = nullptr);
    void ClickedNetStoreButton(gui::CComponent* = nullptr);

    // The touch layout.
    void MovilCrear();
    void MovilUbicar();
    void MovilRefrescar();
    void MovilReunir();
    void MovilLimpiar();
    void MovilLiberarTex();
    void MovilOnTab(gui::CComponent* button);
    void MovilOnCelda(gui::CComponent* button);
    void MovilOnPrev(gui::CComponent* = nullptr);
    void MovilOnNext(gui::CComponent* = nullptr);
    void MovilOnMenos(gui::CComponent* = nullptr);
    void MovilOnMas(gui::CComponent* = nullptr);
    void MovilOnMax(gui::CComponent* = nullptr);
    void MovilOnComprar(gui::CComponent* = nullptr);
    // The chosen count of the chosen good goes into the cart, which opens beside the shop.
    void MovilOnCarrito(gui::CComponent* = nullptr);

    // What the shop holds and shows, for tests.
    const ShopItem& GetGoods(int tab, int pos) const { return m_aShopItem[tab][pos]; }
    bool IsTabPresent(int tab) const { return m_abTab[tab] != 0; }
    int GetMvTab() const { return m_iMvTab; }
    int GetMvPagina() const { return m_iMvPagina; }
    int GetMvPaginas() const { return m_iMvPaginas; }
    int GetMvSeleccion() const { return m_iMvSelPos; }
    int GetMvCantidad() const { return m_iMvCantidad; }
    const std::vector<int>& GetMvMostrados() const { return m_vecMvMostrados; }
    gui::CButton* GetMvCelda(int c) const { return m_apMvCelda[c]; }
    gui::CButton* GetMvComprar() const { return m_pMvComprar; }
    gui::CButton* GetMvCarrito() const { return m_pMvCarrito; }
    gui::CButton* GetMvCerrar() const { return m_pMvCerrar; }

private:
    struct sMvCeldaVista {
        gui::CPanel* pIcon = nullptr;
        gui::CStaticBox* pPrice = nullptr;
    };

    std::array<std::uint32_t, kTabs> m_auiMerchant{};
    std::array<std::uint8_t, kTabs> m_abTab{};
    std::array<std::wstring, kTabs> m_awstrTab;
    std::array<std::array<ShopItem, kPositions>, kEntryTabs> m_aShopItem{};

    int m_iMvTab = -1;
    int m_iMvPagina = 0;
    int m_iMvPaginas = 1;
    int m_iMvSel = -1;
    int m_iMvSelPos = -1;
    int m_iMvCantidad = 1;
    int m_bMvRefrescar = 0;
    std::vector<int> m_vecMvMostrados;
    std::array<int, kCells> m_aiMvCeldaEntrada{};
    int m_iMvIzquierda = 0;
    std::array<gui::CTexture*, kCells + 1> m_apMvTex{};

    gui::CComponent* m_pDlgMain = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    bool m_bTouchCreated = false;

    gui::CPanel* m_pMvFondo = nullptr;
    std::array<gui::CButton*, kTabs> m_apMvTab{};
    gui::CPanel* m_pMvTabMarca = nullptr;
    std::array<gui::CStaticBox*, kTabs> m_apMvTabLabel{};
    std::array<gui::CButton*, kCells> m_apMvCelda{};
    gui::CPanel* m_pMvCeldaMarca = nullptr;
    std::array<sMvCeldaVista, kCells> m_aMvCeldaVista{};
    gui::CStaticBox* m_pMvVacio = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pMoneyName = nullptr;
    gui::CStaticBox* m_pMoneyValue = nullptr;
    gui::CStaticBox* m_pPageLabel = nullptr;
    gui::CPanel* m_pMvIcono = nullptr;
    gui::CStaticBox* m_pMvNombre1 = nullptr;
    gui::CStaticBox* m_pMvNombre2 = nullptr;
    gui::CStaticBox* m_pMvPrecio = nullptr;
    gui::CStaticBox* m_pMvCantidadLabel = nullptr;
    gui::CStaticBox* m_pMvTotal = nullptr;
    gui::CStaticBox* m_pMvPista = nullptr;
    gui::CButton* m_pMvCerrar = nullptr;
    gui::CButton* m_pMvPrev = nullptr;
    gui::CButton* m_pMvNext = nullptr;
    gui::CButton* m_pMvMenos = nullptr;
    gui::CButton* m_pMvMas = nullptr;
    gui::CButton* m_pMvMax = nullptr;
    gui::CButton* m_pMvComprar = nullptr;
    gui::CButton* m_pMvTienda = nullptr;
    gui::CButton* m_pMvCarrito = nullptr;
};
