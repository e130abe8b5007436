// The SHA-256 of a large file computed on a thread of its own while the
// worker goes on receiving and writing: the bytes are copied into one of two
// blocks, and a full block is digested while the next one fills. Given a
// writer, the blocks are also what goes to the file, 64 KiB or more at a
// time, so the bytes are copied once on their way to both.
#pragma once
#include "shared/crypto/Sha256.h"
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vyr {

class ParallelDigest
{
public:
    // Writes a block before it is digested: false when the write failed.
    using Writer = std::function<bool(const uint8_t*, size_t)>;

    // Feeds `sha`, which nobody else touches until Finish returns.
    explicit ParallelDigest(Sha256& sha, Writer output = {});
    ~ParallelDigest();
    ParallelDigest(const ParallelDigest&) = delete;
    ParallelDigest& operator=(const ParallelDigest&) = delete;

    // Called from one thread at a time. False once a write has failed: what
    // follows is then neither written nor digested.
    bool Sumar(const uint8_t* bytes, size_t cuenta);
    // Every byte given so far is written and in the digest once this returns
    // true; false when a write failed.
    bool Finish();

private:
    void Publish();
    void Summarise();
    void WritePending();

    static constexpr size_t kBlock = 262144;
    // A write every 64 KiB at most: what a killed process held back is fetched again.
    static constexpr size_t kWriteChunk = 65536;
    Sha256& sha_;
    Writer writer_;
    bool failed_ = false;
    std::unique_ptr<uint8_t[]> blocks_[2];
    size_t long_[2] = {0, 0};
    size_t filled_ = 0;
    size_t written_ = 0; // of the block being filled, what is on the disk
    uint64_t published_ = 0;
    uint64_t summarised_ = 0;
    bool fin_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};

} // namespace vyr
