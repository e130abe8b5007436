// Fuzz target of the alarm definition reader: any bytes as a .alm file, against
// display strings named by the keys the input itself holds.
#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& scratch = vyr_fuzz::Scratch::Get();
    // Every word of the input is also a display key, so records get stored.
    std::wstring texts;
    for (size_t i = 0; i < size && i < 512; ++i)
        texts.push_back(data[i] >= 0x21 && data[i] < 0x7F && data[i] != '"' ? wchar_t(data[i]) : L' ');
    std::wstring asText;
    for (size_t start = 0; start < texts.size();) {
        const size_t end = texts.find(L' ', start);
        const std::wstring word = texts.substr(start, end == std::wstring::npos ? end : end - start);
        if (!word.empty())
            asText += word + L" = \"t\"\n";
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    CDisplayParser parser;
    parser.ParseText(asText.c_str());
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    alarms->Clear();
    alarms->ParseData(parser, scratch.Write("local_msg_type.alm", data, size), 0);
    return 0;
}
