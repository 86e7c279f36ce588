#pragma once
// Switches the C library's character conversion (LC_CTYPE) for one scope and restores
// it afterwards. The C library converts through this setting every narrow string that
// a wide printf-style format takes with "%s"; in the "C" locale it refuses each byte
// above 127, so a narrow UTF-8 string cuts a wide record short there. Text that must
// come out the same in whatever locale the host process runs is checked inside
// such a scope.

#include <QString>

#include <clocale>
#include <string>

class CTypeLocaleScope
{
public:
    explicit CTypeLocaleScope(const char* name)
    {
        // Qt chooses its local 8-bit codec once, on first use: choose it before the
        // switch, so that file names keep their encoding inside the scope.
        (void)QStringLiteral("x").toLocal8Bit();
        if (const char* current = std::setlocale(LC_CTYPE, nullptr))
            m_previous = current;
        m_switched = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CTypeLocaleScope() { std::setlocale(LC_CTYPE, m_previous.c_str()); }

    CTypeLocaleScope(const CTypeLocaleScope&) = delete;
    CTypeLocaleScope& operator=(const CTypeLocaleScope&) = delete;

    // False when the C library does not know the locale (nothing changed then).
    bool Switched() const { return m_switched; }

private:
    std::string m_previous = "C";
    bool m_switched = false;
};
