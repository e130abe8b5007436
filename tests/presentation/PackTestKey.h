// The pack-header key of the presentation tests (never a real one).
#pragma once

namespace packtest {
inline constexpr const char* kTestKey = "0123456789ABCDEF0123456789ABCDEFPRUEBAS";
} // namespace packtest
