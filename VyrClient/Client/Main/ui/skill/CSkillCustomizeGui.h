// The skill tree window (dialog 54): the avatar's first class, its two second
// classes and its action skills as four trees, one a tab, each read from its
// layout script; the skill points; every tree item kept in step with the
// skills the avatar owns.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "shared/tables/Table.h"

class CQelSob;
class CKey;
class CSkillCustomizeItemGroup;
struct CPos;
namespace gui {
class CButton;
class CComponent;
class CScrollBar;
class CStaticBox;
class CTabButton;
} // namespace gui

class CSkillCustomizeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_SKILL;
    static constexpr int kGroups = 4;
    static constexpr int kActionGroup = 3;

    explicit CSkillCustomizeGui(const char* name);
    ~CSkillCustomizeGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // The trees of the avatar's class family.
    void GenerateSkillItems();
    // Every owned skill placed again, as a full refresh does.
    void PlaceAllSkills();

    void OnTabChanged(int index, int previous);
    void OnClickedClose(gui::CComponent*);
    void OnClickedHelp(gui::CComponent*);
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    // A press on the window raises it and the dialogs linked to it.
    void OnCaptureMouseDown(const CKey& key);

    std::uint8_t GetShownGroup() const { return m_byGroupType; }
    CSkillCustomizeItemGroup* GetGroup(int index) const { return m_apGroups[static_cast<std::size_t>(index)].get(); }
    gui::CStaticBox* GetSPText() const { return m_pSP; }
    gui::CTabButton* GetTabs() const { return m_pTabs; }
    gui::CScrollBar* GetScroll() const { return m_pScroll; }
    bool IsGenerated() const { return m_bGenerated; }

private:
    void PlaceSkill(int slot);
    void PlaceQZBSkill(int slot);
    void ShowRPBonusPreset(int slot);
    void SetSPText();
    void CheckClassGroups();
    void PostSkillNotices();
    void ShowGroup(std::uint8_t type);
    void EnableTabs(bool enable);
    // The tree items the skill object of `serial` has: its group or groups and its key there.
    void ForSkillItem(std::uint32_t serial, const char* unknown,
                      const std::function<void(CSkillCustomizeItemGroup&, TBLIDX)>& apply);

    std::array<std::unique_ptr<CSkillCustomizeItemGroup>, kGroups> m_apGroups;
    std::uint8_t m_byGroupType = 0;
    bool m_bGenerated = false;
    bool m_bLinked = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pHelp = nullptr;
    gui::CStaticBox* m_pSP = nullptr;
    gui::CComponent* m_pSkillArea = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
