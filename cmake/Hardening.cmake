# Debian's hardening for a package build: -DVELMORA_HARDENING=ON compiles
# and links with the flags dpkg-buildflags gives a Debian package (stack
# protector, fortified libc calls, read-only relocations and, unless
# DEB_BUILD_MAINT_OPTIONS says otherwise, immediate binding). None of them changes how a number is computed; a flag that
# could (fast-math and its kin) is refused rather than passed on. The
# project has no C sources, so CFLAGS is not read.
option(VELMORA_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(NOT VELMORA_HARDENING)
  return()
endif()
if(VELMORA_SANITIZERS)
  message(FATAL_ERROR "VELMORA_HARDENING and VELMORA_SANITIZERS do not go together")
endif()
find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VELMORA_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "VELMORA_HARDENING needs dpkg-buildflags (Debian: dpkg-dev)")
endif()

set(velmora_maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(velmora_maint_options "hardening=+all")
endif()

function(velmora_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${velmora_maint_options}"
            ${VELMORA_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}  # -ffile-prefix-map maps this folder to "."
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(flags MATCHES "fast-math|-Ofast|-ffp-contract=(fast|on)|unsafe-math|finite-math|associative-math|reciprocal-math")
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} gives flags that change results: ${flags}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

velmora_buildflags(CPPFLAGS velmora_cppflags)
velmora_buildflags(CXXFLAGS velmora_cxxflags)
velmora_buildflags(LDFLAGS velmora_ldflags)
add_compile_options(${velmora_cppflags} ${velmora_cxxflags})
add_link_options(${velmora_ldflags})
message(STATUS "Hardening (${velmora_maint_options}): ${velmora_cppflags} ${velmora_cxxflags}; ${velmora_ldflags}")
