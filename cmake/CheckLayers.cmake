# Checks that the source folders form a stack of layers: a file may include headers of its own
# folder and of folders below it, never of a folder above it. Run as a test:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
# It fails, listing every offending include, when a folder includes one above it, when code that
# ships includes test support (a `testing/` folder), or when a folder is missing from the order.
# platform/README.md explains the layers.

# The engine layer, lowest first; platform/<folder> may include only the folders listed before it.
set(platform_layers
    # foundation
    log math text json crypto storage scripting
    # world
    routines core reflection scenes
    # services
    workers media http resources analytics calendar
    # engine models
    render physics audio animation tween events ui pointerkit navigation tutorial
    # devices and stand-ins
    headset headsetplatform relay services ar speech
    # test support
    testing)

# The application, lowest first, all above the engine layer. The studio toolkit is the base the
# other subsystems build on; the navigation mesh serves only the pet; scene builders, the runner
# and the benchmarks assemble everything.
set(application_layers toolkit app content home rooms training braingames games navmesh pet scenes tools bench)

# Developer servers that the runner starts are built on the loopback test server.
set(test_support_users "tools/trainingbackend/" "tools/tessel/NetworkCommands." "tools/tessel/MediaServer.")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(order)
foreach(folder IN LISTS platform_layers)
  list(APPEND order "platform/${folder}")
endforeach()
list(APPEND order ${application_layers})

# The folder a path belongs to: platform/<name> under platform/, otherwise its first component.
function(unit_of path out)
  if(path MATCHES "^platform/([^/]+)/")
    set(${out} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake")
tessel_source_files(files "${SOURCE_DIR}" platform ${application_layers})

set(problems)
set(checked 0)
foreach(file IN LISTS files)
  unit_of("${file}" unit)
  if(unit STREQUAL "")
    continue()
  endif()
  list(FIND order "${unit}" rank)
  if(rank EQUAL -1)
    list(APPEND problems "${file}: folder ${unit} has no place in the layer order (cmake/CheckLayers.cmake)")
    continue()
  endif()
  # Test support and benchmarks may include test support; shipped code never does.
  set(is_test FALSE)
  if(file MATCHES "_test\\.cpp$" OR file MATCHES "/testing/" OR file MATCHES "^bench/")
    set(is_test TRUE)
  endif()
  set(uses_test_support ${is_test})
  foreach(user IN LISTS test_support_users)
    string(FIND "${file}" "${user}" at)
    if(at EQUAL 0)
      set(uses_test_support TRUE)
    endif()
  endforeach()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    unit_of("${target}" target_unit)
    if(target_unit STREQUAL "" OR target_unit STREQUAL unit)
      continue()
    endif()
    list(FIND order "${target_unit}" target_rank)
    if(target_rank EQUAL -1)
      continue()  # not one of ours (a library header)
    endif()
    if(NOT uses_test_support AND target MATCHES "/testing/")
      list(APPEND problems "${file}: shipped code includes test support \"${target}\"")
    elseif(target_rank GREATER rank AND NOT is_test)
      list(APPEND problems "${file}: ${unit} includes \"${target}\" of the higher layer ${target_unit}")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
if(problems)
  list(LENGTH problems count)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${count} include(s) break the layer order:\n  ${text}")
endif()
message(STATUS "${checked} files follow the layer order")
