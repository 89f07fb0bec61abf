# Build checks: warnings as errors, and builds with the compiler's sanitizers.
#
#   -DVELMORA_WERROR=ON                          every warning fails the build
#   -DVELMORA_SANITIZERS="address;undefined"     AddressSanitizer + UndefinedBehaviorSanitizer
#   -DVELMORA_SANITIZERS=thread                  ThreadSanitizer
#
# A sanitizer stops the program at its first report, so a test that meets one
# fails. GCC's "undefined" leaves floating-point division by zero alone: the
# force law divides by zero on purpose and reports the fault itself.

option(VELMORA_WERROR "Treat compiler warnings as errors" OFF)
set(VELMORA_SANITIZERS "" CACHE STRING "Sanitizers to build with (address;undefined or thread; empty: none)")

if(VELMORA_WERROR)
  add_compile_options(-Werror)
endif()

if(VELMORA_SANITIZERS)
  list(JOIN VELMORA_SANITIZERS "," velmora_sanitize)
  add_compile_options(-fsanitize=${velmora_sanitize} -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${velmora_sanitize})
endif()
