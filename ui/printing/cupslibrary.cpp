/*
 * Loads the CUPS library at run time and fills one function pointer for each call the program
 * uses, so the program can start without the library installed. The shared instance is built at
 * the first shared() call; its constructor opens the library and then binds the names in turn,
 * leaving either a full set of pointers or an error text.
 */
#include "ui/printing/cupslibrary.h"

#include <dlfcn.h>

namespace quillrun {

namespace {

// The pointer's type comes from the member passed in, and dlsym() cannot check it against the real
// function, so the member's declaration must match. An error text already present is kept.
template <typename Function>
bool bind(void* library, const char* name, Function& function, QString& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && error.isEmpty()) {
        error = QStringLiteral("%1 lacks %2")
                    .arg(QLatin1String(CupsLibrary::SoName), QLatin1String(name));
    }
    return function != nullptr;
}

} // namespace

const CupsLibrary& CupsLibrary::shared() {
    // Built once, even if several threads arrive together. A failed load is kept as well and not
    // tried again.
    static const CupsLibrary library(SoName);
    return library;
}

CupsLibrary::CupsLibrary(const char* soName) {
    // Never closed: libcups keeps per-thread state whose destructors must find it mapped.
    void* library = dlopen(soName, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes an unresolved symbol of the library fail here, not at a later call. dlerror()
    // must be read before another dl call replaces its text.
    if (library == nullptr) {
        loadError_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    // The string and the member always name the same function.
#define QUILLRUN_BIND(function) bind(library, #function, function, loadError_)
    // The chain stops at the first missing name, so the error names that one and the pointers
    // after it are not looked up.
    loaded_ = QUILLRUN_BIND(cupsServer) && QUILLRUN_BIND(cupsSetServer) && QUILLRUN_BIND(ippPort) &&
              QUILLRUN_BIND(cupsEncryption) && QUILLRUN_BIND(cupsUser) &&
              QUILLRUN_BIND(httpConnect2) && QUILLRUN_BIND(httpSetTimeout) &&
              QUILLRUN_BIND(httpError) && QUILLRUN_BIND(httpClose) && QUILLRUN_BIND(httpGetFd) &&
              QUILLRUN_BIND(cupsGetDests2) && QUILLRUN_BIND(httpAssembleURIf) &&
              QUILLRUN_BIND(cupsGetNamedDest) && QUILLRUN_BIND(cupsFreeDests) &&
              QUILLRUN_BIND(cupsGetOption) && QUILLRUN_BIND(cupsAddOption) &&
              QUILLRUN_BIND(cupsFreeOptions) && QUILLRUN_BIND(cupsCopyDestInfo) &&
              QUILLRUN_BIND(cupsFreeDestInfo) && QUILLRUN_BIND(cupsFindDestDefault) &&
              QUILLRUN_BIND(cupsGetDestMediaByName) && QUILLRUN_BIND(cupsCreateDestJob) &&
              QUILLRUN_BIND(cupsStartDestDocument) && QUILLRUN_BIND(cupsWriteRequestData) &&
              QUILLRUN_BIND(cupsFinishDestDocument) && QUILLRUN_BIND(cupsCancelDestJob) &&
              QUILLRUN_BIND(cupsCheckDestSupported) && QUILLRUN_BIND(ippNewRequest) &&
              QUILLRUN_BIND(ippAddString) && QUILLRUN_BIND(ippAddStrings) &&
              QUILLRUN_BIND(ippDelete) && QUILLRUN_BIND(ippFindAttribute) &&
              QUILLRUN_BIND(ippGetInteger) && QUILLRUN_BIND(ippGetString) &&
              QUILLRUN_BIND(ippGetCount) && QUILLRUN_BIND(ippGetBoolean) &&
              QUILLRUN_BIND(cupsDoRequest) && QUILLRUN_BIND(cupsLastError) &&
              QUILLRUN_BIND(cupsLastErrorString);
#undef QUILLRUN_BIND
}

} // namespace quillrun
