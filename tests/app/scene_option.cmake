# The game's --scene option, run on the real program: a known scene opens (headless, one frame),
# an unknown one, or an empty name, stops the program with status 2 and a message that lists
# every scene.
# Run with -DGAME=<the game> -DDATA=<a scratch data folder>.
execute_process(COMMAND ${GAME} --headless --frames 1 --data-dir ${DATA} --scene ActivityMenuScene
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--scene ActivityMenuScene ended with ${status}:\n${errors}")
endif()

foreach(name "TestScene" "")
  execute_process(COMMAND ${GAME} --headless --frames 1 --data-dir ${DATA} --scene "${name}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "--scene \"${name}\" ended with ${status}, not 2:\n${errors}")
  endif()
  foreach(expected "no scene \"${name}\"" FirstPageScene ActivityMenuScene PlayScene)
    string(FIND "${errors}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the message for \"${name}\" does not say ${expected}:\n${errors}")
    endif()
  endforeach()
endforeach()
