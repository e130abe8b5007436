// A listener that records every translated call as one line of text.
#pragma once
#include "port/input/IInputEventListener.h"
#include <cstdio>
#include <string>
#include <vector>

// Each override hands Add a printf format and its arguments, and Add appends the finished line to
// calls, which therefore keeps the events in the order they arrived until a test clears it.
class RecordingListener : public IInputEventListener
{
public:
    std::vector<std::string> calls;

    void OnKeyDown(unsigned key, unsigned repeat, unsigned scancode) override
    {
        // Key 0x41 with repeat 1 and scancode 30 becomes "down 41 1 30".
        Add("down %02X %u %u", key, repeat, scancode);
    }
    void OnKeyUp(unsigned key, unsigned scancode) override { Add("up %02X %u", key, scancode); }
    void OnMouseMove(int x, int y, unsigned flags) override { Add("move %d %d %u", x, y, flags); }
    void OnMouseDown(int x, int y, int button, bool dbl) override
    {
        Add("mdown %d %d %d %d", x, y, button, dbl ? 1 : 0);
    }
    void OnMouseUp(int x, int y, int button) override { Add("mup %d %d %d", x, y, button); }
    void OnMouseWheel(int x, int y, short delta) override { Add("wheel %d %d %d", x, y, static_cast<int>(delta)); }

private:
    template <typename... A>
    void Add(const char* f, A... a)
    {
        char b[96];
        // A line longer than 95 characters is cut there, and the terminating zero is still
        // written.
        std::snprintf(b, sizeof b, f, a...);
        calls.emplace_back(b);
    }
};
