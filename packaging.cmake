# Installing and packaging. The program goes to games/ (/usr/games in the
# package, /usr/local/games by default), where Debian keeps games and which
# its PATH holds; the manuals to share/doc/zolt, the man page to
# share/man/man6, ZOLT.EXE to share/zolt. Documents are installed as far as
# doc/ holds them.
include(GNUInstallDirs)
set(ZOLT_INSTALL_GAMESDIR games CACHE STRING "Where cmake --install puts zolt, under the prefix")

if(TARGET zolt)
  install(TARGETS zolt RUNTIME DESTINATION ${ZOLT_INSTALL_GAMESDIR})
endif()
file(GLOB ZOLT_MANUALS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/ZOLT.ENG ${CMAKE_SOURCE_DIR}/doc/ZOLT.GER)
install(FILES ${ZOLT_MANUALS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB ZOLT_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/*.6)
install(FILES ${ZOLT_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(TARGET ZOLT_EXE)
  install(FILES ${CMAKE_BINARY_DIR}/ZOLT.EXE DESTINATION ${CMAKE_INSTALL_DATADIR}/zolt)
endif()

set(CPACK_PACKAGE_NAME zolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "full-screen text-mode front end for DOOM, DOOM 2, HERETIC and HEXEN")
set(CPACK_PACKAGE_DESCRIPTION
    "QUONDRIX (ZOLT) shows every option of the game and its network drivers on one\n\
80x25 colour text screen, driven by the mouse or, in keyboard mode, by the keys,\n\
keeps them in ZOLT.CFG and starts the game or the network driver with its\n\
parameters in a response file. DOS games run in DOSBox.")
set(CPACK_PACKAGE_CONTACT "ZOLT developers")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages, libtermkey1 among them, as the program links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "chocolate-doom, freedoom, dosbox")
include(CPack)
