# What Debian wants in usr/share/doc/PACKAGE of every package: the
# copyright file in the machine-readable format, made from LICENSE (so the
# licence text is kept in one place), and changelog.Debian.gz (gzip -9n);
# and the package's lintian overrides, each with its reason.
# They are installed only into the packages: each by a component of its own
# that a plain `cmake --install` leaves out (EXCLUDE_FROM_ALL).
#   velmora_debian_docs(PACKAGE COMPONENT)
# Needs VELMORA_DEBIAN_VERSION and VELMORA_PACKAGE_MAINTAINER.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE velmora_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" velmora_copyright_line "${velmora_license}")
set(VELMORA_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX MATCH "Permission is hereby granted[^\r]*\nSOFTWARE\\.\n" velmora_expat "${velmora_license}")
if(NOT VELMORA_COPYRIGHT OR NOT velmora_expat)
  message(FATAL_ERROR "LICENSE no longer holds a copyright line and the MIT text")
endif()
# Continuation lines start with a space; an empty line is a lone full stop.
string(STRIP "${velmora_expat}" velmora_expat)
string(REPLACE "\n\n" "\n.\n" velmora_expat "${velmora_expat}")
string(REPLACE "\n" "\n " VELMORA_EXPAT_TEXT " ${velmora_expat}")
configure_file(${CMAKE_SOURCE_DIR}/data/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)

# The entry's date: the configure time, or SOURCE_DATE_EPOCH when set.
string(TIMESTAMP VELMORA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  VERBATIM)
add_custom_target(velmora_debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)

function(velmora_debian_docs package component)
  install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lintian-overrides RENAME ${package}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()
