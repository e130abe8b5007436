// Starts Debian's nginx in the foreground (daemon off) with every path in a
// temporary folder; the access log records status, range and If-None-Match.
#include "tools/download/NginxLocal.h"
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vyr_tests {

namespace nginxlocal_detail {
constexpr const char* kBinary = "/usr/sbin/nginx";
// Guards against a hang, not measures: a start or a stop on a loaded machine takes a second at most.
constexpr int kStartMs = 30000;
constexpr int kStopMs = 10000;

// nginx writes its pid file once its listening socket is bound: a port another program took in the
// meantime answers a connection but never leads to this file.
bool PidFileNames(const std::string& file, pid_t pid)
{
    std::ifstream in(file);
    long written = 0;
    return pid > 0 && (in >> written) && written == pid;
}
} // namespace nginxlocal_detail

NginxLocal::~NginxLocal()
{
    StopServing();
    std::error_code ec;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ec);
}

bool NginxLocal::Available()
{
    return ::access(nginxlocal_detail::kBinary, X_OK) == 0;
}

std::string NginxLocal::Url(const std::string& path) const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

bool NginxLocal::Launch(const Options& op)
{
    if (!Available())
        return false;
    if (folder_.empty()) {
        folder_ = FolderTemporary("vyr_nginx_");
        // Started as root, nginx's workers run as another user: they must reach www/.
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms(0755), ec);
    }
    root_ = op.root;
    std::filesystem::create_directories(Root());
    std::filesystem::create_directories(folder_ + "/temp");
    tls_ = op.tls;
    if (tls_ && !std::filesystem::exists(Certificate())) {
        const std::string order = "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + folder_ +
                                  "/key.pem' -out '" + Certificate() +
                                  "' -days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost";
        if (Ejecutar(order) != 0)
            return false;
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = PortFree();
        const std::string c = folder_;
        std::ofstream conf(c + "/nginx.conf");
        conf << "worker_processes 1;\n"
             << "daemon off;\n"
             << "pid " << c << "/nginx.pid;\n"
             << "error_log " << c << "/error.log warn;\n"
             << "events { worker_connections 512; }\n"
             << "http {\n"
             << "  log_format vyr '$status $request_method \"$uri\" range=\"$http_range\" inm=\"$http_if_none_match\" "
                "bytes=$body_bytes_sent';\n"
             << "  access_log " << c << "/access.log vyr;\n"
             << "  client_body_temp_path " << c << "/temp/body;\n"
             << "  proxy_temp_path " << c << "/temp/proxy;\n"
             << "  fastcgi_temp_path " << c << "/temp/fastcgi;\n"
             << "  uwsgi_temp_path " << c << "/temp/uwsgi;\n"
             << "  scgi_temp_path " << c << "/temp/scgi;\n"
             << "  default_type application/octet-stream;\n"
             << "  sendfile on;\n"
             << "  server {\n"
             << "    listen 127.0.0.1:" << port_ << (tls_ ? " ssl" : "") << ";\n";
        if (tls_)
            conf << "    ssl_certificate " << Certificate() << ";\n"
                 << "    ssl_certificate_key " << c << "/key.pem;\n";
        conf << "    root " << Root() << ";\n";
        if (!op.limitSpeed.empty())
            conf << "    limit_rate " << op.limitSpeed << ";\n";
        conf << op.extraServer << "\n"
             << "  }\n"
             << "}\n";
        conf.close();
        std::error_code ec;
        std::filesystem::remove(c + "/nginx.pid", ec);
        // Its output goes to its folder: a worker holding the test program's output open would keep the
        // test running, for whoever reads that output, long after the program ended.
        if (!process_.LaunchServer(
                {nginxlocal_detail::kBinary, "-p", c, "-c", c + "/nginx.conf", "-e", c + "/error.log"},
                c + "/nginx.out"))
            return false;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(nginxlocal_detail::kStartMs);
        while (process_.Alive() && std::chrono::steady_clock::now() < limit) {
            if (nginxlocal_detail::PidFileNames(c + "/nginx.pid", process_.Pid()) && WaitPort(port_, 100))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Still starting at the limit: a master killed alone would leave its workers serving, so the whole
        // group goes. One that ended by itself failed before it started any.
        process_.KillGroup();
        process_.Wait();
    }
    return false;
}

void NginxLocal::StopServing()
{
    if (process_.Pid() > 0) {
        process_.Signal(SIGTERM);
        // The fast shutdown ends the workers before the master; a master still there at the limit goes
        // with its whole group.
        process_.Wait(nginxlocal_detail::kStopMs);
    }
}

} // namespace vyr_tests
