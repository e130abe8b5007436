// The rank battle's information side dialog (side dialog 500): the two team
// labels with the avatar's highlighted, both teams' stage scores, and up to
// five enemy fighters with their class icons, coloured by whether they still
// fight. It opens itself at the first stage.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/MatchMemberDialog.h"

#include <cstdint>

class CRBBattleInfoGui : public MatchMemberDialog
{
public:
    static constexpr int kSideDialogId = CSideDialogManager::SDIALOG_FIRST;
    static constexpr unsigned int kMyTeamColour = 0xFF8700, kEnemyTeamColour = 0x0000FF;
    static constexpr unsigned int kFightingColour = 0x8FFF83, kDownColour = 0x7C6AF3;

    explicit CRBBattleInfoGui(const char* name);
    ~CRBBattleInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnMove(int oldX, int oldY) override;
    void OnPostPaint() override;
    void OnPaint() override;

    gui::CStaticBox* GetMyTeamName() const { return m_pMyTeamName; }
    gui::CStaticBox* GetEnemyTeamName() const { return m_pEnemyTeamName; }

private:
    void StageReady(std::uint8_t stage);
    void StageFinish();

    gui::CStaticBox* m_pMyTeamName = nullptr;
    gui::CStaticBox* m_pEnemyTeamName = nullptr;
};
