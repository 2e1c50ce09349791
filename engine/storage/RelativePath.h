#pragma once
// Whether a path from outside (a pack entry, a server's file name) may be joined to one of our
// folders: relative, not empty, no ".." or "." part, no empty part, no backslash, no NUL. Such a
// path always stays inside the folder it is joined to.
#include <string_view>

namespace engine {

bool IsContainedRelativePath(std::string_view path);

}  // namespace engine
