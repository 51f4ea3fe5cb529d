# Every target of the project is built with the same strict warnings, as errors.
add_library(quillrun_warnings INTERFACE)
target_compile_options(quillrun_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
