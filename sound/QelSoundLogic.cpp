// The sound layer's free functions. Failure texts are written once per
// process; file names in them are escaped so data cannot shape the log.
#include "sound/QelSoundLogic.h"

#include "core/QelLog.h"
#include "port/basics/QelFile.h"
#include "sound/QelChannelGroup.h"
#include "sound/QelFMODSoundPool.h"
#include "sound/QelSound.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

// Provides the sound layer's common services: file hooks, a log that writes each text once, volume
// and pitch arithmetic, handle numbers and the creation of FMOD sounds. Creation has up to three
// sources: the shared pool, for sounds but not streams, then the memory hook if one is linked, and
// otherwise FMOD opening the path itself. The hooks, the handle counter and the log line buffer
// are plain statics without locking, so these functions expect one caller at a time.
LoadSoundFromMemoryFn g_fnCallback_LoadSound_from_Memory = nullptr;
IsExistSoundFileFn g_fnCallback_IsExistSoundFile = nullptr;

namespace {

// Departure [sound-log-texts-bounded]: the remembered texts stop at a bound; once reached, new texts are
// dropped, so a flood of distinct failures costs neither memory nor log file, where the set only grows.
constexpr std::size_t kMaxRememberedTexts = 4096;

// Starts at the invalid value, so the first increment wraps round and the first handle is 0.
unsigned int g_uiHandleCounter = INVALID_SOUND_HANDLE;
// Stays true once the counter has gone round; from then on a number may still be in use and has to
// be checked.
bool g_bHandleWrapped = false;

struct ResultText {
    FMOD_RESULT result;
    const char* text;
};

// Searched from the top; a code without an entry gets the general text of Logic_FMODResultText.
constexpr ResultText kResultTexts[] = {
    {FMOD_RESULT(13), "archivo danado o con formato inesperado"},
    {FMOD_RESULT(18), "archivo no encontrado"},
    {FMOD_RESULT(19), "formato no soportado (fmodshim: solo PCM16 y Vorbis garantizados)"},
    {FMOD_RESULT(26), "el sistema no fue inicializado"},
    {FMOD_RESULT(27), "el sistema ya estaba inicializado"},
    {FMOD_RESULT(28), "error interno del shim"},
    {FMOD_RESULT(30), "handle invalido (canal terminado o liberado)"},
    {FMOD_RESULT(31), "parametro invalido"},
    {FMOD_RESULT(38), "sin memoria"},
    {FMOD_RESULT(39), "no se puede usar memoria directa (OPENMEMORY_POINT)"},
    {FMOD_RESULT(40), "la operacion requiere un sonido 3D"},
    {FMOD_RESULT(51), "no se pudo abrir la salida de audio"},
    {FMOD_RESULT(66), "no implementado en fmodshim"},
    {FMOD_RESULT(67), "llamada antes de System::init"},
    {FMOD_RESULT(68), "operacion no soportada por fmodshim"},
    {FMOD_RESULT(69), "version incompatible"},
};

// Departure [sound-log-names-escaped]: a file name from the data is written with printable ASCII only,
// everything else as \xNN, so a name holding a line end cannot forge a log line.
std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        // Read as unsigned, because a negative char would pass into the hex format sign-extended:
        // byte 0xE9 must give \xE9, not \xFFFFFFE9.
        auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            // Room for the backslash, the x, two digits and the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

void WriteOnce(const char* line)
{
    // The whole finished line is the key, so the same condition with another file name counts as a
    // new text.
    if (Logic_IsExistLog(line))
        return;
    if (CQelSoundGlobal::m_setMsgError.size() >= kMaxRememberedTexts)
        return;
    CQelSoundGlobal::m_setMsgError.insert(line);
    QelLogFilePrint(line);
}

// The one static line buffer of the three log forms.
char s_chLogLine[1024];

} // namespace

void LinkLoadSound_from_Memory(LoadSoundFromMemoryFn callback)
{
    g_fnCallback_LoadSound_from_Memory = callback;
}
void UnLinkLoadSound_from_Memory()
{
    g_fnCallback_LoadSound_from_Memory = nullptr;
}
void Link_IsExistSoundFile(IsExistSoundFileFn callback)
{
    g_fnCallback_IsExistSoundFile = callback;
}
void UnLink_IsExistSoundFile()
{
    g_fnCallback_IsExistSoundFile = nullptr;
}

// The line is cut to the buffer before it is compared, so texts that differ only beyond the cut
// count as the same one.
void Logic_QelSoundLog(const char* condition, const char* file)
{
    if (file)
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s, SoundFile : %s\n", condition,
                      Escaped(file).c_str());
    else
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s\n", condition);
    WriteOnce(s_chLogLine);
}

void Logic_QelSoundLog(const char* condition, int group, const char* file)
{
    // Copied into a local buffer so that a name and a number can go through the same format below.
    char groupName[128];
    // A group that does not exist is named by its number.
    if (IsValidChannelGroup(group))
        std::snprintf(groupName, sizeof groupName, "%s", CQelSoundManager::GetInstance()->GetGroupName(group));
    else
        std::snprintf(groupName, sizeof groupName, "%d", group);
    if (file)
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s, Channel group : %s, SoundFile : %s\n",
                      condition, groupName, Escaped(file).c_str());
    else
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s, Channel group : %s\n", condition,
                      groupName);
    WriteOnce(s_chLogLine);
}

void Logic_QelSoundLog(const char* condition, FMOD_RESULT result, const char* file)
{
    // Success writes nothing, so a caller may pass a result without testing it first.
    if (result == FMOD_OK)
        return;
    const char* text = Logic_FMODResultText(result);
    if (file)
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s, FMOD log : %s, SoundFile : %s\n",
                      condition, text, Escaped(file).c_str());
    else
        std::snprintf(s_chLogLine, sizeof s_chLogLine, "[Sound] Condition : %s, FMOD log : %s\n", condition, text);
    WriteOnce(s_chLogLine);
}

bool Logic_IsExistLog(const char* text)
{
    return CQelSoundGlobal::m_setMsgError.count(text) != 0;
}

const char* Logic_FMODResultText(FMOD_RESULT result)
{
    for (const ResultText& entry : kResultTexts)
        if (entry.result == result)
            return entry.text;
    return "error de FMOD (codigo sin texto en fmodshim)";
}

float Logic_GetFMODValidVolume(float volume)
{
    // Limits the range: 1.5 becomes 1 and -0.2 becomes 0.
    return std::clamp(volume, 0.0f, 1.0f);
}

float Logic_CalcPlayVolume(const sQelVolume* volume)
{
    // The factors multiply, so a single zero silences the sound: 0.8 * 0.5 * 1 gives 0.4. The
    // product is not clamped here, and a null pointer counts as full volume.
    return volume ? volume->fVolume * volume->fFadeVolume * volume->fThirdVolume : 1.0f;
}

float Logic_GetFMODValidPitch(float pitch)
{
    return std::clamp(pitch, 0.0f, 10.0f);
}

float Logic_CalcPlayPitch(const sQelPitch* pitch)
{
    // Slow motion scales whatever pitch is set: 1.2 * 1 * 0.7 gives 0.84. Null means normal pitch.
    return pitch ? pitch->fPitch * pitch->fSecondPitch * pitch->fSlowMotionRate : 1.0f;
}

bool Logic_IsExistFile(const char* path)
{
    if (!path)
        return false;
    // A linked hook decides alone; the disk is tried only when there is none.
    if (g_fnCallback_IsExistSoundFile)
        return g_fnCallback_IsExistSoundFile(path);
    FILE* file = qel_fopen(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

unsigned int Logic_GetNewSoundHandle()
{
    // The counter doesn't move while sound is unusable.
    if (!CQelSoundManager::IsUsableSound())
        return INVALID_SOUND_HANDLE;
    for (;;) {
        ++g_uiHandleCounter;
        // Skips the value reserved for no sound: after 0xFFFFFFFE the next candidate is 0, and the
        // wrap is recorded.
        if (g_uiHandleCounter == INVALID_SOUND_HANDLE) {
            g_bHandleWrapped = true;
            g_uiHandleCounter = 0;
        }
        // Before the first wrap every number is new, so no lookup is needed.
        if (!g_bHandleWrapped)
            return g_uiHandleCounter;
        bool used = false;
        // Asks each existing group and stops at the first that knows the handle; the outer loop
        // then tries the next number until one is free.
        for (int group = 0; group < NUM_CHANNEL_GROUP && !used; ++group) {
            CQelChannelGroup* channelGroup = CQelSoundManager::GetInstance()->GetChannelGroup(group);
            used = channelGroup && channelGroup->IsExistSound(g_uiHandleCounter);
        }
        if (!used)
            return g_uiHandleCounter;
    }
}

namespace {

// Reads the file through the pack hook into a new buffer; 39 when it gives none.
FMOD_RESULT LoadThroughHook(const std::string& path, std::unique_ptr<char[]>& buffer, int& size)
{
    // Starts as null, so a hook that delivers nothing is seen as a failure below.
    void* data = nullptr;
    size = 0;
    g_fnCallback_LoadSound_from_Memory(path.c_str(), &data, &size);
    // Takes ownership at once, so the bytes are freed even if the size proves unusable. The buffer
    // frees with delete[], so the hook must allocate with new char[].
    buffer.reset(static_cast<char*>(data));
    if (!buffer || size <= 0)
        return FMOD_ERR_MEMORY_CANTPOINT;
    return FMOD_OK;
}

FMOD_RESULT CreateFromMemory(bool stream, const char* data, int size, unsigned int mode, FMOD::Sound** out)
{
    FMOD_CREATESOUNDEXINFO info{};
    // FMOD reads the structure by its cbsize, and needs length because a memory block, unlike a
    // file, has no end it could find.
    info.cbsize = sizeof info;
    info.length = static_cast<unsigned int>(size);
    FMOD::System* system = CQelSoundGlobal::m_pFMODSystem;
    return stream ? system->createStream(data, mode | FMOD_OPENMEMORY, &info, out)
                  : system->createSound(data, mode | FMOD_OPENMEMORY, &info, out);
}

} // namespace

// The system pointer is used unchecked, so callers must make sure it is set.
FMOD_RESULT API_Create_Sound(CQelSound* sound, sQelSoundPlayParameta* request, unsigned int mode, std::string& path)
{
    if (CQelFMODSoundPool* pool = CQelFMODSoundPool::m_pInstance) {
        // Looked up by the sound's own file name, not by the path argument. A hit ends the call
        // before the loop flag and mode are used, so the sound plays with the settings it has in
        // the pool.
        if (FMOD::Sound* shared = pool->GetFMODSound(sound->m_strFileName.c_str())) {
            sound->m_pFMODSound = shared;
            // Tells CQelSound::Release to leave the FMOD sound alone.
            sound->m_bSharedSound = true;
            return FMOD_OK;
        }
    }
    if (request && request->bLoop)
        mode |= FMOD_LOOP_NORMAL;
    if (!g_fnCallback_LoadSound_from_Memory)
        return CQelSoundGlobal::m_pFMODSystem->createSound(path.c_str(), mode, nullptr, &sound->m_pFMODSound);
    std::unique_ptr<char[]> buffer;
    int size = 0;
    // FMOD_OK is zero, so only a failure enters this branch.
    if (FMOD_RESULT result = LoadThroughHook(path, buffer, size))
        return result;
    // The buffer dies on return, which works because FMOD copies the bytes of a non-stream sound
    // opened from memory.
    return CreateFromMemory(false, buffer.get(), size, mode, &sound->m_pFMODSound);
}

FMOD_RESULT API_Create_Stream(CQelSound* sound, sQelSoundPlayParameta* request, unsigned int mode, std::string& path)
{
    // Streams bypass the pool, so each gets an FMOD sound of its own, which Release frees.
    if (request && request->bLoop)
        mode |= FMOD_LOOP_NORMAL;
    if (!g_fnCallback_LoadSound_from_Memory)
        return CQelSoundGlobal::m_pFMODSystem->createStream(path.c_str(), mode, nullptr, &sound->m_pFMODSound);
    std::unique_ptr<char[]> buffer;
    int size = 0;
    if (FMOD_RESULT result = LoadThroughHook(path, buffer, size))
        return result;
    // The result is held rather than returned, so the buffer can change owner first. Moving the
    // unique_ptr leaves the bytes at the same address, and the pointer FMOD was given stays valid.
    FMOD_RESULT result = CreateFromMemory(true, buffer.get(), size, mode, &sound->m_pFMODSound);
    // A stream keeps its bytes with the sound until it is released.
    sound->m_pMemoryData = std::move(buffer);
    // After a failure the bytes stay with the sound too, and go when it is destroyed.
    return result;
}
