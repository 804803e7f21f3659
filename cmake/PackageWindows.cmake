# The portable zip of the Windows build, made by CPack from the install rules: the window and the
# command line, a short README in Chinese and English, the portable marker, and the licences of
# what is linked into them.
# cpack --preset windows (scripts/build-windows.sh) gives build/windows/tessivane-<version>-win64.zip.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tessivane)
set(CPACK_PACKAGE_VENDOR "The Tessivane developers")
set(CPACK_PACKAGE_FILE_NAME "tessivane-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)

# UTF-8 with a byte-order mark, which every Notepad reads as such, and Windows line ends.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY
               NEWLINE_STYLE WIN32)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION .)
# The mark of a portable copy, whose settings stay beside the programs: in the zip alone, never
# installed (cmake/InstallerWindows.cmake stages the default component only).
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/portable.txt ${PROJECT_BINARY_DIR}/packaging/portable.txt
               @ONLY NEWLINE_STYLE WIN32)
install(FILES ${PROJECT_BINARY_DIR}/packaging/portable.txt DESTINATION . COMPONENT portable)

# What the static program holds: PCRE2, CLI11's code, GCC's runtime with its exception, mingw-w64's
# C runtime and threads.
set(licenses
    "${TESSIVANE_WINDOWS_DEPS}/share/licenses/pcre2/LICENCE\;PCRE2.txt"
    "${TESSIVANE_WINDOWS_DEPS}/share/licenses/cli11/copyright\;CLI11.txt"
    "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright\;GCC-runtime.txt"
    "/usr/share/common-licenses/GPL-3\;GPL-3.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright\;mingw-w64.txt"
    "${PROJECT_SOURCE_DIR}/packaging/copyright\;Tessivane.txt")
foreach(entry IN LISTS licenses)
  list(GET entry 0 file)
  list(GET entry 1 name)
  install(FILES ${file} DESTINATION licenses RENAME ${name})
endforeach()

include(CPack)
