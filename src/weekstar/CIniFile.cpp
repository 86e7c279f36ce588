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

std::string Folded(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = FoldByte(c);
    return out;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

CIniFile::CIniFile(const std::string& path) : m_strPath(path) {}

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

std::string CIniFile::_LookupKey(const std::string& name) const
{
    return m_bCaseInsensitive ? Folded(name) : name;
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
    std::string currentSection;
    std::string line;
    char buffer[64 * 1024];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        const char* begin = buffer;
        const char* const end = buffer + got;
        while (begin < end) {
            const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
            if (!newline) {
                line.append(begin, end);
                break;
            }
            line.append(begin, newline);
            if (_ParseLine(line, currentSection) == LineResult::Stop)
                return false;
            line.clear();
            begin = newline + 1;
        }
        if (got < sizeof buffer)
            break;
    }
    // A read error (a directory, a device gone) is not a file that was read.
    if (std::ferror(file))
        return false;
    if (!line.empty() && _ParseLine(line, currentSection) == LineResult::Stop)
        return false;
    return !m_vecNames.empty();
}

CIniFile::LineResult CIniFile::_ParseLine(std::string& line, std::string& currentSection)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        return LineResult::Continue;
    const auto first = static_cast<unsigned char>(line[0]);
    if (!IsPrintableByte(first)) {
        std::printf("Failing on char %d\n", static_cast<int>(first));
        return LineResult::Stop;
    }
    const std::size_t at = line.find_first_of(";#[=");
    if (at == std::string::npos)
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
        Store(currentSection, line.substr(0, at), line.substr(at + 1), true);
        break;
    }
    return LineResult::Continue;
}

void CIniFile::_ParseComment(const std::string& line, std::size_t at, const std::string& currentSection)
{
    std::string text = line.substr(at + 1);
    if (m_vecNames.empty())
        AddHeaderComment(text);
    else
        AddSectionComment(currentSection, text);
}

void CIniFile::_ParseSection(const std::string& line, std::size_t at, std::string& currentSection)
{
    const std::size_t close = line.rfind(']');
    if (close == std::string::npos || close <= at)
        return;
    currentSection = line.substr(at + 1, close - at - 1);
    AppendSection(currentSection);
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
    Key& key = m_vecKeys[sectionIndex];
    const int valueIndex = ValueIndex(sectionIndex, name);
    if (valueIndex >= 0) {
        key.values[valueIndex] = value;
        return true;
    }
    if (!create)
        return false;
    key.index.emplace(_LookupKey(name), static_cast<int>(key.names.size()));
    key.names.push_back(name);
    key.values.push_back(value);
    return true;
}

int CIniFile::AppendSection(const std::string& section)
{
    const int index = SectionCount();
    // emplace keeps an existing entry: lookups go on finding the first section.
    m_mapSectionIndex.emplace(_LookupKey(section), index);
    m_vecNames.push_back(section);
    m_vecKeys.emplace_back();
    return index;
}

int CIniFile::SectionIndex(const std::string& section) const
{
    const auto it = m_mapSectionIndex.find(_LookupKey(section));
    return it == m_mapSectionIndex.end() ? -1 : it->second;
}

int CIniFile::ValueIndex(int sectionIndex, const std::string& name) const
{
    if (!_IsSection(sectionIndex))
        return -1;
    const Key& key = m_vecKeys[sectionIndex];
    const auto it = key.index.find(_LookupKey(name));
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
        const auto first = m_mapSectionIndex.find(_LookupKey(m_vecNames[s]));
        if (first == m_mapSectionIndex.end() || first->second > static_cast<int>(s))
            return false;
        const Key& key = m_vecKeys[s];
        if (key.names.size() != key.values.size() || key.index.size() > key.names.size())
            return false;
        for (std::size_t v = 0; v < key.names.size(); ++v) {
            const auto at = key.index.find(_LookupKey(key.names[v]));
            if (at == key.index.end() || at->second > static_cast<int>(v))
                return false;
        }
    }
    return m_mapSectionIndex.size() <= m_vecNames.size();
}
