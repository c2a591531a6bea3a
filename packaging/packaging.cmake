# Installing like any Linux program, and a Debian package of it (cpack -G DEB): the programs, the
# launcher, the help pages, the man pages, the desktop entry, the icons, the AppStream metainfo
# with its screenshot, and the package's copyright file and changelog.
include(GNUInstallDirs)

set(QLT_APP_ID org.quaverlinthorp.Quaverlinthorp)
set(QLT_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
# The package is made here, from this tree: a native Debian package (no Debian revision), whose
# changelog is packaging/debian/changelog; its latest entry must be this version's.
set(QLT_VERSION 0.1.0)
file(STRINGS ${QLT_PACKAGING_DIR}/debian/changelog QLT_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT QLT_CHANGELOG_TOP MATCHES "^quaverlinthorp \\(${QLT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with \"${QLT_CHANGELOG_TOP}\", "
                      "not an entry for ${QLT_VERSION}")
endif()

install(TARGETS QLT midimon qltstats RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command the desktop entry runs: QLT in the user's data folder.
install(PROGRAMS ${QLT_PACKAGING_DIR}/qlt DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB QLT_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/qlt*.hlp)
install(FILES ${QLT_HELP_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quaverlinthorp)

# Man pages and the changelog, compressed as Debian keeps them (-n: no time stamp, the same bytes
# every build).
set(QLT_COMPRESSED_DOCS)
function(qlt_compress source compressed)
  get_filename_component(dir ${compressed} DIRECTORY)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND gzip -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
  set(QLT_COMPRESSED_DOCS ${QLT_COMPRESSED_DOCS} ${compressed} PARENT_SCOPE)
endfunction()
foreach(page QLT.1 midimon.1 qlt.1 qltstats.1)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/${page}.gz)
  qlt_compress(${QLT_PACKAGING_DIR}/man/${page} ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(QLT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quaverlinthorp)
qlt_compress(${QLT_PACKAGING_DIR}/debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
              ${QLT_PACKAGING_DIR}/debian/copyright
        DESTINATION ${QLT_DOC_DIR})
add_custom_target(qlt_docs ALL DEPENDS ${QLT_COMPRESSED_DOCS})

install(FILES ${QLT_PACKAGING_DIR}/${QLT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QLT_PACKAGING_DIR}/${QLT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The metainfo's screenshot, as the homepage publishes it (made by packaging/make_screenshot.sh).
install(FILES ${QLT_PACKAGING_DIR}/screenshots/triad-identity.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quaverlinthorp/screenshots)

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
set(CPACK_PACKAGE_VERSION ${QLT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quaverlinthorp developers")
set(QLT_PACKAGE_CONTACT "Quaverlinthorp developers <developers@quaverlinthorp.invalid>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT ${QLT_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quaverlinthorp.invalid/)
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
