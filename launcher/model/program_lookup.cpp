/*
 * Looks in the launcher's own folder first, then in each ':'-separated search-path entry in order,
 * and returns the first absolute regular file the user may execute. Names that are empty, "." or
 * "..", or that contain a '/' or NUL, are refused before any folder is read.
 */
#include "program_lookup.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tsgxlaunch {

namespace {

bool isBareName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
           && name.find('\0') == std::string_view::npos;
}

// Only absolute folders: a relative one would be read against the current directory.
std::string executableIn(std::string_view folder, std::string_view name)
{
    const std::filesystem::path dir{std::string(folder)};
    if (folder.empty() || !dir.is_absolute())
        return {};
    const std::filesystem::path file = (dir / std::string(name)).lexically_normal();
    std::error_code ec;
    // The error_code overload turns a missing or unreadable entry into false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    if (::access(file.c_str(), X_OK) != 0)
        return {};
    return file.string();
}

}  // namespace

std::string resolveProgram(std::string_view name, std::string_view ownFolder, std::string_view searchPath)
{
    if (!isBareName(name))
        return {};
    if (std::string found = executableIn(ownFolder, name); !found.empty())
        return found;
    std::size_t start = 0;
    // The <= lets the entry after the last ':' be read. "/bin::/usr/bin" tries "/bin", "" and
    // "/usr/bin", and executableIn rejects the empty one. At the end, end becomes size() and start
    // becomes size() + 1, which ends the loop.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos)
            end = searchPath.size();
        if (std::string found = executableIn(searchPath.substr(start, end - start), name); !found.empty())
            return found;
        start = end + 1;
    }
    return {};
}

}  // namespace tsgxlaunch
