// The RP bonus use dialog (dialog 87): for a skill used with its RP bonus by
// hand, its bonuses as a numbered row of animated icons, chosen within two
// seconds by key, click or movie command; for an automatic bonus, the preset
// bonus's icon played once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CInputDevice;
class CKey;
class CQelSobIcon;
class CSkillAbilityUseGui;
namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CSkillAbilityUseIcon
{
public:
    static constexpr std::uint8_t kNoPosition = 0xFF;

    CSkillAbilityUseIcon() = default;
    CSkillAbilityUseIcon(const CSkillAbilityUseIcon&) = delete;
    CSkillAbilityUseIcon& operator=(const CSkillAbilityUseIcon&) = delete;

    void Create(CSkillAbilityUseGui* dialog, gui::CFlash* movie, unsigned char type);
    void Destroy();
    // Placed at row position p; an icon not enabled is shown greyed and cannot be chosen.
    void Place(std::uint8_t position, bool enabled);
    void PlayAuto();
    void Show(bool show);
    void ClearLabel();

    void OnCommand(const char* command, const char* argument);
    void OnMovieEnd(gui::CComponent*);
    void OnMouseDown(const CKey& key);

    gui::CFlash* GetMovie() const { return m_pMovie; }
    gui::CStaticBox* GetLabel() const { return m_pLabel; }
    std::uint8_t GetType() const { return m_byType; }
    std::uint8_t GetPosition() const { return m_byPosition; }
    void SetPosition(std::uint8_t position) { m_byPosition = position; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsCloseOnEnd() const { return m_bCloseOnEnd; }
    void SetCloseOnEnd(bool close) { m_bCloseOnEnd = close; }

private:
    CSkillAbilityUseGui* m_pDialog = nullptr;
    gui::CFlash* m_pMovie = nullptr;
    gui::CStaticBox* m_pLabel = nullptr;
    std::uint8_t m_byType = 0;
    std::uint8_t m_byPosition = kNoPosition;
    bool m_bCloseOnEnd = false;
    bool m_bEnabled = false;
    std::vector<gui::CSlot> m_vecSlots;
};

class CSkillAbilityUseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_SKILL_ABILITY_USE;
    static constexpr int kTypes = 7;
    static constexpr int kPositions = 6;
    static constexpr float kChoiceSeconds = 2.0f;
    static constexpr int kIconWidth = 70, kRowHeight = 64;

    explicit CSkillAbilityUseGui(const char* name);
    ~CSkillAbilityUseGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Select(CQelSobIcon* icon);
    void Auto(std::uint8_t type);
    void ShowAllIcon(int show);
    // The choice of an icon: the skill used with its bonus, the row cleared but for it.
    void Choose(CSkillAbilityUseIcon& icon, bool playEnd);
    void OnCaptureKeyDown(gui::CComponent*, CInputDevice*, const CKey& key);

    bool IsRowOpen() const { return m_bOpen; }
    bool IsChosen() const { return m_bChosen; }
    const CSkillAbilityUseIcon& GetIcon(int type) const { return m_aIcons[static_cast<std::size_t>(type)]; }
    CSkillAbilityUseIcon& Icon(int type) { return m_aIcons[static_cast<std::size_t>(type)]; }

private:
    void PrepareRow();
    void SetAbility(int position, std::uint8_t type, bool enabled);
    void AdjustLayout();
    void CloseSelf();

    std::array<CSkillAbilityUseIcon, kTypes> m_aIcons;
    CQelSobIcon* m_pSkillIcon = nullptr;
    float m_fElapsed = 0.0f;
    bool m_bOpen = false, m_bChosen = false, m_bKeyAccept = false;
    bool m_bLinked = false;
    gui::CSlot m_slotKeyDown;
};
