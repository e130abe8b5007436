// gamepad.ini: INI-style lines in a used section, English and Spanish key names.
#include "port/input/SVyrGamepadMapping.h"
#include "port/basics/QelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vyrgamepadmapping_detail {

// Loads a gamepad mapping from INI text and turns stick positions and SDL buttons into movement
// codes and keys. The loader trims each line, follows the current section and passes key/value
// pairs to Apply, which finds the target field through two tables of member pointers. Key values
// then go through VyrGamepad_ClaveDesdeNombre, while numbers are clamped to a range. Nothing is
// reset before loading, so the caller supplies a mapping that already holds its defaults. The
// tables are constant and no state is kept between calls.
std::string Recortar(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

std::string LowerCase(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Ties up to two accepted spellings to one key field; the second may be null. Spellings must be
// lower case because the loader lowers the key before the lookup.
struct IntegerKey {
    const char* names[2];
    std::uint32_t SVyrGamepadMapping::*field;
};

const IntegerKey kKeys[] = {
    {{"forward", "adelante"}, &SVyrGamepadMapping::forward},
    {{"backward", "atras"}, &SVyrGamepadMapping::backward},
    {{"turn_left", "giro_izq"}, &SVyrGamepadMapping::turn_left},
    {{"turn_right", "giro_der"}, &SVyrGamepadMapping::turn_right},
    {{"south", "sur"}, &SVyrGamepadMapping::south},
    {{"east", "este"}, &SVyrGamepadMapping::east},
    {{"west", "oeste"}, &SVyrGamepadMapping::west},
    {{"north", "norte"}, &SVyrGamepadMapping::north},
    {{"left_trigger", "gatillo_izq"}, &SVyrGamepadMapping::left_trigger},
    {{"right_trigger", "gatillo_der"}, &SVyrGamepadMapping::right_trigger},
    {{"left_shoulder", "hombro_izq"}, &SVyrGamepadMapping::left_shoulder},
    {{"right_shoulder", "hombro_der"}, &SVyrGamepadMapping::right_shoulder},
    {{"dpad_up", "dpad_arriba"}, &SVyrGamepadMapping::dpad_up},
    {{"dpad_down", "dpad_abajo"}, &SVyrGamepadMapping::dpad_down},
    {{"dpad_left", "dpad_izq"}, &SVyrGamepadMapping::dpad_left},
    {{"dpad_right", "dpad_der"}, &SVyrGamepadMapping::dpad_right},
    {{"back", "select"}, &SVyrGamepadMapping::back},
    {{"start", nullptr}, &SVyrGamepadMapping::start},
};

// As IntegerKey, but for a number whose lower limit is 0 and whose upper limit is maximo.
struct FloatKey {
    const char* names[2];
    float SVyrGamepadMapping::*field;
    float maximo;
};

const FloatKey kFloats[] = {
    {{"deadzone", "zona_muerta"}, &SVyrGamepadMapping::stick_deadzone, 1.0f},
    {{"camera_deadzone", "zona_muerta_camara"}, &SVyrGamepadMapping::camera_deadzone, 1.0f},
    {{"camera_sensitivity", "sensibilidad_camara"}, &SVyrGamepadMapping::camera_sensitivity, 5000.0f},
};

// Each spelling is tested for null first, since comparing a std::string with a null pointer is
// undefined.
bool Names(const char* const (&names)[2], const std::string& clave)
{
    return (names[0] && clave == names[0]) || (names[1] && clave == names[1]);
}

void Apply(SVyrGamepadMapping& m, const std::string& clave, const std::string& valor)
{
    for (const FloatKey& r : kFloats)
        if (Names(r.names, clave)) {
            // atof gives 0 for text that does not start with a number, so such a value sets the
            // field to 0 instead of leaving it alone.
            const float v = static_cast<float>(std::atof(valor.c_str()));
            // NaN is replaced before the clamp because its comparisons are all false and
            // std::clamp would let it through. A deadzone of 1.7 becomes 1.0 and one of -0.2
            // becomes 0.
            m.*r.field = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, r.maximo);
            return;
        }
    for (const IntegerKey& e : kKeys)
        if (Names(e.names, clave)) {
            // A value that names no key stores 0, which replaces the field's previous key.
            m.*e.field = VyrGamepad_ClaveDesdeNombre(valor.c_str());
            return;
        }
}

struct Nombre {
    const char* texto;
    std::uint32_t clave;
};

// Searched with lower-case text, so entries must be lower case. Single characters, numbers and
// F-keys are resolved before this table is reached.
const Nombre kNames[] = {
    {"none", 0},      {"nada", 0},       {"return", 0x0D},  {"enter", 0x0D}, {"esc", 0x1B},       {"escape", 0x1B},
    {"space", 0x20},  {"espacio", 0x20}, {"tab", 0x09},     {"back", 0x08},  {"backspace", 0x08}, {"up", 0x26},
    {"arriba", 0x26}, {"down", 0x28},    {"abajo", 0x28},   {"left", 0x25},  {"izq", 0x25},       {"izquierda", 0x25},
    {"right", 0x27},  {"der", 0x27},     {"derecha", 0x27}, {"dash", 0xBD},  {"minus", 0xBD},     {"equal", 0xBB},
    {"plus", 0xBB},   {"lbutton", 0xDB}, {"rbutton", 0xDD},
};

} // namespace vyrgamepadmapping_detail

std::uint32_t VyrGamepad_ClaveDesdeNombre(const char* name)
{
    using namespace vyrgamepadmapping_detail;
    if (!name)
        return 0;
    std::string t = Recortar(name);
    if (t.empty())
        return 0;
    // Removes one matching pair of quotes and trims again, so "' a '" ends up as a. The size test
    // keeps a lone quote from counting as both ends of a pair.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        t = Recortar(t.substr(1, t.size() - 2));
    if (t.empty())
        return 0;
    // One letter or digit stands for its own character code: w gives 0x57 and 1 gives 0x31, not
    // the number 1. This has to come before the numeric parse, which would read 1 as code 1; that
    // code can be written 0x1.
    if (t.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(t[0]);
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
    }
    if (std::isdigit(static_cast<unsigned char>(t[0]))) {
        char* fin = nullptr;
        // Base 0 lets the prefix choose the radix: 0x57 is hexadecimal, 65 decimal and 010 octal
        // (8). The number counts only if it uses up the whole text and is below 0x10000.
        const unsigned long v = std::strtoul(t.c_str(), &fin, 0);
        if (fin && *fin == '\0' && v < 0x10000)
            return static_cast<std::uint32_t>(v);
    }
    const std::string l = LowerCase(t);
    // Accepts f plus one or two digits: f5 gives 0x70 + 4 = 0x74, while f0 and f13 give 0.
    if (l.size() >= 2 && l.size() <= 3 && l[0] == 'f' && std::isdigit(static_cast<unsigned char>(l[1])) &&
        (l.size() == 2 || std::isdigit(static_cast<unsigned char>(l[2])))) {
        const int n = std::atoi(l.c_str() + 1);
        if (n >= 1 && n <= 12)
            return 0x70 + static_cast<std::uint32_t>(n - 1);
        return 0;
    }
    for (const Nombre& n : kNames)
        if (l == n.texto)
            return n.clave;
    return 0;
}

bool VyrGamepad_CargarMapeoIni(const char* path, SVyrGamepadMapping& mapping)
{
    using namespace vyrgamepadmapping_detail;
    if (!path || !*path)
        return false;
    FILE* f = nullptr;
    if (qel_fopen_s(&f, path, "rb") != 0 || !f)
        return false;
    std::string section;
    bool hasSection = false;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string linea = Recortar(buffer);
        // Drops a UTF-8 byte order mark, which would otherwise hide the bracket or key name that
        // follows it. The rest is trimmed again because spaces may come after the mark.
        if (linea.size() >= 3 && static_cast<unsigned char>(linea[0]) == 0xEF &&
            static_cast<unsigned char>(linea[1]) == 0xBB && static_cast<unsigned char>(linea[2]) == 0xBF)
            linea = Recortar(linea.substr(3));
        // Comments are recognised only at the start of a line; a # or ; further along stays part
        // of the value.
        if (linea.empty() || linea[0] == '#' || linea[0] == ';')
            continue;
        if (linea[0] == '[') {
            const size_t closeTimer = linea.find(']');
            // A header without its closing bracket is skipped and the previous section stays in
            // force.
            if (closeTimer != std::string::npos) {
                // The length excludes both brackets: in [Gamepad] the closing one is at 8, so 7
                // characters are taken from position 1.
                section = LowerCase(Recortar(linea.substr(1, closeTimer - 1)));
                hasSection = true;
            }
            continue;
        }
        const size_t same = linea.find('=');
        if (same == std::string::npos)
            continue;
        // Pairs placed before the first header are accepted too, so a file without sections works.
        // After a header, only these three section names count.
        if (hasSection && section != "gamepad" && section != "botones" && section != "buttons")
            continue;
        // The split is at the first equals sign, so the value may contain others. "Forward = W"
        // becomes forward and W and stores 0x57; when a key is repeated, the last line wins.
        Apply(mapping, LowerCase(Recortar(linea.substr(0, same))), Recortar(linea.substr(same + 1)));
    }
    std::fclose(f);
    return true;
}

std::int32_t VyrGamepad_StickToMoveFlags(float x, float y, float deadzone)
{
    // Compares squares to avoid a square root. The limit itself counts as centred, so a stick at
    // 0,0 returns 0 even with a deadzone of 0.
    if (x * x + y * y <= deadzone * deadzone)
        return 0;
    static constexpr std::int32_t kCodes[8] = {1, 15, 13, 17, 2, 16, 12, 14};
    // x is passed first, so 0 degrees points along positive y and the angle grows towards positive
    // x, matching the order of kCodes.
    double angle = std::atan2(static_cast<double>(x), static_cast<double>(y)) * 180.0 / 3.14159265358979323846;
    if (angle < 0)
        angle += 360.0;
    // Adding half a sector centres each 45-degree sector on its direction. x=1, y=0 is 90 degrees:
    // 112.5 / 45 gives sector 2, code 13. At 350 degrees the result is 8, which the modulo wraps
    // back to 0, code 1.
    const int sector = static_cast<int>(std::floor((angle + 22.5) / 45.0)) % 8;
    return kCodes[sector];
}

std::uint32_t VyrGamepad_ButtonKey(const SVyrGamepadMapping& m, int button)
{
    // The trigger fields have no case here because SDL reports triggers as axes, not buttons.
    switch (button) {
    case 0: return m.south;
    case 1: return m.east;
    case 2: return m.west;
    case 3: return m.north;
    case 4: return m.back;
    case 6: return m.start;
    case 9: return m.left_shoulder;
    case 10: return m.right_shoulder;
    case 11: return m.dpad_up;
    case 12: return m.dpad_down;
    case 13: return m.dpad_left;
    case 14: return m.dpad_right;
    default: return 0;
    }
}
