# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by `cpack -G DEB` from the install rules: everything under /usr,
# the program in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrisarivodozo)
set(CPACK_PACKAGE_VENDOR Tavrek)
set(CPACK_PACKAGE_CONTACT "Tavrek <ombrisarivodozo@tavrek.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tavrek.example.org/ombrisarivodozo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pyramid patience with an Italian-suited deck")
# Lines kept short, as a package manager shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Ombrisa Rivodozo is a patience for one player, played with a 40-card deck"
    "of Italian suits. Take away pairs of free cards whose values add up to ten"
    "until the pyramid, the stock and the waste are clear. The game keeps"
    "lifetime statistics of games won and lost.")
# All four parts, as the program's own file version has them.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The windows are laid out to Liberation Sans's widths (the About window's "Home Page -
# E-mail" line is tight), so the font comes with the game.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# dpkg-shlibdeps (from dpkg-dev) names every library the program links, libqt6svg6 among
# them; without it, the Qt libraries are named here.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), ")
endif()
# The About window's links open through xdg-open. Qt's Wayland plugin lets a Wayland desktop
# run the game natively; without it, the game runs through XWayland. Qt's own catalogues put
# its standard buttons (Yes, No) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n")

include(${CMAKE_CURRENT_LIST_DIR}/PackageDocs.cmake)

include(CPack)
