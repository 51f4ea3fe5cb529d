/*
 * Hands the command line to runTests and exits with its result.
 */
#include "testmain.h"

int main(int argc, char** argv) {
    return quillrun::test::runTests(argc, argv);
}
