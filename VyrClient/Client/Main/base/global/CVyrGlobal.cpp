// The client's global object, its configuration file, connection records and
// terms of use.
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"
#include "port/basics/QelFile.h"
#include "port/download/StateFiles.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/QelXMLDoc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <utility>

// Holds the client's process-wide state: the network object, the settings from the configuration
// file, an arrival whose notices are still owed, and the contract text. The constructor registers
// the object as the instance. Create then starts the network, loads the configuration, links the
// send callback and calls the protocol's hook; Destroy takes the network, hook and callback down
// again. The contract is loaded apart from this by LoadingContractInfo, and until then its getters
// return 0 or null.
CVyrGlobal* CVyrGlobal::m_pInstance = nullptr;

namespace cvyrglobal_detail {

constexpr const char* kConfigOptions = "ConfigOptions.local.xml";

// A configuration that cannot be read would stop every start: it is kept
// aside for whoever wants to see it, and the default takes its place.
// Departure [damaged-config-set-aside]: a configuration file that cannot be read is kept beside under another name
// and the default written in its place, where the design ends the start; a cut or damaged file would otherwise stop
// every start until the player found and removed it.
bool SetAsideConfigOptions()
{
    const std::string damaged = std::string(kConfigOptions) + ".roto";
    std::error_code error;
    // Renaming comes first, so the unreadable content is kept before a new file takes its name. If
    // it fails, as it does for a file that does not exist, no default is written and Create fails.
    std::filesystem::rename(kConfigOptions, damaged, error);
    if (error)
        return false;
    if (!vyr::WriteTextSafely(kConfigOptions, vyr::DefaultConfigContent()))
        return false;
    RWS_WARNING(false, kConfigOptions << " could not be read: kept as " << damaged << ", the default written");
    return true;
}

constexpr std::uint32_t kCandidateValueLimit = 1000000000u;
constexpr int kAttributeBuffer = 1024;
constexpr std::size_t kContractHead = 4;
constexpr const char* kContractFile = "script\\Contract.htm";

// Copies at most 64 characters into the cleared 65, so the result is always terminated: a longer
// address is cut, and a null one gives an empty text.
void CopyAddress(char (&out)[65], const char* address)
{
    std::memset(out, 0, sizeof out);
    if (address)
        std::strncpy(out, address, sizeof out - 1);
}

// A node of the document, released when it goes.
struct NodeRelease {
    void operator()(IXMLDOMNode* node) const
    {
        if (node)
            node->Release();
    }
};
using NodePtr = std::unique_ptr<IXMLDOMNode, NodeRelease>;

// An attribute of the selected node; values of 1024 characters or more count as missing.
bool ReadAttribute(CQelXMLDoc& doc, IXMLDOMNode* node, const char* name, std::string& out)
{
    char buffer[kAttributeBuffer];
    if (!node || !doc.GetTextWithAttributeName(node, name, buffer, kAttributeBuffer))
        return false;
    out = buffer;
    return true;
}

// Number of bytes that follow a UTF-8 lead byte. 0 covers plain ASCII as well as bytes that cannot
// start a sequence, such as 80, C0 or F5; the decoder turns each of those into one character.
int ContinuationCount(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

} // namespace cvyrglobal_detail

void _SConnectRecord::SetAddress(const char* address, std::uint16_t port)
{
    cvyrglobal_detail::CopyAddress(chAddress, address);
    wPort = port;
}

void _SConnectData::AddCharacterServer(const char* address, std::uint16_t port, std::uint32_t value)
{
    _SCharServerInfo info;
    cvyrglobal_detail::CopyAddress(info.chAddress, address);
    info.wPort = port;
    info.uiValue = value;
    listCharServer.push_back(info);
}

// Takes the last candidate in the list whose value is under the limit; the value is a cut-off, not
// a ranking, so of 5, 2 and 7 the third entry is taken. The entry leaves the list, so the next
// call gives another one. With a null out the list stays as it is.
bool _SConnectData::PopCharacterServer(_SCharServerInfo* out)
{
    // With every candidate at the limit none is taken: a full server is not tried.
    auto chosen = listCharServer.end();
    for (auto it = listCharServer.begin(); it != listCharServer.end(); ++it)
        if (it->uiValue < cvyrglobal_detail::kCandidateValueLimit)
            chosen = it;
    if (chosen == listCharServer.end() || !out)
        return false;
    *out = *chosen;
    listCharServer.erase(chosen);
    return true;
}

// Decodes UTF-8 leniently: a byte that does not belong to a complete sequence becomes the
// character of the same number, so text in a single-byte encoding still gives something readable.
// Decoding ends at a zero byte. Each character uses up at least one byte, so size + 1 elements are
// enough and the last one stays 0.
std::vector<wchar_t> VyrDecodeContract(const std::vector<char>& bytes)
{
    const std::size_t size = bytes.size();
    std::vector<wchar_t> wide(size + 1, 0);
    std::size_t written = 0;
    for (std::size_t i = 0; i < size && written < size;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead == 0)
            break;
        const int extra = cvyrglobal_detail::ContinuationCount(lead);
        // The last continuation byte has to lie inside the input, or the loop below would read
        // past its end.
        bool sequence = extra > 0 && i + static_cast<std::size_t>(extra) < size;
        for (int k = 1; sequence && k <= extra; ++k)
            sequence = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (!sequence) {
            wide[written++] = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC extra is 2 and the mask
        // 0F, leaving 2; adding 02 gives 82 and adding 2C gives 20AC.
        std::uint32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        wide[written++] = static_cast<wchar_t>(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return wide;
}

CVyrGlobal::CVyrGlobal()
    : m_pLoginSender(std::make_unique<CQelNetSender>()), m_pLobbySender(std::make_unique<CQelNetSender>()),
      m_pGameSender(std::make_unique<CQelNetSender>()), m_pChatSender(std::make_unique<CQelNetSender>())
{
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
    m_pInstance = this;
    Reset();
}

// Destroy clears m_bOwnNet after deleting, so the network is not freed twice when both run. The
// instance pointer is cleared only if it still names this object.
CVyrGlobal::~CVyrGlobal()
{
    WipePassword();
    if (m_bOwnNet)
        delete m_pNet;
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CVyrGlobal::Reset()
{
    m_bTextInputFocus = 0;
    m_bFirstWorldEntry = 1;
    m_bDevDisplay = 1;
    m_iTradeTarget = -1;
    m_iCommunityTarget = -1;
    m_bServerChange = 0;
    m_bDisconnected = 0;
    ForgetArrival();
}

// Two flags are kept: owed is used up by TakeArrivalNotices, while known stays set so that a later
// report of the same place can be recognised.
void CVyrGlobal::OweArrival(std::uint32_t world, const float (&position)[3])
{
    m_bArrivalOwed = true;
    m_bArrivalKnown = true;
    m_uiArrivalWorld = world;
    std::copy(std::begin(position), std::end(position), m_afArrivalPosition);
}

void CVyrGlobal::OweArrivalUnlessAnnounced(std::uint32_t world, const float (&position)[3])
{
    // The server's floats come back as it sent them; the slack only absorbs a rounding on its side.
    constexpr float kSamePlace = 0.5f;
    // The same place means the same world and less than 0.5 apart on each axis: x 100.0 against
    // 100.3 owes nothing new, 100.0 against 100.6 owes a new arrival.
    const bool same = m_bArrivalKnown && world == m_uiArrivalWorld &&
                      std::fabs(position[0] - m_afArrivalPosition[0]) < kSamePlace &&
                      std::fabs(position[1] - m_afArrivalPosition[1]) < kSamePlace &&
                      std::fabs(position[2] - m_afArrivalPosition[2]) < kSamePlace;
    if (!same)
        OweArrival(world, position);
}

// Reads and clears in one step, so each owed arrival is reported once, however often this is
// polled.
bool CVyrGlobal::TakeArrivalNotices()
{
    return std::exchange(m_bArrivalOwed, false);
}

// With known cleared, the next OweArrivalUnlessAnnounced owes an arrival even for the place stored
// last.
void CVyrGlobal::ForgetArrival()
{
    m_bArrivalOwed = false;
    m_bArrivalKnown = false;
}

bool CVyrGlobal::Create(void*)
{
    auto net = std::make_unique<CQelClientNet>();
    CQelClientNet::EventCallback onEvent;
    CQelClientNet::LogCallback onLog;
    // The hooks are read here, so the protocol has to be set before Create for network events and
    // log lines to reach it.
    if (m_sProtocol.pfnNetEvent)
        onEvent = m_sProtocol.pfnNetEvent;
    if (m_sProtocol.pfnNetLog)
        onLog = m_sProtocol.pfnNetLog;
    if (!net->Create(nullptr, onEvent, onLog, 3000, 64)) {
        RWS_ASSERT(false, "Fail create client network");
        return false;
    }
    // Ownership passes to the raw pointer only after the network started; on the failure above,
    // the unique_ptr frees it.
    m_pNet = net.release();
    m_bOwnNet = true;
    // A failed load is tried once more after the default was written. If that fails too, Create
    // returns false with the network still owned, to be freed by Destroy or the destructor.
    if (!LoadConfigOptions(cvyrglobal_detail::kConfigOptions) &&
        !(cvyrglobal_detail::SetAsideConfigOptions() && LoadConfigOptions(cvyrglobal_detail::kConfigOptions))) {
        RWS_ASSERT(false, "Fail load ConfigOptions.local.xml");
        return false;
    }
    // Comes after the load, which writes the same two fields and would otherwise overwrite the
    // login host set by hand.
    if (!m_strLoginHost.empty()) {
        m_sConfigData.strAddr = m_strLoginHost;
        m_sConfigData.dwPort = m_iLoginPort;
    }
    CQelNetSender::LinkNotifySendPacketFunc(CallbackNetSendPacket);
    if (m_sProtocol.pfnCreate)
        m_sProtocol.pfnCreate(*this);
    return true;
}

void CVyrGlobal::Destroy()
{
    m_pUIConfig = nullptr;
    if (m_bOwnNet) {
        delete m_pNet;
        m_bOwnNet = false;
    }
    m_pNet = nullptr;
    // The network is already gone at this point, so the protocol's hook finds m_pNet null.
    if (m_sProtocol.pfnDestroy)
        m_sProtocol.pfnDestroy(*this);
    CQelNetSender::UnLinkNotifySendPacket();
    m_pLoginPacketGenerator = nullptr;
    m_pLobbyPacketGenerator = nullptr;
    m_pGamePacketGenerator = nullptr;
    m_pChatPacketGenerator = nullptr;
}

// Needs ver, ip and port of the op node; without one of them the load fails. The BUGTRAP values
// are optional and keep what they had when absent. The version is only checked for being there,
// and a port that is no number becomes 0.
bool CVyrGlobal::LoadConfigOptions(const char* path)
{
    CQelXMLDoc doc;
    if (!path || !doc.Create() || !doc.Load(path))
        return false;
    using cvyrglobal_detail::ReadAttribute;
    // Declared after doc, so the node is released before the document goes.
    const cvyrglobal_detail::NodePtr opNode(doc.SelectSingleNode("/config_options/op"));
    IXMLDOMNode* op = opNode.get();
    std::string version, address, port;
    if (!ReadAttribute(doc, op, "ver", version))
        return false;
    if (!ReadAttribute(doc, op, "ip", address))
        return false;
    m_sConfigData.strAddr = address;
    if (!ReadAttribute(doc, op, "port", port))
        return false;
    m_sConfigData.dwPort = std::atoi(port.c_str());

    const cvyrglobal_detail::NodePtr bugtrapNode(doc.SelectSingleNode("/config_options/BUGTRAP"));
    IXMLDOMNode* bugtrap = bugtrapNode.get();
    std::string value;
    if (ReadAttribute(doc, bugtrap, "ip", value))
        m_sConfigData.strBugTrapServerIP = value;
    if (ReadAttribute(doc, bugtrap, "port", value))
        m_sConfigData.dwBugTrapServerPort = std::atoi(value.c_str());
    if (ReadAttribute(doc, bugtrap, "folder", value))
        m_sConfigData.strBugTrapFolder = value;

    const cvyrglobal_detail::NodePtr localizeNode(doc.SelectSingleNode("/config_options/localize"));
    IXMLDOMNode* localize = localizeNode.get();
    m_sConfigData.strLanguageFolder = ReadAttribute(doc, localize, "folder", value) ? value : "english";
    return true;
}

// Flags 0 to 3 are bits of one mask: function 2 tests the value 4. Larger numbers give false
// before the shift, which would be undefined from 32 on.
bool CVyrGlobal::HaveFunction(std::uint32_t function) const
{
    return function <= 3 && (m_uiFunctionFlag & (1u << function)) != 0;
}

bool CVyrGlobal::LoadContractBytes(std::vector<char>& bytes) const
{
    // A linked loader replaces the file on disk entirely: when it fails, the file is not tried. It
    // hands over a buffer made with new[], which is freed here on both paths.
    if (m_pfnLoadContract) {
        char* buffer = nullptr;
        int size = 0;
        if (!m_pfnLoadContract(cvyrglobal_detail::kContractFile, &buffer, &size) || !buffer || size < 0) {
            delete[] buffer;
            return false;
        }
        bytes.assign(buffer, buffer + size);
        delete[] buffer;
        return true;
    }
    FILE* file = nullptr;
    if (qel_fopen_s(&file, cvyrglobal_detail::kContractFile, "rb") != 0 || !file)
        return false;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return true;
}

void CVyrGlobal::LoadingContractInfo()
{
    if (m_pContract)
        return;
    // Set before reading, so a failed load also counts as done and later calls do not try again.
    m_pContract = std::make_unique<SContractInfo>();
    std::vector<char> bytes;
    if (!LoadContractBytes(bytes)) {
        RWS_ASSERT(false, "Can not contract file of name : " << cvyrglobal_detail::kContractFile);
        return;
    }
    // Without the four version characters there is no contract to show.
    // Departure [contract-shorter-than-version]: such a file leaves the contract empty, as a missing one does, where
    // the design points the contract text past the end of what was read.
    if (bytes.size() < cvyrglobal_detail::kContractHead) {
        RWS_WARNING(false, "Contract file too short: " << cvyrglobal_detail::kContractFile);
        return;
    }
    m_pContract->vecRaw = bytes;
    m_pContract->vecRaw.push_back('\0');
    m_pContract->vecWide = VyrDecodeContract(bytes);
    int version = 0;
    // Reads up to four digits and stops at the first other character: 0012 and 12ab both give 12.
    // The contract text begins after the fourth character either way.
    for (std::size_t i = 0; i < cvyrglobal_detail::kContractHead; ++i) {
        const wchar_t c = m_pContract->vecWide[i];
        if (c < L'0' || c > L'9')
            break;
        version = version * 10 + static_cast<int>(c - L'0');
    }
    m_pContract->iVersion = version;
    // Points into vecWide, which must not be changed or resized while the pointer is in use. With
    // exactly four bytes read it points at the terminator, an empty text.
    m_pContract->pwchContract = m_pContract->vecWide.data() + cvyrglobal_detail::kContractHead;
}

int CVyrGlobal::GetContractVerstion() const
{
    return m_pContract ? m_pContract->iVersion : 0;
}

const wchar_t* CVyrGlobal::GetContract() const
{
    return m_pContract ? m_pContract->pwchContract : nullptr;
}

void CVyrGlobal::SetGameContract(int accept)
{
    // An answer given before LoadingContractInfo ran is dropped, as there is no record to hold it.
    if (m_pContract)
        m_pContract->bAccept = accept;
}

int CVyrGlobal::IsAcceptGameContract() const
{
    return m_pContract ? m_pContract->bAccept : 0;
}

void CVyrGlobal::CallbackNetSendPacket(void*)
{
    // The dump-command manager's send hook is empty on this platform.
}

// Resets the record even when nothing was open or the disconnect failed, so a second call finds no
// handle and returns false. True means that the network closed this connection now.
bool CVyrGlobal::CloseConnection(_SConnectRecord& record)
{
    const bool closed = m_pNet && record.hSocket != _SConnectRecord::kNoHandle && m_pNet->Disconnect(record.hSocket);
    record.byConnected = 0;
    record.hSocket = _SConnectRecord::kNoHandle;
    return closed;
}

void CVyrGlobal::WipePassword()
{
    // Writes through a volatile pointer have to be carried out; plain ones could be dropped as
    // having no effect, above all in the destructor, where nothing reads the buffer again.
    volatile wchar_t* p = m_wchPassword;
    for (std::size_t i = 0; i < std::size(m_wchPassword); ++i)
        p[i] = 0;
}
