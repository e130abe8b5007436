// The trigger engine's shared values: ids and the visit-result flags.
#pragma once

// Group, container and action ids: 255 is no id.
constexpr unsigned char QELTS_INVALID_ID = 255;
constexpr unsigned short QELTS_INVALID_TID = 0xFFFF;

// Visit results are ORed along a walk; 0 lets it pass.
constexpr unsigned int QELTS_VISIT_PASS = 0;
// No receiver, or no object under the given id.
constexpr unsigned int QELTS_VISIT_ERROR = 0x10000000;

// Entity type ids of the bases; the catalogue's classes lie inside their ranges.
constexpr unsigned int QELTS_ENTITY_TYPE_PLAIN = 0xFFFFFFFF;
constexpr unsigned int QELTS_ENTITY_TYPE_EVENT = 0;
constexpr unsigned int QELTS_ENTITY_TYPE_COND = 0x10000000;
constexpr unsigned int QELTS_ENTITY_TYPE_ACTION = 0x20000000;
constexpr unsigned int QELTS_ENTITY_TYPE_CONT = 0x30000000;
constexpr unsigned int QELTS_ENTITY_TYPE_GROUP = 0x40000000;
constexpr unsigned int QELTS_ENTITY_TYPE_TRIGGER = 0x50000000;

// A container's child is its event when its type lies in this range.
constexpr bool QelTSIsEventType(unsigned int type)
{
    return type >= 1 && type <= 0x0FFFFFFE;
}
