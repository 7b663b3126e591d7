# What `cmake --install` puts where. The game reads its data relative to its
# working directory, so it is not started directly: the `quelmarsh` command
# in bin/ prepares the player's game folder and runs the game there. The game
# itself goes into libexec/, its data into share/quelmarsh/ with the layout
# the game reads (assets/, sounds/, level/).
# QUELMARSH_DATA_DIR is set beside the project's targets, which need it too.
set(QUELMARSH_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quelmarsh)

install(TARGETS quelmarsh RUNTIME DESTINATION ${QUELMARSH_GAME_DIR})
if(TARGET quelmarsh-levels)
  install(TARGETS quelmarsh-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The launcher finds the game and its data relative to itself, so an
# installation works under any prefix and after being moved.
file(RELATIVE_PATH LAUNCHER_TO_DATA /${CMAKE_INSTALL_BINDIR} /${QUELMARSH_DATA_DIR})
file(RELATIVE_PATH LAUNCHER_TO_GAME /${CMAKE_INSTALL_BINDIR} /${QUELMARSH_GAME_DIR}/quelmarsh)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quelmarsh.sh.in ${CMAKE_BINARY_DIR}/launcher/quelmarsh @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/quelmarsh DESTINATION ${CMAKE_INSTALL_BINDIR})

# The pictures and sounds the build generates into the source tree, as the
# build declares them (the desktop icon goes to the icon theme instead), the
# font and its licence.
set(DESKTOP_ICON assets/quelmarsh.png)
foreach(name ${GENERATED_ASSET_NAMES})
  if(NOT name STREQUAL DESKTOP_ICON)
    get_filename_component(folder ${name} DIRECTORY)
    install(FILES "${CMAKE_SOURCE_DIR}/${name}" DESTINATION ${QUELMARSH_DATA_DIR}/${folder})
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/SmallMemory.ttf ${CMAKE_SOURCE_DIR}/assets/SmallMemory-LICENSE.txt
        DESTINATION ${QUELMARSH_DATA_DIR}/assets)
# The shipped levels, the editor's presets and the index.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/level/ DESTINATION ${QUELMARSH_DATA_DIR}/level
        FILES_MATCHING PATTERN "*.txt" PATTERN ".*" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quelmarsh.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/${DESKTOP_ICON}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/assets/SmallMemory-LICENSE.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelmarsh)

# The manual pages, with the version and its date, compressed as Debian ships
# them. The level tool's lists the commands of the tool's own table.
configure_file(${CMAKE_SOURCE_DIR}/packaging/quelmarsh.6.in ${CMAKE_BINARY_DIR}/man/quelmarsh.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quelmarsh-levels.6.in ${CMAKE_BINARY_DIR}/man/quelmarsh-levels.6.in @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/quelmarsh-levels.6
                   COMMAND make_level_manual ${CMAKE_BINARY_DIR}/man/quelmarsh-levels.6.in
                           ${CMAKE_BINARY_DIR}/man/quelmarsh-levels.6
                   DEPENDS make_level_manual ${CMAKE_BINARY_DIR}/man/quelmarsh-levels.6.in
                   VERBATIM)
set(MANUAL_PAGES "")
foreach(page quelmarsh quelmarsh-levels)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.6.gz
                     COMMAND gzip -9 -n -k -f ${page}.6
                     DEPENDS ${CMAKE_BINARY_DIR}/man/${page}.6
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/man
                     VERBATIM)
  list(APPEND MANUAL_PAGES ${CMAKE_BINARY_DIR}/man/${page}.6.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${MANUAL_PAGES})
install(FILES ${MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# What software centres show of the game. The project has chosen no licence
# for its own code and data yet, so they are named as under none; the font
# has its own.
set(QUELMARSH_APPSTREAM_ID example.c_seed_07b9a15f.quelmarsh CACHE STRING
    "The game's component id in the software centres' metadata")
set(QUELMARSH_HOMEPAGE "https://c-seed-07b9a15f.example/quelmarsh" CACHE STRING
    "The game's home page; docs/screenshot.png is published there as screenshot.png")
set(QUELMARSH_PROJECT_LICENSE "LicenseRef-proprietary AND GPL-2.0-only WITH Font-exception-2.0" CACHE STRING
    "SPDX expression of the licences of what the package holds")
set(QUELMARSH_METAINFO ${CMAKE_BINARY_DIR}/metainfo/${QUELMARSH_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quelmarsh.metainfo.xml.in ${QUELMARSH_METAINFO} @ONLY)
install(FILES ${QUELMARSH_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
