# The Debian package (cpack, run by scripts/package.sh): what `cmake --install` puts under /usr,
# with the dependencies dpkg-shlibdeps finds from the executables' shared libraries.

set(LETTERFALL_PACKAGE_MAINTAINER "The Letterfall developers <letterfall@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")

set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/letterfall)
# The copyright file's Source field is optional: it is written only when there is a home page.
set(LETTERFALL_COPYRIGHT_SOURCE "")
if(LETTERFALL_HOMEPAGE_URL)
    set(LETTERFALL_COPYRIGHT_SOURCE "\nSource: ${LETTERFALL_HOMEPAGE_URL}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-copyright ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${package_doc})
# The package's changelog names the release; Debian keeps it compressed.
execute_process(COMMAND date -R -u -d "${LETTERFALL_RELEASE_DATE} 12:00" OUTPUT_VARIABLE LETTERFALL_RELEASE_DATE_RFC2822
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/changelog
    VERBATIM)
add_custom_target(letterfall_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${package_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME letterfall)
set(CPACK_PACKAGE_VENDOR "The Letterfall developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LETTERFALL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personalised bulk e-mail from your desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Letterfall sends personalised e-mail to groups of recipients: newsletters,
club mail, customer notices. One document holds the recipient groups (each
with its own sender), the recipients with their own fields, and the letters
(plain text, rich text with pictures, or HTML projects) with fields filled in
for every recipient. It sends through your SMTP server with delays and pauses,
remembers who got what, and continues an interrupted run. Recipients come
from CSV and tab-separated files, address scans of any files, vCard address
books and subscription requests and bounces in a POP3 mailbox.
.
letterfall-cli runs the same engine without windows, for scripts and servers.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(LETTERFALL_HOMEPAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LETTERFALL_HOMEPAGE_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Spell checking finds its dictionaries at run time; certificates are checked against the
# system's store; Qt's own texts (buttons such as Cancel and Help) come translated from Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary, ca-certificates, qt6-translations-l10n")

include(CPack)
