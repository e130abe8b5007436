// The game server's mailbox answers and notices. Each reply frees its
// request's lock and shows a refusal as a system message; what succeeded
// becomes the simulation message the avatar's mail system keeps.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "shared/text/VyrText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace vyrmailhandler_detail {

constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// MakeProfile hands the wire bytes straight to QelItemProfile, so the build stops if the two sizes
// ever drift apart.
static_assert(kQelItemProfileBytes == vyr_mail::kItemProfileBytes);

// Whole characters only, and always room for the 0 unit: a broken pair ends the name.
void CopySenderName(char16_t (&to)[QEL_MAX_MAIL_SENDER_UNITS], const std::uint8_t* from)
{
    // The copy below writes no terminator of its own; this fill supplies the 0 units after the
    // name.
    std::fill(std::begin(to), std::end(to), u'\0');
    // Reads up to 2 * kNameUnits bytes from the source, so the caller's field must be at least
    // that long. The limit of one unit less than the array keeps its last unit 0 even for a
    // full-length name.
    const std::size_t units = vyr_wire::WholeUnits({from, 2 * vyr_mail::kNameUnits}, QEL_MAX_MAIL_SENDER_UNITS - 1);
    std::memcpy(to, from, 2 * units);
}

// A record whose text runs past its body is refused; a text longer than the field is dropped.
// Departure [packet-body-checked]: the text length is held against the bytes received.
template <class Record>
bool MakeProfile(const Record& r, sMAIL_PROFILE& mail)
{
    // byTextSize counts two-byte units, not bytes: a size of 10 needs 20 bytes of body.
    const std::size_t textBytes = 2 * std::size_t{r.byTextSize};
    // Tested before mail is touched, so a refused record leaves the caller's profile as it was.
    if (textBytes > r.wszText.View().size())
        return false;
    // Clearing first means a text that is dropped further down reads as empty and does not keep
    // what the caller had there.
    mail = {};
    mail.mailID = r.mailID;
    mail.bIsRead = r.bIsRead;
    mail.bIsAccept = r.bIsAccept;
    mail.bIsLock = r.bIsLock;
    mail.byMailType = r.byMailType;
    mail.bySenderType = r.bySenderType;
    mail.dwKolda = r.dwKolda;
    mail.sItemProfile = QelItemProfile(r.sItemProfile.bytes);
    std::memcpy(mail.abySendDate, r.abySendDate.bytes.data(), sizeof mail.abySendDate);
    CopySenderName(mail.wszFromName, r.wszFromName.bytes.data());
    mail.endTime = r.endTime;
    // An overlong text costs only the text: the function still succeeds and the mail arrives with
    // its other fields filled in.
    if (r.byTextSize <= vyr_mail::kTextUnits)
        std::memcpy(mail.wszText, r.wszText.View().data(), textBytes);
    return true;
}

// Reads the fixed record and then converts it. The profile may be used only when this returns
// true, because the callers pass it in uninitialised and either failure leaves it unfilled.
template <class Record>
bool ReadProfile(void* data, int length, sMAIL_PROFILE& mail)
{
    Record r;
    if (!Vyr_ReadPacket(r, data, length))
        return false;
    if (MakeProfile(r, mail))
        return true;
    // Reached when the record itself was read but its text size disagrees with the body.
    Vyr_LogRefusedPacket(static_cast<std::uint16_t>(r.kOpcode), length);
    return false;
}

// The ids a reload carries; false when its count runs past the body.
template <class Packet>
bool ReadIds(const Packet& p, int length, std::array<std::uint32_t, kVyrWireByteCountMost>& ids)
{
    // Each id takes 4 bytes, so a count of 3 needs at least 12 bytes of body. Extra bytes are
    // tolerated; a shortfall refuses the whole list, not just its tail.
    if (4 * std::size_t{p.byMailCount} > p.aMailID.View().size()) {
        Vyr_LogRefusedPacket(static_cast<std::uint16_t>(Packet::kOpcode), length);
        return false;
    }
    // Only the counted entries are written. The callers zero the array beforehand, so the rest
    // stay 0.
    std::memcpy(ids.data(), p.aMailID.View().data(), 4 * std::size_t{p.byMailCount});
    return true;
}

} // namespace vyrmailhandler_detail

namespace mailh = vyrmailhandler_detail;

void PacketHandler_GUMailStartRes(const sGU_MAIL_START_RES& p)
{
    const bool ok = p.wResultCode == kVyrResultOk;
    if (!ok)
        CQelSLEventGenerator::SysMsg(mailh::kNoSerial,
                                     Logic_GetResultCodeString(p.wResultCode, "GU_MAIL_START_RES").c_str(), 1);
    // Sent on a refusal as well, with ok false, so the simulation hears the outcome either way.
    CQelSLEventGenerator::MailStart(p.hObject, p.bIsAway != 0, ok);
}

void PacketHandler_GUMailLoadInfo(void* data, int length)
{
    sMAIL_PROFILE mail;
    if (mailh::ReadProfile<sGU_MAIL_LOAD_INFO>(data, length, mail))
        CQelSLEventGenerator::MailLoadInfo(mail);
}

void PacketHandler_GUMailLoadData(void* data, int length)
{
    sMAIL_PROFILE mail;
    if (mailh::ReadProfile<sGU_MAIL_LOAD_DATA>(data, length, mail))
        CQelSLEventGenerator::MailLoadData(mail);
}

void PacketHandler_GUMailSendRes(const sGU_MAIL_SEND_RES& p)
{
    // The name is padded with 0 units to kNameUnits, so whoever receives the bare pointer can read
    // that many units even when the name is shorter.
    std::wstring name = vyr_text::a_wstring(p.wszTargetName.units.data(), vyr_mail::kNameUnits);
    if (name.size() < vyr_mail::kNameUnits)
        name.resize(vyr_mail::kNameUnits, L'\0');
    CQelSLEventGenerator::MailSend(p.hObject, name.c_str());
    Logic_PlayGUISound("System\\SYSTEM_SEND_MAIL.wav");
    CQelSLEventGenerator::TSUseMail();
}

void PacketHandler_GUMailReadRes(const sGU_MAIL_READ_RES& p)
{
    Logic_PlayGUISound("System\\SYSTEM_NEW_MAIL.wav");
    // Departure [mail-read-keeps-end-time]: the reply's one byte cannot be a keeping time, so a mail the box
    // holds keeps its own keep-end time instead of taking that byte as its new one.
    std::int64_t endTime = p.byEndTime;
    // With no mail system, or no mail of this id in it, the reply's byte is passed on, widened.
    // For example, a reply byte of 1 for a held mail ending at 5000 sends 5000; for an unknown
    // mail it sends 1.
    CQelMailSystem* box = Avatar_MailSystem();
    if (const sMAIL_PROFILE* mail = box ? box->GetMail(p.mailID) : nullptr)
        endTime = mail->endTime;
    CQelSLEventGenerator::MailRead(p.hObject, p.mailID, endTime);
}

void PacketHandler_GUMailDelRes(const sGU_MAIL_DEL_RES& p)
{
    CQelSLEventGenerator::MailDel(p.hObject, p.mailID);
}

void PacketHandler_GUMailReturnRes(const sGU_MAIL_RETURN_RES& p)
{
    CQelSLEventGenerator::MailReturn(p.hObject, p.mailID);
}

void PacketHandler_GUMailReloadRes(void* data, int length)
{
    sGU_MAIL_RELOAD_RES p;
    std::array<std::uint32_t, kVyrWireByteCountMost> ids{};
    // The order matters: ReadIds relies on the count and id bytes that the first call puts into p.
    if (Vyr_ReadSucceeded(p, data, length, GU_MAIL_RELOAD_RES) && mailh::ReadIds(p, length, ids))
        CQelSLEventGenerator::MailReload(p.hObject, ids.data(), p.byMailCount, p.byUnreadFirst, p.byUnreadSecond);
}

void PacketHandler_GUMailReloadNfy(void* data, int length)
{
    sGU_MAIL_RELOAD_NFY p;
    std::array<std::uint32_t, kVyrWireByteCountMost> ids{};
    // A notice answers no request, so it is read without the result check used for the reply, and
    // its message carries no object handle.
    if (Vyr_ReadPacket(p, data, length) && mailh::ReadIds(p, length, ids))
        CQelSLEventGenerator::MailReloadNfy(ids.data(), p.byMailCount, p.byUnreadFirst, p.byUnreadSecond);
}

void PacketHandler_GUMailLoadRes(const sGU_MAIL_LOAD_RES& p)
{
    CQelSLEventGenerator::MailLoad(p.hObject);
}

void PacketHandler_GUMailItemReceiveRes(const sGU_MAIL_ITEM_RECEIVE_RES& p)
{
    CQelSLEventGenerator::MailItemReceive(p.hObject, p.mailID);
}

void PacketHandler_GUMailLockRes(const sGU_MAIL_LOCK_RES& p)
{
    // Here the reply's own end time is passed on, unlike in the read reply, where a held mail's
    // time wins.
    CQelSLEventGenerator::MailLock(p.hObject, p.mailID, p.bIsLock != 0, p.endTime);
}

void PacketHandler_GUMailCloseNfy(const sGU_MAIL_CLOSE_NFY&)
{
    CQelSLEventGenerator::MailCloseNfy();
}

void PacketHandler_GUMailMultiDelRes(void* data, int length)
{
    sGU_MAIL_MULTI_DEL_RES p;
    if (!Vyr_ReadSucceeded(p, data, length, GU_MAIL_MULTI_DEL_RES))
        return;
    std::array<std::uint32_t, vyr_mail::kMultiDelMost> ids{};
    // The bound is the smaller of the array's room and the whole ids in the body: 10 bytes hold 2
    // ids, and the odd 2 bytes are ignored. The copy below depends on count staying within it.
    const std::size_t count =
        Vyr_CountPresent(GU_MAIL_MULTI_DEL_RES, length, p.byCount, std::min(ids.size(), p.aMailID.View().size() / 4));
    std::memcpy(ids.data(), p.aMailID.View().data(), 4 * count);
    CQelSLEventGenerator::MailMultiDel(p.hObject, static_cast<std::uint8_t>(count), ids.data());
}

// Kept with the avatar's information, which the mail system reads when it is made.
void PacketHandler_GUCharMailInfo(const sGU_CHAR_MAIL_INFO& p)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Without a global or avatar information there is nowhere to keep the counts, and the packet
    // is dropped silently.
    if (_SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr) {
        // The slots are positional: total first, then the two unread counts in packet order.
        // Whoever reads abyMailInfo must use the same order.
        info->abyMailInfo[0] = p.byMailCount;
        info->abyMailInfo[1] = p.byUnreadFirst;
        info->abyMailInfo[2] = p.byUnreadSecond;
    }
}
