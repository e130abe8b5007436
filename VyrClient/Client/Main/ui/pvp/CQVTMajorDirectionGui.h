// A knock-out match's full-screen direction, for fighters and spectators
// alike: please wait, both teams' title panels with their fighters, the
// stage banner, the round banner and its start, and the score after each
// round. The match's states and the cinematic's commands drive it.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/QVTMatchDirection.h"

#include <cstdint>

class CQVTMajorDirectionGui : public QVTMatchDirection
{
public:
    explicit CQVTMajorDirectionGui(const char* name);
    ~CQVTMajorDirectionGui() override;

    int Create();
    void Update(float elapsed) override;
    void ReCalcPosition(int width, int height) override;
    int SwitchDialog(bool) { return 1; }

private:
    void MatchState(std::uint8_t state, std::uint8_t stage, bool enter) override;
};
