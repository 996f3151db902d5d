# Common compile settings and the helpers every folder uses.
add_library(tessel_options INTERFACE)
target_compile_options(tessel_options INTERFACE -Wall -Wextra)
# g++ 12 reports -Wrestrict false positives inside std::string at -O2 (GCC bug 105329).
target_compile_options(tessel_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Partly initialised option records (the rest keep their defaults) are the intended style.
target_compile_options(tessel_options INTERFACE -Wno-missing-field-initializers)
if(TESSEL_WERROR)
  target_compile_options(tessel_options INTERFACE -Werror)
endif()
if(TESSEL_SANITIZE)
  target_compile_options(tessel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(tessel_options INTERFACE -fsanitize=address,undefined)
endif()
if(TESSEL_FUZZ)
  # clang 14 cannot compile coroutines with coverage and the function-type check together.
  target_compile_options(tessel_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
target_include_directories(tessel_options INTERFACE ${PROJECT_SOURCE_DIR})
# lld links the large test programs in less than half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TESSEL_HAVE_LLD)
if(TESSEL_HAVE_LLD)
  target_link_options(tessel_options INTERFACE -fuse-ld=lld)
endif()
# Every test is a process of its own, and a position-independent sanitized program spends a third of
# its start applying millions of relocations (each sanitizer check records where it sits). Debug
# programs are therefore linked at fixed addresses; Release keeps position independence.
target_link_options(tessel_options INTERFACE $<$<CONFIG:Debug>:-no-pie>)
# Compressed debug sections keep a Debug tree's programs about a third of their size on disk.
if(TESSEL_HAVE_LLD)
  target_link_options(tessel_options INTERFACE $<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>)
endif()

include(TesselPrecompiledHeaders)

include(TesselUnityBuild)

# tessel_folder_library(NAME folder DEPS ...): one library from every non-test source under the
# folder, and one test executable from every *_test.cpp under it.
function(tessel_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  set(test_support)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources)
  set(test_sources)
  foreach(src IN LISTS sources)
    set(skip FALSE)
    foreach(pattern IN LISTS ARG_EXCLUDE)
      if(src MATCHES "${pattern}")
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${src})
    elseif(src MATCHES "/testing/")
      list(APPEND test_support ${src})
    else()
      list(APPEND lib_sources ${src})
    endif()
  endforeach()

  if(lib_sources)
    add_library(${name} STATIC ${lib_sources})
    target_link_libraries(${name} PUBLIC tessel_options ${ARG_DEPS})
    tessel_precompile_headers(${name} LIBRARY)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tessel_options ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSEL_LIBRARIES ${name})

  if(TESSEL_BUILD_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources} ${test_support})
    target_link_libraries(${name}_tests PRIVATE ${name} tessel_testing ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
    # Tests find committed data through the source folder compiled in, so a test binary run by hand
    # sees the same files as under ctest.
    target_compile_definitions(${name}_tests PRIVATE TESSEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    tessel_precompile_headers(${name}_tests TEST)
    gtest_discover_tests(${name}_tests
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1"
                 TIMEOUT 300)
  endif()
endfunction()

# All folder libraries, for the runner, developer tools and benchmarks.
function(tessel_all_libraries out)
  get_property(libs GLOBAL PROPERTY TESSEL_LIBRARIES)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()
