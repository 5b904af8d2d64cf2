# The Debian package (scripts/package runs `cpack -G DEB`): what `cmake --install` puts under
# /usr, with its dependencies found by dpkg-shlibdeps from the shared libraries the program
# links, not listed by hand. Only what no library link shows is named here: the fonts the
# program opens by their Debian path.
set(CPACK_PACKAGE_NAME puzzle-garden)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Puzzle Garden developers")
set(CPACK_PACKAGE_CONTACT "The Puzzle Garden developers <games@puzzlegarden.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzles and colouring for young children")
string(CONCAT CPACK_PACKAGE_DESCRIPTION "Thirteen puzzle activities played against a gentle "
  "three-star timer, and a drawing section with an album of pictures to colour. Progress is "
  "saved after every change; it plays with a finger or a mouse, in a window or full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PG_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
