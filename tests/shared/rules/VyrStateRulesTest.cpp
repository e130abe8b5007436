// The avatar attribute update and the character state rules, with the
// truncated and oversized bodies a server packet may carry.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "shared/rules/QelAvatar.h"
#include "shared/rules/VyrCharState.h"

namespace {

// The update bytes in a buffer of exactly their size, so a read past them is
// caught by the address sanitizer.
std::unique_ptr<std::uint8_t[]> exactCopy(const std::vector<std::uint8_t>& bytes)
{
    auto copy = std::make_unique<std::uint8_t[]>(bytes.size() ? bytes.size() : 1);
    // The data pointer of an empty vector may be null, and memcpy must not be given a null pointer
    // even for zero bytes.
    if (!bytes.empty())
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// Gives every byte of the record one known value, so that any byte an update changes or leaves
// alone can be recognised afterwards.
sAVATAR_ATTRIBUTE filled(std::uint8_t value)
{
    sAVATAR_ATTRIBUTE record;
    std::memset(record.abyData, value, sizeof record.abyData);
    return record;
}

TEST(QelAvatar, UpdatesPresentAttributesOnly)
{
    struct Case {
        const char* name;
        std::uint8_t count;
        std::vector<std::uint8_t> bytes;
        // The offsets count from the start of the record and not from the start of the update
        // bytes.
        std::vector<std::pair<std::size_t, std::uint8_t>> changed; // offset, new byte
    };
    // 94 attributes need one presence bit each, and 94 / 8 rounded up is 12 mask bytes. The values
    // follow directly after the mask.
    std::vector<std::uint8_t> mask12(12, 0);
    std::vector<std::uint8_t> strOnly = mask12;
    strOnly[0] = 0x01;
    strOnly.insert(strOnly.end(), {0x34, 0x12});
    std::vector<std::uint8_t> lpAnd90 = mask12;
    // Bit 6 of byte 0 is id 6, and bit 2 of byte 11 is id 11 * 8 + 2 = 90. Values are packed in id
    // order with no gaps for absent ids, so the first four bytes belong to id 6 and the last one
    // to id 90.
    lpAnd90[0] = 0x40;
    lpAnd90[11] = 0x04;
    lpAnd90.insert(lpAnd90.end(), {1, 2, 3, 4, 9});
    std::vector<std::uint8_t> firstEight = {0xFF};
    // Ids 0 to 5 take two bytes each, id 6 four and id 7 two, which makes 18 value bytes behind a
    // single mask byte.
    for (int i = 0; i < 18; ++i)
        firstEight.push_back(static_cast<std::uint8_t>(i + 1));
    const Case cases[] = {
        {"Str alone", 94, strOnly, {{0, 0x34}, {1, 0x12}}},
        {"max LP and id 90", 94, lpAnd90, {{12, 1}, {13, 2}, {14, 3}, {15, 4}, {276, 9}}},
        {"ids 0 to 7", 8, firstEight, {{0, 1}, {17, 18}}},
        {"max RP", 16, {0x00, 0x02, 7, 8}, {{22, 7}, {23, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sAVATAR_ATTRIBUTE record = filled(0xEE);
        auto data = exactCopy(c.bytes);
        ASSERT_TRUE(CQelAvatar::UpdateAvatarAttribute(c.count, data.get(), c.bytes.size(), &record));
        std::vector<std::uint8_t> expected(kAvatarAttributeBytes, 0xEE);
        // The list for this case names just the first and last changed bytes, so the ones between
        // are filled in here.
        if (std::string(c.name) == "ids 0 to 7")
            for (std::size_t i = 0; i < 18; ++i)
                expected[i] = static_cast<std::uint8_t>(i + 1);
        for (auto [offset, value] : c.changed)
            expected[offset] = value;
        // Comparing the whole record also catches a write outside the attributes that were sent.
        EXPECT_EQ(std::vector<std::uint8_t>(record.abyData, record.abyData + kAvatarAttributeBytes), expected);
    }
}

TEST(QelAvatar, EveryAttributeFillsTheRecordInOrder)
{
    // The mask sets the two spare bits above id 93 as well; they must not claim any value bytes.
    std::vector<std::uint8_t> bytes(12, 0xFF);
    // Multiplying by 7 keeps any 256 neighbouring bytes distinct, so a value stored a few bytes
    // off its place is noticed.
    for (std::size_t i = 0; i < kAvatarAttributeBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    sAVATAR_ATTRIBUTE record = filled(0);
    auto data = exactCopy(bytes);
    ASSERT_TRUE(CQelAvatar::UpdateAvatarAttribute(94, data.get(), bytes.size(), &record));
    for (std::size_t i = 0; i < kAvatarAttributeBytes; ++i)
        ASSERT_EQ(record.abyData[i], static_cast<std::uint8_t>(i * 7)) << i;
}

TEST(QelAvatar, TruncatedBodiesAreRefusedUntouched)
{
    struct Case {
        const char* name;
        std::uint8_t count;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> allBits(12, 0xFF);
    std::vector<std::uint8_t> allButOne = allBits;
    // The body holds the full mask and all values except the final byte.
    allButOne.resize(12 + kAvatarAttributeBytes - 1, 1);
    std::vector<std::uint8_t> lpShort(12, 0);
    lpShort[0] = 0x40;
    lpShort.insert(lpShort.end(), {1, 2, 3});
    const Case cases[] = {
        {"no bytes at all", 94, {}},
        {"mask cut short", 94, std::vector<std::uint8_t>(11, 0)},
        {"mask alone, bits set", 94, allBits},
        {"one value byte missing", 94, allButOne},
        {"i32 cut to three bytes", 94, lpShort},
        {"count 255 needs 32 mask bytes", 255, std::vector<std::uint8_t>(31, 0)},
        {"count 9 needs two mask bytes", 9, {0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sAVATAR_ATTRIBUTE record = filled(0x5A);
        auto data = exactCopy(c.bytes);
        EXPECT_FALSE(CQelAvatar::UpdateAvatarAttribute(c.count, data.get(), c.bytes.size(), &record));
        // The record must be unchanged even where most values were present, so the length has to
        // be checked in full before the first byte is written.
        for (std::uint8_t b : record.abyData)
            ASSERT_EQ(b, 0x5A);
    }
    sAVATAR_ATTRIBUTE record = filled(1);
    // A count of zero needs no mask and no values, so a null pointer with size 0 is a valid
    // update.
    EXPECT_TRUE(CQelAvatar::UpdateAvatarAttribute(0, nullptr, 0, &record)); // carries nothing
    // Mask bits of ids at or above the count are ignored, and so are bytes after the values.
    const std::vector<std::uint8_t> ignoredBits = {0x00, 0xFE, 0, 0, 0};
    auto data = exactCopy(ignoredBits);
    EXPECT_TRUE(CQelAvatar::UpdateAvatarAttribute(9, data.get(), ignoredBits.size(), &record));
    EXPECT_EQ(record.abyData[18], 1);
}

// Builds a wire body whose first byte is the state id. The size must be at least 1, or the write
// to index 0 falls outside the vector.
std::vector<std::uint8_t> stateBytes(std::uint8_t state, std::size_t size, std::uint8_t fill)
{
    std::vector<std::uint8_t> bytes(size, fill);
    bytes[0] = state;
    return bytes;
}

TEST(VyrCharState, NamesAndScale)
{
    EXPECT_STREQ(QelGetCharStateString(0), "CHARSTATE_SPAWNING");
    EXPECT_STREQ(QelGetCharStateString(23), "CHARSTATE_QZB");
    // 33 is the last named state; 34 already gets the text for undefined ones.
    EXPECT_STREQ(QelGetCharStateString(33), "CHARSTATE_AIR_DASH_ACCEL");
    EXPECT_STREQ(QelGetCharStateString(34), "UNDEFINED_CHAR_STATE");
    EXPECT_EQ(Vyr_GetTransformScale(ASPECTSTATE_GREAT_VUREVO, 4), 12.0f);
    EXPECT_EQ(Vyr_GetTransformScale(ASPECTSTATE_SUPER_SOLVAN, 4), 1.0f);
}

// A state of this id whose air state (the last byte of the common part) and
// every detail byte are `fill`.
std::unique_ptr<sCHARSTATE> filledState(std::uint8_t state, std::uint8_t fill)
{
    // make_unique zeroes the record, so the common bytes other than the id and the air state stay
    // 0.
    auto filled = std::make_unique<sCHARSTATE>();
    filled->sCharStateBase.byStateID = state;
    filled->sCharStateBase.byAirState = fill;
    std::memset(filled->abyCharStateDetail, fill, sizeof filled->abyCharStateDetail);
    return filled;
}

// The byte of a state at `at` as the wire lays it out: the air state at 50,
// the detail from 51.
std::uint8_t wireByte(const sCHARSTATE& state, std::size_t at)
{
    // Any position below the detail returns the air state, so the result is meaningful from offset
    // 50 upwards.
    return at < kCharStateCommonBytes ? state.sCharStateBase.byAirState
                                      : state.abyCharStateDetail[at - kCharStateCommonBytes];
}

TEST(VyrCharState, CopyKeepsTheBytesOfTheState)
{
    struct Case {
        std::uint8_t state;
        // The full size is one more than this offset: state 0 ends at 52, which is 53 bytes, two
        // of them detail. States without detail, the unknown 34 and 255 among them, need the 51
        // common bytes.
        std::size_t lastCopied; // inclusive; 50 for the common part alone
    };
    for (const Case& c :
         {Case{2, 50}, Case{34, 50}, Case{255, 50}, Case{1, 51}, Case{0, 52}, Case{18, 54}, Case{28, 55}, Case{17, 58},
          Case{13, 62}, Case{11, 63}, Case{16, 66}, Case{9, 72}, Case{27, 118}}) {
        SCOPED_TRACE(int(c.state));
        const auto bytes = stateBytes(c.state, c.lastCopied + 1, 0xAB);
        auto exact = exactCopy(bytes);
        EXPECT_EQ(GetCharStateSize(exact.get(), bytes.size()), bytes.size());
        EXPECT_EQ(GetCharStateSize(exact.get(), bytes.size() - 1), 0u) << "one byte short of the state's detail";

        const auto source = filledState(c.state, 0xAB);
        // The overload for a record must agree with the one for raw bytes, because CopyCharState
        // is given a record but checked against a body size.
        EXPECT_EQ(GetCharStateSize(*source), bytes.size());
        auto destination = std::make_unique<sCHARSTATE>();
        ASSERT_EQ(CopyCharState(destination.get(), source.get(), bytes.size()), destination.get());
        EXPECT_EQ(destination->sCharStateBase.byStateID, c.state);
        EXPECT_EQ(wireByte(*destination, c.lastCopied), 0xAB);
        // The source holds 0xAB here as well, so a zero in the fresh destination shows that the
        // copy stopped at the end of the state.
        EXPECT_EQ(wireByte(*destination, c.lastCopied + 1), 0);
        // A record one byte short of the state's detail: refused, nothing copied.
        destination = std::make_unique<sCHARSTATE>();
        EXPECT_EQ(CopyCharState(destination.get(), source.get(), bytes.size() - 1), nullptr);
        EXPECT_EQ(destination->sCharStateBase.byAirState, 0);
    }
}

TEST(VyrCharState, CountedDetailsAreCheckedAgainstTheBody)
{
    // Destination move with three destinations: 51 to 64, the count at 66, 36 bytes from 67.
    auto source = filledState(8, 0xCD);
    // Detail index 66 - 51 = 15 holds the count. Three destinations of 12 bytes from offset 67
    // bring the state to 103 bytes.
    source->abyCharStateDetail[66 - 51] = 3;
    auto destination = std::make_unique<sCHARSTATE>();
    ASSERT_NE(CopyCharState(destination.get(), source.get(), 67 + 36), nullptr);
    EXPECT_EQ(wireByte(*destination, 64), 0xCD);
    // Offset 65 lies between the fixed part and the count and is not copied, although the source
    // holds 0xCD there.
    EXPECT_EQ(wireByte(*destination, 65), 0);
    EXPECT_EQ(wireByte(*destination, 66), 3);
    EXPECT_EQ(wireByte(*destination, 67 + 35), 0xCD);
    EXPECT_EQ(wireByte(*destination, 67 + 36), 0);

    struct Case {
        const char* name;
        std::uint8_t state;
        std::size_t size;
        // Offset of the count byte, or 0 when the body ends before it and no count is to be
        // planted.
        std::size_t countAt;
        std::uint8_t count;
    };
    // Each body is too short for what its state or count asks for. Four destinations need 67 + 48
    // = 115 bytes and get 114; two combo entries need 63 + 182 = 245 and get 244. A count of 255
    // must be checked against the body before anything is read by it.
    const Case refused[] = {
        {"common part cut", 2, 50, 0, 0},
        {"move count missing", 8, 66, 0, 0},
        {"move count above the body", 8, 67 + 12 * 4 - 1, 66, 4},
        {"move count of 255 in a short body", 8, 200, 66, 255},
        {"combo count missing", 23, 61, 0, 0},
        {"combo entries cut", 23, 63 + 91 * 2 - 1, 61, 2},
        {"combo count of 255 in a short body", 23, 1000, 61, 255},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        auto bytes = stateBytes(c.state, c.size, 0x11);
        auto state = filledState(c.state, 0x11);
        if (c.countAt) {
            bytes[c.countAt] = c.count;
            // The record gets the same count as the raw body, so both functions judge the same
            // state.
            state->abyCharStateDetail[c.countAt - 51] = c.count;
        }
        auto body = exactCopy(bytes);
        EXPECT_EQ(GetCharStateSize(body.get(), bytes.size()), 0u);
        destination = std::make_unique<sCHARSTATE>();
        EXPECT_EQ(CopyCharState(destination.get(), state.get(), bytes.size()), nullptr);
        // The source air state is 0x11, so a zero here means that not even the common part was
        // copied before the refusal.
        EXPECT_EQ(destination->sCharStateBase.byAirState, 0);
    }
    // A body longer than its state needs: only the state's bytes are copied.
    auto longer = stateBytes(2, 400, 0x33);
    auto longBody = exactCopy(longer);
    // The size returned is what the state needs, 51 bytes, and not the 400 that arrived.
    EXPECT_EQ(GetCharStateSize(longBody.get(), longer.size()), kCharStateCommonBytes);
    destination = std::make_unique<sCHARSTATE>();
    ASSERT_NE(CopyCharState(destination.get(), filledState(2, 0x33).get(), longer.size()), nullptr);
    EXPECT_EQ(wireByte(*destination, 50), 0x33);
    EXPECT_EQ(wireByte(*destination, 51), 0);
    // The largest combo detail fits the record.
    auto biggest = stateBytes(23, kCharStateMaxBytes, 0x22);
    // 255 entries of 91 bytes behind the first 63 make 23268 bytes, the most a one-byte count can
    // ask for.
    biggest[61] = 255;
    auto body = exactCopy(biggest);
    EXPECT_EQ(GetCharStateSize(body.get(), biggest.size()), kCharStateMaxBytes);
    auto combo = filledState(23, 0x22);
    combo->abyCharStateDetail[61 - 51] = 255;
    // Offset 62 lies between the count and the first entry; a value of its own makes it visible if
    // it were copied.
    combo->abyCharStateDetail[62 - 51] = 0x99;
    destination = std::make_unique<sCHARSTATE>();
    ASSERT_NE(CopyCharState(destination.get(), combo.get(), biggest.size()), nullptr);
    EXPECT_EQ(wireByte(*destination, 62), 0); // not copied
    EXPECT_EQ(wireByte(*destination, kCharStateMaxBytes - 1), 0x22);
}

TEST(VyrCharState, ItemUse)
{
    // The second argument selects the rule. 0xFFFF is accepted although every condition bit and
    // both flags are set.
    EXPECT_TRUE(IsValidStateToUseItem(1, 0xFFFF, 20, 0, ~0ull, true, true, 1));
    EXPECT_FALSE(IsValidStateToUseItem(1, 1, 3, 2, 0, false, false, 0)); // in an aspect
    EXPECT_TRUE(IsValidStateToUseItem(1, 1, 2, 255, 0, false, false, 0));
    // This differs from the accepted call above in condition bit 28 alone, which is enough to
    // refuse the item.
    EXPECT_FALSE(IsValidStateToUseItem(1, 1, 2, 255, 1ull << 28, false, false, 0));
    EXPECT_FALSE(IsValidStateToUseItem(1, 1, 18, 255, 0, false, false, 0));
    EXPECT_FALSE(IsValidStateToUseItem(1, 3, 7, 255, 0, false, false, 0)); // moving
    // Under rule 3 the sitting state passes with every condition bit set, so conditions do not
    // count there.
    EXPECT_TRUE(IsValidStateToUseItem(1, 3, 3, 0, ~0ull, false, false, 0));
    EXPECT_FALSE(IsValidStateToUseItem(200309, 15, 20, 255, 0, false, false, 0));
    // Everything but the first argument matches the refused call above, so rule 15 depends on
    // which item is used in state 20.
    EXPECT_TRUE(IsValidStateToUseItem(200311, 15, 20, 255, 0, false, false, 0));
    EXPECT_TRUE(IsValidStateToUseItem(1, 31, 20, 0, ~0ull, true, true, 1));
    EXPECT_TRUE(IsValidStateToUseItem(1, 7, 20, 0, 0, false, false, 0));
}

TEST(VyrCharState, SkillUse)
{
    struct Case {
        const char* name;
        // Each flag bit opens one way of allowing the skill; with no bit set, even a standing
        // character is refused.
        std::uint32_t flags;
        std::uint8_t state, sub, aspect;
        std::uint64_t conditions;
        bool allowed;
        // 500 goes with an allowed skill and 601 with the general refusal. State 17, while a skill
        // is taking effect, has its own code 666.
        std::uint16_t code;
    };
    // Several cases come in pairs that differ in one input. Flag 2 works in aspect 2 but not in
    // aspect 0, and for a stunned character condition bit 24 is lifted with sub-state 1 but still
    // blocks with sub-state 0.
    const Case cases[] = {
        {"no rule lets it through", 0, 2, 0, 255, 0, false, 601},
        {"bit 0 standing", 1, 2, 0, 255, 0, true, 500},
        {"bit 0 sitting", 1, 3, 0, 255, 0, false, 601},
        {"bit 0 skill affecting", 1, 17, 0, 255, 0, false, 666},
        {"bit 0 blocked condition", 1, 2, 0, 255, 1ull << 4, false, 601},
        {"giant form allowed", 2, 2, 0, 2, 0, true, 500},
        {"giant flag in another aspect", 2, 2, 0, 0, 0, false, 601},
        {"bit 8 paralysed", 256, 22, 0, 255, 0, true, 500},
        {"bit 8 paralysed, blocked", 256, 22, 0, 255, 1ull << 7, false, 601},
        {"bit 8 stunned sub 1, bit 24 lifted", 256, 20, 1, 255, 1ull << 24, true, 500},
        {"bit 8 stunned sub 0 keeps bit 24", 256, 20, 0, 255, 1ull << 24, false, 601},
        {"bit 8 knockdown falls through", 256, 14, 0, 255, 0, false, 601},
        {"rolling attack", 1024, 2, 0, 6, 0, true, 500},
        {"rabies lifted", 2048, 2, 0, 255, 1ull << 28, true, 500},
        {"bit 7 lifts bits 3, 12, 13, 24", 128, 2, 0, 255, (1ull << 12) | (1ull << 3), true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 0, a value no case expects, shows that the code is written on success as
        // well as on refusal.
        std::uint16_t code = 0;
        EXPECT_EQ(Vyr_IsValidStateToUseSkill(c.flags, c.state, c.sub, c.aspect, c.conditions, false, false, 0, &code),
                  c.allowed);
        EXPECT_EQ(code, c.code);
    }
    // Both calls repeat the allowed standing case with one of the last inputs changed, and each
    // change alone refuses it. The result code is optional, so null may be passed for it.
    EXPECT_FALSE(Vyr_IsValidStateToUseSkill(1, 2, 0, 255, 0, true, false, 0, nullptr));
    EXPECT_FALSE(Vyr_IsValidStateToUseSkill(1, 2, 0, 255, 0, false, false, 1, nullptr));
}

} // namespace
