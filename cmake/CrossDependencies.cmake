# The libraries the engine, the file layer, the command-line tool and their tests need, for a
# cross build (the windows-cross preset), made from what Debian installs for the build machine.
# Debian ships no mingw-w64 build of any of them, and its CMake packages for the header-only ones
# point at /usr/include, whose C library headers must never reach a Windows compiler. So:
#
#  - nlohmann-json and CLI11 are header-only: each gets an include folder of its own in the build
#    folder, holding a link to its header folder alone;
#  - GoogleTest is compiled from Debian's source package (/usr/src/googletest) with the cross
#    compiler, when the tests are built.
#
# Each is handed to the project's own find_package() calls through CMake's package redirects
# folder, so the rest of the build does not know whether it is cross-compiled.

set(QUENDRY_HOST_INCLUDE_DIR /usr/include CACHE PATH
  "Build machine folder holding nlohmann/json.hpp and CLI/CLI.hpp (cross builds)")
set(QUENDRY_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources compiled for the target (cross builds)")

# Defines the INTERFACE target `target` for the header folder `folder` of QUENDRY_HOST_INCLUDE_DIR,
# and the redirect that lets find_package(package VERSION) find it, with `version`.
function(quendry_cross_header_package package target folder version)
  set(source ${QUENDRY_HOST_INCLUDE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "${source} is missing: install ${package}'s Debian package (tools/setup.sh)")
  endif()
  set(include_dir ${CMAKE_BINARY_DIR}/cross-headers/${package})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${source} ${include_dir}/${folder} SYMBOLIC)

  add_library(${target} INTERFACE IMPORTED GLOBAL)
  # -isystem, as for installed headers: their warnings are not the project's.
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include_dir}
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${include_dir})

  string(TOLOWER ${package} lower)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake
    "# Written by cmake/CrossDependencies.cmake: ${target} is defined already.\n")
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config-version.cmake
    "set(PACKAGE_VERSION ${version})\n"
    "if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)\n"
    "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
    "else()\n"
    "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
    "endif()\n")
endfunction()

# The version a header states in `#define NAME number` lines, NAME_MAJOR, _MINOR and _PATCH.
function(quendry_header_version header prefix out)
  file(STRINGS ${header} lines REGEX "#define ${prefix}_(MAJOR|MINOR|PATCH) +[0-9]+")
  set(parts)
  foreach(part MAJOR MINOR PATCH)
    foreach(line ${lines})
      if(line MATCHES "${prefix}_${part} +([0-9]+)")
        list(APPEND parts ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(JOIN parts "." version)
  set(${out} ${version} PARENT_SCOPE)
endfunction()

quendry_header_version(${QUENDRY_HOST_INCLUDE_DIR}/nlohmann/detail/abi_macros.hpp NLOHMANN_JSON_VERSION json_version)
quendry_cross_header_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann "${json_version}")
quendry_header_version(${QUENDRY_HOST_INCLUDE_DIR}/CLI/Version.hpp CLI11_VERSION cli11_version)
quendry_cross_header_package(CLI11 CLI11::CLI11 CLI "${cli11_version}")

if(QUENDRY_TESTS)
  if(NOT EXISTS ${QUENDRY_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "${QUENDRY_GOOGLETEST_SOURCE_DIR} is missing: install Debian's googletest (tools/setup.sh)")
  endif()
  # Only the libraries, never installed; their targets are GTest::gtest and GTest::gtest_main.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUENDRY_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake
    "# Written by cmake/CrossDependencies.cmake: GTest::gtest and GTest::gtest_main are built here.\n")
endif()
