// What the player does to items beyond moving and using them.
#pragma once

class CQelSob;

// Asks the game server for a world item or money pile; false for none.
bool Logic_WorldItemLooting(CQelSob* worldItem);
