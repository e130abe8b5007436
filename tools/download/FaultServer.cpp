// The fault-injecting file server of the download tests.
#include "tools/download/FaultServer.h"
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace vyr_tests {

namespace faultserver_detail {

// Each accepted connection gets a thread of its own, which reads one request, lets the first live
// rule for its path spoil the answer, and closes. Launch must come before Url, since the port is
// known only after the bind; StopServing ends the accept loop first and then joins the connection
// threads. The rules, the request list and the thread list are shared between the test's thread
// and the serving threads under mutex_, while stop_ is an atomic that the loops poll.
bool SendAll(int s, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t e = ::send(s, p, n, MSG_NOSIGNAL);
        if (e <= 0)
            return false;
        p += e;
        n -= size_t(e);
    }
    return true;
}

bool SendAll(int s, const std::string& t)
{
    return SendAll(s, t.data(), t.size());
}

// Turns %XX escapes into bytes, so "a%20b" becomes "a b". A percent sign without two characters
// after it is copied as it stands.
std::string Decode(const std::string& t)
{
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 2 < t.size()) {
            r += char(std::stoi(t.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += t[i];
        }
    }
    return r;
}

// Touches ASCII letters only, which is enough for header names: they are compared without regard
// to case, so "Range" and "range" must both match.
std::string LowerCase(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

const char* TextState(int code)
{
    switch (code) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

} // namespace faultserver_detail

// Port 0, left by the zeroed address, lets the kernel choose a free port, and getsockname reads it
// back. Root and port are set before the acceptor starts, because its threads use root_ without
// the lock.
bool ServerFailures::Launch(const std::string& root)
{
    root_ = root;
    listens_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(listens_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listens_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listens_, 64) != 0)
        return false;
    socklen_t l = sizeof a;
    ::getsockname(listens_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { AcceptStep(); });
    return true;
}

// The acceptor is joined first, so no connection can be added after the swap. The joins run
// outside the lock because a Serve thread still needs mutex_ to record its request. A second call
// finds nothing to join or close, which lets the destructor call it again.
void ServerFailures::StopServing()
{
    stop_ = true;
    if (acceptor_.joinable())
        acceptor_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> l(mutex_);
        threads.swap(connections_);
    }
    for (std::thread& t : threads)
        t.join();
    if (listens_ >= 0)
        ::close(listens_);
    listens_ = -1;
}

std::string ServerFailures::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void ServerFailures::AddRule(const Rule& rule)
{
    std::lock_guard<std::mutex> l(mutex_);
    rules_.push_back(rule);
}

void ServerFailures::Clear()
{
    std::lock_guard<std::mutex> l(mutex_);
    rules_.clear();
    requests_.clear();
}

std::vector<ServerFailures::Request> ServerFailures::RequestList()
{
    std::lock_guard<std::mutex> l(mutex_);
    return requests_;
}

// The oldest matching rule with uses left wins, so two rules of one use each on the same path
// spoil the first and the second request in turn. A spent rule stays in the list at 0 and is
// skipped; a negative count is not lowered and does not run out.
bool ServerFailures::TakeRule(const std::string& path, Rule& rule)
{
    std::lock_guard<std::mutex> l(mutex_);
    for (Rule& r : rules_) {
        if (r.path == path && r.times != 0) {
            if (r.times > 0)
                --r.times;
            rule = r;
            return true;
        }
    }
    return false;
}

void ServerFailures::AcceptStep()
{
    while (!stop_) {
        pollfd p{listens_, POLLIN, 0};
        // The short timeout is what lets the loop notice stop_ when no client connects.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int c = ::accept(listens_, nullptr, nullptr);
        if (c < 0)
            continue;
        // A client that stops reading fails the answer's send, where it would hold StopServing's join for ever.
        const timeval bound{30, 0};
        ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        std::lock_guard<std::mutex> l(mutex_);
        connections_.emplace_back([this, c] { Serve(c); });
    }
}

void ServerFailures::Serve(int c)
{
    using namespace faultserver_detail;
    std::string head;
    char chunk[4096];
    // A request may arrive in several pieces, so reading goes on until the blank line, with a
    // bound on the size and on each wait. A client that sends nothing is still answered, as a
    // request with an empty path.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        const ssize_t n = ::recv(c, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        head.append(chunk, size_t(n));
    }
    std::istringstream in(head);
    std::string method, destination, version, line;
    in >> method >> destination >> version;
    std::getline(in, line);
    Request pet;
    while (std::getline(in, line) && line != "\r" && !line.empty()) {
        if (line.back() == '\r')
            line.pop_back();
        const size_t dos = line.find(':');
        if (dos == std::string::npos)
            continue;
        const std::string name = LowerCase(line.substr(0, dos));
        std::string value = line.substr(dos + 1);
        while (!value.empty() && value[0] == ' ')
            value.erase(0, 1);
        if (name == "range")
            pet.rank = value;
        else if (name == "if-none-match")
            pet.etag = value;
    }
    // Dropping the leading slash gives the form that rules use: "/a/b.bin" is looked up as
    // "a/b.bin".
    pet.path = Decode(destination.size() > 1 ? destination.substr(1) : std::string());

    const auto responder = [&](int code, const std::string& extra, const std::string& body, int64_t length) {
        pet.code = code;
        {
            // Recorded before the first byte is sent, so a test that has its answer already finds
            // the request in RequestList.
            std::lock_guard<std::mutex> l(mutex_);
            requests_.push_back(pet);
        }
        std::string h = "HTTP/1.1 " + std::to_string(code) + " " + TextState(code) + "\r\n" + extra +
                        "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        return SendAll(c, h) && SendAll(c, body);
    };

    Rule rule;
    // The rule is taken before the file is looked up, so an error or a redirect also works for a
    // path with no file, and a use is spent even when the answer turns out to be 404.
    const bool withFails = TakeRule(pet.path, rule);
    const std::string path = root_ + "/" + pet.path;
    struct stat st {};
    const bool exists =
        pet.path.find("..") == std::string::npos && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);

    if (withFails && rule.fails == Falla::Code) {
        const std::string body = "fallo " + std::to_string(rule.code) + "\n";
        const std::string extra =
            rule.retryAfter.empty() ? std::string() : "Retry-After: " + rule.retryAfter + "\r\n";
        responder(rule.code, extra, body, int64_t(body.size()));
    } else if (withFails && rule.fails == Falla::Redirect) {
        responder(302, "Location: " + rule.destination + "\r\n", "", 0);
    } else if (!exists) {
        responder(404, "", "no existe\n", 10);
    } else {
        std::ifstream f(path, std::ios::binary);
        std::string everything((std::istreambuf_iterator<char>(f)), {});
        const std::string etag = "\"" + std::to_string(st.st_size) + "-" + std::to_string(st.st_mtime) + "\"";
        const std::string cabEtag =
            withFails && rule.fails == Falla::NoEtag ? std::string() : "ETag: " + etag + "\r\n";
        int64_t from = 0;
        // The number ends at the dash: "bytes=100-" gives 100. A start of 0 or a suffix such as
        // "bytes=-5" is not above zero and gets the whole file with 200.
        if (!pet.rank.empty() && pet.rank.rfind("bytes=", 0) == 0)
            from = std::stoll(pet.rank.substr(6));
        const bool rank = from > 0 && !(withFails && rule.fails == Falla::IgnoreRange);
        // A matching tag is tested before the range, so it gives 304 even when a range was asked
        // for.
        if (!pet.etag.empty() && pet.etag == etag) {
            // With a 10-byte file, "bytes=9-" gets one byte with 206, while "bytes=10-" falls into
            // the next branch and gets 416.
            responder(304, cabEtag, "", 0);
        } else if (rank && from >= int64_t(everything.size())) {
            responder(416, "", "", 0);
        } else {
            std::string body = rank ? everything.substr(size_t(from)) : everything;
            const int code = rank ? 206 : 200;
            std::string extra = cabEtag;
            if (rank)
                extra += "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(everything.size() - 1) + "/" +
                         std::to_string(everything.size()) + "\r\n";
            // Taken before the body is cut: a 100-byte body cut at 40 still announces 100, so the
            // client sees the connection end too soon. Leftover sets it again, which makes its
            // extra bytes part of the announced body.
            int64_t length = int64_t(body.size());
            // The exclusive or with a nonzero value changes the byte whatever it was. The position
            // counts from the start of the body sent, not of the file, and one past the end spoils
            // the last byte.
            if (withFails && rule.fails == Falla::BadBytes && !body.empty())
                body[size_t(std::min<int64_t>(rule.position, int64_t(body.size()) - 1))] ^= 0x5A;
            if (withFails && rule.fails == Falla::Leftover) {
                body += std::string(100, 'x');
                length = int64_t(body.size());
            }
            if (withFails && (rule.fails == Falla::Cut || rule.fails == Falla::Halt))
                body.resize(size_t(std::min<int64_t>(rule.position, int64_t(body.size()))));
            responder(code, extra, body, length);
            if (withFails && rule.fails == Falla::Halt)
                while (!stop_) {
                    // Whatever the client still sends is read and dropped; its close makes recv
                    // return 0 and ends the wait. The timeout gives StopServing a chance to end it
                    // too.
                    pollfd p{c, POLLIN, 0};
                    if (::poll(&p, 1, 100) != 0 && ::recv(c, chunk, sizeof chunk, 0) <= 0)
                        break;
                }
        }
    }
    ::shutdown(c, SHUT_RDWR);
    ::close(c);
}

} // namespace vyr_tests
