# Manual pages and other documents the package carries gzipped: configured with the version and
# the date (SOURCE_DATE_EPOCH when set, so a rebuild gives the same files), gzipped without a
# time stamp, installed by the caller's rules.
# Without TESSIVANE_BUILD_DOCS none of them is built, and none of these tools is needed.
if(TESSIVANE_BUILD_DOCS)
  find_program(TESSIVANE_PRECONV preconv REQUIRED)  # groff-base
  find_program(TESSIVANE_GZIP gzip REQUIRED)
endif()
string(TIMESTAMP TESSIVANE_DOC_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP TESSIVANE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# tessivane_gzip_document(SOURCE OUTPUT [ESCAPE]): configures SOURCE into OUTPUT.gz, a target of
# ALL; ESCAPE writes every character beyond ASCII as a groff escape, so the page needs no preconv.
function(tessivane_gzip_document source output)
  if(NOT TESSIVANE_BUILD_DOCS)
    return()
  endif()
  cmake_parse_arguments(ARG "ESCAPE" "" "" ${ARGN})
  configure_file(${source} ${output} @ONLY)
  set(preconv "")
  if(ARG_ESCAPE)
    set(preconv ${TESSIVANE_PRECONV})
  endif()
  add_custom_command(OUTPUT ${output}.gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${output} -DOUTPUT=${output}.gz -DPRECONV=${preconv}
            -DGZIP=${TESSIVANE_GZIP} -P ${PROJECT_SOURCE_DIR}/cmake/GzipDocument.cmake
    DEPENDS ${output} ${PROJECT_SOURCE_DIR}/cmake/GzipDocument.cmake
    VERBATIM)
  get_filename_component(name ${output} NAME)
  add_custom_target(${name}.gz ALL DEPENDS ${output}.gz)
endfunction()

# tessivane_install_man_page(SOURCE): SOURCE is NAME.SECTION.in, in UTF-8.
function(tessivane_install_man_page source)
  if(NOT TESSIVANE_BUILD_DOCS)
    return()
  endif()
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX MATCH "[1-9]$" section ${page})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  tessivane_gzip_document(${source} ${output} ESCAPE)
  install(FILES ${output}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
