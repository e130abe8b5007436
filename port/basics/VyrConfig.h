// The platform preferences store: named settings by section and key, kept in
// vyr.ini in the preference directory and written back whole on every change.
#pragma once

#include <string>

namespace vyr_config {
// True with the value copied out when the key exists; `value` untouched otherwise.
bool Get(const std::string& section, const std::string& key, std::string& value);
// The value read as a decimal integer; `def` when the key is missing or empty.
int GetInt(const std::string& section, const std::string& key, int def);
// Stores the value and saves the file at once.
void Set(const std::string& section, const std::string& key, const std::string& value);
// Copies a legacy INI file's section into the store once per section; values
// already in the store win. Returns the number of keys copied.
int ImportarIni(const std::string& legacyPath, const std::string& section);

// $VYR_PREF_DIR when set and not empty, else SDL's preference path, else "".
std::string CarpetaPrefs();
// The preference directory followed by vyr.ini.
std::string RutaIni();
} // namespace vyr_config

namespace vyr_config_detail {
// Forgets the loaded store, as a new process would; for tests of reloading.
void Download();
} // namespace vyr_config_detail

// Crash reporting is not set up on this platform; the error-report setup
// still hands over its settings and files.
void vyr_crash_init(const char* reportFolder, const char* version, const char* serverAddress, int serverPort);
void vyr_crash_report(const char* filePath);
