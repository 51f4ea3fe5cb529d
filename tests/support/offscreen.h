#pragma once

#include <functional>

namespace quillrun::test {

// Runs `run` inside a QApplication made from argc and argv. Test programs and benchmarks draw
// their windows without a display, on Qt's offscreen platform, unless QT_QPA_PLATFORM asks for
// another one (a test that needs a real X server sets it). Returns what `run` returns.
int runOffscreen(int& argc, char** argv, const std::function<int()>& run);

} // namespace quillrun::test
