// Manifest validation. Beyond the path rules of the format, paths that would
// collide on a case-insensitive file system, overwrite another entry's
// partial file or one of the engine's own files are refused, and counts must
// be plain non-negative integers.
#include "port/download/Manifiesto.h"
#include "port/download/ErrorDescarga.h"
#include "port/download/Lector.h"
#include <limits>
#include <set>
#include <string_view>
#include <unordered_set>

namespace vyr {

namespace manifiesto_detail {

std::string Plegar(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool EsHexMinuscula(const std::string& s)
{
    if (s.size() != 64)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool RutaPermitida(const std::string& r)
{
    if (r.empty() || r[0] == '/' || r[0] == '\\')
        return false;
    if (r.find('\\') != std::string::npos || r.find('\0') != std::string::npos)
        return false;
    if (r.size() > 1 && r[1] == ':')
        return false;
    size_t inicio = 0;
    for (;;) {
        const size_t barra = r.find('/', inicio);
        const std::string_view pieza = std::string_view(r).substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
        if (pieza.empty() || pieza == "." || pieza == "..")
            return false;
        if (barra == std::string::npos)
            return true;
        inicio = barra + 1;
    }
}

bool EsCuenta(const Json* v)
{
    return v && v->tipo == Json::Numero && v->entero && v->numero >= 0;
}

constexpr std::string_view kSufijoParcial = ".part";

} // namespace manifiesto_detail

bool EsNombreReservado(const std::string& ruta)
{
    static const char* const kReservados[] = {
        "datos_version.txt", "datos_etag.txt", "datos_estado.txt", "datos_manifiesto.json",
        "datos_ceros_ok.txt", "ConfigOptions.local.xml",
    };
    const std::string plegada = manifiesto_detail::Plegar(ruta);
    for (const char* nombre : kReservados) {
        const std::string base = manifiesto_detail::Plegar(nombre);
        // The finishing writes go through "<name>.tmp" first.
        if (plegada == base || plegada == base + ".tmp")
            return true;
    }
    return false;
}

bool LeerManifiesto(const std::string& texto, Manifiesto& manifiesto, std::string* error)
{
    using namespace manifiesto_detail;
    try {
        Lector lector(texto);
        const Json raiz = lector.Valor();
        for (size_t i = lector.pos; i < texto.size(); ++i) {
            const char c = texto[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                throw ErrorDescarga("JSON: texto sobrante");
        }
        if (raiz.tipo != Json::Objeto)
            throw ErrorDescarga("manifiesto: no es un objeto");
        const Json* version = raiz.Campo("version");
        if (!version || version->tipo != Json::Cadena || version->texto.empty())
            throw ErrorDescarga("manifiesto: falta version");
        const Json* total = raiz.Campo("total");
        if (!EsCuenta(total))
            throw ErrorDescarga("manifiesto: falta total");
        const Json* archivos = raiz.Campo("archivos");
        if (!archivos || archivos->tipo != Json::Lista)
            throw ErrorDescarga("manifiesto: faltan archivos");

        Manifiesto nuevo;
        nuevo.version = version->texto;
        nuevo.total = total->numero;
        nuevo.archivos.reserve(archivos->lista.size());
        std::unordered_set<std::string> vistas;
        std::unordered_set<std::string> plegadas;
        int64_t suma = 0;
        for (const Json& e : archivos->lista) {
            if (e.tipo != Json::Objeto || e.campos.empty())
                throw ErrorDescarga("manifiesto: archivo mal formado");
            const Json* r = e.Campo("r");
            const Json* t = e.Campo("t");
            const Json* h = e.Campo("h");
            if (!r || !t || !h || r->tipo != Json::Cadena || !EsCuenta(t) || h->tipo != Json::Cadena)
                throw ErrorDescarga("manifiesto: archivo mal formado");
            if (!RutaPermitida(r->texto) || EsNombreReservado(r->texto))
                throw ErrorDescarga("manifiesto: ruta no permitida: " + r->texto);
            if (!EsHexMinuscula(h->texto))
                throw ErrorDescarga("manifiesto: sha invalido en " + r->texto);
            if (!vistas.insert(r->texto).second || !plegadas.insert(Plegar(r->texto)).second)
                throw ErrorDescarga("manifiesto: ruta repetida: " + r->texto);
            if (t->numero > std::numeric_limits<int64_t>::max() - suma)
                throw ErrorDescarga("manifiesto: tamaño excesivo en " + r->texto);
            suma += t->numero;
            nuevo.archivos.push_back({r->texto, t->numero, h->texto});
        }
        // An entry may not be another entry's partial file ("x.part" beside "x").
        for (const ArchivoManifiesto& a : nuevo.archivos) {
            const std::string p = Plegar(a.ruta);
            if (p.size() > kSufijoParcial.size() && p.ends_with(kSufijoParcial) &&
                plegadas.count(p.substr(0, p.size() - kSufijoParcial.size())))
                throw ErrorDescarga("manifiesto: ruta no permitida: " + a.ruta);
        }
        manifiesto = std::move(nuevo);
        return true;
    } catch (const ErrorDescarga& e) {
        if (error)
            *error = e.Mensaje();
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

} // namespace vyr
