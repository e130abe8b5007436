// nginx on a free loopback port, with a configuration written into its own
// temporary folder; it serves www/ below that folder and stops with the object.
#pragma once
#include "tools/download/Process.h"
#include <string>

namespace vyr_tests {

class NginxLocal
{
public:
    struct Options {
        std::string extraServer;   // lines inside the server block
        std::string limitSpeed; // e.g. "8m" per connection, empty for none
        bool tls = false;
        std::string root; // serve this folder in place of www/
    };

    NginxLocal() = default;
    ~NginxLocal();

    bool Launch(const Options& options);
    bool Launch() { return Launch(Options{}); }
    void StopServing();

    const std::string& Folder() const { return folder_; }
    std::string Root() const { return root_.empty() ? folder_ + "/www" : root_; }
    std::string LogAccesses() const { return folder_ + "/access.log"; }
    std::string Certificate() const { return folder_ + "/cert.pem"; }
    std::string Url(const std::string& path = "/") const;
    int Port() const { return port_; }
    static bool Available();

private:
    std::string folder_;
    int port_ = 0;
    bool tls_ = false;
    std::string root_;
    Process process_;
};

} // namespace vyr_tests
