# cmake -DLINKED=<linker's folder> -DPACKS=<web-packs folder> -DPAGE=<page folder> -DWEB=<web/ sources>
#       -DICON=<icon.svg> -DBROTLI=<brotli> -DGZIP=<gzip> -P MakePage.cmake
# Makes the page folder, to be served as static files:
#   index.html                 the entry (never cached: it names this version's files)
#   index.<hash>.js, .wasm     the game, named by their contents (cached for good)
#   packs/<name>.<hash>.pack   the game's files (web/MakePacks.cpp), named by their contents
#   sw.js                      the service worker, with this version's files and their SHA-256 (never cached)
#   manifest.webmanifest, icons/, quellmoor.svg, help/   for a home screen, and the help pages
# and FILE.br and FILE.gz beside each file. The version is a hash of every file but index.html and sw.js.
file(REMOVE_RECURSE "${PAGE}")
file(MAKE_DIRECTORY "${PAGE}")

function(hash_prefix file out)
  file(SHA256 "${file}" sum)
  string(SUBSTRING "${sum}" 0 16 prefix)
  set(${out} "${prefix}" PARENT_SCOPE)
endfunction()

# The script and the WebAssembly, compressed where they were linked (a new link only makes them again).
foreach(name IN ITEMS index.js index.wasm)
  file(SHA256 "${LINKED}/${name}" sum)
  if(NOT EXISTS "${LINKED}/${name}.sha256" OR NOT EXISTS "${LINKED}/${name}.br")
    set(compress ON)
  else()
    file(READ "${LINKED}/${name}.sha256" kept)
    if(NOT kept STREQUAL sum)
      set(compress ON)
    endif()
  endif()
  if(compress)
    execute_process(COMMAND "${BROTLI}" --force --keep --quality=11 "${LINKED}/${name}" RESULT_VARIABLE failed)
    execute_process(COMMAND "${GZIP}" --force --keep --best --no-name "${LINKED}/${name}" RESULT_VARIABLE failed_gz)
    if(failed OR failed_gz)
      message(FATAL_ERROR "could not compress ${LINKED}/${name}")
    endif()
    file(WRITE "${LINKED}/${name}.sha256" "${sum}")
  endif()
  unset(compress)
  string(SUBSTRING "${sum}" 0 16 prefix)
  string(REPLACE "index." "index.${prefix}." versioned "${name}")
  foreach(suffix IN ITEMS "" .br .gz)
    file(COPY_FILE "${LINKED}/${name}${suffix}" "${PAGE}/${versioned}${suffix}")
  endforeach()
  if(name STREQUAL "index.js")
    set(script "${versioned}")
  else()
    set(wasm "${versioned}")
    file(SIZE "${LINKED}/${name}" wasm_bytes)
  endif()
endforeach()

file(COPY "${PACKS}/icons" "${PACKS}/help" DESTINATION "${PAGE}")
file(GLOB packs "${PACKS}/*.pack*")
file(COPY ${packs} DESTINATION "${PAGE}/packs")
file(COPY "${WEB}/manifest.webmanifest" "${ICON}" DESTINATION "${PAGE}")

# The build's description the page starts from: packs.json, with each file under packs/.
file(READ "${PACKS}/packs.json" list)
string(JSON count LENGTH "${list}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${list}" ${i} file)
  string(JSON list SET "${list}" ${i} file "\"packs/${file}\"")
endforeach()

# Every file of the version but the two that name the others, with its SHA-256 (the service worker
# keeps a file only when it matches).
file(GLOB_RECURSE served RELATIVE "${PAGE}" "${PAGE}/*")
list(FILTER served EXCLUDE REGEX "\\.(br|gz)$")
list(SORT served)
set(files "")
set(version_text "")
foreach(file IN LISTS served)
  file(SHA256 "${PAGE}/${file}" sum)
  string(APPEND files "[\"${file}\",\"${sum}\"],")
  string(APPEND version_text "${file} ${sum}\n")
endforeach()
file(READ "${LINKED}/index.html" entry)
string(APPEND version_text "${entry}")
string(SHA256 version "${version_text}")
string(SUBSTRING "${version}" 0 16 version)

set(build "{\"version\":\"${version}\",\"script\":\"${script}\",\"wasm\":\"${wasm}\",\"wasmBytes\":${wasm_bytes},")
string(APPEND build "\"packs\":${list}}")
string(REPLACE "/*QUELLMOOR_BUILD*/null" "${build}" entry "${entry}")
if(NOT entry MATCHES "\"version\":\"${version}\"")
  message(FATAL_ERROR "${LINKED}/index.html has no place for the build's description")
endif()
file(WRITE "${PAGE}/index.html" "${entry}")
file(SHA256 "${PAGE}/index.html" sum)
string(APPEND files "[\"index.html\",\"${sum}\"]")

# Which packs the page fetches later: a first install of the service worker leaves them to the page.
set(later "")
math(EXPR last_later "${count} - 1")
foreach(i RANGE 1 ${last_later})
  string(JSON file GET "${list}" ${i} file)
  string(APPEND later "\"${file}\",")
endforeach()
string(REGEX REPLACE ",$" "" later "${later}")
file(READ "${WEB}/sw.js" worker)
string(REPLACE "/*QUELLMOOR_FILES*/null" "{\"version\":\"${version}\",\"files\":[${files}],\"later\":[${later}]}"
       worker "${worker}")
file(WRITE "${PAGE}/sw.js" "${worker}")

execute_process(COMMAND "${CMAKE_COMMAND}" -DFOLDER=${PAGE} -DBROTLI=${BROTLI} -DGZIP=${GZIP} -DQUALITY=11
                        -P "${CMAKE_CURRENT_LIST_DIR}/Precompress.cmake"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress the page's files")
endif()
message(STATUS "the page, version ${version}, is in ${PAGE}")
