# cmake -DFOLDER=<folder of PNG pictures> -DPNGQUANT=<pngquant> -P FewerColours.cmake
# Redraws each picture of the folder in at most 256 colours (with dithering), about a third of the size
# with no difference a child would see; a picture that would come out larger stays as it is.
file(GLOB pictures "${FOLDER}/*.png")
if(NOT pictures)
  return()
endif()
# Speed 8 takes a second for all of them and gives up little size to the slower settings.
execute_process(COMMAND "${PNGQUANT}" --speed 8 --quality 0-95 --skip-if-larger --strip --force --ext .png
                        ${pictures}
                RESULT_VARIABLE failed)
# 98 and 99: some pictures were left as they were (no smaller, or not good enough).
if(failed AND NOT failed EQUAL 98 AND NOT failed EQUAL 99)
  message(FATAL_ERROR "pngquant could not redraw the pictures of ${FOLDER} (${failed})")
endif()
