# Makes QM from TS with LRELEASE, and fails when lrelease reports an entry
# that is unfinished or untranslated: a shipped translation is complete.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
message(STATUS "${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${TS}")
endif()
if(report MATCHES "[1-9][0-9]* unfinished" OR report MATCHES "untranslated")
  file(REMOVE ${QM})
  message(FATAL_ERROR "${TS} has unfinished entries")
endif()
if(NOT report MATCHES "Generated [1-9]")
  file(REMOVE ${QM})
  message(FATAL_ERROR "${TS} holds no translation")
endif()
