// One other party member's gauge under the party menu: name, class icon,
// level, LP and EP bars, the leader, knocked-down and far-away marks, a
// low-LP warning and the member's buff row.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlickerEffect.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

class CKey;
class CPartyMemberBuffGui;
namespace gui {
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
} // namespace gui

// CPartyMenu makes one gauge for each other member and keeps it in its list. Create comes first,
// then the level, EP and LP setters, then SetPosition and the two show switches.
class CPartyMemberGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // Bits to be combined in m_byState: a leader who is far away and knocked down reads 0x7.
    enum EState : unsigned char { STATE_FAR = 0x1, STATE_LEADER = 0x2, STATE_KNOCKDOWN = 0x4 };
    static constexpr unsigned int kNameColor = 0xFFFFFF, kLeaderNameColor = 0x47DBFF;

    CPartyMemberGui();
    ~CPartyMemberGui() override;

    // On false, CPartyMenu::AddMember drops the gauge without listing it.
    bool Create(std::uint32_t handle, const wchar_t* name, std::uint8_t cls);
    void Destroy() override;
    void Update(float elapsed) override;
    // CPartyMenu stacks gauges by this value plus its row gap, both when adding one and when
    // closing the hole a removed one leaves. The height has to stay the same between those calls,
    // or rows drift apart or overlap.
    int GetHeight() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetLP(int current, int maximum);
    void SetEP(int current, int maximum);
    void SetLevel(signed char level);
    void SetClass(std::uint8_t cls);
    // CPartyMenu passes 1 or 0 here, and looks again about every ten seconds.
    void SetOtherWorld(int far);
    void ShowBuff(bool show);
    // The key by which CPartyMenu finds, removes and looks up the member.
    std::uint32_t GetHandle() const { return m_hMember; }
    std::uint8_t GetClass() const { return m_byClass; }
    unsigned char GetState() const { return m_byState; }

    // SyncEmergencyPulses takes a value above zero as a running warning and copies it to the other
    // gauges.
    float GetCurEmergencyPulse() const;
    void SetCurEmergencyPulse(float pulse);
    // Travels together with the pulse: two gauges at the same brightness could otherwise be fading
    // in opposite directions.
    int GetEmergencyState() const { return m_flickerWarning.m_nDirection; }
    void SetEmergencyState(int state) { m_flickerWarning.m_nDirection = state; }
    bool IsWarning() const { return m_flickerWarning.m_nRunning != 0; }

    gui::CStaticBox* GetNameBox() const { return m_pName; }
    gui::CStaticBox* GetLevelBox() const { return m_pLevel; }
    gui::CProgressBar* GetLpGauge() const { return m_pLpGauge; }
    gui::CProgressBar* GetEpGauge() const { return m_pEpGauge; }
    // A borrowed pointer: the gauge keeps ownership, and the result is null while no row exists.
    CPartyMemberBuffGui* GetBuffRow() const { return m_pBuffRow.get(); }

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int x, int y);
    void OnPostPaint();
    void OnMouseEnter(gui::CComponent*);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);

private:
    // The left click: the member becomes the avatar's target and the community target, and takes a waiting skill.
    void SelectMember();

    void SetState(unsigned char bit, bool on);

    std::uint32_t m_hMember = 0xFFFFFFFF;
    std::uint8_t m_byClass = 0;
    unsigned char m_byPressed = 255;
    unsigned char m_byState = 0;
    // The row's type is only forward declared here, so the destructor has to be defined where that
    // type is complete; unique_ptr cannot delete it otherwise.
    std::unique_ptr<CPartyMemberBuffGui> m_pBuffRow;
    bool m_bLinked = false;
    bool m_bPagesMade = false;

    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CProgressBar* m_pLpGauge = nullptr;
    gui::CProgressBar* m_pEpGauge = nullptr;
    gui::CPanel* m_pClassIcon = nullptr;

    CSurfaceGui m_srfAbsentee;
    CSurfaceGui m_srfDeathPanel;
    CSurfaceGui m_srfLeaderMark;
    CSurfaceGui m_srfDeathMark;
    CSurfaceGui m_srfFarMark;
    gui::CFlickerEffect m_flickerWarning;

    gui::CSlot m_slotMouseDown;
    gui::CSlot m_slotMouseUp;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotEnter;
    gui::CSlot m_slotHover;
    gui::CSlot m_slotLeave;
};
