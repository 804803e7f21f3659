# The Windows installer: the target "installer" stages what the install rules install (the files of
# the portable zip), names each of them for packaging/windows/tessivane.nsi and runs makensis,
# leaving build/windows/tessivane-setup.exe. Not part of "all": scripts/build-windows.sh builds it.
find_program(TESSIVANE_MAKENSIS makensis)  # Debian's nsis
if(NOT TESSIVANE_MAKENSIS)
  message(STATUS "makensis not found: no installer target")
  return()
endif()

set(installer_dir ${PROJECT_BINARY_DIR}/installer)
file(MAKE_DIRECTORY ${installer_dir})
set(stage ${installer_dir}/root)
set(setup ${PROJECT_BINARY_DIR}/tessivane-setup.exe)
# Windows wants four numbers in a version resource.
set(version_quad ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    string(APPEND version_quad .0)
  else()
    string(APPEND version_quad .${PROJECT_VERSION_${part}})
  endif()
endforeach()

add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  # The default component: the portable marker stays out, and the installed programs keep their
  # settings in %APPDATA%.
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${stage} --strip --component Unspecified
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DOUTPUT=${installer_dir}
          -P ${CMAKE_CURRENT_LIST_DIR}/NsisFileLists.cmake
  # -NOCD: the staged files and the generated lists are found from here, not from the script's folder.
  COMMAND ${TESSIVANE_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION} -DVERSION_QUAD=${version_quad}
          "-DPUBLISHER=${CPACK_PACKAGE_VENDOR}"
          -DICON=${PROJECT_BINARY_DIR}/src/win32app/resources/tessivane.ico
          -DOUTFILE=${setup}
          ${PROJECT_SOURCE_DIR}/packaging/windows/tessivane.nsi
  WORKING_DIRECTORY ${installer_dir}
  BYPRODUCTS ${setup}
  COMMENT "Making tessivane-setup.exe"
  VERBATIM)
add_dependencies(installer tessivane-cli tessivane-win32)
