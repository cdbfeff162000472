# cmake -DDATA=<data folder> -DOUT=<web data folder> -DSOX=<sox> -P MakeWebData.cmake
# The browser's copy of the data folder: the same files, less the emoji font (packed pictures replace
# it) and with every clip re-encoded as IMA ADPCM, a quarter of the size of 16-bit samples.
file(REMOVE_RECURSE "${OUT}")
file(COPY "${DATA}/" DESTINATION "${OUT}" PATTERN "NotoColorEmoji.ttf" EXCLUDE PATTERN "*.part*" EXCLUDE)
file(GLOB clips "${OUT}/clips/*.wav")
foreach(clip IN LISTS clips)
  execute_process(COMMAND "${SOX}" "${clip}" -e ima-adpcm "${clip}.adpcm.wav" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "sox could not re-encode ${clip}")
  endif()
  file(RENAME "${clip}.adpcm.wav" "${clip}")
endforeach()
