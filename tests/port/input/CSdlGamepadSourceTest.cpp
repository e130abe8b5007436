// Gamepad source: mapping file rules, key names, stick sectors, and a virtual
// SDL gamepad driving the listener through a gamepad.ini.
#include "port/input/CSdlGamepadSource.h"
#include "port/input/SVyrGamepadMapping.h"
#include "RecordingListener.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Exercises the gamepad path from mapping text to listener calls. The plain tests check key names,
// stick sectors and ini parsing on their own. The fixture writes an ini, names it in
// VYR_GAMEPAD_INI and attaches virtual SDL pads; a test then changes pad state, calls Update and
// compares the recorded calls. That order matters, because changes reach the listener through
// Update. Files made by WriteIni carry the process id, so parallel runs do not collide, and
// whoever asked for one removes it.
std::string WriteIni(const std::string& name, const std::string& text)
{
    const auto path = std::filesystem::temp_directory_path() / ("vyr_gamepad_" + std::to_string(::getpid()) + name);
    // Binary mode keeps the byte order mark and the mixed line ends as given. The temporary stream
    // closes at the end of this statement, so the text is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(VyrGamepadMapping, KeyNames)
{
    struct Case {
        const char* name;
        std::uint32_t key;
    };
    // Zero means no key, so f13, 0x10000 and 12abc all give 0. A lone digit is a character ("7" is
    // 0x37), longer digits are a number ("65" is 0x41), and a leading zero makes it octal ("010"
    // is 8).
    const Case cases[] = {
        {"'q'", 0x51},      {"\"Q\"", 0x51},   {"0x20", 0x20},      {"65", 0x41}, {"010", 8},
        {"F5", 0x74},       {"f12", 0x7B},     {"f13", 0},          {"f0", 0},    {"xyz", 0},
        {"  Enter ", 0x0D}, {"ESPACIO", 0x20}, {"izquierda", 0x25}, {"nada", 0},  {"7", 0x37},
        {"?", 0},           {"", 0},           {"0x10000", 0},      {"12abc", 0}, {"lbutton", 0xDB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VyrGamepad_ClaveDesdeNombre(c.name), c.key) << c.name;
    EXPECT_EQ(VyrGamepad_ClaveDesdeNombre(nullptr), 0u);
}

TEST(VyrGamepadMapping, StickSectors)
{
    struct Case {
        float x, y;
        std::int32_t code;
    };
    // Up is positive y here. The deadzone limit itself still counts as rest: with 0.25, an x of
    // 0.25 gives 0 and 0.26 gives 13.
    const Case cases[] = {
        {0, 1, 1},   {0.7f, 0.7f, 15},  {1, 0, 13},      {0.7f, -0.7f, 17}, {0, -1, 2},     {-0.7f, -0.7f, 16},
        {-1, 0, 12}, {-0.7f, 0.7f, 14}, {0.1f, 0.1f, 0}, {0.25f, 0, 0},     {0.26f, 0, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VyrGamepad_StickToMoveFlags(c.x, c.y, 0.25f), c.code) << c.x << "," << c.y;
}

TEST(VyrGamepadMapping, FileSectionsClampsAndDefaults)
{
    // Keys before the first section header are read too, which is why forward becomes 0x26. The
    // spaces inside "[ BOTONES ]" do not hide the section.
    const std::string path = WriteIni("a.ini",
                                      "\xEF\xBB\xBF# comment\r\n"
                                      "forward = up\r\n"
                                      "[Otra]\n"
                                      "backward = x\n"
                                      "[ BOTONES ]\n"
                                      "sur = 'k'\n"
                                      "sensibilidad_camara = 9000\n"
                                      "deadzone=-1\n"
                                      "no equals sign\n"
                                      "unknown = 5\n"
                                      "[gamepad\n" // no ']' : ignored, section stays
                                      "east = none\n");
    SVyrGamepadMapping m;
    ASSERT_TRUE(VyrGamepad_CargarMapeoIni(path.c_str(), m));
    EXPECT_EQ(m.forward, 0x26u);
    EXPECT_EQ(m.backward, 0x53u); // under another section: default kept
    EXPECT_EQ(m.south, 0x4Bu);
    // Out-of-range numbers are clamped, not rejected: 9000 becomes 5000 and a deadzone of -1
    // becomes 0.
    EXPECT_FLOAT_EQ(m.camera_sensitivity, 5000.0f);
    EXPECT_FLOAT_EQ(m.stick_deadzone, 0.0f);
    EXPECT_EQ(m.east, 0u);
    std::filesystem::remove(path);

    // A failed load returns false and leaves the struct's own defaults in place.
    SVyrGamepadMapping d;
    EXPECT_FALSE(VyrGamepad_CargarMapeoIni("/nonexistent/gamepad.ini", d));
    EXPECT_FALSE(VyrGamepad_CargarMapeoIni("", d));
    EXPECT_EQ(d.forward, 0x57u);
    EXPECT_FLOAT_EQ(d.camera_sensitivity, 900.0f);
}

class VirtualGamepad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ini = WriteIni("v.ini", "[gamepad]\nsur = space\ngatillo_der = F2\nadelante = 'w'\ngiro_der = D\n"
                                "camera_sensitivity = 500\n");
        // Must be set before a test constructs its source, since the mapping path is checked right
        // after construction.
        setenv("VYR_GAMEPAD_INI", ini.c_str(), 1);
        ASSERT_TRUE(SDL_Init(SDL_INIT_GAMEPAD)) << SDL_GetError();
    }
    void TearDown() override
    {
        // Joysticks are closed before their devices are detached, and both before SDL_Quit. A test
        // that unplugs a pad itself must also drop it from both vectors, or it would be closed
        // twice here.
        for (SDL_Joystick* j : sticks)
            SDL_CloseJoystick(j);
        for (SDL_JoystickID id : ids)
            SDL_DetachVirtualJoystick(id);
        SDL_Quit();
        unsetenv("VYR_GAMEPAD_INI");
        std::filesystem::remove(ini);
    }
    SDL_Joystick* Attach()
    {
        SDL_VirtualJoystickDesc desc;
        // Fills in the version field that SDL checks when the device is attached.
        SDL_INIT_INTERFACE(&desc);
        desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
        // With the full gamepad counts, the SDL_GAMEPAD_AXIS and SDL_GAMEPAD_BUTTON values can
        // serve directly as the raw indices passed to Set and Button.
        desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
        desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
        desc.name = "vyr virtual pad";
        const SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
        EXPECT_NE(id, 0u) << SDL_GetError();
        ids.push_back(id);
        SDL_Joystick* j = SDL_OpenJoystick(id);
        sticks.push_back(j);
        return j;
    }
    static void Set(SDL_Joystick* j, int axis, Sint16 v)
    {
        SDL_SetJoystickVirtualAxis(j, axis, v);
        // A virtual value takes effect only at the next joystick update, so it is forced here,
        // before the source polls.
        SDL_UpdateJoysticks();
    }
    static void Button(SDL_Joystick* j, int b, bool down)
    {
        SDL_SetJoystickVirtualButton(j, b, down);
        SDL_UpdateJoysticks();
    }
    std::string ini;
    std::vector<SDL_JoystickID> ids;
    std::vector<SDL_Joystick*> sticks;
};

TEST_F(VirtualGamepad, ButtonsTriggersAndSticksDriveTheListener)
{
    CSdlGamepadSource pad;
    EXPECT_EQ(pad.GetMappingPath(), ini);
    EXPECT_EQ(pad.GetMapping().south, 0x20u);
    RecordingListener l;
    pad.SetListener(&l);
    SDL_Joystick* j = Attach();
    ASSERT_TRUE(SDL_IsGamepad(ids[0]));

    // The pad was attached after the source was built, so this update is what has to discover it.
    pad.Update(0.016f);
    EXPECT_EQ(pad.GetDeviceCount(), 1u);
    Button(j, SDL_GAMEPAD_BUTTON_SOUTH, true);
    pad.Update(0.016f);
    EXPECT_TRUE(pad.IsKeyDown(0x20));
    Button(j, SDL_GAMEPAD_BUTTON_SOUTH, false);
    // The release of South and the press of Guide fall into one update. Only "up 20 0" is
    // recorded, as key 0 sends no call.
    Button(j, SDL_GAMEPAD_BUTTON_GUIDE, true); // no key
    pad.Update(0.016f);
    EXPECT_TRUE(pad.IsKeyDown(0)); // a pressed button without a key counts as key 0

    // The press point is about half travel: 0.49 gives 16055 and must stay silent, while 16384
    // sends the single "down 71". The ini binds this trigger to F2, which is 0x71.
    Set(j, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, static_cast<Sint16>(0.49f * 32767));
    pad.Update(0.016f);
    Set(j, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, static_cast<Sint16>(0.5f * 32767) + 1);
    pad.Update(0.016f);
    EXPECT_TRUE(pad.IsKeyDown(0x71));

    // Up and right: forward and turn right; on to the right: forward released only.
    Set(j, SDL_GAMEPAD_AXIS_LEFTX, 23000);
    // SDL's y axis grows downwards, so -23000 is up. Both axes sit at about 0.70, which is the
    // up-right sector.
    Set(j, SDL_GAMEPAD_AXIS_LEFTY, -23000);
    pad.Update(0.016f);
    Set(j, SDL_GAMEPAD_AXIS_LEFTY, 0);
    pad.Update(0.016f);
    // Right stick: at most sensitivity x 0.1 per update however long the frame took.
    Set(j, SDL_GAMEPAD_AXIS_RIGHTX, 32767);
    // With the ini's sensitivity of 500, the cap gives 500 x 0.1 = 50; five uncapped seconds would
    // give 2500.
    pad.Update(5.0f);
    // Centred before the next update, so that no second move is recorded.
    Set(j, SDL_GAMEPAD_AXIS_RIGHTX, 0);
    // Back into the deadzone releases every movement key.
    Set(j, SDL_GAMEPAD_AXIS_LEFTX, 0);
    pad.Update(0.016f);

    const std::vector<std::string> expected = {
        "down 20 1 0", "up 20 0", "down 71 1 0", "down 57 1 0", "down 44 1 0", "up 57 0", "move 50 0 0", "up 44 0",
    };
    EXPECT_EQ(l.calls, expected);
    int x = 0, y = 0;
    pad.GetMousePosition(x, y);
    EXPECT_EQ(x, 50);

    // Unplugging the only pad releases what it held at the next update.
    l.calls.clear();
    SDL_CloseJoystick(sticks[0]);
    sticks.clear();
    SDL_DetachVirtualJoystick(ids[0]);
    ids.clear();
    pad.Update(0.016f);
    EXPECT_EQ(pad.GetDeviceCount(), 0u);
    // The trigger was still held, so its key is released. Guide was held as well, but it only
    // clears the key 0 state and sends no call.
    const std::vector<std::string> released = {"up 71 0"};
    EXPECT_EQ(l.calls, released);
    EXPECT_FALSE(pad.IsKeyDown(0));
}

TEST_F(VirtualGamepad, OnlyTheFirstOfTwoIsReadUntilItLeaves)
{
    CSdlGamepadSource pad;
    RecordingListener l;
    pad.SetListener(&l);
    SDL_Joystick* first = Attach();
    SDL_Joystick* second = Attach();
    pad.Update(0.016f);
    EXPECT_EQ(pad.GetDeviceCount(), 2u);
    // Stays held while the first pad is the one being read, so it is still down when the second
    // takes over.
    Button(second, SDL_GAMEPAD_BUTTON_SOUTH, true);
    pad.Update(0.016f);
    EXPECT_TRUE(l.calls.empty());
    (void)first;
    SDL_CloseJoystick(sticks[0]);
    SDL_DetachVirtualJoystick(ids[0]);
    // Both vectors lose the same entry, which leaves the second pad for TearDown to close and
    // detach.
    sticks.erase(sticks.begin());
    ids.erase(ids.begin());
    pad.Update(0.016f);
    EXPECT_EQ(pad.GetDeviceCount(), 1u);
    // The button already held on the second pad is reported as a fresh press once that pad is
    // read.
    const std::vector<std::string> expected = {"down 20 1 0"};
    EXPECT_EQ(l.calls, expected);
    // Deactivating releases held keys at once, without waiting for another update.
    pad.SetActive(false);
    const std::vector<std::string> after = {"down 20 1 0", "up 20 0"};
    EXPECT_EQ(l.calls, after);
}

} // namespace
