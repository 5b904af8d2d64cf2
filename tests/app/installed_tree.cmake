# The install, on the real build: `cmake --install` into a fresh prefix lays out the program,
# its files, menu entry, icons, metadata and manual; the menu entry and metadata validate; the
# tree, moved elsewhere, still plays with all its pictures; without its files the program stops
# with status 2 naming where it looked.
# Run with -DBUILD=<the build tree> -DDATA=<a scratch folder>.
file(REMOVE_RECURSE ${DATA})
set(prefix ${DATA}/first)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()

set(id org.puzzlegarden.PuzzleGarden)
set(expected bin/puzzle-garden share/puzzle-garden/services.json share/puzzle-garden/UI
  share/puzzle-garden/Sounds share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
  share/man/man6/puzzle-garden.6 share/icons/hicolor/scalable/apps/${id}.svg)
foreach(size 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "the install has no ${path}")
  endif()
endforeach()

# The validators' verdicts: errors (and, for AppStream, warnings) fail; the web is not asked.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
foreach(check "${DESKTOP_FILE_VALIDATE};${prefix}/share/applications/${id}.desktop"
    "${APPSTREAMCLI};validate;--no-net;${prefix}/share/metainfo/${id}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR out MATCHES "error:")
    message(FATAL_ERROR "${check} says:\n${out}")
  endif()
endforeach()

set(moved ${DATA}/moved/elsewhere)
file(MAKE_DIRECTORY ${DATA}/moved)
file(RENAME ${prefix} ${moved})
set(shot ${DATA}/moved.png)
execute_process(COMMAND ${moved}/bin/puzzle-garden --headless --frames 3 --data-dir ${DATA}/data
  --screenshot ${shot} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT EXISTS ${shot} OR out MATCHES "missing picture|no readable WAV")
  message(FATAL_ERROR "the moved install did not play with its files (${status}):\n${out}")
endif()

# A folder given with --resources that is not there is not quietly replaced by the installed one.
execute_process(COMMAND ${moved}/bin/puzzle-garden --headless --frames 1 --data-dir ${DATA}/data
  --resources ${DATA}/nowhere RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 2 OR NOT errors MATCHES "${DATA}/nowhere")
  message(FATAL_ERROR "--resources to no folder ended with ${status}, saying:\n${errors}")
endif()

file(REMOVE_RECURSE ${moved}/share/puzzle-garden)
execute_process(COMMAND ${moved}/bin/puzzle-garden --headless --frames 1 --data-dir ${DATA}/data
  RESULT_VARIABLE status ERROR_VARIABLE errors)
string(REGEX MATCHALL "\n" lines "${errors}")
list(LENGTH lines line_count)
if(NOT status EQUAL 2 OR NOT errors MATCHES "${moved}/share/puzzle-garden" OR
    NOT line_count EQUAL 1)
  message(FATAL_ERROR "without its files the program ended with ${status}, saying:\n${errors}")
endif()
file(REMOVE_RECURSE ${DATA})
