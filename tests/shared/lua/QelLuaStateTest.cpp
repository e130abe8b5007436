// The Lua state wrapper on real Lua 5.3: error routing, argument defaults,
// pushed numbers, a state without program execution or native loading, and
// text-only loading (bytecode made by luac5.3 is refused).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <lua.hpp>

#include "shared/lua/QelLuaState.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> g_mensajes;

void ManejadorA(const char* m)
{
    g_mensajes.push_back(std::string("A:") + m);
}
void ManejadorB(const char* m)
{
    g_mensajes.push_back(std::string("B:") + m);
}

CQelLuaState* g_estado = nullptr;

int Sumar(lua_State*)
{
    double a = g_estado->GetNumberArgument(1, 0.0);
    double b = g_estado->GetNumberArgument(2, 5.0);
    g_estado->PushNumber(float(a + b));
    return 1;
}

int Tres(lua_State*)
{
    g_estado->PushNumber(3);
    g_estado->PushNumber(7u);
    return 2;
}

class CQelLuaStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_mensajes.clear();
        g_estado = &m_lua;
    }
    void TearDown() override { g_estado = nullptr; }
    // Runs a chunk that sets the global "r", and reads it back as a string.
    std::string Evaluar(const std::string& expresion)
    {
        EXPECT_TRUE(m_lua.RunString(("r = tostring(" + expresion + ")").c_str())) << expresion;
        return Global("r");
    }
    std::string Global(const char* nombre)
    {
        m_lua.AddFunction("__leer", [](lua_State* L) -> int {
            lua_getglobal(L, "r");
            g_mensajes.push_back(std::string("=") + (lua_tostring(L, -1) ? lua_tostring(L, -1) : "nil"));
            return 0;
        });
        g_mensajes.clear();
        m_lua.RunString((std::string("r = ") + nombre + "; __leer()").c_str());
        return g_mensajes.empty() ? "" : g_mensajes.back().substr(1);
    }
    CQelLuaState m_lua;
};

TEST_F(CQelLuaStateTest, ErrorsGoToEveryHandlerInLinkOrder)
{
    m_lua.LinkErrorHandler(&ManejadorA);
    m_lua.LinkErrorHandler(&ManejadorB);
    EXPECT_FALSE(m_lua.RunString("x = = 1"));
    ASSERT_EQ(g_mensajes.size(), 2u);
    EXPECT_TRUE(g_mensajes[0].starts_with("A:RunString(luaL_loadbuffer) Error - Error Message:")) << g_mensajes[0];
    EXPECT_TRUE(g_mensajes[1].starts_with("B:RunString(luaL_loadbuffer) Error - Error Message:"));
    g_mensajes.clear();
    EXPECT_FALSE(m_lua.RunString("error('boom')"));
    ASSERT_EQ(g_mensajes.size(), 2u);
    EXPECT_TRUE(g_mensajes[0].starts_with("A:RunString(lua_pcall) Error - Error Message:"));
    EXPECT_NE(g_mensajes[0].find("boom"), std::string::npos);
    g_mensajes.clear();
    EXPECT_FALSE(m_lua.RunScript("/no/such/script.lua"));
    ASSERT_EQ(g_mensajes.size(), 2u);
    EXPECT_TRUE(g_mensajes[0].starts_with("A:cannot open /no/such/script.lua")) << g_mensajes[0];
    g_mensajes.clear();
    std::string larga = "error('" + std::string(5000, 'x') + "')";
    EXPECT_FALSE(m_lua.RunString(larga.c_str()));
    EXPECT_EQ(g_mensajes[0].size(), 2u + 2047u) << "messages are cut to the 2048-byte buffer";
}

TEST_F(CQelLuaStateTest, RunsScriptsAndRegisteredFunctions)
{
    TempFolder tmp{"vyr_lua_", TempFolder::Stay};
    TempFolder::Write(tmp.Path() / "total.lua", "total = 0\nfor i = 1, 10 do total = total + i end\n");
    EXPECT_TRUE(m_lua.RunScript(tmp.File("total.lua").c_str()));
    EXPECT_EQ(Evaluar("total"), "55");

    ASSERT_TRUE(m_lua.AddFunction("Sumar", &Sumar));
    ASSERT_TRUE(m_lua.AddFunction("Tres", &Tres));
    EXPECT_EQ(Evaluar("Sumar(2)"), "7.0") << "a missing second argument takes the default 5.0";
    EXPECT_EQ(Evaluar("Sumar(2, nil)"), "7.0");
    EXPECT_EQ(Evaluar("Sumar(2, 3)"), "5.0");
    EXPECT_EQ(Evaluar("math.type((Tres()))"), "float") << "integers are pushed as floats";
    EXPECT_EQ(Evaluar("select(2, Tres())"), "7.0");
    m_lua.LinkErrorHandler(&ManejadorA);
    g_mensajes.clear();
    EXPECT_FALSE(m_lua.RunString("Sumar('no es numero')"));
    ASSERT_EQ(g_mensajes.size(), 1u);
    EXPECT_NE(g_mensajes[0].find("number expected"), std::string::npos) << g_mensajes[0];
}

TEST_F(CQelLuaStateTest, NoProgramsAndNoNativeCode)
{
    EXPECT_EQ(Evaluar("os.execute"), "nil");
    EXPECT_EQ(Evaluar("io.popen"), "nil");
    EXPECT_EQ(Evaluar("package.loadlib"), "nil");
    EXPECT_EQ(Evaluar("package.cpath"), "");
    EXPECT_EQ(Evaluar("#package.searchers"), "2");
    EXPECT_EQ(Evaluar("pcall(require, 'lpeg')"), "false");
    EXPECT_EQ(Evaluar("pcall(require, 'os')"), "true") << "loaded modules still resolve";
    // The standard libraries the scripts use are all there.
    EXPECT_EQ(Evaluar("string.format('%03d', 7)"), "007");
    EXPECT_EQ(Evaluar("math.floor(2.5)"), "2");
    EXPECT_EQ(Evaluar("table.concat({1, 2}, ',')"), "1,2");
    EXPECT_EQ(Evaluar("type(os.time())"), "number");
    EXPECT_EQ(Evaluar("type(io.open)"), "function");
}

// Bytecode from the data is refused on every way in, with Lua's own message;
// the same scripts as text still run.
TEST_F(CQelLuaStateTest, BytecodeIsNeverRun)
{
    namespace fs = std::filesystem;
    TempFolder tmp{"vyr_luac_", TempFolder::Stay};
    const fs::path& dir = tmp.Path();
    std::ofstream(dir / "modulo.lua") << "ejecutado = true\nreturn 42\n";
    const fs::path bytecode = dir / "compilado.luac";
    const std::string luac = "luac5.3 -o '" + bytecode.string() + "' '" + (dir / "modulo.lua").string() + "'";
    ASSERT_EQ(std::system(luac.c_str()), 0);
    fs::copy_file(bytecode, dir / "binario.lua");

    m_lua.LinkErrorHandler(&ManejadorA);
    g_mensajes.clear();
    EXPECT_FALSE(m_lua.RunScript(bytecode.c_str()));
    ASSERT_EQ(g_mensajes.size(), 1u);
    EXPECT_NE(g_mensajes[0].find("attempt to load a binary chunk (mode is 't')"), std::string::npos) << g_mensajes[0];
    g_mensajes.clear();
    EXPECT_FALSE(m_lua.RunString("\x1bLua\x53"));
    ASSERT_EQ(g_mensajes.size(), 1u);
    EXPECT_NE(g_mensajes[0].find("binary chunk"), std::string::npos) << g_mensajes[0];

    const std::string b = "'" + bytecode.string() + "'";
    EXPECT_EQ(Evaluar("select(2, load(string.dump(function() ejecutado = true end)))"),
              "attempt to load a binary chunk (mode is 't')");
    EXPECT_EQ(Evaluar("load(string.dump(function() end), 'x', 'b')"), "nil")
        << "an asked-for binary mode is held to text";
    EXPECT_EQ(Evaluar("load(string.dump(function() end), 'x', 'bt')"), "nil");
    EXPECT_EQ(Evaluar("loadfile(" + b + ")"), "nil");
    EXPECT_EQ(Evaluar("loadfile(" + b + ", 'b')"), "nil");
    EXPECT_EQ(Evaluar("pcall(dofile, " + b + ")"), "false");
    m_lua.RunString(("package.path = '" + (dir / "?.lua").string() + "'").c_str());
    EXPECT_EQ(Evaluar("select(2, pcall(require, 'binario')):find('binary chunk', 1, true) ~= nil"), "true");
    EXPECT_EQ(Evaluar("ejecutado"), "nil") << "no bytecode ran";

    EXPECT_EQ(Evaluar("load('return 1 + 1')()"), "2");
    EXPECT_EQ(Evaluar("load('return x', 'c', 'b', {x = 5})()"), "5") << "the environment argument still applies";
    EXPECT_EQ(Evaluar("load(coroutine.wrap(function() coroutine.yield('return ') coroutine.yield('9') end))()"), "9");
    EXPECT_EQ(Evaluar("loadfile('" + (dir / "modulo.lua").string() + "', 't', {})()"), "42");
    EXPECT_EQ(Evaluar("dofile('" + (dir / "modulo.lua").string() + "')"), "42");
    EXPECT_EQ(Evaluar("require('modulo')"), "42");
    EXPECT_EQ(Evaluar("select(2, pcall(require, 'ninguno')):find('no file', 1, true) ~= nil"), "true");
}

TEST(CQelLuaStateNames, OnlyIdentifiersMayComeFromData)
{
    for (const char* bueno : {"OnTimer", "_x", "a1", "Quest_12"})
        EXPECT_TRUE(CQelLuaState::IsIdentifier(bueno)) << bueno;
    for (const char* malo : {"", "1a", "a b", "a;os.exit()", "end", "nil", "a.b", "f()", "\xC3\xA9"})
        EXPECT_FALSE(CQelLuaState::IsIdentifier(malo)) << malo;
    EXPECT_FALSE(CQelLuaState::IsIdentifier(nullptr));
}

TEST_F(CQelLuaStateTest, CallFunctionCallsOnlyANamedFunction)
{
    ASSERT_TRUE(m_lua.RunString("hits = 0 function Open_1() hits = hits + 1 end function Boom() error('x') end "
                                "notfunc = 5"));
    EXPECT_TRUE(m_lua.CallFunction("Open_1"));
    EXPECT_EQ(Global("hits"), "1");
    // A data text that would be code if spliced into a chunk is never run.
    const char* refused[] = {"Open_1() hits = 100 --", "Open_1;Open_1", "", "missing", "notfunc", "Boom"};
    for (const char* name : refused)
        EXPECT_FALSE(m_lua.CallFunction(name)) << name;
    EXPECT_FALSE(m_lua.CallFunction(nullptr));
    EXPECT_EQ(Global("hits"), "1");
    EXPECT_TRUE(m_lua.RunString("x = 1")); // the stack stays usable
}

} // namespace
