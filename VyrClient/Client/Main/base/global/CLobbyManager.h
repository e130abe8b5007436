// The process-wide lobby data of the character server, one CLobby per farm.
#pragma once
#include "VyrClient/Client/Main/base/global/CLobby.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CLobbyManager
{
public:
    virtual ~CLobbyManager();

    static bool CreateInstance();
    static void DestoryInstance();
    static CLobbyManager* GetInstance() { return m_pInstance; }

    void SetServerInfo(const sVYR_GAME_SERVER_FARM_INFO* info);
    CLobby* GetLobby(std::uint8_t farmId);
    void ClearLobby();
    void Update(float elapsed);
    void CleanUp_Deleted_Character();
    // True when the login reply named no previous server farm.
    bool IsFistAcceptServer() const { return (m_pfnLastServerFarm ? m_pfnLastServerFarm() : 255) == 255; }
    // The global object's last server-farm id, read by IsFistAcceptServer.
    static void LinkLastServerFarm(std::uint8_t (*source)()) { m_pfnLastServerFarm = source; }

    std::uint8_t GetSelectedServerHandle() const { return m_bySelectedServerHandle; }
    void SetSelectedServerHandle(std::uint8_t id) { m_bySelectedServerHandle = id; }
    void SetWaitServerInfo(std::int32_t wait) { m_bWaitServerInfo = wait; }
    std::int32_t IsWaitServerInfo() const { return m_bWaitServerInfo; }
    std::int32_t IsWaitCharacterInfo() const { return m_bWaitCharacterInfo; }
    void SetWaitCharacterInfo(std::int32_t wait) { m_bWaitCharacterInfo = wait; }
    // The new name of a rename request until its reply comes.
    void SetPendingRename(const std::wstring& name) { m_wstrPendingRename = name; }
    const std::wstring& GetPendingRename() const { return m_wstrPendingRename; }
    std::size_t GetLobbyCount() const { return m_mapLobby.size(); }
    // The farm id of the lowest-numbered lobby, 255 without one.
    std::uint8_t GetFirstServerHandle() const { return m_mapLobby.empty() ? 255 : m_mapLobby.begin()->first; }

private:
    CLobbyManager() = default;

    static CLobbyManager* m_pInstance;
    static inline std::uint8_t (*m_pfnLastServerFarm)() = nullptr;
    std::uint8_t m_bySelectedServerHandle = 255;
    std::int32_t m_bWaitServerInfo = 0;
    std::int32_t m_bWaitCharacterInfo = 0;
    std::map<std::uint8_t, std::unique_ptr<CLobby>> m_mapLobby;
    std::wstring m_wstrPendingRename;
};
