// Registry of stream chunk handlers.
#include "core/RwsStreamHandler.h"

#include "core/RwsCoreReport.h"

#include <map>
#include <string>

namespace RWS {

namespace rwsstreamhandler_detail {

std::map<unsigned, CStreamHandler::ChunkHandler>& Registry()
{
    static std::map<unsigned, CStreamHandler::ChunkHandler> registry;
    return registry;
}

} // namespace rwsstreamhandler_detail

void CStreamHandler::RegisterChunkHandler(unsigned chunkId, ChunkHandler handler)
{
    auto& registry = rwsstreamhandler_detail::Registry();
    if (registry.count(chunkId)) {
        CoreAssertReport("CStreamHandler::RegisterChunkHandler", __LINE__,
                         "Unable to register chunk handler, a chunk handler for the specified chunk id has already "
                         "been registered. Chunk type = " +
                             std::to_string(chunkId));
        return;
    }
    registry.emplace(chunkId, handler);
}

void CStreamHandler::UnRegisterChunkHandler(unsigned chunkId)
{
    rwsstreamhandler_detail::Registry().erase(chunkId);
}

CStreamHandler::ChunkHandler CStreamHandler::GetChunkHandler(unsigned chunkId)
{
    auto& registry = rwsstreamhandler_detail::Registry();
    const auto found = registry.find(chunkId);
    return found == registry.end() ? nullptr : found->second;
}

} // namespace RWS
