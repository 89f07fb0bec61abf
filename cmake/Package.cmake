# The Debian package: `cpack -G DEB` in the build folder makes
# velmora_<version>_<arch>.deb of everything `cmake --install` installs,
# under /usr. The shared-library dependencies (Qt, the C++ run-time) are
# read from the programs by dpkg-shlibdeps; Qt's platform plugins are no
# library the programs link, so they are named by hand.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of sixty particles in three dimensions")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora moves a cloud of sixty particles, the taons, in three dimensions under a\n"
    "pair force shaped by ten parameters, with every number in x87 80-bit extended\n"
    "precision. Two editions (velmora2010b, velmora2010) and a headless runner\n"
    "(velmora-batch).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, fonts-dejavu-core")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# Only the package generator this project uses; no source packages.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
include(CPack)
