# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# The distribution's hardening flags for release and package builds, as
# dpkg-buildflags (package dpkg-dev) gives them to Debian's own packages with
# every hardening feature asked for: fortified library calls
# (-D_FORTIFY_SOURCE), the stack protector, a read-only relocation table
# bound at start (-z relro, -z now) and, from the compiler's own default,
# position-independent executables. The build type keeps its optimisation
# and debugging flags; the flags' own file-name map is replaced by one for
# the source and the build directory, so that no build path is left in
# the programs.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ZV_SANITIZE AND NOT ZV_FUZZ)
  set(zv_hardening_default ON)
else()
  set(zv_hardening_default OFF)
endif()
option(ZV_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ${zv_hardening_default})

if(ZV_HARDENING)
  find_program(ZV_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT ZV_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "ZV_HARDENING takes its flags from dpkg-buildflags, which is not installed: "
                        "scripts/install-deps.sh installs it (package dpkg-dev), or configure with "
                        "-DZV_HARDENING=OFF")
  endif()
  set(zv_hardening_flags "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ZV_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g[0-9]*|ffile-prefix-map=.*|fdebug-prefix-map=.*|fmacro-prefix-map=.*)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    list(APPEND zv_hardening_flags ${flags})
  endforeach()
  # The build directory's map last: it may lie inside the source directory,
  # and of two maps that match a path the later one is used.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  list(JOIN zv_hardening_flags " " zv_hardening_flags)
  message(STATUS "Hardening flags (dpkg-buildflags): ${zv_hardening_flags}")
endif()
