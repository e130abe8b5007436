// A spectator's bar over a knock-out match: the red side left, the blue
// right, each side's stage score and the running stage's seconds, and for a
// party match both team names. The fighters never see it.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <cstdint>
#include <vector>

namespace gui {
class CComponent;
class CStaticBox;
} // namespace gui

class CQVTMatchObserverVersusGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CQVTMatchObserverVersusGui(const char* name);
    ~CQVTMatchObserverVersusGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    void SetVersusType();
    void SetInterfaceByType(std::uint8_t type);
    void SetAdjustPosition();
    void OnMove(int x, int y);
    void OnPaint();

    CNumberGui& GetRedScore() { return m_numRedScore; }
    CNumberGui& GetBlueScore() { return m_numBlueScore; }
    CNumberGui& GetLeftTime() { return m_numLeftTime; }
    long long GetRedScoreValue() const { return m_llRed; }
    long long GetBlueScoreValue() const { return m_llBlue; }
    long long GetLeftTimeValue() const { return m_llLeft; }
    bool IsCountingDown() const { return m_bCountDown != 0; }
    std::uint8_t GetVersusType() const { return m_byVersusType; }

private:
    void StageState(std::uint8_t state, std::uint32_t remainingMs, bool enter);
    void CreateRedScoreNumber();
    void CreateBlueScoreNumber();
    // The stage's seconds, in the bar's orange.
    void CreateLeftTimeNumber();

    gui::CComponent* m_pRedPanel = nullptr;
    gui::CComponent* m_pBluePanel = nullptr;
    gui::CStaticBox* m_pRedTeam = nullptr;
    gui::CStaticBox* m_pBlueTeam = nullptr;
    gui::CComponent* m_pScore = nullptr;
    CNumberGui m_numRedScore;
    CNumberGui m_numBlueScore;
    CNumberGui m_numLeftTime;
    long long m_llRed = 0, m_llBlue = 0, m_llLeft = -1;
    std::uint8_t m_byVersusType = 0;
    int m_bCountDown = 0;
    float m_fLeftTime = 0.0f;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
