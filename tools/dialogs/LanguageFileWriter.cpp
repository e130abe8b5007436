// Writers of the two language file forms.
#include "tools/dialogs/LanguageFileWriter.h"

#include <cstdio>
#include <set>

#include <fstream>

namespace vyr_dialogs_tools {

namespace {

// Appends one 16-bit unit with its low byte first, so 0xFEFF becomes the bytes FF FE. Bits above
// the sixteenth are dropped; PutWide splits larger values beforehand.
void PutUnit(std::string& out, unsigned unit)
{
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

// Where wchar_t has 32 bits, a character above 0xFFFF is split into a surrogate pair: 0x1F600
// leaves u = 0xF600, which gives 0xD83D and 0xDE00. Where it has 16 bits, the text already holds
// such pairs and they pass through unchanged.
void PutWide(std::string& out, const std::wstring& text)
{
    for (wchar_t c : text) {
        const unsigned long v = static_cast<unsigned long>(c);
        if (v > 0xFFFF) {
            const unsigned long u = v - 0x10000;
            PutUnit(out, 0xD800 | (u >> 10));
            PutUnit(out, 0xDC00 | (u & 0x3FF));
        } else
            PutUnit(out, static_cast<unsigned>(v));
    }
}

// Binary mode keeps the bytes as built; text mode on Windows would put another carriage return
// before each line feed. If the file cannot be opened, the stream stays failed and the result is
// false.
bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace

// An empty list gives just the byte-order mark and true. After a refusal bytes still holds the
// lines built so far, so it is of use only when the result is true.
bool LanguageFileWriter::DisplayTextBytes(const std::vector<std::pair<std::string, std::wstring>>& texts,
                                          std::string& bytes)
{
    bytes.clear();
    PutUnit(bytes, 0xFEFF);
    // The client keeps a key's first text and rejects the rest, so a second one is a writer's mistake.
    std::set<std::string> seen;
    for (const auto& [key, text] : texts) {
        if (text.find_first_of(L"\"\r\n") != std::wstring::npos || key.find_first_of(" \t\r\n\"=") != std::string::npos)
            return false;
        if (!seen.insert(key).second) {
            std::fprintf(stderr, "language file: %s has two texts\n", key.c_str());
            return false;
        }
        // The key is widened character by character, which suits ASCII keys.
        PutWide(bytes, std::wstring(key.begin(), key.end()) + L" = \"" + text + L"\"\r\n");
    }
    return true;
}

bool LanguageFileWriter::WriteDisplayTexts(const std::string& path,
                                           const std::vector<std::pair<std::string, std::wstring>>& texts)
{
    std::string bytes;
    // The file is opened only once every text has been accepted, so a refused list leaves an
    // existing file untouched.
    return DisplayTextBytes(texts, bytes) && WriteBytes(path, bytes);
}

std::string LanguageFileWriter::AlarmText(const std::vector<AlarmRecord>& records)
{
    std::string out = "// ID, TYPE, POPUP, INPUT, UNKNOW3, DUPLICATE, UNKNOW5, HAS, MSG, TIP ...\n";
    for (const AlarmRecord& r : records) {
        out += r.id + " , " + std::to_string(r.type) + " , " + std::to_string(r.popup) + " , " +
               std::to_string(r.input) + " , " + std::to_string(r.third) + " , " + std::to_string(r.allowDuplicate) +
               " , " + std::to_string(r.fifth);
        // The loop below does nothing for an empty list, so a record gets either this group or its
        // own buttons.
        if (r.buttons.empty())
            out += " , 0 , , ";
        for (const AlarmButton& b : r.buttons)
            out += " , " + std::to_string(b.has) + " , " + b.msg + " , " + b.tip;
        out += " ;\n";
    }
    return out;
}

bool LanguageFileWriter::WriteAlarms(const std::string& path, const std::vector<AlarmRecord>& records)
{
    return WriteBytes(path, AlarmText(records));
}

} // namespace vyr_dialogs_tools
