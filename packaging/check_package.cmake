# Builds the Debian package into OUT and fails unless its control data depends on the Qt 6
# libraries the program links and on the platform plugins it loads, X11's and Wayland's.
# CONFIG: the build's CPackConfig.cmake.
# Built under an ordinary user's umask (0002), where group-writable files and directories could
# slip in; the modes are checked below.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND sh -c "umask 0002 && exec \"$0\" \"$@\"" ${CMAKE_CPACK_COMMAND}
                        --config ${CONFIG} -B ${OUT}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result})")
endif()
file(GLOB packages ${OUT}/velnor_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one velnor_*.deb in ${OUT}, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Package Depends
                OUTPUT_VARIABLE control RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not read ${packages}")
endif()
# Debian 13 names the libraries for their 64-bit time: libqt6core6t64.
foreach(library libqt6core6 libqt6gui6 libqt6widgets6)
  if(NOT control MATCHES "${library}(t64)? \\(>= 6")
    message(FATAL_ERROR "the package does not depend on ${library}:\n${control}")
  endif()
endforeach()
foreach(plugins qt6-qpa-plugins qt6-wayland)
  if(NOT control MATCHES "(^|[ ,])${plugins}([ ,\n]|$)")
    message(FATAL_ERROR "the package does not depend on ${plugins}:\n${control}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents
                RESULT_VARIABLE result)
string(REGEX MATCHALL "[^\n]+" entries "${contents}")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) root/root ")
    message(FATAL_ERROR "not as Debian installs files (0755 directories and programs, 0644 "
                        "files, owned by root):\n${entry}")
  endif()
endforeach()
message(STATUS "${control}")
