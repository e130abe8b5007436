// Part of the executable only: the stages get their screens before main runs.
#include "VyrClient/Client/Main/VyrScreensLink.h"

namespace vyrscreensstart_detail {
const bool g_bLinked = (Vyr_LinkScreens(), true);
} // namespace vyrscreensstart_detail
