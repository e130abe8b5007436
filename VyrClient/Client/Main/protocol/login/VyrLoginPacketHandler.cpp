// The login server's replies: the login reply hands over the character
// server's key and candidates; the disconnect reply closes the connection.
// Raises client events only: only the windows keep what it reads.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Turns the login server's two replies into client state. A login reply with kVyrLoginSuccess goes
// to OnLoginSuccess, which fills sCharCon and the candidate list and moves the stage on to the
// character server; any other result goes to VyrSesion_LoginFallo first and reaches the alarm only
// if that returns false. The login connection is let go in a fixed order: token request, logout
// request, then the sender's handle.
void StoreCandidates(_SConnectData& connect, const sAU_LOGIN_RES& reply)
{
    connect.ResetCharacterServer();
    for (sVYR_CHARSERVER_ENTRY entry : reply.aServerInfo) {
        // The loop variable is a copy, so ending its text here leaves the const reply untouched.
        // An address that fills the whole field would otherwise have no end.
        entry.achAddress.chars.back() = '\0';
        connect.AddCharacterServer(entry.achAddress.chars.data(), entry.wPort, entry.uiValue);
    }
}

void OnLoginSuccess(CVyrGlobal& global, const sAU_LOGIN_RES& reply)
{
    _SConnectData& connect = global.GetConnectData();
    // The record is cleared before the key is copied in, so nothing of an earlier login stays; the
    // other way round the new key would be lost.
    connect.sCharCon = _SConnectRecord{};
    std::copy(reply.abyAuthKey.bytes.begin(), reply.abyAuthKey.bytes.end(), connect.sCharCon.abyAuthKey);
    global.m_uiAccountId = reply.accountId;
    global.m_byLastServerFarm = reply.lastServerFarmId;
    // The count is the server's: no more entries than the body holds.
    if (reply.aServerInfo.size() < reply.byServerInfoCount)
        RWS_WARNING(false, "Login reply lists " << int(reply.byServerInfoCount) << " character servers, holds "
                                                << reply.aServerInfo.size());
    StoreCandidates(connect, reply);
    // This sends a token request through the login sender, so it must run before SetData gives
    // that sender kNoHandle. The same holds for the logout request.
    VyrSesion_LoginOk();

    const std::wstring user = Vyr_FromWireText(reply.awchUserId.Bytes());
    if (CLoginPacketGenerator* login = global.GetLoginPacketGenerator())
        login->SendLogOutReq(user.c_str(), true);
    global.GetLoginNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    // Departure [password-not-kept]: see CVyrGlobal.
    global.WipePassword();
    Vyr_LogInStageChangeState(LOGIN_STATE_CHAR_SERVER_CONNECT);
}

} // namespace

void PacketHandler_LSLoginRes(const sAU_LOGIN_RES& reply)
{
    CVyrEventGenerator::LoginGuiEnable();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    if (reply.wResultCode == kVyrLoginSuccess) {
        OnLoginSuccess(*global, reply);
        return;
    }
    Vyr_LogInStageChangeState(LOGIN_STATE_IDLE);
    // True means the failure is already dealt with, by a scheduled retry or by dropping the token,
    // so no alarm is shown. After a password login it returns false.
    if (VyrSesion_LoginFallo(reply.wResultCode))
        return;
    Vyr_ShowResult(reply.wResultCode, "AU_LOGIN_RES");
}

void PacketHandler_LSLoginDisconnectRes(const sAU_LOGIN_DISCONNECT_RES&)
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
