# Debian package: `cpack -G DEB` in a build folder. The package's files are what `cmake --install`
# puts under /usr, plus the Debian documents generated here (copyright, changelog, manual page).
include_guard(GLOBAL)
include(GNUInstallDirs)

set(QUILLRUN_PACKAGE_MAINTAINER "KESTOVAR <quillrun@kestovar.example>")

# Debian documents -------------------------------------------------------------------------------
set(_quillrun_debian_dir ${CMAKE_BINARY_DIR}/debian-docs)
file(MAKE_DIRECTORY ${_quillrun_debian_dir})

# The same licence as the AppStream metainfo's project_license.
file(WRITE ${_quillrun_debian_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${QUILLRUN_PACKAGE_MAINTAINER}
Source: ${PROJECT_HOMEPAGE_URL}

Files: *
Copyright: 2026 KESTOVAR
License: MIT

License: MIT
 Permission is hereby granted, free of charge, to any person obtaining a copy of this software
 and associated documentation files (the \"Software\"), to deal in the Software without
 restriction, including without limitation the rights to use, copy, modify, merge, publish,
 distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the
 Software is furnished to do so, subject to the following conditions:
 .
 The above copyright notice and this permission notice shall be included in all copies or
 substantial portions of the Software.
 .
 THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING
 BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM,
 DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
")

# The changelog's date honours SOURCE_DATE_EPOCH, for reproducible packages.
string(TIMESTAMP _quillrun_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${_quillrun_debian_dir}/changelog
"${PROJECT_NAME} (${PROJECT_VERSION}) stable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${QUILLRUN_PACKAGE_MAINTAINER}  ${_quillrun_changelog_date}
")

file(WRITE ${_quillrun_debian_dir}/quillrun.6
".TH QUILLRUN 6 \"\" \"${PROJECT_NAME} ${PROJECT_VERSION}\" \"Games\"
.SH NAME
quillrun \\- make and print game sheets for a pencil-and-paper points game
.SH SYNOPSIS
.B quillrun
.br
.B quillrun \\-\\-save\\-pdf
.I FILE
.RB [ \\-\\-sheets
.IR N ]
.br
.B quillrun \\-\\-print
.RB [ \\-\\-printer
.IR NAME ]
.RB [ \\-\\-sheets
.IR N ]
.SH DESCRIPTION
.B quillrun
shows a game sheet: a grid of 49 levels of random symbols with a legend explaining them.
One click makes a new sheet, another prints it on the default printer (the CUPS default
destination, or the user's
.B LPDEST
or
.BR lpoptions (1)
default). Print... (Ctrl+Shift+P) prints many different sheets at once, one a page, on a
printer of the user's choice or into a PDF file.
.PP
With
.B \\-\\-save\\-pdf
or
.B \\-\\-print
it opens no window and needs no display: it makes the sheets, the first the one a launch shows
first and each next one the next sheet, and ends. It ends with status 0 when done, 1 when the
work failed (the reason in one line on standard error; nothing is written and no job made), and
2 for a wrong command line. A job that the print system took but holds (a paused printer, or
one out of paper or that cannot be reached) is done too, with one line on standard error that
says why it waits.
.SH OPTIONS
.TP
.BR \\-h \", \" \\-\\-help
Show the options and end.
.TP
.BR \\-v \", \" \\-\\-version
Show the program's version and end.
.TP
.BI \\-\\-save\\-pdf \" FILE\"
Write the sheets into
.IR FILE ,
a PDF of one sheet a page on the locale's paper, as a whole or not at all.
.TP
.B \\-\\-print
Print the sheets as one job on the default printer, on that printer's own paper.
.TP
.BI \\-\\-printer \" NAME\"
With
.BR \\-\\-print :
print on
.I NAME
(or
.IR NAME/INSTANCE ,
as
.BR lp (1)
names a destination) instead.
.TP
.BI \\-\\-sheets \" N\"
How many sheets, 1 to 1000; 1 unless given.
.SH ENVIRONMENT
.TP
.B CUPS_SERVER
The print server to use.
.SH SEE ALSO
.BR lp (1),
.BR lpoptions (1),
.BR xdg-open (1)
")

# Debian wants these compressed with maximum compression and no timestamp in the gzip header.
find_program(QUILLRUN_GZIP gzip REQUIRED)
foreach(_doc changelog quillrun.6)
    execute_process(
        COMMAND ${QUILLRUN_GZIP} -9 -n -c ${_quillrun_debian_dir}/${_doc}
        OUTPUT_FILE ${_quillrun_debian_dir}/${_doc}.gz
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(FILES ${_quillrun_debian_dir}/copyright
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
# A version without a Debian revision marks a native package, whose changelog is changelog.gz.
install(FILES ${_quillrun_debian_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
install(FILES ${_quillrun_debian_dir}/quillrun.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# CPack ------------------------------------------------------------------------------------------
find_program(QUILLRUN_DPKG dpkg)
if(QUILLRUN_DPKG)
    execute_process(COMMAND ${QUILLRUN_DPKG} --print-architecture
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR KESTOVAR)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLRUN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
"Quillrun makes game sheets for a pencil-and-paper points game: a grid of
49 levels of random symbols, points to win or lose and special symbols on
coloured cells, with a legend that explains every symbol. A new sheet takes
one click, and so does printing it on the default printer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian's dh_strip strips, by a script of its own once the files are staged.
set(CPACK_QUILLRUN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLRUN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# dpkg-shlibdeps finds the linked libraries (Qt, libstdc++, libc) under the names of the release
# the package is built on (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13), so each release
# gets a package of its own, built there. What it cannot see is listed by hand: libcups is opened
# only at the first print, xdg-open is run for the web page, and the program's face is Liberation
# Sans. libcups2 is the library's package on Debian 12; on Debian 13 libcups2t64 provides it.
# Both releases ship Qt's xcb platform plugin in libqt6gui6 itself (qt6-qpa-plugins has only the
# VNC one), so shlibdeps covers that too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, xdg-utils, fonts-liberation2")

include(CPack)
