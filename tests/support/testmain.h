#pragma once

namespace quillrun::test {

// The whole of a test program's main(): every Google Test case of the program, run inside an
// offscreen QApplication. For a program that needs a mode of its own before the tests.
int runTests(int& argc, char** argv);

} // namespace quillrun::test
