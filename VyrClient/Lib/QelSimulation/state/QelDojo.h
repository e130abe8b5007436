// What the client knows of the guild dojos and of the dojo scramble: one
// record per known dojo, the two scramble teams and the avatar's scramble
// record, read by the answers and the dojo views.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class CQelGuild;
struct SQelEventScrambleDefaultInfo;

// A dojo as the simulation keeps it, filled from its record in the world
// entry or from its notices.
struct sVYR_DOJO_BRIEF {
    std::uint32_t guildId;
    std::uint32_t dojoTblidx;
    std::uint8_t byLevel;
    std::uint8_t abyEmblem[6]; // three type bytes, then three colour bytes
};

struct sQelDojoInfo {
    std::uint32_t uiDojoTblidx = 0xFFFFFFFF;
    std::uint32_t uiGuildId = 0xFFFFFFFF;
    std::uint8_t byLevel = 0;
    std::uint8_t abyEmblem[6] = {};
};

struct sQelScrambleTeam {
    std::uint32_t uiGuildId = 0xFFFFFFFF;
    std::uint8_t byFirstCount = 0;
    std::uint8_t bySecondCount = 0;
    std::uint32_t uiFirstScore = 0;
    std::uint32_t uiSecondScore = 0;
    wchar_t wszGuildName[17] = {};
    std::uint8_t abyEmblem[6] = {255, 255, 255, 0, 0, 0};
};

struct sQelScrambleSeal {
    std::uint8_t byOwner = 0; // 0 none, 1 team 0, 2 team 1
    std::uint8_t abyPos[8] = {};
};

struct sQelScrambleInfo {
    std::uint32_t uiState = 0;
    std::uint32_t uiAvatarTeam = 3;
    std::uint32_t uiScrambleDojo = 0xFFFFFFFF;
    std::uint8_t byTeleportProposalIndex = 255; // not 255 while a dojo teleport is offered
    std::map<std::uint32_t, sQelScrambleSeal> mapSeal;
    float fTimeLeft = 0.0f;
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_DOJO_MESSAGES(X)                                                                                           \
    X(g_EventDojo, Linked, RecordOnly, NoUpdate)                                                                       \
    X(g_EventDojoState, Linked, RecordOnly, NoUpdate)                                                                  \
    X(g_EventScrambleDefaultInfo, Linked, RecordOnly, NoUpdate)

class CQelDojo : public RWS::CEventHandler
{
public:
    static constexpr int kTeamCount = 2;

    CQelDojo();
    ~CQelDojo() override;
    // The scramble's end reaches the world concepts through this hook: they
    // sit above this layer and link it when they are made.
    using ScrambleEndHook = void (*)();
    static void LinkScrambleEndHook(ScrambleEndHook hook);

    // It links no message itself: the avatar hands it the dojo events.
    void HandleEvents(RWS::CMsg& msg) override;
    // The avatar's guild, which tells the avatar's scramble team.
    void LinkGuild(const CQelGuild* guild) { m_pGuild = guild; }
    // Seconds since the epoch; the system clock unless a test sets its own.
    void SetClock(std::function<std::int64_t()> now) { m_now = std::move(now); }

    // A record for every dojo of the avatar information.
    int Create();
    void Destroy();
    // Replaces any record of the same dojo; null for no brief.
    sQelDojoInfo* CreateDojo(const sVYR_DOJO_BRIEF* brief);
    void ClearDojo(std::uint32_t dojoTblidx);
    sQelDojoInfo* GetDojoInfo(std::uint32_t dojoTblidx);
    // Team 0 or 1, null while absent.
    sQelScrambleTeam* GetTeam(int team);

    void ClearScrambleInfo();
    // Never null.
    sQelScrambleInfo* GetScramble() { return &m_sScramble; }
    // The time left is counted down, never below zero.
    void Update(float elapsed);

private:
    void OnDojoEvent(std::uint8_t kind, std::uint32_t value, void* data1, void* data2, void* data3);
    void OnDojoState(std::uint32_t dojo, std::uint8_t state, std::uint64_t endTime);
    void OnScrambleDefaultInfo(const SQelEventScrambleDefaultInfo& info);
    bool OnSealOwner(std::uint32_t dojo, const void* sealIndex, const void* guildId);
    void OnScramblePoints(const std::uint8_t* points);

    const CQelGuild* m_pGuild = nullptr;
    std::function<std::int64_t()> m_now;
    std::map<std::uint32_t, std::unique_ptr<sQelDojoInfo>> m_mapDojo;
    std::array<std::unique_ptr<sQelScrambleTeam>, kTeamCount> m_apTeam;
    sQelScrambleInfo m_sScramble;
};
