# Installing and packaging. The program goes to games/ (/usr/games in the
# package, /usr/local/games by default), where Debian keeps games and which
# its PATH holds; the manuals, the copyright file and the changelog to
# share/doc/zolt, the man page, compressed as Debian keeps them, to
# share/man/man6, ZOLT.EXE to share/zolt. Documents are installed as far as
# doc/ holds them.
include(GNUInstallDirs)
set(ZOLT_INSTALL_GAMESDIR games CACHE STRING "Where cmake --install puts zolt, under the prefix")

if(TARGET zolt)
  install(TARGETS zolt RUNTIME DESTINATION ${ZOLT_INSTALL_GAMESDIR})
endif()
file(GLOB ZOLT_MANUALS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/ZOLT.ENG ${CMAKE_SOURCE_DIR}/doc/ZOLT.GER)
install(FILES ${ZOLT_MANUALS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# gzip -9n: the best compression and no time stamp, so that a build again
# gives the same bytes.
function(zolt_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9nc ${source} > ${target}
    DEPENDS ${source} VERBATIM)
endfunction()
file(GLOB ZOLT_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/*.6)
set(ZOLT_PACKED_DOCS)
foreach(page ${ZOLT_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  zolt_gzip(${page} ${CMAKE_BINARY_DIR}/packed/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packed/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  list(APPEND ZOLT_PACKED_DOCS ${CMAKE_BINARY_DIR}/packed/${name}.gz)
endforeach()
zolt_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packed/changelog.gz)
list(APPEND ZOLT_PACKED_DOCS ${CMAKE_BINARY_DIR}/packed/changelog.gz)
add_custom_target(zolt_packed_docs ALL DEPENDS ${ZOLT_PACKED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/packed/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(TARGET ZOLT_EXE)
  install(FILES ${CMAKE_BINARY_DIR}/ZOLT.EXE DESTINATION ${CMAKE_INSTALL_DATADIR}/zolt)
endif()

set(CPACK_PACKAGE_NAME zolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "full-screen text-mode front end for DOOM, DOOM 2, HERETIC and HEXEN")
set(CPACK_PACKAGE_DESCRIPTION
    "QUONDRIX (ZOLT) shows every option of the game and its network drivers on\n\
one 80x25 colour text screen, driven by the mouse or, in keyboard mode, by\n\
the keys, keeps them in ZOLT.CFG and starts the game or the network driver\n\
with its parameters in a response file. Without the DOS game it plays the\n\
IWAD with a Debian engine (chocolate-doom, crispy-doom, dsda-doom, woof and\n\
their kin); DOS games run in DOSBox.")
# An address of the reserved example domain: the package names no person.
set(CPACK_PACKAGE_CONTACT "ZOLT developers <zolt@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages, libtermkey1 among them, as the program links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The MODEM.CFG button may start sensible-editor, which sensible-utils ships.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sensible-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "chocolate-doom | crispy-doom | dsda-doom | woof-doom, freedoom, dosbox")
include(CPack)
