# Installs Quellmoor like any desktop program and packs it as a .deb:
#   cmake --install build --prefix ~/.local     or     (cd build && cpack -G DEB)
# The game, its data folder, the desktop entry and icon, and the licence texts.
# The data folder goes to ${CMAKE_INSTALL_DATADIR}/quellmoor.

if(TARGET quellmoor)
  install(TARGETS quellmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The trailing slash installs the folder's contents (content/, clips/, fonts/, help/), not the folder.
install(DIRECTORY ${QUELLMOOR_DATA_DIR}/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quellmoor)

install(FILES ${PROJECT_SOURCE_DIR}/data/quellmoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quellmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CREDITS.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The data folder ships copies of these fonts, and their licences ask for the licence text to
# travel with every copy.
foreach(font_package IN ITEMS fonts-noto-core fonts-noto-color-emoji)
  set(font_copyright /usr/share/doc/${font_package}/copyright)
  if(EXISTS ${font_copyright})
    install(FILES ${font_copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME ${font_package}.copyright)
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellmoor)
set(CPACK_PACKAGE_VENDOR "The Quellmoor developers")
set(CPACK_PACKAGE_CONTACT "The Quellmoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quellmoor is a touch-screen game for young learners of English.\n"
  "Each player keeps a profile and plays sixteen mini-games, from a menu or by\n"
  "skating along a beach world that opens the same games. Every question and\n"
  "answer is spoken. The interface is in English, Portuguese and Spanish.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quellmoor developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Opening an address and copying to the clipboard go through these; the game runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xclip")

find_program(QUELLMOOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(QUELLMOOR_DPKG_SHLIBDEPS)
if(QUELLMOOR_DPKG_SHLIBDEPS)
  # Reads the libraries the executable really links, with the versions it was built against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libsqlite3-0, libbox2d2, libstdc++6")
endif()

include(CPack)
