// Links the protocol into the global object's creation: the transport's
// callbacks, the four request builders on the senders and the handler table.
#pragma once

class CVyrGlobal;

void Vyr_LinkProtocol();
void Vyr_CreatePacketGenerators(CVyrGlobal& global);
void Vyr_DestroyPacketGenerators(CVyrGlobal& global);
// The account options are saved as the game is entered; their writer lies
// above the protocol.
void Vyr_LinkAccountOptionSave(bool (*save)());
