// The money is grouped by threes from the right.
#include "VyrClient/Client/Main/logic/VyrLogicText.h"

std::wstring Logic_FormatKold(unsigned int amount)
{
    const std::wstring digits = std::to_wstring(amount);
    std::wstring out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three. For 1234567 that
        // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test keeps
        // 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(L',');
        out.push_back(digits[i]);
    }
    return out;
}

std::wstring Logic_GetClassName(unsigned char cls)
{
    return L"Clase " + std::to_wstring(cls);
}

std::wstring Logic_GetPlayerRaceName(unsigned char race)
{
    static const wchar_t* const kNames[3] = {L"Humano", L"Vurevo", L"Gumeri"};
    // Any race from 3 up gives an empty text instead of reading past the table.
    return race < 3 ? kNames[race] : L"";
}
