# cmake -DFOLDER=<folder> -DBROTLI=<brotli> -DGZIP=<gzip> -DQUALITY=<brotli quality> -P Precompress.cmake
# Writes FILE.br and FILE.gz beside every file of the folder (at any depth) unless both are there and as
# new as it (the tools keep the file's time on them), for a web server to send as they are to a browser
# that takes them (Content-Encoding br or gzip).
file(GLOB_RECURSE files "${FOLDER}/*")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
foreach(file IN LISTS files)
  if(EXISTS "${file}.br" AND EXISTS "${file}.gz" AND "${file}.br" IS_NEWER_THAN "${file}" AND
     "${file}.gz" IS_NEWER_THAN "${file}")
    continue()
  endif()
  execute_process(COMMAND "${BROTLI}" --force --keep --quality=${QUALITY} "${file}" RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND "${GZIP}" --force --keep --best --no-name "${file}" RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endforeach()
