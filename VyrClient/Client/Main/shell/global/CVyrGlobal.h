// The client's global object: the connection records of the four servers,
// the client network, the net senders and the request builders on them.
// Kept below the protocol so that its pump and handlers can read the records.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CQelClientNet;
class CQelNetSender;
class CLoginPacketGenerator;
class CLobbyPacketGenerator;
class CGamePacketGenerator;
class CChatPacketGenerator;

struct _SCharServerInfo {
    char chAddress[65] = {};
    std::uint16_t wPort = 0;
    std::uint32_t uiValue = 0;
};

struct _SConnectRecord {
    static constexpr unsigned long kNoHandle = ~0ul;
    unsigned long hSocket = kNoHandle;
    std::uint8_t byConnected = 0;
    char chAddress[65] = {};
    std::uint16_t wPort = 0;
    std::uint8_t abyAuthKey[16] = {};
    std::uint32_t bDisconnectNotified = 0;

    void SetAddress(const char* address, std::uint16_t port);
};

struct _SConnectData {
    _SConnectRecord sAuthCon; // login server
    _SConnectRecord sCharCon; // character server
    _SConnectRecord sGameCon; // game server
    _SConnectRecord sChatCon; // chat server
    std::list<_SCharServerInfo> listCharServer;

    void ResetCharacterServer() { listCharServer.clear(); }
    void AddCharacterServer(const char* address, std::uint16_t port, std::uint32_t value);
    bool PopCharacterServer(_SCharServerInfo* out);
};

class CVyrGlobal
{
public:
    CVyrGlobal();
    ~CVyrGlobal();
    CVyrGlobal(const CVyrGlobal&) = delete;
    CVyrGlobal& operator=(const CVyrGlobal&) = delete;

    static CVyrGlobal* GetInstance() { return m_pInstance; }

    _SConnectData& GetConnectData() { return m_sConnectData; }
    CQelClientNet* GetNetwork() const { return m_pNet; }
    void SetNetwork(CQelClientNet* net) { m_pNet = net; }

    CQelNetSender* GetLoginNetSender() const { return m_pLoginSender.get(); }
    CQelNetSender* GetLobbyNetSender() const { return m_pLobbySender.get(); }
    CQelNetSender* GetGameNetSender() const { return m_pGameSender.get(); }
    CQelNetSender* GetChatNetSender() const { return m_pChatSender.get(); }

    // The builders are made by the protocol on the senders above and kept
    // for the whole run; the global only lends them.
    CLoginPacketGenerator* GetLoginPacketGenerator() const { return m_pLoginPacketGenerator; }
    void SetLoginPacketGenerator(CLoginPacketGenerator* generator) { m_pLoginPacketGenerator = generator; }
    CLobbyPacketGenerator* GetLobbyPacketGenerator() const { return m_pLobbyPacketGenerator; }
    void SetLobbyPacketGenerator(CLobbyPacketGenerator* generator) { m_pLobbyPacketGenerator = generator; }
    CChatPacketGenerator* GetChatPacketGenerator() const { return m_pChatPacketGenerator; }
    void SetChatPacketGenerator(CChatPacketGenerator* generator) { m_pChatPacketGenerator = generator; }
    CGamePacketGenerator* GetGamePacketGenerator() const { return m_pGamePacketGenerator; }
    void SetGamePacketGenerator(CGamePacketGenerator* generator) { m_pGamePacketGenerator = generator; }

    std::int32_t m_iClientWidth = 0;
    std::int32_t m_iClientHeight = 0;
    std::uint32_t m_uiAccountId = 0;
    std::uint8_t m_byLastServerFarm = 0xFF;
    std::uint32_t m_uiServerMove = 0;
    wchar_t m_wchUserId[17] = {};
    // Held only until the login succeeds, then wiped.
    wchar_t m_wchPassword[33] = {};
    void WipePassword();

private:
    static CVyrGlobal* m_pInstance;

    _SConnectData m_sConnectData;
    CQelClientNet* m_pNet = nullptr;
    std::unique_ptr<CQelNetSender> m_pLoginSender;
    std::unique_ptr<CQelNetSender> m_pLobbySender;
    std::unique_ptr<CQelNetSender> m_pGameSender;
    std::unique_ptr<CQelNetSender> m_pChatSender;
    CLoginPacketGenerator* m_pLoginPacketGenerator = nullptr;
    CGamePacketGenerator* m_pGamePacketGenerator = nullptr;
    CChatPacketGenerator* m_pChatPacketGenerator = nullptr;
    CLobbyPacketGenerator* m_pLobbyPacketGenerator = nullptr;
};
