// Leaks that LeakSanitizer finds in system libraries the program uses but does not own (the
// session bus client Qt connects at start-up keeps buffers to the end; glibc's newlocale keeps
// the search path it made of LOCPATH, which the locale tests set). Built into every executable
// of the sanitizer build only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:__argz_add_sep\n";
}
