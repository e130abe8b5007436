// The party bar (dialog 11): a strip with the party's name and commands, and
// a gauge for every other member of the avatar's party stacked below it.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// Declares the party bar as a dialog that is also an event handler. The gauges belong to this
// window through the unique_ptr list, while the buttons and the name box are plain pointers that
// start as null. Button clicks, moves and paints have private handlers, with slot members to hold
// the connections. Callers outside reach the gauges through the list or by handle, and can read
// the two display switches but not set them directly.
class CPartyMemberGui;
struct sPartyMember;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CPartyMenu : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kMaxMembers = 5;
    static constexpr int kFirstGaugeGap = 26, kRowGap = 38;

    explicit CPartyMenu(const char* name);
    ~CPartyMenu() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void ResetPartyMenu();

    // Hands out the list itself, not a copy. A caller cannot add or drop gauges through it, yet
    // can change a gauge behind its pointer.
    const std::list<std::unique_ptr<CPartyMemberGui>>& GetMembers() const { return m_listMember; }
    CPartyMemberGui* FindMember(std::uint32_t handle) const;
    bool IsMemberShown() const { return m_bShowMember; }
    bool IsBuffShown() const { return m_bShowBuff; }
    gui::CStaticBox* GetPartyNameBox() const { return m_pPartyName; }

private:
    void AddMember(const sPartyMember* member);
    void DelMember(std::uint32_t handle);
    void Clear();
    void SpreadButtons();
    void FoldButtons();
    void NoPartyButtons();
    void ChainButtons(std::initializer_list<gui::CButton*> shown);
    void SwitchMemberGui(bool show);
    void SwitchMemberBuff(bool show);
    void SyncEmergencyPulses();
    // Marks the gauges of members across a dynamic world as far away.
    void SetOtherWorld();
    void MemberButton_UpdateTooltip();
    void CheckPopup();
    void OnPopupResult(int place, int workId);
    void ShowPopup(int place);

    void OnClick_MemberMenuButton(gui::CComponent*);
    void OnClick_DevideKoldaButton(gui::CComponent*);
    void OnClick_DevideItemButton(gui::CComponent*);
    void OnClick_DungeonButton(gui::CComponent*);
    void OnClick_SwitchButton(gui::CComponent*);
    void OnClick_SpreadMenuButton(gui::CComponent*);
    void OnClick_FoldMenuButton(gui::CComponent*);
    void OnMove(int x, int y);
    void OnPaint();

    gui::CStaticBox* m_pPartyName = nullptr;
    gui::CButton* m_pMainMenu = nullptr;
    gui::CButton* m_pDivideKolda = nullptr;
    gui::CButton* m_pDivideItem = nullptr;
    gui::CButton* m_pDungeon = nullptr;
    gui::CButton* m_pSwitchMenu = nullptr;
    gui::CButton* m_pSpreadMenu = nullptr;
    gui::CButton* m_pFoldMenu = nullptr;
    CSurfaceGui m_srfNameBack;
    bool m_bShowBuff = true;
    bool m_bShowMember = true;
    bool m_bLinked = false;
    bool m_bPagesMade = false;
    bool m_bUpdating = false;
    float m_fLocationTime = 0.0f;
    // Erasing an entry destroys its gauge, so a raw pointer taken from here dangles afterwards.
    // The gauge type is only forward-declared in this header, so code that erases entries must be
    // compiled where the type is complete.
    std::list<std::unique_ptr<CPartyMemberGui>> m_listMember;

    // Declared after the gauge list, so the slots are destroyed before the gauges when the members
    // are torn down.
    gui::CSlot m_slotMainMenu, m_slotKolda, m_slotItem, m_slotDungeon, m_slotSwitch, m_slotSpread, m_slotFold;
    gui::CSlot m_slotMove, m_slotPaint;
};
