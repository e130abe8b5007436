// The Lua state wrapper on real Lua 5.3: error routing, argument defaults,
// pushed numbers, a state without program execution or native loading, and
// text-only loading (bytecode made by luac5.3 is refused).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "shared/lua/QelLuaState.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> g_messages;

void HandlerA(const char* m)
{
    g_messages.push_back(std::string("A:") + m);
}
void HandlerB(const char* m)
{
    g_messages.push_back(std::string("B:") + m);
}

CQelLuaState* g_state = nullptr;

int Sumar(lua_State*)
{
    double a = g_state->GetNumberArgument(1, 0.0);
    double b = g_state->GetNumberArgument(2, 5.0);
    g_state->PushNumber(float(a + b));
    return 1;
}

int Three(lua_State*)
{
    g_state->PushNumber(3);
    g_state->PushNumber(7u);
    return 2;
}

class CQelLuaStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        g_state = &m_lua;
    }
    void TearDown() override { g_state = nullptr; }
    // Runs a chunk that sets the global "r", and reads it back as a string.
    std::string Evaluar(const std::string& expression)
    {
        EXPECT_TRUE(m_lua.RunString(("r = tostring(" + expression + ")").c_str())) << expression;
        return Global("r");
    }
    std::string Global(const char* entryName)
    {
        m_lua.AddFunction("__leer", [](lua_State* L) -> int {
            lua_getglobal(L, "r");
            g_messages.push_back(std::string("=") + (lua_tostring(L, -1) ? lua_tostring(L, -1) : "nil"));
            return 0;
        });
        g_messages.clear();
        m_lua.RunString((std::string("r = ") + entryName + "; __leer()").c_str());
        return g_messages.empty() ? "" : g_messages.back().substr(1);
    }
    CQelLuaState m_lua;
};

TEST_F(CQelLuaStateTest, ErrorsGoToEveryHandlerInLinkOrder)
{
    m_lua.LinkErrorHandler(&HandlerA);
    m_lua.LinkErrorHandler(&HandlerB);
    EXPECT_FALSE(m_lua.RunString("x = = 1"));
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_TRUE(g_messages[0].starts_with("A:RunString(luaL_loadbuffer) Error - Error Message:")) << g_messages[0];
    EXPECT_TRUE(g_messages[1].starts_with("B:RunString(luaL_loadbuffer) Error - Error Message:"));
    g_messages.clear();
    EXPECT_FALSE(m_lua.RunString("error('boom')"));
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_TRUE(g_messages[0].starts_with("A:RunString(lua_pcall) Error - Error Message:"));
    EXPECT_NE(g_messages[0].find("boom"), std::string::npos);
    g_messages.clear();
    EXPECT_FALSE(m_lua.RunScript("/no/such/script.lua"));
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_TRUE(g_messages[0].starts_with("A:cannot open /no/such/script.lua")) << g_messages[0];
    g_messages.clear();
    std::string longText = "error('" + std::string(5000, 'x') + "')";
    EXPECT_FALSE(m_lua.RunString(longText.c_str()));
    EXPECT_EQ(g_messages[0].size(), 2u + 2047u) << "messages are cut to the 2048-byte buffer";
}

TEST_F(CQelLuaStateTest, RunsScriptsAndRegisteredFunctions)
{
    TempFolder tmp{"vyr_lua_", TempFolder::Stay};
    TempFolder::Write(tmp.Path() / "total.lua", "total = 0\nfor i = 1, 10 do total = total + i end\n");
    EXPECT_TRUE(m_lua.RunScript(tmp.File("total.lua").c_str()));
    EXPECT_EQ(Evaluar("total"), "55");

    ASSERT_TRUE(m_lua.AddFunction("Sumar", &Sumar));
    ASSERT_TRUE(m_lua.AddFunction("Tres", &Three));
    EXPECT_EQ(Evaluar("Sumar(2)"), "7.0") << "a missing second argument takes the default 5.0";
    EXPECT_EQ(Evaluar("Sumar(2, nil)"), "7.0");
    EXPECT_EQ(Evaluar("Sumar(2, 3)"), "5.0");
    EXPECT_EQ(Evaluar("math.type((Tres()))"), "float") << "integers are pushed as floats";
    EXPECT_EQ(Evaluar("select(2, Tres())"), "7.0");
    m_lua.LinkErrorHandler(&HandlerA);
    g_messages.clear();
    EXPECT_FALSE(m_lua.RunString("Sumar('no es numero')"));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("number expected"), std::string::npos) << g_messages[0];
}

TEST_F(CQelLuaStateTest, OnlyTheConfinedLibrariesAreThere)
{
    for (const char* absent : {"io", "debug", "package", "coroutine", "os.execute", "os.exit", "os.remove",
                                "os.rename", "os.getenv", "os.tmpname"})
        EXPECT_EQ(Evaluar(absent), "nil") << absent;
    EXPECT_EQ(Evaluar("pcall(require, 'os')"), "false") << "no module comes from outside the script folder";
    // The standard libraries the scripts use are all there.
    EXPECT_EQ(Evaluar("string.format('%03d', 7)"), "007");
    EXPECT_EQ(Evaluar("math.floor(2.5)"), "2");
    EXPECT_EQ(Evaluar("table.concat({1, 2}, ',')"), "1,2");
    EXPECT_EQ(Evaluar("utf8.char(0x41, 0x42)"), "AB");
    EXPECT_EQ(Evaluar("type(os.time()) .. type(os.clock()) .. type(os.date('%Y'))"), "numbernumberstring");
    EXPECT_EQ(Evaluar("('a-b'):find('-', 1, true)"), "2");
    EXPECT_EQ(Evaluar("('  x  '):match('^%s*(.-)%s*$')"), "x");
    EXPECT_EQ(Evaluar("select(2, ('a,b,c'):gsub(',', ';'))"), "2");
    EXPECT_EQ(Evaluar("getmetatable(setmetatable({}, {__index = {k = 1}})).__index.k"), "1");
}

// Scripts read files of the script folder only: relative names, nothing
// through "..", an absolute path or a link that leads out.
TEST_F(CQelLuaStateTest, ScriptFilesComeFromTheScriptFolderOnly)
{
    namespace fs = std::filesystem;
    TempFolder tmp{"vyr_luadir_", TempFolder::Stay};
    const fs::path folder = tmp.Path() / "script";
    fs::create_directories(folder / "sub");
    TempFolder::Write(folder / "sub" / "mod.lua", "cargas = (cargas or 0) + 1\nreturn 7\n");
    TempFolder::Write(tmp.Path() / "fuera.lua", "fuera = true\nreturn 1\n");
    fs::create_symlink(tmp.Path() / "fuera.lua", folder / "enlace.lua");

    EXPECT_EQ(Evaluar("pcall(dofile, 'sub/mod.lua')"), "false") << "no folder given, no files";
    m_lua.SetScriptFolder(folder.c_str());
    EXPECT_EQ(Evaluar("dofile('sub/mod.lua')"), "7");
    EXPECT_EQ(Evaluar("loadfile('sub/mod.lua')()"), "7");
    EXPECT_EQ(Evaluar("require('sub.mod') + require('sub.mod')"), "14");
    EXPECT_EQ(Evaluar("cargas"), "3") << "require runs a module once";
    EXPECT_EQ(Evaluar("loadfile('sub/mod.lua', 't', {})()"), "7") << "the environment argument still applies";

    const std::string away = (tmp.Path() / "fuera.lua").string();
    for (const std::string& entryName : {std::string("../fuera.lua"), away, std::string("sub/../../fuera.lua"),
                                      std::string("enlace.lua"), std::string("/etc/passwd"), std::string("")}) {
        EXPECT_EQ(Evaluar("select(2, pcall(dofile, '" + entryName +
                          "')):find('not a file of the script folder', 1, true) ~= nil"),
                  "true")
            << entryName;
        EXPECT_EQ(Evaluar("loadfile('" + entryName + "')"), "nil") << entryName;
    }
    for (const char* modulo : {"..fuera", "sub..mod", "/etc/passwd", ".mod", "mod.", "enlace"})
        EXPECT_EQ(Evaluar(std::string("pcall(require, '") + modulo + "')"), "false") << modulo;
    EXPECT_EQ(Evaluar("pcall(dofile)"), "false") << "no reading of standard input";
    EXPECT_EQ(Evaluar("pcall(dofile, 'sub')"), "false") << "a folder is no script";
    EXPECT_EQ(Evaluar("fuera"), "nil");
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
    m_lua.SetScriptFolder(dir.c_str());

    m_lua.LinkErrorHandler(&HandlerA);
    g_messages.clear();
    EXPECT_FALSE(m_lua.RunScript(bytecode.c_str()));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("attempt to load a binary chunk (mode is 't')"), std::string::npos) << g_messages[0];
    g_messages.clear();
    EXPECT_FALSE(m_lua.RunString("\x1bLua\x53"));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("binary chunk"), std::string::npos) << g_messages[0];

    EXPECT_EQ(Evaluar("select(2, load(string.dump(function() ejecutado = true end)))"),
              "attempt to load a binary chunk (mode is 't')");
    EXPECT_EQ(Evaluar("load(string.dump(function() end), 'x', 'b')"), "nil")
        << "an asked-for binary mode is held to text";
    EXPECT_EQ(Evaluar("load(string.dump(function() end), 'x', 'bt')"), "nil");
    EXPECT_EQ(Evaluar("loadfile('compilado.luac')"), "nil");
    EXPECT_EQ(Evaluar("loadfile('compilado.luac', 'b')"), "nil");
    EXPECT_EQ(Evaluar("pcall(dofile, 'compilado.luac')"), "false");
    EXPECT_EQ(Evaluar("select(2, pcall(require, 'binario')):find('binary chunk', 1, true) ~= nil"), "true");
    EXPECT_EQ(Evaluar("ejecutado"), "nil") << "no bytecode ran";

    EXPECT_EQ(Evaluar("load('return 1 + 1')()"), "2");
    EXPECT_EQ(Evaluar("load('return x', 'c', 'b', {x = 5})()"), "5") << "the environment argument still applies";
    EXPECT_EQ(Evaluar("load((function() local p = {'return ', '9'} local i = 0 "
                      "return function() i = i + 1 return p[i] end end)())()"),
              "9");
    EXPECT_EQ(Evaluar("dofile('modulo.lua')"), "42");
    EXPECT_EQ(Evaluar("require('modulo')"), "42");
    EXPECT_EQ(Evaluar("select(2, pcall(require, 'ninguno')):find('not found', 1, true) ~= nil"), "true");
}

// Scripts written to harm the client: each is refused or ended with an error
// that reaches the handlers, no file outside is touched, and the state runs
// the next script as before.
TEST_F(CQelLuaStateTest, HostileScriptsEndWithAnErrorAndTheStateLivesOn)
{
    namespace fs = std::filesystem;
    TempFolder tmp{"vyr_luahostil_", TempFolder::Stay};
    const fs::path witness = tmp.Path() / "witness.txt";
    TempFolder::Write(witness, "intacto");
    fs::create_directories(tmp.Path() / "script");
    m_lua.SetScriptFolder((tmp.Path() / "script").c_str());
    m_lua.SetLimits(2'000'000, size_t(16) << 20);
    const std::string t = "'" + witness.string() + "'";
    struct Row {
        std::string script;
        // Part of the error ("a|b" for either), or nullptr when the script may
        // also end normally.
        const char* message;
    };
    const Row caseRows[] = {
        {"io.open(" + t + ", 'w'):write('x')", "global 'io'"},
        {"io.lines(" + t + ")", "global 'io'"},
        {"os.remove(" + t + ")", "field 'remove'"},
        {"os.rename(" + t + ", " + t + " .. '.b')", "field 'rename'"},
        {"os.exit(3)", "field 'exit'"},
        {"os.execute('rm -f ' .. " + t + ")", "field 'execute'"},
        {"os.getenv('HOME')", "field 'getenv'"},
        {"debug.getupvalue(load, 1)", "global 'debug'"},
        {"package.loadlib('libc.so.6', 'system')", "global 'package'"},
        {"dofile(" + t + ")", "not a file of the script folder"},
        {"assert(loadfile('../witness.txt'))", "not a file of the script folder"},
        {"require('io')", "not found"},
        {"dofile()", "bad argument"},
        {"load(string.dump(function() end))()", "attempt to call a nil value"},
        {"assert(load('\\27Lua\\83\\0'))", "binary chunk"},
        {"coroutine.wrap(function() end)()", "global 'coroutine'"},
        {"while true do end", "budget"},
        {"repeat until false", "budget"},
        {"local function f() return f() end f()", "budget"},
        {"local function f() f() end f()", "stack overflow|not enough memory"},
        {"while true do pcall(function() while true do end end) end", "budget"},
        {"while true do pcall(error) end", "budget"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"collectgarbage('stop') local t = {} for i = 1, 1e8 do t[i] = {} end", nullptr},
        {"string.rep('x', 1 << 40)", nullptr},
        {"string.rep('ab', 1 << 62)", "too large"},
        {"string.rep('', 1 << 50) string.rep('', 1 << 50, '')", nullptr},
        {"string.find(string.rep('a', 5000), string.rep('a*', 20) .. 'b')", "pattern too costly"},
        {"for _ in string.gmatch(string.rep('a', 100000), '.-.-b') do end", "pattern too costly"},
        {"string.gsub(string.rep('a', 100000), 'a-a-a-b', '')", "pattern too costly"},
        {"setmetatable({}, {__gc = function() while true do end end}) collectgarbage()", "finalizers"},
        {"table.sort({3, 1, 2, 5, 4}, function() while true do end end)", "budget"},
        {"tostring(setmetatable({}, {__tostring = function() while true do end end}))", "budget"},
        {"os.date('%Ez')", "invalid conversion specifier"},
        {std::string(300000, '('), "too many"},
    };
    m_lua.LinkErrorHandler(&HandlerA);
    for (const Row& c : caseRows) {
        g_messages.clear();
        const bool done = m_lua.RunString(c.script.c_str());
        const std::string seen = g_messages.empty() ? "" : g_messages[0];
        if (c.message) {
            EXPECT_FALSE(done) << c.script.substr(0, 80);
            const std::string_view wanted = c.message;
            const size_t bar = wanted.find('|');
            const bool seen1 = seen.find(wanted.substr(0, bar)) != std::string::npos;
            const bool seen2 =
                bar != std::string_view::npos && seen.find(wanted.substr(bar + 1)) != std::string::npos;
            EXPECT_TRUE(seen1 || seen2) << c.script.substr(0, 80) << " gave " << seen;
        }
        g_messages.clear();
        EXPECT_TRUE(m_lua.RunString("vivo = 1 + 1 assert(#string.rep('z', 1000) == 1000)"))
            << "after " << c.script.substr(0, 80) << ": " << (g_messages.empty() ? "" : g_messages[0]);
    }
    EXPECT_EQ(TempFolder::Read(witness), "intacto");
    EXPECT_FALSE(fs::exists(witness.string() + ".b"));
}

TEST(CQelLuaStateNames, OnlyIdentifiersMayComeFromData)
{
    for (const char* good : {"OnTimer", "_x", "a1", "Quest_12"})
        EXPECT_TRUE(CQelLuaState::IsIdentifier(good)) << good;
    for (const char* bad : {"", "1a", "a b", "a;os.exit()", "end", "nil", "a.b", "f()", "\xC3\xA9"})
        EXPECT_FALSE(CQelLuaState::IsIdentifier(bad)) << bad;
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
