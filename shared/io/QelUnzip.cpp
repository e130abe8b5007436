// Zip entries by walk, extension, exact name or bare-name pattern. Reading a
// whole entry also checks its CRC, so an entry that inflates to other bytes
// than it declares (a damaged or doctored archive) is refused.
#include "shared/io/QelUnzip.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include <minizip/unzip.h>

#include "port/basics/VyrFs.h"

namespace qelunzip_detail {

// Opens one zip archive at a time and moves minizip's current entry, which GetFileInfo and
// ReadFileData then act on, so a successful Goto call comes before them. An archive on disk uses
// minizip's own file access; one in memory is copied into m_buffer and read through the static
// callbacks, which share m_size and m_position. Opening closes the previous archive first, so a
// failed open leaves none. Names are compared as patterns after their separators become
// backslashes, except in the exact lookup, which minizip does on the stored name.
std::string RutaNormal(const char* path)
{
    return path ? vyr_fs::Normalizar(path) : std::string();
}

// A dot before the last slash belongs to a folder: "a.b/c" comes back whole, while "a.b/c.zip"
// gives "a.b/c".
std::string SinExtension(const std::string& path)
{
    size_t point = path.rfind('.');
    size_t barra = path.rfind('/');
    if (point == std::string::npos || (barra != std::string::npos && point < barra))
        return path;
    return path.substr(0, point);
}

std::string ExtensionDe(const std::string& path)
{
    size_t point = path.rfind('.');
    size_t barra = path.rfind('/');
    if (point == std::string::npos || (barra != std::string::npos && point < barra))
        return {};
    return path.substr(point + 1);
}

std::string WithBackslashes(const char* nombre)
{
    std::string s = nombre;
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

// Departure [zip-long-name-refused]: an entry whose stored name is longer than the 2,048 bytes the
// entry record holds is refused (no information, never a match), where it would be cut and could
// then pass for another entry's name.
constexpr uLong kMaxName = sizeof(sUZ_FILEINFO::szFileName) - 1;

// The walks treat the two failures differently: TooLong skips one entry, Unreadable ends the
// search.
enum class Name { Read, TooLong, Unreadable };

Name CurrentName(unzFile zip, std::string& nombre)
{
    char buffer[kMaxName + 1] = {};
    unz_file_info info;
    // minizip adds no terminator when a name fills the space it is given. Passing one byte less
    // than the zeroed buffer keeps the last 0, and size_filename still tells the full stored
    // length, which shows a cut name.
    if (unzGetCurrentFileInfo(zip, &info, buffer, kMaxName, nullptr, 0, nullptr, 0) != UNZ_OK)
        return Name::Unreadable;
    if (info.size_filename > kMaxName)
        return Name::TooLong;
    nombre = WithBackslashes(buffer);
    return Name::Read;
}

// Only stored and deflated entries can be read; any other method would hand
// back its compressed bytes as if they were the data.
bool MethodLegible(uLong method)
{
    return method == 0 || method == Z_DEFLATED;
}

// m_functions is held as a void pointer, so the type has to be restored here before the delete.
void FreeFunctions(void* p)
{
    delete static_cast<zlib_filefunc_def*>(p);
}

} // namespace qelunzip_detail

namespace unzip_ = qelunzip_detail;

CQelUnzip::CQelUnzip(const char* path) : m_functions(new zlib_filefunc_def{}, &unzip_::FreeFunctions)
{
    auto* f = static_cast<zlib_filefunc_def*>(m_functions.get());
    f->zopen_file = &Open_File_Func;
    f->zread_file = &Read_File_Func;
    f->zwrite_file = &Write_File_Func;
    f->ztell_file = &Tell_File_Func;
    f->zseek_file = &Seek_File_Func;
    f->zclose_file = &Close_file_Func;
    f->zerror_file = &TestError_File_Func;
    // The callbacks get this address back as their opaque value, so the table is tied to this very
    // object, which cannot be copied.
    f->opaque = this;
    OpenZip(path);
}

CQelUnzip::~CQelUnzip()
{
    Cerrar();
}

void CQelUnzip::Cerrar()
{
    // The archive is closed before m_buffer goes, since a memory archive reads through it.
    if (m_archive) {
        unzCloseCurrentFile(m_archive);
        unzClose(m_archive);
        m_archive = nullptr;
    }
    m_szName[0] = 0;
    m_buffer.reset();
    m_size = 0;
    m_position = 0;
}

// Keeps the folder part and drops the extension; a name longer than 2048 bytes is cut to fit with
// its terminator.
void CQelUnzip::KeepName(const std::string& normalised)
{
    std::string nombre = unzip_::SinExtension(normalised);
    size_t n = std::min(nombre.size(), sizeof m_szName - 1);
    std::memcpy(m_szName, nombre.data(), n);
    m_szName[n] = 0;
}

bool CQelUnzip::OpenZip(const char* path)
{
    Cerrar();
    if (!path || !*path)
        return false;
    std::string normalised = unzip_::RutaNormal(path);
    m_archive = unzOpen(normalised.c_str());
    if (m_archive)
        KeepName(normalised);
    return m_archive != nullptr;
}

bool CQelUnzip::OpenZip(const char* name, const char* bytes, int length)
{
    Cerrar();
    if (!name || !bytes || length <= 0)
        return false;
    m_buffer = std::make_unique<char[]>(size_t(length));
    // The copy lets the caller free its bytes after the call. Buffer and size have to be set
    // before unzOpen2, which already reads the zip directory through the callbacks.
    std::memcpy(m_buffer.get(), bytes, size_t(length));
    m_size = length;
    std::string normalised = unzip_::RutaNormal(name);
    m_archive = unzOpen2(normalised.c_str(), static_cast<zlib_filefunc_def*>(m_functions.get()));
    if (!m_archive) {
        m_buffer.reset();
        m_size = 0;
        return false;
    }
    KeepName(normalised);
    return true;
}

// Tests the current entry before moving on, so the caller has to have placed it on the first
// candidate. "txt" becomes the pattern "*.txt".
bool CQelUnzip::FindWithExtension(const char* extension)
{
    std::string pattern = std::string("*.") + extension;
    do {
        std::string nombre;
        const unzip_::Name read = unzip_::CurrentName(m_archive, nombre);
        if (read == unzip_::Name::Unreadable)
            return false;
        if (read == unzip_::Name::Read && vyr_fs::CoincideComodin(pattern.c_str(), nombre.c_str()))
            return true;
    } while (unzGoToNextFile(m_archive) == UNZ_OK);
    return false;
}

bool CQelUnzip::GotoFirstFile(const char* extension)
{
    if (!m_archive || unzGoToFirstFile(m_archive) != UNZ_OK)
        return false;
    if (!extension || !*extension)
        return true;
    return FindWithExtension(extension);
}

bool CQelUnzip::GotoNextFile(const char* extension)
{
    // Moving before the test keeps the previous match from being found again. With no extension
    // given, the next entry is accepted whatever its name, folders included.
    if (!m_archive || unzGoToNextFile(m_archive) != UNZ_OK)
        return false;
    if (!extension || !*extension)
        return true;
    return FindWithExtension(extension);
}

bool CQelUnzip::GotoFile(const char* name, bool secondChance)
{
    if (!m_archive || !name)
        return false;
    // The 2 asks minizip to ignore case; the whole stored path has to match.
    if (unzLocateFile(m_archive, name, 2) == UNZ_OK)
        return true;
    // The second chance takes name as a pattern for the last path part alone, so an entry in any
    // folder can match. If it fails, the current entry is no longer the one from before the call.
    if (!secondChance || unzGoToFirstFile(m_archive) != UNZ_OK)
        return false;
    do {
        std::string nombre;
        const unzip_::Name read = unzip_::CurrentName(m_archive, nombre);
        if (read == unzip_::Name::Unreadable)
            return false;
        // continue in a do-while goes to the loop condition, so the walk still advances past this
        // entry.
        if (read == unzip_::Name::TooLong)
            continue;
        // A single final dot is dropped before the comparison: "notes." is matched as "notes".
        if (!nombre.empty() && nombre.back() == '.')
            nombre.pop_back();
        size_t cut = nombre.find_last_of("\\/");
        std::string lastPart = cut == std::string::npos ? nombre : nombre.substr(cut + 1);
        if (vyr_fs::CoincideComodin(name, lastPart.c_str()))
            return true;
    } while (unzGoToNextFile(m_archive) == UNZ_OK);
    return false;
}

bool CQelUnzip::GetFileInfo(sUZ_FILEINFO& info)
{
    // Besides giving an empty record on failure, the zeros terminate both texts, as minizip gets
    // one byte less than each array holds.
    std::memset(&info, 0, sizeof info);
    if (!m_archive)
        return false;
    unz_file_info z;
    if (unzGetCurrentFileInfo(m_archive, &z, info.szFileName, sizeof info.szFileName - 1, nullptr, 0, info.szComment,
                              sizeof info.szComment - 1) != UNZ_OK) {
        std::memset(&info, 0, sizeof info);
        return false;
    }
    // The size limit is 256 << 20 = 268,435,456 bytes, and an entry of just that size passes.
    if (z.uncompressed_size > kMaxEntrySize || z.size_filename > unzip_::kMaxName) {
        std::memset(&info, 0, sizeof info);
        return false;
    }
    std::replace(info.szFileName, info.szFileName + std::strlen(info.szFileName), '/', '\\');
    info.dwVersion = DWORD(z.version);
    info.dwVersionNeeded = DWORD(z.version_needed);
    info.dwFlag = DWORD(z.flag);
    info.dwCompressionMethod = DWORD(z.compression_method);
    info.dwDosDate = DWORD(z.dosDate);
    info.dwCRC = DWORD(z.crc);
    info.dwCompressedSize = DWORD(z.compressed_size);
    info.dwUncompressedSize = DWORD(z.uncompressed_size);
    info.dwInternalAttrib = DWORD(z.internal_fa);
    info.dwExternalAttrib = DWORD(z.external_fa);
    // 0x10 is the directory bit of DOS and Windows file attributes.
    info.bFolder = (z.external_fa & 0x10) != 0;
    return true;
}

// Fills exactly length bytes or returns false, in which case the buffer may already hold part of
// the data. A length below the entry's size succeeds without a CRC check, as the sum is known only
// after the last byte.
bool CQelUnzip::ReadFileData(char* buffer, int length)
{
    if (!m_archive || !buffer || length < 0 || uint32_t(length) > kMaxEntrySize)
        return false;
    unz_file_info z;
    if (unzGetCurrentFileInfo(m_archive, &z, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    if (!unzip_::MethodLegible(z.compression_method))
        return false;
    if (unzOpenCurrentFile(m_archive) != UNZ_OK)
        return false;
    int readSoFar = 0;
    while (readSoFar < length) {
        int n = unzReadCurrentFile(m_archive, buffer + readSoFar, unsigned(length - readSoFar));
        if (n <= 0)
            break;
        readSoFar += n;
    }
    // minizip reports a CRC mismatch when the entry is closed, not from the reads, so this result
    // has to be kept.
    int closeTimer = unzCloseCurrentFile(m_archive);
    // Departure [zip-crc-refused]: a whole entry whose bytes do not match its CRC is refused, where
    // the mismatch would go unreported and damaged data pass for the entry.
    if (readSoFar == length && uLong(length) == z.uncompressed_size && closeTimer == UNZ_CRCERROR)
        return false;
    return readSoFar == length;
}

// The stream handed back is the object itself, and the file name plays no part. Modes other than
// reading an existing file get null, which makes the open fail.
void* CQelUnzip::Open_File_Func(void* opaque, const char*, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ &&
        (mode & ZLIB_FILEFUNC_MODE_EXISTING) && opaque)
        return opaque;
    return nullptr;
}

unsigned long CQelUnzip::Read_File_Func(void* opaque, void* stream, void* buf, unsigned long size)
{
    auto* self = static_cast<CQelUnzip*>(stream);
    if (!stream || stream != opaque || !buf || size == 0 || !self->m_buffer || self->m_size <= 0)
        return 0;
    // Departure [zip-memory-position-bounded]: a position before the start (a seek far back) reads
    // nothing, like one past the end, where it would copy from before the buffer.
    if (self->m_position < 0 || self->m_position >= self->m_size)
        return 0;
    // Near the end the read is shortened: at position 90 of 100, a request for 50 copies 10.
    unsigned long remaining = static_cast<unsigned long>(self->m_size - self->m_position);
    unsigned long n = std::min(size, remaining);
    std::memcpy(buf, self->m_buffer.get() + self->m_position, n);
    self->m_position += int32_t(n);
    return n;
}

unsigned long CQelUnzip::Write_File_Func(void*, void*, const void*, unsigned long)
{
    return 0;
}

long CQelUnzip::Tell_File_Func(void* opaque, void* stream)
{
    auto* self = static_cast<CQelUnzip*>(stream);
    if (!stream || stream != opaque || !self->m_buffer || self->m_size <= 0)
        return -1;
    return self->m_position;
}

long CQelUnzip::Seek_File_Func(void* opaque, void* stream, unsigned long offset, int origin)
{
    auto* self = static_cast<CQelUnzip*>(stream);
    if (!stream || stream != opaque || !self->m_buffer || self->m_size <= 0)
        return -1;
    // minizip passes backward moves as wrapped unsigned values.
    int64_t desplazamiento = static_cast<long>(offset);
    int64_t fresh;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: fresh = desplazamiento; break;
    case ZLIB_FILEFUNC_SEEK_CUR: fresh = int64_t(self->m_position) + desplazamiento; break;
    case ZLIB_FILEFUNC_SEEK_END: fresh = int64_t(self->m_size) + desplazamiento; break;
    default: return -1;
    }
    // Positions outside the buffer are accepted as long as they fit 32 bits; the read then returns
    // 0 there. Seeking 0 from the end sets m_size, which Tell_File_Func reports as the archive's
    // length.
    if (fresh < std::numeric_limits<int32_t>::min() || fresh > std::numeric_limits<int32_t>::max())
        return -1;
    self->m_position = int32_t(fresh);
    return 0;
}

// Only rewinds: the buffer belongs to the object and is freed by Cerrar or a failed open.
int CQelUnzip::Close_file_Func(void* opaque, void* stream)
{
    auto* self = static_cast<CQelUnzip*>(stream);
    if (!stream || stream != opaque)
        return -1;
    self->m_position = 0;
    return 0;
}

// Reports no error, so a short read shows only in the count Read_File_Func returns.
int CQelUnzip::TestError_File_Func(void*, void*)
{
    return 0;
}
