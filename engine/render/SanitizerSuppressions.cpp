#include "engine/render/SanitizerSuppressions.h"

namespace engine {

void SanitizerSuppressions::link() {}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// Read by LeakSanitizer at start-up. Only the libraries' own allocations are listed: a leak
// of ours still fails, whatever called it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n";
}
#endif
