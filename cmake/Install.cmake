# What `cmake --install` puts where. The game reads its data relative to its
# working directory, so it is not started directly: the `quelmarsh` command
# in bin/ prepares the player's game folder and runs the game there. The game
# itself goes into libexec/, its data into share/quelmarsh/ with the layout
# the game reads (assets/, sounds/, level/).
include(GNUInstallDirs)

set(QUELMARSH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quelmarsh)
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
