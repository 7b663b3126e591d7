# A Debian package of what cmake/Install.cmake installs, built from a build
# folder with `cpack -G DEB`: quelmarsh_<version>_<architecture>.deb.
# It has no maintainer scripts: the players' game folders live in their home
# folders, so removing the package leaves their levels where they are.
set(QUELMARSH_PACKAGE_MAINTAINER "Quelmarsh maintainers <maintainers@users.noreply.c-seed-07b9a15f.example>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmarsh)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUELMARSH_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based hex-grid puzzle game with a level editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Quelmarsh is a single-player puzzle game on a hexagonal marsh. Each turn the
player takes one step; then the creatures of the marsh close in. Cut trees, dig,
lay planks and traps, row boats, push boxes, spheres and monuments onto plates
and into receptacles, and reach the goal.
.
A level editor paints terrain, heights, objects and enemies and saves new
levels, which are kept in the player's own folder (~/.local/share/quelmarsh).
The interface is German.")
# The binaries are built with debug information for the developers; the
# package does without.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUELMARSH_PACKAGE_MAINTAINER})
# The libraries the binaries link (SFML, the C++ runtime) become the
# dependencies, with the versions this system builds against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
