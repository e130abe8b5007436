// What a scripted user waits for in the game stage: each frame every watch of
// one table logs a line when the state it watches changes, and a shot logs
// what its picture is measured by.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

class CQelSobActor;

class CGameStageWatches
{
public:
    static constexpr unsigned int kAvatarIdleState = 3, kFollowState = 17, kDieState = 41;
    static constexpr int kPlayerClass = 2, kNpcClass = 3, kMonsterClass = 4, kPetClass = 5, kWorldItemClass = 6,
                         kTriggerObjectClass = 23;

    // The frame's watches, in the table's order.
    void LogFrame(CQelSobActor* avatar);
    // The shot's: where the avatar and the other characters stand and where
    // their feet fall on a screen of this size, and what the avatar plays; the
    // sounds the world places, each with whether the sound layer plays it;
    // each weather entity of the camera's place with its emitter, live and
    // drawn particles.
    static void LogShot(int width, int height);

    // What the watches logged last.
    struct SLogged {
        bool bRiding = false;
        bool bGMChat = false;
        bool bBroadcast = false;
        std::array<bool, 2> abQuestWindow{};
        bool bNpcMenu = false;
        bool bWish = false;
        bool bCountdown = false;
        // Each quest of the avatar: whether it was seen registered.
        std::map<std::uint16_t, bool> quests;
        // Each player trigger and its step.
        std::map<std::uint16_t, std::uint8_t> triggers;
        std::vector<std::uint32_t> dying;
        std::vector<std::uint32_t> following;
        // Each NPC's quest mark.
        std::map<std::uint32_t, std::uint8_t> questMarks;
        // Each trigger object's main state.
        std::map<std::uint32_t, std::uint8_t> triggerStates;
        int iPlayers = 0;
        int iMonsters = 0;
        // The point the direction indicator shows, across the ground.
        bool bDirection = false;
        float afDirection[2] = {};
        bool bCinematic = false;
        int iCinematicFrames = 0;
        // The player's camera of the frame before a cinematic took it.
        float fPlayerFov = 0.0f;
        float fPlayerDist = 0.0f;
        bool bWeather = false;
    };

private:
    SLogged m_Logged;
};
