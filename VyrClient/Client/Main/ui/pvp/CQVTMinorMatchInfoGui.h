// The preliminary's side dialog (side dialog 501): up to five teams with
// their kills and member bars, and two counters. A fighter sees the enemy
// teams, the enemies still fighting and its own team's kills; a spectator
// sees every team, the players still fighting and all players.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchEnemyInfoItem.h"
#include "VyrClient/Client/Main/ui/pvp/MatchSideDialog.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gui {
class CPanel;
class CStaticBox;
} // namespace gui

struct stTTolvarTeam;

class CQVTMinorMatchInfoGui : public MatchSideDialog
{
public:
    static constexpr int kSideDialogId = 501;

    explicit CQVTMinorMatchInfoGui(const char* name);
    ~CQVTMinorMatchInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    bool IsEntrance() const;

    void HandleEventEntranceMinorMatchPlayerState(RWS::CMsg& msg);
    void HandleEventObserverMinorMatchPlayerState(RWS::CMsg& msg);
    void HandleEventEntranceUpdateScore(RWS::CMsg& msg);
    void HandleEventObserverUpdateScore(RWS::CMsg& msg);
    void HandleEventEntranceMatchStateUpdate(RWS::CMsg& msg);
    void HandleEventObserverMatchStateUpdate(RWS::CMsg& msg);

    unsigned int GetAliveEnemyCount() const;
    unsigned int GetAliveCount() const;
    unsigned int GetTotalMemberCount() const;

    void OnMove(int oldX, int oldY) override;
    void OnPaint() override;

    static bool EnemyTeamSortByKillCount(const stTTolvarTeam* first, const stTTolvarTeam* second);

    const CQVTMinorMatchEnemyInfoItem& GetRow(int row) const { return m_aEnemyItem[static_cast<std::size_t>(row)]; }
    // The teams' keys in display order.
    const std::vector<std::uint16_t>& GetTeamOrder() const { return m_listEnemyTeam; }
    // -1 until first set.
    long long GetLeftValue() const { return m_llLeft; }
    long long GetRightValue() const { return m_llRight; }

private:
    void PlayerState(RWS::CMsg& msg, bool entrance);
    void Rebuild(bool entrance);
    void FillRow(CQVTMinorMatchEnemyInfoItem& row, const stTTolvarTeam& team, bool show);
    void SortAndRefresh();
    void SetLeft(long long value);
    void SetRight(long long value);

    std::array<CQVTMinorMatchEnemyInfoItem, kRows> m_aEnemyItem;
    // Keys rather than the records: the match rebuilds its records at each team notice.
    std::vector<std::uint16_t> m_listEnemyTeam;
    CNumberGui m_numLeft;
    CNumberGui m_numRight;
    long long m_llLeft = -1, m_llRight = -1;
    gui::CStaticBox* m_pEnemyMemberTitle = nullptr;
    gui::CStaticBox* m_pKOCountTitle = nullptr;
    gui::CStaticBox* m_pSurvivedPlayer = nullptr;
    gui::CStaticBox* m_pAllPlayer = nullptr;
    gui::CPanel* m_pSurvivedEnemy = nullptr;
    gui::CPanel* m_pKilledEnemy = nullptr;
};
