// Shared pieces of the transport's tests: a clock that tests move forward, a
// receive processor that keeps what it is handed, and a fixture that owns a
// facade and records its events and log lines in one timeline.
#pragma once

#include "network/ClientNetImp.h"
#include "network/QelPacket.h"
#include "network/QelClientNet.h"
#include "network/RecvPacketProcess.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

using vyr::netpeer::Bytes;

// The time it gives is a base plus an offset. The base is the running steady clock until Freeze,
// then the stored instant, and the offset counts in both modes.
class FakeClock
{
public:
    NetClock Clock() const
    {
        auto state = m_state;
        // The lambda holds the shared state and not the FakeClock, so a clock handed out earlier
        // follows later Advance and Freeze calls and stays valid after the FakeClock is gone.
        return [state] {
            const long long frozen = state->frozenAt.load();
            const auto base = frozen >= 0 ? std::chrono::steady_clock::time_point(std::chrono::nanoseconds(frozen))
                                          : std::chrono::steady_clock::now();
            return base + std::chrono::nanoseconds(state->offset.load());
        };
    }
    void Advance(std::chrono::milliseconds by)
    {
        m_state->offset.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(by).count());
    }
    // From now on only Advance moves the time: a slow machine crosses no interval by itself.
    void Freeze()
    {
        // Only the base is stored, without the offset, so freezing does not undo earlier advances.
        // After Advance(3000 ms) and a Freeze at T the clock reads T + 3 s, and a further
        // Advance(500 ms) makes it T + 3.5 s.
        m_state->frozenAt.store(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }

private:
    struct State {
        std::atomic<long long> offset{0};
        // Negative means not frozen. Both fields are atomic because the clock may be read on one
        // thread while a test moves it on another.
        std::atomic<long long> frozenAt{-1};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// What happened, in delivery order: "packet", "event", "log".
struct Happening {
    // The kind decides which fields are filled: a packet has handle and body, an event handle and
    // code, a log line only its text, with handle 0.
    std::string kind;
    unsigned long handle = 0;
    int code = 0;
    std::string text;
    Bytes body;
};

class Collector : public CRecvPacketProcess
{
public:
    explicit Collector(std::vector<Happening>* timeline = nullptr) : m_timeline(timeline) {}

    int RecvPacketProcess(void* body, int length) override
    {
        const auto* bytes = static_cast<const unsigned char*>(body);
        // Copied, because the bytes belong to the handler only until its call returns.
        bodies.emplace_back(bytes, bytes + length);
        if (m_timeline)
            m_timeline->push_back(Happening{"packet", GetHandle(), 0, {}, bodies.back()});
        // Zero ends the pass after this packet, one lets it go on to the next.
        return stopAfterEach ? 0 : 1;
    }
    bool IsActivePop() override { return active; }

    std::vector<Bytes> bodies;
    // While false, a pass hands this processor nothing and the packets stay queued.
    bool active = true;
    bool stopAfterEach = false;

private:
    std::vector<Happening>* m_timeline;
};

class NetFixture : public ::testing::Test
{
protected:
    void StartNet(unsigned int keepAliveMs = 3000)
    {
        // Set before Create, so the net runs on the test's clock from its start.
        net.SetClock(clock.Clock());
        ASSERT_TRUE(net.Create(
            nullptr,
            [this](unsigned long h, int c) {
                timeline.push_back(Happening{"event", h, c, {}, {}});
            },
            [this](const char* t) {
                timeline.push_back(Happening{"log", 0, 0, t, {}});
            },
            keepAliveMs, 64));
    }

    CClientNetImp& Imp() { return *net.GetImp(); }

    // Pumps the facade (and the processors given) until `done` or time-out.
    bool PumpUntil(const std::function<bool()>& done, std::vector<CRecvPacketProcess*> processors = {},
                   int timeoutMs = 5000)
    {
        // Measured on the real steady clock, so freezing or advancing the fake one neither
        // stretches nor shortens the time-out.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            net.NetMsgProc(0, 0);
            for (CRecvPacketProcess* p : processors)
                net.RecvPacketProcess(*p);
            // Asked after the pumping and before the deadline, so what this round delivered counts
            // even if it was the last one.
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool HasEvent(unsigned long handle, int code) const
    {
        for (const Happening& h : timeline)
            if (h.kind == "event" && h.handle == handle && h.code == code)
                return true;
        return false;
    }
    bool HasLog(const std::string& text) const
    {
        for (const Happening& h : timeline)
            if (h.kind == "log" && h.text == text)
                return true;
        return false;
    }
    // Every log line so far, one per line, for a failure message.
    std::string Logs() const
    {
        std::string all;
        for (const Happening& h : timeline)
            if (h.kind == "log")
                all += h.text + "\n";
        return all;
    }
    int LogCount() const
    {
        int n = 0;
        for (const Happening& h : timeline)
            n += h.kind == "log";
        return n;
    }
    bool WaitEvent(unsigned long handle, int code, std::vector<CRecvPacketProcess*> processors = {},
                   int timeoutMs = 5000)
    {
        // The whole timeline is searched, so an event recorded before the call also satisfies the
        // wait, after one round of pumping.
        return PumpUntil([&] { return HasEvent(handle, code); }, std::move(processors), timeoutMs);
    }
    int ConnState(unsigned long handle)
    {
        CClientNetImp::SConnStats stats;
        // -1 when the handle has no stats to give.
        return Imp().GetConnStats(handle, stats) ? stats.state : -1;
    }
    bool WaitState(unsigned long handle, int state, int timeoutMs = 5000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // Polls without pumping: events stay queued, which lets a test see a connection closed
        // before its disconnect is delivered.
        while (ConnState(handle) != state) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::string Closed(unsigned long handle, const char* reason)
    {
        // HasLog compares whole lines, so the reason must match to the letter.
        return "conexion " + std::to_string(handle) + " cerrada: " + reason;
    }

    // An asynchronous connect that the peer accepts; the handle is connected.
    std::unique_ptr<vyr::netpeer::PeerConnection> ConnectTo(vyr::netpeer::ScriptedPeer& peer, unsigned long& handle,
                                                            int maxPacketCount = 0, int maxPacketSize = 0)
    {
        if (!net.Connect(peer.Host(), peer.Port(), &handle, true, NETCLIENT_ENCODE_NONE, maxPacketCount, maxPacketSize))
            return nullptr;
        // Connect has only begun the attempt here. The wait below pumps without processors, so
        // packets that arrive early stay queued.
        auto conn = peer.Accept(30000);
        if (!conn || !WaitEvent(handle, CClientNetImp::EVENT_CONNECTED))
            return nullptr;
        return conn;
    }

    FakeClock clock;
    std::vector<Happening> timeline;
    // Declared last and so destroyed first: its callbacks write to the timeline, which must still
    // exist then.
    CQelClientNet net;
};

} // namespace nettest
