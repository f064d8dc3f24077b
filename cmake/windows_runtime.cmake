# The MinGW runtime's DLLs that velnor.exe and Qt's DLLs load (the C++ library, GCC's support
# library, POSIX threads), where the cross compiler keeps them; shipped beside the program.
set(VELNOR_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime's ${dll} is not where ${CMAKE_CXX_COMPILER} looks.")
  endif()
  list(APPEND VELNOR_RUNTIME_DLLS ${path})
endforeach()
