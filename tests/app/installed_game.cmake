# Installs the built game under a fresh prefix and plays SCRIPT with it from a directory outside the build
# and source trees, with no data directory named: it must find its installed data on its own. Without that
# data it must refuse to start, naming where it looked.
#   cmake -DBUILD_DIR=... -DBINDIR=bin -DDATADIR=share -DSCRIPT=... -P installed_game.cmake
set(prefix ${BUILD_DIR}/installed-game-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

set(elsewhere ${prefix}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
set(game ${CMAKE_COMMAND} -E env --unset=MORRAVEL_DATA_DIR ${prefix}/${BINDIR}/morravel
    --headless --seed 1 --script ${SCRIPT})
execute_process(COMMAND ${game} WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT played EQUAL 0)
    message(FATAL_ERROR "the installed game failed (${played}):\n${out}${err}")
endif()

file(REMOVE_RECURSE ${prefix}/${DATADIR}/morravel)
execute_process(COMMAND ${game} WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(played EQUAL 0 OR NOT err MATCHES "morravel: cannot find the game's data directory: looked in .*/morravel")
    message(FATAL_ERROR "without its data the installed game said (${played}):\n${out}${err}")
endif()
file(REMOVE_RECURSE ${prefix})
