// The two vocabularies of an item's place: the dialogs' places with a parent
// and a slot, and the server's container types with a slot. Conversions
// between them and between item handles and bag positions.
#pragma once
#include <cstdint>

// Bag index 0-4 to its container type 1-5; 255 for any other index.
std::uint8_t Logic_ConvertBagIdxToContainerType(std::uint8_t bagIdx);
// Container type 1-5 to its bag index; 255 for any other container.
std::uint8_t Logic_ConvertContainerTypeToBagIdx(std::uint8_t container);
// Warehouse slot 0-3 to its container type 8-11; 255 otherwise.
std::uint8_t Logic_ConverWarehouseIdxToContainderType(std::uint8_t index);
// Guild-warehouse page 0-2 to its container type 12-14; 255 otherwise.
std::uint8_t Logic_ConverGuildWarehouseIdxToContainderType(std::uint8_t page);
std::uint8_t Logic_ConvertEquipSlotIdxToType(std::uint8_t slot);
// 1 << slot for slots 0-16, else 0.
std::uint32_t Logic_ConvertEquipSlotIdxToFlag(std::uint8_t slot);
// Non-zero when the two slot flags fit each other: both rings or both
// earrings count as one slot, anything else must share a bit.
std::uint32_t Logic_EquipSlotTypeFlagCheck(std::uint32_t a, std::uint32_t b);
std::uint32_t Logic_ConvertClassToClassFlag(std::uint8_t cls);
// The container type (1-5) of the bag holding the item; 255 when no bag does.
std::uint8_t Logic_WhichBagHasItem(std::uint32_t itemSerial);

// The item in a bag's slot; the invalid serial for no bag, no such slot or an empty one.
std::uint32_t Logic_GetItemHandleFromContainerPos(std::uint8_t container, std::uint8_t slot);
// The bag position of an item in the five bags (never the equipment or the
// warehouses); the invalid serial asks for the first free slot instead.
// False with the outputs untouched when nothing is found.
bool Logic_GetItemContainerPosFromHandle(std::uint32_t handle, std::uint8_t& container, std::uint8_t& slot);

// Enables or disables the icon of the item at a server position; containers
// that no dialog shows are ignored.
void Logic_EnableIcon(bool enable, std::uint8_t container, std::uint8_t slot);
