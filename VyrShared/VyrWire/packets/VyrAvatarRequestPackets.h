// The requests and notices the simulation sends for the avatar (and its pets
// and vehicles): movement, stances, fighting, world entry, triggers and
// quests, buses, the tournament. A location is the compressed one of the
// shared rules (centimetres), a direction the compressed one (ten-
// thousandths); the builder decides whether a direction loses its height.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/records/VyrCompressRecords.h"

// A request that is its opcode alone.
template <class Derived, eVyrOpcode Opcode>
struct CVyrOpcodeOnlyRequest : CVyrWirePacket<Derived, Opcode> {
    // The empty tuple means no fields follow the opcode. A request that inherits this and gains a
    // member must declare its own Fields; otherwise the member compiles but is left out of the
    // tuple.
    static auto Fields(auto&) { return std::tie(); }
};

// Where the avatar is and where it faces.
template <class Derived, eVyrOpcode Opcode>
struct CVyrLocationRequest : CVyrWirePacket<Derived, Opcode> {
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    // The derived requests inherit this order, so a change here changes the layout of all of them
    // together, among them the sync, the after-push notice and the end of air movement.
    static auto Fields(auto& p) { return std::tie(p.vCurLoc, p.vCurDir); }
};

// The same, and the movement keys held (the moves in the air).
template <class Derived, eVyrOpcode Opcode>
struct CVyrLocationKeyRequest : CVyrWirePacket<Derived, Opcode> {
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    // The key byte comes last, so the first two fields stand as in CVyrLocationRequest.
    static auto Fields(auto& p) { return std::tie(p.vCurLoc, p.vCurDir, p.byMoveKey); }
};

// Movement on the ground.

struct sUG_CHAR_DASH_KEYBOARD : CVyrWirePacket<sUG_CHAR_DASH_KEYBOARD, UG_CHAR_DASH_KEYBOARD> {
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    // Holds the place of four bytes that carry no value. It has to stay in the tuple, or the
    // packet becomes four bytes shorter.
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.vCurLoc, p.vCurDir, p.byMoveKey, p.reserved); }
};

// Only the destination is sent: unlike the keyboard dash, it has no current location, direction or
// keys.
struct sUG_CHAR_DASH_MOUSE : CVyrWirePacket<sUG_CHAR_DASH_MOUSE, UG_CHAR_DASH_MOUSE> {
    SCompressedLocationRecord vDestLoc;
    static auto Fields(auto& p) { return std::tie(p.vDestLoc); }
};

// The same fields in the same order as the keyboard dash. The four reserved bytes at the end keep
// both from being a CVyrLocationKeyRequest.
struct sUG_CHAR_JUMP : CVyrWirePacket<sUG_CHAR_JUMP, UG_CHAR_JUMP> {
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.vCurLoc, p.vCurDir, p.byMoveKey, p.reserved); }
};

// It has no value to tell, yet it is not an opcode-only request, because four reserved bytes still
// follow the opcode.
struct sUG_CHAR_JUMP_END : CVyrWirePacket<sUG_CHAR_JUMP_END, UG_CHAR_JUMP_END> {
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.reserved); }
};

// The moving flag comes before the location and no reserved bytes follow the keys, so the shared
// location templates do not fit.
struct sUG_CHAR_FALLING : CVyrWirePacket<sUG_CHAR_FALLING, UG_CHAR_FALLING> {
    std::uint8_t bIsMoving = 0;
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsMoving, p.vCurLoc, p.vCurDir, p.byMoveKey); }
};

// The jump's fields with the avatar type put in front, so the location starts one byte later than
// in sUG_CHAR_JUMP.
struct sUG_CHAR_MOVE : CVyrWirePacket<sUG_CHAR_MOVE, UG_CHAR_MOVE> {
    std::uint8_t byAvatarType = 0;
    SCompressedLocationRecord vCurLoc;
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.vCurLoc, p.vCurDir, p.byMoveKey, p.reserved); }
};

// The current location goes before the destination. Both have the same type, so swapping them in
// the tuple would still compile and would exchange start and goal. No direction is sent.
struct sUG_CHAR_DEST_MOVE : CVyrWirePacket<sUG_CHAR_DEST_MOVE, UG_CHAR_DEST_MOVE> {
    std::uint8_t byAvatarType = 0;
    SCompressedLocationRecord vCurLoc;
    SCompressedLocationRecord vDestLoc;
    WireSkip<4> reserved;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.vCurLoc, p.vDestLoc, p.reserved); }
};

// A turn on the spot: the direction goes alone, with no location beside it.
struct sUG_CHAR_CHANGE_HEADING : CVyrWirePacket<sUG_CHAR_CHANGE_HEADING, UG_CHAR_CHANGE_HEADING> {
    SCompressedDirectionRecord vCurDir;
    static auto Fields(auto& p) { return std::tie(p.vCurDir); }
};

// Members and field list both come from the template; only the opcode is its own.
struct sUG_CHAR_LOCATION_SYNC : CVyrLocationRequest<sUG_CHAR_LOCATION_SYNC, UG_CHAR_LOCATION_SYNC> {};

// Direction and keys without a location, so CVyrLocationKeyRequest, which starts with one, cannot
// serve here.
struct sUG_CHAR_CHANGE_DIRECTION_ON_FLOATING
    : CVyrWirePacket<sUG_CHAR_CHANGE_DIRECTION_ON_FLOATING, UG_CHAR_CHANGE_DIRECTION_ON_FLOATING> {
    SCompressedDirectionRecord vCurDir;
    std::uint8_t byMoveKey = 0;
    static auto Fields(auto& p) { return std::tie(p.vCurDir, p.byMoveKey); }
};

struct sUG_CHAR_FOLLOW_MOVE : CVyrWirePacket<sUG_CHAR_FOLLOW_MOVE, UG_CHAR_FOLLOW_MOVE> {
    // Here the reserved bytes lead, while in the other ground moves they close the packet. Moving
    // them to the end would shift the four fields that follow.
    WireSkip<4> reserved;
    std::uint8_t byAvatarType = 0;
    std::uint32_t hTarget = 0;
    // A plain float, not one of the compressed records that carry locations and directions.
    float fDistance = 0.0f;
    std::uint8_t byMovementReason = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.reserved, p.byAvatarType, p.hTarget, p.fDistance, p.byMovementReason);
    }
};

// Where a knock-down, a sliding or a push left the avatar.
struct sUG_CHAR_LOC_AFTER_KNOCKDOWN_NFY
    : CVyrLocationRequest<sUG_CHAR_LOC_AFTER_KNOCKDOWN_NFY, UG_CHAR_LOC_AFTER_KNOCKDOWN_NFY> {};
// The after-movement notices have equal fields but separate types, so the opcode alone tells a
// sliding from a knock-down or a push.
struct sUG_CHAR_LOC_AFTER_SLIDING_NFY
    : CVyrLocationRequest<sUG_CHAR_LOC_AFTER_SLIDING_NFY, UG_CHAR_LOC_AFTER_SLIDING_NFY> {};
struct sUG_CHAR_LOC_AFTER_PUSH_NFY : CVyrLocationRequest<sUG_CHAR_LOC_AFTER_PUSH_NFY, UG_CHAR_LOC_AFTER_PUSH_NFY> {};

// Movement in the air.

struct sUG_CHAR_AIR_MOVE : CVyrLocationKeyRequest<sUG_CHAR_AIR_MOVE, UG_CHAR_AIR_MOVE> {};
// The air moves differ by opcode only. A field needed by just one of them calls for a struct of
// its own, since adding it to CVyrLocationKeyRequest would change the others as well.
struct sUG_CHAR_AIR_JUMP : CVyrLocationKeyRequest<sUG_CHAR_AIR_JUMP, UG_CHAR_AIR_JUMP> {};
struct sUG_CHAR_AIR_DASH : CVyrLocationKeyRequest<sUG_CHAR_AIR_DASH, UG_CHAR_AIR_DASH> {};
struct sUG_CHAR_AIR_ACCEL : CVyrLocationKeyRequest<sUG_CHAR_AIR_ACCEL, UG_CHAR_AIR_ACCEL> {};
struct sUG_CHAR_AIR_FALLING : CVyrLocationKeyRequest<sUG_CHAR_AIR_FALLING, UG_CHAR_AIR_FALLING> {};
// The end of the air movement carries no keys, hence the other template.
struct sUG_CHAR_AIR_END : CVyrLocationRequest<sUG_CHAR_AIR_END, UG_CHAR_AIR_END> {};

// Stances and fighting.

struct sUG_CHAR_TOGG_SITDOWN : CVyrWirePacket<sUG_CHAR_TOGG_SITDOWN, UG_CHAR_TOGG_SITDOWN> {
    // A byte and not a bool, because the language does not fix the size of bool while the field
    // needs exactly one byte.
    std::uint8_t bSitDown = 0;
    static auto Fields(auto& p) { return std::tie(p.bSitDown); }
};

// Names the avatar type before the mode; the sit-down request has no such byte.
struct sUG_CHAR_TOGG_FIGHTING : CVyrWirePacket<sUG_CHAR_TOGG_FIGHTING, UG_CHAR_TOGG_FIGHTING> {
    std::uint8_t byAvatarType = 0;
    std::uint8_t bFightMode = 0;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.bFightMode); }
};

// Begin and end have the same two fields, so an end can be matched to its begin by avatar type and
// step.
struct sUG_CHAR_ATTACK_BEGIN : CVyrWirePacket<sUG_CHAR_ATTACK_BEGIN, UG_CHAR_ATTACK_BEGIN> {
    std::uint8_t byAvatarType = 0;
    std::uint8_t byStep = 0;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.byStep); }
};

struct sUG_CHAR_ATTACK_END : CVyrWirePacket<sUG_CHAR_ATTACK_END, UG_CHAR_ATTACK_END> {
    std::uint8_t byAvatarType = 0;
    std::uint8_t byStep = 0;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.byStep); }
};

// 1 starts the charging (or the blocking), 0 ends it.
struct sUG_CHAR_CHARGE : CVyrWirePacket<sUG_CHAR_CHARGE, UG_CHAR_CHARGE> {
    std::uint8_t bCharge = 0;
    static auto Fields(auto& p) { return std::tie(p.bCharge); }
};

struct sUG_CHAR_BLOCK_MODE : CVyrWirePacket<sUG_CHAR_BLOCK_MODE, UG_CHAR_BLOCK_MODE> {
    std::uint8_t bIsOn = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsOn); }
};

// Tells the reason only; the packet does not name the skill whose casting was cancelled.
struct sUG_SKILL_CASTING_CANCELED_NFY : CVyrWirePacket<sUG_SKILL_CASTING_CANCELED_NFY, UG_SKILL_CASTING_CANCELED_NFY> {
    std::uint16_t wReason = 0;
    static auto Fields(auto& p) { return std::tie(p.wReason); }
};

struct sUG_QZB_START_REQ : CVyrWirePacket<sUG_QZB_START_REQ, UG_QZB_START_REQ> {
    std::uint32_t hTarget = 0;
    std::uint8_t bySlot = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.bySlot); }
};

// Plain floats here; the direction keeps its ground axes only.
struct sUG_QZB_FORWARD_REQ : CVyrWirePacket<sUG_QZB_FORWARD_REQ, UG_QZB_FORWARD_REQ> {
    float fCurLocX = 0.0f;
    float fCurLocY = 0.0f;
    float fCurLocZ = 0.0f;
    // X and Z follow each other with no Y between them, so a reader that needs a full direction
    // has to supply the height itself.
    float fCurDirX = 0.0f;
    float fCurDirZ = 0.0f;
    static auto Fields(auto& p) { return std::tie(p.fCurLocX, p.fCurLocY, p.fCurLocZ, p.fCurDirX, p.fCurDirZ); }
};

struct sUG_QZB_RP_BALL_USE_REQ : CVyrWirePacket<sUG_QZB_RP_BALL_USE_REQ, UG_QZB_RP_BALL_USE_REQ> {
    // One byte, so a larger count would wrap: 256 would be sent as 0.
    std::uint8_t byBallCount = 0;
    static auto Fields(auto& p) { return std::tie(p.byBallCount); }
};

// Targets.

// The byte before the target is never filled.
struct sUG_CHAR_TARGET_SELECT : CVyrWirePacket<sUG_CHAR_TARGET_SELECT, UG_CHAR_TARGET_SELECT> {
    // Must stay ahead of hTarget in the tuple; without it the target would start at byte 0 of the
    // body instead of byte 1.
    WireSkip<1> reserved;
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.reserved, p.hTarget); }
};

// The target comes first here, with no reserved byte before it, so its offset differs from the one
// in sUG_CHAR_TARGET_SELECT.
struct sUG_CHAR_TARGET_FACING : CVyrWirePacket<sUG_CHAR_TARGET_FACING, UG_CHAR_TARGET_FACING> {
    std::uint32_t hTarget = 0;
    std::uint8_t bFacing = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.bFacing); }
};

struct sUG_CROSSFIRE_REQ : CVyrWirePacket<sUG_CROSSFIRE_REQ, UG_CROSSFIRE_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// World entry, teleports and binding.

struct sUG_LOADING_COMPLETE_NFY : CVyrOpcodeOnlyRequest<sUG_LOADING_COMPLETE_NFY, UG_LOADING_COMPLETE_NFY> {};
// As empty as the loading notice, but still a distinct type through its opcode, so the two cannot
// be mixed up where a type is expected.
struct sUG_CHAR_READY_TO_SPAWN : CVyrOpcodeOnlyRequest<sUG_CHAR_READY_TO_SPAWN, UG_CHAR_READY_TO_SPAWN> {};

// One value follows the opcode, which sets it apart from sUG_CHAR_READY_TO_SPAWN.
struct sUG_CHAR_READY : CVyrWirePacket<sUG_CHAR_READY, UG_CHAR_READY> {
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.byValue); }
};

// No destination is sent, so the request cannot name one.
struct sUG_CHAR_TELEPORT_REQ : CVyrOpcodeOnlyRequest<sUG_CHAR_TELEPORT_REQ, UG_CHAR_TELEPORT_REQ> {};

// Unlike the teleport request, this one names its object.
struct sUG_CHAR_BIND_REQ : CVyrWirePacket<sUG_CHAR_BIND_REQ, UG_CHAR_BIND_REQ> {
    std::uint32_t hBindObject = 0;
    static auto Fields(auto& p) { return std::tie(p.hBindObject); }
};

// Neither the cancel nor the acknowledgement says which direct play it concerns, as both are the
// opcode alone.
struct sUG_CHAR_DIRECT_PLAY_CANCEL : CVyrOpcodeOnlyRequest<sUG_CHAR_DIRECT_PLAY_CANCEL, UG_CHAR_DIRECT_PLAY_CANCEL> {};
struct sUG_CHAR_DIRECT_PLAY_ACK : CVyrOpcodeOnlyRequest<sUG_CHAR_DIRECT_PLAY_ACK, UG_CHAR_DIRECT_PLAY_ACK> {};

// Social actions, triggers and quests.

struct sUG_SOCIAL_ACTION : CVyrWirePacket<sUG_SOCIAL_ACTION, UG_SOCIAL_ACTION> {
    // 32 bits here, but 16 in the tournament's social action, so a value is not always
    // interchangeable between the two.
    std::uint32_t dwSocialAction = 0;
    static auto Fields(auto& p) { return std::tie(p.dwSocialAction); }
};

// `byTsType`: 0 from the quest agency, 1 from the trigger agency.
struct sUG_TS_CONFIRM_STEP_REQ : CVyrWirePacket<sUG_TS_CONFIRM_STEP_REQ, UG_TS_CONFIRM_STEP_REQ> {
    std::uint8_t byTsType = 0;
    std::uint16_t tId = 0;
    // The current and next step are one byte each and have the same type. Swapping them in the
    // tuple would compile and reverse the step.
    std::uint8_t tcCurId = 0;
    std::uint8_t tcNextId = 0;
    // The count is part of the type, so the four values keep their place whatever the event type,
    // and byEventType keeps its offset.
    WireArray<std::uint32_t, 4> adwParam;
    std::uint8_t byEventType = 0;
    std::uint32_t dwEventData = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.byTsType, p.tId, p.tcCurId, p.tcNextId, p.adwParam, p.byEventType, p.dwEventData);
    }
};

// Starts with byTsType and tId as the step confirmation does; from the third field on the two
// layouts differ.
struct sUG_TS_UPDATE_STATE : CVyrWirePacket<sUG_TS_UPDATE_STATE, UG_TS_UPDATE_STATE> {
    std::uint8_t byTsType = 0;
    std::uint16_t tId = 0;
    // Separate from byTsType, which stands first; both are bytes, so a mix-up would not be caught
    // by the compiler.
    std::uint8_t byType = 0;
    std::uint16_t wTSState = 0;
    std::uint32_t dwParam = 0;
    static auto Fields(auto& p) { return std::tie(p.byTsType, p.tId, p.byType, p.wTSState, p.dwParam); }
};

// Source before target, both 32 bits wide: the order in the tuple is all that tells them apart on
// the wire.
struct sUG_TS_EXCUTE_TRIGGER_OBJECT : CVyrWirePacket<sUG_TS_EXCUTE_TRIGGER_OBJECT, UG_TS_EXCUTE_TRIGGER_OBJECT> {
    std::uint32_t hSource = 0;
    std::uint32_t hTarget = 0;
    std::uint8_t byEvtGenType = 0;
    std::uint32_t uiParam = 0;
    static auto Fields(auto& p) { return std::tie(p.hSource, p.hTarget, p.byEvtGenType, p.uiParam); }
};

// There is no byTsType here, unlike in the two TS requests above that also carry a tId.
struct sUG_QUEST_GIVEUP_REQ : CVyrWirePacket<sUG_QUEST_GIVEUP_REQ, UG_QUEST_GIVEUP_REQ> {
    std::uint16_t tId = 0;
    static auto Fields(auto& p) { return std::tie(p.tId); }
};

// The same single field as giving up a quest, so only the opcode separates sharing from
// abandoning.
struct sUG_QUEST_SHARE : CVyrWirePacket<sUG_QUEST_SHARE, UG_QUEST_SHARE> {
    std::uint16_t tId = 0;
    static auto Fields(auto& p) { return std::tie(p.tId); }
};

// The fields add up to 2 + 4 + 1 + 4 = 11 bytes, but with usual alignment the members take 16 in
// memory. A raw copy of the struct would therefore not match the field list.
struct sUG_QUEST_OBJECT_VISIT_REQ : CVyrWirePacket<sUG_QUEST_OBJECT_VISIT_REQ, UG_QUEST_OBJECT_VISIT_REQ> {
    std::uint16_t qId = 0;
    std::uint32_t worldId = 0;
    std::uint8_t byObjType = 0;
    std::uint32_t objectTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.qId, p.worldId, p.byObjType, p.objectTblidx); }
};

// Pets and the private shop.

struct sUG_PET_DISMISS_PET_REQ : CVyrWirePacket<sUG_PET_DISMISS_PET_REQ, UG_PET_DISMISS_PET_REQ> {
    // The only field: the pet is named by its avatar type and not by a 32-bit target.
    std::uint8_t byAvatarType = 0;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType); }
};

// The pet's actor byte; the six bytes after it are never filled.
struct sUG_PET_ATTACK_TARGET_NFY : CVyrWirePacket<sUG_PET_ATTACK_TARGET_NFY, UG_PET_ATTACK_TARGET_NFY> {
    std::uint8_t byAvatarType = 0;
    // Two skips of 4 and 2 bytes make up the six. Both must stay in the tuple for the packet to
    // keep its length of seven bytes after the opcode.
    WireSkip<4> reserved1;
    WireSkip<2> reserved2;
    static auto Fields(auto& p) { return std::tie(p.byAvatarType, p.reserved1, p.reserved2); }
};

// Asks for the shop without describing it; no name or goods go with the request.
struct sUG_PRIVATESHOP_CREATE_REQ : CVyrOpcodeOnlyRequest<sUG_PRIVATESHOP_CREATE_REQ, UG_PRIVATESHOP_CREATE_REQ> {};

// The tournament.

struct sUG_TOLVAR_JOIN_STATE_REQ : CVyrOpcodeOnlyRequest<sUG_TOLVAR_JOIN_STATE_REQ, UG_TOLVAR_JOIN_STATE_REQ> {};

// The tournament lobby's areas and their user counts.
struct sUG_TOLVAR_TREVIK_INFO_REQ : CVyrOpcodeOnlyRequest<sUG_TOLVAR_TREVIK_INFO_REQ, UG_TOLVAR_TREVIK_INFO_REQ> {};

// The chosen area goes as one byte, while the request for the list of areas above sends none.
struct sUG_TOLVAR_TREVIK_TELEPORT_REQ : CVyrWirePacket<sUG_TOLVAR_TREVIK_TELEPORT_REQ, UG_TOLVAR_TREVIK_TELEPORT_REQ> {
    std::uint8_t byPlace = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace); }
};

// The entry requests of the news board's entry dialog, and the news board's
// prize-winner names.
struct sUG_TOLVAR_JOIN_INDIVIDUAL_REQ
    : CVyrOpcodeOnlyRequest<sUG_TOLVAR_JOIN_INDIVIDUAL_REQ, UG_TOLVAR_JOIN_INDIVIDUAL_REQ> {};
// Needs no team name, unlike sUG_TOLVAR_JOIN_TEAM_REQ, which carries one.
struct sUG_TOLVAR_JOIN_TEAM_INFO_REQ
    : CVyrOpcodeOnlyRequest<sUG_TOLVAR_JOIN_TEAM_INFO_REQ, UG_TOLVAR_JOIN_TEAM_INFO_REQ> {};

struct sUG_TOLVAR_JOIN_TEAM_REQ : CVyrWirePacket<sUG_TOLVAR_JOIN_TEAM_REQ, UG_TOLVAR_JOIN_TEAM_REQ> {
    // The size is part of the type, so changing 21 changes the layout of the packet and has to be
    // matched by whoever reads it.
    WireText<21> awchTeamName;
    static auto Fields(auto& p) { return std::tie(p.awchTeamName); }
};

struct sUG_TOLVAR_PRIZEWINNER_NAME_REQ
    : CVyrOpcodeOnlyRequest<sUG_TOLVAR_PRIZEWINNER_NAME_REQ, UG_TOLVAR_PRIZEWINNER_NAME_REQ> {};
// Individual and team winners are asked for by separate opcodes, as no field here could tell which
// kind is meant.
struct sUG_TOLVAR_PRIZEWINNER_TEAM_NAME_REQ
    : CVyrOpcodeOnlyRequest<sUG_TOLVAR_PRIZEWINNER_TEAM_NAME_REQ, UG_TOLVAR_PRIZEWINNER_TEAM_NAME_REQ> {};

struct sUG_TOLVAR_SOCIAL_ACTION : CVyrWirePacket<sUG_TOLVAR_SOCIAL_ACTION, UG_TOLVAR_SOCIAL_ACTION> {
    // Half the width of dwSocialAction: a value of 70000 would be cut to 70000 - 65536 = 4464.
    std::uint16_t wSocialAction = 0;
    static auto Fields(auto& p) { return std::tie(p.wSocialAction); }
};

// Buses and vehicles.

struct sUG_RIDE_ON_BUS_REQ : CVyrWirePacket<sUG_RIDE_ON_BUS_REQ, UG_RIDE_ON_BUS_REQ> {
    // Names the bus to board; getting off, below, sends no target.
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

struct sUG_RIDE_OFF_BUS_REQ : CVyrOpcodeOnlyRequest<sUG_RIDE_OFF_BUS_REQ, UG_RIDE_OFF_BUS_REQ> {};
struct sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY
    : CVyrOpcodeOnlyRequest<sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY, UG_VEHICLE_DIRECT_PLAY_CANCEL_NFY> {};
// Like the other opcode-only vehicle messages here, it does not identify the vehicle.
struct sUG_VEHICLE_END_REQ : CVyrOpcodeOnlyRequest<sUG_VEHICLE_END_REQ, UG_VEHICLE_END_REQ> {};
struct sUG_VEHICLE_STUNT_NFY : CVyrOpcodeOnlyRequest<sUG_VEHICLE_STUNT_NFY, UG_VEHICLE_STUNT_NFY> {};
// Taking the fuel out names no slot, whereas putting it in has to say which item to use.
struct sUG_VEHICLE_FUEL_REMOVE_NFY : CVyrOpcodeOnlyRequest<sUG_VEHICLE_FUEL_REMOVE_NFY, UG_VEHICLE_FUEL_REMOVE_NFY> {};

// The fuel item's container place and slot.
struct sUG_VEHICLE_FUEL_INSERT_REQ : CVyrWirePacket<sUG_VEHICLE_FUEL_INSERT_REQ, UG_VEHICLE_FUEL_INSERT_REQ> {
    // Place before slot, one byte each, the same order as in the auction's sell request. Swapping
    // them in the tuple would compile and point to another item.
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos); }
};
