# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Run by CPack on the files staged for the Debian package, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): what a plain installation keeps as it is
# goes where and how Debian keeps it. The manual pages are compressed, the
# licence is the package's copyright file, and a Debian changelog points to
# the project's own.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

function(compress file)
  # -n: no name or time stamp inside, so the same files give the same package.
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

file(GLOB pages ${root}/share/man/man*/*.[1-9])
foreach(page IN LISTS pages)
  compress(${page})
endforeach()

file(RENAME ${doc}/LICENSE ${doc}/copyright)

execute_process(COMMAND date -u -R -d ${CPACK_ZV_RELEASE_DATE}
  OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the release date ${CPACK_ZV_RELEASE_DATE}")
endif()
file(WRITE ${doc}/changelog
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) stable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}; the changes are listed in CHANGELOG.md.

 -- ${CPACK_PACKAGE_CONTACT}  ${released}
")
compress(${doc}/changelog)
