// Leaks that LeakSanitizer finds in system libraries the program uses but does not own, named by
// library or by the library function where the program's own code is never called from it, so
// that every leak of the program's own is still reported (tests/sanitizer proves that):
//   libdbus-1         the session bus client Qt connects at start-up keeps buffers to the end
//   libfontconfig     GTK's theme loads its own font configuration and keeps it
//   libGLX_mesa       Mesa's GLX, which GTK's theme brings in, keeps its screen's configurations
//   __argz_add_sep    glibc's newlocale keeps the search path it made of LOCPATH, which the
//                     locale tests set
// Qt 6.8 makes its desktop services (QGenericUnixServices) while QApplication is built and never
// frees them. Qt's libraries run the program's own code, so they are not suppressed as a whole:
// that one constructor is, and with it what it alone holds. Built into every executable of the
// sanitizer build only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:__argz_add_sep\n"
           "leak:QGenericUnixServices::QGenericUnixServices\n";
}
