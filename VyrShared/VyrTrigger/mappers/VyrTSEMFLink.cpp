/*
 * Reads, writes and queries the follow links between quests, held in one map by quest id. Both
 * loads end in the buffer version, which fills the map through ReadLinks and empties it again on
 * failure. Save writes the same layout back: a record count, then per quest its id and two counted
 * lists of 16-bit ids.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMFLink.h"

#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"
#include "QelLib/Shared/QelTrigger/QelTSMapperFile.h"

constinit const CQelTSRTTI CVyrTSEMFLink::s_RTTI("CVyrTSEMFLink", &CQelTSEvtMapper::s_RTTI);

namespace vyrts_flink_detail {
// A count of 0 or less is an empty list; one beyond the bytes left fails before anything is allocated.
bool ReadList(CQelTSMemInput& input, std::int32_t& count, std::vector<std::uint16_t>& list)
{
    if (!input.Read(&count, sizeof(count)))
        return false;
    // The count is kept as read, even when negative, because Save writes it back.
    if (count <= 0)
        return true;
    // Dividing the bytes left, rather than doubling the count, avoids integer overflow: with 10
    // bytes left a count of 5 passes and 6 fails.
    if (count > input.GetRemaining() / 2)
        return false;
    list.resize(static_cast<size_t>(count));
    return input.Read(list.data(), count * 2);
}

bool ReadLinks(CQelTSMemInput& input, CVyrTSEMFLink::FLINK_MAP& links)
{
    std::int32_t recordCount = 0;
    if (!input.Read(&recordCount, sizeof(recordCount)))
        return false;
    // A record count of 0 or less skips the loop and loads as an empty map.
    for (std::int32_t n = 0; n < recordCount; ++n) {
        std::uint16_t questId = 0;
        CVyrTSEMFLink::sFLINK link;
        if (!input.Read(&questId, sizeof(questId)) || !ReadList(input, link.nFirstCount, link.vecFirst) ||
            !ReadList(input, link.nSecondCount, link.vecSecond))
            return false;
        // The first record of a quest wins.
        links.emplace(questId, std::move(link));
    }
    return true;
}
} // namespace vyrts_flink_detail

bool CVyrTSEMFLink::Load(const char* path)
{
    std::vector<char> bytes;
    const int opened = QelTSReadMapperFile(path, bytes);
    // A negative result leaves the links already loaded in place, while 0 drops them; both report
    // failure.
    if (opened < 0)
        return false;
    if (opened == 0) {
        Clear();
        return false;
    }
    return Load(bytes.data(), static_cast<int>(bytes.size()));
}

bool CVyrTSEMFLink::Load(const void* buffer, int size)
{
    Clear();
    CQelTSMemInput input(static_cast<const char*>(buffer), size);
    if (vyrts_flink_detail::ReadLinks(input, m_mapFLink))
        return true;
    // Records read before the failure are already in the map, so they are dropped rather than left
    // as a partial load.
    Clear();
    return false;
}

bool CVyrTSEMFLink::Save(const char* path)
{
    CQelTSMapperWriter out(path);
    out.Int(static_cast<std::int32_t>(m_mapFLink.size()));
    // The map iterates in rising quest id, so a saved file is sorted whatever order was loaded.
    for (const auto& [questId, link] : m_mapFLink) {
        out.Short(questId);
        out.Int(link.nFirstCount);
        for (const std::uint16_t id : link.vecFirst)
            out.Short(id);
        out.Int(link.nSecondCount);
        for (const std::uint16_t id : link.vecSecond)
            out.Short(id);
    }
    return out.Close();
}

bool CVyrTSEMFLink::DelBuildData(const std::string& name)
{
    m_mapFLink.erase(QelTSFromText<std::uint16_t>(name));
    // Also true when no record had that id.
    return true;
}

std::uint16_t CVyrTSEMFLink::GetNextQuestID(std::uint16_t questId) const
{
    const auto it = m_mapFLink.find(questId);
    // Only the second list names follow-ups; a quest whose first list alone is filled counts as
    // having none.
    if (it == m_mapFLink.end() || it->second.nSecondCount <= 0 || it->second.vecSecond.empty())
        return 0xFFFF;
    return it->second.vecSecond.front();
}
