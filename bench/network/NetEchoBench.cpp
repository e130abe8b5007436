// Echo throughput and push-to-receipt latency of the transport against the
// scripted peer, beside a plain blocking socket echoing the same frames; and
// the client's memory against a peer that stops reading and one that floods.
#include "bench/BenchPairs.h"
#include "network/ClientNetImp.h"
#include "network/QelClientNet.h"
#include "network/QelPacket.h"
#include "network/RecvPacketProcess.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::PeerConnection;
using vyr::netpeer::ScriptedPeer;

// Long enough for a loaded machine; a stalled run still ends.
constexpr int kIdleMs = 30000;

// Drives the client transport and a plain loopback socket against scripted peers and reports
// throughput, round-trip latency, CPU cost and buffered memory. Each echo session owns its peer
// and a thread that echoes frames back, while the benchmark thread pushes and receives. Arrivals
// on the transport side are seen only through a counting processor, whose running total tells a
// run when it is done. The paired benchmark keeps both sessions open and alternates between them;
// the memory benchmarks use a bare client and leave one side unread.
class CountingProcessor : public CRecvPacketProcess
{
public:
    int RecvPacketProcess(void*, int) override
    {
        ++received;
        return 1;
    }
    bool IsActivePop() override { return active; }
    std::uint64_t received = 0;
    bool active = true;
};

// A client facade connected to a peer that echoes everything in its own thread.
struct EchoSession {
    EchoSession()
    {
        net.Create(
            nullptr, [](unsigned long, int) {}, nullptr, 3000, 64);
        net.Connect(peer.Host(), peer.Port(), &handle, false, NETCLIENT_ENCODE_NONE, 0, 0);
        conn = peer.Accept(5000);
        // Connect has filled in the handle by now; the processor takes it before the first receive
        // call.
        processor.SetHandle(handle);
        // The thread uses conn, so it may start only after Accept has set it. The frame count is
        // the largest 64-bit value, so in practice the count never ends the echo.
        server = std::thread([this] { conn->Echo(~std::uint64_t{0}, kIdleMs); });
    }
    ~EchoSession()
    {
        // Disconnecting comes before the join, because the echo loop has no practical frame limit
        // of its own to return on.
        net.Disconnect(handle);
        server.join();
    }

    // Pushes `frames` bodies with at most `window` unanswered, until all are back.
    void Run(const Bytes& body, std::uint64_t frames, std::uint64_t window)
    {
        // The counter runs over the whole session, so the target is relative to it. Starting
        // `sent` at `received` assumes nothing is in flight, which holds between runs: a run never
        // sends past its target and returns only when all of it is back.
        const std::uint64_t target = processor.received + frames;
        std::uint64_t sent = processor.received;
        while (processor.received < target) {
            // A refused push also leaves this loop; the frame is not counted as sent and is tried
            // again after the next receive call.
            while (sent < target && sent - processor.received < window &&
                   net.PushPacket(handle, const_cast<unsigned char*>(body.data()), static_cast<int>(body.size())))
                ++sent;
            const std::uint64_t before = processor.received;
            net.RecvPacketProcess(processor);
            // Sleeps only when the last call delivered nothing, so a steady stream of echoes is
            // drained without pauses.
            if (processor.received == before)
                std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }

    ScriptedPeer peer;
    CQelClientNet net;
    unsigned long handle = 0;
    std::unique_ptr<PeerConnection> conn;
    CountingProcessor processor;
    std::thread server;
};

void BM_ClientNetEcho(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    // Keeps about 4 MB of frames in flight, counting 16 header bytes each: 4000000 / 116 gives
    // 34482 frames for 100-byte bodies, 4000000 / 4016 gives 996 for 4000-byte ones. The floor of
    // 64 takes over for bodies above 62484 bytes.
    const std::uint64_t window = std::max<std::uint64_t>(64, 4000000 / (size + 16));
    EchoSession session;
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, size);
    const std::uint64_t kBatch = state.range(1);
    for (auto _ : state)
        session.Run(body, kBatch, window);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
    // Counts each frame once, header included, although it crosses the connection twice: 200000
    // frames of 116 bytes are 23.2 MB per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBatch * (size + 16)));
}
// The pairs are body size and frames per iteration. Real time is used because much of the work
// runs on threads other than this one.
BENCHMARK(BM_ClientNetEcho)->Args({100, 200000})->Args({4000, 20000})->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ClientNetPushToReceipt(benchmark::State& state)
{
    EchoSession session;
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, 100);
    for (auto _ : state) {
        // Only one frame is outstanding at a time, so an iteration is a full round trip and not a
        // share of a pipelined stream.
        const std::uint64_t target = session.processor.received + 1;
        session.net.PushPacket(session.handle, const_cast<unsigned char*>(body.data()), 100);
        while (session.processor.received < target) {
            session.net.RecvPacketProcess(session.processor);
            // Spinning on the engine's lock would only slow its I/O thread.
            if (session.processor.received < target)
                std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ClientNetPushToReceipt)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same frames over a plain blocking socket: one thread writes, this one
// reads and parses the echoes.
struct PlainSession {
    PlainSession()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(peer.Port());
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        // Without TCP_NODELAY, Nagle's algorithm could hold back small frames while earlier data
        // is unacknowledged and distort the comparison.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        // 30 seconds for each blocking call. On expiry recv and send return -1, which ends the
        // read and write loops instead of hanging the run.
        const timeval limit{kIdleMs / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
        conn = peer.Accept(5000);
        server = std::thread([this] { conn->Echo(~std::uint64_t{0}, kIdleMs); });
    }
    // The shutdown ends the stream in both directions so the echo thread can finish; the
    // descriptor is closed only after that thread is joined.
    ~PlainSession()
    {
        ::shutdown(fd, SHUT_RDWR);
        server.join();
        ::close(fd);
    }

    // Returns the number of frames parsed, which is short of `frames` if the peer closes or the
    // receive times out. Every incoming frame must be exactly `frameSize` bytes: the inner loop
    // checks for that many before it advances by the length in the header. Bytes of an incomplete
    // frame stay in `in` for the next call.
    std::uint64_t ReadFrames(std::uint64_t frames, std::size_t frameSize)
    {
        std::uint64_t got = 0;
        while (got < frames) {
            const ssize_t n = ::recv(fd, in.data() + have, in.size() - have, 0);
            if (n <= 0)
                return got;
            have += static_cast<std::size_t>(n);
            std::size_t at = 0;
            while (have - at >= frameSize) {
                // The low 15 bits of the first two bytes, little-endian, are the body length: 0xA0
                // 0x0F gives 4000, so the frame takes 4016 bytes. The top bit is masked off
                // because it is not part of the length.
                const unsigned length = (in[at] | (in[at + 1] << 8)) & 0x7FFF;
                at += 16 + length;
                ++got;
            }
            // Moves the incomplete tail to the front; memmove is needed because the ranges can
            // overlap. The tail is shorter than one frame, so the next recv always has room and is
            // never asked for zero bytes.
            std::memmove(in.data(), in.data() + at, have - at);
            have -= at;
        }
        return got;
    }

    // One thread writes `all`, this one reads the echoes back.
    void Echo(const Bytes& all, std::uint64_t frames, std::size_t frameSize)
    {
        // Writing and reading must overlap. A batch of 20000 frames with 4000-byte bodies is about
        // 80 MB; if it were written whole before any read, the unread echoes could fill the socket
        // buffers and block both ends.
        std::thread writer([&] {
            std::size_t done = 0;
            while (done < all.size()) {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
                // connection into an error return instead of a SIGPIPE that would kill the
                // process.
                const ssize_t n = ::send(fd, all.data() + done, all.size() - done, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                done += static_cast<std::size_t>(n);
            }
        });
        ReadFrames(frames, frameSize);
        writer.join();
    }

    ScriptedPeer peer;
    int fd = -1;
    std::unique_ptr<PeerConnection> conn;
    std::thread server;
    std::vector<unsigned char> in = std::vector<unsigned char>(1 << 20);
    // Bytes held at the start of `in` that have not yet been parsed.
    std::size_t have = 0;
    std::uint16_t sequence = 0;
};

// Joins `count` encoded frames into one buffer. The sequence is taken by reference so that the
// next batch on the same connection continues it; being 16 bits wide it wraps from 65535 to 0,
// which batches of 20000 reach in the fourth.
Bytes FramesOf(const Bytes& body, std::uint64_t count, std::uint16_t& sequence)
{
    Bytes all;
    for (std::uint64_t i = 0; i < count; ++i) {
        Bytes frame = vyr::netpeer::EncodeFrame(body, sequence++);
        all.insert(all.end(), frame.begin(), frame.end());
    }
    return all;
}

void BM_PlainSocketEcho(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    PlainSession session;
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, size);
    constexpr std::uint64_t kBatch = 20000;
    for (auto _ : state) {
        // Encoding the batch is kept out of the timing, so only socket traffic and parsing are
        // measured.
        state.PauseTiming();
        const Bytes frames = FramesOf(body, kBatch, session.sequence);
        state.ResumeTiming();
        session.Echo(frames, kBatch, 16 + size);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBatch * (size + 16)));
}
BENCHMARK(BM_PlainSocketEcho)->Arg(100)->Arg(4000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Wall and CPU seconds (all threads of the process, the peer's too) of one run.
struct EchoCost {
    double wall = 0.0;
    double cpu = 0.0;
};

// The CPU clock is read first and last, so its interval encloses the wall interval. A braced
// initializer is evaluated left to right, which fixes that order at the end too.
template <class Fn>
EchoCost CostOf(Fn&& run)
{
    const double cpu = vyr_bench::ProcessCpuClock::Now();
    const double wall = vyr_bench::WallClock::Now();
    run();
    return {vyr_bench::WallClock::Now() - wall, vyr_bench::ProcessCpuClock::Now() - cpu};
}

EchoCost PlainEcho(PlainSession& session, const Bytes& body, std::uint64_t frames)
{
    // Built before CostOf starts, so the plain side's encoding is not charged to it.
    const Bytes all = FramesOf(body, frames, session.sequence);
    return CostOf([&] { session.Echo(all, frames, 16 + body.size()); });
}

EchoCost ClientEcho(EchoSession& session, const Bytes& body, std::uint64_t frames)
{
    const std::uint64_t window = std::max<std::uint64_t>(64, 4000000 / (body.size() + 16));
    return CostOf([&] { session.Run(body, frames, window); });
}

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty; with
// an even count the upper of the two middle values is returned.
double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Transport and plain socket side by side in one process: pairs of 20,000
// echoed 100-byte frames in alternating order; prints the median of the pair
// ratios and each side's median rate, which a loaded machine moves far less
// than separate runs, and each side's CPU time per frame.
void BM_EchoPairedAgainstPlainSocket(benchmark::State& state)
{
    constexpr std::uint64_t kFrames = 20000;
    EchoSession client;
    PlainSession plain;
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, 100);
    // One unrecorded run on each side, so connection start-up and first-use costs stay out of the
    // first pair.
    ClientEcho(client, body, kFrames);
    PlainEcho(plain, body, kFrames);
    std::vector<double> ratios, clientRates, plainRates, clientCpu, plainCpu, cpuRatios;
    int pair = 0;
    for (auto _ : state) {
        EchoCost c, p;
        // Swapping who goes first keeps a drift in machine load, or an effect of the preceding
        // run, from always favouring the same side.
        if (pair++ % 2 == 0) {
            c = ClientEcho(client, body, kFrames);
            p = PlainEcho(plain, body, kFrames);
        } else {
            p = PlainEcho(plain, body, kFrames);
            c = ClientEcho(client, body, kFrames);
        }
        // Both sides echo the same number of frames, so plain time over transport time is the
        // transport's share of the plain rate: 8 ms against 20 ms gives 0.4, printed as 40 %.
        ratios.push_back(p.wall / c.wall);
        clientRates.push_back(kFrames / c.wall / 1e6);
        plainRates.push_back(kFrames / p.wall / 1e6);
        // Nanoseconds per frame: 0.02 CPU seconds over 20000 frames is 1000 ns.
        clientCpu.push_back(1e9 * c.cpu / kFrames);
        plainCpu.push_back(1e9 * p.cpu / kFrames);
        cpuRatios.push_back(p.cpu / c.cpu);
    }
    const double ratio = MedianOf(ratios);
    std::printf("transport echo / plain socket: %.0f %% median of %zu pairs (min %.0f %%, max %.0f %%; goal 40 %%); "
                "transport %.2f M frames/s, plain %.2f M frames/s (medians); CPU per frame transport %.0f ns, "
                "plain %.0f ns (plain / transport %.0f %%)\n",
                100 * ratio, ratios.size(), 100 * *std::min_element(ratios.begin(), ratios.end()),
                100 * *std::max_element(ratios.begin(), ratios.end()), MedianOf(clientRates), MedianOf(plainRates),
                MedianOf(clientCpu), MedianOf(plainCpu), 100 * MedianOf(cpuRatios));
    state.counters["share_of_plain"] = ratio;
    state.counters["cpu_share_of_plain"] = MedianOf(cpuRatios);
}
// An odd number of pairs gives the median a true middle element, index 15 of 31.
BENCHMARK(BM_EchoPairedAgainstPlainSocket)->Iterations(31)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainSocketPushToReceipt(benchmark::State& state)
{
    PlainSession session;
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, 100);
    for (auto _ : state) {
        // Encoding is inside the timed loop here, and each frame takes the session's next sequence
        // number.
        const Bytes frame = vyr::netpeer::EncodeFrame(body, session.sequence++);
        ::send(session.fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        session.ReadFrames(1, frame.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_PlainSocketPushToReceipt)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Memory against a peer that stops reading: the send side stops at its capacity.
void BM_MemoryPeerStopsReading(benchmark::State& state)
{
    ScriptedPeer peer;
    CQelClientNet net;
    net.Create(nullptr, nullptr, nullptr, 3000, 64);
    unsigned long handle = 0;
    net.Connect(peer.Host(), peer.Port(), &handle, false, NETCLIENT_ENCODE_NONE, 0, 0);
    // The connection is accepted and held, but nothing reads from it, which is what makes the
    // sender back up.
    auto conn = peer.Accept(5000);
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, 4000);
    CClientNetImp::SConnStats stats;
    for (auto _ : state) {
        int refused = 0;
        // One refusal may be momentary, so the send side counts as full only after 200 in a row, 1
        // ms or more apart. Any accepted push starts the count again.
        while (refused < 200) {
            if (net.PushPacket(handle, const_cast<unsigned char*>(body.data()), 4000))
                refused = 0;
            else {
                ++refused;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        net.GetImp()->GetConnStats(handle, stats);
    }
    state.counters["unsent_bytes"] = static_cast<double>(stats.unsentBytes);
    state.counters["send_buffer_bytes"] = static_cast<double>(stats.sendBufferBytes);
    state.counters["send_capacity"] = static_cast<double>(stats.sendCapacity);
}
BENCHMARK(BM_MemoryPeerStopsReading)->Iterations(1)->Unit(benchmark::kMillisecond);

// Memory against a flooding peer while nothing is consumed: the receive
// side stops at its bound and the flood stalls in TCP.
void BM_MemoryPeerFloods(benchmark::State& state)
{
    ScriptedPeer peer;
    CQelClientNet net;
    net.Create(nullptr, nullptr, nullptr, 3000, 64);
    unsigned long handle = 0;
    net.Connect(peer.Host(), peer.Port(), &handle, false, NETCLIENT_ENCODE_NONE, 0, 0);
    auto conn = peer.Accept(5000);
    std::atomic<bool> stop{false};
    const Bytes body = vyr::netpeer::MakeBody(0x4000, 1, 100);
    std::thread flooder([&] { conn->Flood(body, stop); });
    CClientNetImp::SConnStats stats;
    std::uint64_t peak = 0;
    for (auto _ : state) {
        // Samples for about one second, 200 times 5 ms. The peak is kept over all samples, while
        // the other counters come from the last one.
        for (int i = 0; i < 200; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            net.GetImp()->GetConnStats(handle, stats);
            peak = std::max(peak, stats.recvQueuedBytes);
        }
    }
    state.counters["recv_queued_peak_bytes"] = static_cast<double>(peak);
    state.counters["recv_bound"] = static_cast<double>(stats.recvBound);
    state.counters["recv_buffer_bytes"] = static_cast<double>(stats.recvBufferBytes);
    state.counters["recv_queued_packets"] = static_cast<double>(stats.recvQueuedPackets);
    stop = true;
    // Let the flooder finish its frame, then drop everything.
    CountingProcessor drain;
    drain.SetHandle(handle);
    // Nothing was consumed until now, so the flooder may be stuck behind a full connection;
    // draining gives it room to move on and notice the stop flag.
    std::thread consumer([&] {
        for (int i = 0; i < 200; ++i)
            net.RecvPacketProcess(drain);
    });
    consumer.join();
    conn->Close();
    // The flooder holds `conn`, `body` and `stop` by reference, so it must be joined before they
    // go out of scope.
    flooder.join();
}
BENCHMARK(BM_MemoryPeerFloods)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
