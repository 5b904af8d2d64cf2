# Where `cmake --install` puts the game, the usual places under the prefix (GNUInstallDirs):
#   bin/puzzle-garden                                  the program
#   share/puzzle-garden/                               its pictures, sounds and services file
#   share/applications/<id>.desktop                    the menu entry
#   share/icons/hicolor/<size>/apps/<id>.png           the icon, 48 to 512 pixels, and scalable/<id>.svg
#   share/metainfo/<id>.metainfo.xml                   what software centres show
#   share/man/man6/puzzle-garden.6                     the manual, made from --help
# The program finds share/puzzle-garden relative to itself, so the installed tree may be moved.
include(GNUInstallDirs)
# Installing (and packaging) builds nothing itself: scripts/package builds only what the install
# takes, so the package reuses the game's build without building every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(PG_APP_ID org.puzzlegarden.PuzzleGarden)
set(PG_HOMEPAGE "https://puzzlegarden.org" CACHE STRING "The game's home page (AppStream)")
set(PG_SCREENSHOT_URL "${PG_HOMEPAGE}/screenshots" CACHE STRING
  "Where the pictures of docs/screenshots are published (AppStream wants them on the web)")
# The day this version was released; set with the version in project().
set(PG_RELEASE_DATE 2027-01-03)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS puzzle-garden RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The resources folder holds only what artgen and the build put there.
install(DIRECTORY ${PG_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/puzzle-garden)

install(FILES ${packaging}/${PG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${PG_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${PG_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PG_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn by artgen like every other picture, from its own manifest, at each size the
# hicolor theme lists.
set(PG_ICON_SIZES 48 64 128 256 512)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${PG_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/Icons/icon_${size}.png)
  install(FILES ${icon_dir}/Icons/icon_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PG_APP_ID}.png)
endforeach()
# The same drawing as a scalable picture (artgen writes shape layers as SVG through cairo).
list(APPEND icon_files ${icon_dir}/Icons/icon_scalable.svg)
install(FILES ${icon_dir}/Icons/icon_scalable.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PG_APP_ID}.svg)
add_custom_command(OUTPUT ${icon_files}
  COMMAND artgen --out ${icon_dir} ${packaging}/icon.json
  DEPENDS artgen ${packaging}/icon.json
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(pg_icons ALL DEPENDS ${icon_files})

# The manual page is made from the program's own --help and --version by help2man, so it never
# says anything the program does not.
find_program(PG_HELP2MAN help2man)
if(PG_HELP2MAN)
  set(man_page ${CMAKE_BINARY_DIR}/puzzle-garden.6)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${PG_HELP2MAN} --no-info --section=6
      "--name=puzzles and colouring for young children"
      --include=${packaging}/puzzle-garden.h2m --output=${man_page} $<TARGET_FILE:puzzle-garden>
    DEPENDS puzzle-garden ${packaging}/puzzle-garden.h2m
    COMMENT "Making the manual page from puzzle-garden --help"
    VERBATIM)
  add_custom_target(pg_manpage ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man is not installed: the install has no manual page "
    "(scripts/deps installs help2man)")
endif()

include(${CMAKE_SOURCE_DIR}/cmake/Package.cmake)
