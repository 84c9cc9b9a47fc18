# Warnings, the compiler cache and the sanitizer build that the test command uses.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra)

if(VELUMO_SANITIZE)
  # UBSan findings are fatal so a test that triggers one fails instead of printing and passing.
  set(VELUMO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${VELUMO_SANITIZER_FLAGS})
  add_link_options(${VELUMO_SANITIZER_FLAGS})
endif()
