// The preliminary match's full-screen direction: please wait, the banner,
// ready and start, the fight's end and the winner with the winning team's
// name. When the server settles the winner by dice, a fighter gets the
// select-winner dice and a three-second count before the roll, and after
// five seconds every team's number shows over its members with the scores
// and the winner. The winner movie's end hands over to the match result.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/direction/QVTDirectionPieces.h"
#include "gui/core/CEventTimer.h"

#include <array>
#include <cstdint>

struct stWINNERINFO {
    int enabled = 0;
    gui::CFlash* pFlash = nullptr;
    gui::CStaticBox* pText = nullptr;
    CRectangle rtLayout;
    gui::CSlot slotMovieEnd;
    gui::CSlot slotFSCallBack;

    void Create(gui::CFlash* movie, gui::CStaticBox* text);
    void OnWinnerMovieEnd(gui::CComponent* component);
    void OnWinnerFSCallBack(const char* command, const char* argument);
    void Destroy();
};

class CQVTMinorDirectionGui : public CQVTCommonDirectionGui
{
public:
    static constexpr int kMaxEntries = 15;
    static constexpr std::uint32_t kStartDiceMs = 3000;
    static constexpr std::uint32_t kShowResultMs = 5000;
    static constexpr std::uint8_t kSelectWinnerDice = 1;

    struct SEntry {
        std::uint16_t wTeam = 0;
        std::uint8_t byNumber = 0;
    };

    explicit CQVTMinorDirectionGui(const char* name);
    ~CQVTMinorDirectionGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void ReCalcPosition(int width, int height) override;
    int SwitchDialog(bool) { return 1; }

    void OnWinnerMovieEnd(gui::CComponent* component);
    void OnStartDice();
    void OnShowDiceResult();

    gui::CFlash* GetEndMovie() const { return m_pEnd; }
    stWINNERINFO& GetWinner() { return m_stWinner; }
    bool IsStartDiceRunning() const { return m_hStartDice.m_bValid != 0; }
    bool IsShowResultRunning() const { return m_hShowResult.m_bValid != 0; }
    std::uint8_t GetEntryCount() const { return m_byCount; }

private:
    void MatchState(std::uint8_t state, bool enter);
    void MatchFinish(std::uint16_t team);
    void Selection(const void* payload);
    void StopTimer(CTimerHandle& handle);

    gui::CFlash* m_pEnd = nullptr;
    CRectangle m_rtEnd;
    stWINNERINFO m_stWinner;
    gui::CSlot m_slotWinnerEnd;
    CTimerHandle m_hStartDice;
    CTimerHandle m_hShowResult;
    std::uint16_t m_wWinnerTeam = 0xFFFF;
    std::uint8_t m_byCount = 0;
    std::array<SEntry, kMaxEntries> m_aEntries{};
};
