// The battle gauge balloons of a dojo scramble: every player character that
// comes into view during the scramble gets one, in the style of the avatar's
// side or the other's, and the avatar its own when it enters the dojo's world.
// The balloon manager keeps each gauge current once it is added.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <map>

class ScrambleBalloonHelper : public RWS::CEventHandler
{
public:
    enum eState : std::int32_t { WAITING = 0, ADDED = 1, GIVEN_UP = 2 };
    // Updates an object waits after its creation before its balloon is tried.
    static constexpr std::uint8_t kWaits = 2;
    static constexpr unsigned int kBattleGauge = 0x2002;

    struct Entry {
        std::int32_t iState = WAITING;
        std::uint8_t byWaited = 0;
    };

    ScrambleBalloonHelper() = default;
    ~ScrambleBalloonHelper() override;

    bool Create();
    void Destroy();
    void Update(float elapsed);
    void ClearBalloon();
    void HandleEvents(RWS::CMsg& msg) override;

    const std::map<std::uint32_t, Entry>& GetEntries() const { return m_mapEntries; }

private:
    std::map<std::uint32_t, Entry> m_mapEntries;
    bool m_bLinked = false;
};
