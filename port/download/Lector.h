// Reader of one JSON value; errors are thrown as ErrorDescarga with a reason
// and the byte offset where reading stopped.
#pragma once
#include "port/download/Json.h"
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vyr {

class Lector
{
public:
    explicit Lector(std::string_view text_) : texto(text_) {}

    Json Valor();
    std::string Cadena();
    // Walks an object or a list without building it: `every` is called with the
    // member's key (empty for list elements) at the start of its value and
    // must read that value.
    void EachField(const std::function<void(const std::string& clave)>& every);
    void EachElement(const std::function<void()>& every);
    // Only blanks are left.
    bool OnlyWhitespace();
    [[noreturn]] void Falla(const std::string& motivo) const;

    std::string_view texto;
    size_t pos = 0;
    int profundidad = 0;

private:
    void SkipWhitespace();
    // The four hex digits after a \u.
    unsigned FourHex();
    bool Fin() const { return pos >= texto.size(); }
    Json Number();
    Json List();
    Json Object();
    Json Literal();
    // The members or elements from the opening bracket on, each value handed to `every`.
    void WalkObject(const std::function<void(const std::string& clave)>& every);
    void WalkList(const std::function<void()>& every);
    // A walked value starts at its first non-blank byte.
    void BeforeValue();
    // One more level of nesting for the walks that do not come through Valor.
    template <class Walk>
    void EnterLevel(char opening, const char* wanted, Walk walk);
};

} // namespace vyr
