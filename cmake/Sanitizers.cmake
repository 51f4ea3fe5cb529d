# The sanitizer build instruments the project's own code; Qt and the system libraries stay as
# they are, which ASan and UBSan both tolerate.
if(QUILLRUN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Every target links quillrun_warnings, so every executable gets the suppressions.
    target_sources(quillrun_warnings INTERFACE ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp)
endif()
