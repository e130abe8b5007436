// The system's output set-up, per-frame pump, sound creation, channel start
// and retirement, and the 3-D computation that feeds miniaudio plain gains.
#include "port/audio/FmodSysImpl.h"

#include "port/audio/FmodSoundData.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace fmodshim {

namespace {

// Runs one system on a miniaudio engine, which mixes either for a real device or for a silent
// output that Update pumps by the clock. Init opens the output and makes the master group, Crear
// checks and stores a sound's bytes, and Play builds decoder, source and node on them and enters
// the channel in live. calc3D works out gain and pan, and aplicar sends a channel's combined state
// to its node. Channels leave live through kill, which keeps the ended object in retired for a
// time so that its handle still resolves.
constexpr std::uint32_t kSilentChannels = 2;
constexpr std::uint32_t kSilentSampleRate = 48000;
constexpr std::uint64_t kPumpBlockFrames = 4096;
constexpr unsigned int kRefusedModes = FMOD_OPENUSER | FMOD_OPENRAW | FMOD_NONBLOCKING;

// ALSA's library writes each failed probe of a missing card to standard error itself, some 35 lines before
// the one line below says the output is silent: its reports are kept quiet while miniaudio probes, the
// library staying loaded for miniaudio to find.
extern "C" void QuietAlsaReport(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa()
{
    // The static initialiser runs once per process, however many systems are opened. A missing
    // library or symbol only means that the reports stay on.
    static const bool quieted = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa == nullptr)
            return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set != nullptr && set(&QuietAlsaReport) == 0;
    }();
    (void)quieted;
}

double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ma_decoder_config DecoderConfig(int format)
{
    // The zeros keep the file's own channel count and rate; f32 is fixed because
    // FmodChannelSource::Init refuses other formats.
    ma_decoder_config config = ma_decoder_config_init(ma_format_f32, 0, 0);
    config.encodingFormat = (format == int(SoundFormat::Wave)) ? ma_encoding_format_wav : ma_encoding_format_vorbis;
    return config;
}

FMOD_VECTOR Minus(const FMOD_VECTOR& a, const FMOD_VECTOR& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
float Dot(const FMOD_VECTOR& a, const FMOD_VECTOR& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Length(const FMOD_VECTOR& a)
{
    return std::sqrt(Dot(a, a));
}

} // namespace

unsigned int NormalisedMode(unsigned int mode)
{
    if (!(mode & (FMOD_LOOP_OFF | FMOD_LOOP_NORMAL | FMOD_LOOP_BIDI)))
        mode |= FMOD_LOOP_OFF;
    if (!(mode & (FMOD_2D | FMOD_3D)))
        mode |= FMOD_2D;
    return mode;
}

SysImpl::SysImpl()
{
    // The handle exists before Init, so a call on a system not yet initialised can be told from
    // one on a stale handle.
    handle = FmodHandleTable::Instance().Add(this, HandleKind::System);
}

SysImpl::~SysImpl()
{
    FmodHandleTable::Instance().Remove(handle);
}

SysImpl* SysImpl::From(const FMOD::System* system)
{
    // The cast holds because Find answers only for an entry added under the same kind; the lookups
    // below rest on the same rule.
    return static_cast<SysImpl*>(FmodHandleTable::Instance().Find(HandleValue(system), HandleKind::System));
}

SoundImpl* SoundFrom(const FMOD::Sound* sound)
{
    return static_cast<SoundImpl*>(FmodHandleTable::Instance().Find(HandleValue(sound), HandleKind::Sound));
}

ChanImpl* ChannelFrom(const FMOD::ChannelControl* control)
{
    // A group's handle gives null here and a channel's gives null in GroupFrom, so a
    // ChannelControl can be tried as either.
    return static_cast<ChanImpl*>(FmodHandleTable::Instance().Find(HandleValue(control), HandleKind::Channel));
}

GroupImpl* GroupFrom(const FMOD::ChannelControl* control)
{
    return static_cast<GroupImpl*>(FmodHandleTable::Instance().Find(HandleValue(control), HandleKind::Group));
}

DspImpl* DspFrom(const FMOD::DSP* dsp)
{
    return static_cast<DspImpl*>(FmodHandleTable::Instance().Find(HandleValue(dsp), HandleKind::Dsp));
}

double SysImpl::Now() const
{
    return clock ? clock() : SteadySeconds();
}

bool SysImpl::InitSilent()
{
    ma_engine_config config = ma_engine_config_init();
    config.listenerCount = 1;
    // Without a device nothing pulls the engine but Pump, and there is no device to take a format
    // from, so channels and rate must be given.
    config.noDevice = MA_TRUE;
    config.channels = kSilentChannels;
    config.sampleRate = kSilentSampleRate;
    return ma_engine_init(&config, &engine) == MA_SUCCESS;
}

int SysImpl::InitDevice()
{
    // Returned before anything is opened, so the caller has nothing to undo.
    if (forcedDeviceFailure != 0)
        return forcedDeviceFailure;
    // Real back ends only: miniaudio's own null device would hide a missing
    // one behind a device thread, where the silent output is wanted.
    const ma_backend backends[] = {ma_backend_pulseaudio, ma_backend_alsa, ma_backend_jack, ma_backend_coreaudio};
    // Has to come before the context is made, since that is when the back ends are probed.
    QuietAlsa();
    ma_result result = ma_context_init(backends, sizeof(backends) / sizeof(backends[0]), nullptr, &context);
    if (result != MA_SUCCESS)
        return result;
    contextReady = true;
    ma_engine_config config = ma_engine_config_init();
    config.listenerCount = 1;
    config.pContext = &context;
    result = ma_engine_init(&config, &engine);
    if (result != MA_SUCCESS) {
        // contextReady tells Init and Close whether a context needs releasing, so it is cleared
        // together with the context here.
        ma_context_uninit(&context);
        contextReady = false;
    }
    return result;
}

FMOD_RESULT SysImpl::Init(int channelCount)
{
    if (initialised)
        return FMOD_ERR_INITIALIZED;
    if (channelCount < 1)
        return FMOD_ERR_INVALID_PARAM;
    maxChannels = channelCount;
    // The value "null" selects the silent output without trying a device; otherwise a device that
    // fails to open leads to the same output after a message.
    const char* output = std::getenv("FMODSHIM_OUTPUT");
    if (output && std::strcmp(output, "null") == 0) {
        if (!InitSilent())
            return FMOD_ERR_OUTPUT_INIT;
        silent = true;
    } else if (int code = InitDevice(); code != 0) {
        std::fprintf(stderr, "fmodshim: no se pudo abrir el dispositivo (%d); uso salida nula\n", code);
        if (!InitSilent())
            return FMOD_ERR_OUTPUT_INIT;
        silent = true;
    } else {
        silent = false;
    }
    initialised = true;
    // Starting the clock here keeps the time before Init out of the first Pump.
    lastPump = Now();
    frameAccumulator = 0.0;
    // The master has no parent and is kept out of groups, which is why Close takes it down
    // separately.
    FMOD_RESULT result = MakeGroup("FMOD master group", nullptr, true, &master);
    if (result != FMOD_OK) {
        ma_engine_uninit(&engine);
        if (contextReady)
            ma_context_uninit(&context);
        contextReady = false;
        initialised = false;
        return result;
    }
    return FMOD_OK;
}

void SysImpl::Close()
{
    if (!initialised)
        return;
    // kill erases the channel from live, so the front is taken anew each time. The loop ends
    // because live holds only active channels; an inactive one would make kill return without
    // erasing it.
    while (!live.empty())
        kill(live.front());
    for (GroupImpl* group : groups) {
        ma_sound_group_uninit(&group->node);
        // Only the node goes here. The group object and its handle remain, with a null system to
        // show that it has outlived its engine.
        group->system = nullptr;
    }
    groups.clear();
    ma_sound_group_uninit(&master->node);
    FmodHandleTable::Instance().Remove(master->handle);
    delete master;
    master = nullptr;
    // The engine goes before the context because its device was opened on that context.
    ma_engine_uninit(&engine);
    if (contextReady)
        ma_context_uninit(&context);
    contextReady = false;
    initialised = false;
}

void SysImpl::Pump()
{
    double now = Now();
    // A clock that steps back counts as no time, and a stall of several seconds is mixed as one
    // second at most.
    double elapsed = std::clamp(now - lastPump, 0.0, 1.0);
    lastPump = now;
    // The fraction of a frame is carried over: 0.0333 s at 48000 Hz is 1598.4 frames, of which
    // 1598 are mixed now and 0.4 waits for the next call.
    frameAccumulator += elapsed * ma_engine_get_sample_rate(&engine);
    std::uint32_t channels = ma_engine_get_channels(&engine);
    while (frameAccumulator >= 1.0) {
        // A backlog of 10000 frames is mixed as 4096, 4096 and 1808, which bounds the buffer.
        std::uint64_t frames = static_cast<std::uint64_t>(std::min<double>(frameAccumulator, kPumpBlockFrames));
        pumpBuffer.resize(frames * channels);
        ma_uint64 read = 0;
        ma_engine_read_pcm_frames(&engine, pumpBuffer.data(), frames, &read);
        if (mixTap)
            mixTap(pumpBuffer.data(), frames, channels);
        frameAccumulator -= double(frames);
    }
}

void SysImpl::Update()
{
    if (suspended)
        return;
    // Mixing comes first so that a channel which ends within this slice is reaped in the same
    // update and is not given a 3-D pass.
    if (silent)
        Pump();
    ReapEnded();
    Refresh3D();
}

void SysImpl::SetSuspended(bool state)
{
    suspended = state;
    if (!silent) {
        if (state)
            ma_engine_stop(&engine);
        else
            ma_engine_start(&engine);
    }
    // Dropping the elapsed time and the carried fraction keeps the silent output from mixing the
    // suspended stretch in a burst on resuming.
    lastPump = Now();
    frameAccumulator = 0.0;
}

FMOD_RESULT SysImpl::Crear(const char* nameOrData, unsigned int mode, const FMOD_CREATESOUNDEXINFO* info,
                           FMOD::Sound** out)
{
    if (!out)
        return FMOD_ERR_INVALID_PARAM;
    *out = nullptr;
    if (!initialised)
        return FMOD_ERR_UNINITIALIZED;
    if (!nameOrData)
        return FMOD_ERR_INVALID_PARAM;
    if (mode & kRefusedModes)
        return FMOD_ERR_UNSUPPORTED;
    // A size that differs means the caller's structure is laid out differently, so its other
    // fields cannot be read.
    if (info && info->cbsize != int(sizeof(FMOD_CREATESOUNDEXINFO)))
        return FMOD_ERR_INVALID_PARAM;

    auto sound = std::make_unique<SoundImpl>();
    if (mode & (FMOD_OPENMEMORY | FMOD_OPENMEMORY_POINT)) {
        if (!info || info->length == 0)
            return FMOD_ERR_INVALID_PARAM;
        // The offset applies to memory as it does to files, and length counts from there. The
        // bytes are copied for FMOD_OPENMEMORY_POINT as well, so the caller's buffer is not needed
        // after the call.
        const auto* from = reinterpret_cast<const std::uint8_t*>(nameOrData) + info->fileoffset;
        sound->data.assign(from, from + info->length);
    } else {
        if (!leerArchivo(nameOrData, info ? info->fileoffset : 0, info ? info->length : 0, sound->data))
            return FMOD_ERR_FILE_NOTFOUND;
        sound->name = nameOrData;
    }

    SoundFormat format = RecognizeFormat(sound->data);
    if (format == SoundFormat::Unknown)
        return FMOD_ERR_FORMAT;
    if (format == SoundFormat::Wave) {
        // Departure [cut-sound-named]: a sound cut short still plays as far as it goes, and says so
        // naming the file, where it would play shortened in silence.
        if (const std::uint64_t missing = ajustarDataWav(sound->data))
            std::fprintf(stderr,
                         "fmodshim: sound %s is cut short: %llu bytes of its data are missing; played as far as "
                         "it goes\n",
                         sound->name.empty() ? "(from memory)" : sound->name.c_str(),
                         static_cast<unsigned long long>(missing));
    }
    else if (!PlausibleVorbisHeader(sound->data))
        return FMOD_ERR_FORMAT;
    sound->format = int(format);

    // A trial decoder proves that the bytes can be opened and supplies channels, rate and length.
    // It is closed again because each channel opens its own in Play.
    ma_decoder decoder;
    ma_decoder_config config = DecoderConfig(sound->format);
    if (ma_decoder_init_memory(sound->data.data(), sound->data.size(), &config, &decoder) != MA_SUCCESS)
        return FMOD_ERR_FORMAT;
    sound->channels = decoder.outputChannels;
    sound->sampleRate = decoder.outputSampleRate;
    ma_uint64 length = 0;
    // An unknown length is stored as 0, which is accepted for Ogg Vorbis but refused for WAVE
    // below.
    if (ma_decoder_get_length_in_pcm_frames(&decoder, &length) != MA_SUCCESS)
        length = 0;
    sound->lengthFrames = length;
    ma_decoder_uninit(&decoder);
    if (sound->channels == 0 || sound->sampleRate == 0)
        return FMOD_ERR_FORMAT;
    if (format == SoundFormat::Wave && sound->lengthFrames == 0)
        return FMOD_ERR_PLUGIN;

    sound->mode = mode;
    sound->owner = this;
    // Registered after the last check, so no failure path has a handle to take back.
    sound->handle = FmodHandleTable::Instance().Add(sound.get(), HandleKind::Sound);
    *out = HandlePointer<FMOD::Sound>(sound->handle);
    sounds.insert(sound.release());
    return FMOD_OK;
}

void SysImpl::ReleaseSound(SoundImpl* sound)
{
    // Each kill removes the channel from playing, so the list shrinks until it is empty. Removing
    // the handle and deleting the sound are left to the caller.
    while (!sound->playing.empty())
        kill(sound->playing.front());
    sounds.erase(sound);
}

FMOD_RESULT SysImpl::MakeGroup(const char* name, GroupImpl* parent, bool isMaster, GroupImpl** out)
{
    auto group = std::make_unique<GroupImpl>();
    group->system = this;
    group->name = name ? name : "";
    group->parent = parent;
    group->isMaster = isMaster;
    // Group pitch is not applied by the node: aplicar multiplies it into each channel's own pitch,
    // so the node's pitch and spatial stages are switched off.
    if (ma_sound_group_init(&engine, MA_SOUND_FLAG_NO_PITCH | MA_SOUND_FLAG_NO_SPATIALIZATION,
                            parent ? &parent->node : nullptr, &group->node) != MA_SUCCESS)
        return FMOD_ERR_INTERNAL;
    group->handle = FmodHandleTable::Instance().Add(group.get(), HandleKind::Group);
    *out = group.release();
    return FMOD_OK;
}

void SysImpl::ReleaseGroup(GroupImpl* group)
{
    // Child groups and channels move to the master, not to the released group's parent, and must
    // do so before its node is taken down or their output would be cut off.
    for (GroupImpl* other : groups) {
        if (other->parent == group) {
            other->parent = master;
            ma_node_attach_output_bus(&other->node, 0, &master->node, 0);
        }
    }
    for (ChanImpl* channel : live) {
        if (channel->group == group) {
            channel->group = master;
            ma_node_attach_output_bus(&channel->node, 0, &master->node, 0);
            aplicar(channel);
        }
    }
    ma_sound_group_uninit(&group->node);
    // The group leaves the list, but its object and handle are not touched here.
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    // Channels that moved keep their chain; any re-parented group's channels
    // must see the new chain's pitch and pause.
    for (ChanImpl* channel : live)
        aplicar(channel);
}

void SysImpl::ReapEnded()
{
    // kill erases from live, so the walk goes over a copy.
    std::vector<ChanImpl*> snapshot = live;
    for (ChanImpl* channel : snapshot)
        if (ma_sound_at_end(&channel->node))
            kill(channel);
}

FMOD_RESULT SysImpl::Play(SoundImpl* sound, GroupImpl* group, bool paused, FMOD::Channel** out)
{
    // Channels that ended since the last update (the device mixes meanwhile)
    // make room before the limit is tested.
    // Departure [ended-channels-make-room]: an ended channel is reaped when a start finds the limit reached,
    // not counted until the next update; a sound started in the frame another ends is not refused for want
    // of a room the ended one no longer uses.
    if (static_cast<int>(live.size()) >= maxChannels)
        ReapEnded();
    if (static_cast<int>(live.size()) >= maxChannels)
        return FMOD_ERR_CHANNEL_ALLOC;
    // A null group means the master; any other must belong to this system, because nodes of two
    // engines cannot be joined.
    if (!group)
        group = master;
    else if (!Owns(group))
        return FMOD_ERR_INVALID_HANDLE;

    auto channel = std::make_unique<ChanImpl>();
    channel->system = this;
    channel->sound = sound;
    channel->group = group;
    ma_decoder_config config = DecoderConfig(sound->format);
    if (ma_decoder_init_memory(sound->data.data(), sound->data.size(), &config, &channel->decoder) != MA_SUCCESS)
        return FMOD_ERR_FORMAT;
    // The node leaves pitch and rate to the channel's source, which resamples
    // the decoder's frames to the output rate.
    if (channel->source.Init(&channel->decoder, ma_engine_get_sample_rate(&engine)) != MA_SUCCESS) {
        // ChanImpl has no destructor that closes miniaudio objects, so each failure undoes by hand
        // what has been built so far, latest first.
        ma_decoder_uninit(&channel->decoder);
        return FMOD_ERR_INTERNAL;
    }
    if (ma_sound_init_from_data_source(&engine, &channel->source,
                                       MA_SOUND_FLAG_NO_SPATIALIZATION | MA_SOUND_FLAG_NO_PITCH, &group->node,
                                       &channel->node) != MA_SUCCESS) {
        channel->source.Uninit();
        ma_decoder_uninit(&channel->decoder);
        return FMOD_ERR_INTERNAL;
    }
    // Must be set before aplicar below, which ignores an inactive channel and so would not start
    // it.
    channel->active = true;
    channel->mode = NormalisedMode(sound->mode);
    channel->minDistance = sound->minDistance;
    channel->maxDistance = sound->maxDistance;
    channel->paused = paused;
    // FMOD_LOOP_OFF wins over the other loop bits, and both loop kinds turn on the same plain
    // looping.
    bool looping = !(channel->mode & FMOD_LOOP_OFF) && (channel->mode & (FMOD_LOOP_NORMAL | FMOD_LOOP_BIDI));
    ma_sound_set_looping(&channel->node, looping ? MA_TRUE : MA_FALSE);

    ChanImpl* started = channel.release();
    started->handle = FmodHandleTable::Instance().Add(started, HandleKind::Channel);
    live.push_back(started);
    sound->playing.push_back(started);
    // The gain and pan have to be known before aplicar, which sends them to the node and may start
    // it; otherwise the first frames could sound with the defaults.
    calc3D(started);
    aplicar(started);
    if (out)
        *out = HandlePointer<FMOD::Channel>(started->handle);
    return FMOD_OK;
}

void SysImpl::kill(ChanImpl* channel)
{
    // Makes a second call on an ended channel harmless, such as one on an object already in
    // retired.
    if (!channel->active)
        return;
    // The node goes first, which takes it out of the mixing graph; only then may the source and
    // decoder it reads from be closed.
    ma_sound_uninit(&channel->node);
    channel->source.Uninit();
    ma_decoder_uninit(&channel->decoder);
    channel->active = false;
    live.erase(std::remove(live.begin(), live.end(), channel), live.end());
    if (channel->sound) {
        auto& playing = channel->sound->playing;
        playing.erase(std::remove(playing.begin(), playing.end(), channel), playing.end());
    }
    channel->sound = nullptr;
    // The object stays reachable through its handle, with active false, until more than
    // kMaxRetired channels are waiting. The oldest then loses its handle before it is deleted, so
    // no handle leads to freed memory.
    retired.push_back(channel);
    while (retired.size() > kMaxRetired) {
        ChanImpl* oldest = retired.front();
        retired.pop_front();
        FmodHandleTable::Instance().Remove(oldest->handle);
        delete oldest;
    }
}

bool SysImpl::ChainContains(const ChanImpl* channel, const GroupImpl* group)
{
    // The channel's own group counts as part of the chain, as does every ancestor up to the
    // master.
    for (const GroupImpl* link = channel->group; link; link = link->parent)
        if (link == group)
            return true;
    return false;
}

void SysImpl::aplicar(ChanImpl* channel)
{
    if (!channel->active)
        return;
    // Muting leaves the stored volume alone, so unmuting restores it. Volume 0.5 with a 3-D gain
    // of 0.5 gives 0.25.
    ma_sound_set_volume(&channel->node, channel->muted ? 0.0f : channel->volume * channel->gain3D);
    float pitch = channel->pitch;
    bool groupPaused = false;
    // Pitches multiply up the chain: 1.5 on the channel and 0.5 on its group give 0.75. One paused
    // group anywhere above holds the channel.
    for (const GroupImpl* link = channel->group; link; link = link->parent) {
        pitch *= link->pitch;
        groupPaused = groupPaused || link->paused;
    }
    // miniaudio ignores a pitch of 0; the channel is held below instead.
    if (pitch > 0.0f)
        channel->source.SetPitch(pitch);
    ma_sound_set_pan(&channel->node, channel->pan);
    bool run = !channel->paused && !groupPaused && pitch > 0.0f;
    // The node is touched only when its state has to change. miniaudio rewinds a sound that is
    // started at its end, so without the last test an ended channel would play again.
    if (run && !ma_sound_is_playing(&channel->node) && !ma_sound_at_end(&channel->node))
        ma_sound_start(&channel->node);
    else if (!run && ma_sound_is_playing(&channel->node))
        ma_sound_stop(&channel->node);
}

void SysImpl::calc3D(ChanImpl* channel)
{
    if (!(channel->mode & FMOD_3D)) {
        channel->gain3D = 1.0f;
        channel->pan = 0.0f;
        return;
    }
    FMOD_VECTOR relative;
    FMOD_VECTOR forward;
    FMOD_VECTOR up;
    // A head-relative position is already in the listener's frame, so fixed axes replace the
    // listener's own.
    if (channel->mode & FMOD_3D_HEADRELATIVE) {
        relative = channel->position;
        forward = {0, 0, 1};
        up = {0, 1, 0};
    } else {
        relative = Minus(channel->position, listenerPosition);
        forward = listenerForward;
        up = listenerUp;
    }
    float distance = Length(relative);
    float minD = channel->minDistance;
    float maxD = channel->maxDistance;

    float gain;
    // Linear wins if both linear bits are set; a mode with neither takes the inverse curve below.
    bool linear = channel->mode & FMOD_3D_LINEARROLLOFF;
    bool linearSquare = !linear && (channel->mode & FMOD_3D_LINEARSQUAREROLLOFF);
    if (linear || linearSquare) {
        // With limits 10 and 110, a distance of 60 gives 0.5, or 0.25 squared. The limits are
        // tested before the division, so equal limits do not divide by zero for a finite distance.
        float v = distance <= minD ? 1.0f : distance >= maxD ? 0.0f : (maxD - distance) / (maxD - minD);
        gain = linear ? v : v * v;
    } else if (distance <= minD) {
        gain = 1.0f;
    } else {
        // Past the maximum distance the gain stops falling instead of reaching 0.
        float clamped = std::min(distance, maxD);
        // With a minimum of 1 and a distance of 4, scale 1 gives q = 4 and a gain of 0.25, and
        // scale 2 gives q = 7 and a gain of 1/7. A q of 0, as with minimum and scale both 0,
        // counts as full gain.
        float q = minD + rolloffScale * (clamped - minD);
        gain = q > 0.0f ? minD / q : 1.0f;
    }
    channel->gain3D = gain;

    // Up cross forward: (0,1,0) and (0,0,1) give (1,0,0). A source at (3,0,4) is then 5 away and
    // gets a pan of 3/5 = 0.6.
    FMOD_VECTOR right{up.y * forward.z - up.z * forward.y, up.z * forward.x - up.x * forward.z,
                      up.x * forward.y - up.y * forward.x};
    float rightLength = Length(right);
    // A source at the listener's position, or an up parallel to forward, has no side, so it is
    // centred rather than divided by almost nothing.
    if (distance > 0.000001f && rightLength > 0.000001f)
        channel->pan = std::clamp(Dot(relative, right) / (rightLength * distance), -1.0f, 1.0f);
    else
        channel->pan = 0.0f;
}

void SysImpl::Refresh3D()
{
    for (ChanImpl* channel : live) {
        // 2-D channels have a constant gain and pan, so listener movement does not concern them.
        if (channel->mode & FMOD_3D) {
            calc3D(channel);
            aplicar(channel);
        }
    }
}

void SysImpl::ApplyUnder(GroupImpl* group)
{
    // Pitch and pause are combined per channel, so a change to a group takes effect only when the
    // channels below it, nested groups included, are applied again.
    for (ChanImpl* channel : live)
        if (ChainContains(channel, group))
            aplicar(channel);
}

int SysImpl::LiveChannelsPlaying() const
{
    int count = 0;
    // Channels that have ended but await reaping are left out, so the count can be lower than the
    // size of live.
    for (const ChanImpl* channel : live)
        if (!ma_sound_at_end(&channel->node))
            ++count;
    return count;
}

} // namespace fmodshim
