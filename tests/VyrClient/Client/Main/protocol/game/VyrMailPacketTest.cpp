// The mailbox replies: bytes in, the avatar's mail system out. A refusal shows
// its result and changes nothing; a record that runs past its body is refused.
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <cstring>
#include <string>
#include <vector>

namespace mailpacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

// The box the replies name. The refusal test later sends 0x99 and expects the mail system to hold
// on to this one.
constexpr std::uint32_t kBox = 0x70;

// Appends the low bytes of the value, lowest first: 500 (0x1F4) in two bytes becomes F4 01. The
// size may be 8 at most, as a shift by 64 bits or more is undefined.
void MailPut(Bytes& b, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes the opcode in two bytes and then each value in the width given beside it, without
// padding. A box reply of {kBox, 4}, {500, 2}, {0, 1} is thus 2 + 4 + 2 + 1 = 9 bytes.
Bytes MailBody(std::uint16_t opcode, std::initializer_list<std::pair<std::uint64_t, int>> fields)
{
    Bytes b;
    MailPut(b, opcode, 2);
    for (const auto& [value, size] : fields)
        MailPut(b, value, size);
    return b;
}

// Writes units, not characters, so half of a surrogate pair can be sent on its own, which the text
// rows need.
void MailUnits(Bytes& b, const std::u16string& text)
{
    for (char16_t unit : text)
        MailPut(b, unit, 2);
}

// A load notice's record: the sender's 17 units, then the text's length and units.
Bytes MailRecord(std::uint16_t opcode, std::uint32_t id, std::uint8_t senderType, const std::u16string& sender,
                 const std::u16string& text, int announcedUnits = -1)
{
    // The id comes right after the opcode, at offset 2, where the text test reads it back. The 250
    // comes out as dwKolda.
    Bytes b = MailBody(opcode, {{id, 4}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {senderType, 1}, {0, 3}, {250, 4}, {0, 1}});
    // The rest of the 124 bytes stay 0, so the four bytes from offset 4 read as 0x2A, lowest byte
    // first.
    Bytes item(124, 0);
    item[4] = 0x2A; // the attached item's table index
    b.insert(b.end(), item.begin(), item.end());
    MailPut(b, 0, 1);
    // Seven bytes, 20 to 26, each different so that a shifted read shows: abySendDate[6] must be
    // 26.
    for (int i = 0; i < 7; ++i)
        MailPut(b, 20 + i, 1);
    MailPut(b, 0, 1);
    std::u16string name = sender;
    // The field is 17 units wide whatever the name's length. A short name is filled up with zeros;
    // one of 17 units fills it and leaves no closing zero, which is a case the text test uses.
    name.resize(17, u'\0');
    MailUnits(b, name);
    MailPut(b, 1700000000, 8);
    // A negative announcedUnits stands for the true length. Giving 40 with "Hola" claims 80 bytes
    // of text where 8 follow. The length is one byte, so 129 units can still be announced
    // truthfully.
    MailPut(b, announcedUnits < 0 ? text.size() : static_cast<std::size_t>(announcedUnits), 1);
    MailUnits(b, text);
    return b;
}

// Replies go through the registered handlers into the avatar's mail system, and the tests read the
// result from there or from the events raised on the way.
class MailPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
    }
    // Takes things down in the reverse order of SetUp, with the handlers gone before the registry
    // and the simulation.
    void TearDown() override
    {
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    // The mail system is reached through the avatar, so this works only once SetUp has made one.
    CQelMailSystem& Mail() { return *avatar->GetMailSystem(); }
    // Asks for index 0, 1, 2 and so on until GetMail says there is none, and so gives the ids in
    // the mail system's own order. An empty box gives an empty list.
    std::vector<std::uint32_t> Newest()
    {
        std::vector<std::uint32_t> ids;
        sMAIL_PROFILE m;
        for (std::uint32_t i = 0; Mail().GetMail(m, i, 1); ++i)
            ids.push_back(m.mailID);
        return ids;
    }
    // Mail 11 is loaded before 12, and by the other of the two load opcodes. The tests rely on
    // this order when they expect {12, 11}.
    void Open()
    {
        prottest::DispatchExact(MailBody(5297, {{kBox, 4}, {500, 2}, {0, 1}}));
        prottest::DispatchExact(MailRecord(5306, 11, 0, u"Bea", u"Hola"));
        prottest::DispatchExact(MailRecord(5305, 12, 4, u"Bo", u"Adios"));
    }
    CVyrEventHandler clientRegistry;
};

// Copies up to the first zero unit, so the field must hold one.
std::u16string MailText(const char16_t* units)
{
    return std::u16string(units);
}

} // namespace mailpacket_test

using namespace mailpacket_test;

TEST_F(MailPacketTest, TheBoxOpensLoadsTwoMailsNewestFirstAndTheRepliesChangeThem)
{
    Open();
    EXPECT_EQ(Mail().GetAbility(), 0xFFFFFFFFu);
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{12, 11}));
    // Looked up by mail id, not by position. The pointer is used only until the next reply comes
    // in; after that the checks look the mail up again.
    const sMAIL_PROFILE* first = Mail().GetMail(11u);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MailText(first->wszFromName), u"Bea");
    EXPECT_EQ(MailText(first->wszText), u"Hola");
    // The braces copy the field into a plain value first, so that EXPECT_EQ binds its reference to
    // the copy and not to the field inside the record.
    EXPECT_EQ(std::uint32_t{first->dwKolda}, 250u);
    EXPECT_EQ(std::uint32_t{first->sItemProfile.tblidx}, 0x2Au);
    EXPECT_EQ(first->abySendDate[6], 26);
    EXPECT_EQ(std::int64_t{first->endTime}, 1700000000);

    // A lock reply: box, mail, the new lock state, the result, one byte more, and the new end
    // time, which replaces the loaded 1700000000.
    prottest::DispatchExact(MailBody(5308, {{kBox, 4}, {11, 4}, {1, 1}, {500, 2}, {0, 1}, {1800000000, 8}}));
    EXPECT_TRUE(Mail().GetMail(11u)->bIsLock);
    EXPECT_EQ(std::int64_t{Mail().GetMail(11u)->endTime}, 1800000000);
    // Here the result stands before the mail's id, unlike in the lock, read, delete and return
    // replies. The order of fields belongs to the opcode and cannot be copied from one to another.
    prottest::DispatchExact(MailBody(5307, {{kBox, 4}, {500, 2}, {11, 4}}));
    EXPECT_TRUE(Mail().GetMail(11u)->bIsAccept);
    prottest::DispatchExact(MailBody(5299, {{kBox, 4}, {12, 4}, {500, 2}, {3, 1}}));
    EXPECT_TRUE(Mail().GetMail(12u)->bIsRead);
    EXPECT_EQ(std::int64_t{Mail().GetMail(12u)->endTime}, 1700000000) << "read, it is kept as long as before";

    prottest::DispatchExact(MailBody(5301, {{kBox, 4}, {12, 4}, {500, 2}}));
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{11}));
    prottest::DispatchExact(MailBody(5302, {{kBox, 4}, {11, 4}, {500, 2}}));
    EXPECT_TRUE(Newest().empty()) << "a returned mail leaves the box";

    prottest::DispatchExact(MailRecord(5306, 13, 0, u"C", u""));
    prottest::DispatchExact(MailRecord(5306, 14, 0, u"D", u""));
    prottest::DispatchExact(MailRecord(5306, 15, 0, u"E", u""));
    // The count of 2 is followed by two ids that are not neighbours, so the mail between them has
    // to survive: of 13, 14 and 15, 14 is left.
    prottest::DispatchExact(MailBody(5310, {{kBox, 4}, {500, 2}, {2, 1}, {13, 4}, {15, 4}}));
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{14}));
    prottest::DispatchExact(MailBody(5309, {}));
    EXPECT_EQ(Mail().GetAbility(), 0u) << "the server closed the box";
}

TEST_F(MailPacketTest, ARefusedReplyShowsItsResultAndChangesNothing)
{
    // The box is opened before the recorder exists, so the alarms counted below come from the
    // refusals alone.
    Open();
    std::vector<std::string> alarms;
    sltest::Recorder recorder({&g_EventSysMsg});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        alarms.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    // Each reply names mail 12 or the list and carries 501 with otherwise usable values, such as
    // lock state 1. Applied by mistake, they would remove the mail, set one of its flags or empty
    // the list.
    const Bytes refusals[] = {
        MailBody(5301, {{kBox, 4}, {12, 4}, {501, 2}}),
        MailBody(5302, {{kBox, 4}, {12, 4}, {501, 2}}),
        MailBody(5308, {{kBox, 4}, {12, 4}, {1, 1}, {501, 2}, {0, 1}, {9, 8}}),
        MailBody(5307, {{kBox, 4}, {501, 2}, {12, 4}}),
        MailBody(5299, {{kBox, 4}, {12, 4}, {501, 2}, {3, 1}}),
        MailBody(5310, {{kBox, 4}, {501, 2}, {1, 1}, {12, 4}}),
        MailBody(5303, {{kBox, 4}, {501, 2}, {0, 1}, {0, 1}, {0, 1}}),
    };
    for (const Bytes& body : refusals)
        prottest::DispatchExact(body);
    EXPECT_EQ(alarms.size(), std::size(refusals));
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{12, 11}));
    const sMAIL_PROFILE* mail = Mail().GetMail(12u);
    EXPECT_FALSE(mail->bIsRead || mail->bIsLock || mail->bIsAccept);

    // The refused open raises one alarm more, and it names another box, 0x99, so a serial stored
    // before the result is checked would show.
    prottest::DispatchExact(MailBody(5297, {{0x99, 4}, {501, 2}, {1, 1}}));
    EXPECT_EQ(alarms.size(), std::size(refusals) + 1);
    EXPECT_EQ(Mail().GetMailboxSerial(), kBox) << "a box that did not open keeps the one in use";
}

TEST_F(MailPacketTest, TheRecordsTextsAreBoundedByTheirFieldsAndTheirBody)
{
    prottest::DispatchExact(MailBody(5297, {{kBox, 4}, {500, 2}, {0, 1}}));
    struct Row {
        const char* name;
        Bytes body;
        // False means that no mail with this id may exist afterwards; the row's sender and text
        // are then not looked at.
        bool kept;
        std::u16string sender;
        std::u16string text;
    };
    // One unit past the 128 that the text may have. The row expects an empty text, so the whole
    // text is dropped rather than cut to fit, while the mail itself stays.
    const std::u16string longText(129, u'x');
    const std::u16string lone = std::u16string(u"Ab") + char16_t{0xD83D} + u"c";
    const std::u16string pair = std::u16string(u"Ab") + char16_t{0xD83D} + char16_t{0xDE00};
    const Row rows[] = {
        {"plain", MailRecord(5306, 1, 0, u"Bea", u"Hola"), true, u"Bea", u"Hola"},
        {"a text past 128 units is dropped", MailRecord(5306, 2, 0, u"Bea", longText), true, u"Bea", u""},
        {"a lone high surrogate ends the name", MailRecord(5306, 3, 0, lone, u"t"), true, u"Ab", u"t"},
        {"a whole pair is kept", MailRecord(5306, 4, 0, pair, u"t"), true, pair, u"t"},
        {"a name of 17 units keeps 16", MailRecord(5306, 5, 0, std::u16string(17, u'n'), u""), true,
         std::u16string(16, u'n'), u""},
        {"a length past the body is refused", MailRecord(5306, 6, 0, u"Bea", u"Hola", 40), false, u"", u""},
    };
    for (const Row& row : rows) {
        std::uint32_t id = 0;
        // Skips the two opcode bytes to reach the id, so a row need not repeat it.
        std::memcpy(&id, row.body.data() + 2, 4);
        prottest::DispatchExact(row.body);
        const sMAIL_PROFILE* mail = Mail().GetMail(id);
        // A mismatch ends the test here. A refused record passes with a null pointer, and the next
        // lines skip its texts.
        ASSERT_EQ(mail != nullptr, row.kept) << row.name;
        if (!mail)
            continue;
        EXPECT_EQ(MailText(mail->wszFromName), row.sender) << row.name;
        EXPECT_EQ(MailText(mail->wszText), row.text) << row.name;
    }
}

TEST_F(MailPacketTest, ASentMailNamesItsAddresseeAndAReloadKeepsTheListedMails)
{
    Open();
    std::vector<std::wstring> names;
    int mailUses = 0;
    sltest::Recorder recorder({&g_EventMailSend, &g_EventTSUseMail});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventMailSend) {
            const wchar_t* name = static_cast<const SQelEventMailSend*>(msg.pData)->pwcName;
            // Takes 17 units and does not stop at the zero, so the check below sees the padding
            // too: 3 letters and 14 zeros.
            names.emplace_back(name, name + 17);
        } else {
            ++mailUses;
        }
    };
    Bytes sent = MailBody(5298, {{kBox, 4}});
    std::u16string to = u"Kia";
    to.resize(17, u'\0');
    MailUnits(sent, to);
    MailPut(sent, 500, 2);
    prottest::DispatchExact(sent);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], std::wstring(L"Kia") + std::wstring(14, L'\0'));
    EXPECT_EQ(mailUses, 1);

    // The reload names mail 11 alone, so 12 leaves the list while 11 keeps its place and still
    // counts as unread.
    prottest::DispatchExact(MailBody(5303, {{kBox, 4}, {500, 2}, {1, 1}, {0, 1}, {1, 1}, {11, 4}}));
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(Mail().GetUnreadMailCountNormal(), 1u);
    // Claims three ids but carries one.
    prottest::DispatchExact(MailBody(5300, {{3, 1}, {0, 1}, {0, 1}, {11, 4}}));
    EXPECT_EQ(Newest(), (std::vector<std::uint32_t>{11})) << "a count past the ids is refused";
    Bytes full = MailBody(5300, {{30, 1}, {0, 1}, {0, 1}});
    // The ids are 11 and then 101 to 129, thirty in all, which is enough for the mail system to
    // report itself full.
    for (std::uint32_t i = 0; i < 30; ++i)
        MailPut(full, i == 0 ? 11 : 100 + i, 4);
    prottest::DispatchExact(full);
    EXPECT_EQ(Mail().GetStatus() & CQelMailSystem::STATUS_FULL, CQelMailSystem::STATUS_FULL);
}

TEST_F(MailPacketTest, TheAvatarsMailCountsAreKeptForTheMailSystem)
{
    // Three different values make the order visible: 4, 1, 2 on the wire must be stored as 4, 2,
    // 1, with the last two changing places.
    prottest::DispatchExact(MailBody(5044, {{4, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Info().abyMailInfo[0], 4);
    EXPECT_EQ(Info().abyMailInfo[1], 2) << "the first counter comes last";
    EXPECT_EQ(Info().abyMailInfo[2], 1);
}

// A multi-delete reply names at most six mails: six come whole, and of a reply
// that claims more only the first six are passed on.
TEST_F(MailPacketTest, AMultiDeleteReplyCarriesAtMostSixMails)
{
    const struct {
        std::uint8_t claimed;
        std::vector<std::uint32_t> expected;
    } rows[] = {{6, {21, 22, 23, 24, 25, 26}}, {7, {21, 22, 23, 24, 25, 26}}, {2, {21, 22}}};
    // The reply for 7 really carries seven ids, 21 to 27, so its body is not short and what drops
    // 27 is the limit of six. No box is opened here: the check is on the event, not on the list of
    // mails.
    for (const auto& row : rows) {
        SCOPED_TRACE(int{row.claimed});
        std::vector<std::vector<std::uint32_t>> seen;
        sltest::Recorder recorder({&g_EventMailMultiDelRes});
        recorder.onMessage = [&](RWS::CMsg& msg) {
            const auto* p = static_cast<const SQelEventMailMultiDelRes*>(msg.pData);
            // Copies as many ids as byCount says, so the count in the event is tested along with
            // the ids: a claimed 7 must arrive as 6.
            seen.emplace_back(p->aMailID, p->aMailID + p->byCount);
        };
        Bytes reply = MailBody(5310, {{kBox, 4}, {500, 2}, {row.claimed, 1}});
        for (std::uint32_t i = 0; i < row.claimed; ++i)
            MailPut(reply, 21 + i, 4);
        prottest::DispatchExact(reply);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], row.expected);
    }
}
