// Leaks that LeakSanitizer finds in system libraries the program uses but does not own (the
// session bus client Qt connects at start-up keeps buffers to the end). Built into every
// executable of the sanitizer build only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
