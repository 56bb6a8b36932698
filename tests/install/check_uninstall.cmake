# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# cmake -DBUILD_DIR=... -DWORK=... -P check_uninstall.cmake
# Installs BUILD_DIR twice, as a packager stages it (DESTDIR) under
# /usr/local, into a tree that already holds some of the directories the
# installation uses (empty, as a fresh system has them, or with a file of
# another program), then runs the uninstall target: the tree must be as it
# was, every file and directory of its own kept, nothing of the program's
# left.
include(${CMAKE_CURRENT_LIST_DIR}/install_lists.cmake)
file(REMOVE_RECURSE ${WORK})
zv_keep_install_lists(${BUILD_DIR} ${WORK}-lists)
set(root ${WORK}/root)
set(prefix /usr/local)
foreach(dir bin lib share/man/man1 share/applications share/icons/hicolor/48x48/apps)
  file(MAKE_DIRECTORY ${root}${prefix}/${dir})
endforeach()
file(WRITE ${root}${prefix}/share/applications/other.desktop "[Desktop Entry]\n")
file(WRITE ${root}${prefix}/share/icons/hicolor/48x48/apps/.hidden "")

function(tree out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
tree(before)

set(failures "")
set(ENV{DESTDIR} ${root})
foreach(time first second)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    zv_restore_install_lists(${BUILD_DIR} ${WORK}-lists)
    message(FATAL_ERROR "the ${time} cmake --install failed:\n${log}")
  endif()
endforeach()
unset(ENV{DESTDIR})
foreach(file bin/zvcalc share/zvcalc/ZVHELP.HLP share/man/man1/zvquote.1)
  if(NOT EXISTS ${root}${prefix}/${file})
    string(APPEND failures "the installation did not install ${prefix}/${file}\n")
  endif()
endforeach()

# With the same DESTDIR, as the installation was made.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  string(APPEND failures "the uninstall target failed:\n${log}\n")
endif()
tree(after)
foreach(entry IN LISTS after)
  list(FIND before "${entry}" at)
  if(at EQUAL -1)
    string(APPEND failures "left after uninstalling: ${entry}\n")
  endif()
endforeach()
foreach(entry IN LISTS before)
  list(FIND after "${entry}" at)
  if(at EQUAL -1)
    string(APPEND failures "removed although it was there before: ${entry}\n")
  endif()
endforeach()

zv_restore_install_lists(${BUILD_DIR} ${WORK}-lists)
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "installed twice and uninstalled: the tree is as it was")
