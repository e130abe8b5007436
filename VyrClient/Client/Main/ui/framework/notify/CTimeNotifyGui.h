// The countdown near the top of the screen while something runs against the
// clock: minutes and seconds in digit sprites around a colon, a warning set in
// the last minute, closing itself when the time runs out or the activity ends.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

struct SQelMinorMatchStateUpdate;
struct SQelEventRegQuest_Nfy;

class CTimeNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eTIMETYPE : std::uint8_t { TIME_QUEST = 0, TIME_RANK_BATTLE = 1, TIME_MATCH = 2, TIME_NONE = 3 };
    static constexpr int kDialogId = DIALOG_TIME_NOTIFY;

    explicit CTimeNotifyGui(const char* name);
    ~CTimeNotifyGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void LocateComponent();
    void OnPaint();

    // A countdown of the kind, restarted when one runs.
    void StartCountdown(eTIMETYPE type, float fRemainSeconds, std::uint16_t uiQuestId = 0xFFFF);
    void StartRankBattleStage(std::uint8_t battleState);

    std::uint8_t GetType() const { return m_byType; }
    float GetRemainTime() const { return m_fRemainTime; }
    std::uint16_t GetQuestId() const { return m_uiQuestId; }
    bool IsWarning() const { return m_bWarning != 0; }
    CNumberGui& GetMinute(int set) { return m_numMinute[set]; }
    CNumberGui& GetSecond(int set) { return m_numSecond[set]; }
    CSurfaceGui& GetColon(int set) { return m_surColon[set]; }
    // Where the shown digits are painted, from the minutes to the seconds; empty while none run or
    // the open windows leave them no room.
    CRectangle GetShownRect() const;
    // Moves the digits up or down clear of the open windows, or hides them under those.
    void MakeRoom();
    bool HasRoom() const { return !m_bNoRoom; }

private:
    CRectangle DigitsRect() const;
    void CloseCountdown();
    void StartQuest(const SQelEventRegQuest_Nfy& reg);
    void StartMatch(const SQelMinorMatchStateUpdate& update, std::uint8_t runState);

    gui::CSlot m_slotPaint;
    CNumberGui m_numMinute[2];
    CNumberGui m_numSecond[2];
    CSurfaceGui m_surColon[2];
    std::uint8_t m_byType = TIME_NONE;
    float m_fRemainTime = 0.0f;
    std::uint16_t m_uiQuestId = 0xFFFF;
    std::uint8_t m_bWarning = 0;
    bool m_bLinked = false;
    int m_iShiftY = 0;
    bool m_bNoRoom = false;
};
