// Fuzz target of the rules that read packet bodies: the avatar attribute
// update (first byte the attribute count) and the character state copy. The
// body is copied to a buffer of its exact size so a read past it is caught.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "shared/rules/QelAvatar.h"
#include "shared/rules/VyrCharState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t count = data[1];
    std::vector<std::uint8_t> body(data + 2, data + size);
    if (data[0] % 2 == 0) {
        sAVATAR_ATTRIBUTE record{};
        CQelAvatar::UpdateAvatarAttribute(count, body.empty() ? nullptr : body.data(), body.size(), &record);
    } else {
        // The record's size from its bytes, then the detail it names taken out of them.
        const std::size_t used = GetCharStateSize(body.empty() ? nullptr : body.data(), body.size());
        if (used) {
            auto state = std::make_unique<sCHARSTATE>();
            CopyCharStateDetail(*state, body[0], body.data() + kCharStateCommonBytes);
            auto destination = std::make_unique<sCHARSTATE>();
            CopyCharState(destination.get(), state.get(), used);
        }
    }
    return 0;
}
