/*
 * Builds a zip through minizip in a scratch file and reads it back as a string, enciphers such a
 * string behind a four-byte length, and writes bytes to disk. The steps share no state: a caller
 * hands the result of one to the next. Zip and Encipher report failure as an empty string, which
 * WriteFile would write out as an empty file, so the caller has to test for it in between.
 */
#include "tools/trigger/TSArchiveWriter.h"

#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "shared/crypto/QelCipher.h"

namespace vyr_trigger {

namespace {
std::filesystem::path ScratchFile()
{
    std::random_device seed;
    return std::filesystem::temp_directory_path() /
           ("vyr-tszip-" + std::to_string(seed()) + std::to_string(seed()) + ".zip");
}

bool AddEntry(zipFile zip, const std::string& name, const std::string& data)
{
    zip_fileinfo info{};
    const bool folder = !name.empty() && name.back() == '/';
    info.external_fa = folder ? 0x10 : 0;
    // A folder entry is stored (method 0) and carries the DOS directory attribute 0x10; anything
    // else is deflated.
    if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, folder ? 0 : Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    const bool written = data.empty() || zipWriteInFileInZip(zip, data.data(), unsigned(data.size())) == ZIP_OK;
    // The close comes first in the && so that the entry is closed even after a failed write.
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}
} // namespace

std::string CTSArchiveWriter::Zip(const ENTRIES& entries)
{
    const std::filesystem::path path = ScratchFile();
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return {};
    bool ok = true;
    for (const auto& [name, data] : entries)
        ok = ok && AddEntry(zip, name, data);
    // Closing comes before `ok` in the && so the handle is released after a failed entry too, and
    // the archive is complete on disk before it is read.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    std::string bytes;
    if (ok) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return bytes;
}

std::string CTSArchiveWriter::Encipher(const std::string& zip, const std::string& key)
{
    CQelCipher cipher;
    if (zip.empty() || cipher.SetKey(1, key.c_str(), static_cast<int>(key.size())) != 1)
        return {};
    std::string input = zip;
    std::string output(zip.size() + 16, '\0');
    const int written =
        cipher.Encrypt(input.data(), static_cast<int>(input.size()), output.data(), static_cast<int>(output.size()));
    if (written <= 0)
        return {};
    // The prefix holds the plain zip's length, not the enciphered one, in the host's byte order:
    // 100 bytes give 64 00 00 00 on a little-endian machine.
    std::string bytes(4, '\0');
    const std::int32_t length = static_cast<std::int32_t>(zip.size());
    std::memcpy(bytes.data(), &length, 4);
    return bytes + output.substr(0, static_cast<size_t>(written));
}

bool CTSArchiveWriter::WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace vyr_trigger
