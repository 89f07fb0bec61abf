# The manual pages, made at build time by help2man from each program's
# --help and --version and a short hand-written file of what --help does not
# hold (data/man/*.h2m), so the options are described in one place. help2man
# runs the programs in the C locale, so a translated build still makes
# English pages; SOURCE_DATE_EPOCH, when set, fixes the date in them.
# Compressed as Debian wants them (gzip -9n: no name or time stamp).
# The uncompressed pages stay in BUILD/man for the tests.
set(velmora_man_default ON)
if(VELMORA_SANITIZERS)
  set(velmora_man_default OFF)  # no install from a sanitizer build
endif()
option(VELMORA_MAN_PAGES "Make the manual pages with help2man" ${velmora_man_default})
if(NOT VELMORA_MAN_PAGES)
  return()
endif()
find_program(VELMORA_HELP2MAN help2man)
if(NOT VELMORA_HELP2MAN)
  message(FATAL_ERROR "The manual pages need help2man (Debian: help2man; scripts/install-deps run "
                      "installs it), or configure with -DVELMORA_MAN_PAGES=OFF")
endif()

set(velmora_man_dir ${CMAKE_BINARY_DIR}/man)
set(velmora_compressed_pages)
foreach(program velmora2010b velmora2010 velmora-batch)
  if(NOT TARGET ${program})
    continue()
  endif()
  set(includes ${CMAKE_SOURCE_DIR}/data/man/${program}.h2m)
  if(NOT program STREQUAL "velmora-batch")
    list(APPEND includes ${CMAKE_SOURCE_DIR}/data/man/velmora-window.h2m)
  endif()
  set(include_options)
  foreach(file ${includes})
    list(APPEND include_options --include=${file})
  endforeach()
  set(page ${velmora_man_dir}/${program}.1)
  add_custom_command(OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velmora_man_dir}
    COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=C LC_ALL=C.UTF-8
            ${VELMORA_HELP2MAN} --no-info --section=1 "--source=Velmora ${PROJECT_VERSION}"
            ${include_options} --output=${page} $<TARGET_FILE:${program}>
    COMMAND gzip -9n -c ${page} > ${page}.gz
    DEPENDS ${program} ${includes}
    COMMENT "Manual page of ${program}"
    VERBATIM)
  list(APPEND velmora_compressed_pages ${page}.gz)
endforeach()
add_custom_target(velmora_man_pages ALL DEPENDS ${velmora_compressed_pages})
install(FILES ${velmora_compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
