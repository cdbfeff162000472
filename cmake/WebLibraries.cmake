# The browser build's libraries: the static WebAssembly builds made by scripts/web-libs (its prefix in
# QUELLMOOR_WEB_LIBS), and the header-only ones taken from the machine's Debian packages, under the
# same target names the desktop build finds.
set(QUELLMOOR_WEB_LIBS "" CACHE PATH "The prefix scripts/web-libs built the browser's libraries into")
if(NOT EXISTS "${QUELLMOOR_WEB_LIBS}/complete")
  message(FATAL_ERROR "QUELLMOOR_WEB_LIBS must name the folder scripts/web-libs printed (scripts/web does this)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${QUELLMOOR_WEB_LIBS}")
list(APPEND CMAKE_PREFIX_PATH "${QUELLMOOR_WEB_LIBS}")

# The machine's /usr/include also holds its C library, which must not reach the browser's compiler:
# only these folders are copied beside the build.
set(header_copies "${CMAKE_BINARY_DIR}/header-only")
foreach(folder IN ITEMS glm nlohmann tweeny)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (scripts/setup.sh installs it)")
  endif()
  file(COPY /usr/include/${folder} DESTINATION "${header_copies}")
endforeach()
foreach(target IN ITEMS glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${header_copies}")
endforeach()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${QUELLMOOR_WEB_LIBS}/lib/libsqlite3.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${QUELLMOOR_WEB_LIBS}/include")
add_library(PkgConfig::UTF8PROC STATIC IMPORTED)
set_target_properties(PkgConfig::UTF8PROC PROPERTIES IMPORTED_LOCATION "${QUELLMOOR_WEB_LIBS}/lib/libutf8proc.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${QUELLMOOR_WEB_LIBS}/include"
                      INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
# SDL2_image reads PNG with its own stb_image, yet its package file asks for libpng's target.
add_library(PNG::PNG INTERFACE IMPORTED)
# Emscripten's own SDL2 package file would fetch SDL from the internet: ours are named outright.
foreach(package IN ITEMS SDL2 SDL2_ttf SDL2_image SDL2_mixer box2d freetype)
  set(${package}_DIR "${QUELLMOOR_WEB_LIBS}/lib/cmake/${package}" CACHE PATH "" FORCE)
endforeach()
