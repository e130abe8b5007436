// What the lobby's screens share: a surface of their pages, the lobby of the
// chosen server, and the three-part backboard their panels stand on.
#pragma once
#include "gui/core/CSurface.h"

class CLobby;
class CWindowby3;
namespace RWS {
class CEventHandler;
} // namespace RWS

namespace vyr_lobby {

// The surface `name` of `page`, or an empty one before there are pages.
gui::CSurface PageSurface(const char* page, const char* name);
// The chosen server's lobby; null, and said, when there is none.
CLobby* SelectedLobby();
// A backboard of `page`'s top, centre and bottom at width x height.
void Backboard(CWindowby3& board, const char* page, int width, int height);
// The character stage's entries and exits and the window's resizes, followed
// by a lobby screen, and let go again.
void FollowStage(RWS::CEventHandler& screen);
void LeaveStage(RWS::CEventHandler& screen);

} // namespace vyr_lobby
