// The dojo scramble's status side dialog (side dialog 506): both guilds with
// their members, seals, points and charge gauges, the owners of the dojo's
// seals, the battle's time left and the button that takes the offered
// teleport into the war. It keeps nothing of its own: all it shows is the
// avatar's dojo record, which the simulation has updated before each notice.
#pragma once
#include "VyrClient/Client/Main/ui/framework/quad/CRwTextureGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/pvp/ScrambleBalloonHelper.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

// Declared with Logic_GetScrambleTeam.
enum eVYR_TEAM : int;

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
} // namespace gui

struct sQelScrambleInfo;
struct sEmblemFactor;

class CScrambleStatusGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kSideDialogId = 506;
    static constexpr int kSeals = 5;
    static constexpr int kMembersShown = 30; // the second number of "n / 30"
    enum eTeamSide { OWN, OTHER };
    enum eHover : int { HOVER_OTHER = 0, HOVER_OWN = 1, HOVER_NONE = 3 };

    explicit CScrambleStatusGui(const char* name);
    ~CScrambleStatusGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClicked_MinimizeButton(gui::CComponent* component);
    void OnClicked_JoinButton(gui::CComponent* component);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();

    void SetComponent_of_Team();
    void InitSealState();
    // Team as the avatar sees it: 0 own, 1 other, 2 none.
    void SetSealState(unsigned char index, eVYR_TEAM team);
    void CheckTeleportButton();
    void SetScrambleBGM(unsigned char state);

    // The "mm:ss" the timer shows for that many seconds left.
    static std::wstring TimerText(float secondsLeft);

    gui::CStaticBox* GetTimer() const { return m_pTimer; }
    gui::CStaticBox* GetGuildName(eTeamSide side) const { return m_aSide[side].pGuildName; }
    gui::CStaticBox* GetPeople(eTeamSide side) const { return m_aSide[side].pPeople; }
    gui::CStaticBox* GetSealCount(eTeamSide side) const { return m_aSide[side].pSealCount; }
    gui::CStaticBox* GetPoint(eTeamSide side) const { return m_aSide[side].pPoint; }
    gui::CProgressBar* GetGauge(eTeamSide side) const { return m_aSide[side].pGauge; }
    // The block's background as painted: the own team's block over the enemy's art and the other way round.
    const CRwTextureGui& GetEmblem(eTeamSide side) const { return m_aSide[side].emblem; }
    const CSurfaceGui& GetBackground(eTeamSide side) const { return m_aSide[side == OWN ? OTHER : OWN].srfBack; }
    gui::CPanel* GetSealPanel(int index) const { return m_apSeal[static_cast<std::size_t>(index)]; }
    // The surface the seal panel shows ("" for none).
    const std::string& GetSealSurface(int index) const { return m_aSealSurface[static_cast<std::size_t>(index)]; }
    gui::CButton* GetJoinButton() const { return m_pJoin; }
    int GetHover() const { return m_iHover; }
    ScrambleBalloonHelper* GetBalloonHelper() const { return m_pBalloons.get(); }

private:
    struct Side {
        gui::CStaticBox* pGuildName = nullptr;
        gui::CStaticBox* pPeople = nullptr;
        gui::CStaticBox* pSealCount = nullptr;
        gui::CStaticBox* pPoint = nullptr;
        gui::CPanel* pPeoplePanel = nullptr;
        gui::CPanel* pSealPanel = nullptr;
        gui::CProgressBar* pGauge = nullptr;
        CSurfaceGui srfBack;
        CSurfaceGui srfGaugeBack;
        CSurfaceGui srfNoEmblem;
        CRwTextureGui emblem;
        std::wstring wstrGuild;
        int iBlock = 0; // 0 the upper block, 1 the lower
    };
    // The team index shown by a side: 0 offence, 1 defence.
    int TeamOf(eTeamSide side) const;
    void FillPoints(const std::uint8_t* record);
    void InitEmblem();
    // which: 0 the own team's widget, else the other team's; a null factor does nothing.
    void SetEmblem(int which, const sEmblemFactor* factor);
    void ReleaseEmblem(Side& side);
    void PlaceSurfaces();
    static bool ScrambleActive();

    std::array<Side, 2> m_aSide;
    std::array<gui::CPanel*, kSeals> m_apSeal{};
    std::array<std::string, kSeals> m_aSealSurface{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pTimer = nullptr;
    gui::CButton* m_pMinimize = nullptr;
    gui::CButton* m_pJoin = nullptr;
    CSurfaceGui m_srfStatusBack;
    std::unique_ptr<ScrambleBalloonHelper> m_pBalloons;
    std::uint32_t m_uiOwnTeam = 1;
    int m_iHover = HOVER_NONE;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
