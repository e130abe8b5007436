// SHA-256 block function on the x86 SHA extensions (SHA-NI), with the CPU
// check that decides whether it may run.
#include "shared/crypto/Sha256.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>

namespace vyr::sha256_detail {

// Compresses SHA-256 blocks with the x86 SHA instructions, or hands them to BlocksPortable when
// built for another processor. CpuHasSha must have returned true before BlocksNi runs on x86,
// since the target attribute lets the compiler emit these instructions whatever the CPU supports.
// Both builds define the same two functions, so the code that chooses between them needs no
// platform test.
bool CpuHasSha()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9);
    const bool sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    const bool sha = b & (1u << 29);
    return ssse3 && sse41 && sha;
}

__attribute__((target("sha,sse4.1,ssse3"))) void BlocksNi(uint32_t estado[8], const uint8_t* p, size_t n)
{
    // Reverses the bytes within each 32-bit lane, as message words are big-endian and the loads
    // are little-endian.
    const __m128i orden = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&estado[0]));
    __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&estado[4]));
    // The round instruction wants the state as ABEF and CDGH, not in the array's order a to d and
    // e to h.
    tmp = _mm_shuffle_epi32(tmp, 0xB1);
    s1 = _mm_shuffle_epi32(s1, 0x1B);
    __m128i s0 = _mm_alignr_epi8(tmp, s1, 8);
    s1 = _mm_blend_epi16(s1, tmp, 0xF0);

    for (; n > 0; --n, p += 64) {
        const __m128i abefPrevious = s0;
        const __m128i cdghPrevious = s1;
        __m128i w[4];
        for (int i = 0; i < 4; ++i)
            w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)), orden);
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            if (g >= 4) {
                const __m128i a = w[g & 3];
                const __m128i b = w[(g + 1) & 3];
                const __m128i c = w[(g + 2) & 3];
                const __m128i d = w[(g + 3) & 3];
                // Replaces the oldest four words by the next four, so w is a ring of 16. At g = 4,
                // w[0] turns from words 0-3 into words 16-19.
                w[g & 3] = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(a, b), _mm_alignr_epi8(d, c, 4)), d);
            }
            __m128i m = _mm_add_epi32(w[g & 3], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRounds[4 * g])));
            // Two rounds per instruction: the result is the new ABEF, while the old ABEF serves as
            // the new CDGH. The second call swaps the roles back, after the shuffle brings the
            // upper two words of m down.
            s1 = _mm_sha256rnds2_epu32(s1, s0, m);
            m = _mm_shuffle_epi32(m, 0x0E);
            s0 = _mm_sha256rnds2_epu32(s0, s1, m);
        }
        s0 = _mm_add_epi32(s0, abefPrevious);
        s1 = _mm_add_epi32(s1, cdghPrevious);
    }

    // Undoes the reordering, so estado again holds a to h in order.
    tmp = _mm_shuffle_epi32(s0, 0x1B);
    s1 = _mm_shuffle_epi32(s1, 0xB1);
    s0 = _mm_blend_epi16(tmp, s1, 0xF0);
    s1 = _mm_alignr_epi8(s1, tmp, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&estado[0]), s0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&estado[4]), s1);
}

} // namespace vyr::sha256_detail

#else

namespace vyr::sha256_detail {
bool CpuHasSha()
{
    return false;
}
void BlocksNi(uint32_t estado[8], const uint8_t* p, size_t n)
{
    BlocksPortable(estado, p, n);
}
} // namespace vyr::sha256_detail

#endif
