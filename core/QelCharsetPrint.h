// Twenty numbered text lines for the diagnostic overlay: the game stage fills
// them, the client's information display prints those in use.
#pragma once
#include <string>

class CQelCharsetPrint
{
public:
    static constexpr int MAX_SLOT = 20;

    static CQelCharsetPrint* GetInstance();

    // Index of a free slot, now in use, or -1.
    int Acquire();
    void Release(int index);
    void Format(int index, const char* format, ...);
    bool IsValid(unsigned int index) const;
    const char* GetString(unsigned int index) const;

private:
    CQelCharsetPrint() = default;

    struct Slot {
        bool inUse = false;
        std::string text;
    };
    Slot m_Slots[MAX_SLOT];
};
