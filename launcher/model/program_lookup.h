#pragma once
// Where a tool's bare program name is found: the launcher's own folder first,
// then the absolute folders of the search path. The current directory is never
// searched, neither directly nor through an empty or relative search-path
// entry, so a program planted where the launcher happens to run is not started.

#include <string>
#include <string_view>

namespace tsgxlaunch {

// The absolute path of an executable regular file named `name` in
// `ownFolder` or in one of the ':'-separated folders of `searchPath`;
// empty when there is none or when `name` is not a bare file name.
std::string resolveProgram(std::string_view name, std::string_view ownFolder,
                           std::string_view searchPath);

}  // namespace tsgxlaunch
