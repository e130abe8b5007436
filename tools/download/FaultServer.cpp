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
#include <unistd.h>

namespace vyr_pruebas {

namespace servidorfallos_detail {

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

std::string Minusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

const char* TextState(int codigo)
{
    switch (codigo) {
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

} // namespace servidorfallos_detail

bool ServerFailures::Launch(const std::string& root)
{
    root_ = root;
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 64) != 0)
        return false;
    socklen_t l = sizeof a;
    ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    aceptador_ = std::thread([this] { AcceptStep(); });
    return true;
}

void ServerFailures::StopServing()
{
    stop_ = true;
    if (aceptador_.joinable())
        aceptador_.join();
    std::vector<std::thread> hilos;
    {
        std::lock_guard<std::mutex> l(mutex_);
        hilos.swap(conexiones_);
    }
    for (std::thread& t : hilos)
        t.join();
    if (escucha_ >= 0)
        ::close(escucha_);
    escucha_ = -1;
}

std::string ServerFailures::Url(const std::string& ruta) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + ruta;
}

void ServerFailures::AddRule(const Regla& regla)
{
    std::lock_guard<std::mutex> l(mutex_);
    reglas_.push_back(regla);
}

void ServerFailures::Clear()
{
    std::lock_guard<std::mutex> l(mutex_);
    reglas_.clear();
    peticiones_.clear();
}

std::vector<ServerFailures::Request> ServerFailures::Peticiones()
{
    std::lock_guard<std::mutex> l(mutex_);
    return peticiones_;
}

bool ServerFailures::TakeRule(const std::string& ruta, Regla& regla)
{
    std::lock_guard<std::mutex> l(mutex_);
    for (Regla& r : reglas_) {
        if (r.ruta == ruta && r.veces != 0) {
            if (r.veces > 0)
                --r.veces;
            regla = r;
            return true;
        }
    }
    return false;
}

void ServerFailures::AcceptStep()
{
    while (!stop_) {
        pollfd p{escucha_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int c = ::accept(escucha_, nullptr, nullptr);
        if (c < 0)
            continue;
        std::lock_guard<std::mutex> l(mutex_);
        conexiones_.emplace_back([this, c] { Atender(c); });
    }
}

void ServerFailures::Atender(int c)
{
    using namespace servidorfallos_detail;
    std::string cabeza;
    char chunk[4096];
    while (cabeza.find("\r\n\r\n") == std::string::npos && cabeza.size() < 65536) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        const ssize_t n = ::recv(c, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        cabeza.append(chunk, size_t(n));
    }
    std::istringstream in(cabeza);
    std::string metodo, destino, version, linea;
    in >> metodo >> destino >> version;
    std::getline(in, linea);
    Request pet;
    while (std::getline(in, linea) && linea != "\r" && !linea.empty()) {
        if (linea.back() == '\r')
            linea.pop_back();
        const size_t dos = linea.find(':');
        if (dos == std::string::npos)
            continue;
        const std::string nombre = Minusculas(linea.substr(0, dos));
        std::string valor = linea.substr(dos + 1);
        while (!valor.empty() && valor[0] == ' ')
            valor.erase(0, 1);
        if (nombre == "range")
            pet.rank = valor;
        else if (nombre == "if-none-match")
            pet.etag = valor;
    }
    pet.ruta = Decode(destino.size() > 1 ? destino.substr(1) : std::string());

    const auto responder = [&](int codigo, const std::string& extra, const std::string& body, int64_t length) {
        pet.codigo = codigo;
        {
            std::lock_guard<std::mutex> l(mutex_);
            peticiones_.push_back(pet);
        }
        std::string h = "HTTP/1.1 " + std::to_string(codigo) + " " + TextState(codigo) + "\r\n" + extra +
                        "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        return SendAll(c, h) && SendAll(c, body);
    };

    Regla regla;
    const bool withFails = TakeRule(pet.ruta, regla);
    const std::string ruta = root_ + "/" + pet.ruta;
    struct stat st {};
    const bool exists =
        pet.ruta.find("..") == std::string::npos && ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);

    if (withFails && regla.fails == Falla::Code) {
        const std::string body = "fallo " + std::to_string(regla.codigo) + "\n";
        const std::string extra =
            regla.retryAfter.empty() ? std::string() : "Retry-After: " + regla.retryAfter + "\r\n";
        responder(regla.codigo, extra, body, int64_t(body.size()));
    } else if (withFails && regla.fails == Falla::Redirigir) {
        responder(302, "Location: " + regla.destino + "\r\n", "", 0);
    } else if (!exists) {
        responder(404, "", "no existe\n", 10);
    } else {
        std::ifstream f(ruta, std::ios::binary);
        std::string todo((std::istreambuf_iterator<char>(f)), {});
        const std::string etag = "\"" + std::to_string(st.st_size) + "-" + std::to_string(st.st_mtime) + "\"";
        const std::string cabEtag =
            withFails && regla.fails == Falla::SinEtag ? std::string() : "ETag: " + etag + "\r\n";
        int64_t desde = 0;
        if (!pet.rank.empty() && pet.rank.rfind("bytes=", 0) == 0)
            desde = std::stoll(pet.rank.substr(6));
        const bool rank = desde > 0 && !(withFails && regla.fails == Falla::IgnoreRange);
        if (!pet.etag.empty() && pet.etag == etag) {
            responder(304, cabEtag, "", 0);
        } else if (rank && desde >= int64_t(todo.size())) {
            responder(416, "", "", 0);
        } else {
            std::string body = rank ? todo.substr(size_t(desde)) : todo;
            const int codigo = rank ? 206 : 200;
            std::string extra = cabEtag;
            if (rank)
                extra += "Content-Range: bytes " + std::to_string(desde) + "-" + std::to_string(todo.size() - 1) + "/" +
                         std::to_string(todo.size()) + "\r\n";
            int64_t length = int64_t(body.size());
            if (withFails && regla.fails == Falla::BytesMalos && !body.empty())
                body[size_t(std::min<int64_t>(regla.posicion, int64_t(body.size()) - 1))] ^= 0x5A;
            if (withFails && regla.fails == Falla::Sobrante) {
                body += std::string(100, 'x');
                length = int64_t(body.size());
            }
            if (withFails && (regla.fails == Falla::Cortar || regla.fails == Falla::Detener))
                body.resize(size_t(std::min<int64_t>(regla.posicion, int64_t(body.size()))));
            responder(codigo, extra, body, length);
            if (withFails && regla.fails == Falla::Detener)
                while (!stop_) {
                    pollfd p{c, POLLIN, 0};
                    if (::poll(&p, 1, 100) != 0 && ::recv(c, chunk, sizeof chunk, 0) <= 0)
                        break;
                }
        }
    }
    ::shutdown(c, SHUT_RDWR);
    ::close(c);
}

} // namespace vyr_pruebas
