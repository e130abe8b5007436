// The cursor manager's door for the logic layer, which lies below it: the avatar controller tells it what lies
// under the pointer every frame, and asks whether the interface has the pointer. The application links both at
// start-up; without a link nothing is told and the interface never has the pointer.
#pragma once
#include <cstdint>

class CQelSob;

// What the cursor shows: whether the world was picked, and the object under the pointer (null for none).
struct sWorldPickInfo_for_Cursor {
    std::int32_t bWorldPick = 0;
    CQelSob* pSobObj = nullptr;
};

class CVyrCursorLink
{
public:
    struct SHooks {
        void (*pUpdate)(float elapsed, sWorldPickInfo_for_Cursor* pick) = nullptr;
        bool (*pIsGuiFocus)() = nullptr;
    };

    static void Link(const SHooks& hooks);
    static void UnLink();

    static void Update(float elapsed, sWorldPickInfo_for_Cursor* pick);
    static bool IsGuiFocus();
};
