// The checked formatter: every conversion is rebuilt with a fixed length modifier
// for the type actually passed, so no file text ever reaches printf as a format.
#include "shared/text/VyrTextFormat.h"

#include <cstring>
#include <cwchar>
#include <cwctype>

#include "shared/text/QelUtf8.h"

// Replaces one character by one, so the length stays the same and a padded field keeps its width.
// Escaping twice changes nothing more.
std::wstring VyrEscapeMarkup(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    // The box's mark-up has no escapes: brackets would open tags, so they become full-width look-alikes.
    // Departure [markup-arguments-escaped]: a name or other argument cannot open a tag of the
    // mark-up text it is put into.
    for (wchar_t c : text)
        out.push_back(c == L'[' ? L'\xFF3B' : c == L']' ? L'\xFF3D' : c);
    return out;
}

namespace {

// Zero counts as a flag because flags are read before the width: "%05d" splits into flag 0 and
// width 5.
bool IsFlag(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0';
}

// The parts stay as text so that FormatOne can join them again. The length modifier is not kept.
struct SConversion {
    std::wstring strFlags;
    std::wstring strWidth;
    std::wstring strPrecision; // with its point, or empty
    wchar_t wcType = 0;
};

// Reads "flags width .precision length type" after the '%'; '*' takes an integer argument.
bool ReadConversion(std::wstring_view f, std::size_t& i, std::span<const SVyrFormatArg> args, std::size_t& next,
                    SConversion& conv)
{
    // Stars draw from the same counter as the values, and before them: "%*d" with 5 and 42 takes 5
    // as width and leaves 42 to be printed.
    auto takeStar = [&](std::wstring& into) {
        if (next >= args.size())
            return false;
        const SVyrFormatArg& a = args[next++];
        // A negative width keeps its minus sign, which the rebuilt conversion reads as the
        // left-align flag: -8 gives "%-8lld".
        if (a.eKind == SVyrFormatArg::INTEGER && a.llValue >= -4096 && a.llValue <= 4096)
            into = std::to_wstring(a.llValue);
        else if (a.eKind == SVyrFormatArg::UNSIGNED && a.ullValue <= 4096)
            into = std::to_wstring(a.ullValue);
        else
            return false;
        return true;
    };
    while (i < f.size() && IsFlag(f[i]))
        conv.strFlags.push_back(f[i++]);
    if (i < f.size() && f[i] == L'*') {
        ++i;
        if (!takeStar(conv.strWidth))
            return false;
    } else
        while (i < f.size() && std::iswdigit(f[i]))
            conv.strWidth.push_back(f[i++]);
    if (i < f.size() && f[i] == L'.') {
        // The point is stored even without digits, since printf reads a bare point as precision
        // zero.
        conv.strPrecision = L".";
        ++i;
        if (i < f.size() && f[i] == L'*') {
            ++i;
            std::wstring p;
            // printf would ignore a negative precision; here it refuses the conversion. p[0]
            // exists because a successful takeStar always writes a number.
            if (!takeStar(p) || p[0] == L'-')
                return false;
            conv.strPrecision += p;
        } else
            while (i < f.size() && std::iswdigit(f[i]))
                conv.strPrecision.push_back(f[i++]);
    }
    // Width and precision are kept small so one conversion cannot blow up the text.
    if (conv.strWidth.size() > 4 || conv.strPrecision.size() > 5)
        return false;
    // Length modifiers are skipped, so "%hd", "%ld" and "%I64d" all print the full stored value.
    // The digits here cannot be a width, which was read earlier.
    while (i < f.size() &&
           (f[i] == L'h' || f[i] == L'l' || f[i] == L'L' || f[i] == L'q' || f[i] == L'j' || f[i] == L'z' ||
            f[i] == L't' || f[i] == L'I' || f[i] == L'6' || f[i] == L'4' || f[i] == L'3' || f[i] == L'2'))
        ++i;
    // A text that ends inside a conversion, such as "50%", is refused.
    if (i >= f.size())
        return false;
    conv.wcType = f[i++];
    return true;
}

bool FormatOne(const SConversion& conv, const SVyrFormatArg& arg, const SVyrFormatOptions& options, std::wstring& out)
{
    std::wstring spec = L"%" + conv.strFlags + conv.strWidth + conv.strPrecision;
    wchar_t buffer[2048];
    // Stays negative when the type does not fit the argument, and swprintf also returns a negative
    // number when the result overflows the buffer. Both end as a refusal below.
    int n = -1;
    switch (conv.wcType) {
    case L'd':
    case L'i':
        // An UNSIGNED argument is printed with llu even under %d, so a large value does not turn
        // negative.
        if (arg.eKind == SVyrFormatArg::INTEGER)
            n = std::swprintf(buffer, 2048, (spec + L"lld").c_str(), arg.llValue);
        else if (arg.eKind == SVyrFormatArg::UNSIGNED)
            n = std::swprintf(buffer, 2048, (spec + L"llu").c_str(), arg.ullValue);
        break;
    case L'u':
    case L'o':
    case L'x':
    case L'X': {
        if (arg.eKind != SVyrFormatArg::INTEGER && arg.eKind != SVyrFormatArg::UNSIGNED)
            break;
        // A signed value is narrowed to 32 bits first, so -1 under %x prints ffffffff and not
        // sixteen digits.
        const unsigned long long v = arg.eKind == SVyrFormatArg::UNSIGNED
                                         ? arg.ullValue
                                         : static_cast<unsigned long long>(static_cast<unsigned int>(arg.llValue));
        spec += L"ll";
        spec.push_back(conv.wcType);
        n = std::swprintf(buffer, 2048, spec.c_str(), v);
        break;
    }
    case L'c':
        if (arg.eKind == SVyrFormatArg::INTEGER || arg.eKind == SVyrFormatArg::UNSIGNED) {
            const wchar_t c = static_cast<wchar_t>(arg.eKind == SVyrFormatArg::INTEGER ? arg.llValue : arg.ullValue);
            if (c == 0)
                break;
            n = std::swprintf(buffer, 2048, (spec + L"lc").c_str(), c);
        }
        break;
    case L's':
    case L'S':
        if (arg.eKind == SVyrFormatArg::TEXT) {
            const std::wstring text = options.bEscapeMarkup ? VyrEscapeMarkup(arg.strText) : arg.strText;
            // A bare %s is appended directly, so its length is not bound by the buffer. With
            // flags, width or precision it goes through swprintf and must fit.
            if (conv.strWidth.empty() && conv.strPrecision.empty() && conv.strFlags.empty()) {
                out += text;
                return true;
            }
            n = std::swprintf(buffer, 2048, (spec + L"ls").c_str(), text.c_str());
        }
        break;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        // Nothing is converted between integers and reals: %f with an INTEGER is refused, as is %d
        // with a REAL.
        if (arg.eKind == SVyrFormatArg::REAL) {
            spec.push_back(conv.wcType);
            n = std::swprintf(buffer, 2048, spec.c_str(), arg.dValue);
        }
        break;
    default: // %n, %p and anything unknown
        break;
    }
    if (n < 0)
        return false;
    out.append(buffer, static_cast<std::size_t>(n));
    return true;
}

} // namespace

bool VyrFormatText(std::wstring_view format, std::span<const SVyrFormatArg> args, std::wstring& out,
                   const SVyrFormatOptions& options)
{
    // Built apart from out, so a failure halfway leaves no partial text there.
    std::wstring result;
    std::size_t next = 0;
    bool ok = true;
    for (std::size_t i = 0; i < format.size() && ok;) {
        const wchar_t c = format[i++];
        if (c != L'%') {
            result.push_back(c);
            continue;
        }
        // "%%" takes no argument and is handled before any conversion is read.
        if (i < format.size() && format[i] == L'%') {
            result.push_back(L'%');
            ++i;
            continue;
        }
        SConversion conv;
        // The order matters: ReadConversion may use up arguments for stars, so next is compared
        // with the size only afterwards. Surplus arguments are ignored.
        ok = ReadConversion(format, i, args, next, conv) && next < args.size() &&
             FormatOne(conv, args[next++], options, result);
    }
    out = ok ? std::move(result) : std::wstring(format);
    // The limit applies to the formatted and the unformatted text alike. A cut does not change the
    // return value.
    if (out.size() > options.uiMaxLength)
        out.resize(options.uiMaxLength);
    return ok;
}
