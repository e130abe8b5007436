// The game server's replies about what the avatar operates and hears outside
// a quest step: operating a trigger object, the object's and a player
// trigger's talk, a visit, an object's new state, a character's line, and
// the tutorial's hint reply.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

// Its result is the trigger system's: 0 succeeds.
struct sGU_TS_EXCUTE_TRIGGER_OBJECT_RES
    : CVyrWirePacket<sGU_TS_EXCUTE_TRIGGER_OBJECT_RES, GU_TS_EXCUTE_TRIGGER_OBJECT_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hTriggerObject = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.hTriggerObject); }
};

struct sGU_TS_TRIGGER_OBJECT_DIALOG_NFY
    : CVyrWirePacket<sGU_TS_TRIGGER_OBJECT_DIALOG_NFY, GU_TS_TRIGGER_OBJECT_DIALOG_NFY> {
    std::uint32_t hTriggerObject = 0;
    std::uint8_t byDialogType = 0; // 255: none
    std::uint32_t textTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.hTriggerObject, p.byDialogType, p.textTblidx); }
};

struct sGU_TS_PC_DIALOG_NFY : CVyrWirePacket<sGU_TS_PC_DIALOG_NFY, GU_TS_PC_DIALOG_NFY> {
    std::uint32_t textTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.textTblidx); }
};

struct sGU_QUEST_OBJECT_VISIT_RES : CVyrWirePacket<sGU_QUEST_OBJECT_VISIT_RES, GU_QUEST_OBJECT_VISIT_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_TOBJECT_UPDATE_STATE : CVyrWirePacket<sGU_TOBJECT_UPDATE_STATE, GU_TOBJECT_UPDATE_STATE> {
    std::uint32_t handle = 0;
    std::uint32_t tobjectTblidx = 0;
    std::uint8_t byMainState = 0;
    std::uint8_t bySubState = 0;
    std::uint32_t dwStateTime = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.handle, p.tobjectTblidx, p.byMainState, p.bySubState, p.dwStateTime);
    }
};

// The line's length in units, then its units: as many as a body can hold.
inline constexpr std::size_t kCharDialogUnitsMost = kVyrWireBodyMost / 2;

struct sGU_CHAR_DIALOG : CVyrWirePacket<sGU_CHAR_DIALOG, GU_CHAR_DIALOG> {
    std::uint32_t hSubject = 0;
    std::uint8_t byDialogType = 0;
    std::uint32_t textTblidx = 0;
    std::uint8_t byValue = 0;
    WireList<std::uint16_t, char16_t, kCharDialogUnitsMost> awchDialog;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byDialogType, p.textTblidx, p.byValue, p.awchDialog); }
};

struct sGU_TUTORIAL_HINT_UPDATE_RES : CVyrWirePacket<sGU_TUTORIAL_HINT_UPDATE_RES, GU_TUTORIAL_HINT_UPDATE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwTutorialHint = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.dwTutorialHint); }
};
