// Two blocks turn between the feeding thread and the digesting one: the
// feeder fills block n % 2 and waits only when the digest is a whole block
// behind, so receiving, writing and digesting overlap as a pipe into a
// separate digest process would.
#include "port/download/ParallelDigest.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace vyr {

ParallelDigest::ParallelDigest(Sha256& sha, Writer output) : sha_(sha), writer_(std::move(output)) {}

ParallelDigest::~ParallelDigest()
{
    Finish();
}

bool ParallelDigest::Sumar(const uint8_t* bytes, size_t cuenta)
{
    while (cuenta > 0 && !failed_) {
        uint8_t* bloque = blocks_[published_ % 2].get();
        if (!bloque) {
            blocks_[published_ % 2].reset(new uint8_t[kBlock]);
            bloque = blocks_[published_ % 2].get();
        }
        const size_t fits = std::min(cuenta, kBlock - filled_);
        std::memcpy(bloque + filled_, bytes, fits);
        filled_ += fits;
        bytes += fits;
        cuenta -= fits;
        if (filled_ - written_ >= kWriteChunk)
            WritePending();
        if (filled_ == kBlock)
            Publish();
    }
    return !failed_;
}

// What the block holds beyond its last write, written from the block itself.
void ParallelDigest::WritePending()
{
    if (writer_ && !failed_ && filled_ > written_ &&
        !writer_(blocks_[published_ % 2].get() + written_, filled_ - written_))
        failed_ = true;
    written_ = filled_;
}

void ParallelDigest::Publish()
{
    // The digest thread only reads the block, as the write does.
    WritePending();
    written_ = 0;
    if (failed_) {
        filled_ = 0;
        return;
    }
    std::unique_lock<std::mutex> guard(mutex_);
    long_[published_ % 2] = filled_;
    ++published_;
    filled_ = 0;
    if (!thread_.joinable())
        thread_ = std::thread([this] { Summarise(); });
    changed_.notify_all();
    // The next block to fill is the one digested two turns ago.
    changed_.wait(guard, [this] { return published_ - summarised_ < 2; });
}

void ParallelDigest::Summarise()
{
    std::unique_lock<std::mutex> guard(mutex_);
    for (;;) {
        changed_.wait(guard, [this] { return summarised_ < published_ || fin_; });
        if (summarised_ == published_)
            return;
        const size_t i = summarised_ % 2;
        guard.unlock();
        sha_.Sumar(blocks_[i].get(), long_[i]);
        guard.lock();
        ++summarised_;
        changed_.notify_all();
    }
}

bool ParallelDigest::Finish()
{
    WritePending();
    written_ = 0;
    if (failed_)
        filled_ = 0;
    if (!thread_.joinable()) {
        // Never a whole block: no thread was started for it.
        if (filled_ > 0)
            sha_.Sumar(blocks_[published_ % 2].get(), filled_);
        filled_ = 0;
        return !failed_;
    }
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (filled_ > 0) {
            long_[published_ % 2] = filled_;
            ++published_;
            filled_ = 0;
        }
        fin_ = true;
    }
    changed_.notify_all();
    thread_.join();
    fin_ = false;
    return !failed_;
}

} // namespace vyr
