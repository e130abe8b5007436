// The HTTP adapter of the download: libcurl behind vyr::RedDescarga, one easy
// handle per request on the calling thread.
#pragma once
#include "port/download/RedDescarga.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vyr {

// One request in flight: where its head and body go and how it ended.
struct VyrPeticion {
    CabeceraHttp* cab = nullptr;
    const DownloadSink* sumidero = nullptr;
    std::string initialEtag;
    std::string error;
    bool abortada = false;
};

// The session shared by every request of one driver call: settings, and a
// curl share that keeps connections, name lookups and TLS sessions for reuse
// across the requests (each request still has its own easy handle).
class VyrRed
{
public:
    VyrRed();
    ~VyrRed();
    VyrRed(const VyrRed&) = delete;
    VyrRed& operator=(const VyrRed&) = delete;
    bool get(const std::string& url, int64_t desde, const std::string& etag, CabeceraHttp* cab,
             const DownloadSink& sumidero, std::string* error);

    // A CA bundle to trust in place of the system's (tests use their own).
    std::string certificates;
    long secondsWithoutData = 30;
    // Asked while a request waits or moves; true ends it at once (a quit).
    std::function<bool()> cancelar;

    void* sesion = nullptr; // the CURLSH handle
    std::mutex locks[8]; // one per kind of shared data
};

namespace redios_detail {
// libcurl's header callback: one line of an answer's head into the request's
// status and ETag (the line's bytes are the server's).
size_t ReceiveHeader(char* datos, size_t tam, size_t n, void* userData);
} // namespace redios_detail

class RedIos : public RedDescarga
{
public:
    RedIos() = default;
    bool Get(const std::string& url, int64_t desde, const std::string& etag, CabeceraHttp* httpHeader,
             const DownloadSink& sumidero, std::string* error) override;
    VyrRed& Red() { return red_; }

private:
    VyrRed red_;
};

} // namespace vyr
