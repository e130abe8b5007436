// Position and direction compression; the rounding rules bind (servers decode
// the same bytes).
#include "shared/rules/QelCompress.h"

#include <cmath>

namespace qelcompress_detail {

// Float to i32 as the x86 conversion does it: out of range (or NaN) gives
// INT32_MIN, so no undefined conversion happens here.
std::int32_t toInt32(float value)
{
    // The test is written as a negation so that NaN, which fails every comparison, also takes this
    // branch.
    if (!(value > -2147483648.5f && value < 2147483648.0f))
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

void compressAxis(_compressedLocationAxis& axis, float coordinate)
{
    // The conversion drops the fraction towards zero. For -1000.5, v is -100050 and m is 100050 =
    // 1 * 65536 + 34514, so wLow is 34514 and byHigh is 1 with the sign bit, 0x81.
    const std::int32_t v = toInt32(coordinate * 100.0f);
    // Negating in unsigned arithmetic stays defined even for INT32_MIN, which has no positive
    // int32 counterpart.
    const std::uint32_t m = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    axis.wLow = static_cast<std::uint16_t>(m % 65536u);
    std::uint8_t high = static_cast<std::uint8_t>((m / 65536u) % 256u);
    if (v < 0)
        high |= 0x80;
    axis.byHigh = high;
}

float decompressAxis(const _compressedLocationAxis& axis)
{
    // The magnitude has 23 bits, at most 8388607, which a float holds exactly; only the division
    // by 100 rounds. The largest coordinate is thus 83886.07 either way.
    const std::uint32_t h = axis.byHigh;
    const std::uint32_t w = axis.wLow;
    float value;
    if ((h & 0x80) == 0)
        value = static_cast<float>(h * 65536u + w);
    else
        value = -static_cast<float>((h & 127u) * 65536u + w);
    return value / 100.0f;
}

std::int16_t compressComponent(float component)
{
    // Rounds down, not towards zero as positions do: a component of -0.00005 scales to -0.5 and
    // becomes -1.
    const float scaled = std::floor(component * 10000.0f);
    // Keeps the low 16 bits, so values wrap instead of clamping outside -3.2768 to 3.2767.
    // Components of a unit vector stay within -10000 to 10000.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(toInt32(scaled) & 0xFFFF));
}

} // namespace qelcompress_detail

void QelLocationCompress(_compressedLocation* out, float x, float y, float z)
{
    qelcompress_detail::compressAxis(out->x, x);
    qelcompress_detail::compressAxis(out->y, y);
    qelcompress_detail::compressAxis(out->z, z);
}

void QelLocationDecompress(const _compressedLocation* in, float* x, float* y, float* z)
{
    *x = qelcompress_detail::decompressAxis(in->x);
    *y = qelcompress_detail::decompressAxis(in->y);
    *z = qelcompress_detail::decompressAxis(in->z);
}

void QelDirectionCompress(_compressedDirection* out, float x, float y, float z)
{
    out->x = qelcompress_detail::compressComponent(x);
    out->y = qelcompress_detail::compressComponent(y);
    out->z = qelcompress_detail::compressComponent(z);
}

void QelDirectionDecompress(_compressedDirection* in, float* x, float* y, float* z)
{
    *x = static_cast<float>(in->x) / 10000.0f;
    *y = static_cast<float>(in->y) / 10000.0f;
    *z = static_cast<float>(in->z) / 10000.0f;
}
