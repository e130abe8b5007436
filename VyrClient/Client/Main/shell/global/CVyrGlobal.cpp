// The client's global object and its connection records.
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"

#include "VyrClient/Lib/QelSimulation/QelNetSender.h"

#include <cstring>
#include <iterator>

// Fills the connection records, hands out character server candidates and tracks the current
// CVyrGlobal. Construction publishes the object through m_pInstance; destruction wipes the
// password, then withdraws that pointer if it is still its own. Addresses go through CopyAddress,
// which zero-fills first, so text is cut at 64 characters and stays terminated.
CVyrGlobal* CVyrGlobal::m_pInstance = nullptr;

namespace {

constexpr std::uint32_t kCandidateValueLimit = 1000000000u;

void CopyAddress(char (&out)[65], const char* address)
{
    std::memset(out, 0, sizeof out);
    if (address)
        std::strncpy(out, address, sizeof out - 1);
}

} // namespace

void _SConnectRecord::SetAddress(const char* address, std::uint16_t port)
{
    CopyAddress(chAddress, address);
    wPort = port;
}

void _SConnectData::AddCharacterServer(const char* address, std::uint16_t port, std::uint32_t value)
{
    _SCharServerInfo info;
    CopyAddress(info.chAddress, address);
    info.wPort = port;
    info.uiValue = value;
    listCharServer.push_back(info);
}

bool _SConnectData::PopCharacterServer(_SCharServerInfo* out)
{
    // The last entry below the limit wins, and the others stay listed: 5, 1000000000 and 7 yield
    // 7, then 5, then false.
    auto chosen = listCharServer.end();
    for (auto it = listCharServer.begin(); it != listCharServer.end(); ++it)
        if (it->uiValue < kCandidateValueLimit)
            chosen = it;
    if (chosen == listCharServer.end())
        return false;
    *out = *chosen;
    listCharServer.erase(chosen);
    return true;
}

CVyrGlobal::CVyrGlobal()
    : m_pLoginSender(std::make_unique<CQelNetSender>()), m_pLobbySender(std::make_unique<CQelNetSender>()),
      m_pGameSender(std::make_unique<CQelNetSender>()), m_pChatSender(std::make_unique<CQelNetSender>())
{
    m_pInstance = this;
}

CVyrGlobal::~CVyrGlobal()
{
    WipePassword();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CVyrGlobal::WipePassword()
{
    // Volatile keeps the compiler from dropping these writes as dead, notably in the destructor.
    volatile wchar_t* p = m_wchPassword;
    for (std::size_t i = 0; i < std::size(m_wchPassword); ++i)
        p[i] = 0;
}
