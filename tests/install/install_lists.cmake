# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# The build directory's lists of its last installation (install_manifest.txt
# and install_directories.txt), which its uninstall target removes: an
# installation made by a test replaces them, so a test keeps them aside
# while it runs and puts them back, or removes its own, when it ends.
set(zv_install_lists install_manifest.txt install_directories.txt)

function(zv_keep_install_lists build aside)
  file(REMOVE_RECURSE ${aside})
  file(MAKE_DIRECTORY ${aside})
  foreach(list IN LISTS zv_install_lists)
    if(EXISTS ${build}/${list})
      file(COPY_FILE ${build}/${list} ${aside}/${list})
    endif()
  endforeach()
endfunction()

function(zv_restore_install_lists build aside)
  foreach(list IN LISTS zv_install_lists)
    if(EXISTS ${aside}/${list})
      file(COPY_FILE ${aside}/${list} ${build}/${list})
    else()
      file(REMOVE ${build}/${list})
    endif()
  endforeach()
  file(REMOVE_RECURSE ${aside})
endfunction()
