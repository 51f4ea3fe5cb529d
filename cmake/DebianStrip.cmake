# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files staged for the package: strips the program
# as Debian's dh_strip strips an executable, its symbols and also the sections that only the
# build needed (the compilers' .comment, the .note sections), which CMake's own strip keeps.
set(_program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/quillrun")
if(NOT EXISTS "${_program}")
    message(FATAL_ERROR "DebianStrip: no program staged at ${_program}")
endif()
execute_process(
    COMMAND "${CPACK_QUILLRUN_STRIP}" --remove-section=.comment --remove-section=.note
            --strip-unneeded "${_program}"
    COMMAND_ERROR_IS_FATAL ANY)
