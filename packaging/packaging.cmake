# Installing like any Linux program, and a Debian package of it (cpack -G DEB): the programs, the
# launcher, the help pages, the man pages, the desktop entry, the icons and the AppStream metainfo.
include(GNUInstallDirs)

set(QLT_APP_ID org.quaverlinthorp.Quaverlinthorp)
set(QLT_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS QLT midimon qltstats RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command the desktop entry runs: QLT in the user's data folder.
install(PROGRAMS ${QLT_PACKAGING_DIR}/qlt DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB QLT_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/qlt*.hlp)
install(FILES ${QLT_HELP_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quaverlinthorp)

# Man pages, compressed as Debian keeps them (-n: no time stamp, the same bytes every build).
set(QLT_MAN_PAGES)
foreach(page QLT.1 midimon.1 qlt.1 qltstats.1)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging/man
    COMMAND gzip -9 -n -c ${QLT_PACKAGING_DIR}/man/${page} > ${compressed}
    DEPENDS ${QLT_PACKAGING_DIR}/man/${page}
    VERBATIM)
  list(APPEND QLT_MAN_PAGES ${compressed})
endforeach()
add_custom_target(qlt_man_pages ALL DEPENDS ${QLT_MAN_PAGES})
install(FILES ${QLT_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${QLT_PACKAGING_DIR}/${QLT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QLT_PACKAGING_DIR}/${QLT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons, made from the logo by tools/make_icons.cpp and kept in packaging/icons/.
set(QLT_ICON_SIZES 16 22 24 32 48 64 128 256 512)
foreach(size ${QLT_ICON_SIZES})
  install(FILES ${QLT_PACKAGING_DIR}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QLT_APP_ID}.png)
endforeach()
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE qlt_core)
if(QLT_BUILD_TESTS)
  # The kept icons are the ones the logo gives: a changed logo or tool shows here.
  add_test(NAME packaging.icons COMMAND make_icons --check ${QLT_PACKAGING_DIR}/icons)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaverlinthorp)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Quaverlinthorp developers")
set(QLT_PACKAGE_CONTACT "Quaverlinthorp developers <developers@quaverlinthorp.invalid>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT ${QLT_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-paced, interactive ear trainer")
# The long description: cpack puts the summary line first and indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quaverlinthorp plays single notes, melodies, intervals, chords and scales to\n"
    "play back or to name, on an on-screen piano or guitar or your own MIDI\n"
    "keyboard. It comes with midimon, a MIDI monitor for the terminal.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries the programs link decide Depends (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The built-in synthesizer is silent without a General MIDI soundfont (FM and speaker are not).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_STRIP_FILES ON)
include(CPack)
