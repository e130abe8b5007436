// One card of the NPC conversation menu: a caption and an icon, whose kind
// and id decide what a click does: open a service for the NPC, start a quest,
// answer the trigger system's request, or close the talk.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

class CCommandList;
class CGuiLineTree;
namespace gui {
class CButton;
class CComponent;
class CPanel;
} // namespace gui

class CCommandNode : public CGuiLineTreeNode
{
public:
    // Sets the dojo information window's page; false when there is no window.
    using DojoInfoPageFn = bool (*)(int page);
    static void LinkDojoInfoPage(DojoInfoPageFn fn) { s_pfnDojoInfoPage = fn; }
    enum NODE_TYPE : int {
        NODE_COMMAND = 0,
        NODE_QUEST = 1,
        NODE_QUEST_TEXT = 2,
        NODE_USER_SELECT = 3,
        NODE_GUILD = 4,
        NODE_GUILD_FUNCTION = 5,
        NODE_CONTRIBUTION = 6,
        NODE_BUY_BANK = 7,
        NODE_TOURNAMENT_EXIT = 8,
    };
    static constexpr int kExit = -1;

    CCommandNode(CGuiLineTree* tree, int id, gui::CSurface icon, std::wstring caption, NODE_TYPE kind);
    // A choice of a user selection: its caption is the quest text.
    CCommandNode(CGuiLineTree* tree, int selection, gui::CSurface icon, int textId);
    CCommandNode(CGuiLineTree* tree, int id, gui::CSurface icon, sQUEST_INFO info);
    ~CCommandNode() override;

    void ShowProc() override;
    void HideProc() override;

    void OnClickCommand(gui::CComponent* component);
    void OnPressedCommand(gui::CComponent* component);
    void OnReleasedCommand(gui::CComponent* component);

    NODE_TYPE GetKind() const { return m_eKind; }
    gui::CButton* GetButton() const { return m_pButton; }
    gui::CPanel* GetIcon() const { return m_pIcon; }
    int GetIconX() const { return m_iIconX; }
    int GetIconY() const { return m_iIconY; }
    const sQUEST_INFO& GetQuestInfo() const { return m_sQuestInfo; }

private:
    void Build(gui::CSurface icon, const std::wstring& caption);
    CCommandList* List() const;
    void OnServiceCommand();
    void OnGuildCommand();
    void OnFunctionCommand();
    void OnContributionCommand();
    void OnBuyBankCommand();
    void OnGambleCommand(std::uint32_t partner);

    gui::CSlot m_slotClick, m_slotPress, m_slotRelease;
    gui::CButton* m_pButton = nullptr;
    gui::CPanel* m_pIcon = nullptr;
    int m_iIconX = 0;
    int m_iIconY = 0;
    NODE_TYPE m_eKind;
    sQUEST_INFO m_sQuestInfo;

private:
    static inline DojoInfoPageFn s_pfnDojoInfoPage = nullptr;
};
