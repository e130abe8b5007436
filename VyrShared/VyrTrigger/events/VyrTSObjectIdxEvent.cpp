/*
 * Turns the objidx text into a sorted set and walks it with a stored cursor, for the object events
 * built on this class.
 */
#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

void CVyrTSObjectIdxEvent::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "widx", widx);
    // Without the property, the set and the cursor stay as they were.
    if (const std::string* text = properties.Find("objidx"))
        UnPackingObjectIdxList(*text);
}

void CVyrTSObjectIdxEvent::UnPackingObjectIdxList(const std::string& text)
{
    objidx.clear();
    std::vector<std::uint32_t> list;
    if (QelTSReadStrictList(text, list))
        objidx.insert(list.begin(), list.end());
    // Clearing invalidated the old cursor, so it is parked at the end until the next begin.
    m_itCursor = objidx.cend();
}

std::uint32_t CVyrTSObjectIdxEvent::BeginObjectIdx()
{
    m_itCursor = objidx.cbegin();
    return m_itCursor == objidx.cend() ? 0xFFFFFFFF : *m_itCursor;
}

std::uint32_t CVyrTSObjectIdxEvent::NextObjectIdx()
{
    // The end is tested before stepping, as advancing past it is undefined. For {3, 7}, begin
    // gives 3, then next gives 7, then 0xFFFFFFFF.
    if (m_itCursor == objidx.cend() || ++m_itCursor == objidx.cend())
        return 0xFFFFFFFF;
    return *m_itCursor;
}

void CVyrTSObjectIdxEvent::WriteObjects(CQelTSScrProperty& properties, bool writeEmpty) const
{
    QelTSWrite(properties, "widx", widx);
    if (writeEmpty || !objidx.empty())
        properties.SetValue("objidx", QelTSWriteList(objidx));
}
