# What the program writes where it was told to, on the real program: a screenshot, a script's
# screenshot and a script's scene dump to a place that cannot be written each say why and end
# with a failing status (1 for --screenshot, 3 for a script's line), leaving no empty file.
# Under a zero file-size limit the game still starts and says it cannot save.
# Run with -DGAME=<the game> -DDATA=<a scratch data folder>.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(nowhere ${DATA}/no_such_folder)

function(expect_failure what status expected_status)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${what} ended with ${status}, not ${expected_status}:\n${ARGN}")
  endif()
endfunction()

execute_process(COMMAND ${GAME} --headless --frames 2 --data-dir ${DATA}/a
  --screenshot ${nowhere}/shot.png RESULT_VARIABLE status ERROR_VARIABLE errors)
expect_failure("--screenshot into a missing folder" "${status}" 1 "${errors}")
string(FIND "${errors}" "cannot save the screenshot ${nowhere}/shot.png" at)
if(at EQUAL -1 OR NOT errors MATCHES "No such file or directory")
  message(FATAL_ERROR "the message does not say which screenshot failed and why:\n${errors}")
endif()

foreach(command "screenshot ${nowhere}/shot.png" "dump-scene ${nowhere}/scene.json"
    "dump-scene /dev/full")
  file(WRITE ${DATA}/out.script "wait 0.1\n${command}\nwait 0.1\n")
  execute_process(COMMAND ${GAME} --headless --data-dir ${DATA}/b --script ${DATA}/out.script
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  expect_failure("the script line \"${command}\"" "${status}" 3 "${errors}")
  if(NOT errors MATCHES "out.script:2: .*cannot write")
    message(FATAL_ERROR "the message for \"${command}\" does not name the line and why:\n${errors}")
  endif()
endforeach()
if(EXISTS ${nowhere})
  message(FATAL_ERROR "a failed write left ${nowhere} behind")
endif()

find_program(PRLIMIT prlimit)
if(PRLIMIT)
  execute_process(COMMAND ${PRLIMIT} --fsize=0 ${GAME} --headless --frames 2 --data-dir ${DATA}/c
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  expect_failure("a run under a zero file-size limit" "${status}" 0 "${errors}")
  if(NOT errors MATCHES "cannot write .*settings.json.*File too large")
    message(FATAL_ERROR "under a zero file-size limit the game does not say it cannot save:\n${errors}")
  endif()
endif()
