#include "app/data/ini_file.h"

#include <windows.h>

#include <vector>

#include "app/data/path_text.h"

namespace {

constexpr DWORD kLargestValue = 1u << 20;

} // namespace

std::string Ini_Read(const std::string &file, const std::string &section, const std::string &key,
                     const std::string &defaultText)
{
    std::vector<char> buffer(512);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buffer.data(),
                                                size, file.c_str());
        // A full buffer (length size - 1) may mean a cut value: read again with more room.
        if (length + 1 < size || size >= kLargestValue)
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

bool Ini_Write(const std::string &file, const std::string &section, const std::string &key,
               const std::string &text)
{
    const std::string folder = PathText_Parent(file);
    if (!folder.empty())
        CreateDirectoryA(folder.c_str(), nullptr);
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), file.c_str()) != FALSE;
}
