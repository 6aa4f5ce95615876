# Compiler flags, ccache and the precompiled header.

set(kelo_flags -std=c++20 -fwrapv -ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-deprecated-declarations -Wno-mismatched-tags
    -Wno-mismatched-tags -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -DGLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=lld-19 -pthread LINKER:--as-needed)
if(NOT KELO_OPTIMIZE)
  list(APPEND kelo_flags -g1 -D_GLIBCXX_ASSERTIONS)
  # Without position independence the instrumented programs need no millions of load-time relocations: they link a
  # third faster and every test process starts sooner. Nor does the linker merge strings here. Release programs keep both.
  add_link_options(-no-pie LINKER:-O0)
endif()
if(KELO_SANITIZE)
  list(APPEND kelo_flags -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KELO_TSAN)
  # Line tables name the code in the race reports; the code stays optimised, so that the game runs at a playable pace.
  list(APPEND kelo_flags -fsanitize=thread -g1)
  add_link_options(-fsanitize=thread)
endif()
if(KELO_FUZZ)
  list(APPEND kelo_flags -fsanitize=fuzzer-no-link)
endif()

# Paths are made relative to the checkout, so that every checkout hits the same cache entries.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ccache)

# The header is built in the user's cache folder: inside the checkout its path would differ and defeat ccache.
function(kelo_precompile level result)
  set(source ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  file(REAL_PATH ${CMAKE_CXX_COMPILER} compiler)
  file(TIMESTAMP ${compiler} compiler_date)
  string(SHA1 hash "${compiler} ${compiler_date} ${kelo_flags} ${level} ${text}")
  if("$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(folder $ENV{HOME}/.cache/kelo/${hash})
  else()
    set(folder $ENV{XDG_CACHE_HOME}/kelo/${hash})
  endif()
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/precompiled.pch)
    file(WRITE ${folder}/precompiled.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${kelo_flags} ${level} -fpch-instantiate-templates
                    -Xclang -fno-pch-timestamp -x c++-header ${folder}/precompiled.h -o ${folder}/precompiled.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/precompiled.pch)
  set(${result} ${kelo_flags} ${level} "SHELL:-include-pch ${folder}/precompiled.pch" PARENT_SCOPE)
endfunction()

# `kelo_fast` is for code that every frame or every build runs through; `kelo_plain` is for the rest.
kelo_precompile(-O2 kelo_fast)
if(KELO_OPTIMIZE)
  set(kelo_plain ${kelo_fast})
else()
  kelo_precompile(-O0 kelo_plain)
endif()
