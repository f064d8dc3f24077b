# Builds the Debian package into OUT and fails unless its control data depends on the Qt 6
# libraries the program links and on the platform plugins it loads. CONFIG: the build's
# CPackConfig.cmake.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${CONFIG} -B ${OUT}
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
foreach(library libqt6core6 libqt6gui6 libqt6widgets6)
  if(NOT control MATCHES "${library} \\(>= 6")
    message(FATAL_ERROR "the package does not depend on ${library}:\n${control}")
  endif()
endforeach()
if(NOT control MATCHES "(^|[ ,])qt6-qpa-plugins([ ,\n]|$)")
  message(FATAL_ERROR "the package does not depend on qt6-qpa-plugins:\n${control}")
endif()
message(STATUS "${control}")
