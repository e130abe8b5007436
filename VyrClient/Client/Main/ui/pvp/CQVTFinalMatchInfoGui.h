// The final match event's side dialog (side dialog 503) for its fighters:
// both team names with the avatar's lit, the rival team's members with their
// class icons coloured by whether they still fight, and both stage scores.
// It opens itself at each match's first stage and closes at the match's end.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/MatchMemberDialog.h"

#include <cstdint>

class CQVTFinalMatchInfoGui : public MatchMemberDialog
{
public:
    static constexpr int kSideDialogId = 503;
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

    gui::CStaticBox* GetBlueTeamName() const { return m_pBlueTeamName; }
    gui::CStaticBox* GetRedTeamName() const { return m_pRedTeamName; }
    long long GetFirstScoreValue() const { return GetBlueScoreValue(); }
    long long GetSecondScoreValue() const { return GetRedScoreValue(); }

private:
    void MatchStart();

    gui::CStaticBox* m_pBlueTeamName = nullptr;
    gui::CStaticBox* m_pRedTeamName = nullptr;
};
