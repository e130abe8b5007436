/*
 * Turns faults met while reading packet bodies into warning lines, limited by opcode and cause.
 * The refusal, cut-count and cut-block functions supply a cause and detail to Vyr_LogPacketFault,
 * which asks one shared limiter whether the line may be written. A mutex guards that limiter, both
 * when a line is admitted and when its clock is replaced.
 */
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "core/RwsDebugStream.h"
#include "port/basics/VyrRepeatedLog.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>

namespace vyrpacketread_detail {
std::mutex g_mutex;
CVyrRepeatedLog& Repeats()
{
    static CVyrRepeatedLog repeats;
    return repeats;
}
} // namespace vyrpacketread_detail

void Vyr_LogPacketFault(std::uint16_t opcode, int length, std::string_view cause, std::string_view detail)
{
    namespace d = vyrpacketread_detail;
    // Length and detail stay out of the key, so a flood of differently sized bodies still counts
    // as one repeated fault.
    const std::string key = std::to_string(opcode) + " " + std::string(cause);
    unsigned skipped = 0;
    {
        // The lock covers only the limiter; the line is built and written after it is released.
        std::lock_guard<std::mutex> lock(d::g_mutex);
        if (!d::Repeats().Admit(key, skipped))
            return;
    }
    std::ostringstream line;
    line << cause << ": " << opcode << " " << Vyr_OpcodeName(opcode) << ", " << length << " bytes";
    if (!detail.empty())
        line << ", " << detail;
    if (skipped)
        line << " (" << skipped << " more like this since the last one)";
    RWS_WARNING(false, line.str());
}

void Vyr_LogRefusedPacket(std::uint16_t opcode, int length)
{
    Vyr_LogPacketFault(opcode, length, "Packet refused, its body does not fit its layout");
}

void Vyr_LogCutCount(std::uint16_t opcode, int length, std::size_t announced, std::size_t read)
{
    Vyr_LogPacketFault(opcode, length, "Packet cut, a count runs past the records present",
                       std::to_string(announced) + " announced, " + std::to_string(read) + " read");
}

void Vyr_LogCutBlock(std::uint16_t opcode, int length, std::size_t declared, std::size_t held)
{
    Vyr_LogPacketFault(opcode, length, "Packet cut, its block's size runs past the body",
                       std::to_string(declared) + " declared, " + std::to_string(held) + " held");
}

std::size_t Vyr_CountPresent(std::uint16_t opcode, int length, std::size_t announced, std::size_t present)
{
    // With 10 announced and 7 present, the cut is logged and 7 returned; equal counts pass
    // silently.
    if (announced <= present)
        return announced;
    Vyr_LogCutCount(opcode, length, announced, present);
    return present;
}

void Vyr_SetPacketLogClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    std::lock_guard<std::mutex> lock(vyrpacketread_detail::g_mutex);
    vyrpacketread_detail::Repeats().SetClock(std::move(clock));
}
