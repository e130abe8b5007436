// The growable byte buffer behind every binary record format of the game:
// values are appended little-endian with no padding and read back from a
// separate read position. Short reads leave the target unchanged and move
// the read position to the end. The first growth is to the smallest
// multiple of the grow step that holds the bytes; each growth after that is
// to a multiple of the size reached, so the buffer at least doubles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CQelSerializer
{
public:
    CQelSerializer();
    CQelSerializer(int size, int growStep);
    CQelSerializer(const CQelSerializer&) = delete;
    CQelSerializer& operator=(const CQelSerializer&) = delete;
    ~CQelSerializer();

    CQelSerializer& operator<<(char v);
    CQelSerializer& operator<<(unsigned char v);
    CQelSerializer& operator<<(unsigned short v);
    CQelSerializer& operator<<(int v);
    CQelSerializer& operator<<(unsigned int v);
    CQelSerializer& operator<<(unsigned long v); // stored as 32 bits
    CQelSerializer& operator<<(float v);
    CQelSerializer& operator<<(const char* s);
    CQelSerializer& operator<<(char* s);
    CQelSerializer& In(const void* data, int count);

    CQelSerializer& operator>>(char& v);
    CQelSerializer& operator>>(unsigned char& v);
    CQelSerializer& operator>>(unsigned short& v);
    CQelSerializer& operator>>(int& v);
    CQelSerializer& operator>>(unsigned int& v);
    CQelSerializer& operator>>(float& v);
    // The bytes up to the next 0 byte; a string without one before the end is a short read.
    CQelSerializer& operator>>(std::string& s);
    CQelSerializer& Out(void* data, int count);
    CQelSerializer& Out(CQelSerializer& target, int count);

    void Refresh();
    bool IsEmpty() const { return m_readPos == m_end; }
    int GetDataSize() const { return m_end - m_readPos; }
    bool CheckInBuffer(int count);
    bool CheckOutBuffer(int count);
    void IncrementEndPointer(int count);

protected:
    // CheckInBuffer for `count` bytes the caller places at the end at once: a
    // new buffer is zero-filled but for those, which the caller's write covers.
    bool MakeRoomToFill(int count);

    std::unique_ptr<unsigned char[]> m_buffer;
    int m_size = 0;
    int m_readPos = 0;
    int m_end = 0;
    int m_growStep = 0;

private:
    bool Grow(int count, bool filled);
    template <class T>
    CQelSerializer& Write(T v);
    template <class T>
    CQelSerializer& Read(T& v);
};
