# The interface's translations (translations/velmora_<language>.ts, kept
# with Qt's Linguist tools). lrelease makes a .qm file of each in
# "translations" next to the programs, where they find it as they find the
# help pages; the build fails when a translation has an unfinished or
# untranslated entry. The target velmora_lupdate brings the .ts files up to
# date with the texts in the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VELMORA_LANGUAGES uk ru pl)
set(VELMORA_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/src/app/programs/translations
    CACHE INTERNAL "Where the build puts the translations, next to the programs")

set(velmora_ts_files)
set(velmora_qm_files)
foreach(language ${VELMORA_LANGUAGES})
  set(ts ${CMAKE_SOURCE_DIR}/translations/velmora_${language}.ts)
  set(qm ${VELMORA_TRANSLATIONS_DIR}/velmora_${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_TRANSLATIONS_DIR}
    COMMAND ${CMAKE_COMMAND} -DLRELEASE=$<TARGET_FILE:Qt6::lrelease> -DTS=${ts} -DQM=${qm}
            -P ${CMAKE_SOURCE_DIR}/cmake/ReleaseTranslation.cmake
    DEPENDS ${ts} ${CMAKE_SOURCE_DIR}/cmake/ReleaseTranslation.cmake
    COMMENT "Translation ${language}"
    VERBATIM)
  list(APPEND velmora_ts_files ${ts})
  list(APPEND velmora_qm_files ${qm})
endforeach()
add_custom_target(velmora_translations ALL DEPENDS ${velmora_qm_files})
# For the install rules (Install.cmake), read at the top level.
set(VELMORA_QM_FILES ${velmora_qm_files} CACHE INTERNAL "The translations the build makes")

# Every text the windows and the editor show lives in these folders.
set(velmora_translated_sources
  ${CMAKE_SOURCE_DIR}/src/app/gui ${CMAKE_SOURCE_DIR}/src/editor ${CMAKE_SOURCE_DIR}/src/appkit
  ${CMAKE_SOURCE_DIR}/src/view/widgets ${CMAKE_SOURCE_DIR}/src/app/timeline ${CMAKE_SOURCE_DIR}/src/graphs
  ${CMAKE_SOURCE_DIR}/src/app/seeing ${CMAKE_SOURCE_DIR}/src/app/runfiles)
add_custom_target(velmora_lupdate
  COMMAND $<TARGET_FILE:Qt6::lupdate> -no-obsolete -locations none -I ${CMAKE_SOURCE_DIR}/src
          ${velmora_translated_sources}
          -ts ${velmora_ts_files}
  COMMENT "Bringing the translations up to date with the sources"
  VERBATIM)
