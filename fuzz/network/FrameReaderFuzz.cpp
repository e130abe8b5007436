// Arbitrary received bytes through the transport's frame reader, in chunks
// the input chooses, with a consumer that drains a full queue now and then.
// Whatever the bytes, every queued packet must be a whole, checked frame.
#include "network/ClientNetImp.h"
#include "network/QelPacket.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckQueue(const CClientNetImp::SConn& record)
{
    std::uint64_t cost = 0;
    for (const CQelPacket* packet : record.recvPackets) {
        const int length = packet->GetPacketDataSize();
        Check(packet->IsValidPacket());
        Check(length >= 2 && CQelPacket::kHeaderSize + length < record.maxPacketSize);
        Check(packet->GetUsedSize() == CQelPacket::kHeaderSize + length);
        cost += packet->GetUsedSize() + sizeof(CQelPacket);
    }
    Check(cost == record.recvQueuedBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    CClientNetImp::SConn record;
    record.maxPacketSize = 17 + ((data[0] | (data[1] << 8)) % 40000);
    record.recvSequence = static_cast<std::uint32_t>(data[2] | (data[3] << 8));
    record.recvBound = 64 + data[4] * 64u;
    const unsigned chunkSeed = data[5];
    data += 6;
    size -= 6;

    std::size_t at = 0;
    unsigned step = 0;
    while (at < size) {
        const std::size_t chunk = 1 + ((chunkSeed * 31u + step * 17u) % 97u);
        const std::size_t take = chunk < size - at ? chunk : size - at;
        record.recvBuffer.insert(record.recvBuffer.end(), data + at, data + at + take);
        at += take;
        ++step;
        const std::uint32_t before = record.recvSequence;
        const CClientNetImp::STakeResult result = CClientNetImp::TakeFrames(record);
        Check(record.recvSequence - before == static_cast<std::uint32_t>(result.frames));
        CheckQueue(record);
        if (result.kind == CClientNetImp::STakeResult::BAD_LENGTH ||
            result.kind == CClientNetImp::STakeResult::BAD_SEQUENCE)
            return 0;
        if (result.kind == CClientNetImp::STakeResult::PAUSED || (step % 5) == 0) {
            // The consumer takes half of what waits.
            std::size_t drop = (record.recvPackets.size() + 1) / 2;
            while (drop-- > 0) {
                CQelPacket* packet = record.recvPackets.front();
                record.recvPackets.pop_front();
                record.recvQueuedBytes -= packet->GetUsedSize() + sizeof(CQelPacket);
                delete packet;
            }
        }
        // Unframed bytes never exceed one frame short of the limit plus what
        // a full queue held back.
        if (result.kind == CClientNetImp::STakeResult::NEED_MORE)
            Check(record.recvBuffer.size() - record.parseOffset < static_cast<std::size_t>(record.maxPacketSize));
    }
    return 0;
}
