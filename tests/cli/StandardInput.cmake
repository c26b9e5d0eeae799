# The built quendry-cli compares one text given as a file and given on standard input, and the two
# must print the same. The text has CR LF line ends and, between its first two paragraphs, a byte 26
# (Ctrl-Z): a program that read standard input in text mode, as Windows programs do unless told
# otherwise, would lose the CRs and stop reading at that byte.
# Arguments: PROGRAM, EMULATOR (what runs it, "|" between the words; empty for a native build),
# FIRST, SECOND (the texts), WORK (a folder to write in).
string(REPLACE "|" ";" emulator "${EMULATOR}")

file(READ ${SECOND} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 26 ctrl_z)
string(FIND "${text}" "\r\n\r\n" break)
if(break EQUAL -1)
  message(FATAL_ERROR "${SECOND} has no empty line to put the byte 26 after")
endif()
string(SUBSTRING "${text}" 0 ${break} head)
string(SUBSTRING "${text}" ${break} -1 tail)
file(MAKE_DIRECTORY ${WORK})
set(second ${WORK}/second.txt)
file(WRITE ${second} "${head}\r\n${ctrl_z}${tail}")

execute_process(COMMAND ${emulator} ${PROGRAM} compare --json ${FIRST} ${second}
  RESULT_VARIABLE file_status OUTPUT_VARIABLE from_file ERROR_VARIABLE file_errors)
if(NOT file_status EQUAL 0)
  message(FATAL_ERROR "quendry-cli compare FIRST SECOND failed (status ${file_status}):\n${file_errors}")
endif()
execute_process(COMMAND ${emulator} ${PROGRAM} compare --json ${FIRST} - INPUT_FILE ${second}
  RESULT_VARIABLE input_status OUTPUT_VARIABLE from_input ERROR_VARIABLE input_errors)
if(NOT input_status EQUAL 0 OR NOT from_input STREQUAL from_file)
  message(FATAL_ERROR "quendry-cli compare FIRST - < SECOND (status ${input_status}) printed\n"
    "${from_input}${input_errors}\nbut compare FIRST SECOND printed\n${from_file}")
endif()
