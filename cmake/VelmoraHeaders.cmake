# velmora_public_headers(<target> <folder>)
#
# Gives <target> and its users an include root that holds exactly the headers
# of src/<folder> (not its subfolders, not its neighbours), reached as
# "<folder>/<name>.h". A library therefore sees only the headers of the
# libraries it links, and an include against the direction of the library
# graph fails to build.
function(velmora_public_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
