/*
 * Turns the lock list into a constant table and checks it against the opcode list while compiling,
 * so a bad line stops the build instead of showing up at run time.
 */
#include "VyrShared/VyrWire/VyrLock.h"

#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrLoginOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <iterator>

namespace {

constexpr SVyrLockInfo kLocks[] = {
#define VYR_LOCK(Reply, Groups) {Reply, Groups},
#include "VyrShared/VyrWire/VyrLockList.h"
#undef VYR_LOCK
};

// The switch gets one case per opcode line, so two lines with the same number fail to compile as
// duplicate cases. An unlisted opcode returns false.
constexpr bool IsServerReply(eVyrOpcode opcode)
{
    switch (opcode) {
#define VYR_OPCODE(Name, Number, Direction, Server)                                                                    \
    case Name:                                                                                                         \
        return eVyrWireDirection::Direction == eVyrWireDirection::ToClient;
#include "VyrShared/VyrWire/VyrOpcodeList.h"
#undef VYR_OPCODE
    }
    return false;
}

// A lock is ended by what a server sends, on one line, holding at least one group.
constexpr bool EveryLineSound()
{
    for (std::size_t i = 0; i < std::size(kLocks); ++i) {
        // With 8 groups the mask must lie between 1 and 255.
        if (!IsServerReply(kLocks[i].reply) || kLocks[i].groups <= 0 || kLocks[i].groups >= (1 << kLockGroupCount))
            return false;
        // Looking back at earlier lines alone still compares each pair once.
        for (std::size_t j = 0; j < i; ++j)
            if (kLocks[j].reply == kLocks[i].reply)
                return false;
    }
    return true;
}
static_assert(EveryLineSound(), "a lock line names a request, repeats a reply or holds no group");

} // namespace

std::span<const SVyrLockInfo> Vyr_LockTable()
{
    return kLocks;
}
