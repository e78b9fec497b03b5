# array_second_largest scans a fixed array. Its scan must find the second
# largest value of any array that a maintainer puts there, not only of its
# own: this builds the program with other arrays in place of its own and
# checks what each prints.
#   cmake -Dcompiler=... [-Dflags="..."] -Dsource=.../array_second_largest.cpp -Dwork=DIR
#         -P second_largest_arrays.cmake
# flags: further compiler flags, such as the sanitizers', separated by blanks.

set(own "{1, 2, 3, 4, 5, 6, 7, 8}")
# Each case: the array, then the value it must print.
set(cases
  "{5, 1, 9, 2, 3, 4, 6, 7}|7"
  "{8, 7, 6, 5, 4, 3, 2, 1}|7"
  "{1, 8, 2, 3, 4, 5, 6, 7}|7"
  "{9, 9, 1, 2, 3, 4, 5, 6}|6"
  "{9, 8, 9, 1, 1, 1, 1, 1}|8"
  "{3, 1, 1, 1, 1, 1, 1, 1}|1"
  "{4, 4, 4, 4, 4, 4, 4, 4}|4"
  "{-5, -3, -8, -1, -9, -2, -7, -4}|-2"
  "{1, 2147483647, -2147483647 - 1, 2147483646, 0, 0, 0, 0}|2147483646"
)

file(READ "${source}" text)
string(FIND "${text}" "${own}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${source} no longer holds the array ${own}")
endif()

separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY "${work}")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 array)
  list(GET parts 1 expected)
  string(REPLACE "${own}" "${array}" changed "${text}")
  file(WRITE "${work}/second_largest.cpp" "${changed}")
  execute_process(
    COMMAND "${compiler}" -std=c++17 -fwrapv ${flags} "${work}/second_largest.cpp" -o "${work}/second_largest"
    RESULT_VARIABLE built ERROR_VARIABLE errors)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "does not build with ${array}:\n${errors}")
  endif()
  execute_process(COMMAND "${work}/second_largest"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 10)
  set(wanted "The 2nd largest number of this array is: ${expected}")
  if(NOT status EQUAL 0 OR NOT output STREQUAL wanted OR NOT errors STREQUAL "")
    message(SEND_ERROR "${array}: printed \"${output}\" (status ${status}), not \"${wanted}\"\n${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the arrays give a wrong second largest value")
endif()
