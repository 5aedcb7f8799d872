# Writes the first-access password store unless one is already there.
if(NOT EXISTS "${STORE}")
  execute_process(COMMAND "${TOOL}" "${STORE}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot write ${STORE}")
  endif()
endif()
