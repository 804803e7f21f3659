# cmake -DINPUT=file -DOUTPUT=file.gz -DGZIP=gzip [-DPRECONV=preconv] -P GzipDocument.cmake
# gzips a document the way Debian wants it (best compression, no name, no time stamp), first
# writing its characters beyond ASCII as groff escapes when PRECONV is given.
set(source ${INPUT})
if(PRECONV)
  set(source ${OUTPUT}.escaped)
  execute_process(COMMAND ${PRECONV} -r -e utf-8 ${INPUT} OUTPUT_FILE ${source} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "preconv failed on ${INPUT}: ${status}")
  endif()
endif()
execute_process(COMMAND ${GZIP} -9n INPUT_FILE ${source} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip failed on ${source}: ${status}")
endif()
