# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of the install above, from CPack.
set(VELMORA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${VELMORA_CHANGELOG}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${VELMORA_CHANGELOG}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog VERBATIM)
add_custom_target(velmora_changelog ALL DEPENDS ${VELMORA_CHANGELOG})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${VELMORA_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Korvanel)
set(CPACK_PACKAGE_CONTACT "Korvanel <velmora@korvanel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clock of a second time zone in the system tray")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora shows the time of one second time zone in the system tray as two
or three small icons: the hours with a colon, the minutes and, where the
locale uses a 12-hour clock, am or pm. The tooltip gives the zone's name,
the long date and the time there. A small settings window sets the
difference in whole hours or takes it from a list of named zones.")
# The launcher holds the installed paths, so they must be the final ones: install into
# DESTDIR under /usr rather than into a relocated prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library pulls in: the narrow face of the "Standard" digits, the zone data of
# the C library's local time and of the zone search, Qt's platform plugins, which Qt's GUI
# library only recommends, the names of the zone search's cities and countries in the
# user's language (libgeonames-common, iso-codes catalogues; the index itself is built in),
# and Qt's own texts (the message boxes' buttons, the edit box's
# menu), without which a window in another language shows them in English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, tzdata, qt6-qpa-plugins, libgeonames-common, iso-codes, qt6-translations-l10n")

include(CPack)
