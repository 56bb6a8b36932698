# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Included by the install script ("cmake --install", and CPack's staging):
# besides the files it installs, which CMake lists in install_manifest.txt,
# an installation makes the directories that hold them where there were none.
# zv_note_directories_before runs first and notes the directories there are;
# zv_record_directories_made runs last and writes the directories the
# installation made, one a line, for the uninstall target
# (cmake/uninstall.cmake), which removes them once they are empty again.
# Like the manifest's files, they are named without DESTDIR.
# The install script runs with CMake's oldest policies; these functions run
# with the project's.
cmake_policy(VERSION 3.21)

# The directories under PREFIX (PREFIX included) and PREFIX's parents that
# exist below DESTDIR, named as the installation names its files: without
# DESTDIR.
function(zv_existing_directories destdir prefix out)
  set(found "")
  if(IS_DIRECTORY "${destdir}${prefix}")
    # find lists directories without looking at every file, as a glob would.
    execute_process(COMMAND find "${destdir}${prefix}" -type d OUTPUT_VARIABLE listed ERROR_QUIET)
    string(REPLACE "\n" ";" listed "${listed}")
    string(LENGTH "${destdir}" skip)
    foreach(dir IN LISTS listed)
      if(dir)
        string(SUBSTRING "${dir}" ${skip} -1 dir)
        list(APPEND found "${dir}")
      endif()
    endforeach()
  endif()
  get_filename_component(parent "${prefix}" DIRECTORY)
  while(parent AND NOT parent STREQUAL "/")
    if(IS_DIRECTORY "${destdir}${parent}")
      list(APPEND found "${parent}")
    endif()
    get_filename_component(parent "${parent}" DIRECTORY)
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

macro(zv_note_directories_before)
  zv_existing_directories("$ENV{DESTDIR}" "${CMAKE_INSTALL_PREFIX}" zv_directories_before)
endmacro()

function(zv_record_directories_made record)
  # Every directory above an installed file, up to the root.
  set(above "")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    get_filename_component(dir "${file}" DIRECTORY)
    while(dir AND NOT dir STREQUAL "/")
      list(APPEND above "${dir}")
      get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES above)
  set(made "")
  foreach(dir IN LISTS above)
    list(FIND zv_directories_before "${dir}" at)
    if(at EQUAL -1)
      list(APPEND made "${dir}")
    endif()
  endforeach()
  # Installed again over an earlier installation, the directories that one
  # made are still this one's.
  if(EXISTS "${record}")
    file(STRINGS "${record}" earlier)
    foreach(dir IN LISTS earlier)
      list(FIND above "${dir}" at)
      if(NOT at EQUAL -1)
        list(APPEND made "${dir}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES made)
  endif()
  list(SORT made)
  string(REPLACE ";" "\n" lines "${made}")
  file(WRITE "${record}" "${lines}")
endfunction()
