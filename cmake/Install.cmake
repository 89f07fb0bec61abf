# What `cmake --install` puts where, under any prefix (GNUInstallDirs):
#
#   bin/                      velmora2010b, velmora2010, velmora-batch
#   share/velmora/help/       the help pages (found from the programs' own folder)
#   share/velmora/translations/  the interface's translations (.qm, found the same way)
#   share/velmora/examples/   example documents with their comment files,
#                             the sweep scripts (sweep_centroid.py with the
#                             Python module, component python)
#   share/applications/       a desktop entry per edition
#   share/metainfo/           AppStream metainfo per edition
#   share/mime/packages/      the *.velm document type
#   share/icons/hicolor/      the program icon, PNG sizes and scalable
#   share/man/man1/           manual pages of the three programs (ManPages.cmake)
#   share/doc/velmora/        README, LICENSE (in the Debian package the
#                             copyright file and the changelog in its place:
#                             Package.cmake)
#   lib/python3.X/dist-packages/velmora/  the Python module (python/, component python)
#
# Uninstall: `cmake --build BUILD --target uninstall` removes every file the
# last install listed in BUILD/install_manifest.txt.
include(GNUInstallDirs)

set(VELMORA_APP_IDS io.github.velmora.Velmora2010B io.github.velmora.Velmora2010)
set(VELMORA_ICON_NAME io.github.velmora.Velmora)
set(VELMORA_DATA ${CMAKE_SOURCE_DIR}/data)

foreach(program velmora2010b velmora2010 velmora-batch)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

file(GLOB VELMORA_INSTALLED_HELP ${CMAKE_SOURCE_DIR}/help/*.html)
install(FILES ${VELMORA_INSTALLED_HELP} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/help)
if(TARGET velmora_translations)
  install(FILES ${VELMORA_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/translations)
endif()
file(GLOB VELMORA_EXAMPLES ${CMAKE_SOURCE_DIR}/examples/*.velm ${CMAKE_SOURCE_DIR}/examples/*.txt)
install(FILES ${VELMORA_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/examples)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/examples/sweep.sh DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/examples)
# The Python sweep needs the module, so it comes with it.
if(TARGET _velmora)
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/examples/sweep_centroid.py
          DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/examples COMPONENT python)
endif()

foreach(id ${VELMORA_APP_IDS})
  install(FILES ${VELMORA_DATA}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VELMORA_DATA}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
install(FILES ${VELMORA_DATA}/velmora-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VELMORA_ICON_NAME}.xml)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${VELMORA_DATA}/icons/hicolor/${size}x${size}/${VELMORA_ICON_NAME}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VELMORA_DATA}/icons/${VELMORA_ICON_NAME}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# A desktop learns of a new document type, entry and icon from caches; an
# install straight into a live prefix refreshes them. A staged install
# (DESTDIR, as packaging does) leaves that to the package's triggers.
install(CODE "set(VELMORA_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RefreshDesktopCaches.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/Uninstall.cmake @ONLY)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/Uninstall.cmake
  COMMENT "Removing the files of the last install")
