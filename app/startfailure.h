#pragma once

#include "app/platform.h"

#include <QString>
#include <string>

class QTranslator;

namespace quillrun {

// The lines the program says when its window system cannot start, each one whole sentence in the
// user's language, without the program's name and line break. Both are made before there is an
// application object (the second is said from within QApplication's own start), so they are
// looked up in `catalogue` (programCatalogue()); English where it is null.

// No display that can be opened.
QString displayFaultLine(const DisplayFault& fault, const QTranslator* catalogue);

// Qt found no platform plugin that starts: for `platform`, the one the user chose, or for its
// own choice where that is empty.
QString platformFailedLine(const std::string& platform, const QTranslator* catalogue);

} // namespace quillrun
