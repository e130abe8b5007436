// The game server's mailbox requests.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace gpgmail_detail {

// Bounds for the days of a mail, both inclusive: SendMailSendReq turns 0 into 1 and 30 into 10.
constexpr std::uint8_t kFewestDays = 1;
constexpr std::uint8_t kMostDays = 10;

// Fills the two fields shared by the read, delete, return and item receive requests. Packet must
// have hObject and mailID.
template <class Packet>
Packet OneMail(std::uint32_t mailbox, std::uint32_t mailId)
{
    Packet p;
    p.hObject = mailbox;
    p.mailID = mailId;
    return p;
}

} // namespace gpgmail_detail

ESendResult CGamePacketGenerator::SendMailSendReq(std::uint32_t mailbox, const wchar_t* recipient, const wchar_t* text,
                                                  std::uint8_t mailType, const sITEM_POSITION_DATA* item,
                                                  std::uint32_t kolda, std::uint8_t days)
{
    sUG_MAIL_SEND_REQ p;
    p.hObject = mailbox;
    p.byMailType = mailType;
    // Without an item, the handle, place and position are all sent as 0.
    p.hItem = item ? item->hItem : 0;
    p.byItemPlace = item ? item->byPlace : 0;
    p.byItemPos = item ? item->byPos : 0;
    p.dwKolda = kolda;
    p.byDay = std::clamp(days, gpgmail_detail::kFewestDays, gpgmail_detail::kMostDays);
    Vyr_ToWireText(p.wszTargetName.Span(), recipient ? recipient : L"");
    // The extra unit leaves room for the terminator that the length count below relies on. The
    // buffer is local to the method, so it stays alive until the send is done.
    std::array<char16_t, vyr_mail::kTextUnits + 1> units{};
    Vyr_ToWireText(units, text ? text : L"");
    const std::size_t length = std::char_traits<char16_t>::length(units.data());
    // byTextSize counts UTF-16 units, while Set takes bytes. "Hi" gives a size of 2 and a span of
    // 4 bytes.
    p.byTextSize = static_cast<std::uint8_t>(length);
    p.wszText.Set({reinterpret_cast<const std::uint8_t*>(units.data()), 2 * length});
    return SendWireLocked(p.Body(), GU_MAIL_SEND_RES);
}

ESendResult CGamePacketGenerator::SendMailReadReq(std::uint32_t mailbox, std::uint32_t mailId)
{
    return SendWireLocked(gpgmail_detail::OneMail<sUG_MAIL_READ_REQ>(mailbox, mailId).Body(), GU_MAIL_READ_RES);
}

ESendResult CGamePacketGenerator::SendMailDelReq(std::uint32_t mailbox, std::uint32_t mailId)
{
    return SendWireLocked(gpgmail_detail::OneMail<sUG_MAIL_DEL_REQ>(mailbox, mailId).Body(), GU_MAIL_DEL_RES);
}

ESendResult CGamePacketGenerator::SendMailReturnReq(std::uint32_t mailbox, std::uint32_t mailId)
{
    return SendWireLocked(gpgmail_detail::OneMail<sUG_MAIL_RETURN_REQ>(mailbox, mailId).Body(), GU_MAIL_RETURN_RES);
}

ESendResult CGamePacketGenerator::SendMailReloadReq(std::uint32_t mailbox)
{
    sUG_MAIL_RELOAD_REQ p;
    p.hObject = mailbox;
    return SendWireLocked(p.Body(), GU_MAIL_RELOAD_RES);
}

ESendResult CGamePacketGenerator::SendMailItemReceiveReq(std::uint32_t mailbox, std::uint32_t mailId)
{
    return SendWireLocked(gpgmail_detail::OneMail<sUG_MAIL_ITEM_RECEIVE_REQ>(mailbox, mailId).Body(),
                          GU_MAIL_ITEM_RECEIVE_RES);
}

// Locking and unlocking share one packet: true sends 1 and false sends 0.
ESendResult CGamePacketGenerator::SendMailLockReq(std::uint32_t mailbox, std::uint32_t mailId, bool lock)
{
    sUG_MAIL_LOCK_REQ p;
    p.hObject = mailbox;
    p.mailID = mailId;
    p.bIsLock = lock ? 1 : 0;
    return SendWireLocked(p.Body(), GU_MAIL_LOCK_RES);
}

ESendResult CGamePacketGenerator::SendMailMultiDelReq(std::uint32_t mailbox, std::uint8_t count,
                                                      const std::uint32_t* mailIds)
{
    sUG_MAIL_MULTI_DEL_REQ p;
    p.hObject = mailbox;
    // A null list gives a count of 0, and a count above kMultiDelMost is cut to it, so ids past
    // that point aren't sent. mailIds must hold at least as many ids as the resulting count.
    p.byCount = mailIds ? std::min<std::uint8_t>(count, vyr_mail::kMultiDelMost) : 0;
    // For a null list the source is the packet's own array, which gives copy_n a valid pointer
    // while it copies nothing.
    std::copy_n(mailIds ? mailIds : p.aMailID.items.data(), p.byCount, p.aMailID.items.begin());
    return SendWireLocked(p.Body(), GU_MAIL_MULTI_DEL_RES);
}
