# The game's --size option, run on the real program: a headless frame of the size asked for
# (the screenshot's PNG header says 720 x 1280), and sizes that are no size stop the program
# with status 2 and a message naming the option.
# Run with -DGAME=<the game> -DDATA=<a scratch data folder>.
set(shot ${DATA}/size_option.png)
file(REMOVE ${shot})
execute_process(COMMAND ${GAME} --headless --frames 2 --data-dir ${DATA} --size 720x1280
  --screenshot ${shot} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--size 720x1280 ended with ${status}:\n${errors}")
endif()
# The PNG header: width and height are the big-endian words at bytes 16 and 20.
file(READ ${shot} header OFFSET 16 LIMIT 8 HEX)
if(NOT header STREQUAL "000002d000000500")
  message(FATAL_ERROR "the screenshot's size words are ${header}, not 720 x 1280")
endif()

foreach(bad "720" "720x" "x1280" "0x1280" "720x-5" "720x1280x3" "99999x99999" "wide")
  execute_process(COMMAND ${GAME} --headless --frames 1 --data-dir ${DATA} --size ${bad}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "--size ${bad} ended with ${status}, not 2:\n${errors}")
  endif()
  string(FIND "${errors}" "--size" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message for --size ${bad} does not name the option:\n${errors}")
  endif()
endforeach()
