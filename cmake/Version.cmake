# tessivane_version: the header tessivane/Version.h, holding the version given to project().
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/tessivane/Version.h @ONLY)
add_library(tessivane_version INTERFACE)
target_include_directories(tessivane_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
