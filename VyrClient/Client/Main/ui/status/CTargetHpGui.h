// The target panel (dialog 16): the targeted object's name, life and energy
// gauges with their numbers, its race or creature icon, level, grade or job,
// its buffs, and a small display of the target's own target.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CBuffDispGui;
class CQelSob;
class CKey;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CTargetHpGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CTargetHpGui(const char* name);
    ~CTargetHpGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    bool TargetUpdateProc();
    void SetRaceIcon(unsigned char race);
    void SetMobNpcTypeIcon(unsigned char type);
    void SetMobGrade(unsigned char grade);
    void SetNPCJobIcon(unsigned char job);
    void SetObjectIcon(std::uint32_t funcFlags);
    void SetTargetRaceIcon(unsigned char race);
    void SetTargetMobNpcTypeIcon(unsigned char type);
    void SetScrambleOwner(unsigned char ownerState);

    void OnMove(int x, int y);
    void OnClickMenuBtn(gui::CComponent* component);
    void OnClickShareTargetBtn(gui::CComponent* component);
    void OnMouseUpTargetsTarget(const CKey& key);
    void OnMouseEnterTargetsTarget(gui::CComponent* component);
    void OnMouseLeaveTargetsTarget(gui::CComponent* component);

    // The current target's and its own target's serials; the invalid serial when none.
    std::uint32_t GetTargetSerial() const { return m_hTarget; }
    std::uint32_t GetTargetsTargetSerial() const { return m_hTargetsTarget; }
    CBuffDispGui* GetBuffDisp() const { return m_pBuff.get(); }

private:
    CQelSob* Target() const;
    void RefreshGauges(CQelSob* target);
    void HideTargetsTarget();
    void Remove();
    void OnPopupResult(std::uint32_t serial, int workId);
    // The trade request asked of that player: its notice names the player.
    void TradeAsked(std::uint32_t serial);
    CRectangle ScaledRect() const;
    void ShowPopup(int mode);

    std::uint32_t m_hTarget = 0xFFFFFFFF;
    std::uint32_t m_hTargetsTarget = 0xFFFFFFFF;
    // Where the layout put the panel's top, kept while a window over its place sends it off the screen.
    int m_iOwnTop = -1;
    // What the event line last said of the gauges: it is written again only when the target or its
    // numbers change, not on every refresh.
    std::wstring m_strLoggedGauges;
    std::unique_ptr<CBuffDispGui> m_pBuff;
    bool m_bLinked = false;
    bool m_bPagesMade = false;

    gui::CStaticBox* m_pNickName = nullptr;
    gui::CStaticBox* m_pJobName = nullptr;
    gui::CPanel* m_pLpBack = nullptr;
    gui::CProgressBar* m_pLpGauge = nullptr;
    gui::CStaticBox* m_pLpText = nullptr;
    gui::CPanel* m_pEpBack = nullptr;
    gui::CProgressBar* m_pEpGauge = nullptr;
    gui::CStaticBox* m_pEpText = nullptr;
    gui::CButton* m_pMenuButton = nullptr;
    gui::CButton* m_pShareTargetButton = nullptr;
    gui::CPanel* m_pRaceIcon = nullptr;
    gui::CPanel* m_pMobGrade = nullptr;
    gui::CPanel* m_pNpcJob = nullptr;
    gui::CPanel* m_pPlayerLevel = nullptr;
    gui::CStaticBox* m_pLevelText = nullptr;
    gui::CStaticBox* m_pTargetName = nullptr;
    gui::CPanel* m_pTargetIcon = nullptr;
    gui::CPanel* m_pTargetIconButton = nullptr;
    gui::CProgressBar* m_pAggroLp = nullptr;
    gui::CProgressBar* m_pAggroEp = nullptr;

    gui::CSlot m_slotMove;
    gui::CSlot m_slotMenu;
    gui::CSlot m_slotShareTarget;
    gui::CSlot m_slotTargetsTargetUp;
    gui::CSlot m_slotTargetsTargetEnter;
    gui::CSlot m_slotTargetsTargetLeave;
};
