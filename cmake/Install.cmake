# Installing the programs, and the Debian package that CPack builds from the install
# tree (cpack -G DEB in the build folder). Included at the end of the top CMakeLists, once
# every target exists; the rest of what is installed comes from resources/.
include(GNUInstallDirs)

install(TARGETS tarnwick-tool RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET tarnwick)
  install(TARGETS tarnwick RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
if(TARGET tarnwick-designer)
  install(TARGETS tarnwick-designer RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "Tarnwick developers <tarnwick@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows skin files as live windows")
set(CPACK_PACKAGE_DESCRIPTION "Tarnwick opens a skin, a binary form file that describes a whole window, and
builds it into a live window whose buttons answer clicks. tarnwick-tool renders
skins as text and compiles them back, checks them, and previews any skin.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library packages that the programs need, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
# The package installs under the configured prefix, the one that the programs were built
# to look in (tarnwick/installpaths.h): configure with -DCMAKE_INSTALL_PREFIX=/usr for a
# package that installs under /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)
