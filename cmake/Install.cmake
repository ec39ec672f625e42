# Installation and the Debian package.
#
# The program works in its current folder, so it is not started directly: bin/trevamo is a launcher
# that prepares the user's own data folder, $XDG_DATA_HOME/trevamo, from the shipped files and starts
# the program there. The shipped files live under the application id rather than the program's name:
# with the prefix ~/.local, share/trevamo is the user's data folder.
include(GNUInstallDirs)

set(TREVAMO_APP_ID org.trevamo.Trevamo)
set(TREVAMO_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/trevamo)
set(TREVAMO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/${TREVAMO_APP_ID})
set(TREVAMO_ICON_SIZES 16 32 48 64 128 256)

# Every folder the rules below install into; none of them may lie in the installing user's data folder.
set(TREVAMO_INSTALL_DIRS ${CMAKE_INSTALL_BINDIR} ${TREVAMO_PROGRAM_DIR} ${TREVAMO_SHARE_DIR}
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DOCDIR})
foreach(size ${TREVAMO_ICON_SIZES})
    list(APPEND TREVAMO_INSTALL_DIRS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "set(TREVAMO_INSTALL_DIRS \"${TREVAMO_INSTALL_DIRS}\")")
install(SCRIPT cmake/CheckInstallDirs.cmake)

install(TARGETS trevamo RUNTIME DESTINATION ${TREVAMO_PROGRAM_DIR})

# The launcher finds the program and the shared files relative to itself, so the whole prefix can move.
set(bindir ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
file(RELATIVE_PATH TREVAMO_SHARE_FROM_BIN ${bindir} ${CMAKE_INSTALL_PREFIX}/${TREVAMO_SHARE_DIR})
file(RELATIVE_PATH TREVAMO_PROGRAM_FROM_BIN ${bindir} ${CMAKE_INSTALL_PREFIX}/${TREVAMO_PROGRAM_DIR}/trevamo)
configure_file(packaging/trevamo.in launcher/trevamo @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/trevamo DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB TREVAMO_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/media/*.png)
file(GLOB TREVAMO_LANGUAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/languages/*.txt)
install(FILES ${TREVAMO_PICTURES} DESTINATION ${TREVAMO_SHARE_DIR}/media)
install(FILES ${TREVAMO_LANGUAGE_FILES} DESTINATION ${TREVAMO_SHARE_DIR}/languages)
# The data a new user starts with: ini.ini and the files of saved/.
install(DIRECTORY data/fresh/ DESTINATION ${TREVAMO_SHARE_DIR}/fresh)
# What earlier versions put into data folders without keeping a record of it, by checksum.
install(FILES packaging/shipped-earlier.sha256 DESTINATION ${TREVAMO_SHARE_DIR})

install(FILES packaging/${TREVAMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TREVAMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TREVAMO_ICON_SIZES})
    install(FILES packaging/icons/${size}/${TREVAMO_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the changelog are installed compressed, without name or time in the gzip
# header, so that equal sources give equal packages.
function(trevamo_gzip source target)
    execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot compress ${source}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
configure_file(packaging/trevamo.1.in doc/trevamo.1 @ONLY)
trevamo_gzip(${CMAKE_CURRENT_BINARY_DIR}/doc/trevamo.1 ${CMAKE_CURRENT_BINARY_DIR}/doc/trevamo.1.gz)
trevamo_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/trevamo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevamo)
set(CPACK_PACKAGE_VENDOR "The Trevamo developers")
# The project has no mail address; the reserved domain says so where the format demands one.
set(CPACK_PACKAGE_CONTACT "The Trevamo developers <developers@trevamo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training diary with a cartoon coach")
# One line each, as the package's long description shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Trevamo keeps, for one person, a catalogue of exercises, a calendar of"
    "training weeks with a daily diary, a weekly training plan, notes and a"
    "small profile. The cartoon coach Zurir comments on the training at every"
    "start. All data lives in small text files in ~/.local/share/trevamo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its display plugins at run time, so the libraries alone do not pull them in: X11 and
# Wayland sessions each need theirs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
include(CPack)
