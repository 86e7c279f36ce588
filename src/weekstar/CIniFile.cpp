#include "weekstar/CIniFile.h"

#include <cstring>
#include <memory>

namespace {

const std::string kEmpty;
const std::vector<std::string> kNoComments;

// ASCII folding only: bytes from 0x80 (GBK, UTF-8) stay as they are, whatever the
// process locale says, and no byte is ever passed to <cctype> as a negative value.
char FoldByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<char>(u - 'A' + 'a') : c;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

CIniFile::CIniFile(const std::string& path) : m_strPath(path), m_mapSectionIndex(_MakeIndex()) {}

CIniFile::~CIniFile() = default;

bool CIniFile::NamesMatch(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldByte(a[i]) != FoldByte(b[i]))
            return false;
    }
    return true;
}

// FNV-1a over the bytes as the case rule sees them.
std::size_t CIniFile::NameHash::operator()(const std::string& name) const
{
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(fold ? FoldByte(c) : c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool CIniFile::NameEqual::operator()(const std::string& a, const std::string& b) const
{
    return fold ? NamesMatch(a, b) : a == b;
}

CIniFile::NameIndex CIniFile::_MakeIndex() const
{
    return NameIndex(0, NameHash{m_bCaseInsensitive}, NameEqual{m_bCaseInsensitive});
}

bool CIniFile::_IsSection(int sectionIndex) const
{
    return sectionIndex >= 0 && sectionIndex < SectionCount();
}

bool CIniFile::Load()
{
    // The path is used whole: a cut path would open another file, or none.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(m_strPath.c_str(), "rb"));
    if (!file)
        return false;
    return LoadFrom(file.get());
}

bool CIniFile::LoadFrom(std::FILE* file)
{
    // Until a section line, values go to the section with the empty name.
    int currentSection = SectionIndex(std::string());
    std::string carried; // the start of a line that continues in the next chunk
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        if (_ParseChunk(buffer.data(), buffer.data() + got, carried, currentSection) == LineResult::Stop)
            return false;
        if (got < buffer.size())
            break;
    }
    // A read error (a directory, a device gone) is not a file that was read.
    if (std::ferror(file))
        return false;
    if (!carried.empty() && _ParseLine(carried, currentSection) == LineResult::Stop)
        return false;
    return !m_vecNames.empty();
}

// The lines of one chunk that end in it; the rest of the chunk is left in `carried`,
// to be completed by the next chunk (or parsed alone at the end of the file).
CIniFile::LineResult CIniFile::_ParseChunk(const char* begin, const char* end, std::string& carried,
                                           int& currentSection)
{
    while (begin < end) {
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        if (!newline) {
            carried.append(begin, end);
            break;
        }
        std::string_view line(begin, static_cast<std::size_t>(newline - begin));
        if (!carried.empty()) {
            carried.append(line);
            line = carried;
        }
        if (_ParseLine(line, currentSection) == LineResult::Stop)
            return LineResult::Stop;
        carried.clear();
        begin = newline + 1;
    }
    return LineResult::Continue;
}

CIniFile::LineResult CIniFile::_ParseLine(std::string_view line, int& currentSection)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty())
        return LineResult::Continue;
    const auto first = static_cast<unsigned char>(line[0]);
    if (!IsPrintableByte(first)) {
        std::printf("Failing on char %d\n", static_cast<int>(first));
        return LineResult::Stop;
    }
    const std::size_t at = line.find_first_of(";#[=");
    if (at == std::string_view::npos)
        return LineResult::Continue;
    switch (line[at]) {
    case ';':
    case '#':
        _ParseComment(line, at, currentSection);
        break;
    case '[':
        _ParseSection(line, at, currentSection);
        break;
    default: // '='
        _ParseValue(line, at, currentSection);
        break;
    }
    return LineResult::Continue;
}

void CIniFile::_ParseComment(std::string_view line, std::size_t at, int currentSection)
{
    std::string text(line.substr(at + 1));
    if (currentSection >= 0)
        m_vecKeys[currentSection].comments.push_back(std::move(text));
    else if (m_vecNames.empty())
        m_vecComments.push_back(std::move(text));
    // else: sections read before exist but none with the empty name, which the
    // comment would belong to: it is dropped, as AddSectionComment() would.
}

void CIniFile::_ParseSection(std::string_view line, std::size_t at, int& currentSection)
{
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close <= at)
        return;
    const int appended = AppendSection(std::string(line.substr(at + 1, close - at - 1)));
    // A repeated name makes its own entry, but what follows goes to the first one.
    currentSection = SectionIndex(m_vecNames[appended]);
}

void CIniFile::_ParseValue(std::string_view line, std::size_t at, int& currentSection)
{
    if (currentSection < 0)
        currentSection = AppendSection(std::string());
    _StoreAt(currentSection, std::string(line.substr(0, at)), std::string(line.substr(at + 1)));
}

std::string CIniFile::ValueOf(const std::string& section, const std::string& name,
                              const std::string& fallback) const
{
    const int sectionIndex = SectionIndex(section);
    const int valueIndex = ValueIndex(sectionIndex, name);
    if (valueIndex < 0)
        return fallback;
    return m_vecKeys[sectionIndex].values[valueIndex];
}

bool CIniFile::Store(const std::string& section, const std::string& name, const std::string& value,
                     bool create)
{
    int sectionIndex = SectionIndex(section);
    if (sectionIndex < 0) {
        if (!create)
            return false;
        sectionIndex = AppendSection(section);
    }
    if (!create && ValueIndex(sectionIndex, name) < 0)
        return false;
    _StoreAt(sectionIndex, std::string(name), std::string(value));
    return true;
}

// Replaces the value of the first entry of `name`, or appends name and value.
void CIniFile::_StoreAt(int sectionIndex, std::string&& name, std::string&& value)
{
    Key& key = m_vecKeys[sectionIndex];
    const auto [entry, added] = key.index.try_emplace(name, static_cast<int>(key.names.size()));
    if (!added) {
        key.values[entry->second] = std::move(value);
        return;
    }
    key.names.push_back(std::move(name));
    key.values.push_back(std::move(value));
}

int CIniFile::AppendSection(const std::string& section)
{
    const int index = SectionCount();
    // emplace keeps an existing entry: lookups go on finding the first section.
    m_mapSectionIndex.emplace(section, index);
    m_vecNames.push_back(section);
    m_vecKeys.push_back(Key{{}, {}, {}, _MakeIndex()});
    return index;
}

int CIniFile::SectionIndex(const std::string& section) const
{
    const auto it = m_mapSectionIndex.find(section);
    return it == m_mapSectionIndex.end() ? -1 : it->second;
}

int CIniFile::ValueIndex(int sectionIndex, const std::string& name) const
{
    if (!_IsSection(sectionIndex))
        return -1;
    const Key& key = m_vecKeys[sectionIndex];
    const auto it = key.index.find(name);
    return it == key.index.end() ? -1 : it->second;
}

void CIniFile::AddHeaderComment(const std::string& text)
{
    m_vecComments.push_back(text);
}

bool CIniFile::AddSectionComment(const std::string& section, const std::string& text)
{
    const int sectionIndex = SectionIndex(section);
    if (sectionIndex < 0)
        return false;
    m_vecKeys[sectionIndex].comments.push_back(text);
    return true;
}

const std::string& CIniFile::SectionName(int sectionIndex) const
{
    return _IsSection(sectionIndex) ? m_vecNames[sectionIndex] : kEmpty;
}

int CIniFile::ValueCount(int sectionIndex) const
{
    return _IsSection(sectionIndex) ? static_cast<int>(m_vecKeys[sectionIndex].names.size()) : 0;
}

const std::string& CIniFile::ValueName(int sectionIndex, int valueIndex) const
{
    if (valueIndex < 0 || valueIndex >= ValueCount(sectionIndex))
        return kEmpty;
    return m_vecKeys[sectionIndex].names[valueIndex];
}

const std::string& CIniFile::Value(int sectionIndex, int valueIndex) const
{
    if (valueIndex < 0 || valueIndex >= ValueCount(sectionIndex))
        return kEmpty;
    return m_vecKeys[sectionIndex].values[valueIndex];
}

const std::vector<std::string>& CIniFile::SectionComments(int sectionIndex) const
{
    return _IsSection(sectionIndex) ? m_vecKeys[sectionIndex].comments : kNoComments;
}

bool CIniFile::IsConsistent() const
{
    if (m_vecKeys.size() != m_vecNames.size())
        return false;
    for (std::size_t s = 0; s < m_vecNames.size(); ++s) {
        const auto first = m_mapSectionIndex.find(m_vecNames[s]);
        if (first == m_mapSectionIndex.end() || first->second > static_cast<int>(s))
            return false;
        const Key& key = m_vecKeys[s];
        if (key.names.size() != key.values.size() || key.index.size() > key.names.size())
            return false;
        for (std::size_t v = 0; v < key.names.size(); ++v) {
            const auto at = key.index.find(key.names[v]);
            if (at == key.index.end() || at->second > static_cast<int>(v))
                return false;
        }
    }
    return m_mapSectionIndex.size() <= m_vecNames.size();
}
