// The RP bonus setting dialog (dialog 86): an owned skill's bonus slots as
// buttons, with a manual and a disable choice; accepting sends the chosen
// preset to the server. It opens on the RP button of a skill tree item.
#pragma once

#include <array>
#include <string>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

class CQelSobIcon;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CSkillAbilitySetGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_SKILL_ABILITY_SET;
    static constexpr int kTypes = 7;
    static constexpr int kPositions = 6;
    static constexpr std::uint8_t kNone = 0xFF;

    struct sICONPOS {
        int nX = 0, nY = 0;
        std::uint8_t byType = kNone;
        float fValue = 0.0f;
    };

    explicit CSkillAbilitySetGui(const char* name);
    ~CSkillAbilitySetGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // Opens the dialog for the skill owning `icon`, beside the RP button at (x, y).
    void Setup(int x, int y, CQelSobIcon* icon);
    void Choose(std::uint8_t type, int automatic);
    void OnClickedClose(gui::CComponent*);
    void OnClickedType(gui::CComponent* button);
    void OnClickedManual(gui::CComponent*);
    void OnClickedDisable(gui::CComponent*);
    void OnClickedAccept(gui::CComponent*);
    // The tooltip of the bonus, manual or disable choice under the pointer (screen coordinates).
    void OnMouseMove(int flags, int x, int y);

    std::uint8_t GetSkillSlot() const { return m_bySkillSlot; }
    std::uint8_t GetChosenType() const { return m_byChosenType; }
    int GetChosenAuto() const { return m_bChosenAuto; }
    const sICONPOS& GetIconPos(int position) const { return m_aIconPos[static_cast<std::size_t>(position)]; }
    gui::CButton* GetTypeButton(int type) const { return m_apType[static_cast<std::size_t>(type)]; }
    gui::CButton* GetManual() const { return m_pManual; }
    gui::CButton* GetDisable() const { return m_pDisable; }
    gui::CComponent* GetFocus() const { return m_pFocus; }
    // The text of the tooltip it last showed.
    const std::wstring& GetTooltip() const { return m_strTooltip; }

private:
    void HideOwnTooltip();
    void SetAbility(int position, std::uint8_t type, float value, bool enabled);
    void FocusOn(std::uint8_t type);

    std::uint8_t m_bySkillSlot = kNone;
    std::uint8_t m_byChosenType = kNone;
    int m_bChosenAuto = 0;
    std::array<int, kTypes> m_aTypePos{};
    std::array<sICONPOS, kPositions> m_aIconPos{};
    std::array<CRectangle, kPositions> m_artHit{};
    std::array<gui::CButton*, kTypes> m_apType{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CStaticBox* m_pManualText = nullptr;
    gui::CButton* m_pManual = nullptr;
    gui::CStaticBox* m_pDisableText = nullptr;
    gui::CButton* m_pDisable = nullptr;
    gui::CButton* m_pAccept = nullptr;
    gui::CButton* m_pCancel = nullptr;
    gui::CComponent* m_pFocus = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    std::wstring m_strTooltip;
};
