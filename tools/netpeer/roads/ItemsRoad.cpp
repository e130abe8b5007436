// The servers' acts on the demo's items road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

ItemRecord* DemoRoadPeer::ItemAt(std::uint8_t place, std::uint8_t pos)
{
    for (ItemRecord& item : m_items)
        if (item.place == place && item.pos == pos)
            return &item;
    return nullptr;
}

// One of the stack is spent: the reply, the stack's new count, the life back.
std::vector<Bytes> DemoRoadPeer::AnswerItemUse(const Bytes& body)
{
    // The bags' road's capsule calls up the vehicle, and stays in its slot.
    if (body[6] == kMainBag && body[7] == kBagsCapsulePos && Plays(DemoRoad::Bags) && !m_bBagsRide.exchange(true))
        return {ItemUseRes(kVyrResultOk, kCapsuleItem, body[6], body[7]), VehicleStartNfy(kDemoAvatar, kBagsCapsule, 0),
                CharUpdateAspect(kDemoAvatar, kVehicleAspect, kDemoVehicle)};
    std::uint32_t handle = kNoItemHandle, tblidx = 0;
    std::uint8_t stack = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ItemRecord* item = ItemAt(body[6], body[7]); item && item->stack > 0) {
            handle = item->handle;
            tblidx = item->tblidx;
            stack = --item->stack;
        }
    }
    if (handle == kNoItemHandle)
        return {ItemUseRes(501, 0, body[6], body[7])};
    return {ItemUseRes(kVyrResultOk, tblidx, body[6], body[7]), ItemStackUpdate(handle, stack, false),
            CharUpdateLp(kDemoAvatar, 2, kDemoMaxLp, kDemoMaxLp)};
}

// A swap when the destination holds an item; a move from nowhere fails.
Bytes DemoRoadPeer::AnswerItemMove(const Bytes& body)
{
    ItemMove move{.srcPlace = body[2], .srcPos = body[3], .destPlace = body[4], .destPos = body[5]};
    std::uint16_t result = kVyrResultOk;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* src = ItemAt(move.srcPlace, move.srcPos);
        ItemRecord* dest = ItemAt(move.destPlace, move.destPos);
        if (!src) {
            result = 501;
        } else {
            move.srcHandle = src->handle;
            if (dest) {
                move.destHandle = dest->handle;
                dest->place = move.srcPlace;
                dest->pos = move.srcPos;
            }
            src->place = move.destPlace;
            src->pos = move.destPos;
        }
    }
    return ItemMoveRes(result, move);
}

// Part of a stack goes to an empty slot as a new item, or onto a stack of the same item.
Bytes DemoRoadPeer::AnswerItemStackMove(const Bytes& body)
{
    ItemMove move{.srcPlace = body[2], .srcPos = body[3], .destPlace = body[4], .destPos = body[5]};
    const std::uint8_t count = body[6];
    std::uint16_t result = kVyrResultOk;
    std::uint8_t srcStack = 0, destStack = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* src = ItemAt(move.srcPlace, move.srcPos);
        ItemRecord* dest = ItemAt(move.destPlace, move.destPos);
        if (!src || src->stack < count || (dest && dest->tblidx != src->tblidx)) {
            result = 501;
        } else {
            move.srcHandle = src->handle;
            src->stack = static_cast<std::uint8_t>(src->stack - count);
            srcStack = src->stack;
            if (!dest) {
                m_items.push_back({.handle = m_nextItemHandle++,
                                   .tblidx = src->tblidx,
                                   .place = move.destPlace,
                                   .pos = move.destPos,
                                   .stack = 0});
                dest = &m_items.back();
            }
            dest->stack = static_cast<std::uint8_t>(dest->stack + count);
            move.destHandle = dest->handle;
            destStack = dest->stack;
        }
    }
    return ItemStackMoveRes(result, move, srcStack, destStack);
}

DemoRoadPeer::Answers DemoRoadPeer::ItemMoveAnswers(std::uint16_t opcode, const Bytes& body)
{
    // The avatar's life falls with the reply to the item request after the first stack move, so the
    // client has drawn its full life first.
    std::vector<Bytes> lifeDrop;
    if ((opcode == UG_ITEM_MOVE_REQ || opcode == UG_ITEM_MOVE_STACK_REQ) && m_bLifeDropArmed.exchange(false) &&
        !m_bLifeDropped.exchange(true))
        lifeDrop.push_back(CharUpdateLp(kDemoAvatar, 1, kDemoLowLp, kDemoMaxLp));
    if (Exactly<sUG_ITEM_MOVE_REQ>(body)) {
        std::vector<Bytes> replies{AnswerItemMove(body)};
        // The bags' road brings potions back from the second bag into the main bag: a scratch that one
        // mends comes with the reply, above the automatic battle's own threshold.
        if (Plays(DemoRoad::Bags) && body[2] == 2 && body[4] == 1 && !m_bBagsScratched.exchange(true))
            replies.push_back(CharUpdateLp(kDemoAvatar, 1, kBagsLp, kDemoMaxLp));
        if (!m_bDoorOpened.exchange(true)) {
            replies.push_back(TObjectUpdateState(kDemoDoor, kDemoDoorTblidx, 1, 1));
            replies.push_back(TSUpdateEventNfy(kPlayerTriggers, kDoorEvent));
            // The door's noise wakes the monster, which growls: the server's speech in a balloon over it.
            replies.push_back(CharDialog(kDemoMonster.handle, kDemoGrowl));
        }
        replies.insert(replies.end(), lifeDrop.begin(), lifeDrop.end());
        return replies;
    }
    if (Exactly<sUG_ITEM_MOVE_STACK_REQ>(body)) {
        const bool first = !m_bLifeDropped && lifeDrop.empty();
        std::vector<Bytes> replies{AnswerItemStackMove(body)};
        replies.insert(replies.end(), lifeDrop.begin(), lifeDrop.end());
        if (first)
            m_bLifeDropArmed = true;
        return replies;
    }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::ItemUseAnswers(std::uint16_t, const Bytes& body)
{
    if (Exactly<sUG_ITEM_USE_REQ>(body))
        return AnswerItemUse(body);
    return std::nullopt;
}

} // namespace vyr::netpeer
