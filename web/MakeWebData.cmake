# cmake -DDATA=<data folder> -DOUT=<web data folder> -DSOX=<sox> -DFONT_SUBSET=<pyftsubset> -P MakeWebData.cmake
# The browser's copy of the data folder: the same files, less the emoji font (packed pictures replace
# it), with every clip re-encoded as IMA ADPCM, a quarter of the size of 16-bit samples, and the text
# fonts cut down to the scripts a player's name or the game may write: Latin, Greek and Cyrillic, with
# punctuation and common symbols, without hinting or layout tables (the game draws neither), about a
# fifth of their size. quellmoor_emoji_pack then checks that they draw every letter the game writes.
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
set(letters "U+0020-007E,U+00A0-024F,U+0250-02FF,U+0300-036F,U+0370-03FF,U+0400-04FF,U+0500-052F,U+1E00-1EFF")
string(APPEND letters ",U+2000-206F,U+2070-209F,U+20A0-20CF,U+2100-214F,U+2150-218F,U+2190-21FF,U+2200-22FF")
string(APPEND letters ",U+25A0-25FF,U+FFFD")
file(GLOB fonts "${OUT}/fonts/*.ttf")
foreach(font IN LISTS fonts)
  execute_process(COMMAND "${FONT_SUBSET}" "${font}" "--unicodes=${letters}" "--output-file=${font}.cut"
                          --layout-features= --no-hinting --notdef-outline --name-IDs=* --name-languages=*
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pyftsubset could not cut down ${font}")
  endif()
  file(RENAME "${font}.cut" "${font}")
endforeach()
