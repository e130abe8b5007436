// One value of the small JSON subset the manifest uses.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyr {

struct Json {
    enum Tipo { Nulo, Numero, Cadena, Lista, Objeto, Booleano };

    Tipo tipo = Nulo;
    int64_t numero = 0;
    // True when the number's text was digits only (no sign, fraction or
    // exponent) and fitted in 64 bits: the manifest takes counts only so.
    bool entero = false;
    std::string texto;
    std::vector<Json> lista;
    std::vector<std::pair<std::string, Json>> campos;

    // The first member of that name (later duplicates are ignored), or null.
    const Json* Campo(std::string_view nombre) const
    {
        for (const auto& [clave, valor] : campos)
            if (clave == nombre)
                return &valor;
        return nullptr;
    }
};

} // namespace vyr
