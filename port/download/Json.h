// One value of the small JSON subset the manifest uses.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

struct CampoJson;

struct Json {
    enum Tipo { Nulo, Numero, Cadena, Lista, Object, Booleano };

    Tipo tipo = Nulo;
    int64_t numero = 0;
    // True when the number's text was digits only (no sign, fraction or
    // exponent) and fitted in 64 bits: the manifest takes counts only so.
    bool entero = false;
    std::string texto;
    std::vector<Json> lista;
    std::vector<CampoJson> campos;

    // The first member of that name (later duplicates are ignored), or null.
    const Json* Campo(std::string_view nombre) const;
};

// One member of an object: key and value.
struct CampoJson {
    std::string first;
    Json second;
};

inline const Json* Json::Campo(std::string_view nombre) const
{
    for (const CampoJson& c : campos)
        if (c.first == nombre)
            return &c.second;
    return nullptr;
}

} // namespace vyr
