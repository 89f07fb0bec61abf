# Run by cpack on the staged files of the Debian packages before it packs
# them (CPACK_PRE_BUILD_SCRIPTS), for what debhelper would do:
# - the programs and the Python module lose the .comment and .note sections
#   (the compiler's name and version), as dh_strip removes them;
# - LICENSE stays for plain installs only: a package's copyright file holds
#   the same text.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(file ${staged})
  if(file MATCHES "/usr/bin/[^/]+$|/usr/lib/.*\\.so$")
    execute_process(COMMAND ${CPACK_VELMORA_STRIP} --remove-section=.comment --remove-section=.note ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
  elseif(file MATCHES "/usr/share/doc/velmora/LICENSE$")
    file(REMOVE ${file})
  endif()
endforeach()
