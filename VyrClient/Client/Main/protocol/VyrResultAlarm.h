// What the replies show the player: a failed reply's result as an alarm (its
// result's text key, or the reply's packet name where the code has none; an
// empty key shows nothing), and the end of the "connecting" box, whose
// message-box manager lies above the protocol and links itself here.
#pragma once
#include <cstdint>

void Vyr_ShowResult(std::uint16_t result, const char* context);
// Removes the "connecting" box; nothing happens while no remover is linked.
void Vyr_DeleteNetConnectBox();
void Vyr_LinkNetConnectBoxDelete(void (*remove)());
