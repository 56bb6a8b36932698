# cmake -DBUILD_DIR=... -DPREFIX=... [-DVALIDATE=desktop-file-validate] -P check_install.cmake
# Installs BUILD_DIR into an emptied PREFIX, then checks the installed files:
# the two programs, the help file, the desktop entry and the icon.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

include(GNUInstallDirs)
set(bin ${PREFIX}/${CMAKE_INSTALL_BINDIR})
set(share ${PREFIX}/${CMAKE_INSTALL_DATADIR})
set(desktop ${share}/applications/zvcalc.desktop)
set(icon ${share}/icons/hicolor/32x32/apps/zvcalc.png)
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
  foreach(expected "Type=Application" "Name=Z&V Commission Calculator" "Exec=zvcalc" "Icon=zvcalc"
                   "Categories=Office;Finance;")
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

# The icon: a PNG of 32 x 32 pixels (signature, then IHDR width and height).
if(NOT EXISTS ${icon})
  string(APPEND failures "missing icon ${icon}\n")
else()
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 16 size)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000002000000020")
    string(APPEND failures "the icon is not a 32 x 32 PNG (${head})\n")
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
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "installed into ${PREFIX}: every file in place")
