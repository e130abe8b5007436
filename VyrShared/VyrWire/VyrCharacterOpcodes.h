// Written by tools/includes/generate.py from VyrShared/VyrWire/VyrOpcodeList.h:
// edit the list and run it again.
// The character server's opcodes, both directions.
#pragma once
#include <cstdint>

// Gives the character server's opcodes as typed constants in two number bands, UC_ names from 2001
// to 2012 and CU_ names from 3001 to 3022. The enum is declared without enumerators, which its
// fixed underlying type allows, so each server's header can repeat this declaration and add its
// own constants. Being constexpr, they can serve as case labels and as template arguments of a
// packet layout.
enum eVyrOpcode : std::uint16_t;

// The cast is needed because an integer does not convert to an enum by itself; the opposite
// direction is implicit.
inline constexpr eVyrOpcode UC_LOGIN_REQ = static_cast<eVyrOpcode>(2001);
inline constexpr eVyrOpcode UC_CHARACTER_SERVERLIST_REQ = static_cast<eVyrOpcode>(2002);
inline constexpr eVyrOpcode UC_CHARACTER_SERVERLIST_ONE_REQ = static_cast<eVyrOpcode>(2003);
inline constexpr eVyrOpcode UC_CHARACTER_ADD_REQ = static_cast<eVyrOpcode>(2004);
inline constexpr eVyrOpcode UC_CHARACTER_DEL_REQ = static_cast<eVyrOpcode>(2005);
inline constexpr eVyrOpcode UC_CHARACTER_SELECT_REQ = static_cast<eVyrOpcode>(2006);
inline constexpr eVyrOpcode UC_CHARACTER_EXIT_REQ = static_cast<eVyrOpcode>(2007);
inline constexpr eVyrOpcode UC_CHARACTER_LOAD_REQ = static_cast<eVyrOpcode>(2008);
inline constexpr eVyrOpcode UC_CHARACTER_DEL_CANCEL_REQ = static_cast<eVyrOpcode>(2009);
inline constexpr eVyrOpcode UC_CONNECT_WAIT_CHECK_REQ = static_cast<eVyrOpcode>(2010);
inline constexpr eVyrOpcode UC_CONNECT_WAIT_CANCEL_REQ = static_cast<eVyrOpcode>(2011);
inline constexpr eVyrOpcode UC_CHARACTER_RENAME_REQ = static_cast<eVyrOpcode>(2012);
// A reply's number cannot be computed from its request's: UC_LOGIN_REQ 2001 pairs by name with
// CU_LOGIN_RES 3003, but UC_CHARACTER_EXIT_REQ 2007 with CU_CHARACTER_EXIT_RES 3011.
inline constexpr eVyrOpcode CU_SERVER_FARM_INFO = static_cast<eVyrOpcode>(3001);
inline constexpr eVyrOpcode CU_SERVER_CHANNEL_INFO = static_cast<eVyrOpcode>(3002);
inline constexpr eVyrOpcode CU_LOGIN_RES = static_cast<eVyrOpcode>(3003);
inline constexpr eVyrOpcode CU_CHARACTER_SERVERLIST_RES = static_cast<eVyrOpcode>(3004);
inline constexpr eVyrOpcode CU_CHARACTER_SERVERLIST_ONE_RES = static_cast<eVyrOpcode>(3005);
inline constexpr eVyrOpcode CU_CHARACTER_ADD_RES = static_cast<eVyrOpcode>(3006);
inline constexpr eVyrOpcode CU_CHARACTER_DEL_RES = static_cast<eVyrOpcode>(3007);
inline constexpr eVyrOpcode CU_CHARACTER_SELECT_RES = static_cast<eVyrOpcode>(3008);
inline constexpr eVyrOpcode CU_CHARACTER_INFO = static_cast<eVyrOpcode>(3009);
inline constexpr eVyrOpcode CU_CHARACTER_LOAD_RES = static_cast<eVyrOpcode>(3010);
inline constexpr eVyrOpcode CU_CHARACTER_EXIT_RES = static_cast<eVyrOpcode>(3011);
inline constexpr eVyrOpcode CU_CHARACTER_DEL_CANCEL_RES = static_cast<eVyrOpcode>(3012);
inline constexpr eVyrOpcode CU_DISCONNECTED_NFY = static_cast<eVyrOpcode>(3013);
inline constexpr eVyrOpcode CU_SERVER_FARM_INFO_REFRESHED_NFY = static_cast<eVyrOpcode>(3014);
inline constexpr eVyrOpcode CU_SERVER_CHANNEL_INFO_REFRESHED_NFY = static_cast<eVyrOpcode>(3015);
inline constexpr eVyrOpcode CU_CONNECT_WAIT_CHECK_RES = static_cast<eVyrOpcode>(3016);
inline constexpr eVyrOpcode CU_CONNECT_WAIT_COUNT_NFY = static_cast<eVyrOpcode>(3017);
inline constexpr eVyrOpcode CU_CONNECT_WAIT_CANCEL_RES = static_cast<eVyrOpcode>(3018);
// Separate from CU_CONNECT_WAIT_CANCEL_RES just above, so a handler bound to one number does not
// receive the other.
inline constexpr eVyrOpcode CU_CONNECT_WAIT_CANCEL_NFY = static_cast<eVyrOpcode>(3019);
inline constexpr eVyrOpcode CU_OSTREVIAMEMBERIP_NFY = static_cast<eVyrOpcode>(3020);
inline constexpr eVyrOpcode CU_CHARACTER_DEL_NFY = static_cast<eVyrOpcode>(3021);
inline constexpr eVyrOpcode CU_CHARACTER_RENAME_RES = static_cast<eVyrOpcode>(3022);
