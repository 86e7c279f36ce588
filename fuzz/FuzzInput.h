#pragma once
// Reads typed fields off a fuzz input, front to back. Past the end every field reads
// as zero or empty, so any input describes a complete case.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    bool Bit() { return Byte() & 1; }
    std::uint32_t Word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        return value;
    }
    // A length byte, then that many bytes (fewer at the end of the input).
    std::string Chunk()
    {
        const std::size_t wanted = Byte();
        const std::size_t length = wanted < m_size - m_pos ? wanted : m_size - m_pos;
        std::string bytes(reinterpret_cast<const char*>(m_data + m_pos), length);
        m_pos += length;
        return bytes;
    }
    // Everything not read yet.
    std::string Rest()
    {
        std::string bytes(reinterpret_cast<const char*>(m_data + m_pos), m_size - m_pos);
        m_pos = m_size;
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
