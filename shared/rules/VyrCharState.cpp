// The character state rules; sets, masks and result codes match the servers'.
#include "shared/rules/VyrCharState.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace charstate_detail {

// Indexed directly by state id, so the order must follow the eCHARSTATE values. A new state needs
// its name at the matching place, and the bound of 34 raised both here and in
// QelGetCharStateString.
const char* const kStateNames[34] = {
    "CHARSTATE_SPAWNING",    "CHARSTATE_DESPAWNING",      "CHARSTATE_STANDING",       "CHARSTATE_SITTING",
    "CHARSTATE_FAINTING",    "CHARSTATE_CAMPING",         "CHARSTATE_LEAVING",        "CHARSTATE_MOVING",
    "CHARSTATE_DESTMOVE",    "CHARSTATE_FOLLOWING",       "CHARSTATE_FALLING",        "CHARSTATE_DASH_PASSIVE",
    "CHARSTATE_TELEPORTING", "CHARSTATE_SLIDING",         "CHARSTATE_KNOCKDOWN",      "CHARSTATE_FOCUSING",
    "CHARSTATE_CASTING",     "CHARSTATE_SKILL_AFFECTING", "CHARSTATE_KEEPING_EFFECT", "CHARSTATE_CASTING_ITEM",
    "CHARSTATE_STUNNED",     "CHARSTATE_SLEEPING",        "CHARSTATE_PARALYZED",      "CHARSTATE_QZB",
    "CHARSTATE_SANDBAG",     "CHARSTATE_CHARGING",        "CHARSTATE_GUARD",          "CHARSTATE_PRIVATESHOP",
    "CHARSTATE_DIRECT_PLAY", "CHARSTATE_OPERATING",       "CHARSTATE_RIDEON",         "CHARSTATE_TURNING",
    "CHARSTATE_AIR_JUMP",    "CHARSTATE_AIR_DASH_ACCEL",
};

// Last detail byte (inclusive) of the states with a fixed detail; 0 for none.
int fixedDetailEnd(std::uint8_t state)
{
    // The values are positions in the whole wire record, counted from 0, so the common 51 bytes
    // are included: state 9 ends at byte 72 and has 72 + 1 - 51 = 22 detail bytes. Real ends start
    // at 51, which leaves 0 free to mean none.
    switch (state) {
    case 1:
    case 4:
    case 6:
    case 12:
    case 20:
    case 32: return 51;
    case 0:
    case 7:
    case 10:
    case 33: return 52;
    case 18:
    case 30: return 54;
    case 28: return 55;
    case 17: return 58;
    case 13:
    case 14:
    case 29: return 62;
    case 11: return 63;
    case 16:
    case 19:
    case 31: return 66;
    case 9: return 72;
    case 27: return 118;
    // Also reached by states 8 and 23, whose length depends on a count; callers must handle those
    // two before asking here.
    default: return 0;
    }
}

// Offsets in the detail, which starts after the common part: a destination
// move's count and destinations, a combo's count and entries.
constexpr std::size_t kDestinationCountAt = 15, kDestinationsAt = 16, kDestinationBytes = 12;
// The largest count, 255, needs 12 + 255 * 91 = 23217 bytes, exactly kDetailRoom. Changing these
// offsets or the entry size means changing kCharStateMaxBytes too.
constexpr std::size_t kComboCountAt = 10, kCombosAt = 12, kComboBytes = 91;
// The largest size_t, far above any real detail size. It must be tested before anything is added
// to it: plus 51 it would wrap to 50 and look like a short record.
constexpr std::size_t kNoFit = ~std::size_t{0};

// The detail bytes a state uses, read from the `length` detail bytes at
// `detail`; kNoFit when its count lies beyond them.
// Departure [state-detail-count-checked]: a destination or combo count is held against the bytes
// there are, so a damaged count cannot make the copy read past the record or overrun the state.
std::size_t detailBytes(std::uint8_t state, const std::uint8_t* detail, std::size_t length)
{
    // Only the presence of the count byte is checked here; whether the entries fit is decided by
    // the caller's comparison with the full size. Three destinations give 16 + 3 * 12 = 52 detail
    // bytes.
    if (state == 8)
        return length <= kDestinationCountAt ? kNoFit : kDestinationsAt + detail[kDestinationCountAt] * kDestinationBytes;
    if (state == 23)
        return length <= kComboCountAt ? kNoFit : kCombosAt + detail[kComboCountAt] * kComboBytes;
    const int end = fixedDetailEnd(state);
    return end != 0 ? static_cast<std::size_t>(end) + 1 - kCharStateCommonBytes : 0;
}

constexpr std::uint64_t bit(int n)
{
    // The one is widened to 64 bits before the shift, so bits above 31 work as well. n must lie
    // between 0 and 63.
    return std::uint64_t{1} << n;
}

} // namespace charstate_detail

const char* QelGetCharStateString(std::uint8_t state)
{
    return state < 34 ? charstate_detail::kStateNames[state] : "UNDEFINED_CHAR_STATE";
}

std::size_t GetCharStateSize(const void* source, std::size_t length)
{
    using namespace charstate_detail;
    // Without the whole common part there is no state to measure, and the subtraction of 51 below
    // would wrap for a shorter length.
    if (source == nullptr || length < kCharStateCommonBytes)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    const std::size_t detail =
        detailBytes(bytes[0], bytes + kCharStateCommonBytes, length - kCharStateCommonBytes);
    if (detail == kNoFit)
        return 0;
    const std::size_t size = kCharStateCommonBytes + detail;
    // A longer buffer is fine and its surplus is ignored: a state 9 record measures 73 in an
    // 80-byte buffer, but gives 0 in a 70-byte one.
    return size <= length ? size : 0;
}

std::size_t GetCharStateSize(const sCHARSTATE& state)
{
    using namespace charstate_detail;
    // The structure always has its full detail room, so the count byte is present and kNoFit
    // cannot occur. The result is the wire size, not sizeof, which also includes the unused room
    // and any padding.
    return kCharStateCommonBytes +
           detailBytes(state.sCharStateBase.byStateID, state.abyCharStateDetail, sCHARSTATE::kDetailRoom);
}

// Bytes outside the state's own detail keep their earlier values. The id is not stored in the
// destination, so the caller sets the common part itself, as CopyCharState does.
void CopyCharStateDetail(sCHARSTATE& destination, std::uint8_t stateId, const std::uint8_t* detail)
{
    using namespace charstate_detail;
    std::uint8_t* to = destination.abyCharStateDetail;
    if (stateId == 8) {
        // The detail's first 14 bytes, the count, then the destinations; the byte before the count stays.
        std::memcpy(to, detail, 14);
        to[kDestinationCountAt] = detail[kDestinationCountAt];
        // A count of 0 copies nothing, and 255 copies 3060 bytes, well inside the detail room.
        std::memcpy(to + kDestinationsAt, detail + kDestinationsAt, detail[kDestinationCountAt] * kDestinationBytes);
    } else if (stateId == 23) {
        // The first 11 bytes (the last is the count), then the entries; the byte between stays.
        std::memcpy(to, detail, kComboCountAt + 1);
        // With 255 entries this fills the detail room to its last byte.
        std::memcpy(to + kCombosAt, detail + kCombosAt, detail[kComboCountAt] * kComboBytes);
    } else if (const int end = fixedDetailEnd(stateId); end != 0) {
        std::memcpy(to, detail, static_cast<std::size_t>(end) + 1 - kCharStateCommonBytes);
    }
}

// Departure [state-detail-count-checked]: a record its counts make longer than `length` is not copied.
sCHARSTATE* CopyCharState(sCHARSTATE* destination, const sCHARSTATE* source, std::size_t length)
{
    // All checks come before the first write, so a refused copy leaves the destination as it was.
    if (destination == nullptr || source == nullptr || GetCharStateSize(*source) > length)
        return nullptr;
    destination->sCharStateBase = source->sCharStateBase;
    CopyCharStateDetail(*destination, source->sCharStateBase.byStateID, source->abyCharStateDetail);
    return destination;
}

bool IsValidStateToUseItem(std::uint32_t itemIndex, std::uint16_t needState, std::uint8_t charState,
                           std::uint8_t aspectState, std::uint64_t conditionFlags, bool blockA, bool blockB,
                           std::uint8_t airState)
{
    // Bits 7, 12, 13, 18, 28 and 29; one of them is enough to block.
    constexpr std::uint64_t kBlocking = 0x30043080;
    const bool blocked = (conditionFlags & kBlocking) != 0;
    // The value is compared as a whole, not bit by bit, and each case applies its own selection of
    // tests. 0xFFFF and 31 allow the item without looking at anything else.
    switch (needState) {
    case 0xFFFF:
    case 31: return true;
    case 1: return !(airState == 1 || aspectState != 255 || charState == 18 || blocked || blockB || blockA);
    // Only states 2 and 3 pass. The condition flags and the aspect play no part in this case.
    case 3:
        if (charState != 2 && charState != 3)
            return false;
        return !(airState == 1 || blockB || blockA);
    case 15:
        // Only these two items are restricted under 15; any other is allowed at once.
        if (itemIndex != 200309 && itemIndex != 200310)
            return true;
        return !(charState == 20 || charState == 21 || charState == 22 || airState == 1 || blocked);
    default: std::printf("IsValidStateToUseItem: %u wNeed_State_Bit_Flag not used \n", needState); return true;
    }
}

bool Vyr_IsValidStateToUseSkill(std::uint32_t useFlags, std::uint8_t charState, std::uint8_t subState,
                                std::uint8_t aspectState, std::uint64_t conditionFlags, bool blockA, bool blockB,
                                std::uint8_t airState, std::uint16_t* resultCode)
{
    using charstate_detail::bit;
    static const std::set<std::uint8_t> kAllowedStates = {2, 7, 8, 9, 18};
    // Copied on each call because flag 8 may add a state below; adding it to the static set would
    // keep it allowed for later calls.
    std::set<std::uint8_t> allowedStates = kAllowedStates;
    std::set<std::uint8_t> allowedAspects;
    // Bits 4, 7, 12, 13, 16, 18, 23, 24 and 28. The steps below clear some of them for particular
    // use flags, and what remains is tested near the end.
    std::uint64_t blocking = 0x11853090;
    auto setCode = [resultCode](std::uint16_t code) {
        if (resultCode)
            *resultCode = code;
    };
    auto has = [useFlags](int n) { return ((useFlags >> n) & 1u) != 0; };
    // The default refusal code. Later steps replace it, so a refusal can also carry the code of a
    // rule that matched earlier, and only 500 goes with success.
    setCode(601);
    if (blockA || blockB || airState == 1)
        return false;

    struct AspectRule {
        int flag;
        std::uint8_t aspect;
        std::uint16_t code;
    };
    // Flag number, aspect and code. Flag and aspect numbers differ: flag 1 belongs to aspect 2. No
    // aspect appears twice, so at most one rule can match.
    static constexpr AspectRule kAspectRules[] = {{1, 2, 638}, {2, 0, 636}, {3, 1, 637},
                                                  {4, 3, 639}, {5, 4, 640}, {6, 5, 641}};
    bool decided = false;
    for (const AspectRule& rule : kAspectRules) {
        if (has(rule.flag) && aspectState == rule.aspect) {
            allowedAspects.insert(rule.aspect);
            setCode(rule.code);
            decided = true;
            break;
        }
    }
    if (!decided) {
        constexpr std::uint64_t kLifted = bit(3) | bit(12) | bit(13) | bit(24);
        // True when flag 7 is set and at least one of the four conditions is present. It then
        // lifts all four and also stands in for flag 0 below.
        const bool c = has(7) && (conditionFlags & kLifted) != 0;
        if (c)
            blocking &= ~kLifted;
        bool toFinal = false;
        if (has(8) && !c && charState != 14) {
            // In these states bit 24 goes on blocking, though flag 8 still admits the state
            // itself.
            const bool heldStill = charState == 22 || (charState == 20 && (subState == 0 || subState == 2));
            if (!heldStill && (conditionFlags & bit(24)))
                blocking &= ~bit(24);
            // Admits whatever state the character is in, so the state test below passes, and the
            // demand for flag 0 is skipped.
            allowedStates.insert(charState);
            toFinal = true;
        }
        if (!toFinal) {
            if (has(10) && aspectState == 6 && !c) {
                allowedAspects.insert(6);
                setCode(1456);
            } else if (has(11) && (conditionFlags & bit(28)) && !c) {
                blocking &= ~bit(28);
                setCode(1457);
            } else if (!has(0) && !c) {
                return false;
            }
        }
    }

    if (allowedStates.count(charState) == 0) {
        if (charState == 17)
            setCode(666);
        return false;
    }
    if (conditionFlags & blocking)
        return false;
    // No aspect at all needs no permission; any other aspect must have been added above. With use
    // flags 1, state 2 and no conditions, aspect 255 succeeds with 500, while aspect 3 is refused
    // with 601.
    if (aspectState == 255) {
        setCode(500);
        return true;
    }
    if (allowedAspects.count(aspectState) == 0)
        return false;
    setCode(500);
    return true;
}

float Vyr_GetTransformScale(eASPECTSTATE aspect, std::uint8_t grade)
{
    // Grade 2 gives 6.0 and grade 0 gives 0.0; for other aspects the grade is ignored.
    return aspect == ASPECTSTATE_GREAT_VUREVO ? static_cast<float>(grade) * 3.0f : 1.0f;
}
