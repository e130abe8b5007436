// The servers' acts on the demo's mail road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

namespace {

// The mail road's two mails, the newest last.
const DemoMail kDemoMails[] = {
    {.id = 7001, .type = 1, .senderType = 0, .from = u"Bea", .text = u"Te espero en el campamento."},
    {.id = 7002, .type = 3, .senderType = 0, .from = u"Bo", .text = u"Para tus pociones.", .kolda = 500},
};

// The mail waiting at the box's second opening: three potions (item handle range 0x7A00-0x7AFF) that go
// into the main bag's slot 12, which no other road fills.
const DemoMail kDemoItemMail{.id = 7003,
                             .type = 2,
                             .senderType = 0,
                             .from = u"Kai",
                             .text = u"Tres pociones para el camino.",
                             .itemHandle = 0x7A00,
                             .itemTblidx = 3,
                             .itemStack = 3};
constexpr std::uint8_t kMailItemBag = 1, kMailItemPos = 12;

} // namespace

std::vector<Bytes> DemoRoadPeer::AnswerMail(const Bytes& body)
{
    // The box is the object the client names; opened without one, the avatar's own.
    const auto box = [](std::uint32_t asked) { return asked == 0xFFFFFFFF ? kDemoAvatar : asked; };
    if (const auto start = Exactly<sUG_MAIL_START_REQ>(body)) {
        std::vector<Bytes> replies{MailStartRes(box(start->hObject), kVyrResultOk, false)};
        // The box keeps what it was sent; a later opening adds only the mail that came meanwhile.
        if (m_iMailStarts++ == 0) {
            for (const DemoMail& mail : kDemoMails)
                replies.push_back(MailLoadInfo(mail));
        } else if (!m_bMailItemTaken && m_iMailStarts == 2) {
            replies.push_back(MailLoadInfo(kDemoItemMail));
        }
        // The records' end, on which the window shows them.
        replies.push_back(MailLoadRes(box(start->hObject), kVyrResultOk));
        return replies;
    }
    // A mail sent with an item takes it out of the bag.
    if (const auto send = Exactly<sUG_MAIL_SEND_REQ>(body)) {
        std::vector<Bytes> replies{
            MailSendRes(send->hObject, std::u16string(send->wszTargetName.View()), kVyrResultOk)};
        if (send->hItem != 0xFFFFFFFF) {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::erase_if(m_items, [&](const ItemRecord& item) { return item.handle == send->hItem; });
            replies.push_back(ItemDelete(send->hItem, send->byItemPlace, send->byItemPos));
        }
        return replies;
    }
    if (const auto read = Exactly<sUG_MAIL_READ_REQ>(body))
        return {MailReadRes(read->hObject, read->mailID, kVyrResultOk)};
    // A mail's money goes into the avatar's purse with the server's word that it was taken.
    if (const auto take = Exactly<sUG_MAIL_ITEM_RECEIVE_REQ>(body)) {
        if (const DemoMail& mail = kDemoItemMail; take->mailID == mail.id && !m_bMailItemTaken) {
            m_bMailItemTaken = true;
            const ItemRecord item{.handle = mail.itemHandle,
                                  .tblidx = mail.itemTblidx,
                                  .place = kMailItemBag,
                                  .pos = kMailItemPos,
                                  .stack = mail.itemStack};
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_items.push_back(item);
            }
            return {MailItemReceiveRes(take->hObject, kVyrResultOk, mail.id), ItemCreate(item, true)};
        }
        for (const DemoMail& mail : kDemoMails) {
            if (mail.id != take->mailID || mail.kolda == 0)
                continue;
            const std::uint32_t money = m_kolda += mail.kolda;
            return {MailItemReceiveRes(take->hObject, kVyrResultOk, mail.id), CharUpdateKolda(money, false, 0)};
        }
        return {};
    }
    if (const auto gone = Exactly<sUG_MAIL_MULTI_DEL_REQ>(body)) {
        const std::vector<std::uint32_t> ids(gone->aMailID.items.begin(),
                                             gone->aMailID.items.begin() + std::min<std::size_t>(gone->byCount, 6));
        return {MailMultiDelRes(gone->hObject, kVyrResultOk, ids)};
    }
    return {};
}

// The mail road's box holds two unread mails, which the server says before the box is opened.
std::vector<Bytes> DemoRoadPeer::MailArrives()
{
    return {MailReloadNfy(2, 2, 0, {kDemoMails[0].id, kDemoMails[1].id})};
}

} // namespace vyr::netpeer
