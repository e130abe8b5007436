// The JSON reader: exactly the subset the manifest needs, at most 32 levels.
#include "port/download/Lector.h"
#include "port/download/ErrorDescarga.h"
#include <limits>

namespace vyr {

namespace jsonreader_detail {

// Valor() and EnterLevel() share this limit through one counter, and plain values count too: 32
// nested lists pass if the innermost is empty, but a number inside it would be level 33 and is
// refused.
constexpr int kMaxDepth = 32;

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Picks one to four bytes by the size of the code point: 0xE9 becomes C3 A9 and 0x1F600 becomes F0
// 9F 98 80. Surrogate halves are not checked here; Cadena() refuses or joins them first.
void AppendUtf8(std::string& destino, unsigned v)
{
    if (v < 0x80) {
        destino += static_cast<char>(v);
    } else if (v < 0x800) {
        destino += static_cast<char>(0xC0 | (v >> 6));
        destino += static_cast<char>(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        destino += static_cast<char>(0xE0 | (v >> 12));
        destino += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (v & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (v >> 18));
        destino += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (v & 0x3F));
    }
}

// Leading decimal integer with saturation, as the standard conversion does;
// also tells whether the whole text was plain digits that fitted.
int64_t IntegerFromText(std::string_view t, bool& exact)
{
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && t[i] == '-') {
        negative = true;
        ++i;
    }
    const size_t firstDigit = i;
    uint64_t accumulated = 0;
    bool overflows = false;
    // The negative range reaches one further than the positive one, so the magnitude is collected
    // unsigned against its own limit.
    const uint64_t limit =
        negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        const unsigned digit = unsigned(t[i] - '0');
        // Tests before multiplying, so the sum never wraps. With the positive limit
        // 9223372036854775807 and 922337203685477580 accumulated, a 7 still fits, but an 8 lowers
        // the bound to 922337203685477579 and saturates.
        if (overflows || accumulated > (limit - digit) / 10) {
            overflows = true;
            // The remaining digits are still walked over, so that i ends where the digits end.
            continue;
        }
        accumulated = accumulated * 10 + digit;
    }
    // "12.5" returns 12 and "-5" returns -5, both with exact false; "12" returns 12 with exact
    // true.
    exact = !negative && i > firstDigit && i == t.size() && !overflows;
    if (overflows)
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    if (negative)
        return accumulated == limit ? std::numeric_limits<int64_t>::min() : -int64_t(accumulated);
    return int64_t(accumulated);
}

} // namespace jsonreader_detail

// Never returns: callers read on after a failed check as if it had held, for example indexing
// texto right after testing Fin(). The position reported is where reading stood, which may be just
// past the offending character.
void Lector::Falla(const std::string& motivo) const
{
    throw ErrorDescarga("JSON: " + motivo + " en " + std::to_string(pos));
}

void Lector::SkipWhitespace()
{
    while (!Fin() && jsonreader_detail::IsWhitespace(texto[pos]))
        ++pos;
}

// Chooses the reader by the first character after whitespace, and List() and Object() come back
// here for what they hold. Whitespace after the value is left to the caller.
Json Lector::Valor()
{
    if (profundidad >= jsonreader_detail::kMaxDepth)
        Falla("anidado");
    ++profundidad;
    SkipWhitespace();
    if (Fin())
        Falla("fin inesperado");
    Json v;
    const char c = texto[pos];
    if (c == '"') {
        v.tipo = Json::Cadena;
        v.texto = Cadena();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
        v = Number();
    } else if (c == '[') {
        v = List();
    } else if (c == '{') {
        v = Object();
    } else {
        v = Literal();
    }
    --profundidad;
    return v;
}

// Valor() calls this on a digit or a minus, so the first character can be read unchecked. The
// whole run of number characters is consumed, though only its leading integer is converted: "1e3"
// gives 1, with integer false.
Json Lector::Number()
{
    const size_t inicio = pos;
    if (texto[pos] == '-')
        ++pos;
    while (!Fin() && jsonreader_detail::IsNumberChar(texto[pos]))
        ++pos;
    const std::string_view t = texto.substr(inicio, pos - inicio);
    if (t == "-")
        Falla("numero");
    Json v;
    v.tipo = Json::Number;
    v.numero = jsonreader_detail::IntegerFromText(t, v.integer);
    return v;
}

// Both true and false yield just the Boolean type; which of them was read is not kept. Text right
// after the word is left for the caller, so "[truex]" fails in WalkList() at the x.
Json Lector::Literal()
{
    const std::string_view rest = texto.substr(pos);
    Json v;
    if (rest.starts_with("true")) {
        v.tipo = Json::Boolean;
        pos += 4;
    } else if (rest.starts_with("false")) {
        v.tipo = Json::Boolean;
        pos += 5;
    } else if (rest.starts_with("null")) {
        v.tipo = Json::Null;
        pos += 4;
    } else {
        Falla("valor inesperado");
    }
    return v;
}

Json Lector::List()
{
    Json v;
    v.tipo = Json::List;
    WalkList([&] { v.lista.push_back(Valor()); });
    return v;
}

Json Lector::Object()
{
    Json v;
    v.tipo = Json::Object;
    WalkObject([&](const std::string& clave) { v.campos.push_back(JsonField{clave, Valor()}); });
    return v;
}

// Expects pos on the opening bracket and leaves it past the closing one. The callback must consume
// exactly one element, as only a comma or the closing bracket is accepted after it. A comma always
// leads to another element, so List() refuses "[1,]" when Valor() meets the bracket.
void Lector::WalkList(const std::function<void()>& every)
{
    ++pos;
    SkipWhitespace();
    if (!Fin() && texto[pos] == ']') {
        ++pos;
        return;
    }
    for (;;) {
        every();
        SkipWhitespace();
        if (Fin())
            Falla("lista sin cerrar");
        if (texto[pos] == ',') {
            ++pos;
            continue;
        }
        if (texto[pos] == ']') {
            ++pos;
            return;
        }
        Falla("se esperaba ',' o ']'");
    }
}

// Reads the key and the colon itself, then hands over the key with pos just after the colon; the
// callback must consume the value. Duplicate keys are passed on in order. After a comma a key is
// required, so "{"a":1,}" fails in Cadena().
void Lector::WalkObject(const std::function<void(const std::string&)>& every)
{
    ++pos;
    SkipWhitespace();
    if (!Fin() && texto[pos] == '}') {
        ++pos;
        return;
    }
    for (;;) {
        SkipWhitespace();
        const std::string clave = Cadena();
        SkipWhitespace();
        if (Fin() || texto[pos] != ':')
            Falla("se esperaba ':'");
        ++pos;
        every(clave);
        SkipWhitespace();
        if (Fin())
            Falla("objeto sin cerrar");
        if (texto[pos] == ',') {
            ++pos;
            continue;
        }
        if (texto[pos] == '}') {
            ++pos;
            return;
        }
        Falla("se esperaba ',' o '}'");
    }
}

unsigned Lector::FourHex()
{
    // Written as a subtraction because pos never passes the end, so it cannot wrap.
    if (texto.size() - pos < 4)
        Falla("\\u truncado");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = jsonreader_detail::HexValue(texto[pos++]);
        if (h < 0)
            Falla("\\u invalido");
        v = v * 16 + unsigned(h);
    }
    return v;
}

// Checks the opening quote itself, since WalkObject() calls it for a key without looking first.
// Whitespace is not skipped here, so pos must already be on the quote.
std::string Lector::Cadena()
{
    if (Fin() || texto[pos] != '"')
        Falla("se esperaba cadena");
    ++pos;
    std::string s;
    for (;;) {
        if (Fin())
            Falla("cadena sin cerrar");
        const char c = texto[pos++];
        if (c == '"')
            return s;
        if (c != '\\') {
            // Bytes outside escapes are copied as they are, so UTF-8 text passes through
            // unchanged.
            s += c;
            continue;
        }
        if (Fin())
            Falla("escape truncado");
        const char e = texto[pos++];
        switch (e) {
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
            unsigned v = FourHex();
            // Departure [json-surrogates-paired]: a pair of escaped surrogates becomes the one
            // four-byte character it stands for and a lone half is refused, where each half would
            // be written as three bytes of its own: such a path is no valid UTF-8 and names a
            // file the server does not have.
            if (v >= 0xD800 && v < 0xDC00) {
                if (texto.size() - pos < 2 || texto[pos] != '\\' || texto[pos + 1] != 'u')
                    Falla("\\u sustituto suelto");
                pos += 2;
                const unsigned low = FourHex();
                if (low < 0xDC00 || low >= 0xE000)
                    Falla("\\u sustituto suelto");
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
            } else if (v >= 0xDC00 && v < 0xE000) {
                Falla("\\u sustituto suelto");
            }
            jsonreader_detail::AppendUtf8(s, v);
            break;
        }
        // Quote, backslash and slash stand for themselves, and so does any other letter without a
        // case above.
        default: s += e; break;
        }
    }
}

// Puts pos on the value's first character, so a callback can call readers that skip no whitespace,
// such as Cadena().
void Lector::BeforeValue()
{
    SkipWhitespace();
    if (Fin())
        Falla("fin inesperado");
}

// Checks the opening character but does not consume it; WalkList() and WalkObject() step over it
// themselves.
template <class Walk>
void Lector::EnterLevel(char opening, const char* wanted, Walk walk)
{
    if (profundidad >= jsonreader_detail::kMaxDepth)
        Falla("anidado");
    ++profundidad;
    // A destructor gives the level back, so the count is also right when a check or a callback
    // throws.
    struct Output {
        int& p;
        ~Output() { --p; }
    } output{profundidad};
    SkipWhitespace();
    if (Fin() || texto[pos] != opening)
        Falla(wanted);
    walk();
}

// Hands each key to the callback without building a Json tree. The callback must read or skip the
// value, for instance with Valor(), or through a nested EachField() or EachElement(), which takes
// one more level.
void Lector::EachField(const std::function<void(const std::string&)>& every)
{
    EnterLevel('{', "se esperaba objeto", [&] {
        WalkObject([&](const std::string& clave) {
            BeforeValue();
            every(clave);
        });
    });
}

void Lector::EachElement(const std::function<void()>& every)
{
    EnterLevel('[', "se esperaba lista", [&] {
        WalkList([&] {
            BeforeValue();
            every();
        });
    });
}

// Called after the outermost value, it tells whether other text follows; pos is then on the first
// such character.
bool Lector::OnlyWhitespace()
{
    SkipWhitespace();
    return Fin();
}

} // namespace vyr
