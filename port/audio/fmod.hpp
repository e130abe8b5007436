// The FMOD Core interface the sound layer is written against: the subset of
// its classes, results, mode bits and records that the client calls, with the
// published numbering, implemented over miniaudio in this folder.
#pragma once

#include <cstddef>

// Gives callers FMOD's classes as handle types: they have no data members and deleted
// constructors, and a pointer to one carries a handle value that is looked up before use.
// System_Create yields the System, whose init must succeed before createChannelGroup or playSound
// will work. Groups, sounds and DSPs are then made through it, and playSound gives back a Channel
// to control. Calls report through FMOD_RESULT and return their values through pointer parameters.
typedef unsigned int FMOD_MODE;
typedef unsigned int FMOD_TIMEUNIT;
typedef unsigned int FMOD_INITFLAGS;
typedef int FMOD_DSP_TYPE;

// FMOD_OK has to stay 0, because callers write if (FMOD_RESULT r = ...) and take any other value
// as a failure.
enum FMOD_RESULT : int {
    FMOD_OK = 0,
    FMOD_ERR_CHANNEL_ALLOC = 2,
    FMOD_ERR_FILE_NOTFOUND = 18,
    FMOD_ERR_FORMAT = 19,
    FMOD_ERR_INITIALIZED = 27,
    FMOD_ERR_INTERNAL = 28,
    // For infinity or NaN. A finite number out of range, such as a distance factor of 0, gives
    // FMOD_ERR_INVALID_PARAM instead.
    FMOD_ERR_INVALID_FLOAT = 29,
    // Also the answer for an object that belongs to another system, as when playSound is given a
    // sound or group it does not own.
    FMOD_ERR_INVALID_HANDLE = 30,
    FMOD_ERR_INVALID_PARAM = 31,
    FMOD_ERR_MEMORY_CANTPOINT = 39,
    FMOD_ERR_OUTPUT_INIT = 51,
    FMOD_ERR_PLUGIN = 53,
    FMOD_ERR_UNINITIALIZED = 67,
    FMOD_ERR_UNSUPPORTED = 68,
};

// The values are single bits to be combined: FMOD_3D | FMOD_LOOP_NORMAL is 0x12. FMOD_DEFAULT has
// no bit, so it cannot be tested for with &.
enum : FMOD_MODE {
    FMOD_DEFAULT = 0x0,
    FMOD_LOOP_OFF = 0x1,
    FMOD_LOOP_NORMAL = 0x2,
    FMOD_LOOP_BIDI = 0x4,
    FMOD_2D = 0x8,
    FMOD_3D = 0x10,
    FMOD_CREATESTREAM = 0x80,
    FMOD_OPENUSER = 0x400,
    FMOD_OPENMEMORY = 0x800,
    FMOD_OPENRAW = 0x1000,
    FMOD_NONBLOCKING = 0x10000,
    FMOD_3D_HEADRELATIVE = 0x40000,
    FMOD_3D_WORLDRELATIVE = 0x80000,
    FMOD_3D_INVERSEROLLOFF = 0x100000,
    FMOD_3D_LINEARROLLOFF = 0x200000,
    FMOD_3D_LINEARSQUAREROLLOFF = 0x400000,
    FMOD_3D_INVERSETAPEREDROLLOFF = 0x800000,
    FMOD_3D_CUSTOMROLLOFF = 0x4000000,
    FMOD_OPENMEMORY_POINT = 0x10000000,
};

enum : FMOD_TIMEUNIT {
    FMOD_TIMEUNIT_MS = 1,
    FMOD_TIMEUNIT_PCM = 2,
    FMOD_TIMEUNIT_PCMBYTES = 4,
    FMOD_TIMEUNIT_RAWBYTES = 8,
};

enum : FMOD_INITFLAGS {
    FMOD_INIT_NORMAL = 0,
};

// DSP types are numbered 1 to 36; none processes sound here.
enum : FMOD_DSP_TYPE {
    FMOD_DSP_TYPE_UNKNOWN = 0,
    FMOD_DSP_TYPE_FIRST = 1,
    FMOD_DSP_TYPE_LAST = 36,
};

struct FMOD_VECTOR {
    float x;
    float y;
    float z;
};

// Only the size, length and file offset are read; the record keeps the
// published size so callers can fill it as for the vendor's library.
struct alignas(8) FMOD_CREATESOUNDEXINFO {
    int cbsize;
    unsigned int length;
    unsigned int fileoffset;
    // Pads the record to its full size: three 4-byte fields take 12 bytes and leave 220. A field
    // named above must be taken out of this count.
    unsigned char otherFields[232 - 3 * sizeof(int)];
};
// The 8-byte alignment adds no padding at the end, since 232 is 29 times 8.
static_assert(sizeof(FMOD_CREATESOUNDEXINFO) == 232);

namespace FMOD {

class Sound;
class Channel;
class ChannelGroup;
class DSP;
class DSPConnection;

// Inside a method, this is a handle value and not the address of an object. A data member or
// virtual function added here would make calls read memory at that value.
class System
{
public:
    FMOD_RESULT init(int maxChannels, FMOD_INITFLAGS flags, void* driverData);
    FMOD_RESULT close();
    // Deletes the system after closing it, whereas close leaves the object in place.
    FMOD_RESULT release();
    FMOD_RESULT update();
    FMOD_RESULT getVersion(unsigned int* version);
    FMOD_RESULT setStreamBufferSize(unsigned int size, FMOD_TIMEUNIT unit);
    FMOD_RESULT set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    FMOD_RESULT set3DListenerAttributes(int listener, const FMOD_VECTOR* pos, const FMOD_VECTOR* vel,
                                        const FMOD_VECTOR* forward, const FMOD_VECTOR* up);
    FMOD_RESULT get3DListenerAttributes(int listener, FMOD_VECTOR* pos, FMOD_VECTOR* vel, FMOD_VECTOR* forward,
                                        FMOD_VECTOR* up);
    FMOD_RESULT getChannelsPlaying(int* channels, int* realChannels);
    FMOD_RESULT createSound(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info, Sound** sound);
    FMOD_RESULT createStream(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info, Sound** sound);
    FMOD_RESULT createDSPByType(FMOD_DSP_TYPE type, DSP** dsp);
    FMOD_RESULT createChannelGroup(const char* name, ChannelGroup** group);
    FMOD_RESULT playSound(Sound* sound, ChannelGroup* group, bool paused, Channel** channel);
    FMOD_RESULT getMasterChannelGroup(ChannelGroup** group);

private:
    System() = delete;
};

class Sound
{
public:
    FMOD_RESULT release();
    FMOD_RESULT setMode(FMOD_MODE mode);
    FMOD_RESULT getMode(FMOD_MODE* mode);

private:
    Sound() = delete;
};

// Base of both channels and groups, so a pointer to it may stand for either; ChannelFrom and
// GroupFrom each take this type and look for their own kind.
class ChannelControl
{
public:
    FMOD_RESULT stop();
    FMOD_RESULT setPaused(bool paused);
    FMOD_RESULT getPaused(bool* paused);
    FMOD_RESULT setVolume(float volume);
    FMOD_RESULT getVolume(float* volume);
    FMOD_RESULT setPitch(float pitch);
    FMOD_RESULT getPitch(float* pitch);
    FMOD_RESULT setMute(bool mute);
    FMOD_RESULT getMute(bool* mute);
    FMOD_RESULT getMode(FMOD_MODE* mode);
    FMOD_RESULT isPlaying(bool* playing);
    FMOD_RESULT addDSP(int index, DSP* dsp);
    FMOD_RESULT set3DAttributes(const FMOD_VECTOR* pos, const FMOD_VECTOR* vel, const FMOD_VECTOR* altPanPos = nullptr);
    FMOD_RESULT get3DAttributes(FMOD_VECTOR* pos, FMOD_VECTOR* vel, FMOD_VECTOR* altPanPos = nullptr);
    FMOD_RESULT set3DMinMaxDistance(float minDistance, float maxDistance);
    FMOD_RESULT get3DMinMaxDistance(float* minDistance, float* maxDistance);

protected:
    ChannelControl() = delete;
};

// With one empty base, converting to ChannelControl leaves the pointer's value alone. A second
// base could shift it, and the handle would no longer be found.
class Channel : public ChannelControl
{
public:
    FMOD_RESULT setChannelGroup(ChannelGroup* group);
    FMOD_RESULT getPosition(unsigned int* position, FMOD_TIMEUNIT unit);

private:
    Channel() = delete;
};

class ChannelGroup : public ChannelControl
{
public:
    FMOD_RESULT release();
    FMOD_RESULT addGroup(ChannelGroup* group, bool propagateDSPClock = true, DSPConnection** connection = nullptr);
    FMOD_RESULT getName(char* name, int length);
    FMOD_RESULT getNumChannels(int* channels);

private:
    ChannelGroup() = delete;
};

class DSP
{
public:
    FMOD_RESULT release();

private:
    DSP() = delete;
};

// Has no methods; it gives the last parameter of addGroup a type.
class DSPConnection
{
private:
    DSPConnection() = delete;
};

// The pointer handed back must be ended with System::release, not with delete, since no System was
// allocated at that value.
FMOD_RESULT System_Create(System** system);

} // namespace FMOD

// Not part of the published interface: the application's background and
// foreground handling stops and restarts the output.
FMOD_RESULT FMODSHIM_System_SetSuspended(FMOD::System* system, bool suspended);
