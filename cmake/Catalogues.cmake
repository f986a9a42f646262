# The game's words in other languages, with GNU gettext's tools: xgettext
# gathers every marked string of the sources, the desktop entry and the
# software centres' description into a template; msgfmt compiles each
# language's catalogue into the game folder (locale/<ll>/LC_MESSAGES/), where
# the game finds it beside its data, and translates the desktop files.
#   cmake --build build --target mireholt_update_po
# brings po/mireholt.pot and every po/<ll>.po up to date with the sources.
find_program(MIREHOLT_XGETTEXT xgettext REQUIRED)
find_program(MIREHOLT_MSGMERGE msgmerge REQUIRED)
find_program(MIREHOLT_MSGFMT msgfmt REQUIRED)
find_program(MIREHOLT_MSGEN msgen REQUIRED)
find_program(MIREHOLT_MSGFILTER msgfilter REQUIRED)
find_program(MIREHOLT_AWK awk REQUIRED)

set(MIREHOLT_PO_DIR ${CMAKE_SOURCE_DIR}/po)
file(STRINGS ${MIREHOLT_PO_DIR}/LINGUAS MIREHOLT_LANGUAGES REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MIREHOLT_PO_DIR}/LINGUAS)
set(MIREHOLT_LOCALE_DIR ${MIREHOLT_GAME_DIR}/locale)

file(GLOB_RECURSE MIREHOLT_TRANSLATED_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(SORT MIREHOLT_TRANSLATED_SOURCES)
set(MIREHOLT_DESKTOP_TEMPLATE desktop/mireholt.desktop.in)
set(MIREHOLT_METAINFO_TEMPLATE desktop/io.github.mireholt.metainfo.xml.in)

# The template as the sources make it now, in the build: the catalogues'
# completeness is checked against this one.
set(MIREHOLT_POT ${CMAKE_BINARY_DIR}/po/mireholt.pot)
# Every run of xgettext writes the header again, each with the package's name.
set(MIREHOLT_POT_HEADER --package-name=mireholt --package-version=${PROJECT_VERSION}
  --msgid-bugs-address=maintainers@mireholt)
add_custom_command(OUTPUT ${MIREHOLT_POT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
  COMMAND ${MIREHOLT_XGETTEXT} ${MIREHOLT_POT_HEADER} --from-code=UTF-8 --language=C++ --keyword=tr
    --keyword=trn:1,2 --keyword=trc:1c,2 --keyword=N_ --keyword=NC_:1c,2 --add-comments=TRANSLATORS:
    --sort-by-file -o ${MIREHOLT_POT} ${MIREHOLT_TRANSLATED_SOURCES}
  COMMAND ${MIREHOLT_XGETTEXT} ${MIREHOLT_POT_HEADER} --join-existing --language=Desktop -o ${MIREHOLT_POT}
    ${MIREHOLT_DESKTOP_TEMPLATE}
  COMMAND ${MIREHOLT_XGETTEXT} ${MIREHOLT_POT_HEADER} --join-existing --its=/usr/share/gettext/its/metainfo.its
    -o ${MIREHOLT_POT} ${MIREHOLT_METAINFO_TEMPLATE}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS ${MIREHOLT_TRANSLATED_SOURCES} ${MIREHOLT_DESKTOP_TEMPLATE} ${MIREHOLT_METAINFO_TEMPLATE}
  COMMENT "Gathering the game's strings into po/mireholt.pot"
  VERBATIM)

set(MIREHOLT_CATALOGUES)
foreach(language ${MIREHOLT_LANGUAGES})
  set(compiled ${MIREHOLT_LOCALE_DIR}/${language}/LC_MESSAGES/mireholt.mo)
  add_custom_command(OUTPUT ${compiled}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MIREHOLT_LOCALE_DIR}/${language}/LC_MESSAGES
    COMMAND ${MIREHOLT_MSGFMT} --check -o ${compiled} ${MIREHOLT_PO_DIR}/${language}.po
    DEPENDS ${MIREHOLT_PO_DIR}/${language}.po
    VERBATIM)
  list(APPEND MIREHOLT_CATALOGUES ${compiled})
  install(FILES ${compiled} DESTINATION share/locale/${language}/LC_MESSAGES)
endforeach()

# The tests' language "qps": every string of the template rewritten, so a
# string left out of the catalogue shows as plain English. Never installed.
set(MIREHOLT_PSEUDO_PO ${CMAKE_BINARY_DIR}/po/qps.po)
set(MIREHOLT_PSEUDO_MO ${MIREHOLT_LOCALE_DIR}/qps/LC_MESSAGES/mireholt.mo)
add_custom_command(OUTPUT ${MIREHOLT_PSEUDO_MO}
  COMMAND ${MIREHOLT_MSGEN} -o ${MIREHOLT_PSEUDO_PO}.english ${MIREHOLT_POT}
  COMMAND ${MIREHOLT_MSGFILTER} --keep-header -i ${MIREHOLT_PSEUDO_PO}.english -o ${MIREHOLT_PSEUDO_PO}
    ${MIREHOLT_AWK} -f ${CMAKE_SOURCE_DIR}/tools/pseudo-translate.awk
  COMMAND sed -i -e "s/charset=CHARSET/charset=UTF-8/"
    -e "s/nplurals=INTEGER; plural=EXPRESSION;/nplurals=2; plural=(n != 1);/" -e "s/^\"Language: \\\\n/\"Language: qps\\\\n/"
    ${MIREHOLT_PSEUDO_PO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MIREHOLT_LOCALE_DIR}/qps/LC_MESSAGES
  COMMAND ${MIREHOLT_MSGFMT} --check-format -o ${MIREHOLT_PSEUDO_MO} ${MIREHOLT_PSEUDO_PO}
  DEPENDS ${MIREHOLT_POT} ${CMAKE_SOURCE_DIR}/tools/pseudo-translate.awk
  COMMENT "Writing the test language's catalogue"
  VERBATIM)
add_custom_target(mireholt_catalogues ALL DEPENDS ${MIREHOLT_CATALOGUES} ${MIREHOLT_PSEUDO_MO})
add_dependencies(mireholt mireholt_catalogues)

# The desktop entry and the metainfo with every language's words in them.
set(MIREHOLT_TRANSLATED_DESKTOP ${CMAKE_BINARY_DIR}/desktop/translated/mireholt.desktop.in)
set(MIREHOLT_TRANSLATED_METAINFO ${CMAKE_BINARY_DIR}/desktop/translated/io.github.mireholt.metainfo.xml)
set(MIREHOLT_PO_FILES ${MIREHOLT_LANGUAGES})
list(TRANSFORM MIREHOLT_PO_FILES PREPEND ${MIREHOLT_PO_DIR}/)
list(TRANSFORM MIREHOLT_PO_FILES APPEND .po)
add_custom_command(OUTPUT ${MIREHOLT_TRANSLATED_DESKTOP} ${MIREHOLT_TRANSLATED_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/translated
  COMMAND ${MIREHOLT_MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/${MIREHOLT_DESKTOP_TEMPLATE}
    -d ${MIREHOLT_PO_DIR} -o ${MIREHOLT_TRANSLATED_DESKTOP}
  COMMAND ${MIREHOLT_MSGFMT} --xml --template=${CMAKE_BINARY_DIR}/desktop/io.github.mireholt.metainfo.xml
    -d ${MIREHOLT_PO_DIR} -o ${MIREHOLT_TRANSLATED_METAINFO}
  DEPENDS ${MIREHOLT_PO_FILES} ${MIREHOLT_PO_DIR}/LINGUAS ${CMAKE_SOURCE_DIR}/${MIREHOLT_DESKTOP_TEMPLATE}
    ${CMAKE_BINARY_DIR}/desktop/io.github.mireholt.metainfo.xml
  COMMENT "Translating the desktop entry and the metainfo"
  VERBATIM)
add_custom_target(mireholt_desktop_translations ALL
  DEPENDS ${MIREHOLT_TRANSLATED_DESKTOP} ${MIREHOLT_TRANSLATED_METAINFO})

# Run by hand when strings change: the template beside the catalogues, and
# each catalogue merged with it (new strings untranslated, changed ones fuzzy:
# the catalogue test then names them until a translator has been through).
set(MIREHOLT_MERGES)
foreach(language ${MIREHOLT_LANGUAGES})
  list(APPEND MIREHOLT_MERGES COMMAND ${MIREHOLT_MSGMERGE} --quiet --update --backup=none
    ${MIREHOLT_PO_DIR}/${language}.po ${MIREHOLT_PO_DIR}/mireholt.pot)
endforeach()
add_custom_target(mireholt_update_po
  COMMAND ${CMAKE_COMMAND} -E copy ${MIREHOLT_POT} ${MIREHOLT_PO_DIR}/mireholt.pot
  ${MIREHOLT_MERGES}
  DEPENDS ${MIREHOLT_POT}
  COMMENT "Bringing po/ up to date with the sources"
  VERBATIM)
