/*
 * Opens a library at run time and finds its functions by name, keeping the first error, so that
 * one missing function rules out the whole table.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

// `RTLD_NOW` makes unresolved functions fail here rather than at their first call.
SharedLibrary::SharedLibrary(const char* file) : handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) error = dlerror();
}

SharedLibrary::Symbol SharedLibrary::Find(const char* name) {
    if (!handle) return Symbol(nullptr);
    void* address = dlsym(handle, name);
    if (!address && error.empty()) error = dlerror();
    return Symbol(address);
}

bool SharedLibrary::CanServe(const SharedLibrary& library) {
    if (library.error.empty()) return true;
    fmt::print(stderr, "{}; going on without it\n", library.error);
    return false;
}

}  // namespace engine
