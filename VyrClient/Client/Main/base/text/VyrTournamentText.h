// The tournament windows' texts: its kind, match type and stage, the time
// until a stage and the dates of the coming ones, from the language files'
// keys and formats.
#pragma once
#include <ctime>
#include <string>

std::wstring Logic_GetQVTTypeString(unsigned char type);
std::wstring Logic_GetStringQVTMatchType(unsigned char type);
std::wstring Logic_GetStringQVTMatchState(unsigned char stage);
// Only the largest unit of the time left: days, else hours, minutes, seconds.
const wchar_t* Logic_GetQVTRemainTimeString(unsigned int seconds);
// How far the avatar's tournament entry went, or that it was knocked out there.
std::wstring Logic_GetAvatarQVTJoinState();
// Month, day, the AM or PM word, the twelve-hour hour and the minute.
const wchar_t* Logic_GetQVTDateString(const std::tm& time);
const wchar_t* Logic_GetQVTDateToDateString(const std::tm& from, const std::tm& to);
