/*
 * BlendPixels walks a block row by row and gives each blended row to the widest loop that the
 * build and the processor allow: eight pixels with AVX2, four with SSE2, then one at a time for
 * what is left. The loops compute the same sum with the same rounding, so where a row is split, or
 * which processor runs it, does not change the pixels. Groups that are wholly invisible or wholly
 * opaque skip the arithmetic. The helpers share no state apart from one remembered processor
 * check.
 */
#include "engine/render/PixelBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace engine {

namespace {

constexpr uint32_t kAlpha = 0xff000000u;

// x / 255 rounded, for x up to 255 · 255; exact for multiples of 255.
inline uint32_t Div255(uint32_t x) {
    // With x at most 65025 the largest sum is 65153 + 254 = 65407, so the same steps fit the
    // unsigned 16-bit lanes of the vector versions. Example: 128 · 255 = 32640 becomes 32768, and
    // (32768 + 128) >> 8 is 128.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel of s over d, s's alpha already scaled: c = (s·a + d·(255 − a)) / 255 per channel,
// the source's own alpha channel counting as 255.
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t a) {
    const uint32_t ia = 255 - a;
    // Alpha is worked out apart from the colours because the source counts as 255 here. With a =
    // 128, an opaque destination stays at 255 and an empty one ends at 128.
    uint32_t out = Div255(255 * a + (d >> 24) * ia) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= Div255(((s >> shift) & 255) * a + ((d >> shift) & 255) * ia) << shift;
    return out;
}

// The alpha a pixel blends with: its own, or 255 when the top byte carries none, scaled by the
// alpha mod. An own alpha of 128 under a mod of 128 gives 16384 / 255, rounded to 64.
inline uint32_t ScaledAlpha(uint32_t s, bool srcAlpha, uint32_t alphaMod) {
    const uint32_t a = srcAlpha ? s >> 24 : 255;
    return alphaMod == 255 ? a : Div255(a * alphaMod);
}

// Covers from up to but not including to, so it can do a whole row or the tail the vector loops
// leave. Alpha 0 leaves dst untouched; alpha 255 stores the source with its top byte forced to
// 255, since that byte may hold anything when srcAlpha is false.
void BlendRowScalar(const uint32_t* src, bool srcAlpha, uint32_t* dst, int from, int to, uint32_t alphaMod) {
    for (int x = from; x < to; ++x) {
        const uint32_t s = src[x];
        const uint32_t a = ScaledAlpha(s, srcAlpha, alphaMod);
        if (a == 0) continue;
        dst[x] = a == 255 ? s | kAlpha : Over(s, dst[x], a);
    }
}

#if defined(__SSE2__)

// Two pixels unpacked to 16-bit channels: the same sum as Over, eight channels at once.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// A pixel fills four 16-bit lanes with its alpha in the highest. The shuffles copy that lane over
// the other three, so each channel is multiplied by its own pixel's alpha, and 255 in the source's
// alpha lane lets the colour formula give the right alpha as well.
inline __m128i OverPair(__m128i s, __m128i d, __m128i alphaMod, bool modded) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    if (modded) a = Div255x8(_mm_mullo_epi16(a, alphaMod));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i source = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), alphaLanes);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(source, a), _mm_mullo_epi16(d, ia)));
}

// Starts at x so the eight-pixel version can hand over its remainder. For w = 15 that version does
// 8 pixels, this loop 4 and the scalar one 3.
void BlendRow(const uint32_t* src, bool srcAlpha, uint32_t* dst, int w, uint32_t alphaMod, int x = 0) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i mod = _mm_set1_epi16(static_cast<short>(alphaMod));
    const bool modded = alphaMod != 255;
    for (; x + 4 <= w; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (srcAlpha) {
            const __m128i a = _mm_and_si128(s, alpha);
            // Sixteen set bits mean that all four alphas are 0, so dst stays as it is.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
            // Not under an alpha mod, which makes even opaque pixels see-through.
            if (!modded && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
                continue;
            }
        } else {
            // OverPair takes alpha from the top byte, which means nothing in this format until it
            // is set to 255.
            s = _mm_or_si128(s, alpha);
            if (!modded) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i low = OverPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, modded);
        const __m128i high = OverPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, modded);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(low, high));
    }
    BlendRowScalar(src, srcAlpha, dst, x, w, alphaMod);
}

// A row of opaque pixels whose top byte means nothing, copied opaque.
void CopyOpaqueRow(const uint32_t* src, uint32_t* dst, int w) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(s, alpha));
    }
    for (; x < w; ++x) dst[x] = src[x] | kAlpha;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define HEXFEAST_BLEND_AVX2 1

// The same eight pixels at a time, on processors that have AVX2. Unpacking and packing work
// within each half, so the pixels come back in their order.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i OverPairs(__m256i s, __m256i d, __m256i alphaMod,
                                                         bool modded) {
    const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    if (modded) a = Div255x16(_mm256_mullo_epi16(a, alphaMod));
    const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i source = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, s), alphaLanes);
    return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(source, a), _mm256_mullo_epi16(d, ia)));
}

__attribute__((target("avx2"))) void BlendRowAvx2(const uint32_t* src, bool srcAlpha, uint32_t* dst, int w,
                                                  uint32_t alphaMod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    const __m256i mod = _mm256_set1_epi16(static_cast<short>(alphaMod));
    const bool modded = alphaMod != 255;
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        if (srcAlpha) {
            const __m256i a = _mm256_and_si256(s, alpha);
            // Thirty-two set bits read as the int -1, the counterpart of 0xffff above.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
            if (!modded && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
                continue;
            }
        } else {
            s = _mm256_or_si256(s, alpha);
            if (!modded) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
                continue;
            }
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
        const __m256i low =
            OverPairs(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, modded);
        const __m256i high =
            OverPairs(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, modded);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(low, high));
    }
    BlendRow(src, srcAlpha, dst, w, alphaMod, x);
}

// BlendRowAvx2 may run only when this is true, since its instructions fault on a processor without
// AVX2. The check is made once and kept.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

#else

void BlendRow(const uint32_t* src, bool srcAlpha, uint32_t* dst, int w, uint32_t alphaMod) {
    BlendRowScalar(src, srcAlpha, dst, 0, w, alphaMod);
}

void CopyOpaqueRow(const uint32_t* src, uint32_t* dst, int w) {
    for (int x = 0; x < w; ++x) dst[x] = src[x] | kAlpha;
}

#endif

}  // namespace

void BlendPixels(const uint32_t* src, int srcPitch, bool srcAlpha, uint32_t* dst, int dstPitch, int w, int h,
                 PixelOp op, uint8_t alphaMod) {
    // Besides skipping empty blocks, this keeps a negative w from turning into a huge size in the
    // memcpy below.
    if (w <= 0 || h <= 0) return;
#if defined(HEXFEAST_BLEND_AVX2)
    const bool wide = HasAvx2();
#endif
    // The pitches are added in the loop header, so rows left early by continue still move both
    // pointers on.
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        if (op == PixelOp::Blend) {
            if (alphaMod == 0) continue;
#if defined(HEXFEAST_BLEND_AVX2)
            if (wide) {
                BlendRowAvx2(src, srcAlpha, dst, w, alphaMod);
                continue;
            }
#endif
            BlendRow(src, srcAlpha, dst, w, alphaMod);
        } else if (srcAlpha) {
            // A plain copy takes no notice of alphaMod, and memcpy needs the two rows not to
            // overlap.
            std::memcpy(dst, src, static_cast<size_t>(w) * sizeof(uint32_t));
        } else {
            CopyOpaqueRow(src, dst, w);
        }
    }
}

}  // namespace engine
