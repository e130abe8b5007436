// The lobby dialog "CharCreate": the preview's turn and zoom, the name input,
// and the part picker that holds the choice.
#pragma once

#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterScreen.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "gui/core/CSlot.h"

namespace gui {
// Declares the creation screen together with its touch wizard. The base screen supplies the root
// and the rotate buttons, the part picker holds the chosen attributes, and this class adds the
// step, the widgets and the tables that link a widget to a picker value. Those tables and counts
// are valid only as of the last RefrescarMovil, so code that changes the step or the picker has to
// call it before a click or a getter relies on them.
class CButton;
class CComponent;
class CInputBox;
class CStaticBox;
} // namespace gui
class CCharMakePartGui;
class CRaceExplainGui;
class CClassExplainGui;
namespace gui {
class CPanel;
}

class CCharCreateGuiGui : public CLobbyCharacterScreen
{
public:
    explicit CCharCreateGuiGui(const char* name);
    ~CCharCreateGuiGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    std::wstring GetInputText() const;
    void LocateComponent(int width, int height);

    void OnClick_ReturnButton(gui::CComponent* component);
    void OnClick_MakeButton(gui::CComponent* component);
    void OnPaint() {}

    void CrearMovil();
    void LocateMovil(int width, int height);
    // Call after any change to the step or to the picker's attributes.
    void RefrescarMovil();
    void OnClickOpcionMovil(gui::CComponent* component);
    void OnClickFlechaMovil(gui::CComponent* component);
    void OnClickAleatorioMovil(gui::CComponent* component);
    void OnClickAtrasMovil(gui::CComponent* component);
    void OnClickSiguienteMovil(gui::CComponent* component);

    // Counts from 0 to 3, while the step line on screen shows 1 to 4.
    int GetStep() const { return m_nPasoMovil; }
    int GetOptionCount() const { return m_nOpcionesMovil; }
    int GetRowCount() const { return m_nFilasMovil; }
    int GetSelectedOption() const { return m_nSeleccionMovil; }
    // The indexed getters do not check their argument: options go from 0 to 2, rows and arrows
    // from 0 to 3. The pointers are null before CrearMovil and after Destroy.
    gui::CButton* GetOption(int i) const { return m_apOpcionMovil[i]; }
    gui::CStaticBox* GetOptionText(int i) const { return m_apOpcionTextoMovil[i]; }
    gui::CStaticBox* GetRowValue(int i) const { return m_apAtributoValorMovil[i]; }
    gui::CStaticBox* GetRowName(int i) const { return m_apAtributoNombreMovil[i]; }
    gui::CButton* GetArrow(int i, bool right) const { return right ? m_apFlechaDerMovil[i] : m_apFlechaIzqMovil[i]; }
    gui::CButton* GetNextButton() const { return m_pSiguienteMovil; }
    gui::CButton* GetBackButton() const { return m_pAtrasMovil; }
    gui::CPanel* GetWizardPanel() const { return m_pPanelMovil; }

    gui::CInputBox* GetNameInput() const { return m_pNameInput; }
    CCharMakePartGui* GetPartPicker() const { return m_pCharMakePartGui; }
    CRaceExplainGui* GetRaceExplain() const { return m_pRaceExplainGui; }
    CClassExplainGui* GetClassExplain() const { return m_pClassExplainGui; }
    gui::CButton* GetLeftRotButton() const { return m_pLeftRotButton; }

private:
    gui::CSlot m_slotMake, m_slotReturn, m_slotPaint;
    gui::CButton* m_pReturnButton = nullptr;
    gui::CButton* m_pMakeButton = nullptr;
    CSurfaceGui m_srfNameBack;
    gui::CStaticBox* m_pNameStatic = nullptr;
    gui::CInputBox* m_pNameInput = nullptr;
    CRaceExplainGui* m_pRaceExplainGui = nullptr;
    CClassExplainGui* m_pClassExplainGui = nullptr;
    CCharMakePartGui* m_pCharMakePartGui = nullptr;

    gui::CPanel* m_pPanelMovil = nullptr;
    gui::CStaticBox* m_pTituloMovil = nullptr;
    gui::CStaticBox* m_pPasoMovil = nullptr;
    gui::CButton* m_apOpcionMovil[3] = {};
    gui::CSlot m_aslotOption[3];
    gui::CStaticBox* m_apOpcionTextoMovil[3] = {};
    // Picker value behind each card: a race on step 0, an index into the class list on step 1.
    // Only the first m_nOpcionesMovil entries are current.
    unsigned char m_abyOpcionValorMovil[3] = {};
    gui::CPanel* m_pMarcoMovil = nullptr;
    gui::CStaticBox* m_apAtributoNombreMovil[4] = {};
    gui::CStaticBox* m_apAtributoValorMovil[4] = {};
    gui::CButton* m_apFlechaIzqMovil[4] = {};
    gui::CButton* m_apFlechaDerMovil[4] = {};
    // Left arrows in 0 to 3, right arrows in 4 to 7.
    gui::CSlot m_aslotArrow[8];
    // Attribute shown in each row; only the first m_nFilasMovil entries are current.
    unsigned char m_abyFilaAtributoMovil[4] = {};
    gui::CButton* m_pAleatorioMovil = nullptr;
    gui::CButton* m_pAtrasMovil = nullptr;
    gui::CButton* m_pSiguienteMovil = nullptr;
    gui::CSlot m_randomSlot, m_slotBack, m_slotNext;
    gui::CPanel* m_pCampoMovil = nullptr;
    gui::CStaticBox* m_pNombreMovil = nullptr;
    int m_nPasoMovil = 0;
    int m_nOpcionesMovil = 0;
    int m_nFilasMovil = 0;
    // Card number of the current choice, not its value; -1 when no card matches, which hides the
    // frame.
    int m_nSeleccionMovil = -1;
};
