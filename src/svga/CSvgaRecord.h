#pragma once
// One animation request as the player service reads it from the shared segment:
// 224 bytes, integers little-endian.
//
//   offset  size  field
//        0     4  command (always 0)
//        4     4  x, signed screen position
//        8     4  y, signed screen position
//       12     4  reserved (always 0)
//       16     4  time of the request, seconds since 1970 (low 32 bits)
//       20     4  extra, signed; its meaning is the player's
//       24   200  animation path, UTF-8, NUL-terminated (at most 199 bytes)

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string>

class CSvgaRecord
{
public:
    static constexpr int kSize = 224;
    static constexpr int kTextOffset = 24;
    static constexpr int kTextSize = 200;
    static constexpr int kMaxPathBytes = kTextSize - 1;

    // A record of zeros (an empty path).
    CSvgaRecord();

    // Builds a request. The path is taken up to its first NUL and cut to at most 199
    // bytes without splitting a UTF-8 character; the rest of the text field is zeros.
    static CSvgaRecord Make(const std::string& path, qint32 x, qint32 y, qint32 extra, quint32 time);
    // The current time as the record carries it.
    static quint32 CurrentTime();

    // Length of the longest prefix of `bytes` (length `length`) that fits in
    // `limit` bytes and does not end inside a UTF-8 character.
    static std::size_t Utf8CutLength(const char* bytes, std::size_t length, std::size_t limit);

    const char* Data() const { return m_bytes.data(); }
    // The path in the text field, up to its NUL.
    std::string Path() const;

private:
    std::array<char, kSize> m_bytes;
};
