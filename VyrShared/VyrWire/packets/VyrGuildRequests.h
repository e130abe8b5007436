// The client's guild requests that the game-server builder sends: creating a
// guild at its NPC, inviting, adding a function, giving money and renaming.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_GUILD_CREATE_REQ : CVyrWirePacket<sUG_GUILD_CREATE_REQ, UG_GUILD_CREATE_REQ> {
    std::uint32_t hGuildManagerNpc = 0;
    WireText<17> wszGuildName;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.wszGuildName); }
};

struct sUG_GUILD_INVITE_REQ : CVyrWirePacket<sUG_GUILD_INVITE_REQ, UG_GUILD_INVITE_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

struct sUG_GUILD_FUNCTION_ADD_REQ : CVyrWirePacket<sUG_GUILD_FUNCTION_ADD_REQ, UG_GUILD_FUNCTION_ADD_REQ> {
    std::uint32_t hGuildManagerNpc = 0;
    std::uint8_t byFunction = 0;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.byFunction); }
};

struct sUG_GUILD_GIVE_ZENNY : CVyrWirePacket<sUG_GUILD_GIVE_ZENNY, UG_GUILD_GIVE_ZENNY> {
    std::uint32_t hGuildManagerNpc = 0;
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.hGuildManagerNpc, p.dwKolda); }
};

// The new name, and the rename item's place and position.
struct sUG_GUILD_CHANGE_NAME_REQ : CVyrWirePacket<sUG_GUILD_CHANGE_NAME_REQ, UG_GUILD_CHANGE_NAME_REQ> {
    WireText<17> wszGuildName;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.wszGuildName, p.byPlace, p.byPos); }
};
