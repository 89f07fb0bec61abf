# Refreshes the MIME, desktop-entry and icon caches of VELMORA_DATADIR after
# an install or uninstall into a live prefix; does nothing for a staged
# install (DESTDIR set) or where a tool is missing.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(VELMORA_UPDATE_MIME update-mime-database)
find_program(VELMORA_UPDATE_DESKTOP update-desktop-database)
find_program(VELMORA_UPDATE_ICONS gtk-update-icon-cache)
if(VELMORA_UPDATE_MIME AND EXISTS "${VELMORA_DATADIR}/mime")
  execute_process(COMMAND ${VELMORA_UPDATE_MIME} "${VELMORA_DATADIR}/mime")
endif()
if(VELMORA_UPDATE_DESKTOP AND EXISTS "${VELMORA_DATADIR}/applications")
  execute_process(COMMAND ${VELMORA_UPDATE_DESKTOP} -q "${VELMORA_DATADIR}/applications")
endif()
if(VELMORA_UPDATE_ICONS AND EXISTS "${VELMORA_DATADIR}/icons/hicolor/index.theme")
  execute_process(COMMAND ${VELMORA_UPDATE_ICONS} -q -t "${VELMORA_DATADIR}/icons/hicolor")
endif()
