// Turns a class id into a new simulation object, deletes objects, and hands
// out the serials of objects the client makes itself.
#pragma once
#include <cstdint>

class CQelSob;

class CQelSobFactory
{
public:
    static CQelSob* CreateSobFactroy(std::uint32_t classId);
    static void DeleteSobFactory(CQelSob* sob);
    static std::uint32_t AcquireSerailId();
    static std::uint32_t AcquireTriggerSerialId();

    static constexpr std::uint32_t kClientSerialStart = 0x9000000;
    static constexpr std::uint32_t kTriggerSerialStart = 0x1000000;
    static std::uint32_t m_uiSerialId;
    static std::uint32_t m_uiTriggerSerialId;
};
