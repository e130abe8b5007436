// The final match event's full-screen direction (the semifinals and the
// final): please wait, both teams' titles with their panels, the depth's
// banner, the round and its start, the score after each stage, and the
// awarding, whose script starts two seconds after its state is entered.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/QVTMatchDirection.h"

#include <cstdint>

class CQVTFinalDirectionGui : public QVTMatchDirection
{
public:
    explicit CQVTFinalDirectionGui(const char* name);
    ~CQVTFinalDirectionGui() override;

    int Create();
    void Update(float elapsed) override;
    void ReCalcPosition(int width, int height) override;
    int SwitchDialog(bool) { return 1; }

    float GetAwardingCountdown() const { return m_fAwardingTime; }

private:
    void MatchState(std::uint8_t state, std::uint8_t stage, bool enter) override;
    void TitlesAndScript(bool final);

    float m_fAwardingTime = 0.0f;
};
