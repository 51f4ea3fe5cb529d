#include "testmain.h"

#include "offscreen.h"

#include <gtest/gtest.h>

namespace quillrun::test {

int runTests(int& argc, char** argv) {
    // Qt takes its own options (-platform and the like) first; Google Test reads what is left.
    return runOffscreen(argc, argv, [&] {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}

} // namespace quillrun::test
