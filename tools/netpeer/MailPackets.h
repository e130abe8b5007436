// The game server's mailbox packets as the scripted peer sends them, through
// their layouts (VyrShared/VyrWire/packets/VyrMailPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <vector>
#include <string>

namespace vyr::netpeer {

// One mail of the box: its id, kind (1 text only), sender's kind, sender, text and money.
struct DemoMail {
    std::uint32_t id = 0;
    std::uint8_t type = 1;
    std::uint8_t senderType = 0;
    std::u16string from;
    std::u16string text;
    std::uint32_t kolda = 0;
    bool read = false;
    bool accepted = false;
    // The attached item, none by default: its handle, table row and stack.
    std::uint32_t itemHandle = 0xFFFFFFFF;
    std::uint32_t itemTblidx = 0xFFFFFFFF;
    std::uint8_t itemStack = 0;
};

Bytes MailStartRes(std::uint32_t mailbox, std::uint16_t result, bool away);
Bytes MailLoadInfo(const DemoMail& mail);
Bytes MailLoadRes(std::uint32_t mailbox, std::uint16_t result);
Bytes MailSendRes(std::uint32_t mailbox, const std::u16string& to, std::uint16_t result);
Bytes MailReadRes(std::uint32_t mailbox, std::uint32_t mail, std::uint16_t result);
Bytes MailItemReceiveRes(std::uint32_t mailbox, std::uint16_t result, std::uint32_t mail);
Bytes MailMultiDelRes(std::uint32_t mailbox, std::uint16_t result, const std::vector<std::uint32_t>& mails);
Bytes MailReloadNfy(std::uint8_t count, std::uint8_t firstUnread, std::uint8_t secondUnread,
                    const std::vector<std::uint32_t>& mails);
// The answer to the reload button: the ids the box holds, as many as listed.
Bytes MailReloadRes(std::uint32_t mailbox, std::uint16_t result, std::uint8_t firstUnread, std::uint8_t secondUnread,
                    const std::vector<std::uint32_t>& mails);

} // namespace vyr::netpeer
