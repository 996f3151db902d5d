# Third-party libraries, all from Debian packages installed by scripts/install-deps.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(fmt REQUIRED)

if(TESSEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The mesh export tests read the OBJ files they write back with another reader.
  find_package(tinyobjloader REQUIRED)
endif()
if(TESSEL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Libraries found through pkg-config are imported on demand by the folders that need them.
macro(tessel_pkg_module name module)
  if(NOT TARGET PkgConfig::${name})
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${module})
  endif()
endmacro()

# Recast/Detour (navigation meshes) ships no pkg-config file: find its headers and libraries by name.
if(NOT TARGET Recast::Detour)
  find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
  find_library(RECAST_LIBRARY Recast REQUIRED)
  find_library(DETOUR_LIBRARY Detour REQUIRED)
  add_library(Recast::Recast UNKNOWN IMPORTED)
  set_target_properties(Recast::Recast PROPERTIES IMPORTED_LOCATION "${RECAST_LIBRARY}"
                                                  INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
  add_library(Recast::Detour UNKNOWN IMPORTED)
  set_target_properties(Recast::Detour PROPERTIES IMPORTED_LOCATION "${DETOUR_LIBRARY}"
                                                  INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endif()
