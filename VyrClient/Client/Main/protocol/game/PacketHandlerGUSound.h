// Game-server sound packets.
#pragma once

// GU_PLAY_BGM: checked against its length, then handed to the mood music.
void PacketHandler_GUSoundPlayBGM(void* body, int length);
