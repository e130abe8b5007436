// One value of the small JSON subset the manifest uses.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

struct JsonField;

struct Json {
    enum Type { Null, Number, Cadena, List, Object, Boolean };

    Type tipo = Null;
    int64_t numero = 0;
    // True when the number's text was digits only (no sign, fraction or
    // exponent) and fitted in 64 bits: the manifest takes counts only so.
    bool integer = false;
    std::string texto;
    std::vector<Json> lista;
    std::vector<JsonField> campos;

    // The first member of that name (later duplicates are ignored), or null.
    const Json* Field(std::string_view nombre) const;
};

// One member of an object: key and value.
struct JsonField {
    std::string first;
    Json second;
};

inline const Json* Json::Field(std::string_view nombre) const
{
    for (const JsonField& c : campos)
        if (c.first == nombre)
            return &c.second;
    return nullptr;
}

} // namespace vyr
