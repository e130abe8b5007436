// What a touch window does for a desktop dialog it stands for on this
// platform. The game window list gives each dialog id its value; the touch
// layer acts on the value, never on the id.
#pragma once

enum class EGameTouchWindow : unsigned char {
    None,
    Shop,          // the trade cart: taken while the NPC shop shows, beside which the touch shop sells
    Warehouse,     // the warehouse bar: opens the touch warehouse, again when asked again
    WarehousePage, // a warehouse page: the touch warehouse stands for it, nothing opens
    Menu,
    Equipment,
    Skills,
    SocialParty,   // the social window on its party tab
    SocialFriends, // the social window on its friends tab
    Map,
    Options,
    Inventory,
    Quests,
    QuestProgress, // a quest's progress: the quest window shows it on its own reply
    PrivateShop,   // the shop dialog opens and its touch layout takes its frame over
};
