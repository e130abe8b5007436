// The client's global object: the configuration file, the connection records
// of the four servers, the client network, the net senders and the request
// builders on them, the terms of use and the session values layers share.
// Kept below the protocol so that its pump and handlers can read the records;
// the protocol links in what it makes (SVyrProtocolLink).
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CQelClientNet;
class CQelNetSender;
class CVYRUIConfig;
class CLoginPacketGenerator;
class CLobbyPacketGenerator;
class CGamePacketGenerator;
class CChatPacketGenerator;
class CVyrGlobal;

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

// The collection event's schedule block as the game server sends it.
struct SVyrZRXSchedule {
    std::uint16_t wSeason; // the season is on exactly when 1
    std::int64_t tmStart;  // seconds
    std::int64_t tmEnd;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    std::uint8_t byValue3;
};
static_assert(sizeof(SVyrZRXSchedule) == 40);

struct SConfigData {
    std::string strAddr;
    std::int32_t dwPort = 0;
    std::string strBugTrapServerIP;
    std::int32_t dwBugTrapServerPort = 0;
    std::string strBugTrapFolder;
    std::string strLanguageFolder;
};

// The terms of use: the file's bytes, their wide decoding, the text after the
// four-character version.
struct SContractInfo {
    std::vector<char> vecRaw;
    std::vector<wchar_t> vecWide;
    const wchar_t* pwchContract = nullptr;
    std::int32_t iVersion = 0;
    std::int32_t bAccept = 0;
};

// A loader of a named file: fills a buffer it allocates with new[] and the
// size; the caller releases it with delete[].
using VyrContractLoader = bool (*)(const char* name, char** buffer, int* size);

// What the protocol supplies to the global's creation: the transport's
// callbacks, and the builders and handler table it makes on the senders.
struct SVyrProtocolLink {
    void (*pfnNetEvent)(unsigned long handle, int event) = nullptr;
    void (*pfnNetLog)(const char* text) = nullptr;
    void (*pfnCreate)(CVyrGlobal& global) = nullptr;
    void (*pfnDestroy)(CVyrGlobal& global) = nullptr;
};

class CVyrGlobal
{
public:
    CVyrGlobal();
    ~CVyrGlobal();
    CVyrGlobal(const CVyrGlobal&) = delete;
    CVyrGlobal& operator=(const CVyrGlobal&) = delete;

    static CVyrGlobal* GetInstance() { return m_pInstance; }
    static void LinkProtocol(const SVyrProtocolLink& link) { m_sProtocol = link; }

    bool Create(void* window);
    void Destroy();
    void Reset();
    bool LoadConfigOptions(const char* path);
    // A login server named at launch, taking the place of the file's.
    static void SetLoginServer(const std::string& host, int port)
    {
        m_strLoginHost = host;
        m_iLoginPort = port;
    }
    const SConfigData& GetConfigData() const { return m_sConfigData; }
    SConfigData& GetConfigData() { return m_sConfigData; }

    bool HaveFunction(std::uint32_t function) const;

    void LoadingContractInfo();
    int GetContractVerstion() const;
    const wchar_t* GetContract() const;
    void SetGameContract(int accept);
    int IsAcceptGameContract() const;
    static void LinkLoadContract(VyrContractLoader loader) { m_pfnLoadContract = loader; }
    static void UnLinkLoadContract() { m_pfnLoadContract = nullptr; }
    static void CallbackNetSendPacket(void* packet);

    _SConnectData& GetConnectData() { return m_sConnectData; }
    CQelClientNet* GetNetwork() const { return m_pNet; }
    void SetNetwork(CQelClientNet* net) { m_pNet = net; }
    // Closes the record's connection, if it holds one, and marks it unconnected; true when a socket was closed.
    bool CloseConnection(_SConnectRecord& record);

    CQelNetSender* GetLoginNetSender() const { return m_pLoginSender.get(); }
    CQelNetSender* GetLobbyNetSender() const { return m_pLobbySender.get(); }
    CQelNetSender* GetGameNetSender() const { return m_pGameSender.get(); }
    CQelNetSender* GetChatNetSender() const { return m_pChatSender.get(); }

    // Made by the protocol's link on the senders above; the global only lends them.
    CLoginPacketGenerator* GetLoginPacketGenerator() const { return m_pLoginPacketGenerator; }
    void SetLoginPacketGenerator(CLoginPacketGenerator* generator) { m_pLoginPacketGenerator = generator; }
    CLobbyPacketGenerator* GetLobbyPacketGenerator() const { return m_pLobbyPacketGenerator; }
    void SetLobbyPacketGenerator(CLobbyPacketGenerator* generator) { m_pLobbyPacketGenerator = generator; }
    CChatPacketGenerator* GetChatPacketGenerator() const { return m_pChatPacketGenerator; }
    void SetChatPacketGenerator(CChatPacketGenerator* generator) { m_pChatPacketGenerator = generator; }
    CGamePacketGenerator* GetGamePacketGenerator() const { return m_pGamePacketGenerator; }
    void SetGamePacketGenerator(CGamePacketGenerator* generator) { m_pGamePacketGenerator = generator; }
    CVYRUIConfig* GetUIConfig() const { return m_pUIConfig; }
    void SetUIConfig(CVYRUIConfig* config) { m_pUIConfig = config; }

    std::int32_t m_iClientWidth = 0;
    std::int32_t m_iClientHeight = 0;
    std::uint32_t m_uiAccountId = 0;
    std::uint8_t m_byLastServerFarm = 0xFF;
    std::uint32_t m_uiServerMove = 0;
    std::uint32_t m_uiFunctionFlag = 0;
    std::int32_t m_bTextInputFocus = 0;
    std::int32_t m_bFirstWorldEntry = 1;
    std::int32_t m_bDevDisplay = 1;
    std::int32_t m_iTradeTarget = -1;
    std::int32_t m_iCommunityTarget = -1;
    // Set by a server or channel move; the game stage makes the avatar anew at the arrival and clears it.
    std::int32_t m_bServerChange = 0;
    SVyrZRXSchedule m_sZRXSchedule{};
    // The tutorial-entry flag: the answer to the tutorial's question, read as the game server connection opens.
    std::int32_t m_bEnterTutorial = 0;
    std::int32_t m_bFirstEntry = 0;
    // A teleport's landing is announced to the game server once (loading
    // complete, spawn ready): its reply owes the notices, and so does world
    // information for another place than that reply's; the world information
    // for the reply's own place, in whatever order it comes, owes nothing more.
    void OweArrival(std::uint32_t world, const float (&position)[3]);
    void OweArrivalUnlessAnnounced(std::uint32_t world, const float (&position)[3]);
    // True once for what is owed.
    bool TakeArrivalNotices();
    // A new game entry: whatever landed before is another session's.
    void ForgetArrival();
    wchar_t m_wchUserId[34] = {};
    // Departure [password-not-kept]: the typed password is held only until the login request is built and
    // the login succeeds, then wiped, instead of staying in memory for the whole run.
    wchar_t m_wchPassword[33] = {};
    void WipePassword();

    // Read and written by the dialogs and message boxes.
    std::uint32_t m_hCommuTargetSerial = 0xFFFFFFFF;
    std::int32_t m_bDisconnected = 0;
    // The server's reason for the last forced disconnect, shown again on the login screen; kept across resets.
    std::string m_strLeaveReason;
    std::uint32_t m_hTradeRequester = 0xFFFFFFFF;

private:
    bool LoadContractBytes(std::vector<char>& bytes) const;

    static CVyrGlobal* m_pInstance;
    static inline SVyrProtocolLink m_sProtocol{};
    static inline VyrContractLoader m_pfnLoadContract = nullptr;
    static inline std::string m_strLoginHost;
    static inline int m_iLoginPort = 0;

    bool m_bArrivalOwed = false;
    bool m_bArrivalKnown = false;
    std::uint32_t m_uiArrivalWorld = 0;
    float m_afArrivalPosition[3] = {};

    SConfigData m_sConfigData;
    _SConnectData m_sConnectData;
    std::unique_ptr<SContractInfo> m_pContract;
    CQelClientNet* m_pNet = nullptr;
    bool m_bOwnNet = false;
    CVYRUIConfig* m_pUIConfig = nullptr;
    std::unique_ptr<CQelNetSender> m_pLoginSender;
    std::unique_ptr<CQelNetSender> m_pLobbySender;
    std::unique_ptr<CQelNetSender> m_pGameSender;
    std::unique_ptr<CQelNetSender> m_pChatSender;
    CLoginPacketGenerator* m_pLoginPacketGenerator = nullptr;
    CGamePacketGenerator* m_pGamePacketGenerator = nullptr;
    CChatPacketGenerator* m_pChatPacketGenerator = nullptr;
    CLobbyPacketGenerator* m_pLobbyPacketGenerator = nullptr;
};

// Decodes the contract's bytes as the client reads them: UTF-8 sequences
// whose bytes are all present and well-formed become one character, every
// other byte the character of its value; at most as many characters as bytes.
std::vector<wchar_t> VyrDecodeContract(const std::vector<char>& bytes);
