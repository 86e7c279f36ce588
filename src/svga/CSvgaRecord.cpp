#include "svga/CSvgaRecord.h"

#include <QDateTime>
#include <QtEndian>
#include <cstring>

#include "sdk/ISvgaController.h"

namespace {

constexpr int kCommandOffset = 0;
constexpr int kXOffset = 4;
constexpr int kYOffset = 8;
constexpr int kReservedOffset = 12;
constexpr int kTimeOffset = 16;
constexpr int kExtraOffset = 20;

// A UTF-8 character is at most four bytes: one lead byte and three continuations.
constexpr int kMaxContinuationBytes = 3;

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

CSvgaRecord::CSvgaRecord()
{
    m_bytes.fill('\0');
}

CSvgaRecord CSvgaRecord::Make(const std::string& path, qint32 x, qint32 y, qint32 extra, quint32 time)
{
    CSvgaRecord record;
    char* bytes = record.m_bytes.data();
    qToLittleEndian<qint32>(svga::kRequestPlay, bytes + kCommandOffset);
    qToLittleEndian<qint32>(x, bytes + kXOffset);
    qToLittleEndian<qint32>(y, bytes + kYOffset);
    qToLittleEndian<qint32>(0, bytes + kReservedOffset);
    qToLittleEndian<quint32>(time, bytes + kTimeOffset);
    qToLittleEndian<qint32>(extra, bytes + kExtraOffset);
    const std::size_t untilNul = std::strlen(path.c_str());
    const std::size_t length = Utf8CutLength(path.data(), untilNul, kMaxPathBytes);
    std::memcpy(bytes + kTextOffset, path.data(), length);
    return record;
}

quint32 CSvgaRecord::CurrentTime()
{
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}

std::size_t CSvgaRecord::Utf8CutLength(const char* bytes, std::size_t length, std::size_t limit)
{
    if (length <= limit)
        return length;
    // bytes[limit] is the first byte left out; while it continues a character, that
    // character started inside the kept part and must go as a whole. Input that is
    // not UTF-8 is cut no more than one character's worth.
    std::size_t cut = limit;
    for (int step = 0; step < kMaxContinuationBytes && cut > 0 && IsContinuationByte(bytes[cut]); ++step)
        --cut;
    return IsContinuationByte(bytes[cut]) ? limit : cut;
}

std::string CSvgaRecord::Path() const
{
    const char* text = m_bytes.data() + kTextOffset;
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kTextSize) && text[length] != '\0')
        ++length;
    return std::string(text, length);
}
