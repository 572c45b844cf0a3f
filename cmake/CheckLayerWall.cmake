# Compiles one include with a layer's include path and fails unless the outcome is the expected
# one: an allowed header is found and compiles, a forbidden one is not found at all.
#
# Run as a script: cmake -DCompiler=... -DFlags=a|b -DIncludes=x|y -DHeader=folder/File.h
#   -DVerdict=allowed|forbidden -DLayer=name -DProbe=file.cpp -DStamp=file -P CheckLayerWall.cmake
# Lists arrive joined with "|", since a ";" would split the argument on its way here.
string(REPLACE "|" ";" FlagList "${Flags}")
string(REPLACE "|" ";" IncludeList "${Includes}")
set(IncludeArgs)
foreach(Dir IN LISTS IncludeList)
  list(APPEND IncludeArgs "-I${Dir}")
endforeach()

file(WRITE ${Probe} "#include \"${Header}\"\n")
execute_process(
  COMMAND ${Compiler} ${FlagList} -std=c++17 -fsyntax-only ${IncludeArgs} ${Probe}
  RESULT_VARIABLE Result
  OUTPUT_VARIABLE Output
  ERROR_VARIABLE Output)

# Only a missing header counts as a wall: a probe that fails for another reason proves nothing.
string(REPLACE "." "\\." HeaderPattern "${Header}")
string(REGEX MATCH "${HeaderPattern}(: No such file|' file not found)" NotFound "${Output}")

if(Verdict STREQUAL "allowed")
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "layer ${Layer} should be able to include ${Header}:\n${Output}")
  endif()
elseif(Verdict STREQUAL "forbidden")
  if(Result EQUAL 0)
    message(FATAL_ERROR "layer ${Layer} must not see ${Header}, but its include path finds it")
  endif()
  if(NOT NotFound)
    message(FATAL_ERROR "layer ${Layer}: the probe of ${Header} failed, but not for want of "
                        "the header:\n${Output}")
  endif()
else()
  message(FATAL_ERROR "layer ${Layer}: unknown verdict '${Verdict}' for ${Header}")
endif()
file(TOUCH ${Stamp})
