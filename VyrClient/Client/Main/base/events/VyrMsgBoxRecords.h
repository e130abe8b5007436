// The records every message box requester, box and answer handler share, and
// the views of a box's key data: each question's ids as named fields, packed
// in field order into the 256 bytes by one Write and taken back by one Read.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// The requester's data carried with a box and handed back with its answer.
struct sMsgBoxData {
    std::uint8_t acKeyData[256] = {}; // the key's own view, read and written through its record below
    const wchar_t* pwcText = nullptr; // typed text or pressed button key, valid only during delivery
    std::uint32_t hNPCHandle = 0;
    // 1 when the box closed without the player's choice (escape, its time, a
    // deletion, a box that could not be shown); the result is then 0 or its default.
    std::uint8_t byWithoutAnswer = 0;
};

// One entry of a requester's button list.
struct sMsgBoxCustomBtn {
    float fShown = 0.0f; // exactly 0.0 hides the entry
    std::string strKey;
    std::string strToolTip;
};

// A view's fields, in order and without padding, to and from the key data. A
// box without data reads as the view's defaults.
template <class View>
View VyrReadKeyView(const sMsgBoxData* data)
{
    View view;
    if (!data)
        return view;
    std::size_t at = 0;
    std::apply(
        [&](auto&... field) { ((std::memcpy(&field, data->acKeyData + at, sizeof field), at += sizeof field), ...); },
        View::Fields(view));
    return view;
}

template <class View>
void VyrWriteKeyView(const View& view, sMsgBoxData& data)
{
    std::size_t at = 0;
    std::apply(
        [&](const auto&... field) {
            ((std::memcpy(data.acKeyData + at, &field, sizeof field), at += sizeof field), ...);
        },
        View::Fields(view));
}

template <class Tuple>
struct SVyrKeyViewBytes;
template <class... Field>
struct SVyrKeyViewBytes<std::tuple<Field...>> {
    static constexpr std::size_t value = (std::size_t{0} + ... + sizeof(std::remove_reference_t<Field>));
};

// The bytes a view fills.
template <class View>
constexpr std::size_t VyrKeyViewSize()
{
    return SVyrKeyViewBytes<decltype(View::Fields(std::declval<View&>()))>::value;
}

// A question that carries no ids.
struct sMsgBoxNoView {
    static auto Fields(auto&) { return std::tie(); }
    static sMsgBoxNoView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxNoView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The item view: which item a question is about. Answers that need only a bag
// position take the low bytes of the bag index and the slot.
struct sMsgVyrItemInfo {
    std::uint32_t hItem = 0xFFFFFFFF;
    std::int32_t ePlace = 0;
    std::int32_t nPlaceIdx = -1; // the parent bag slot, or -1
    std::int32_t nSlotIdx = 0;
    static auto Fields(auto& v) { return std::tie(v.hItem, v.ePlace, v.nPlaceIdx, v.nSlotIdx); }
    static sMsgVyrItemInfo Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgVyrItemInfo>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The NPC view: the NPC asked at, and the row picked there (warehouse, guild or
// dojo function, portal, channel).
struct sMsgBoxNpcView {
    std::uint32_t hNpc = 0;
    std::uint8_t byIndex = 0;
    static auto Fields(auto& v) { return std::tie(v.hNpc, v.byIndex); }
    static sMsgBoxNpcView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxNpcView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The amount view: kolda given to the guild.
struct sMsgBoxAmountView {
    std::uint32_t uiAmount = 0;
    static auto Fields(auto& v) { return std::tie(v.uiAmount); }
    static sMsgBoxAmountView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxAmountView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The move view: an item that waits for the player's yes to go into the
// equipment, and the NPC of the warehouse it comes from in the fourth word.
struct sMsgBoxMoveView {
    std::uint32_t hItem = 0;
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcSlot = 0;
    std::uint8_t byDestSlot = 0;
    std::uint8_t byFromBank = 0;
    std::uint8_t byFromGuildWarehouse = 0;
    std::array<std::uint8_t, 3> abySpare{};
    std::uint32_t hNpc = 0;
    static auto Fields(auto& v)
    {
        return std::tie(v.hItem, v.bySrcPlace, v.bySrcSlot, v.byDestSlot, v.byFromBank, v.byFromGuildWarehouse,
                        v.abySpare, v.hNpc);
    }
    static sMsgBoxMoveView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxMoveView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The dojo upgrade view: the function, and where the upgrade item lies.
struct sMsgBoxDojoUpgradeView {
    std::uint8_t byFunction = 0;
    std::uint8_t byItemBag = 0;
    std::uint8_t byItemSlot = 0;
    static auto Fields(auto& v) { return std::tie(v.byFunction, v.byItemBag, v.byItemSlot); }
    static sMsgBoxDojoUpgradeView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxDojoUpgradeView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The swap view: the goods the item-swap cart asks to buy and how many.
struct sMsgBoxSwapView {
    std::uint8_t byPlace = 0;
    std::uint8_t bySlot = 0;
    std::uint8_t byCount = 0;
    static auto Fields(auto& v) { return std::tie(v.byPlace, v.bySlot, v.byCount); }
    static sMsgBoxSwapView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxSwapView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The cash item view: the serial of an item of the cash warehouse.
struct sMsgBoxCashItemView {
    std::uint64_t qwSerial = 0;
    static auto Fields(auto& v) { return std::tie(v.qwSerial); }
    static sMsgBoxCashItemView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxCashItemView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The bus view: the bus asked about, by serial, so a bus gone since is no pointer.
struct sMsgBoxBusView {
    std::uint32_t hBus = 0;
    static auto Fields(auto& v) { return std::tie(v.hBus); }
    static sMsgBoxBusView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxBusView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The member view: the guild member a question names, by character id.
struct sMsgBoxMemberView {
    std::uint32_t charId = 0;
    static auto Fields(auto& v) { return std::tie(v.charId); }
    static sMsgBoxMemberView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxMemberView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The asker view: the player who asked (trade, duel), by handle.
struct sMsgBoxAskerView {
    std::uint32_t hAsker = 0;
    static auto Fields(auto& v) { return std::tie(v.hAsker); }
    static sMsgBoxAskerView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxAskerView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The bind view: the bind point a question offers, by table index.
struct sMsgBoxBindView {
    std::uint32_t uiBindIndex = 0;
    static auto Fields(auto& v) { return std::tie(v.uiBindIndex); }
    static sMsgBoxBindView Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgBoxBindView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

// The uniform view: the uniform in the window's slot and the colour picked.
struct sMsgDogiColor {
    std::uint32_t hItem = 0xFFFFFFFF;
    std::uint8_t byColorIndex = 0xFF;
    static auto Fields(auto& v) { return std::tie(v.hItem, v.byColorIndex); }
    static sMsgDogiColor Read(const sMsgBoxData* data) { return VyrReadKeyView<sMsgDogiColor>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};

static_assert(VyrKeyViewSize<sMsgVyrItemInfo>() == 16 && VyrKeyViewSize<sMsgBoxMoveView>() == 16);
static_assert(VyrKeyViewSize<sMsgBoxCashItemView>() == 8 && VyrKeyViewSize<sMsgBoxNpcView>() == 5);
