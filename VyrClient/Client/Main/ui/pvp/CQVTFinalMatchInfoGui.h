// The final match event's side dialog (side dialog 503) for its fighters:
// both team names with the avatar's lit, the rival team's members with their
// class icons coloured by whether they still fight, and both stage scores.
// It opens itself at each match's first stage and closes at the match's end.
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

class CQVTFinalMatchInfoGui : public MatchSideDialog
{
public:
    static constexpr int kSideDialogId = 503;
    static constexpr std::uint32_t kNoMember = 0xFFFFFFFF;
    static constexpr unsigned int kMyTeamColour = 0x00FEFF, kOtherTeamColour = 0x8FFF83;
    static constexpr unsigned int kFightingColour = 0x8FFF83, kDownColour = 0x7C6AF3;

    explicit CQVTFinalMatchInfoGui(const char* name);
    ~CQVTFinalMatchInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnMove(int oldX, int oldY) override;
    void OnPaint() override;
    void OnPostPaint() override;

    std::uint32_t GetRowMember(int row) const { return m_aRows[static_cast<std::size_t>(row)].hSerial; }
    gui::CStaticBox* GetRowName(int row) const { return m_aRows[static_cast<std::size_t>(row)].pName; }
    CSurfaceGui& GetRowIcon(int row) { return *m_aRows[static_cast<std::size_t>(row)].pIcon; }
    gui::CStaticBox* GetBlueTeamName() const { return m_pBlueTeamName; }
    gui::CStaticBox* GetRedTeamName() const { return m_pRedTeamName; }
    long long GetFirstScoreValue() const { return m_llFirst; }
    long long GetSecondScoreValue() const { return m_llSecond; }

private:
    struct Row {
        gui::CStaticBox* pName = nullptr;
        std::unique_ptr<CSurfaceGui> pIcon = std::make_unique<CSurfaceGui>();
        std::uint32_t hSerial = kNoMember;
    };
    void MemberState(std::uint32_t serial, std::uint8_t state);
    void MatchStart();
    void SetScores(long long first, long long second);
    void PlaceIcons();

    std::array<Row, kRows> m_aRows;
    gui::CStaticBox* m_pBlueTeamName = nullptr;
    gui::CStaticBox* m_pRedTeamName = nullptr;
    CNumberGui m_FirstScore;
    CNumberGui m_SecondScore;
    long long m_llFirst = 0, m_llSecond = 0;
};
