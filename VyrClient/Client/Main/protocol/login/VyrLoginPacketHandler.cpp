// The login server's replies: the login reply hands over the character
// server's key and candidates; the disconnect reply closes the connection.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrLoginPackets.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

void StoreCandidates(_SConnectData& connect, const std::uint8_t* entries, std::size_t count)
{
    connect.ResetCharacterServer();
    for (std::size_t i = 0; i < count; ++i) {
        sVYR_CHARSERVER_ENTRY entry;
        std::memcpy(&entry, entries + i * sizeof entry, sizeof entry);
        entry.achAddress[sizeof entry.achAddress - 1] = '\0';
        connect.AddCharacterServer(entry.achAddress, entry.wPort, entry.uiValue);
    }
}

void OnLoginSuccess(CVyrGlobal& global, const sAU_LOGIN_RES& head, const std::uint8_t* body, int length)
{
    _SConnectData& connect = global.GetConnectData();
    connect.sCharCon = _SConnectRecord{};
    std::memcpy(connect.sCharCon.abyAuthKey, head.abyAuthKey, sizeof head.abyAuthKey);
    global.m_uiAccountId = head.accountId;
    global.m_byLastServerFarm = head.lastServerFarmId;
    // The count is the server's: no more entries than the body holds.
    const std::size_t present = (static_cast<std::size_t>(length) - sizeof head) / sizeof(sVYR_CHARSERVER_ENTRY);
    const std::size_t count = std::min<std::size_t>(head.byServerInfoCount, present);
    if (count < head.byServerInfoCount)
        RWS_WARNING(false,
                    "Login reply lists " << int(head.byServerInfoCount) << " character servers, holds " << count);
    StoreCandidates(connect, body + sizeof head, count);
    VyrSesion_LoginOk();

    const std::wstring user = Vyr_FromWireText(
        {reinterpret_cast<const std::uint8_t*>(body) + offsetof(sAU_LOGIN_RES, awchUserId), sizeof head.awchUserId});
    if (CLoginPacketGenerator* login = global.GetLoginPacketGenerator())
        login->SendLogOutReq(user.c_str(), true);
    global.GetLoginNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    global.WipePassword();
    Vyr_LogInStageChangeState(LOGIN_STATE_CHAR_SERVER_CONNECT);
}

} // namespace

void PacketHandler_LSLoginRes(void* data, int length)
{
    const auto* body = static_cast<const std::uint8_t*>(data);
    sAU_LOGIN_RES head;
    std::memcpy(&head, body, sizeof head);
    CVyrEventGenerator::LoginGuiEnable();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    if (head.wResultCode == kVyrLoginSuccess) {
        OnLoginSuccess(*global, head, body, length);
        return;
    }
    Vyr_LogInStageChangeState(LOGIN_STATE_IDLE);
    if (VyrSesion_LoginFallo(head.wResultCode))
        return;
    Vyr_ShowResult(head.wResultCode, "AU_LOGIN_RES");
}

void PacketHandler_LSLoginDisconnectRes(void* data, int length)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& record = global->GetConnectData().sAuthCon;
    if (record.byConnected != 1)
        return;
    global->CloseConnection(record);
    CVyrEventGenerator::LoginEvent(1, 0.0f, 0);
}
