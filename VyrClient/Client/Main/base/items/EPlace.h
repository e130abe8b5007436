// The places an item or money icon can sit in, as the dialogs and the icon
// drag name them; a parent serial and a slot complete a position.
#pragma once
#include <cstdint>

enum EPlace : std::uint32_t {
    PLACE_NONE = 0,
    PLACE_EQUIP = 1,
    PLACE_BAGCHILD = 2,
    PLACE_GAUGEL = 3,
    PLACE_BAGSLOT = 4,
    PLACE_QUEST_BAG = 11,
    PLACE_WAREHOUSE = 13,
    PLACE_GUILD_WAREHOUSE = 16,
    PLACE_SUBBAG_KOLDA = 36,
    PLACE_WAREHOUSE_KOLDA = 38,
    PLACE_GUILD_WAREHOUSE_KOLDA = 39,
    PLACE_TRADECART_KOLDA = 40,
    PLACE_MAILSYSTEM_KOLDA = 41,
};
