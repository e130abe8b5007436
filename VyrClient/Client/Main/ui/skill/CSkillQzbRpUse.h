// The combo skill's RP ball dialog (dialog 88): one movie per ball the avatar
// can hold and a cancel icon; within three seconds the player spends some or
// none by click or number key, and the choice goes to the server once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// Splits the dialog into icons, which own their widgets and report a push, and one owner, which
// holds the round's state and decides what happens to all icons. An icon calls back through its
// owner pointer, so the owner has to outlive it; holding the icons as array members ensures that.
// Create must run before an icon or the dialog is used, and an icon's usable and pushed flags are
// set anew by the owner for each round.
class CInputDevice;
class CKey;
class CSkillQzbRpUse;
namespace gui {
class CComponent;
class CFlash;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CSkillQzbRpUseIcon
{
public:
    static constexpr std::uint8_t kNoIndex = 0xFF;

    CSkillQzbRpUseIcon() = default;
    // No copies: the icon deletes its movie and number box itself, and its slots are bound to its
    // own address.
    CSkillQzbRpUseIcon(const CSkillQzbRpUseIcon&) = delete;
    CSkillQzbRpUseIcon& operator=(const CSkillQzbRpUseIcon&) = delete;
    ~CSkillQzbRpUseIcon();

    void Create(CSkillQzbRpUse* owner, const char* movieFile, std::uint8_t index);
    void Destroy();
    void OnFSCallBack(const char* command, const char* arguments);
    void OnMovieEnd(gui::CComponent*);
    void OnMouseDown(const CKey& key);

    // Shows or hides the movie and its number box together.
    void Show(bool show);
    void Goto(const char* label);
    void ClearText();

    gui::CFlash* GetMovie() const { return m_pMovie; }
    gui::CStaticBox* GetNumber() const { return m_pNumber; }
    std::uint8_t GetIndex() const { return m_byIndex; }
    bool IsPushed() const { return m_bPushed; }
    void SetPushed(bool pushed) { m_bPushed = pushed; }
    bool IsUsable() const { return m_bUsable; }
    void SetUsable(bool usable) { m_bUsable = usable; }

private:
    CSkillQzbRpUse* m_pOwner = nullptr;
    gui::CFlash* m_pMovie = nullptr;
    gui::CStaticBox* m_pNumber = nullptr;
    std::uint8_t m_byIndex = kNoIndex;
    // Set by "push" and read when the movie ends, to tell a finished choice from any other movie's
    // end.
    bool m_bPushed = false;
    bool m_bUsable = false;
    std::vector<gui::CSlot> m_vecSlots;
};

class CSkillQzbRpUse : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_SKILL_QZB_RP_USE;
    static constexpr int kBalls = 7;
    // Equal to kBalls, so cancel takes the last entry of the icon array; the two have to change
    // together, as range checks and loops rely on it.
    static constexpr std::uint8_t kCancelIndex = 7;
    static constexpr float kChoiceSeconds = 3.0f;
    static constexpr int kIconStep = 50;

    explicit CSkillQzbRpUse(const char* name);
    ~CSkillQzbRpUse() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    void SelectedQzpRpUse(std::uint8_t index);
    void ShowAllIcon(int show);
    void OnKeyDown(gui::CComponent*, CInputDevice*, const CKey& key);

    bool IsActive() const { return m_bActive; }
    bool IsChosen() const { return m_bChosen; }
    // The index is not checked and has to be 0 to 7.
    const CSkillQzbRpUseIcon& GetIcon(int index) const { return m_aIcons[static_cast<std::size_t>(index)]; }
    CSkillQzbRpUseIcon& Icon(int index) { return m_aIcons[static_cast<std::size_t>(index)]; }
    gui::CProgressBar* GetTimeBar() const { return m_pTimeBar; }

private:
    void Open();
    void StockChanged();
    void CloseSelf();

    std::array<CSkillQzbRpUseIcon, kBalls + 1> m_aIcons;
    gui::CComponent* m_pTimeBack = nullptr;
    gui::CProgressBar* m_pTimeBar = nullptr;
    gui::CSlot m_slotKeyDown;
    float m_fElapsed = 0.0f;
    // Active lasts from Open to closing, chosen from the selection to closing, and key input from
    // Open to the first accepted key.
    bool m_bActive = false, m_bChosen = false, m_bKeyInput = false;
    bool m_bLinked = false;
    unsigned int m_uiStock = 0;
};
