// What every mail window reaches: the avatar's mail system, the game's
// request builder, and its own dialog's open state.
#pragma once
#include <cstdint>

class CGamePacketGenerator;
class CQelMailSystem;

// Just after the avatar, whose mail system must have taken a message before a window reads it.
inline constexpr unsigned short kMailMessagePriority = 0x7FFF;

// None without an avatar.
CQelMailSystem* Mail_AvatarMailSystem();
CGamePacketGenerator* Mail_GamePackets();
bool Mail_IsDialogOpen(int dialog);
void Mail_CloseDialog(int dialog);
