/*
 * Builds the mailbox bodies, from opening the box through listing, reading and deleting to
 * reloading it. Each mail is described by its own load-info body, and the load result is a
 * separate body that the caller sends. The packets that name several mails share one helper for
 * their id lists. No box is kept here, so ids, counts and read flags are whatever the caller
 * passes.
 */
#include "tools/netpeer/MailPackets.h"

#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <vector>

namespace vyr::netpeer {

namespace {

// Works for any packet with an aMailID byte field. Each id becomes four bytes, low byte first,
// whatever the host's byte order: id 258 gives 2, 1, 0, 0. An empty list sets an empty field.
template <class Packet>
void MailIds(Packet& p, const std::vector<std::uint32_t>& mails)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t id : mails)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
    p.aMailID.Set(bytes);
}

} // namespace

Bytes MailStartRes(std::uint32_t mailbox, std::uint16_t result, bool away)
{
    sGU_MAIL_START_RES p;
    p.hObject = mailbox;
    p.wResultCode = result;
    p.bIsAway = away ? 1 : 0;
    return Wire(p);
}

// Flattens one mail into its packet: flags, money, the attached item, sender, dates and text.
// Names and texts that are too long are cut, not refused.
Bytes MailLoadInfo(const DemoMail& mail)
{
    sGU_MAIL_LOAD_INFO p;
    p.mailID = mail.id;
    p.bIsRead = mail.read ? 1 : 0;
    p.byMailType = mail.type;
    p.bySenderType = mail.senderType;
    p.bIsAccept = mail.accepted ? 1 : 0;
    p.dwKolda = mail.kolda;
    // The item's handle, table row and stack (at 0, 4 and 10); none reads as all bits set.
    std::fill_n(p.sItemProfile.bytes.begin(), 8, std::uint8_t{0xFF});
    // The handle alone decides whether there is an item; without one the loop never runs and both
    // fields keep their 255 bytes, even if a table row was set. Handle 0x8C00 is written as 00 8C
    // 00 00.
    for (int i = 0; i < 4 && mail.itemHandle != 0xFFFFFFFF; ++i) {
        p.sItemProfile.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mail.itemHandle >> (8 * i));
        p.sItemProfile.bytes[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(mail.itemTblidx >> (8 * i));
    }
    p.sItemProfile.bytes[10] = mail.itemStack;
    // One unit less than the field holds, so a long name never fills its last unit.
    const std::size_t name = std::min<std::size_t>(mail.from.size(), vyr_mail::kNameUnits - 1);
    for (std::size_t i = 0; i < name; ++i) {
        p.wszFromName.bytes[2 * i] = static_cast<std::uint8_t>(mail.from[i]);
        p.wszFromName.bytes[2 * i + 1] = static_cast<std::uint8_t>(mail.from[i] >> 8);
    }
    // Sent the afternoon before the demo's day: 2026/12/30 13:05.
    const std::uint8_t sent[7] = {0xEA, 0x07, 12, 30, 13, 5, 0};
    // The year takes the first two bytes, low byte first: 0x07EA is 2026. This date is fixed,
    // while the end time below follows the clock.
    std::copy(std::begin(sent), std::end(sent), p.abySendDate.bytes.begin());
    // Kept for a week from now.
    p.endTime = static_cast<std::int64_t>(std::time(nullptr)) + 7 * 86400;
    const std::size_t units = std::min<std::size_t>(mail.text.size(), vyr_mail::kTextUnits);
    // Counts UTF-16 units, not bytes; a text of 5 units is sent as 10 bytes.
    p.byTextSize = static_cast<std::uint8_t>(units);
    std::vector<std::uint8_t> text;
    for (std::size_t i = 0; i < units; ++i) {
        text.push_back(static_cast<std::uint8_t>(mail.text[i]));
        text.push_back(static_cast<std::uint8_t>(mail.text[i] >> 8));
    }
    p.wszText.Set(text);
    return Wire(p);
}

Bytes MailLoadRes(std::uint32_t mailbox, std::uint16_t result)
{
    sGU_MAIL_LOAD_RES p;
    p.hObject = mailbox;
    p.wResultCode = result;
    return Wire(p);
}

Bytes MailSendRes(std::uint32_t mailbox, const std::u16string& to, std::uint16_t result)
{
    sGU_MAIL_SEND_RES p;
    p.hObject = mailbox;
    p.wszTargetName.Set(to);
    p.wResultCode = result;
    return Wire(p);
}

Bytes MailReadRes(std::uint32_t mailbox, std::uint32_t mail, std::uint16_t result)
{
    sGU_MAIL_READ_RES p;
    p.hObject = mailbox;
    p.mailID = mail;
    p.wResultCode = result;
    return Wire(p);
}

Bytes MailItemReceiveRes(std::uint32_t mailbox, std::uint16_t result, std::uint32_t mail)
{
    sGU_MAIL_ITEM_RECEIVE_RES p;
    p.hObject = mailbox;
    p.wResultCode = result;
    p.mailID = mail;
    return Wire(p);
}

// The count is taken from the list, so the two agree up to 255 ids, the most one byte can tell.
Bytes MailMultiDelRes(std::uint32_t mailbox, std::uint16_t result, const std::vector<std::uint32_t>& mails)
{
    sGU_MAIL_MULTI_DEL_RES p;
    p.hObject = mailbox;
    p.wResultCode = result;
    p.byCount = static_cast<std::uint8_t>(mails.size());
    MailIds(p, mails);
    return Wire(p);
}

// Here the caller gives the count separately from the ids, unlike in the reload reply below, which
// takes it from the list.
Bytes MailReloadNfy(std::uint8_t count, std::uint8_t firstUnread, std::uint8_t secondUnread,
                    const std::vector<std::uint32_t>& mails)
{
    sGU_MAIL_RELOAD_NFY p;
    p.byMailCount = count;
    p.byUnreadFirst = firstUnread;
    p.byUnreadSecond = secondUnread;
    MailIds(p, mails);
    return Wire(p);
}

Bytes MailReloadRes(std::uint32_t mailbox, std::uint16_t result, std::uint8_t firstUnread, std::uint8_t secondUnread,
                    const std::vector<std::uint32_t>& mails)
{
    sGU_MAIL_RELOAD_RES p;
    p.hObject = mailbox;
    p.wResultCode = result;
    p.byMailCount = static_cast<std::uint8_t>(mails.size());
    p.byUnreadFirst = firstUnread;
    p.byUnreadSecond = secondUnread;
    MailIds(p, mails);
    return Wire(p);
}

} // namespace vyr::netpeer
