// nginx on a free loopback port, with a configuration written into its own
// temporary folder; it serves www/ below that folder and stops with the object.
#pragma once
#include "tools/download/Process.h"
#include <string>

namespace vyr_pruebas {

class NginxLocal
{
public:
    struct Opciones {
        std::string extraServidor;   // lines inside the server block
        std::string limiteVelocidad; // e.g. "8m" per connection, empty for none
        bool tls = false;
        std::string root; // serve this folder in place of www/
    };

    NginxLocal() = default;
    ~NginxLocal();

    bool Launch(const Opciones& opciones);
    bool Launch() { return Launch(Opciones{}); }
    void Parar();

    const std::string& Carpeta() const { return carpeta_; }
    std::string Raiz() const { return raiz_.empty() ? carpeta_ + "/www" : raiz_; }
    std::string RegistroAccesos() const { return carpeta_ + "/access.log"; }
    std::string Certificado() const { return carpeta_ + "/cert.pem"; }
    std::string Url(const std::string& ruta = "/") const;
    int Puerto() const { return puerto_; }
    static bool Disponible();

private:
    std::string carpeta_;
    int puerto_ = 0;
    bool tls_ = false;
    std::string raiz_;
    Proceso proceso_;
};

} // namespace vyr_pruebas
