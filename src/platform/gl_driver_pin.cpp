#include "platform/gl_driver_pin.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORRAVEL_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MORRAVEL_LEAK_CHECKED 1
#endif

#if defined(MORRAVEL_LEAK_CHECKED) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace mv {

#if defined(MORRAVEL_LEAK_CHECKED) && defined(__linux__)
void keepGlDriverMappedForLeakReports() {
    // Every library mapped once the context exists: the driver's name differs from machine to machine.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void keepGlDriverMappedForLeakReports() {}
#endif

}  // namespace mv
