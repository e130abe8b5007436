// The field types a packet layout is made of, each with its bound in its
// type, and the two bases a layout derives from. A layout names its fields
// once, in wire order:
//
//     struct sGU_PARTY_MEMBER_LEFT_NFY : CVyrWirePacket<sGU_PARTY_MEMBER_LEFT_NFY, GU_PARTY_MEMBER_LEFT_NFY> {
//         std::uint32_t hMember = 0;
//         static auto Fields(auto& p) { return std::tie(p.hMember); }
//     };
//
// and gets a Read that refuses a body its fixed fields do not fit and a Write
// of the same bytes. A field is a number or an enum (little-endian, packed),
// a plain array of fields (a kept type's member, element by element), or a
// type with Read(CQelBodyReader&) and Write(CQelBodyWriter&) const.
#pragma once
#include "VyrShared/VyrWire/CQelBodyReader.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The largest body the transport carries: a list or a rest is never
// bounded above what it could hold.
inline constexpr std::size_t kVyrWireBodyMost = 0x7FFF;
// The most records a one-byte count can announce.
inline constexpr std::size_t kVyrWireByteCountMost = 0xFF;

namespace vyr_wire {

template <class T>
bool ReadField(CQelBodyReader& reader, T& field)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return reader.Read(field);
    else if constexpr (std::is_array_v<T>)
        return std::all_of(std::begin(field), std::end(field), [&](auto& item) { return ReadField(reader, item); });
    else
        return field.Read(reader);
}

template <class T>
void WriteField(CQelBodyWriter& writer, const T& field)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        writer.Write(field);
    else if constexpr (std::is_array_v<T>)
        for (const auto& item : field)
            WriteField(writer, item);
    else
        field.Write(writer);
}

template <class Tuple>
bool ReadFields(CQelBodyReader& reader, Tuple fields)
{
    return std::apply([&](auto&... field) { return (ReadField(reader, field) && ...); }, fields);
}

template <class Tuple>
void WriteFields(CQelBodyWriter& writer, Tuple fields)
{
    std::apply([&](const auto&... field) { (WriteField(writer, field), ...); }, fields);
}

} // namespace vyr_wire

// A record inside a packet: its fields, nothing before them.
template <class Derived>
struct CVyrWireRecord {
    bool Read(CQelBodyReader& reader)
    {
        return vyr_wire::ReadFields(reader, Derived::Fields(static_cast<Derived&>(*this)));
    }
    void Write(CQelBodyWriter& writer) const
    {
        vyr_wire::WriteFields(writer, Derived::Fields(static_cast<const Derived&>(*this)));
    }
};

// A whole packet: its opcode (2 bytes at 0), then its fields. Read takes the
// opcode as it came (a handler bound to two opcodes reads either); Write
// always writes the layout's own.
template <class Derived, eVyrOpcode Opcode>
struct CVyrWirePacket {
    static constexpr eVyrOpcode kOpcode = Opcode;
    std::uint16_t wOpCode = Opcode;

    bool Read(CQelBodyReader& reader)
    {
        return reader.Read(wOpCode) && vyr_wire::ReadFields(reader, Derived::Fields(static_cast<Derived&>(*this)));
    }
    // The two below go through the layout's own Read and Write where it has them.
    bool Read(const void* data, int length)
    {
        CQelBodyReader reader(data, length);
        return static_cast<Derived&>(*this).Read(reader);
    }
    void Write(CQelBodyWriter& writer) const
    {
        writer.Write(static_cast<std::uint16_t>(Opcode));
        vyr_wire::WriteFields(writer, Derived::Fields(static_cast<const Derived&>(*this)));
    }
    CQelBodyWriter Body() const
    {
        CQelBodyWriter writer;
        static_cast<const Derived&>(*this).Write(writer);
        return writer;
    }
};

// A text of N UTF-16 units (2N bytes), ending at its first 0 unit or at N.
template <std::size_t N>
struct WireText {
    std::array<char16_t, N> units{};

    bool Read(CQelBodyReader& reader) { return reader.ReadBytes(units.data(), 2 * N); }
    void Write(CQelBodyWriter& writer) const { writer.WriteBytes(units.data(), 2 * N); }

    std::u16string_view View() const
    {
        const auto end = std::find(units.begin(), units.end(), u'\0');
        return {units.data(), static_cast<std::size_t>(end - units.begin())};
    }
    // At most N - 1 units, so that a 0 unit always follows.
    void Set(std::u16string_view text)
    {
        units.fill(u'\0');
        std::copy_n(text.begin(), std::min(text.size(), N ? N - 1 : 0), units.begin());
    }
    std::span<char16_t> Span() { return units; }
    std::span<const std::uint8_t> Bytes() const { return {reinterpret_cast<const std::uint8_t*>(units.data()), 2 * N}; }
};

// A text of N bytes (narrow: account names, digests, file names).
template <std::size_t N>
struct WireChars {
    std::array<char, N> chars{};

    bool Read(CQelBodyReader& reader) { return reader.ReadBytes(chars.data(), N); }
    void Write(CQelBodyWriter& writer) const { writer.WriteBytes(chars.data(), N); }

    std::string_view View() const
    {
        const auto end = std::find(chars.begin(), chars.end(), '\0');
        return {chars.data(), static_cast<std::size_t>(end - chars.begin())};
    }
    void Set(std::string_view text)
    {
        chars.fill('\0');
        std::copy_n(text.begin(), std::min(text.size(), N ? N - 1 : 0), chars.begin());
    }
};

// Exactly N fields of one type.
template <class T, std::size_t N>
struct WireArray {
    std::array<T, N> items{};

    bool Read(CQelBodyReader& reader)
    {
        return std::all_of(items.begin(), items.end(), [&](T& item) { return vyr_wire::ReadField(reader, item); });
    }
    void Write(CQelBodyWriter& writer) const
    {
        for (const T& item : items)
            vyr_wire::WriteField(writer, item);
    }
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
    static constexpr std::size_t size() { return N; }
};

// A count of type Count, then that many records, at most N. The count is
// clamped to N and to the whole records the body holds; a short last record
// ends the list, it does not refuse the packet, and the reader notes the cut.
// Departure [packet-body-checked]: a count is never trusted past the records received.
template <class Count, class T, std::size_t N>
struct WireList {
    std::array<T, N> items{};
    std::size_t count = 0;

    bool Read(CQelBodyReader& reader)
    {
        Count announced{};
        if (!reader.Read(announced))
            return false;
        return ReadRecords(reader, static_cast<std::size_t>(announced));
    }
    // The records alone, for a count the packet carries elsewhere.
    bool ReadRecords(CQelBodyReader& reader, std::size_t announced)
    {
        count = 0;
        const std::size_t wanted = std::min(announced, N);
        while (count < wanted) {
            CQelBodyReader attempt = reader;
            if (!vyr_wire::ReadField(attempt, items[count]))
                break;
            reader = attempt;
            ++count;
        }
        if (count < announced)
            reader.NoteCut(announced, count);
        return true;
    }
    void Write(CQelBodyWriter& writer) const
    {
        writer.Write(static_cast<Count>(count));
        WriteRecords(writer);
    }
    void WriteRecords(CQelBodyWriter& writer) const
    {
        for (std::size_t i = 0; i < count; ++i)
            vyr_wire::WriteField(writer, items[i]);
    }
    void Add(const T& item)
    {
        if (count < N)
            items[count++] = item;
    }
    std::span<const T> View() const { return {items.data(), count}; }
    std::size_t size() const { return count; }
    const T& operator[](std::size_t i) const { return items[i]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
};

// The rest of the body, at most N bytes; never refuses.
template <std::size_t N>
struct WireRest {
    std::array<std::uint8_t, N> bytes{};
    std::size_t size = 0;

    bool Read(CQelBodyReader& reader)
    {
        const auto rest = reader.TakeRest(N);
        size = rest.size();
        std::copy(rest.begin(), rest.end(), bytes.begin());
        return true;
    }
    void Write(CQelBodyWriter& writer) const { writer.WriteBytes(bytes.data(), size); }
    void Set(std::span<const std::uint8_t> data)
    {
        size = std::min(data.size(), N);
        std::copy_n(data.begin(), size, bytes.begin());
    }
    std::span<const std::uint8_t> View() const { return {bytes.data(), size}; }
};

// N bytes the client neither reads nor fills: zeros when written.
template <std::size_t N>
struct WireSkip {
    bool Read(CQelBodyReader& reader) { return reader.Skip(N); }
    void Write(CQelBodyWriter& writer) const { writer.Zeros(N); }
};

// N bytes kept as they are (keys, opaque blocks).
template <std::size_t N>
struct WireBytes {
    std::array<std::uint8_t, N> bytes{};

    bool Read(CQelBodyReader& reader) { return reader.ReadBytes(bytes.data(), N); }
    void Write(CQelBodyWriter& writer) const { writer.WriteBytes(bytes.data(), N); }
};

// A packed struct (an aspect state, a cash item line) copied as its bytes;
// its packing is its own header's promise. A kept type with members of its
// own is better read through a record that names them.
template <class T>
struct WireRaw {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};

    bool Read(CQelBodyReader& reader) { return reader.ReadBytes(&value, sizeof value); }
    void Write(CQelBodyWriter& writer) const { writer.WriteBytes(&value, sizeof value); }
};

// The fewest bytes a field's Read accepts: a list may be empty and a rest
// absent, every other field is its whole size. A packet's smallest body (its
// opcode included) is the bound the dispatch holds it to, so it is stated in
// the layout alone; a layout whose Read is its own states it as kMinBody.
namespace vyr_wire {

template <class T>
struct MinBytesOf;
// A field of its own Read that states no kWireMinBytes.
inline constexpr std::size_t kUnknownMinBytes = ~std::size_t{0};

template <class T>
constexpr std::size_t MinBytes()
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return sizeof(T);
    else if constexpr (std::is_array_v<T>)
        return std::extent_v<T> * MinBytes<std::remove_extent_t<T>>();
    else if constexpr (requires { MinBytesOf<T>::value; })
        return MinBytesOf<T>::value;
    else if constexpr (requires { T::kWireMinBytes; })
        return T::kWireMinBytes;
    else if constexpr (requires { T::Fields(std::declval<T&>()); })
        return []<class... F>(std::tuple<F...>*) {
            std::size_t sum = 0;
            for (std::size_t each : {std::size_t{0}, MinBytes<std::remove_cvref_t<F>>()...}) {
                if (each == kUnknownMinBytes)
                    return kUnknownMinBytes;
                sum += each;
            }
            return sum;
        }(static_cast<decltype(T::Fields(std::declval<T&>()))*>(nullptr));
    else
        return kUnknownMinBytes;
}

template <std::size_t N>
struct MinBytesOf<WireText<N>> : std::integral_constant<std::size_t, 2 * N> {};
template <std::size_t N>
struct MinBytesOf<WireChars<N>> : std::integral_constant<std::size_t, N> {};
template <class T, std::size_t N>
struct MinBytesOf<WireArray<T, N>> : std::integral_constant<std::size_t, N * MinBytes<T>()> {};
template <class Count, class T, std::size_t N>
struct MinBytesOf<WireList<Count, T, N>> : std::integral_constant<std::size_t, sizeof(Count)> {};
template <std::size_t N>
struct MinBytesOf<WireRest<N>> : std::integral_constant<std::size_t, 0> {};
template <std::size_t N>
struct MinBytesOf<WireSkip<N>> : std::integral_constant<std::size_t, N> {};
template <std::size_t N>
struct MinBytesOf<WireBytes<N>> : std::integral_constant<std::size_t, N> {};
template <class T>
struct MinBytesOf<WireRaw<T>> : std::integral_constant<std::size_t, sizeof(T)> {};

} // namespace vyr_wire

template <class Packet>
constexpr std::size_t Vyr_WireMinBody()
{
    if constexpr (requires { Packet::kMinBody; })
        return Packet::kMinBody;
    else {
        static_assert(vyr_wire::MinBytes<Packet>() != vyr_wire::kUnknownMinBytes,
                      "a field of its own Read states its kWireMinBytes");
        return sizeof(std::uint16_t) + vyr_wire::MinBytes<Packet>();
    }
}
