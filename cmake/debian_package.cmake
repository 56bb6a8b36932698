# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# The Debian package: cpack -G DEB in the build directory writes
# zvcalc_<version>_<arch>.deb with everything "cmake --install" installs,
# under /usr; a build with the Python module (ZV_PYTHON) writes the module's
# package python3-zvquote_<version>_<arch>.deb beside it, from its own
# install component. Their library dependencies are computed from the
# binaries by dpkg-shlibdeps (package dpkg-dev). scripts/package.sh builds
# both from a release build configured for /usr (the "package" preset); two
# builds of the same commit give the same bytes (cmake/debian_layout.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zvcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Z&V Commission Calculator developers")
set(ZV_PACKAGE_MAINTAINER "Z&V Commission Calculator developers <zvcalc@zvsoftware.com>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${ZV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "commission, investment and return of stock and option trades")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's layout of the manual pages, the copyright file and the changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)
set(CPACK_ZV_RELEASE_DATE ${ZV_RELEASE_DATE})
set(CPACK_ZV_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_ZV_HOMEPAGE ${ZV_HOMEPAGE})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print system's client library is opened when first needed, not linked
# (platform/cups_library.h), so dpkg-shlibdeps does not see it: it is named
# here, with the version its symbols file gives the newest function the
# program opens (httpConnect2 and httpSetTimeout, 1.7.0). The window fonts
# are metric copies of the ones the windows were laid out in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 1.7.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZV_HOMEPAGE})
# The long text below the synopsis (the summary above); CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Z&V Commission Calculator shows, for a stock trade and an option trade side
by side, the cost of each position, the broker's commission, the total
investment and the return. The commission follows the broker's schedule of
48 values, which the program edits and keeps in a settings file.

The program also keeps an account card, dials the broker through a
Hayes-command modem, and prints the calculation and a registration order
form. zvquote gives the same figures on the command line, for one trade or
a CSV file of trades.")
if(ZV_PYTHON)
  # One package a component: the programs' (zvcalc, as without the module)
  # and the module's, named and filed as Debian names Python 3 modules.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL zvcalc python)
  set(CPACK_DEBIAN_ZVCALC_PACKAGE_NAME zvcalc)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-zvquote)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "")
  # The module is built for one version of the interpreter; it imports
  # NumPy, which is no library it links.
  string(REPLACE "." ";" zv_python_version_parts ${ZV_PYTHON_VERSION})
  list(GET zv_python_version_parts 0 zv_python_major)
  list(GET zv_python_version_parts 1 zv_python_minor)
  math(EXPR zv_python_next_minor "${zv_python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${ZV_PYTHON_VERSION}~), python3 (<< ${zv_python_major}.${zv_python_next_minor}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "The Python 3 module zvquote gives the figures of Z&V Commission Calculator
from the same code as the program: for a stock trade and an option trade,
the cost of each position, the broker's commission, the investment and the
return, bit for bit as the program shows them.

It quotes one trade at a time, or columns of trades held in NumPy arrays or
pandas columns on every processor, with the built-in commission schedule or
the one kept in the program's settings file.")
endif()
include(CPack)
