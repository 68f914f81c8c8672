# The installed program: the runner in bin/, its resources in share/purrade/Resources (found from
# the runner's own folder, so the prefix may be anything), a desktop entry and an icon. A Debian
# package of the same: `cpack -G DEB` in the build tree.
include(GNUInstallDirs)
set(PURRADE_INSTALL_RESOURCES ${CMAKE_INSTALL_DATADIR}/purrade/Resources)
file(RELATIVE_PATH installed_resources /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${PURRADE_INSTALL_RESOURCES})
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/main.cpp PROPERTIES
  COMPILE_DEFINITIONS PURRADE_INSTALLED_RESOURCES="${installed_resources}")

install(TARGETS purrade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generated tables, atlases and sounds are in the folder once the build has run.
install(DIRECTORY ${PURRADE_RESOURCES_DIR}/ DESTINATION ${PURRADE_INSTALL_RESOURCES})
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/purrade.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/purrade.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME purrade)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_CONTACT "Purrade developers <purrade@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual cat-train game")
set(CPACK_PACKAGE_DESCRIPTION "Steer a head cat tile by tile with a train of cats behind it, and fill a lobby house with furniture, cats and comics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package carries no debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The SDL libraries come from the linked program; the fonts it opens by path are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-dejavu-core, fonts-noto-color-emoji")
include(CPack)
