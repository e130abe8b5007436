// The sound layer's free functions: the resource-pack file hooks, the
// once-per-text log, volume and pitch rules, handles and opening sounds.
#pragma once

#include "port/audio/fmod.hpp"
#include "sound/QelSoundDefine.h"

#include <string>

class CQelSound;

using LoadSoundFromMemoryFn = void (*)(const char* path, void** data, int* size);
using IsExistSoundFileFn = bool (*)(const char* path);

extern LoadSoundFromMemoryFn g_fnCallback_LoadSound_from_Memory;
extern IsExistSoundFileFn g_fnCallback_IsExistSoundFile;

void LinkLoadSound_from_Memory(LoadSoundFromMemoryFn callback);
void UnLinkLoadSound_from_Memory();
void Link_IsExistSoundFile(IsExistSoundFileFn callback);
void UnLink_IsExistSoundFile();

void Logic_QelSoundLog(const char* condition, const char* file = nullptr);
void Logic_QelSoundLog(const char* condition, int group, const char* file = nullptr);
void Logic_QelSoundLog(const char* condition, FMOD_RESULT result, const char* file = nullptr);
bool Logic_IsExistLog(const char* text);
// The text the log shows for an FMOD result.
const char* Logic_FMODResultText(FMOD_RESULT result);

float Logic_GetFMODValidVolume(float volume);
float Logic_CalcPlayVolume(const sQelVolume* volume);
float Logic_GetFMODValidPitch(float pitch);
float Logic_CalcPlayPitch(const sQelPitch* pitch);

bool Logic_IsExistFile(const char* path);
unsigned int Logic_GetNewSoundHandle();

FMOD_RESULT API_Create_Sound(CQelSound* sound, sQelSoundPlayParameta* request, unsigned int mode, std::string& path);
FMOD_RESULT API_Create_Stream(CQelSound* sound, sQelSoundPlayParameta* request, unsigned int mode, std::string& path);
