// The packet tracer of the developer options: it traces nothing in this
// client, so creating and deleting it are the whole of it.
#pragma once

class CPacketTracer
{
public:
    static void CreateInstance() {}
    static void DeleteInstance() {}
};
