# The Debian packages: `cpack -G DEB` in a package build makes
#   velmora_<version>-1_<arch>.deb          the programs and their data
#   python3-velmora_<version>-1_<arch>.deb  the Python module (when built)
# A package build is configured for Debian's own prefix and hardened:
#   cmake -S . -B build-deb -DCMAKE_INSTALL_PREFIX=/usr -DVELMORA_HARDENING=ON \
#         -DVELMORA_PACKAGE_MAINTAINER="Name <address>"
# The shared-library dependencies (Qt, the C++ run-time) are read from the
# programs by dpkg-shlibdeps; Qt's platform plugins are no library the
# programs link, so they are named by hand.
set(VELMORA_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian packages, as \"Name <address>\"")
set(VELMORA_DEBIAN_RELEASE 1)
set(VELMORA_DEBIAN_VERSION ${PROJECT_VERSION}-${VELMORA_DEBIAN_RELEASE})
include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMORA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE velmora)
# The libraries the programs and the module link (Qt, HDF5 for the run
# files, ...) become dependencies by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# One package per group of components; the Debian documents of each package
# are components of their own, left out of a plain install.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL Unspecified velmora_debian_docs)
set(CPACK_COMPONENT_UNSPECIFIED_GROUP programs)
set(CPACK_COMPONENT_VELMORA_DEBIAN_DOCS_GROUP programs)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${CPACK_PACKAGE_NAME})
velmora_debian_docs(${CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME} velmora_debian_docs)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "qt6-qpa-plugins")
# ffmpeg encodes the films of velmora-batch --video and the window's File > Export Video.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, hicolor-icon-theme, fonts-dejavu-core, ffmpeg")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SUGGESTS "parallel")
# The first line is the summary; no line of the rest may pass 79 characters.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION [=[simulator of sixty particles in three dimensions
Velmora moves a cloud of sixty particles, the taons, in three dimensions
under a pair force shaped by ten parameters, with every number in x87
80-bit extended precision. This package holds the two editions, the windows
velmora2010b and velmora2010, and the headless runner velmora-batch.]=])

if(TARGET _velmora)
  list(APPEND CPACK_COMPONENTS_ALL python python_debian_docs)
  set(CPACK_COMPONENT_PYTHON_GROUP python3)
  set(CPACK_COMPONENT_PYTHON_DEBIAN_DOCS_GROUP python3)
  # The interpreter the module was built for (found again: python/ found it
  # in its own scope).
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
  math(EXPR python_next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON3_PACKAGE_NAME python3-velmora)
  velmora_debian_docs(${CPACK_DEBIAN_PYTHON3_PACKAGE_NAME} python_debian_docs)
  set(CPACK_DEBIAN_PYTHON3_PACKAGE_SECTION python)
  # The compiled part is built for this interpreter's version only.
  set(CPACK_DEBIAN_PYTHON3_PACKAGE_DEPENDS
      "python3 (>= ${python_version}), python3 (<< ${Python3_VERSION_MAJOR}.${python_next_minor}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON3_PACKAGE_SUGGESTS "python3-matplotlib")
  set(CPACK_DEBIAN_PYTHON3_DESCRIPTION [=[Python 3 module of the Velmora taon simulator
The module velmora runs Velmora's simulation from Python: it loads and saves
taon documents, steps them with the same engines and bits as the programs,
records trajectories as numpy arrays and draws scene pictures.]=])
  # Checked when the package is made: the module in Debian's folder.
  set(CPACK_VELMORA_PYTHON_INSTALL_DIR ${VELMORA_PYTHON_INSTALL_DIR})
endif()

# Refuses, when the packages are made, a build not configured for them;
# strips the staged files as Debian does.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_VELMORA_STRIP ${CMAKE_STRIP})
set(CPACK_VELMORA_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Only the package generator this project uses; no source packages.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
include(CPack)
