# The Debian package, made by CPack from the install rules: cpack --preset package (or dev), or
# cmake --workflow --preset deb. Its Depends are what dpkg-shlibdeps finds plus the CJK font.
# The Windows build makes a portable zip and an installer instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallerWindows.cmake)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessivane)
set(CPACK_PACKAGE_VENDOR "The Tessivane developers")
set(CPACK_PACKAGE_CONTACT "Tessivane developers <tessivane@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns article files into a small linked static web site")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessivane pours a pile of article files into one of five HTML templates:
one page per article, with links to the previous and next article, random
cross-links, paginated index pages and a clean-up of the titles. Articles
may be GBK, UTF-8 or UTF-16 files; every page is written in GBK.
.
The package holds the desktop window (tessivane) and a command line over
the same saved settings (tessivane-cli) for scripts and large batches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/software/tessivane/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Chinese text falls back on AR PL UMing where SimSun is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-arphic-uming)
# --open and the report's Yes answer show the output folder through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What Debian wants in the package's own documentation folder.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${docdir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${CPACK_PACKAGE_NAME})
if(TESSIVANE_BUILD_DOCS)
  tessivane_gzip_document(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
                          ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${docdir})
endif()

include(CPack)
