#include "platform/device/hush_drivers.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace platform {
namespace {

/// SDL and OpenAL pick their drivers at run time, so the game links to none of these libraries and any may be absent.
/// One that is there stays loaded, or it would forget its handler.
template <class Handler>
void SetErrorHandler(const char* library, const char* setter, Handler* handler) {
    void* loaded = dlopen(library, RTLD_LAZY);
    if (void* set = loaded ? dlsym(loaded, setter) : nullptr) reinterpret_cast<void (*)(Handler*)>(set)(handler);
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void IgnoreWayland(const char*, va_list) {}
int IgnoreX(void*, void*) { return 0; }

}  // namespace

void HushDrivers() {
    constexpr int kUnlessSet = 0;
    setenv("ALSOFT_LOGLEVEL", "0", kUnlessSet);
    setenv("LIBGL_DEBUG", "quiet", kUnlessSet);
    SetErrorHandler("libasound.so.2", "snd_lib_error_set_handler", IgnoreAlsa);
    SetErrorHandler("libwayland-client.so.0", "wl_log_set_handler_client", IgnoreWayland);
    SetErrorHandler("libX11.so.6", "XSetErrorHandler", IgnoreX);
}

}  // namespace platform
