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
    Terminar();
}

bool ParallelDigest::Sumar(const uint8_t* bytes, size_t cuenta)
{
    while (cuenta > 0 && !failed_) {
        uint8_t* bloque = blocks_[publicados_ % 2].get();
        if (!bloque) {
            blocks_[publicados_ % 2].reset(new uint8_t[kBlock]);
            bloque = blocks_[publicados_ % 2].get();
        }
        const size_t cabe = std::min(cuenta, kBlock - lleno_);
        std::memcpy(bloque + lleno_, bytes, cabe);
        lleno_ += cabe;
        bytes += cabe;
        cuenta -= cabe;
        if (lleno_ - escrito_ >= kTrozoEscritura)
            WritePending();
        if (lleno_ == kBlock)
            Publicar();
    }
    return !failed_;
}

// What the block holds beyond its last write, written from the block itself.
void ParallelDigest::WritePending()
{
    if (writer_ && !failed_ && lleno_ > escrito_ &&
        !writer_(blocks_[publicados_ % 2].get() + escrito_, lleno_ - escrito_))
        failed_ = true;
    escrito_ = lleno_;
}

void ParallelDigest::Publicar()
{
    // The digest thread only reads the block, as the write does.
    WritePending();
    escrito_ = 0;
    if (failed_) {
        lleno_ = 0;
        return;
    }
    std::unique_lock<std::mutex> bloqueo(mutex_);
    largos_[publicados_ % 2] = lleno_;
    ++publicados_;
    lleno_ = 0;
    if (!hilo_.joinable())
        hilo_ = std::thread([this] { Resumir(); });
    cambio_.notify_all();
    // The next block to fill is the one digested two turns ago.
    cambio_.wait(bloqueo, [this] { return publicados_ - resumidos_ < 2; });
}

void ParallelDigest::Resumir()
{
    std::unique_lock<std::mutex> bloqueo(mutex_);
    for (;;) {
        cambio_.wait(bloqueo, [this] { return resumidos_ < publicados_ || fin_; });
        if (resumidos_ == publicados_)
            return;
        const size_t i = resumidos_ % 2;
        bloqueo.unlock();
        sha_.Sumar(blocks_[i].get(), largos_[i]);
        bloqueo.lock();
        ++resumidos_;
        cambio_.notify_all();
    }
}

bool ParallelDigest::Terminar()
{
    WritePending();
    escrito_ = 0;
    if (failed_)
        lleno_ = 0;
    if (!hilo_.joinable()) {
        // Never a whole block: no thread was started for it.
        if (lleno_ > 0)
            sha_.Sumar(blocks_[publicados_ % 2].get(), lleno_);
        lleno_ = 0;
        return !failed_;
    }
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        if (lleno_ > 0) {
            largos_[publicados_ % 2] = lleno_;
            ++publicados_;
            lleno_ = 0;
        }
        fin_ = true;
    }
    cambio_.notify_all();
    hilo_.join();
    fin_ = false;
    return !failed_;
}

} // namespace vyr
