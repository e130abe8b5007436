// The touch panel of the quest proposal and reward windows: it hides the
// desktop form and builds its own widgets, through which the window then
// writes its texts and takes its clicks, and packs the rewards into cards of
// up to four a row with their names.
#pragma once

#include <array>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

class CQuestMovil
{
public:
    static constexpr int kSlots = 8;
    static constexpr int kCardFrame = 84;

    CQuestMovil() = default;
    ~CQuestMovil();
    CQuestMovil(const CQuestMovil&) = delete;
    CQuestMovil& operator=(const CQuestMovil&) = delete;

    // proposal: with the conversation and aim tabs.
    void Crear(gui::CComponent* root, bool proposal, const wchar_t* mainCaption, const wchar_t* secondCaption);
    void Disponer(const sREWARD_INFO* selectable, const sREWARD_INFO* basic, unsigned int exp, unsigned int money,
                  bool countWanted);
    void PonerNombres(const sREWARD_INFO* slots);
    void AjustarCantidades(gui::CStaticBox* const* numbers, const sREWARD_INFO* slots);
    void PintarFondo(const CRectangle& screen, const sREWARD_INFO* slots);

    static std::wstring NombreRecompensa(const sREWARD_INFO& reward);
    static void AjustarNombre(gui::CStaticBox* box, const std::wstring& text);
    static std::wstring Recortar(gui::CStaticBox* box, const std::wstring& text, int width);
    // Lays the shown cards of slots first..first+3 side by side; the next row's y.
    int ColocarFila(int first, int x, int y);
    static gui::CStaticBox* Caja(gui::CComponent* parent, int fontSize, unsigned int colour, unsigned int style);
    static gui::CButton* Boton(gui::CComponent* parent, const wchar_t* text, const char* normal, const char* pressed,
                               int width, int height, int fontSize, int r, int g, int b, bool accent);

    void OnArriba(gui::CComponent* component);
    void OnAbajo(gui::CComponent* component);
    void OnTabHist(gui::CComponent* component);
    void OnTabObj(gui::CComponent* component);

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pQuest = nullptr;
    gui::CStaticBox* m_pGrade = nullptr;
    gui::CHtmlBox* m_pConversation = nullptr;
    gui::CHtmlBox* m_pObjective = nullptr;
    gui::CButton* m_pMainButton = nullptr;
    gui::CButton* m_pSecond = nullptr;
    gui::CButton* m_pTabHist = nullptr;
    gui::CButton* m_pTabObj = nullptr;
    gui::CButton* m_pUp = nullptr;
    gui::CButton* m_pDown = nullptr;
    gui::CStaticBox* m_pBasic = nullptr;
    gui::CStaticBox* m_pSelection = nullptr;
    gui::CStaticBox* m_pExpText = nullptr;
    gui::CStaticBox* m_pExpAmount = nullptr;
    gui::CStaticBox* m_pMoneyText = nullptr;
    gui::CStaticBox* m_pMoneyAmount = nullptr;
    gui::CStaticBox* m_pCountText = nullptr;
    gui::CStaticBox* m_pCount = nullptr;
    std::array<gui::CStaticBox*, kSlots> m_apName{};
    std::array<CRectangle, kSlots> m_artRewardSlot{};
    std::array<bool, kSlots> m_abShown{};
    int m_iAncho = 0;
    int m_iAlto = 0;
    int m_iTab = 0;
    CSurfaceGui m_surPanel;
    CSurfaceGui m_surText;
    CSurfaceGui m_surSlot;
    CSurfaceGui m_surSlotOn;
    int m_iTextTop = 0;
    int m_iTextHeight = 0;
    int m_iTextWidth = 0;
    bool m_bProposal = false;

private:
    // The page the scroll buttons move.
    gui::CHtmlBox* Page() const;
    void ShowTab(int tab);

    gui::CSlot m_slotUp, m_slotDown, m_slotTabHist, m_slotTabObj;
};
