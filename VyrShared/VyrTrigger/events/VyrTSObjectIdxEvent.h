// What the object click and object collision events share: the world and
// the set of object indexes they stand for, read in ascending order through
// a cursor that the entity keeps (so two readers disturb each other).
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSObjectIdxEvent : public CQelTSEvent
{
public:
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;

    bool HasObjectIdx(std::uint32_t index) const { return objidx.count(index) != 0; }
    // The smallest index, or 0xFFFFFFFF for an empty set.
    std::uint32_t BeginObjectIdx();
    // The next larger index; 0xFFFFFFFF once past the largest, and before any begin.
    std::uint32_t NextObjectIdx();
    // Only digits and ';': anything else empties the set, with a log line.
    void UnPackingObjectIdxList(const std::string& text);

    std::uint32_t widx = 0xFFFFFFFF;
    std::set<std::uint32_t> objidx;

protected:
    // "widx", and "objidx" when the set holds something or always.
    void WriteObjects(CQelTSScrProperty& properties, bool writeEmpty) const;

private:
    std::set<std::uint32_t>::const_iterator m_itCursor = objidx.cend();
};
