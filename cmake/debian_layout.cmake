# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Run by CPack on the files staged for the Debian package, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): what a plain installation keeps as it is
# goes where and how Debian keeps it. The manual pages are compressed, the
# licence becomes the package's machine-readable copyright file, and a
# Debian changelog points to the project's own. Every file and the archives
# themselves are dated with the last commit (SOURCE_DATE_EPOCH, which CPack
# applies when it packs), so that two builds of one commit give the same
# package.
cmake_policy(VERSION 3.21)

# The time given by whoever builds, else the last commit's, else (a source
# tree outside git) the release date's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_ZV_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d ${CPACK_ZV_RELEASE_DATE} +%s
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

function(compress file)
  # -n: no name or time stamp inside, so the same files give the same package.
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

# The licence (the MIT licence file) as Debian's machine-readable copyright
# file: the holder from its copyright line, its text (after that line) as
# the Expat licence, as Debian names the MIT licence.
function(write_copyright licence_file copyright)
  file(STRINGS ${licence_file} licence)
  set(holder "")
  set(text "")
  foreach(line IN LISTS licence)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(holder "${CMAKE_MATCH_1}")
    elseif(holder)
      if(line STREQUAL "")
        string(APPEND text " .\n")
      else()
        string(APPEND text " ${line}\n")
      endif()
    endif()
  endforeach()
  if(NOT holder OR NOT text MATCHES "Permission is hereby granted")
    message(FATAL_ERROR "${licence_file} is not the MIT licence with its copyright line")
  endif()
  string(REGEX REPLACE "^ \\.\n" "" text "${text}")
  file(WRITE ${copyright}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}
Source: ${CPACK_ZV_HOMEPAGE}

Files: *
Copyright: ${holder}
License: Expat
${text}")
endfunction()

execute_process(COMMAND date -u -R -d ${CPACK_ZV_RELEASE_DATE}
  OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the release date ${CPACK_ZV_RELEASE_DATE}")
endif()

# The staged files of one package (root: its /usr) named package.
function(debian_layout root package)
  set(doc ${root}/share/doc/${package})
  file(GLOB pages ${root}/share/man/man*/*.[1-9])
  foreach(page IN LISTS pages)
    compress(${page})
  endforeach()

  # The licence the installation keeps, or the project's for a package
  # whose installation has no documents.
  if(EXISTS ${doc}/LICENSE)
    write_copyright(${doc}/LICENSE ${doc}/copyright)
    file(REMOVE ${doc}/LICENSE)
  else()
    file(MAKE_DIRECTORY ${doc})
    write_copyright(${CPACK_RESOURCE_FILE_LICENSE} ${doc}/copyright)
  endif()

  file(WRITE ${doc}/changelog
"${package} (${CPACK_PACKAGE_VERSION}) stable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}; the changes are listed in CHANGELOG.md.

 -- ${CPACK_PACKAGE_CONTACT}  ${released}
")
  compress(${doc}/changelog)
endfunction()

if(CPACK_DEB_COMPONENT_INSTALL)
  # Each component's files in a directory of its own.
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    debian_layout(${CPACK_TEMPORARY_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}
      ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  endforeach()
else()
  debian_layout(${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX} ${CPACK_PACKAGE_NAME})
endif()
