// Token login, the session files and the retry schedule.
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"

#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "port/basics/SystemLog.h"
#include "port/basics/VyrFolders.h"
#include "port/basics/VyrReplaceFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Logs in with a saved token and replaces that token after each successful login.
// VyrSesion_IntentarToken reads the session file, sends its token with the device id and marks the
// attempt in the shared SRetryState. The login reply then leads to VyrSesion_LoginOk, which clears
// that state and asks for a new token, or to VyrSesion_LoginFallo, which schedules a retry or
// drops the file. VyrSesion_TokenRes writes the token that comes back. Nothing here starts a retry
// by itself: a caller polls VyrSession_RetryDue.
constexpr char kSessionFile[] = "sesion.bin";
constexpr char kDeviceFile[] = "dispositivo.bin";
constexpr char kMagic[4] = {'V', 'Y', 'S', '1'};
constexpr std::size_t kSessionSize = 104;
constexpr std::size_t kUserOffset = 4;
constexpr std::size_t kUserChars = 17;
// The offsets follow from each other: 4 bytes of magic plus 17 characters of 4 bytes make 72, and
// 32 bytes of token end at kSessionSize, 104. A new layout needs a new kMagic, or files of the old
// one would still be accepted.
constexpr std::size_t kTokenOffset = 72;
constexpr std::size_t kTokenSize = 32;
constexpr std::size_t kDeviceIdSize = 16;
constexpr int kMaxRetries = 5;

// bAttempted marks a token login whose reply is still awaited. uiRetryAtMs is in the milliseconds
// of Now(), and 0 means that no retry is scheduled.
struct SRetryState {
    bool bAttempted = false;
    int iRetries = 0;
    std::uint64_t uiRetryAtMs = 0;
    std::uint64_t (*pfnClock)() = nullptr;
};

SRetryState& Estado()
{
    static SRetryState estado;
    return estado;
}

std::uint64_t Now()
{
    if (Estado().pfnClock)
        return Estado().pfnClock();
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void LogLine(const char* pattern, auto... values)
{
    char linea[160];
    std::snprintf(linea, sizeof linea, pattern, values...);
    vyr::SystemLog(linea);
}

// Departure [session-files-private-only]: empty when there is no private
// folder, and the token and device files are then not kept at all, where
// they would be written under their bare names in the working directory: a
// login token is never left in a folder other users may read.
std::string RutaSesion(const char* nombre)
{
    const std::string carpeta = vyr_fs::SessionFolder();
    return carpeta.empty() ? std::string() : carpeta + nombre;
}

// Succeeds only if at least `size` bytes could be read; a longer file passes and its tail is
// ignored. After a failure the buffer may be partly filled, so callers must not use it.
bool LeerArchivo(const char* nombre, void* buffer, std::size_t size)
{
    const std::string ruta = RutaSesion(nombre);
    if (ruta.empty())
        return false;
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f)
        return false;
    const bool complete = std::fread(buffer, 1, size, f) == size;
    std::fclose(f);
    return complete;
}

bool EscribirArchivo(const char* nombre, const void* data, std::size_t size)
{
    const std::string ruta = RutaSesion(nombre);
    if (ruta.empty()) {
        LogLine("VYR sesion: no private folder, %s is not saved", nombre);
        return false;
    }
    return vyr_fs::ReplaceFile(ruta, std::string_view(static_cast<const char*>(data), size),
                               vyr_fs::Durability::Synchronised, vyr_fs::Permissions::OnlyOwner)
        .Ok();
}

// The session file as raw bytes. Characters are stored as 32-bit values and fetched with memcpy,
// so neither alignment nor the size of wchar_t matters.
struct SSession {
    std::uint8_t abyImage[kSessionSize];

    std::uint32_t UserChar(std::size_t i) const
    {
        std::uint32_t c = 0;
        std::memcpy(&c, abyImage + kUserOffset + i * 4, 4);
        return c;
    }
    // At most 16 characters, and none past a 0 character.
    std::wstring UserName() const
    {
        std::wstring out;
        for (std::size_t i = 0; i < kUserChars - 1 && UserChar(i) != 0; ++i)
            out += static_cast<wchar_t>(UserChar(i));
        return out;
    }
};

// The tests run in this order because abyImage is uninitialised until the read succeeds. A file
// with an empty user name is refused like one with a wrong magic.
bool ReadSession(SSession& sesion)
{
    return LeerArchivo(kSessionFile, sesion.abyImage, kSessionSize) &&
           std::memcmp(sesion.abyImage, kMagic, sizeof kMagic) == 0 && sesion.UserChar(0) != 0;
}

// Returns the stored id, or makes one and stores it. The loop fills all 16 bytes in four steps of
// 4, so whatever a short file left in the array is overwritten.
std::array<std::uint8_t, kDeviceIdSize> DeviceId()
{
    std::array<std::uint8_t, kDeviceIdSize> id{};
    if (LeerArchivo(kDeviceFile, id.data(), id.size()))
        return id;
    std::random_device source;
    for (std::size_t i = 0; i < id.size(); i += 4) {
        const std::uint32_t v = source();
        std::memcpy(id.data() + i, &v, 4);
    }
    // One that cannot be kept still serves this request.
    EscribirArchivo(kDeviceFile, id.data(), id.size());
    return id;
}

// Null when the global instance, its packet generator or the generator's sender is missing; a
// sender returned here therefore implies a global instance.
CQelNetSender* SenderDeLogin()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global || !global->GetLoginPacketGenerator())
        return nullptr;
    return global->GetLoginPacketGenerator()->GetNetSender();
}

} // namespace

// With a null `out` or a count below 1 it only tells whether a valid session is saved. Otherwise
// the name is cut to fit and always ended: a count of 5 gives at most 4 characters and the
// terminator.
bool VyrSesion_Usuario(wchar_t* out, int count)
{
    SSession sesion;
    if (!ReadSession(sesion))
        return false;
    if (out && count > 0) {
        const std::wstring user = sesion.UserName();
        const std::size_t n = std::min<std::size_t>(user.size(), static_cast<std::size_t>(count - 1));
        std::wmemcpy(out, user.data(), n);
        out[n] = L'\0';
    }
    return true;
}

// Stays true once the time has come, until a token login is sent or the retry state is cleared.
bool VyrSession_RetryDue()
{
    const SRetryState& estado = Estado();
    return estado.uiRetryAtMs != 0 && Now() >= estado.uiRetryAtMs;
}

// Returns true only when the request was sent. A retry whose time has not come blocks it, and a
// failed send leaves the retry state as it was, so the caller may try again.
bool VyrSesion_IntentarToken()
{
    SRetryState& estado = Estado();
    if (estado.uiRetryAtMs != 0 && Now() < estado.uiRetryAtMs)
        return false;
    CQelNetSender* sender = SenderDeLogin();
    if (!sender)
        return false;
    SSession sesion;
    if (!ReadSession(sesion))
        return false;
    const std::wstring user = sesion.UserName();
    sUA_LOGIN_SESSION_TOKEN_REQ packet;
    Vyr_ToWireText(packet.awchUserId.Span(), user.c_str());
    std::copy_n(sesion.abyImage + kTokenOffset, kTokenSize, packet.abyToken.bytes.begin());
    const auto dispositivo = DeviceId();
    std::copy(dispositivo.begin(), dispositivo.end(), packet.abyDeviceId.bytes.begin());
    packet.wVersion1 = 1;
    packet.wVersion2 = 20;
    CQelBodyWriter body = Vyr_SecretBody(packet);
    const bool sent = sender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data()));
    // The wipes stand before the test of `sent`, so that the copies of the token in the body, the
    // packet and the file image are cleared after a failed send too.
    Vyr_Wipe(const_cast<std::uint8_t*>(body.Data()), body.Bytes().size());
    Vyr_Wipe(&packet, sizeof packet);
    Vyr_Wipe(sesion.abyImage, sizeof sesion.abyImage);
    if (!sent)
        return false;
    // Needs no null test, since SenderDeLogin found the instance above. The user id is stored
    // because VyrSesion_TokenRes later takes the name for the new session file from it.
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    std::wcsncpy(global->m_wchUserId, user.c_str(), std::size(global->m_wchUserId) - 1);
    estado.bAttempted = true;
    estado.uiRetryAtMs = 0;
    LogLine("VYR sesion: login con token (intento %d)", estado.iRetries + 1);
    // Waiting for the reply like a password login: the connecting box, then the time-out.
    Vyr_LogInStageChangeState(LOGIN_STATE_LOGIN_REQ);
    return true;
}

// Runs after password and token logins alike, so either kind ends a pending retry and asks for a
// token. The state is cleared even when there is no sender to ask with.
void VyrSesion_LoginOk()
{
    SRetryState& estado = Estado();
    estado.bAttempted = false;
    estado.iRetries = 0;
    estado.uiRetryAtMs = 0;
    CQelNetSender* sender = SenderDeLogin();
    if (!sender)
        return;
    const auto dispositivo = DeviceId();
    sUA_SESSION_TOKEN_REQ packet;
    std::copy(dispositivo.begin(), dispositivo.end(), packet.abyDeviceId.bytes.begin());
    const CQelBodyWriter body = packet.Body();
    sender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data()));
}

// True tells the caller that the failure is handled and needs no alarm. Without a token login
// under way it returns false at once, and clearing bAttempted makes each attempt answer for one
// reply only.
bool VyrSesion_LoginFallo(std::uint16_t result)
{
    SRetryState& estado = Estado();
    if (!estado.bAttempted)
        return false;
    estado.bAttempted = false;
    if ((result == 109 || result == 110) && estado.iRetries <= kMaxRetries) {
        ++estado.iRetries;
        // The pause grows by a second with each such reply in a row and stops at 5 seconds: the
        // third waits 3000 ms. As it is never below 1000 ms, the stored time does not collide with
        // 0, which means no retry.
        const int seconds = std::min(estado.iRetries, kMaxRetries);
        estado.uiRetryAtMs = Now() + static_cast<std::uint64_t>(seconds) * 1000u;
        LogLine("VYR sesion: cuenta aun conectada (%u), reintento en %d s", unsigned(result), seconds);
        return true;
    }
    estado.iRetries = 0;
    estado.uiRetryAtMs = 0;
    if (result == 118 || result == 119) {
        LogLine("VYR sesion: token rechazado (%u), login con clave", unsigned(result));
        VyrSesion_Olvidar();
        return true;
    }
    return false;
}

// Writes the session file from the token in the reply and the user id in the global object, so
// that id must still be the one that logged in. A reply that cannot be read or carries another
// result leaves the old file in place.
void VyrSesion_TokenRes(const void* reply, int length)
{
    sAU_SESSION_TOKEN_RES res;
    if (!Vyr_ReadPacket(res, reply, length))
        return;
    if (res.wResultCode != kVyrLoginSuccess) {
        LogLine("VYR sesion: el server no dio token (%u)", unsigned(res.wResultCode));
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global) {
        Vyr_Wipe(&res, sizeof res);
        return;
    }
    // The zero fill ends the name: at most 16 of the 17 character slots are written, so the last
    // one stays 0.
    std::uint8_t imagen[kSessionSize] = {};
    std::memcpy(imagen, kMagic, sizeof kMagic);
    for (std::size_t i = 0; i < kUserChars - 1 && global->m_wchUserId[i] != 0; ++i) {
        const auto c = static_cast<std::uint32_t>(global->m_wchUserId[i]);
        std::memcpy(imagen + kUserOffset + i * 4, &c, 4);
    }
    static_assert(sizeof res.abyToken.bytes == kTokenSize);
    std::copy(res.abyToken.bytes.begin(), res.abyToken.bytes.end(), imagen + kTokenOffset);
    const bool saved = EscribirArchivo(kSessionFile, imagen, sizeof imagen);
    Vyr_Wipe(imagen, sizeof imagen);
    Vyr_Wipe(&res.abyToken, sizeof res.abyToken);
    LogLine("VYR sesion: token guardado=%d vence_en_s=%u", saved ? 1 : 0, unsigned(res.dwLifetimeSeconds));
}

// The length of a whole reply is taken once, from the body of a default-built one.
void VyrSesion_TokenRes(const void* reply)
{
    static const int kWhole = sAU_SESSION_TOKEN_RES{}.Body().Size();
    VyrSesion_TokenRes(reply, kWhole);
}

// Removes the token only. The device id file stays, so later logins present the same device.
void VyrSesion_Olvidar()
{
    const std::string ruta = RutaSesion(kSessionFile);
    if (!ruta.empty())
        std::remove(ruta.c_str());
}

// A retry already scheduled keeps the time it got from the earlier clock, so a change of clock
// belongs with VyrSession_Reset.
void VyrSession_SetClock(std::uint64_t (*clock)())
{
    Estado().pfnClock = clock;
}

// Clears the retry state but leaves the chosen clock and both files alone.
void VyrSession_Reset()
{
    SRetryState& estado = Estado();
    estado.bAttempted = false;
    estado.iRetries = 0;
    estado.uiRetryAtMs = 0;
}

void PacketHandler_LSSessionTokenRes(void* data, int length)
{
    VyrSesion_TokenRes(data, length);
}

// Compares bare file names; a name with a folder in front does not match.
bool VyrSession_IsOwnFile(const std::string& name)
{
    return name == kSessionFile || name == kDeviceFile;
}
