// The functions the simulation script can call, registered in the order of
// this one table under their own names.
#pragma once

struct lua_State;

struct SQelLuaGlue {
    const char* pName;
    int (*pFunction)(lua_State*);
};

// Ends with a null entry.
extern const SQelLuaGlue g_aLuaGlue[];
