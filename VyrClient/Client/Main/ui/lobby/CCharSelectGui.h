// The lobby dialog "CharSelect": the farm's characters as touch cards, the
// selected one's box, and Play, Delete or Recover, and Log-out.
#pragma once

#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterScreen.h"

#include <cstdint>
#include <string>

#include "gui/core/CSlot.h"

namespace gui {
// Declares a lobby screen that keeps two numberings apart: card rows on the display and character
// indexes in the lobby, joined by m_abyIndiceMovil. Create builds the widgets, RefrescarMovil
// fills the rows and LocateMovil places them, while the private helpers find the lobby and make
// the first selection. The getters hand out the widgets without giving up ownership, and Destroy
// deletes them.
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui
class CLobby;
class CAccountGui;
class CCharacterInfoGui;
class CCharSelecterGui;
class CChannelSelectGui;

class CCharSelectGui : public CLobbyCharacterScreen
{
public:
    static constexpr int kCards = 8;
    // Stored in m_abyIndiceMovil in place of a lobby index. It cannot collide with a real one, as
    // card indexes stay below kCards.
    static constexpr std::uint8_t kCreateCard = 255;

    explicit CCharSelectGui(const char* name);
    ~CCharSelectGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SwitchDialog(bool open);
    std::uint8_t GetSelectedChannelIndex() const;
    static void SalirAlLogin();
    // Lenient UTF-8 to at most 16 wide characters.
    static std::wstring MultiByteToWideChar(const char* text);

    void OnClickedGameStartButton(gui::CComponent* component);
    void OnClickedExitButton(gui::CComponent* component);
    void OnClickTarjetaMovil(gui::CComponent* component);
    void OnClickBorrarMovil(gui::CComponent* component);

    void CrearMovil();
    void LocateComponent(int width, int height);
    void LocateMovil(int width, int height);
    void RefrescarMovil();

    // The index is not checked, so it must lie in 0 to kCards - 1. The result is null before
    // Create and after Destroy.
    gui::CButton* GetCard(int i) const { return m_apTarjetaMovil[i]; }
    gui::CStaticBox* GetCardName(int i) const { return m_apNombreMovil[i]; }
    gui::CStaticBox* GetCardLine(int i) const { return m_apLineaMovil[i]; }
    // Includes the create card, so it can be one more than the number of characters shown.
    int GetCardCount() const { return m_nTarjetasMovil; }
    // A card row, not a lobby index; -1 when nothing is selected.
    int GetSelectedCard() const { return m_nSeleccionMovil; }
    gui::CPanel* GetHighlight() const { return m_pMarcoMovil; }
    gui::CStaticBox* GetInfoName() const { return m_pInfoNombreMovil; }
    gui::CStaticBox* GetInfoLine() const { return m_pInfoLineaMovil; }
    gui::CButton* GetPlayButton() const { return m_pJugarMovil; }
    gui::CButton* GetDeleteButton() const { return m_pBorrarMovil; }
    gui::CButton* GetLogOutButton() const { return m_pSalirMovil; }
    CChannelSelectGui* GetChannelSelect() const { return m_pChannelSelectGui; }
    CCharacterInfoGui* GetCharInfo() const { return m_pCharInfoGui; }
    CCharSelecterGui* GetSlotList() const { return m_pCharSelecterGui; }

private:
    void ChooseInitialSelection();
    void HideDesktopPanels();
    static CLobby* SelectedLobby();

    gui::CSlot m_slotGameStart, m_slotExit;
    // After CrearMovil these two point to the same objects as m_pJugarMovil and m_pSalirMovil, so
    // they must not be deleted separately.
    gui::CButton* m_pGameStartButton = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    CAccountGui* m_pAccountGui = nullptr;
    CCharacterInfoGui* m_pCharInfoGui = nullptr;
    CCharSelecterGui* m_pCharSelecterGui = nullptr;
    CChannelSelectGui* m_pChannelSelectGui = nullptr;

    gui::CButton* m_apTarjetaMovil[kCards] = {};
    gui::CSlot m_aslotCard[kCards];
    gui::CStaticBox* m_apNombreMovil[kCards] = {};
    gui::CStaticBox* m_apLineaMovil[kCards] = {};
    // Lobby index for each card row, or kCreateCard. Entries are meaningful only below
    // m_nTarjetasMovil.
    std::uint8_t m_abyIndiceMovil[kCards] = {};
    int m_nTarjetasMovil = 0;
    int m_nSeleccionMovil = -1;
    gui::CPanel* m_pMarcoMovil = nullptr;
    gui::CPanel* m_pInfoMovil = nullptr;
    gui::CStaticBox* m_pInfoNombreMovil = nullptr;
    gui::CStaticBox* m_pInfoLineaMovil = nullptr;
    gui::CButton* m_pJugarMovil = nullptr;
    gui::CButton* m_pBorrarMovil = nullptr;
    gui::CButton* m_pSalirMovil = nullptr;
    gui::CSlot m_slotDelete;
};
