// A small HTTP/1.1 file server on loopback whose answers can be spoiled on
// purpose: cut mid-body, 503/429 and other statuses, wrong bytes, too many
// bytes, a range ignored, a redirect. Every request is recorded.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vyr_tests {

class ServerFailures
{
public:
    // Halt sends the bytes before position and then nothing more, holding
    // the connection open until the client gives up.
    enum class Falla { Cut, Code, BadBytes, Leftover, IgnoreRange, Redirect, NoEtag, Halt };

    struct Rule {
        std::string path; // decoded path below the root, e.g. "a/b.bin"
        Falla fails = Falla::Cut;
        int times = 1;        // how many requests it spoils; -1 for all
        int64_t position = 0; // where to cut, or which byte to spoil
        int code = 503;
        std::string destination;        // Location of a redirect
        std::string retryAfter; // Retry-After of an error answer, when given
    };

    struct Request {
        std::string path;
        std::string rank;
        std::string etag;
        int code = 0;
    };

    static Rule New(const std::string& path, Falla fails, int times = 1, int64_t position = 0, int code = 503)
    {
        Rule r;
        r.path = path;
        r.fails = fails;
        r.times = times;
        r.position = position;
        r.code = code;
        return r;
    }

    ServerFailures() = default;
    ~ServerFailures() { StopServing(); }

    bool Launch(const std::string& root);
    void StopServing();
    void AddRule(const Rule& rule);
    void Clear();
    std::vector<Request> RequestList();
    std::string Url(const std::string& path = "/") const;

private:
    void AcceptStep();
    void Serve(int connection);
    bool TakeRule(const std::string& path, Rule& rule);

    std::string root_;
    int listens_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<Rule> rules_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
};

} // namespace vyr_tests
