// The SHA-256 of a large file computed on a thread of its own while the
// worker goes on receiving and writing: the bytes are copied into one of two
// blocks, and a full block is digested while the next one fills.
#pragma once
#include "shared/crypto/Sha256.h"
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace vyr {

class ResumenEnParalelo
{
public:
    // Feeds `sha`, which nobody else touches until Terminar returns.
    explicit ResumenEnParalelo(Sha256& sha);
    ~ResumenEnParalelo();
    ResumenEnParalelo(const ResumenEnParalelo&) = delete;
    ResumenEnParalelo& operator=(const ResumenEnParalelo&) = delete;

    // Called from one thread at a time.
    void Sumar(const uint8_t* bytes, size_t cuenta);
    // Every byte given so far is in the digest once this returns.
    void Terminar();

private:
    void Publicar();
    void Resumir();

    static constexpr size_t kBloque = 262144;
    Sha256& sha_;
    std::unique_ptr<uint8_t[]> bloques_[2];
    size_t largos_[2] = {0, 0};
    size_t lleno_ = 0;
    uint64_t publicados_ = 0;
    uint64_t resumidos_ = 0;
    bool fin_ = false;
    std::mutex mutex_;
    std::condition_variable cambio_;
    std::thread hilo_;
};

} // namespace vyr
