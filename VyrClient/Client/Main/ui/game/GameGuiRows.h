// The game's tables of the in-game dialog set, made from the window list: the
// rows in step order, the touch routes, the links made between its dialogs,
// the dialogs that messages add, the side icons and views, and the concept
// windows.
#pragma once
#include <span>

#include "VyrClient/Client/Main/ui/game/SGameGuiRow.h"

class CDialogManager;
class IVyrTouchTaker;

std::span<const SGameGuiRow> GameGuiRows();
std::span<const SGameTouchRoute> GameTouchRoutes();
std::span<const SGameGuiLink> GameGuiLinks();
// Puts the touch layer under every dialog id a row or route gives a touch
// window, telling it what it does for each; a null layer takes them back.
void GameGuiRegistTouch(CDialogManager& dialogs, IVyrTouchTaker* touch,
                        std::span<const SGameGuiRow> rows = GameGuiRows(),
                        std::span<const SGameTouchRoute> routes = GameTouchRoutes());
// The lines of the other kinds: events (the step an EGameGuiEventDialog),
// side icons and views (the step the type), concept windows (the step an
// EGameGuiConceptWindow); and every line of the list in its order.
std::span<const SGameGuiRow> GameGuiEventRows();
std::span<const SGameGuiRow> GameSideIconLines();
std::span<const SGameGuiRow> GameSideViewLines();
std::span<const SGameGuiRow> GameConceptLines();
std::span<const SGameGuiRow> GameWindowLines();
// Step 45: the game's cinematic driver.
class CQelPLCinematicGui;
CQelPLCinematicGui* GameGuiMakeCinematic();
