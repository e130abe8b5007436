// The lobby data of one server farm: its name, state, channels and the
// account's characters with their deletion waits.
#pragma once
#include "VyrClient/Client/Main/base/global/VyrCharServerStructs.h"

#include <cstdint>

// Keeps a farm's lobby state in fixed arrays, with each character's server summary next to its
// deletion mark and wait. Setters copy data in, while the lookups hand out pointers into the
// arrays. Such a pointer is good only as long as its CLobby lives, and after RemoveCharacter it
// may show another character, because the slots move.
struct sLOBBY_CHARACTER {
    sPC_SUMMARY tSummary;
    std::int32_t bReservatedDelete = 0;
    float fTime_util_Deletion = 0.0f;
};

inline constexpr std::uint8_t VYR_MAX_SERVER_CHANNEL = 10;
inline constexpr std::uint8_t VYR_MAX_LOBBY_CHARACTER = 8;
// Lies above both array limits, so it can never be a real slot: GetChannel and GetCharacterByIndex
// return null for it.
inline constexpr std::uint8_t VYR_LOBBY_INVALID_INDEX = 255;

class CLobby
{
public:
    CLobby();
    virtual ~CLobby() = default;

    bool Create() { return true; }
    void Destroy() {}

    void SetServerInfo(const sVYR_GAME_SERVER_FARM_INFO* info);
    void RefreshServerInfo(std::int32_t status, std::uint32_t load);
    void SetChannelInfo(std::uint8_t count, const sVYR_GAME_SERVER_CHANNEL_INFO* records);
    void SetCharacterInfo(std::uint8_t count, const sPC_SUMMARY* summaries);
    void SetDeletingCharcterInfo(const sDELETE_WAIT_CHARACTER_INFO* waits);
    bool AddCharacter(const sPC_SUMMARY* summary);
    // Returns the slot the character had, or 255 when the id is not found.
    std::uint8_t RemoveCharacter(std::uint32_t charId);
    // An id that is not in the list is ignored, here and in CancelDeleteCharacter and Rename.
    void SetReserveDeleteCharacter(std::uint32_t charId, float seconds);
    void CancelDeleteCharacter(std::uint32_t charId);
    void Rename(std::uint32_t charId, const wchar_t* name);
    sLOBBY_CHARACTER* GetCharacter(std::uint32_t charId);

    std::uint8_t GetServerFarmId() const { return m_byServerFarmID; }
    const wchar_t* GetServerFarmName() const { return m_awcServerFarmName; }
    std::int32_t GetServerStatus() const { return m_eServerStatus; }
    std::uint32_t GetServerLoad() const { return m_uiLoad; }
    std::uint8_t GetChannelCount() const { return m_byChannelCount; }
    sVYR_GAME_SERVER_CHANNEL_INFO* GetChannel(std::uint8_t i)
    {
        // The bound is the array size, not the channel count: with 3 channels set, index 5 still
        // gives a pointer, though not to a channel of the current list.
        return i < VYR_MAX_SERVER_CHANNEL ? &m_Channels[i] : nullptr;
    }
    std::uint8_t GetCharacterCount() const { return m_byCharacterCount; }
    sLOBBY_CHARACTER* GetCharacterByIndex(std::uint8_t i)
    {
        // Reaches slots past the character count too, so a caller that walks all 8 has to check
        // charId itself, as the manager's clean-up does.
        return i < VYR_MAX_LOBBY_CHARACTER ? &m_Characters[i] : nullptr;
    }
    // The channel the game server has the character in; 255 before a change reply names one.
    std::uint8_t GetCurrentChannel() const { return m_byCurrentChannel; }
    void SetCurrentChannel(std::uint8_t channel) { m_byCurrentChannel = channel; }
    std::uint8_t GetSelectedCharacterIndex() const { return m_bySelectedCharacterIndex; }
    void SetSelectedCharacterIndex(std::uint8_t i) { m_bySelectedCharacterIndex = i; }
    // Set once the character named by the last-played option was selected.
    bool IsLastCharApplied() const { return m_bLastCharApplied; }
    void SetLastCharApplied(bool applied) { m_bLastCharApplied = applied; }

    // The deletion countdown of one frame (the manager's Update).
    void CountDown(float elapsed);

private:
    // 0xFF until SetServerInfo fills it.
    std::uint8_t m_byServerFarmID;
    // Room for 32 characters and the terminator.
    wchar_t m_awcServerFarmName[33];
    std::int32_t m_eServerStatus;
    std::uint32_t m_uiLoad;
    std::uint8_t m_byCurrentChannel = VYR_LOBBY_INVALID_INDEX;
    std::uint8_t m_byChannelCount;
    sVYR_GAME_SERVER_CHANNEL_INFO m_Channels[VYR_MAX_SERVER_CHANNEL];
    std::uint8_t m_bySelectedCharacterIndex;
    std::uint8_t m_byCharacterCount;
    sLOBBY_CHARACTER m_Characters[VYR_MAX_LOBBY_CHARACTER];
    bool m_bLastCharApplied = false;
};
