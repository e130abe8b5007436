// The saved login session: after a password login the server's token is kept
// with the user id in "sesion.bin", and a device id in "dispositivo.bin",
// both private to the user; the next start may log in with the token. An
// account still connected is retried after a growing pause; a rejected
// token removes the file.
#pragma once
#include <cstdint>
#include <string>

bool VyrSesion_Usuario(wchar_t* out, int count);
bool VyrSesion_IntentarToken();
void VyrSesion_LoginOk();
bool VyrSesion_LoginFallo(std::uint16_t result);
// The token reply of `length` bytes; without a length, a whole reply.
void VyrSesion_TokenRes(const void* reply, int length);
void VyrSesion_TokenRes(const void* reply);
void VyrSesion_Olvidar();
// True for the name of one of the files the session saves in its folder.
bool VyrSession_IsOwnFile(const std::string& name);
// True only when a retry is scheduled and its time has come.
bool VyrSession_RetryDue();

// The millisecond tick counter the retries wait by (tests give their own;
// null: the steady clock), and a reset of the retry state.
void VyrSession_SetClock(std::uint64_t (*clock)());
void VyrSession_Reset();
