// Loading and saving of the file serializer. A save writes a temporary file
// beside the target and renames it into place, so a failed save (a refused
// key, a full disk) leaves the previous file whole.
#include "shared/io/QelFileSerializer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "port/basics/QelSharedFile.h"
#include "port/basics/VyrRegularFile.h"
#include "port/basics/VyrFs.h"
#include "port/basics/VyrFsPath.h"
#include "port/basics/VyrReplaceFile.h"
#include "shared/crypto/QelCipher.h"

namespace qelfileserializer_detail {

constexpr unsigned char kDesType = 1;

std::string Narrow(const wchar_t* s)
{
    std::string r;
    if (s)
        for (; *s; ++s)
            r += char(static_cast<unsigned char>(uint32_t(*s) & 0xFF));
    return r;
}

std::wstring Wide(const char16_t* s)
{
    std::wstring r;
    if (s)
        for (; *s; ++s)
            r += wchar_t(*s);
    return r;
}

// The file's length, or -1 when it cannot be told or does not fit the buffer.
long FileLength(std::FILE* f)
{
    const long long length = vyr_fs::RegularFileSize(f, "");
    if (length < 0 || length > std::numeric_limits<int>::max() - 8)
        return -1;
    return static_cast<long>(length);
}

} // namespace qelfileserializer_detail

CQelFileSerializer::~CQelFileSerializer() = default;

bool CQelFileSerializer::Cargar(const char* bytes, int count, bool decipher, const char* key)
{
    if (decipher && !key)
        return false;
    Refresh();
    if (!(decipher ? CheckInBuffer(count) : MakeRoomToFill(count)))
        return false;
    if (!decipher) {
        std::memcpy(m_buffer.get(), bytes, size_t(count));
        IncrementEndPointer(count);
        return true;
    }
    CQelCipher digit;
    digit.SetKey(qelfileserializer_detail::kDesType, key, int(std::strlen(key)));
    int length = digit.Decrypt(const_cast<char*>(bytes), count, reinterpret_cast<char*>(m_buffer.get()), count);
    if (length <= 0)
        return false;
    IncrementEndPointer(length);
    return true;
}

bool CQelFileSerializer::LoadFile(const char* path, bool decipher, const char* key)
{
    if (!path)
        return false;
    FILE* raw = nullptr;
    if (qel_fopen_s(&raw, path, "rb") != 0 || !raw)
        return false;
    qelshared::OwnedFile f(raw);
    long length = qelfileserializer_detail::FileLength(f.get());
    if (length <= 0 || length > 0x7FFFFFFF)
        return false;
    if (!decipher) {
        // Plain files go straight into the buffer, without a copy on the way.
        Refresh();
        if (!MakeRoomToFill(int(length)))
            return false;
        // Departure [short-read-fails-load]: a read that stops short fails the load, where
        // the zeros left in the buffer would stand for file content.
        const size_t got = std::fread(m_buffer.get(), 1, size_t(length), f.get());
        if (got != size_t(length)) {
            std::memset(m_buffer.get() + got, 0, size_t(length) - got);
            return false;
        }
        IncrementEndPointer(int(length));
        return true;
    }
    std::vector<char> bytes(static_cast<size_t>(length));
    // Departure [short-read-fails-load]: the same for an enciphered file.
    if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return false;
    return Cargar(bytes.data(), int(length), decipher, key);
}

bool CQelFileSerializer::LoadFile(const wchar_t* path, bool decipher, const wchar_t* key)
{
    std::string ruta = qelfileserializer_detail::Narrow(path);
    std::string clave = qelfileserializer_detail::Narrow(key);
    return LoadFile(ruta.empty() ? nullptr : ruta.c_str(), decipher, clave.empty() ? nullptr : clave.c_str());
}

bool CQelFileSerializer::LoadFile(const char16_t* path, bool decipher, const char16_t* key)
{
    std::wstring ruta = qelfileserializer_detail::Wide(path);
    std::wstring clave = qelfileserializer_detail::Wide(key);
    return LoadFile(ruta.empty() ? nullptr : ruta.c_str(), decipher, clave.empty() ? nullptr : clave.c_str());
}

bool CQelFileSerializer::LoadFile(const char* source, int count, bool decipher, const char* key)
{
    if (!source || count <= 0)
        return false;
    return Cargar(source, count, decipher, key);
}

bool CQelFileSerializer::SaveFile(const char* path, bool encipher, const char* key)
{
    if (!path)
        return false;
    int datos = GetDataSize();
    const char* output = reinterpret_cast<const char*>(m_buffer.get());
    int length = datos;
    std::vector<char> encrypted;
    if (encipher) {
        if (!key || datos > std::numeric_limits<int>::max() - 256)
            return false;
        encrypted.assign(size_t(datos) + 256, 0);
        CQelCipher digit;
        digit.SetKey(qelfileserializer_detail::kDesType, key, int(std::strlen(key)));
        length = digit.Encrypt(reinterpret_cast<char*>(m_buffer.get()), datos, encrypted.data(), int(encrypted.size()));
        if (length <= 0)
            return false;
        output = encrypted.data();
    }
    const std::string destino = vyr_fs::Normalizar(path);
    // Departure [path-climb-refused]: the same refusal as every open by game name, no climbing
    // out of the folder.
    if (vyr_fs_detail::LeavesFolder(destino))
        return false;
    // Departure [short-write-fails-save]: a write that stops short fails the save, so a cut file
    // is never reported as saved.
    return vyr_fs::ReplaceFile(destino, std::string_view(output, size_t(length)), vyr_fs::Durability::Cache)
        .Ok();
}
