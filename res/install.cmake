# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop install: the program, its zone list, a launcher and the icon.
include(GNUInstallDirs)

if(TARGET velmora)
    install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/zones.dat)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/zones.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
endif()
# The zone search's index, made from the place data when building.
install(FILES ${VELMORA_PLACE_INDEX} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)

# The licence, which the About box shows; the system's GPL-3 copy stands in where it is
# missing.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
endif()

# zones.dat is read from the working directory, so the launcher starts the program in
# the folder that holds the installed list. The paths are filled in at install time so
# that `cmake --install --prefix` gives a launcher that points into that prefix.
install(CODE "
    set(VELMORA_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\")
    set(VELMORA_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/velmora\")
    foreach(dest applications velmora/autostart)
        set(out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/\${dest}/velmora.desktop\")
        message(STATUS \"Installing: \${out}\")
        # Mode 0644 whatever the checkout gave the template.
        configure_file(\"${CMAKE_CURRENT_LIST_DIR}/velmora.desktop.in\" \"\${out}\" @ONLY
            NO_SOURCE_PERMISSIONS)
    endforeach()
")

foreach(size 16 32 48 128)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/velmora-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/velmora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the AppStream metadata carry the project's version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmora.1.in ${CMAKE_CURRENT_BINARY_DIR}/velmora.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.korvanel.Velmora.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/org.korvanel.Velmora.metainfo.xml @ONLY)

# The manual page, compressed as Debian ships them (no name or time stamp in the gzip
# header, so the package builds the same twice).
set(VELMORA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/velmora.1.gz)
add_custom_command(OUTPUT ${VELMORA_MAN_PAGE}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/velmora.1 > ${VELMORA_MAN_PAGE}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/velmora.1 VERBATIM)
add_custom_target(velmora_man ALL DEPENDS ${VELMORA_MAN_PAGE})
install(FILES ${VELMORA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.korvanel.Velmora.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
