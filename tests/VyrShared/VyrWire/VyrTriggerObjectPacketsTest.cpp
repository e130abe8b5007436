/*
 * Checks the trigger object, dialog and quest replies against their byte tables through
 * CheckLayout, mostly with fixed-size bodies. The character's line is the exception: it ends in a
 * counted run of UTF-16 units, so it is also read from a body whose count and length disagree.
 */
#include "VyrShared/VyrWire/packets/VyrTriggerObjectPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace triggerobjectpackets_test {

using wire_test::CheckLayout;
using wire_test::Written;

TEST(VyrTriggerObjectPackets, TheRepliesAndNoticesMatchTheirTables)
{
    sGU_TS_EXCUTE_TRIGGER_OBJECT_RES operate;
    operate.wResultCode = 0x0102;
    operate.hTriggerObject = 0x03040506;
    CheckLayout(operate, 8, {{0, 2, 5192}, {2, 2, 0x0102}, {4, 4, 0x03040506}});

    sGU_TS_TRIGGER_OBJECT_DIALOG_NFY objectTalk;
    objectTalk.hTriggerObject = 0x11121314;
    objectTalk.byDialogType = 0xFE;
    objectTalk.textTblidx = 0x15161718;
    CheckLayout(objectTalk, 11, {{0, 2, 5193}, {2, 4, 0x11121314}, {6, 1, 0xFE}, {7, 4, 0x15161718}});

    sGU_TS_PC_DIALOG_NFY playerTalk;
    playerTalk.textTblidx = 0x21222324;
    CheckLayout(playerTalk, 6, {{0, 2, 5194}, {2, 4, 0x21222324}});

    sGU_QUEST_OBJECT_VISIT_RES visit;
    visit.wResultCode = 0x3132;
    CheckLayout(visit, 4, {{0, 2, 5173}, {2, 2, 0x3132}});

    sGU_TOBJECT_UPDATE_STATE state;
    state.handle = 0x41424344;
    state.tobjectTblidx = 0x45464748;
    state.byMainState = 0x49;
    state.bySubState = 0x4A;
    state.dwStateTime = 0x4B4C4D4E;
    // The two state bytes sit side by side at 10 and 11, so dwStateTime starts at 12 and the body
    // ends at 16.
    CheckLayout(
        state, 16,
        {{0, 2, 5244}, {2, 4, 0x41424344}, {6, 4, 0x45464748}, {10, 1, 0x49}, {11, 1, 0x4A}, {12, 4, 0x4B4C4D4E}});

    sGU_TUTORIAL_HINT_UPDATE_RES hint;
    hint.wResultCode = 0x5152;
    hint.dwTutorialHint = 0x53545556;
    CheckLayout(hint, 8, {{0, 2, 5246}, {2, 2, 0x5152}, {4, 4, 0x53545556}});
}

// The line's units follow their count at 12; a count past the body keeps
// the whole units present.
TEST(VyrTriggerObjectPackets, ACharactersLineCarriesItsUnitsAfterTheirCount)
{
    sGU_CHAR_DIALOG line;
    line.hSubject = 0x61626364;
    line.byDialogType = 0x65;
    line.textTblidx = 0x66676869;
    line.byValue = 0x6A;
    // The loop runs over the literal's whole array, closing 0 included. The test on unit drops
    // that 0, so the count is 3 and not 4.
    for (char16_t unit : u"Hi\u00E9")
        if (unit)
            line.awchDialog.Add(unit);
    // The fixed part is 2 + 4 + 1 + 4 + 1 + 2 = 14 bytes, up to and including the count. A body
    // cut after that still reads, with fewer units, so only bodies below 14 bytes must be refused.
    CheckLayout(line, 20,
                {{0, 2, 5056},
                 {2, 4, 0x61626364},
                 {6, 1, 0x65},
                 {7, 4, 0x66676869},
                 {11, 1, 0x6A},
                 {12, 2, 3},
                 {14, 2, u'H'},
                 {16, 2, u'i'},
                 {18, 2, 0x00E9}},
                14);

    std::vector<std::uint8_t> claimsMore = Written(line);
    // Only the low byte of the two-byte count changes; the high byte at 13 stays 0, so the body
    // claims nine units. Seven bytes follow the count, which make three whole units and one byte
    // that must be dropped.
    claimsMore[12] = 9;
    claimsMore.push_back(0x41); // half a unit
    sGU_CHAR_DIALOG back;
    CQelBodyReader reader(claimsMore);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(std::u16string(back.awchDialog.begin(), back.awchDialog.end()), u"Hi\u00E9");
}

} // namespace triggerobjectpackets_test
