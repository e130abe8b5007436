// The item senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
VYR_SL_SENDER(SobItemDelete, g_EventSobItemDelete,
              (std::uint32_t owner, std::uint32_t item, std::uint8_t place, std::uint8_t pos), owner, item, place, pos)
VYR_SL_SENDER(SobAvatarItemMove, g_EventSobItemMove,
              (std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint32_t destItem, std::uint8_t destPlace, std::uint8_t destPos),
              owner, srcItem, srcPlace, srcPos, destItem, destPlace, destPos)
VYR_SL_SENDER(SobAvatarItemStackMove, g_EventSobItemStackMove,
              (std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint8_t srcCount, std::uint32_t destItem, std::uint8_t destPlace, std::uint8_t destPos,
               std::uint8_t destCount),
              owner, srcItem, srcPlace, srcPos, srcCount, destItem, destPlace, destPos, destCount)
VYR_SL_SENDER(SobEquipModelChange, g_EventSobEquipChange,
              (std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx, std::uint8_t grade,
               std::uint8_t attribute),
              owner, slot, tblidx, grade, attribute)
VYR_SL_SENDER(SobEquipItemDurUpdate, g_EventSobItemDurUpdate, (std::uint32_t item, std::uint8_t durability), item,
              durability)
VYR_SL_SENDER(SobItemUseAction, g_EventSobItemUseAction,
              (std::uint32_t user, std::uint32_t tblidx, std::uint8_t count, void* results), user, tblidx, count,
              results)
VYR_SL_SENDER(SobItemUpgrade, g_EventSobItemUpgrade,
              (std::uint8_t grade, std::uint8_t place, std::uint8_t pos, std::uint8_t stonePlace, std::uint8_t stonePos,
               std::uint8_t stoneCount, std::uint8_t corePlace, std::uint8_t corePos, std::uint8_t coreCount,
               bool destroyed),
              grade, place, pos, stonePlace, stonePos, stoneCount, corePlace, corePos, coreCount,
              static_cast<std::uint8_t>(destroyed ? 1 : 0))
VYR_SL_SENDER(SobItemChangeOptionSet, g_EventSobItemChangeOptionSet,
              (void* options, std::uint8_t place, std::uint8_t pos, std::uint8_t kitPlace, std::uint8_t kitPos,
               std::uint8_t kitCount),
              options, place, pos, kitPlace, kitPos, kitCount)
VYR_SL_SENDER(SobItemChangeBattleAttribute, g_EventSobItemChangeBattleAttribute,
              (std::uint8_t attribute, std::uint8_t place, std::uint8_t pos), attribute, place, pos)
VYR_SL_SENDER(SobEquipItemUpgradeAll, g_EventSobEquippedItemUpgradeAll, (std::uint8_t count, std::uint8_t* grades),
              count, grades)
VYR_SL_SENDER(SobItemRestrictUpdate, g_EventSobItemRestrictionUpdate,
              (std::uint8_t place, std::uint8_t pos, std::uint8_t state), 0xFFFFFFFF, place, pos, state)
VYR_SL_SENDER(SobItemCancel, g_EventSobItemCancel, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobItemUseResFailed, g_EventSobItemUseResFailed, (std::uint32_t avatar), avatar)
VYR_SL_SENDER(TSItemGet, g_EventTSItemGet, (std::uint32_t item), item)
VYR_SL_SENDER(TSItemEquip, g_EventTSItemEquip, (std::uint32_t tblidx), tblidx)
VYR_SL_SENDER(ItemSocketInsertBead, g_EventItemSocketInsertBead,
              (std::uint32_t owner, std::int32_t success, std::uint8_t place, std::uint8_t pos, std::uint8_t restrict,
               std::uint8_t durationType, std::int64_t start, std::int64_t end, void* options, std::uint8_t beadPlace,
               std::uint8_t beadPos, std::uint8_t beadCount),
              owner, success, place, pos, restrict, durationType, start, end, options, beadPlace, beadPos, beadCount)
VYR_SL_SENDER(ItemSocketDestroyBead, g_EventItemSocketDestroyBead,
              (std::uint32_t owner, std::uint8_t place, std::uint8_t pos, std::uint8_t restrict,
               std::uint8_t durationType),
              owner, place, pos, restrict, durationType)
VYR_SL_SENDER(SobDeleteQuickSlotIcon, g_EventSobDeleteQuickSlotIcon, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobWarehouseUpdate, g_EventSobWarehouseUpdate,
              (std::uint32_t kind, std::uint32_t npc, std::uint32_t value, std::int32_t extra), kind, npc, value, extra)
VYR_SL_SENDER(SobWarehouseItemCreate, g_EventSobWarehouseItemCreate, (std::uint8_t count, void* items), count, items)
// The guild warehouse: its opening, money and closing (kinds 0, 1-3, 5),
// the contents of a page, and what it raises once it applied a change.
VYR_SL_SENDER(GuildWarehouseEvent, g_EventGuildWarehouse,
              (std::uint8_t kind, std::uint32_t param, std::uint32_t param2), kind, param, param2)
VYR_SL_SENDER(GuildWarehouseNotify, g_EventGuildWarehouseNotify,
              (std::uint8_t kind, std::uint32_t param, std::uint32_t param2), kind, param, param2)
VYR_SL_SENDER(GuildWarehouseItemInfo, g_EventGuildWarehouseItemInfo,
              (std::uint8_t place, std::uint8_t count, void* items), place, count, items)
VYR_SL_SENDER(GuildWarehouseItemMove, g_EventGuildWarehouseItemMove,
              (std::uint32_t srcItem, std::uint32_t destItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint8_t destPlace, std::uint8_t destPos),
              srcItem, destItem, srcPlace, srcPos, destPlace, destPos)
VYR_SL_SENDER(GuildWarehouseItemStackMove, g_EventGuildWarehouseItemStackMove,
              (std::uint32_t srcItem, std::uint32_t destItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t srcCount, std::uint8_t destCount),
              srcItem, destItem, srcPlace, srcPos, destPlace, destPos, srcCount, destCount)
VYR_SL_SENDER(SobWarehouseItemDelete, g_EventSobWarehouseItemDelete,
              (std::uint32_t owner, std::uint32_t item, std::uint8_t place, std::uint8_t pos), owner, item, place, pos)
VYR_SL_SENDER(SobWarehouseItemMove, g_EventSobWarehouseItemMove,
              (std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint32_t destItem, std::uint8_t destPlace, std::uint8_t destPos),
              owner, srcItem, srcPlace, srcPos, destItem, destPlace, destPos)
VYR_SL_SENDER(SobWarehouseItemMoveStack, g_EventSobWarehouseItemStackMove,
              (std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace, std::uint8_t srcPos,
               std::uint8_t srcCount, std::uint32_t destItem, std::uint8_t destPlace, std::uint8_t destPos,
               std::uint8_t destCount),
              owner, srcItem, srcPlace, srcPos, srcCount, destItem, destPlace, destPos, destCount)
VYR_SL_SENDER(SobQuestItemAdd, g_EventSobQuestItemAdd,
              (std::uint32_t owner, std::uint32_t tblidx, std::uint8_t pos, std::uint8_t count), owner, tblidx, pos,
              count)
VYR_SL_SENDER(SobQuestItemDelete, g_EventSobQuestItemDelete, (std::uint32_t owner, std::uint8_t pos), owner, pos)
VYR_SL_SENDER(SobAvatarQuestItemMove, g_EventSobQuestItemMove,
              (std::uint32_t owner, std::uint8_t srcPos, std::uint32_t srcTblidx, std::uint8_t destPos,
               std::uint32_t destTblidx),
              owner, srcPos, srcTblidx, destPos, destTblidx)
VYR_SL_SENDER(SobQuestItemUpdate, g_EventSobQuestItemUpdate,
              (std::uint32_t owner, std::uint8_t pos, std::uint8_t count), owner, pos, count)
