// The overlay placement rule.
#include "core/RsCharsetPrint.h"

#include <cstring>

// Works out the pixel position of an overlay line and prints it through callbacks held in one
// static record. RsCharsetPrint asks the measure callback for the screen and cell sizes, passes
// them with the text length to RsCharsetPrintPlace and hands the position to the print callback.
void RsCharsetPrintPlace(std::uint32_t W, std::uint32_t H, std::uint32_t cw, std::uint32_t ch, std::uint32_t n,
                         int column, int line, RsPrintPos pos, std::int32_t* x, std::int32_t* y)
{
    const std::uint32_t p = static_cast<std::uint32_t>(pos);
    std::uint32_t px = static_cast<std::uint32_t>(column) * cw;
    if (p & rsPRINTPOSLEFT)
        px += cw;
    else if (p & rsPRINTPOSRIGHT)
        px += W - cw * (n + 1);
    std::uint32_t py;
    if (p & rsPRINTPOSTOP)
        py = ch;
    else if (p & rsPRINTPOSBOTTOM)
        py = H - 2 * ch;
    else
        py = (p == 0 || p == 1 || p == 2) ? (H - ch) / 2 : 0;
    if (p == 0 || p == 4 || p == 8)
        px += (W - cw * n) / 2;
    // A negative line wraps in unsigned arithmetic, and the cast back to signed yields the
    // position further up.
    py += ch * static_cast<std::uint32_t>(line);
    *x = static_cast<std::int32_t>(px);
    *y = static_cast<std::int32_t>(py);
}

namespace rscharsetprint_detail {
RsCharsetPrinter& printer()
{
    static RsCharsetPrinter p{};
    return p;
}
} // namespace rscharsetprint_detail

void RsCharsetSetPrinter(const RsCharsetPrinter* printer)
{
    // The record is copied, so the caller's may go away; null clears both callbacks and turns
    // printing off.
    rscharsetprint_detail::printer() = printer ? *printer : RsCharsetPrinter{};
}

void RsCharsetPrint(RwRaster* charset, const char* text, int column, int line, RsPrintPos pos)
{
    const RsCharsetPrinter& p = rscharsetprint_detail::printer();
    if (!charset || !text || !p.measure || !p.print)
        return;
    std::uint32_t W = 0, H = 0, cw = 0, ch = 0;
    if (!p.measure(charset, &W, &H, &cw, &ch))
        return;
    std::int32_t x = 0, y = 0;
    RsCharsetPrintPlace(W, H, cw, ch, static_cast<std::uint32_t>(std::strlen(text)), column, line, pos, &x, &y);
    p.print(charset, text, x, y);
}
