// The network interface of the download engine: one blocking HTTP GET.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vyr {

struct CabeceraHttp {
    int32_t codigo = 0;
    std::string etag;
    // Seconds a Retry-After asked for, -1 without one.
    int32_t retryAfter = -1;
};

using DownloadSink = std::function<bool(const uint8_t* bytes, size_t cuenta)>;

class RedDescarga
{
public:
    virtual ~RedDescarga() = default;
    // True when the exchange completed (any status), the body was read to its
    // end and the sink never refused; otherwise false with a reason in *error.
    virtual bool Get(const std::string& url, int64_t desde, const std::string& etag, CabeceraHttp* httpHeader,
                     const DownloadSink& sumidero, std::string* error) = 0;
};

} // namespace vyr
