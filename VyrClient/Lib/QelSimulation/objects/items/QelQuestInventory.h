// The avatar's 32 quest-item slots.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>

class CQelSobQuestItem;

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_QUEST_INVENTORY_MESSAGES(X)                                                                                \
    X(g_EventSobQuestItemAdd, Passed, RecordOnly, QuestItemsUpdate)                                                    \
    X(g_EventSobQuestItemDelete, Passed, RecordOnly, QuestItemsUpdate)                                                 \
    X(g_EventSobQuestItemMove, Passed, RecordOnly, QuestItemsUpdate)                                                   \
    X(g_EventSobQuestItemUpdate, Passed, RecordOnly, QuestItemsUpdate)

class CQelQuestInventory : public RWS::CEventHandler
{
public:
    static constexpr int kQuestSlots = 32;

    CQelQuestInventory();
    // Never linked: the avatar passes its messages.
    void HandleEvents(RWS::CMsg& msg) override;

    CQelSobQuestItem* GetQuestItemFromIdx(int slot) const;
    std::uint32_t GetQuestItemSerial(int slot) const;
    // The items of a table index, summed over the slots' stacks.
    int GetQuestItemCount(std::uint32_t tblidx) const;

private:
    void CreateQuestItem(std::uint32_t owner, std::uint32_t tblidx, std::uint8_t slot, std::uint8_t count);
    void CreateEventHandler(RWS::CMsg& msg);

    std::array<std::uint32_t, kQuestSlots> m_ahQuestItem{};
};

// The avatar's quest items of a table index; 0 without an avatar.
int Logic_GetAvatarQuestItemCount(std::uint32_t tblidx);
