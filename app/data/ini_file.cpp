#include "app/data/ini_file.h"

#include <windows.h>

#include <vector>

#include "app/data/path_text.h"

namespace
{

constexpr DWORD kLargestValue = 1u << 20;

// The "key=value" lines of a section as stored; none when the file or the section is missing.
std::vector<std::string> SectionLines(const std::string &file, const std::string &section)
{
    std::vector<char> buffer(1024);
    DWORD length = 0;
    for (;;)
    {
        const DWORD size = static_cast<DWORD>(buffer.size());
        length = GetPrivateProfileSectionA(section.c_str(), buffer.data(), size, file.c_str());
        // size - 2 means the section did not fit.
        if (length + 2 < size || size >= kLargestValue)
            break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> lines;
    for (DWORD at = 0; at < length;)
    {
        std::string line(buffer.data() + at);
        at += static_cast<DWORD>(line.size()) + 1;
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The key of a "key=value" line. '=' (0x3D) is never a trail byte of code page 936.
std::string LineKey(const std::string &line)
{
    return line.substr(0, line.find('='));
}

} // namespace

std::string Ini_Read(const std::string &file, const std::string &section, const std::string &key,
                     const std::string &defaultText)
{
    std::vector<char> buffer(512);
    for (;;)
    {
        const DWORD size = static_cast<DWORD>(buffer.size());
        DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buffer.data(), size,
                                                file.c_str());
        // A full buffer (length size - 1) may mean a cut value: read again with more room.
        if (length + 1 < size || size >= kLargestValue)
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

bool Ini_Write(const std::string &file, const std::string &section, const std::string &key, const std::string &text)
{
    return Ini_WriteKeys(file, section, {{key, text}});
}

bool Ini_WriteKeys(const std::string &file, const std::string &section,
                   const std::vector<std::pair<std::string, std::string>> &keys)
{
    std::vector<std::string> lines = SectionLines(file, section);
    for (const auto &[key, text] : keys)
    {
        const std::string line = key + "=" + text;
        bool replaced = false;
        for (std::string &stored : lines)
        {
            // Keys compare without letter case, as the profile functions do.
            if (lstrcmpiA(LineKey(stored).c_str(), key.c_str()) == 0)
            {
                stored = line;
                replaced = true;
            }
        }
        if (!replaced)
            lines.push_back(line);
    }
    // The whole section as one block: lines ended by '\0', the block by one more.
    std::string block;
    for (const std::string &line : lines)
        block += line + '\0';
    block += '\0';
    const std::string folder = PathText_Parent(file);
    if (!folder.empty())
        CreateDirectoryA(folder.c_str(), nullptr);
    return WritePrivateProfileSectionA(section.c_str(), block.data(), file.c_str()) != FALSE;
}
