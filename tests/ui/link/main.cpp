#include "fakeopener.h"
#include "support/offscreen.h"
#include "support/testmain.h"
#include "ui/link/linkopener.h"

#include <chrono>
#include <cstring>

// `link_tests --open-then-exit LINK` is a whole program that opens LINK and ends at once, so a
// test can see what the program's end does to an opener still running.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--open-then-exit") == 0) {
        int qtArgc = 1;
        return quillrun::test::runOffscreen(qtArgc, argv, [&] {
            quillrun::LinkOpener opener(std::chrono::milliseconds(100));
            const auto outcome = quillrun::test::openAndWait(opener, QString::fromUtf8(argv[2]),
                                                             std::chrono::seconds(10));
            return outcome && outcome->shellResult == quillrun::LinkOpener::SuccessResult ? 0 : 1;
        });
    }
    return quillrun::test::runTests(argc, argv);
}
