# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE):
# refuses a Debian package that lintian would reject for how the build was
# configured, with the option that fixes it.
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
    message(FATAL_ERROR "The Debian package needs a maintainer: configure with "
                        "-DVELMORA_PACKAGE_MAINTAINER=\"Name <address>\"")
  endif()
  if(NOT CPACK_VELMORA_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The Debian package installs under /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr")
  endif()
  if(CPACK_VELMORA_PYTHON_INSTALL_DIR AND NOT CPACK_VELMORA_PYTHON_INSTALL_DIR STREQUAL "lib/python3/dist-packages")
    message(FATAL_ERROR "The Python module's package needs Debian's folder: configure with "
                        "-DVELMORA_PYTHON_INSTALL_DIR=lib/python3/dist-packages")
  endif()
endif()
