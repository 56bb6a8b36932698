# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Part of check_install.cmake, run on its installed PREFIX (bin, share,
# desktop, the installed files, failures set there), with -DVERSION=,
# -DRELEASE_DATE=, -DHOMEPAGE= and -DSOURCE_DIR= from the build, and the
# tools when found: -DAPPSTREAMCLI=, -DGROFF=. Checks that the desktop entry,
# the metainfo and the icon carry one application id, that the metainfo
# passes appstreamcli and names this release and the project's pages, that
# every installed text file carries its licence line, that every manual page
# is installed, reads without warnings and is dated with the release, and
# that the licence and the changelog are there, the changelog naming the same
# release.
set(app_id com.zvsoftware.CommissionCalculator)
set(metainfo ${share}/metainfo/${app_id}.metainfo.xml)
set(doc ${share}/doc/zvcalc)

# The desktop entry: found by its keywords and generic name as well, and its
# icon in the hicolor theme under the name it gives (any size, or scalable).
if(EXISTS ${desktop})
  foreach(key GenericName Keywords)
    file(STRINGS ${desktop} found REGEX "^${key}=.+")
    if(NOT found)
      string(APPEND failures "desktop entry has no ${key}\n")
    endif()
  endforeach()
  file(STRINGS ${desktop} iconLine REGEX "^Icon=")
  string(REPLACE "Icon=" "" iconName "${iconLine}")
  file(GLOB icons ${share}/icons/hicolor/*/apps/${iconName}.png ${share}/icons/hicolor/scalable/apps/${iconName}.svg)
  if(NOT iconName OR NOT icons)
    string(APPEND failures "no icon \"${iconName}\" of the desktop entry under ${share}/icons/hicolor\n")
  endif()
endif()

# The metainfo: valid for appstreamcli, and naming the entry, the programs and
# this release.
if(NOT EXISTS ${metainfo})
  string(APPEND failures "missing metainfo ${metainfo}\n")
else()
  if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
      RESULT_VARIABLE valid OUTPUT_VARIABLE why ERROR_VARIABLE why)
    if(NOT valid EQUAL 0)
      string(APPEND failures "appstreamcli refuses the metainfo:\n${why}\n")
    endif()
  endif()
  file(READ ${metainfo} xml)
  get_filename_component(desktopName ${desktop} NAME)
  set(expected "<id>${app_id}</id>" "<launchable type=\"desktop-id\">${desktopName}</launchable>"
               "<category>Office</category>" "<category>Finance</category>" "<content_rating type=\"oars-")
  foreach(program zvcalc zvquote)
    list(APPEND expected "<binary>${program}</binary>")
  endforeach()
  foreach(text IN LISTS expected)
    string(FIND "${xml}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND failures "the metainfo lacks ${text}\n")
    endif()
  endforeach()
  if(NOT xml MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
    string(APPEND failures "the metainfo names no release\n")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL RELEASE_DATE)
    string(APPEND failures "the metainfo's newest release is ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}, "
                          "not ${VERSION} of ${RELEASE_DATE}\n")
  endif()
  # Where software centres send the user: the project's pages.
  foreach(type homepage bugtracker help)
    if(NOT xml MATCHES "<url type=\"${type}\">(https://[^<]+)</url>")
      string(APPEND failures "the metainfo names no ${type} address\n")
    elseif(type STREQUAL "homepage" AND NOT CMAKE_MATCH_1 STREQUAL HOMEPAGE)
      string(APPEND failures "the metainfo's homepage is ${CMAKE_MATCH_1}, not ${HOMEPAGE}\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "<screenshot[ >]" screenshots "${xml}")
  if(NOT screenshots)
    string(APPEND failures "the metainfo shows no screenshot\n")
  endif()
endif()

# Manual pages: every page of docs/man, and one for each program that has
# one so far, in man1, without warnings from groff.
file(GLOB pages RELATIVE ${SOURCE_DIR}/docs/man ${SOURCE_DIR}/docs/man/*.1)
list(APPEND pages zvcalc.1)
list(REMOVE_DUPLICATES pages)
foreach(page IN LISTS pages)
  set(installed ${share}/man/man1/${page})
  if(NOT EXISTS ${installed})
    string(APPEND failures "missing manual page ${installed}\n")
  elseif(GROFF)
    execute_process(COMMAND ${GROFF} -man -ww -z ${installed}
      RESULT_VARIABLE read OUTPUT_VARIABLE why ERROR_VARIABLE why)
    if(NOT read EQUAL 0 OR why)
      string(APPEND failures "groff warns about ${page}:\n${why}\n")
    endif()
  endif()
endforeach()

# Every installed file that is text carries its licence line (the licence
# itself aside); programs and pictures are covered by the licence file.
foreach(file IN LISTS installed)
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46" OR magic STREQUAL "89504e47" OR file STREQUAL "${doc}/LICENSE") # ELF, PNG
    continue()
  endif()
  file(STRINGS ${file} licence REGEX "SPDX-License-Identifier: MIT" LIMIT_COUNT 1)
  if(NOT licence)
    string(APPEND failures "${file} carries no licence line\n")
  endif()
endforeach()

# Every manual page is dated with this release.
foreach(page IN LISTS pages)
  if(EXISTS ${share}/man/man1/${page})
    file(STRINGS ${share}/man/man1/${page} heading REGEX "^\\.TH ")
    # .TH NAME SECTION DATE ..., the date maybe quoted.
    string(REGEX REPLACE "^\\.TH +[^ ]+ +[^ ]+ +\"?([^\" ]*).*" "\\1" date "${heading}")
    if(NOT date STREQUAL RELEASE_DATE)
      string(APPEND failures "${page} is dated \"${date}\", not ${RELEASE_DATE}\n")
    endif()
  endif()
endforeach()

# The licence and the history; the history's newest release is this one.
if(NOT EXISTS ${doc}/LICENSE)
  string(APPEND failures "missing licence ${doc}/LICENSE\n")
else()
  file(READ ${doc}/LICENSE licence)
  if(NOT licence MATCHES "^MIT License")
    string(APPEND failures "the licence is not the MIT licence\n")
  endif()
endif()
if(NOT EXISTS ${doc}/CHANGELOG.md)
  string(APPEND failures "missing changelog ${doc}/CHANGELOG.md\n")
else()
  file(STRINGS ${doc}/CHANGELOG.md releases REGEX "^## \\[[0-9]")
  set(newest "")
  if(releases)
    list(GET releases 0 newest)
  endif()
  if(NOT newest STREQUAL "## [${VERSION}] - ${RELEASE_DATE}")
    string(APPEND failures "the changelog's newest release is \"${newest}\", not ${VERSION} of ${RELEASE_DATE}\n")
  endif()
endif()
