# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# cmake -DMANIFEST=.../install_manifest.txt -DDIRECTORIES=.../install_directories.txt -P uninstall.cmake
# The uninstall target ("cmake --build BUILD --target uninstall"): removes
# every file the last installation from the build directory installed, as
# install_manifest.txt lists them, then each directory that installation
# made (cmake/install_record.cmake) that is empty again, deepest first.
# Directories that were there before are kept, and so is anything else a
# directory holds. Both lists name their files without DESTDIR: an
# installation staged with DESTDIR is removed with the same DESTDIR.
cmake_minimum_required(VERSION 3.21)
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (nothing was installed from this build "
                      "directory, or its list was removed).")
endif()

file(STRINGS "${MANIFEST}" files)
set(failed "")
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      list(APPEND failed "${file}")
    endif()
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()

if(EXISTS "${DIRECTORIES}")
  file(STRINGS "${DIRECTORIES}" made)
  # Deepest first, so that a directory is empty when its turn comes: a
  # longer path below the same parent sorts after it.
  list(SORT made)
  list(REVERSE made)
  foreach(dir IN LISTS made)
    set(dir "$ENV{DESTDIR}${dir}")
    if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
      file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
      if(NOT left)
        message(STATUS "Removing ${dir}/")
        file(REMOVE_RECURSE "${dir}")
      endif()
    endif()
  endforeach()
endif()

if(failed)
  string(REPLACE ";" "\n  " failed "${failed}")
  message(FATAL_ERROR "Could not remove:\n  ${failed}")
endif()
