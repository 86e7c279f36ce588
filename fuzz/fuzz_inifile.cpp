// libFuzzer target of the INI reader: parses the input as a file, looks up every
// stored name and checks what must hold for any input: parallel lists, first-match
// lookups, nothing stored in a repeated section, and an identical second parse.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "weekstar/CIniFile.h"

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "CIniFile invariant broken: %s\n", what);
        std::abort();
    }
}

// Reads the bytes through the same stream code as a file.
bool Parse(const std::uint8_t* data, std::size_t size, CIniFile& ini)
{
    // An empty input gets a one-byte placeholder buffer so fmemopen is handed a nonzero size; the
    // byte is read off below so that LoadFrom meets end of file at once, as with an empty file.
    static char empty[1];
    char* bytes = size ? reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)) : empty;
    std::FILE* stream = ::fmemopen(bytes, size ? size : 1, "rb");
    Require(stream != nullptr, "fmemopen");
    if (!size)
        std::fgetc(stream); // consume the placeholder byte: an empty file
    const bool loaded = ini.LoadFrom(stream);
    std::fclose(stream);
    return loaded;
}

// Writes the parsed contents in one fixed text form (header comments, then each section's name,
// values and comments) so that two parses can be compared as plain strings.
std::string Dump(const CIniFile& ini)
{
    std::string out;
    for (const std::string& c : ini.HeaderComments())
        out += ";" + c + '\n';
    for (int s = 0; s < ini.SectionCount(); ++s) {
        out += "[" + ini.SectionName(s) + "]\n";
        for (int v = 0; v < ini.ValueCount(s); ++v)
            out += ini.ValueName(s, v) + "=" + ini.Value(s, v) + '\n';
        for (const std::string& c : ini.SectionComments(s))
            out += ";" + c + '\n';
    }
    return out;
}

// For sections [x], [y], [x] and s = 2, SectionIndex gives 0, no earlier section may match, and
// section 2, being a repeat, must hold neither values nor comments.
void CheckSection(const CIniFile& ini, int s)
{
    const std::string& name = ini.SectionName(s);
    Require(name.find('\n') == std::string::npos, "section name holds a line break");
    const int first = ini.SectionIndex(name);
    Require(first >= 0 && first <= s, "section lookup misses or is not the first");
    Require(CIniFile::NamesMatch(ini.SectionName(first), name), "section lookup finds another name");
    for (int earlier = 0; earlier < first; ++earlier)
        Require(!CIniFile::NamesMatch(ini.SectionName(earlier), name), "an earlier section matches");
    if (first != s) {
        Require(ini.ValueCount(s) == 0, "a repeated section holds values");
        Require(ini.SectionComments(s).empty(), "a repeated section holds comments");
    }
    for (int v = 0; v < ini.ValueCount(s); ++v) {
        const std::string& valueName = ini.ValueName(s, v);
        // A value name may hold none of the characters that end or mark a name, comment or section
        // line.
        Require(valueName.find_first_of(";#[=\n") == std::string::npos, "value name holds a separator");
        Require(ini.Value(s, v).find('\n') == std::string::npos, "value holds a line break");
        Require(ini.ValueIndex(s, valueName) == v, "value lookup does not find its own entry");
        // The unlikely default makes a failed by-name lookup show up as a mismatch, unless the
        // stored value is that same byte.
        Require(ini.ValueOf(name, valueName, "\x01") == ini.Value(s, v), "ValueOf disagrees");
    }
    // No stored name holds a line break, so this lookup must always miss.
    Require(ini.ValueIndex(s, "\n") == -1, "a name with a line break is found");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CIniFile ini("fuzz.ini");
    const bool loaded = Parse(data, size, ini);
    Require(ini.IsConsistent(), "parallel lists or name index inconsistent");
    // A load that reports success must have produced at least one section.
    Require(!loaded || ini.SectionCount() > 0, "loaded without a section");
    for (int s = 0; s < ini.SectionCount(); ++s)
        CheckSection(ini, s);
    // Section indexes just outside the range must answer -1 instead of reading a missing section.
    Require(ini.ValueIndex(-1, "") == -1 && ini.ValueIndex(ini.SectionCount(), "") == -1,
            "an index outside the sections answers");

    // A fresh object parses the same bytes again; both its return value and its dump must equal
    // the first parse's.
    CIniFile again("fuzz.ini");
    Require(Parse(data, size, again) == loaded, "second parse answers differently");
    Require(Dump(again) == Dump(ini), "second parse reads differently");
    return 0;
}
