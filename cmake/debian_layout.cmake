# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Run by CPack on the files staged for the Debian package, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): what a plain installation keeps as it is
# goes where and how Debian keeps it. The manual pages are compressed, the
# licence is the package's copyright file, and a Debian changelog points to
# the project's own.
function(compress file)
  # -n: no name or time stamp inside, so the same files give the same package.
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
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
    file(RENAME ${doc}/LICENSE ${doc}/copyright)
  else()
    file(MAKE_DIRECTORY ${doc})
    file(COPY_FILE ${CPACK_RESOURCE_FILE_LICENSE} ${doc}/copyright)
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
