# The Debian package of the whole suite, made by `cpack -G DEB` in the build
# folder (tools/package.sh does it): whatever `cmake --install` puts in place,
# under /usr, stripped, with the libraries' packages found by dpkg-shlibdeps
# and the font packages the programs draw their faces from.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gravix)
set(CPACK_PACKAGE_VENDOR "Tazmer Sports")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tazmer Sports <gravix@tazmersports.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spring tensions and training plans for lever grip trainers")
# The summary above is the first line; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Five small desktop programs for people who train their grip on a lever-type
trainer with twelve spring positions: a calculator that turns a setting of
one to three springs into its tension and finds the setting for a wanted
tension, an adding machine for any ticked positions, a colour table of the
settings of up to four springs, a designer of eight-week training cycles
that prints them or saves them as PDF, and a launcher for the four.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tazmersports.example/gravix/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The faces the windows name resolve to these (common/widgets/font_substitutions.cpp):
# Tahoma from Wine, DejaVu (Condensed for Trebuchet MS), Liberation for
# Arial and Courier New, Comic Neue, P052 and Nimbus Mono PS, and Symbola for
# the colour table's symbols.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, fonts-comic-neue, fonts-urw-base35, fonts-symbola")
# Native on Wayland desktops; the About boxes' links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")

include(CPack)
