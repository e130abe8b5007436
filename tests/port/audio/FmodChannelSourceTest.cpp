// A channel's source gives the frames, the file cursor and the end that the
// sound node's own resampler gives for the same decoder, pitches and pulls.
#include "port/audio/FmodChannelSource.h"
#include "tools/audio/WaveWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr ma_uint32 kOutputRate = 48000;

// One file shape with its schedule of pulls. The two lists are cycled separately, so five pitches
// and three pull sizes make fifteen different pairs before the pattern repeats.
struct Case {
    const char* name;
    std::uint32_t fileRate;
    std::uint16_t channels;
    std::uint32_t frames;
    bool looping;
    std::vector<float> pitches; // one per pull, cycled
    std::vector<ma_uint64> pulls;
};

// The sound node's path: pitch taken once per pull, input sized by the
// resampler, at most a stack buffer of f32 frames per read.
class NodeReference
{
public:
    // The decoder is borrowed: it has to outlive this object and is closed by the caller.
    NodeReference(ma_decoder* decoder, std::uint32_t fileRate, std::uint32_t channels)
        : decoder_(decoder), fileRate_(fileRate), channels_(channels)
    {
        ma_linear_resampler_config config =
            ma_linear_resampler_config_init(ma_format_f32, channels, fileRate, kOutputRate);
        // Order 0 leaves out the low-pass filter, so the expected samples come from linear
        // interpolation alone.
        config.lpfOrder = 0;
        EXPECT_EQ(ma_linear_resampler_init(&config, nullptr, &resampler_), MA_SUCCESS);
    }
    ~NodeReference() { ma_linear_resampler_uninit(&resampler_, nullptr); }

    // Returns the frames made, which is less than asked only when the decoder stops answering
    // success. The end flag is only ever raised here, so the caller must clear it before each
    // pull.
    ma_uint64 Pull(float pitch, float* out, ma_uint64 frameCount, bool& atEnd)
    {
        if (pitch != pitch_) {
            pitch_ = pitch;
            // The ratio is input frames per output frame: a 44100 Hz file at pitch 1.7 gives
            // 0.91875 * 1.7, about 1.562. Pitch 1 needs no call at the start, as the initial rates
            // already set that ratio.
            ma_linear_resampler_set_rate_ratio(&resampler_, float(fileRate_) / float(kOutputRate) * pitch_);
        }
        // The size counts floats, not frames: one read brings at most 1024 mono, 512 stereo or 170
        // six-channel frames, and the loop goes round for the rest.
        std::vector<float> temp(1024);
        ma_uint64 made = 0;
        while (made < frameCount) {
            ma_uint64 needed = 0;
            ma_linear_resampler_get_required_input_frame_count(&resampler_, frameCount - made, &needed);
            needed = std::min<ma_uint64>(needed, temp.size() / channels_);
            ma_uint64 got = 0;
            ma_result result = ma_data_source_read_pcm_frames(decoder_, temp.data(), needed, &got);
            if (result == MA_AT_END)
                atEnd = true;
            // Both counts go in as what is available and come back as what was consumed and
            // produced.
            ma_uint64 in = got;
            ma_uint64 outCount = frameCount - made;
            ma_linear_resampler_process_pcm_frames(&resampler_, temp.data(), &in, out + made * channels_, &outCount);
            made += outCount;
            // Checked only after resampling, because the read that meets the end may still have
            // delivered frames.
            if (result != MA_SUCCESS)
                break;
        }
        return made;
    }

private:
    ma_decoder* decoder_;
    std::uint32_t fileRate_;
    std::uint32_t channels_;
    float pitch_ = 1.0f;
    ma_linear_resampler resampler_{};
};

class ChannelSourceMatchesNode : public testing::TestWithParam<Case>
{};

TEST_P(ChannelSourceMatchesNode, SameFramesCursorAndEnd)
{
    const Case& c = GetParam();
    vyrtools::WaveSpec spec;
    spec.sampleRate = c.fileRate;
    spec.channels = c.channels;
    spec.frames = c.frames;
    spec.frequency = 997;
    std::vector<std::uint8_t> wave = vyrtools::MakeWave(spec);

    // Zero channels and zero rate keep the file's own values, so the decoders do not convert the
    // rate themselves and hide a difference.
    ma_decoder_config config = ma_decoder_config_init(ma_format_f32, 0, 0);
    config.encodingFormat = ma_encoding_format_wav;
    ma_decoder mine;
    ma_decoder theirs;
    // Each side has its own decoder and so its own cursor. Both read the wave bytes in place, so
    // the vector has to stay alive and unchanged until they are closed.
    ASSERT_EQ(ma_decoder_init_memory(wave.data(), wave.size(), &config, &mine), MA_SUCCESS);
    ASSERT_EQ(ma_decoder_init_memory(wave.data(), wave.size(), &config, &theirs), MA_SUCCESS);
    ma_data_source_set_looping(&theirs, c.looping);

    auto source = std::make_unique<fmodshim::FmodChannelSource>();
    ASSERT_EQ(source->Init(&mine, kOutputRate), MA_SUCCESS);
    ma_data_source_set_looping(&source->base, c.looping);
    {
        // The inner scope ends the reference before its decoder is closed below.
        NodeReference reference(&theirs, c.fileRate, c.channels);
        bool sawEnd = false;
        // A looping case never ends, so the count bounds it. The plain mono case needs about 21769
        // output frames, which is 46 pulls of 480, and so still reaches its end.
        for (std::size_t pull = 0; pull < 60 && !sawEnd; ++pull) {
            float pitch = c.pitches[pull % c.pitches.size()];
            ma_uint64 count = c.pulls[pull % c.pulls.size()];
            // The filler lies outside the sample range, so a frame left unwritten on one side only
            // shows up in the comparison.
            std::vector<float> expected(count * c.channels, -9.0f);
            std::vector<float> actual(count * c.channels, -9.0f);
            bool theirEnd = false;
            ma_uint64 theirMade = reference.Pull(pitch, expected.data(), count, theirEnd);

            source->SetPitch(pitch);
            ma_uint64 myMade = 0;
            ma_result result = MA_SUCCESS;
            // The node keeps pulling a short source until it reports the end.
            while (myMade < count) {
                ma_uint64 got = 0;
                result = ma_data_source_read_pcm_frames(&source->base, actual.data() + myMade * c.channels,
                                                        count - myMade, &got);
                myMade += got;
                if (result != MA_SUCCESS)
                    break;
            }
            ASSERT_EQ(myMade, theirMade) << "pull " << pull;
            // Exact float equality is meant: the same arithmetic in the same order must give the
            // same bits.
            ASSERT_EQ(actual, expected) << "pull " << pull;
            ma_uint64 myCursor = 0;
            ma_uint64 theirCursor = 0;
            ma_data_source_get_cursor_in_pcm_frames(&source->base, &myCursor);
            ma_data_source_get_cursor_in_pcm_frames(&theirs, &theirCursor);
            ASSERT_EQ(myCursor, theirCursor) << "pull " << pull;
            ASSERT_EQ(result == MA_AT_END, theirEnd) << "pull " << pull;
            sawEnd = theirEnd;
        }
        // A looping case must have gone through all its pulls without an end, and a plain one must
        // have met it.
        EXPECT_EQ(sawEnd, !c.looping);
    }
    ma_format format;
    ma_uint32 channels = 0;
    ma_uint32 rate = 0;
    ASSERT_EQ(ma_data_source_get_data_format(&source->base, &format, &channels, &rate, nullptr, 0), MA_SUCCESS);
    // The source reports the output rate and not the file's, since its frames are already
    // resampled.
    EXPECT_EQ(rate, kOutputRate);
    EXPECT_EQ(channels, c.channels);
    // The source goes before the decoder it reads from.
    source->Uninit();
    ma_decoder_uninit(&mine);
    ma_decoder_uninit(&theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChannelSourceMatchesNode,
    testing::Values(Case{"mono44Plain", 44100, 1, 20000, false, {1.0f}, {480}},
                    Case{"mono44Pitched", 44100, 1, 30000, false, {1.0f, 1.7f, 0.45f, 2.6f, 0.999f}, {480, 7, 1500}},
                    Case{"stereo48Looping", 48000, 2, 5000, true, {1.0f, 1.25f, 0.8f}, {480, 4096, 33}},
                    Case{"stereo22Up", 22050, 2, 9000, false, {1.0f, 0.5f, 3.1f}, {1024, 480}},
                    Case{"mono96Down", 96000, 1, 40000, true, {1.0f, 0.7f, 1.3f}, {480, 2000}},
                    Case{"six11", 11025, 6, 3000, false, {1.0f, 1.9f}, {480, 100}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
