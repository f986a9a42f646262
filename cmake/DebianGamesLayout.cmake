# Run by CPack on the staged package: Debian's policy puts a game's program in
# /usr/games, and lintian refuses a games package without one there. The
# ordinary install keeps bin/, where a ~/.local prefix finds it on the PATH;
# the data stays in /usr/share/mireholt, which is ../share/mireholt from
# either folder, where the game looks for it.
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/mireholt"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/mireholt")
if(NOT staged_programs)
  message(FATAL_ERROR "no staged usr/bin/mireholt under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${staged_programs})
  get_filename_component(bin_dir "${program}" DIRECTORY)
  get_filename_component(usr_dir "${bin_dir}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr_dir}/games")
  file(RENAME "${program}" "${usr_dir}/games/mireholt")
  file(GLOB left "${bin_dir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin_dir}")
  endif()
  set(entry "${usr_dir}/share/applications/mireholt.desktop")
  file(READ "${entry}" text)
  string(REPLACE "Exec=\"/usr/bin/mireholt\"" "Exec=\"/usr/games/mireholt\"" moved "${text}")
  if(moved STREQUAL text)
    message(FATAL_ERROR "${entry} does not start /usr/bin/mireholt")
  endif()
  file(WRITE "${entry}" "${moved}")
endforeach()
