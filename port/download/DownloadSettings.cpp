// Where the download's settings come from.
#include "port/download/DownloadSettings.h"
#include "port/basics/VyrConfig.h"
#include <cstdlib>

namespace vyr {

namespace downloadsettings_detail {

// The stored setting: section "Descarga", key "urlDatos" of the preferences.
std::string SavedUrl()
{
    std::string url;
    vyr_config::Get("Descarga", "urlDatos", url);
    return url;
}

} // namespace downloadsettings_detail

std::string ServerDataUrl()
{
    const char* env = std::getenv("VYR_DATA_URL");
    if (env && *env)
        return env;
    const std::string saved = downloadsettings_detail::SavedUrl();
    return saved.empty() ? std::string(kDefaultDataUrl) : saved;
}

namespace downloadsettings_detail {

// A value from the environment, else its default. The download's threads
// write the default configuration, so this reads no preference store (that
// would reach SDL from a thread SDL does not clean up).
std::string Setting(const char* env, const char* defaults)
{
    if (const char* v = std::getenv(env); v && *v)
        return v;
    return defaults;
}

} // namespace downloadsettings_detail

std::string DefaultServerHost()
{
    return downloadsettings_detail::Setting("VYR_SERVER_HOST", "127.0.0.1");
}

std::string DefaultServerPort()
{
    return downloadsettings_detail::Setting("VYR_SERVER_PORT", "20200");
}

std::string DefaultReportHost()
{
    return downloadsettings_detail::Setting("VYR_REPORTS_HOST", "127.0.0.1");
}

std::string DefaultReportPort()
{
    return downloadsettings_detail::Setting("VYR_REPORTS_PORT", "9999");
}

} // namespace vyr
