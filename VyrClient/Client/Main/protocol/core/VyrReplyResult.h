// A game reply's result: the one success code, and a reply read through its
// layout that frees its lock and shows a refusal, as a system line or as an
// alarm.
#pragma once
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/VyrResultCode.h"

#include <cstdint>

// The result's text as a system line, the context's name standing where the
// code has none.
void Vyr_ShowRefusal(std::uint16_t result, const char* context);

// How a refusal is shown: its code and the name standing where the code has
// no text.
using VyrRefusalDisplay = void (*)(std::uint16_t result, const char* context);

// Frees the reply's lock and reads its body; true for a success read whole.
// A refusal is shown by `Display` under `context`, by default the reply's own
// name.
template <VyrRefusalDisplay Display, class Packet>
bool Vyr_ReadReply(Packet& p, const void* data, int length, eVyrOpcode reply, const char* context = nullptr)
{
    Vyr_UnlockReply(reply);
    if (!Vyr_ReadPacket(p, data, length))
        return false;
    if (p.wResultCode == kVyrResultOk)
        return true;
    Display(p.wResultCode, context ? context : Vyr_OpcodeName(reply));
    return false;
}

// A refusal as a system line.
template <class Packet>
bool Vyr_ReadSucceeded(Packet& p, const void* data, int length, eVyrOpcode reply, const char* context = nullptr)
{
    return Vyr_ReadReply<Vyr_ShowRefusal>(p, data, length, reply, context);
}

// The entry of a reply's row: its lock freed, its body read, a refusal shown
// under its name by `Display`; the handler gets only a success.
template <class Packet, void (*Handler)(const Packet&), VyrRefusalDisplay Display = Vyr_ShowRefusal>
void Vyr_HandleReply(void* data, int length)
{
    Packet packet;
    if (Vyr_ReadReply<Display>(packet, data, length, Packet::kOpcode))
        Handler(packet);
}

// The entry of a reply whose handler judges its result itself: the lock
// freed, the body read.
template <class Packet, void (*Handler)(const Packet&)>
void Vyr_HandleUnlockedReply(void* data, int length)
{
    Vyr_UnlockReply(Packet::kOpcode);
    Vyr_HandlePacket<Packet, Handler>(data, length);
}
