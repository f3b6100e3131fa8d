// Linked into every program of a sanitized build, so that it behaves alike however it is started.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#pragma GCC visibility push(default)
extern "C" {

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Caches that system libraries keep until the process ends.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:g_malloc0\n" // GIO, when libsecret first describes its interfaces; no caller shows in the trace.
           "leak:QSGTexture::QSGTexture\n";
}
}
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
