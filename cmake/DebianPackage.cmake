# The Debian package: `cmake --build build --target package` writes
# build/mireholt_VERSION_amd64.deb from the install rules, installed into
# /usr, with its Depends worked out from the executable by dpkg-shlibdeps.

# What Debian's policy asks of every package beside the program: a copyright
# file, a changelog, and manual pages compressed with gzip -9n (no name or
# time in the header, so the package builds the same twice).
set(MIREHOLT_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/desktop/changelog.in ${MIREHOLT_DOC_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${MIREHOLT_DOC_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/desktop/mireholt.6.gz
  COMMAND gzip -9nkf ${MIREHOLT_DOC_DIR}/changelog
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/desktop/mireholt.6
  DEPENDS ${MIREHOLT_DOC_DIR}/changelog ${CMAKE_BINARY_DIR}/desktop/mireholt.6)
add_custom_target(mireholt_compressed_docs ALL
  DEPENDS ${MIREHOLT_DOC_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/desktop/mireholt.6.gz)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/copyright ${MIREHOLT_DOC_DIR}/changelog.gz
  DESTINATION share/doc/mireholt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mireholt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "mireholt maintainers <maintainers@users.noreply.c-seed-cb59bb81.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person survival game in a wooded lake valley")
set(CPACK_PACKAGE_DESCRIPTION "Hold out in a hilly forest with a spear while four bears hunt you. The
valley has a lake that reflects and refracts, shadows, a bird overhead and a
fire, drawn with OpenGL 4.3; it plays on a machine without a graphics card
through Mesa's software renderer.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menus read DejaVu Sans from the system's fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The libraries name no GL driver; Mesa's renders wherever there is no other.
# Narration speaks through the speech service; without it the game is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianGamesLayout.cmake)
include(CPack)
