// An icon put down somewhere: the client's move rules, then the request to the
// game server. The inventory changes only with the server's reply.
#pragma once
#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/base/items/EPlace.h"

// True when the move was asked for or needed nothing; false after the refusal was shown.
bool Logic_ItemMoveProc(std::uint32_t srcSerial, EPlace srcPlace, std::uint8_t srcSlot, EPlace destPlace,
                        std::uint32_t destParentSerial, std::uint8_t destSlot, std::uint32_t count);

// Whether moving count of the source onto the destination (or an empty slot:
// the invalid serial) is a stack move rather than a plain one.
bool Logic_IsStackMovable(std::uint32_t srcSerial, std::uint32_t destSerial, std::uint32_t count);

// The guild overloads take only pointers to the slot record, so this forward declaration is enough
// here; code that reads a slot's fields needs the guild warehouse header as well.
struct sGuildWarehouseSlot;
// The same for the guild warehouse's slot records, into it and out of it.
bool Logic_IsStackMovable_to_GuildWarehouse(sGuildWarehouseSlot* dest, std::uint32_t srcSerial, std::uint32_t count);
// The type of the second argument picks the overload: a serial names an item object in a bag, a
// slot pointer names another guild warehouse record. An empty bag position is passed as the
// invalid serial, an empty guild position as a null pointer or a record without a handle.
bool Logic_IsStackMovable_from_GuildWarehouse(sGuildWarehouseSlot* src, std::uint32_t destSerial, std::uint32_t count);
bool Logic_IsStackMovable_from_GuildWarehouse(sGuildWarehouseSlot* src, sGuildWarehouseSlot* dest, std::uint32_t count);

// The sub-procedures answer the key of their refusal, empty when the request
// went out or nothing was needed.
std::string Logic_ItemMoveSubProcEquipToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot,
                                              std::uint32_t count);
// The destination is a bag slot, not a cell inside the bag. The bag in that slot supplies a free
// cell and the move continues as Logic_ItemMoveSubProcEquipToBagChild, so that procedure's checks
// apply here too.
std::string Logic_ItemMoveSubProcEquipToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destBagSlot,
                                                std::uint32_t count);
// An occupied cell is accepted when its item could be worn in the equipment slot being left, since
// the two may change places.
std::string Logic_ItemMoveSubProcEquipToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                 std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                 std::uint32_t count);
// There is no count because a bag moves whole. Slot 0 is refused on either side, and so is a bag
// that still holds items.
std::string Logic_ItemMoveSubProcBagSlotToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot);
std::string Logic_ItemMoveSubProcBagSlotToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                   std::uint32_t destBagSerial, std::uint8_t destSlot);
// The count serves only to detect a partial stack, which is refused; what is worn goes out as a
// plain move or first asks for activation.
std::string Logic_ItemMoveSubProcBagChildToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot,
                                                 std::uint32_t count);
// Two meanings share this entry: on an empty bag slot the item itself must be a bag and is placed
// there, on an occupied one it goes into a free cell of that bag.
std::string Logic_ItemMoveSubProcBagChildToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                   std::uint8_t destBagSlot, std::uint32_t count);
// The source bag is found through the item's parent, so only the destination bag's serial is
// passed.
std::string Logic_ItemMoveSubProcBagChildToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                    std::uint32_t count);
// The warehouse container comes from the item's parent serial, so the caller passes just the
// position inside it.
std::string Logic_ItemMoveSubProcWarehouseToEquip(std::uint32_t srcSerial, std::uint8_t srcSlot, std::uint8_t destSlot);
// destPage is the zero-based page index, not a container type; the procedure converts it and
// refuses a page out of range.
std::string Logic_ItemMoveSubProcEquipToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                       std::uint32_t destPage, std::uint8_t destSlot);
std::string Logic_ItemMoveSubProcBagSlotToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                         std::uint32_t destPage, std::uint8_t destSlot);
// This is the one move into the guild warehouse that can split or merge a stack, hence the count
// that the equipment and bag slot versions lack.
std::string Logic_ItemMoveSubProcBagChildToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                          std::uint32_t destPage, std::uint8_t destSlot,
                                                          std::uint32_t count);
// No source slot is needed: the serial finds the guild record, and the record knows its own place
// and position.
std::string Logic_ItemMoveSubProcGuildWarehouseToEquip(std::uint32_t srcSerial, std::uint8_t destSlot);
std::string Logic_ItemMoveSubProcGuildWarehouseToBagSlot(std::uint32_t srcSerial, std::uint8_t destBagSlot,
                                                         std::uint32_t count);
std::string Logic_ItemMoveSubProcGuildWarehouseToBagChild(std::uint32_t srcSerial, std::uint32_t destBagSerial,
                                                          std::uint8_t destSlot, std::uint32_t count);
// srcSlot serves only to recognise an item dropped back on its own position; the request takes its
// source from the record.
std::string Logic_ItemMoveSubProcGuildWarehouseToGuildWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                                std::uint32_t destPage, std::uint8_t destSlot,
                                                                std::uint32_t count);
std::string Logic_ItemMoveSubProcEquipToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                  std::uint32_t destWarehouseSerial, std::uint8_t destSlot);
std::string Logic_ItemMoveSubProcBagSlotToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint32_t destWarehouseSerial, std::uint8_t destSlot);
std::string Logic_ItemMoveSubProcBagChildToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                     std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                     std::uint32_t count);
std::string Logic_ItemMoveSubProcWarehouseToBagSlot(std::uint32_t srcSerial, std::uint8_t srcSlot,
                                                    std::uint8_t destBagSlot, std::uint32_t count);
std::string Logic_ItemMoveSubProcWarehouseToBagChild(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                     std::uint32_t destBagSerial, std::uint8_t destSlot,
                                                     std::uint32_t count);
std::string Logic_ItemMoveSubProcWarehouseToWarehouse(std::uint32_t srcSerial, std::uint8_t srcSlot, EPlace,
                                                      std::uint32_t destWarehouseSerial, std::uint8_t destSlot,
                                                      std::uint32_t count);
// The kolda procedures move an amount, so they take no item serial and no slots.
std::string Logic_ItemMoveSubProcSubBagKoldaToWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount);
std::string Logic_ItemMoveSubProcSubBagKoldaToGuildWarehouseKolda(std::uint32_t npcHandle, std::uint32_t amount);
std::string Logic_ItemMoveSubProcSubBagKoldaToTradeCartKolda(std::uint32_t partnerSerial, std::uint32_t amount);
std::string Logic_ItemMoveSubProcSubBagKoldaToMailSystemKolda(std::uint32_t amount);
std::string Logic_ItemMoveSubProcTradeCartKoldaToSubBagKolda(std::uint32_t amount);
