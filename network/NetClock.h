// The transport's notion of "now": the steady clock unless a test hands in
// its own, so time-outs (connect, linger, keep-alive, event hold-back) can be
// run through without waiting for them.
#pragma once

#include <chrono>
#include <functional>

using NetTimePoint = std::chrono::steady_clock::time_point;
using NetClock = std::function<NetTimePoint()>;
