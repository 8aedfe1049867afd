# Installing the game: the program into bin/, its pictures, sounds and levels into
# share/pimlet-vossik/, a desktop menu entry with its icons; and the Debian package of all
# of it (`cpack -G DEB` in the build folder).
#
# The program finds its files from where it is (bin/../share/pimlet-vossik), so the folder
# names here are fixed rather than taken from GNUInstallDirs.

set(PV_SHARE_DIR share/pimlet-vossik)

# ---- the menu icon, drawn by our own art tool at the sizes desktop menus look for ----
set(PV_MENU_ICON_DIR ${CMAKE_BINARY_DIR}/menu-icons)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/menu-icons.stamp
  COMMAND pv-art --menu-icons ${PV_MENU_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/menu-icons.stamp
  DEPENDS pv-art
  COMMENT "Drawing the menu icon into ${PV_MENU_ICON_DIR}")
add_custom_target(menu-icons ALL DEPENDS ${CMAKE_BINARY_DIR}/menu-icons.stamp)

# ---- what is installed ----
install(TARGETS pimlet-vossik RUNTIME DESTINATION bin)
install(DIRECTORY ${PV_ASSET_DIR}/ DESTINATION ${PV_SHARE_DIR}/assets)
# the levels' layouts (and every other data file of the worlds), without their winning
# scripts, which only the tests replay
install(DIRECTORY ${CMAKE_SOURCE_DIR}/levels/data/ DESTINATION ${PV_SHARE_DIR}/data
        PATTERN solutions EXCLUDE
        PATTERN "*.md" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/levels/shapes/ DESTINATION ${PV_SHARE_DIR}/shapes
        FILES_MATCHING PATTERN "*.json")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pimlet-vossik.desktop DESTINATION share/applications)
install(DIRECTORY ${PV_MENU_ICON_DIR}/ DESTINATION share/icons/hicolor)

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimlet-vossik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pimlet Vossik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics game: shoot the pimlet from vossik to vossik up to the banana")
set(CPACK_PACKAGE_DESCRIPTION
    "Pimlet Vossik is a single-player 2D physics game. The pimlet is shot from one wooden\n"
    "vossik to the next, up each level to the banana, in three worlds of levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pimlet Vossik developers <games@pimlet-vossik.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# the shared libraries the program links come from dpkg-shlibdeps; the font it loads by
# path at run time does not show there
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf")
include(CPack)
