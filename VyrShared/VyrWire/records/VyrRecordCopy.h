// A record and the struct the simulation keeps it as, mapped once for both directions: a converter's field
// list names each pair (kept field, record field) and is walked with the copy of the direction wanted.
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace vyr_wire {

// One field: a value as it is, an array element by element.
template <class To, class From>
void CopyField(To& to, const From& from)
{
    if constexpr (std::is_scalar_v<To>)
        to = from;
    else
        std::copy(std::begin(from), std::end(from), std::begin(to));
}

// Walk a field list with one of these: from the record into the kept struct, or from the struct into a record.
inline constexpr auto kFromRecord = [](auto& kept, const auto& record) { CopyField(kept, record); };
inline constexpr auto kToRecord = [](const auto& kept, auto& record) { CopyField(record, kept); };

} // namespace vyr_wire
