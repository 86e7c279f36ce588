#pragma once
// A small reader of INI-style files: sections in "[...]", "name=value" lines and
// ";" or "#" comments. Plain C++17 with no other dependency, so that tools (the
// fuzzer, benchmarks) can link it alone.
//
// Grammar of Load(), line by line ("\n" ends a line, one trailing "\r" is dropped,
// lines may be of any length, a last line without "\n" counts):
// - empty lines are skipped;
// - a line whose first byte is not printable ASCII (0x20..0x7E) stops the reading:
//   "Failing on char %d\n" (the byte, 0..255) goes to standard output, Load()
//   answers false and what was read before stays;
// - otherwise the first of ";#[=" decides, text before it is ignored:
//   ";" or "#": the rest is a comment (a header comment before any section, else a
//   comment of the current section); "[": up to the last "]" after it is the name of
//   a new section (a repeated name makes a second, empty entry); "=": name and value,
//   neither trimmed, stored in the current section (a repeated name replaces the
//   value); a line without any of them, or "[" without a later "]", is ignored.
// Load() answers true when at least one section exists; "name=value" before any
// section creates a section with the empty name.
//
// Names of sections and values compare case-insensitively: equal length and equal
// bytes once "A".."Z" are folded to "a".."z" (the "C" locale's rule, whatever locale
// the process runs in). Lookups find the first match. Indexes are -1 when missing.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CIniFile
{
public:
    // `path` is kept whole, byte for byte (the local 8-bit encoding of the caller).
    explicit CIniFile(const std::string& path);
    virtual ~CIniFile();

    CIniFile(const CIniFile&) = default;
    CIniFile& operator=(const CIniFile&) = default;

    const std::string& Path() const { return m_strPath; }

    // Reads the file at Path(); false when it cannot be opened or read, when a line
    // starts with a non-printable byte, or when no section was found.
    bool Load();
    // The same grammar over an open stream, read to its end (the caller closes it).
    bool LoadFrom(std::FILE* file);

    // The stored value, or `fallback` when the section or the name is missing.
    std::string ValueOf(const std::string& section, const std::string& name,
                        const std::string& fallback) const;
    // Sets the value of `name` in the first section called `section`. A missing
    // section or name is added only with `create`; otherwise the answer is false.
    bool Store(const std::string& section, const std::string& name, const std::string& value, bool create);
    // Appends a section (even when one of that name exists); returns its index.
    int AppendSection(const std::string& section);
    // Index of the first section called `section`, or -1.
    int SectionIndex(const std::string& section) const;
    // Index of the first value called `name` in section `sectionIndex`; -1 when the
    // name is missing or `sectionIndex` is not the index of a section.
    int ValueIndex(int sectionIndex, const std::string& name) const;
    void AddHeaderComment(const std::string& text);
    // Appends a comment to the first section called `section`; false when none exists.
    bool AddSectionComment(const std::string& section, const std::string& text);

    // Read access to everything stored, in file order. Out-of-range indexes give 0 or
    // an empty string.
    int SectionCount() const { return static_cast<int>(m_vecNames.size()); }
    const std::string& SectionName(int sectionIndex) const;
    int ValueCount(int sectionIndex) const;
    const std::string& ValueName(int sectionIndex, int valueIndex) const;
    const std::string& Value(int sectionIndex, int valueIndex) const;
    const std::vector<std::string>& SectionComments(int sectionIndex) const;
    const std::vector<std::string>& HeaderComments() const { return m_vecComments; }

    // True when the parallel lists agree in length and each name index points at the
    // first entry of its name (the fuzzer and the tests check this after every parse).
    bool IsConsistent() const;

    // The comparison of names: true when `a` and `b` have equal length and equal
    // bytes once ASCII capitals are folded.
    static bool NamesMatch(const std::string& a, const std::string& b);
    // The printable test of the first byte of a line: 0x20..0x7E.
    static bool IsPrintableByte(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

private:
    // Hashing and comparison of names under the case rule, without folded copies.
    struct NameHash
    {
        bool fold = true;
        std::size_t operator()(const std::string& name) const;
    };
    struct NameEqual
    {
        bool fold = true;
        bool operator()(const std::string& a, const std::string& b) const;
    };
    // Name -> index of its first entry; keeps lookups constant-time in large files.
    using NameIndex = std::unordered_map<std::string, int, NameHash, NameEqual>;

    // The three parallel lists of one section.
    struct Key
    {
        std::vector<std::string> names;
        std::vector<std::string> values;
        std::vector<std::string> comments;
        NameIndex index;
    };

    enum class LineResult
    {
        Continue,
        Stop,
    };

    // The parser keeps the index of the first section named like the current one
    // (-1 while there is none): where Store() and AddSectionComment() would write.
    LineResult _ParseLine(std::string_view line, int& currentSection);
    LineResult _ParseChunk(const char* begin, const char* end, std::string& carried, int& currentSection);
    void _ParseComment(std::string_view line, std::size_t at, int currentSection);
    void _ParseSection(std::string_view line, std::size_t at, int& currentSection);
    void _ParseValue(std::string_view line, std::size_t at, int& currentSection);
    void _StoreAt(int sectionIndex, std::string&& name, std::string&& value);
    NameIndex _MakeIndex() const;
    bool _IsSection(int sectionIndex) const;

    bool m_bCaseInsensitive = true;
    std::string m_strPath;
    std::vector<Key> m_vecKeys;
    std::vector<std::string> m_vecNames;
    std::vector<std::string> m_vecComments;
    // Section name -> index of the first section of that name.
    NameIndex m_mapSectionIndex;
};
