// libcurl requests for the download. Peers are verified; redirects are
// followed, but never from https to http.
#include "port/download/RedIos.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vyr {

namespace redios_detail {

// Deleters for unique_ptr, so that the early return in get as well as the normal one frees the
// handle and the header list.
struct FreeCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct FreeList {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Runs before a VyrRed makes its first curl object. If several threads build one at once,
// call_once holds the others until the global setup is complete.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the text is lowered, so the prefix must be given in lower case: "ETag: x" matches "etag:".
// The length test keeps the loop inside the text.
bool StartsWithIgnoringCase(const char* texto, size_t length, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (length < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = texto[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// A Retry-After's delta-seconds or HTTP date, as seconds from now; -1 when
// it is neither.
int32_t WaitSeconds(const char* valor)
{
    while (*valor == ' ' || *valor == '\t')
        ++valor;
    if (*valor >= '0' && *valor <= '9') {
        // Capped at one day on each digit, so a long number cannot overflow: "120" gives 120,
        // while "999999" reaches 9999, then 86400, and stays there.
        long long seconds = 0;
        for (; *valor >= '0' && *valor <= '9'; ++valor)
            seconds = std::min(seconds * 10 + (*valor - '0'), 86400LL);
        return static_cast<int32_t>(seconds);
    }
    const time_t when = curl_getdate(valor, nullptr);
    if (when == -1)
        return -1;
    // A date already past gives 0, meaning retry at once, which stays distinct from the -1 for an
    // unreadable value.
    const long long subtracts = static_cast<long long>(when) - static_cast<long long>(std::time(nullptr));
    return static_cast<int32_t>(std::clamp(subtracts, 0LL, 86400LL));
}

// libcurl calls this once per header line, on the thread inside curl_easy_perform. Any return
// other than the full length would make it abort the transfer.
size_t ReceiveHeader(char* datos, size_t tam, size_t n, void* userData)
{
    auto* p = static_cast<VyrPeticion*>(userData);
    const size_t length = tam * n;
    std::string linea(datos, length);
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n'))
        linea.pop_back();
    if (linea.rfind("HTTP/", 0) == 0) {
        // A new response head (after a redirect, say): its own status and ETag.
        const size_t space = linea.find(' ');
        // "HTTP/1.1 206 Partial Content" has its first space at 8, so atoi reads from 9 and stops
        // after 206.
        p->cab->codigo = space == std::string::npos ? 0 : std::atoi(linea.c_str() + space + 1);
        // Back to the value the caller passed in, so an ETag from a redirect response does not
        // pass for that of the final one.
        p->cab->etag = p->initialEtag;
        p->cab->retryAfter = -1;
    } else if (StartsWithIgnoringCase(linea.data(), linea.size(), "retry-after:")) {
        p->cab->retryAfter = WaitSeconds(linea.c_str() + 12);
    } else if (StartsWithIgnoringCase(linea.data(), linea.size(), "etag:")) {
        size_t i = 5;
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t'))
            ++i;
        p->cab->etag = linea.substr(i);
    }
    return length;
}

// Hands each piece of the body to the sink as it arrives. Returning 0 for a non-empty piece makes
// curl_easy_perform fail; the reason is stored first, so get keeps "abortado" rather than a
// network cause.
size_t Body(char* datos, size_t tam, size_t n, void* userData)
{
    auto* p = static_cast<VyrPeticion*>(userData);
    const size_t length = tam * n;
    if (p->abortada)
        return 0;
    if (length > 0 && !(*p->sumidero)(reinterpret_cast<const uint8_t*>(datos), length)) {
        p->abortada = true;
        p->error = "abortado";
        return 0;
    }
    return length;
}

// The scheme and the host of an address (with its port when it names one), without the path.
std::string ServerOf(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    // The search starts past "://", or its own slashes would end the result right after the
    // scheme. With no path, fin is npos and substr keeps the whole text.
    const std::size_t desde = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t fin = url.find_first_of("/?#", desde);
    return url.substr(0, fin);
}

// What went wrong, in the player's language.
const char* Cause(CURLcode r)
{
    switch (r) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "no se encontró el servidor";
    case CURLE_COULDNT_CONNECT: return "no se pudo conectar con el servidor";
    case CURLE_OPERATION_TIMEDOUT: return "el servidor dejó de responder";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return "la conexión se cortó";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return "la conexión segura falló";
    case CURLE_TOO_MANY_REDIRECTS: return "demasiadas redirecciones";
    case CURLE_UNSUPPORTED_PROTOCOL: return "protocolo no admitido";
    case CURLE_OUT_OF_MEMORY: return "sin memoria";
    default: return "error de red";
    }
}

// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which get reports as
// "cancelado".
int Progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancelar = static_cast<const std::function<bool()>*>(userData);
    return (*cancelar)() ? 1 : 0;
}

void Cerrar(CURL*, curl_lock_data findData, curl_lock_access, void* userData)
{
    // One mutex per kind of shared data, so a DNS lookup does not wait for the TLS session cache.
    // Abrir must compute the same index to release it.
    static_cast<VyrRed*>(userData)->locks[size_t(findData) % 8].lock();
}

void Abrir(CURL*, curl_lock_data findData, void* userData)
{
    static_cast<VyrRed*>(userData)->locks[size_t(findData) % 8].unlock();
}

} // namespace redios_detail

VyrRed::VyrRed()
{
    redios_detail::InitCurlOnce();
    CURLSH* s = curl_share_init();
    if (s) {
        curl_share_setopt(s, CURLSHOPT_LOCKFUNC, redios_detail::Cerrar);
        curl_share_setopt(s, CURLSHOPT_UNLOCKFUNC, redios_detail::Abrir);
        curl_share_setopt(s, CURLSHOPT_USERDATA, this);
        // Each get uses a new easy handle; sharing these lets a later request reuse open
        // connections, resolved names and TLS sessions.
        curl_share_setopt(s, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(s, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(s, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    // May be null when the share could not be created; get then works without it.
    sesion = s;
}

VyrRed::~VyrRed()
{
    // libcurl refuses to free a share still in use by a handle, so no get may be running here.
    if (sesion)
        curl_share_cleanup(static_cast<CURLSH*>(sesion));
}

// Blocks until the transfer ends. The callbacks reach the caller's header and sink through
// `request`, which lives on this stack frame for the whole transfer.
bool VyrRed::get(const std::string& url, int64_t desde, const std::string& etag, CabeceraHttp* cab,
                 const DownloadSink& sumidero, std::string* error)
{
    using namespace redios_detail;
    VyrPeticion request;
    request.cab = cab;
    request.sumidero = &sumidero;
    request.initialEtag = cab->etag;

    std::unique_ptr<CURL, FreeCurl> c(curl_easy_init());
    if (!c) {
        if (error)
            *error = "error de red";
        return false;
    }
    std::unique_ptr<curl_slist, FreeList> headers;
    const auto add = [&headers](const std::string& h) {
        headers.reset(curl_slist_append(headers.release(), h.c_str()));
    };
    // The body must arrive uncompressed: no decoding is set up here, and the range offset has to
    // count the file's own bytes.
    add("Accept-Encoding: identity");
    // With desde at 100 the header is "Range: bytes=100-". A server may ignore it and send the
    // whole file with a 200, so the caller has to look at codigo.
    if (desde > 0) {
        char rank[64];
        std::snprintf(rank, sizeof rank, "Range: bytes=%lld-", static_cast<long long>(desde));
        add(rank);
    }
    if (!etag.empty())
        add("If-None-Match: " + etag);

    const bool secure = url.rfind("https:", 0) == 0;
    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    // Keeps libcurl from using signals for its timeouts, which is unsuitable when several threads
    // make requests.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    if (sesion)
        curl_easy_setopt(h, CURLOPT_SHARE, static_cast<CURLSH*>(sesion));
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, certificates.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, secondsWithoutData);
    // Under one byte per second for secondsWithoutData ends the transfer as a timeout. There is no
    // limit on total time, so a slow but steady download may go on.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, secondsWithoutData);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 256L * 1024L);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &request);
    if (cancelar) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancelar);
        // libcurl skips the progress callback unless this is turned off.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode r = curl_easy_perform(h);
    if (r == CURLE_ABORTED_BY_CALLBACK && request.error.empty())
        request.error = "cancelado";
    // A reason set by Body or by the cancel check above is more exact than the curl code, so it is
    // kept.
    if (r != CURLE_OK && request.error.empty()) {
        // The library's own text is English and says little more to a player: the server's address does.
        request.error = std::string(Cause(r)) + " (" + ServerOf(url) + ")";
    }
    if (error && !request.error.empty())
        *error = request.error;
    // An HTTP status such as 404 still counts as success here: its body went to the sink, and
    // codigo tells the caller.
    return request.error.empty();
}

bool RedIos::Get(const std::string& url, int64_t desde, const std::string& etag, CabeceraHttp* httpHeader,
                 const DownloadSink& sumidero, std::string* error)
{
    return red_.get(url, desde, etag, httpHeader, sumidero, error);
}

} // namespace vyr
