# What every Quendry target shares: the language level, the warnings, and which headers it sees.

function(quendry_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(QUENDRY_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# quendry_expose_folder(target folder [AS include_name])
# Headers are included by their path from the top of the tree ("analysis/run/Analyzer.h"), but a
# target sees only its own folder and the folders of the targets it links: each folder gets an
# include root of its own in the build tree that holds nothing but a link to the folder. So an
# include of a layer above, or of a feature beside, fails to build. The folder is seen under
# include_name when given ("tests/support").
function(quendry_expose_folder target folder)
  cmake_parse_arguments(ARG "" "AS" "" ${ARGN})
  set(name ${folder})
  if(ARG_AS)
    set(name ${ARG_AS})
  endif()
  string(REPLACE "/" "_" root_name "${name}")
  set(root ${CMAKE_BINARY_DIR}/include/${root_name})
  set(link ${root}/${name})
  if(NOT IS_SYMLINK ${link})
    get_filename_component(link_parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} RESULT failed SYMBOLIC)
    if(failed)
      # A file system without links (Windows without developer mode): every header is seen, and
      # tools/check_layers.sh remains the check.
      message(STATUS "No link for ${folder} (${failed}): ${target} sees the whole tree")
      target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
      return()
    endif()
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# quendry_add_test(NAME name SOURCES ... LIBRARIES ...)
# One GoogleTest program, registered with ctest case by case.
function(quendry_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  quendry_target_defaults(${ARG_NAME})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment "QUENDRY_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUENDRY_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator (wine) each program start costs a third of a second or more, and the list
    # of cases a Windows program prints has CR LF line ends, which gtest_discover_tests does not
    # read: the whole program is one test, and GoogleTest's own output names each case.
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# quendry_add_gui_test(NAME name SOURCES ... LIBRARIES ...)
# One QTest program, registered with ctest and run on Qt's offscreen platform.
function(quendry_add_gui_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  quendry_target_defaults(${ARG_NAME})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENDRY_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()
