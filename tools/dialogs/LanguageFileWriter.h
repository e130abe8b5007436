// Writes the language files the client reads: ".dat" display texts ("KEY = "text"" lines,
// UTF-16 LE after a byte-order mark) and ".alm" alarm definitions.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vyr_dialogs_tools {

struct AlarmButton {
    int has = 1;
    std::string msg;
    std::string tip;
};

struct AlarmRecord {
    std::string id;
    unsigned int type = 1;
    int popup = 0;
    int input = 0;
    int third = 0;
    int allowDuplicate = 0;
    int fifth = 0;
    std::vector<AlarmButton> buttons; // an empty list writes one "0 , , " group
};

class LanguageFileWriter
{
public:
    // The bytes of a display text file; a text holding '"' or a line end is refused (false).
    static bool DisplayTextBytes(const std::vector<std::pair<std::string, std::wstring>>& texts, std::string& bytes);
    static bool WriteDisplayTexts(const std::string& path,
                                  const std::vector<std::pair<std::string, std::wstring>>& texts);
    static std::string AlarmText(const std::vector<AlarmRecord>& records);
    static bool WriteAlarms(const std::string& path, const std::vector<AlarmRecord>& records);
};

} // namespace vyr_dialogs_tools
