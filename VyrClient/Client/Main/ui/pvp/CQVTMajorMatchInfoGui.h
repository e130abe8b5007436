// The knock-out match's side dialog (side dialog 502) for its fighters: the
// enemy team's members with their class icons, coloured by whether they
// still fight, both side captions with the avatar's own side lit, and both
// teams' stage scores. A spectator never sees it.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/pvp/MatchSideDialog.h"

#include <array>
#include <cstdint>
#include <memory>

namespace gui {
class CStaticBox;
} // namespace gui

class CQVTMajorMatchInfoGui : public MatchSideDialog
{
public:
    static constexpr int kSideDialogId = 502;
    static constexpr std::uint32_t kNoMember = 0xFFFFFFFF;
    static constexpr unsigned int kOwnSideColour = 0x00FEFF, kOtherColour = 0x8FFF83, kDownColour = 0x7C6AF3;

    explicit CQVTMajorMatchInfoGui(const char* name);
    ~CQVTMajorMatchInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnMove(int oldX, int oldY) override;
    void OnPostPaint() override;
    void OnPaint() override;

    std::uint32_t GetRowMember(int row) const { return m_aEnemyMember[static_cast<std::size_t>(row)].m_hMember; }
    gui::CStaticBox* GetRowName(int row) const { return m_aEnemyMember[static_cast<std::size_t>(row)].m_pstbName; }
    CSurfaceGui& GetRowIcon(int row) { return *m_aEnemyMember[static_cast<std::size_t>(row)].m_surClassIcon; }
    long long GetBlueScoreValue() const { return m_llBlue; }
    long long GetRedScoreValue() const { return m_llRed; }
    CNumberGui& GetBlueScore() { return m_numBlueScore; }

private:
    struct SEnemyMember {
        gui::CStaticBox* m_pstbName = nullptr;
        std::unique_ptr<CSurfaceGui> m_surClassIcon = std::make_unique<CSurfaceGui>();
        std::uint32_t m_hMember = kNoMember;
    };
    void StateUpdate(std::uint8_t state, std::uint8_t stage, bool enter);
    void MemberState(std::uint32_t handle, std::uint8_t state);
    void SetScores(long long blue, long long red);
    void PlaceIcons();

    std::array<SEnemyMember, kRows> m_aEnemyMember;
    gui::CStaticBox* m_pBlueTeamName = nullptr;
    gui::CStaticBox* m_pRedTeamName = nullptr;
    CNumberGui m_numBlueScore;
    CNumberGui m_numRedScore;
    long long m_llBlue = -1, m_llRed = -1;
};
