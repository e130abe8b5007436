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

// Frees the reply's lock and reads its body; true for a success read whole.
// A refusal is shown under `context`, by default the reply's own name.
template <class Packet>
bool Vyr_ReadSucceeded(Packet& p, const void* data, int length, eVyrOpcode reply, const char* context = nullptr)
{
    Vyr_UnlockReply(reply);
    if (!Vyr_ReadPacket(p, data, length))
        return false;
    if (p.wResultCode == kVyrResultOk)
        return true;
    Vyr_ShowRefusal(p.wResultCode, context ? context : Vyr_OpcodeName(reply));
    return false;
}

// The same, a refusal shown as an alarm, the reply's name standing where the
// code has no text.
template <class Packet>
bool Vyr_ReadSucceededAlarm(Packet& p, const void* data, int length, eVyrOpcode reply)
{
    Vyr_UnlockReply(reply);
    if (!Vyr_ReadPacket(p, data, length))
        return false;
    if (p.wResultCode == kVyrResultOk)
        return true;
    Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(reply));
    return false;
}

// The entry of a reply's row: its lock freed, its body read, a refusal shown
// under its name; the handler gets only a success.
template <class Packet, void (*Handler)(const Packet&)>
void Vyr_HandleReply(void* data, int length)
{
    Packet packet;
    if (Vyr_ReadSucceeded(packet, data, length, Packet::kOpcode))
        Handler(packet);
}

template <class Packet, void (*Handler)(const Packet&)>
void Vyr_HandleReplyAlarm(void* data, int length)
{
    Packet packet;
    if (Vyr_ReadSucceededAlarm(packet, data, length, Packet::kOpcode))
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
