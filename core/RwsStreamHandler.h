// Registry of stream chunk handlers by chunk id. It only records them.
#pragma once

#include <cstdint>

struct RwChunkHeaderInfo;
struct RwStream;

namespace RWS {

class CStreamHandler
{
public:
    using ChunkHandler = void (*)(RwChunkHeaderInfo&, RwStream*);

    static void RegisterChunkHandler(unsigned chunkId, ChunkHandler handler);
    static void UnRegisterChunkHandler(unsigned chunkId);
    static ChunkHandler GetChunkHandler(unsigned chunkId);
};

} // namespace RWS
