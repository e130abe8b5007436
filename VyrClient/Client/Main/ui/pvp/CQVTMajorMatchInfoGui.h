// The knock-out match's side dialog (side dialog 502) for its fighters: the
// enemy team's members with their class icons, coloured by whether they
// still fight, both side captions with the avatar's own side lit, and both
// teams' stage scores. A spectator never sees it.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/MatchMemberDialog.h"

#include <cstdint>

class CQVTMajorMatchInfoGui : public MatchMemberDialog
{
public:
    static constexpr int kSideDialogId = 502;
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

private:
    void StateUpdate(std::uint8_t state, std::uint8_t stage, bool enter);

    gui::CStaticBox* m_pBlueTeamName = nullptr;
    gui::CStaticBox* m_pRedTeamName = nullptr;
};
