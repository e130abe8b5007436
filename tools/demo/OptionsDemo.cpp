#include "tools/demo/OptionsDemo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

// The account the demo's roads log in with, the demo servers' farms and the account's characters.
constexpr const char* kAccount = "alice";
constexpr const char* kFarms[] = {"Aurelon", "Boreal", "Cenit"};
constexpr const char* kCharacters[] = {"Kael", "Liria", "Orun"};

bool WriteFiles(const fs::path& file, const std::string& text)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream f(file, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

std::string Read(const fs::path& file)
{
    std::ifstream f(file, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

// The key a "KEY = value;" line sets, or nothing.
std::string Key(const std::string& line)
{
    const auto fin = line.find_first_of(" =");
    return line.find('=') == std::string::npos ? std::string{} : line.substr(0, fin);
}

// The system file's display mode: windowed, of `width` x `height` when a size is given (0: none, so the
// client keeps the window it opens), without the frame counter.
bool WriteDisplayMode(const std::string& folder, int width, int height)
{
    const fs::path file = fs::path(folder) / "user" / "SystemEnv.txt";
    // Gamma and frame rate as the defaults have them.
    std::vector<std::pair<std::string, std::string>> mode = {{"WINDOW_MODE", "true"}};
    if (width > 0 && height > 0) {
        mode.emplace_back("VIDEO_WIDTH", std::to_string(width));
        mode.emplace_back("VIDEO_HEIGHT", std::to_string(height));
    }
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"VIDEO_DEPTH", "32"},
                                       {"VIDEO_GAMMA", "1.0"},
                                       {"SHOW_FPS", "false"},
                                       {"FPS", "60"}})
        mode.emplace_back(key, value);
    std::string own = "[GRAPHIC]\n";
    for (const auto& [key, value] : mode)
        own += key + " = " + value + ";\n";
    // What another writer put there (the weather's level, say) stays, in its section.
    std::istringstream before(Read(file));
    std::string rest;
    bool inGraphic = false, set = false;
    for (std::string line; std::getline(before, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inGraphic = line == "[GRAPHIC]";
            if (inGraphic) {
                rest += own;
                set = true;
                continue;
            }
        }
        // A size written before goes too when this mode names none.
        const std::string key = Key(line);
        const bool mine = inGraphic && (key == "VIDEO_WIDTH" || key == "VIDEO_HEIGHT" ||
                                        std::any_of(mode.begin(), mode.end(),
                                                    [&](const auto& m) { return m.first == key; }));
        if (!mine && !line.empty())
            rest += line + "\n";
    }
    return WriteFiles(file, set ? rest : own + rest);
}

} // namespace

bool WriteScreenDemo(const std::string& folder, int width, int height)
{
    return WriteDisplayMode(folder, width, height);
}

bool WriteOptionsDemo(const std::string& folder)
{
    const fs::path count = fs::path(folder) / "user" / kAccount;
    // Windows in their row, not where they were dragged; the field of view at 60 degrees (40 + 20); the
    // chat window opaque, the system's lines in the main window.
    bool ok = WriteFiles(count / "GameEnv.txt", "[ETC]\nMOVEABLE_WINDOW = false;\nMOUSE_FOV = 20;\n"
                                                 "[CHAT]\nWINDOW_OPACITY = 100;\nBASIC_SYSTEM = true;\n");
    // One row of quick slots.
    for (const char* farm : kFarms)
        for (const char* character : kCharacters)
            ok =
                WriteFiles(count / farm / character / "CharacterEnv.txt", "[CHARACTER]\nEX_QUICKSLOT1 = false;\n") &&
                ok;
    return WriteDisplayMode(folder, 0, 0) && ok;
}

} // namespace vyr_demo
