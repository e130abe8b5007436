// A channel's resampling data source over its decoder (see the header).
#include "port/audio/FmodChannelSource.h"

#include <algorithm>

namespace fmodshim {

namespace {

// Presents a decoder's f32 frames to miniaudio as a data source running at the output rate. Init
// reads the decoder's format, sets up the resampler and installs the callback table; after that a
// pull enters at OnRead and goes on to Read, which fills the input buffer with file frames and
// lets Resample turn them into output frames. Seeking, cursor, length and looping are passed to
// the decoder. SetPitch only stores an atomic value, and Read alone turns it into a resampler
// ratio. Read relies on a successful Init.
FmodChannelSource& SourceOf(ma_data_source* source)
{
    return *reinterpret_cast<FmodChannelSource*>(source);
}

// One run of the linear resampler without its low-pass stage, with the
// resampler's arithmetic kept exactly so that the frames match it bit for bit.
template <std::uint32_t C>
void ResampleBlock(ma_linear_resampler& r, const float* in, ma_uint64& inCount, float* out, ma_uint64& outCount)
{
    std::uint32_t timeInt = r.inTimeInt;
    std::uint32_t timeFrac = r.inTimeFrac;
    const std::uint32_t advanceInt = r.inAdvanceInt;
    const std::uint32_t advanceFrac = r.inAdvanceFrac;
    const std::uint32_t rateOut = r.config.sampleRateOut;
    const float rateOutF = float(rateOut);
    float x0[C];
    float x1[C];
    for (std::uint32_t c = 0; c < C; ++c) {
        // The two frames being interpolated between are part of the resampler's state: they come
        // in here and go back at the end, so a stream split over several calls has no seam.
        x0[c] = r.x0.f32[c];
        x1[c] = r.x1.f32[c];
    }
    const ma_uint64 inAvailable = inCount;
    const ma_uint64 outWanted = outCount;
    ma_uint64 used = 0;
    ma_uint64 made = 0;
    while (made < outWanted) {
        // timeInt counts the input frames still to be taken before the next output frame can be
        // made.
        while (timeInt > 0 && used < inAvailable) {
            for (std::uint32_t c = 0; c < C; ++c) {
                x0[c] = x1[c];
                x1[c] = in[used * C + c];
            }
            ++used;
            --timeInt;
        }
        // The input ran out in mid-advance. The rest of timeInt is stored below, so the next call
        // goes on taking frames where this one stopped.
        if (timeInt > 0)
            break;
        const float a = float(timeFrac) / rateOutF;
        for (std::uint32_t c = 0; c < C; ++c) {
            const float step = (x1[c] - x0[c]) * a;
            out[made * C + c] = x0[c] + step;
        }
        ++made;
        // With advanceInt 1, advanceFrac 1 and rateOut 2, the first output frame leaves timeFrac
        // at 1 and the second wraps it to 0 with one extra step, so two output frames use up three
        // input frames.
        timeInt += advanceInt;
        timeFrac += advanceFrac;
        if (timeFrac >= rateOut) {
            timeFrac -= rateOut;
            ++timeInt;
        }
    }
    for (std::uint32_t c = 0; c < C; ++c) {
        r.x0.f32[c] = x0[c];
        r.x1.f32[c] = x1[c];
    }
    r.inTimeInt = timeInt;
    r.inTimeFrac = timeFrac;
    // Both counts are in-out: offered and wanted on entry, used and made on return.
    inCount = used;
    outCount = made;
}

void Resample(ma_linear_resampler& r, std::uint32_t channels, const float* in, ma_uint64& inCount, float* out,
              ma_uint64& outCount)
{
    // The block loop needs its channel count at compile time, so other layouts take miniaudio's
    // general routine.
    if (channels == 1)
        ResampleBlock<1>(r, in, inCount, out, outCount);
    else if (channels == 2)
        ResampleBlock<2>(r, in, inCount, out, outCount);
    else
        ma_linear_resampler_process_pcm_frames(&r, in, &inCount, out, &outCount);
}

ma_result OnRead(ma_data_source* source, void* out, ma_uint64 frameCount, ma_uint64* framesRead)
{
    ma_uint64 read = 0;
    ma_result result = SourceOf(source).Read(static_cast<float*>(out), frameCount, &read);
    *framesRead = read;
    return result;
}

ma_result OnSeek(ma_data_source* source, ma_uint64 frame)
{
    return ma_data_source_seek_to_pcm_frame(SourceOf(source).decoder, frame);
}

ma_result OnGetDataFormat(ma_data_source* source, ma_format* format, ma_uint32* channels, ma_uint32* sampleRate,
                          ma_channel* channelMap, size_t channelMapCap)
{
    FmodChannelSource& self = SourceOf(source);
    ma_result result =
        ma_data_source_get_data_format(self.decoder, format, channels, nullptr, channelMap, channelMapCap);
    // The decoder is not asked for its rate above, because the frames handed out are already at
    // the output rate.
    if (sampleRate)
        *sampleRate = self.outputRate;
    return result;
}

// Cursor and length stay in the file's frames.
ma_result OnGetCursor(ma_data_source* source, ma_uint64* cursor)
{
    return ma_data_source_get_cursor_in_pcm_frames(SourceOf(source).decoder, cursor);
}

ma_result OnGetLength(ma_data_source* source, ma_uint64* length)
{
    return ma_data_source_get_length_in_pcm_frames(SourceOf(source).decoder, length);
}

// The decoder loops, as it did when the node read it directly.
ma_result OnSetLooping(ma_data_source* source, ma_bool32 looping)
{
    return ma_data_source_set_looping(SourceOf(source).decoder, looping);
}

const ma_data_source_vtable kVtable = {OnRead, OnSeek, OnGetDataFormat, OnGetCursor, OnGetLength, OnSetLooping, 0};

} // namespace

ma_result FmodChannelSource::Init(ma_decoder* source, std::uint32_t rate)
{
    decoder = source;
    ma_format format = ma_format_unknown;
    ma_result result = ma_data_source_get_data_format(decoder, &format, &channels, &fileRate, nullptr, 0);
    if (result != MA_SUCCESS)
        return result;
    // ResampleBlock works on floats only, and the input buffer must hold at least one whole frame,
    // or Read would compute a capacity of 0.
    if (format != ma_format_f32 || channels == 0 || fileRate == 0 || channels > input.size())
        return MA_INVALID_ARGS;
    outputRate = rate;
    ma_linear_resampler_config config = ma_linear_resampler_config_init(ma_format_f32, channels, fileRate, outputRate);
    // Order 0 turns the low-pass stage off, which ResampleBlock depends on because it has none.
    config.lpfOrder = 0;
    result = ma_linear_resampler_init(&config, nullptr, &resampler);
    if (result != MA_SUCCESS)
        return result;
    ma_data_source_config baseConfig = ma_data_source_config_init();
    baseConfig.vtable = &kVtable;
    result = ma_data_source_init(&baseConfig, &base);
    if (result != MA_SUCCESS) {
        // ready is still false, so a later Uninit would return early and leave the resampler
        // allocated.
        ma_linear_resampler_uninit(&resampler, nullptr);
        return result;
    }
    ready = true;
    return MA_SUCCESS;
}

void FmodChannelSource::Uninit()
{
    if (!ready)
        return;
    ma_data_source_uninit(&base);
    ma_linear_resampler_uninit(&resampler, nullptr);
    ready = false;
}

ma_result FmodChannelSource::Read(float* out, ma_uint64 frameCount, ma_uint64* framesRead)
{
    // The rate follows the pitch once per pull, before the input is sized.
    float wanted = pitch.load(std::memory_order_acquire);
    if (wanted != appliedPitch) {
        appliedPitch = wanted;
        // The ratio is input frames per output frame: a 44100 Hz file on a 48000 Hz output gives
        // 0.91875, and pitch 2 makes it 1.8375.
        float basePitch = float(fileRate) / float(outputRate);
        ma_linear_resampler_set_rate_ratio(&resampler, basePitch * appliedPitch);
    }
    // In frames, not floats: 1024 floats hold 512 stereo frames, so a long pull takes several
    // passes.
    const ma_uint64 inputCap = input.size() / channels;
    ma_uint64 made = 0;
    ma_result result = MA_SUCCESS;
    while (made < frameCount) {
        const ma_uint64 remaining = frameCount - made;
        ma_uint64 needed = 0;
        if (ma_linear_resampler_get_required_input_frame_count(&resampler, remaining, &needed) != MA_SUCCESS)
            needed = 0;
        needed = std::min<ma_uint64>(needed, inputCap);
        ma_uint64 got = 0;
        // No input is needed when the frames held in the resampler suffice for the rest of the
        // request.
        if (needed > 0) {
            result = ma_data_source_read_pcm_frames(decoder, input.data(), needed, &got);
        }
        ma_uint64 inCount = got;
        ma_uint64 outCount = remaining;
        Resample(resampler, channels, input.data(), inCount, out + made * channels, outCount);
        made += outCount;
        // Frames that arrived together with an end or error have been resampled by now. The test
        // for 0 stops the loop when a pass makes no progress.
        if (result != MA_SUCCESS || outCount == 0)
            break;
    }
    *framesRead = made;
    return result;
}

} // namespace fmodshim
