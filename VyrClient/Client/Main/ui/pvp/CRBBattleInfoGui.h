// The rank battle's information side dialog (side dialog 500): the two team
// labels with the avatar's highlighted, both teams' stage scores, and up to
// five enemy fighters with their class icons, coloured by whether they still
// fight. It opens itself at the first stage.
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

class CRBBattleInfoGui : public MatchSideDialog
{
public:
    static constexpr int kSideDialogId = 500;
    static constexpr std::uint32_t kNoMember = 0xFFFFFFFF;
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

    std::uint32_t GetRowMember(int row) const { return m_aRows[static_cast<std::size_t>(row)].hSerial; }
    gui::CStaticBox* GetRowName(int row) const { return m_aRows[static_cast<std::size_t>(row)].pName; }
    gui::CStaticBox* GetMyTeamName() const { return m_pMyTeamName; }
    gui::CStaticBox* GetEnemyTeamName() const { return m_pEnemyTeamName; }
    CNumberGui& GetBlueScore() { return m_BlueScore; }
    CNumberGui& GetRedScore() { return m_RedScore; }
    long long GetBlueScoreValue() const { return m_llBlue; }
    long long GetRedScoreValue() const { return m_llRed; }

private:
    struct Row {
        gui::CStaticBox* pName = nullptr;
        std::unique_ptr<CSurfaceGui> pIcon = std::make_unique<CSurfaceGui>();
        std::uint32_t hSerial = kNoMember;
    };
    void MemberState(std::uint32_t serial, std::uint8_t state);
    void StageReady(std::uint8_t stage);
    void StageFinish();
    void PlaceIcons();

    std::array<Row, kRows> m_aRows;
    gui::CStaticBox* m_pMyTeamName = nullptr;
    gui::CStaticBox* m_pEnemyTeamName = nullptr;
    CNumberGui m_BlueScore;
    CNumberGui m_RedScore;
    long long m_llBlue = 0, m_llRed = 0;
};
