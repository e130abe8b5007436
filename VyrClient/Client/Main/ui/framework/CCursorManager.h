// Which cursor the pointer shows: a state number that whatever draws the pointer reads.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/logic/CVyrCursorLink.h"
#include "core/RwsEventHandler.h"
#include "port/input/IInputSource.h"

// Declares the one object that holds the cursor state, the designated cursor, the race and the
// saved pointer position. Callers set a designated cursor or feed Update with the current pick,
// and then read the result through GetCursorState. The constructor is private, so GetInstance is
// the way to reach it.
class CQelSob;
class CQelSobActor;

class CCursorManager : public RWS::CEventHandler
{
public:
    // The numeric order matters: SetDesignatedCursor shows a state only up to CS_POPUP_MODE.
    // CS_INVALID lies above it and, as a designated cursor, means that none is set.
    enum STATE : std::uint8_t {
        CS_LOBBY = 0,
        CS_NORMAL = 1,
        CS_ENEMY_SELECT = 4,
        CS_ATTACK = 5,
        CS_LOOT = 7,
        CS_TALK = 9,
        CS_CLICK = 10,
        CS_REPAIR = 22,
        CS_IDENTIFY = 23,
        CS_BUS_ON = 24,
        CS_BUS_OFF = 25,
        CS_RESIZE_HORI = 26,
        CS_RESIZE_VERT = 27,
        CS_RESIZE_RIGHTUP = 28,
        CS_RESIZE_RIGHTDOWN = 29,
        CS_BUS_DISABLE = 30,
        CS_SKILL_SELECT = 33,
        CS_ITEM_MODE = 34,
        CS_POPUP_MODE = 35,
        CS_INVALID = 37,
    };

    static CCursorManager* GetInstance();
    void CreateInstance();
    void DeleteInstance();

    void InitLobbyCursor() { m_eCursorState = CS_LOBBY; }
    void InitGameCursor() { m_eCursorState = CS_NORMAL; }
    void SetDesignatedCursor(STATE state);
    STATE GetCursorState() const { return m_eCursorState; }
    STATE GetDesignatedCursor() const { return m_eDesignatedCursor; }
    void ShowMouseCursor(int show) { m_iShowCursor = show; }
    int IsShowCursor() const { return m_iShowCursor; }
    void SetMouseCursorPosition(int x, int y);
    void SaveCurrentPosition();
    void RestorePosition();
    void SetRace(std::uint8_t race);
    std::uint8_t GetRace() const { return m_byRace; }
    void Update(float elapsed, sWorldPickInfo_for_Cursor* pick);
    void HandleEvents(RWS::CMsg& msg) override;

private:
    CCursorManager() = default;
    void WorldCursorProc(CQelSob* sob);
    static constexpr std::uint32_t kNoBus = 0xFFFFFFFF;
    static STATE NpcCursor(CQelSobActor* npc);

    std::uint8_t m_byRace = 0;
    int m_iShowCursor = 1;
    SVyrCursorPos m_posSaved;
    // The state to show, kept apart from the designated one below, so ending a designation can put
    // it back to normal.
    STATE m_eCursorState = CS_INVALID;
    STATE m_eDesignatedCursor = CS_INVALID;
    bool m_bSkillSelectMode = false;
    bool m_bLinked = false;
};
