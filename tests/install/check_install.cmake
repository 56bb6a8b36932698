# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# cmake -DBUILD_DIR=... -DPREFIX=... -DLIBDIR=lib -DAPP_ID=... -DICON_SIZES=16;22;... -DRSVG=rsvg-convert
#       [-DVALIDATE=desktop-file-validate] [-DPYTHON=python3 -DPYTHON_DIR=lib/...] -P check_install.cmake
# Installs BUILD_DIR into an emptied PREFIX, then checks the installed files:
# the two programs, zvquote's printout module, the help file, the desktop
# entry and the icons; then the metainfo, the manual pages and the documents
# (check_metadata.cmake); given PYTHON, the Python module in PYTHON_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/install_lists.cmake)
file(REMOVE_RECURSE ${PREFIX})
zv_keep_install_lists(${BUILD_DIR} ${PREFIX}-lists)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(STRINGS ${BUILD_DIR}/install_manifest.txt installed)
zv_restore_install_lists(${BUILD_DIR} ${PREFIX}-lists)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

include(GNUInstallDirs)
set(bin ${PREFIX}/${CMAKE_INSTALL_BINDIR})
set(share ${PREFIX}/${CMAKE_INSTALL_DATADIR})
set(desktop ${share}/applications/com.zvsoftware.CommissionCalculator.desktop)
set(icons ${share}/icons/hicolor)
set(failures "")

foreach(program zvcalc zvquote)
  if(NOT EXISTS ${bin}/${program} OR IS_DIRECTORY ${bin}/${program})
    string(APPEND failures "missing program ${bin}/${program}\n")
  endif()
endforeach()

# The help file, where the help engine of the installed program looks: the
# data directory beside the program's own, so a moved prefix still finds it.
get_filename_component(help ${bin}/../share/zvcalc/ZVHELP.HLP ABSOLUTE)
if(NOT EXISTS ${help})
  string(APPEND failures "missing help file ${help}\n")
else()
  file(SIZE ${help} helpSize)
  if(helpSize EQUAL 0)
    string(APPEND failures "the installed help file is empty\n")
  endif()
endif()

# The desktop entry: the program's name, how to start it, its icon and menus.
if(NOT EXISTS ${desktop})
  string(APPEND failures "missing desktop entry ${desktop}\n")
else()
  file(STRINGS ${desktop} lines)
  foreach(expected "Type=Application" "Name=Z&V Commission Calculator" "Exec=zvcalc"
                   "Icon=com.zvsoftware.CommissionCalculator" "Categories=Office;Finance;")
    list(FIND lines "${expected}" at)
    if(at EQUAL -1)
      string(APPEND failures "desktop entry lacks the line \"${expected}\"\n")
    endif()
  endforeach()
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${desktop} RESULT_VARIABLE valid OUTPUT_VARIABLE why ERROR_VARIABLE why)
    if(NOT valid EQUAL 0)
      string(APPEND failures "desktop-file-validate refuses the entry:\n${why}\n")
    endif()
  endif()
endif()

# The icon in every size of the icon theme, named with the application id:
# a PNG of that many pixels square (signature, then IHDR width and height).
if(NOT ICON_SIZES OR NOT APP_ID)
  string(APPEND failures "no icon sizes or application id given to the test\n")
endif()
foreach(size IN LISTS ICON_SIZES)
  set(icon ${icons}/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    string(APPEND failures "missing icon ${icon}\n")
    continue()
  endif()
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 widthHex)
  string(SUBSTRING "${head}" 40 8 heightHex)
  math(EXPR width "0x${widthHex}")
  math(EXPR height "0x${heightHex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    string(APPEND failures "the icon ${icon} is not a ${size} x ${size} PNG (${head})\n")
  endif()
endforeach()

# The scalable icon: an SVG file that an SVG renderer draws.
set(svg ${icons}/scalable/apps/${APP_ID}.svg)
if(NOT EXISTS ${svg})
  string(APPEND failures "missing scalable icon ${svg}\n")
elseif(NOT RSVG)
  string(APPEND failures "rsvg-convert is not installed: the scalable icon cannot be checked\n")
else()
  set(rendered ${PREFIX}-svg-check.png)
  file(REMOVE ${rendered})
  execute_process(COMMAND ${RSVG} --width 96 --height 96 --output ${rendered} ${svg}
    RESULT_VARIABLE drawn OUTPUT_VARIABLE why ERROR_VARIABLE why)
  if(NOT drawn EQUAL 0 OR NOT EXISTS ${rendered})
    string(APPEND failures "rsvg-convert cannot draw the scalable icon (${drawn}):\n${why}\n")
  else()
    file(READ ${rendered} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 32 16 size)
    if(NOT size STREQUAL "0000006000000060")
      string(APPEND failures "the scalable icon did not draw at 96 x 96 (${head})\n")
    endif()
  endif()
endif()

# zvquote's manual page and its bash completion, where man and bash look.
foreach(file ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/zvquote.1 ${share}/bash-completion/completions/zvquote)
  if(NOT EXISTS ${file})
    string(APPEND failures "missing ${file}\n")
  endif()
endforeach()

# The installed command-line program runs and calculates.
if(EXISTS ${bin}/zvquote)
  execute_process(COMMAND ${bin}/zvquote --defaults --shares 100 --price 25 RESULT_VARIABLE ran OUTPUT_VARIABLE out)
  if(NOT ran EQUAL 0 OR NOT out MATCHES "Stock Cost +2,500.00")
    string(APPEND failures "the installed zvquote did not quote a trade (${ran}):\n${out}\n")
  endif()
  # Its printout module is found from the installed program, not the build.
  set(printout ${PREFIX}/printout.pdf)
  execute_process(COMMAND ${bin}/zvquote --defaults --shares 100 --price 25 --printout ${printout}
    RESULT_VARIABLE ran ERROR_VARIABLE err)
  if(NOT ran EQUAL 0 OR NOT EXISTS ${printout})
    string(APPEND failures "the installed zvquote wrote no printout (${ran}):\n${err}\n")
  else()
    file(READ ${printout} head LIMIT 5 HEX)
    if(NOT head STREQUAL "255044462d") # "%PDF-"
      string(APPEND failures "the installed zvquote's printout is no PDF file\n")
    endif()
  endif()
  if(NOT EXISTS ${PREFIX}/${LIBDIR}/zvcalc/zvprintout.so)
    string(APPEND failures "missing printout module ${PREFIX}/${LIBDIR}/zvcalc/zvprintout.so\n")
  endif()
  # Printer Setup's library, looked for at the same place beside the program.
  if(NOT EXISTS ${PREFIX}/${LIBDIR}/zvcalc/zvpagesetup.so)
    string(APPEND failures "missing set-up library ${PREFIX}/${LIBDIR}/zvcalc/zvpagesetup.so\n")
  endif()
endif()

# The Python module, where the build installs it, imported from there and
# quoting as the installed zvquote does.
if(PYTHON)
  file(GLOB modules ${PREFIX}/${PYTHON_DIR}/zvquote.*.so)
  if(NOT modules)
    string(APPEND failures "missing Python module ${PREFIX}/${PYTHON_DIR}/zvquote.*.so\n")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PREFIX}/${PYTHON_DIR}
      ${PYTHON} -c "import zvquote; print(zvquote.__file__); print('%.2f' % zvquote.quote(100, 25, 0, 0).stock_cost)"
      RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT ran EQUAL 0 OR NOT out MATCHES "^${PREFIX}/${PYTHON_DIR}/zvquote[^\n]*\n2500.00\n$")
      string(APPEND failures "the installed Python module does not quote a trade (${ran}):\n${out}${err}\n")
    endif()
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_metadata.cmake)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "installed into ${PREFIX}: every file in place")
