# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# cmake -DSOURCE_DIR=... -DWORK=... -DGENERATOR=... -DCXX=... -P check_default_build.cmake
# Configures SOURCE_DIR in an emptied WORK directory as a user who only
# builds and installs would, with no options, while GoogleTest, Google
# Benchmark and Qt Test cannot be found: the configuration must succeed and
# hold the programs but no tests and no benchmarks.
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the default configuration needs a test or benchmark library:\n${log}")
endif()

set(failures "")
file(STRINGS ${WORK}/CMakeCache.txt cache)
foreach(expected "BUILD_TESTING:BOOL=OFF" "ZV_BENCH:BOOL=OFF")
  list(FIND cache "${expected}" at)
  if(at EQUAL -1)
    string(APPEND failures "the cache lacks ${expected}\n")
  endif()
endforeach()
# A folder of the build tree is made for each folder of the project added.
foreach(folder tests bench)
  if(EXISTS ${WORK}/${folder})
    string(APPEND failures "the default build has the ${folder} folder\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
