// One team's row of the preliminary's side dialog: its name, its kills and
// how many of its members are counted and how many are out of the fight.
#pragma once
#include <cstdint>

namespace gui {
class CProgressBar;
class CStaticBox;
} // namespace gui

class CQVTMinorMatchEnemyInfoItem
{
public:
    static constexpr std::uint16_t kNoTeam = 0xFFFF;
    static constexpr unsigned int kFightingColour = 0xFEFEFE, kOutColour = 0x7C6AF3;

    // Recounts the bars of the team `teamKey` and greys the row when none of it fights.
    void SetMemberState(unsigned short teamKey);
    void Show(bool show);

    gui::CStaticBox* m_pstbName = nullptr;
    gui::CStaticBox* m_pstbKillCount = nullptr;
    gui::CProgressBar* m_ppgbTeamMember = nullptr;
    gui::CProgressBar* m_ppgbKilledTeamMember = nullptr;
    std::uint16_t m_wTeamKey = kNoTeam;
};
