// DES deciphering of 64 MiB against "openssl enc -d -des-ecb" on the same
// bytes, reported as a ratio of throughputs (goal: at least 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shared/crypto/Des.h"

namespace {

// A multiple of 8, so Data() fills the buffer with whole 8-byte writes and DES sees no partial
// block. At 67,108,864 it also fits the int lengths passed to Decrypt.
constexpr size_t kBytes = 64u << 20;
const char kKey[] = "bench key string";

std::vector<char> Data()
{
    std::vector<char> v(kBytes);
    // The fixed seed gives the same bytes on every run and in both benchmarks.
    std::mt19937_64 rng(1);
    for (size_t i = 0; i < v.size(); i += 8) {
        uint64_t x = rng();
        std::memcpy(&v[i], &x, 8);
    }
    return v;
}

// Needs SetKey to have run on des. The eight folded bytes become 16 hex digits, so openssl gets
// the key the class really uses; b holds two digits and the terminator.
std::string HexKey(const CDes& des)
{
    std::string s;
    char b[3];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(b, sizeof b, "%02x", des.FoldedKey()[i]);
        s += b;
    }
    return s;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_DesDecrypt64MiB(benchmark::State& state)
{
    std::vector<char> entryLine = Data(), output(kBytes);
    CDes des;
    // The - 1 leaves out the terminating zero: 16 characters are passed.
    des.SetKey(reinterpret_cast<unsigned char*>(const_cast<char*>(kKey)), int(sizeof kKey - 1));
    for (auto _ : state) {
        des.Decrypt(entryLine.data(), int(entryLine.size()), output.data(), int(output.size()));
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_DesDecrypt64MiB)->Unit(benchmark::kMillisecond);

// Both on the same file: openssl as a process reading it from the page cache.
void BM_DesAgainstOpenssl(benchmark::State& state)
{
    namespace fs = std::filesystem;
    if (std::system("openssl version >/dev/null 2>&1") != 0) {
        state.SkipWithError("openssl not installed");
        return;
    }
    std::vector<char> entryLine = Data(), output(kBytes);
    fs::path file = fs::temp_directory_path() / "vyr_des_bench.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before openssl opens it.
    std::ofstream(file, std::ios::binary).write(entryLine.data(), std::streamsize(entryLine.size()));
    CDes des;
    des.SetKey(reinterpret_cast<unsigned char*>(const_cast<char*>(kKey)), int(sizeof kKey - 1));
    // Random input does not decipher to valid padding, hence -nopad. OpenSSL 3 keeps single DES in
    // the legacy provider, and naming one provider stops the default from loading by itself, so
    // both are named.
    std::string orden = "openssl enc -d -des-ecb -nopad -provider legacy -provider default -K " + HexKey(des) +
                        " -in " + file.string() + " -out /dev/null";
    double our = 0, deOpenssl = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        des.Decrypt(entryLine.data(), int(entryLine.size()), output.data(), int(output.size()));
        benchmark::DoNotOptimize(output.data());
        auto t1 = std::chrono::steady_clock::now();
        // On failure the break skips the sums below, and the file is still removed after the loop.
        if (std::system(orden.c_str()) != 0) {
            state.SkipWithError("openssl enc failed");
            break;
        }
        auto t2 = std::chrono::steady_clock::now();
        our += Seconds(t1 - t0);
        deOpenssl += Seconds(t2 - t1);
    }
    fs::remove(file);
    // 64 MiB an iteration, so 192 after three.
    double mib = double(kBytes) / (1 << 20) * double(state.iterations());
    state.counters["ours_MiBps"] = mib / our;
    state.counters["openssl_MiBps"] = mib / deOpenssl;
    // With 0.30 s here and 0.45 s for openssl the ratio is 1.5. The openssl side includes process
    // start-up and file reading.
    state.counters["ratio"] = deOpenssl / our; // > 1: faster than openssl
}
// Real time, because the child's work is not in this process's CPU time.
BENCHMARK(BM_DesAgainstOpenssl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
