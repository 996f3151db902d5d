# Precompiled headers: the standard, glm, GoogleTest and platform core headers that nearly every
# source includes are parsed once per kind of target instead of once per source. The lists are
# headers of their own (cmake/pch/), so that editing one rebuilds what was compiled from it.
option(TESSEL_PCH "Precompile the headers nearly every source includes" ON)

set(TESSEL_PCH_LIBRARY_HEADER "${PROJECT_SOURCE_DIR}/cmake/pch/LibraryHeaders.h")
set(TESSEL_PCH_TEST_HEADER "${PROJECT_SOURCE_DIR}/cmake/pch/TestHeaders.h")

# tessel_precompile_headers(target LIBRARY|TEST): gives the target the compiled header of its kind.
# With g++ the first target of each kind compiles it and every later one reuses that file: all
# targets of a kind share the compile options the header depends on (g++ checks, and -Winvalid-pch
# reports a mismatch). clang also compares every macro given on the command line, which differ
# between targets, so there each target compiles its own.
function(tessel_precompile_headers target kind)
  if(NOT TESSEL_PCH)
    return()
  endif()
  set(header ${TESSEL_PCH_${kind}_HEADER})
  if(NOT header)
    message(FATAL_ERROR "tessel_precompile_headers: unknown kind '${kind}'")
  endif()
  get_property(donor GLOBAL PROPERTY TESSEL_PCH_${kind}_DONOR)
  if(donor AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    if(NOT donor)
      set_property(GLOBAL PROPERTY TESSEL_PCH_${kind}_DONOR ${target})
    endif()
  endif()
endfunction()

# ccache caches a source compiled against a precompiled header only when the compiler names the
# compiled header in its preprocessed output and the header itself is named by -include, which CMake
# does; the sloppiness it needs as well is set with the launcher in the top-level CMakeLists.txt.
if(TESSEL_PCH AND CCACHE_PROGRAM)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
