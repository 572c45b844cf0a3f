# The walls between the layers, checked by every build of the library. Each row compiles one
# include with exactly the include path that a layer's own sources get, and the build fails
# unless what the layer may use is found and what it may not use is not. A change that widens a
# layer's include path (src/ on it again, one PUBLIC link too many) breaks the build here instead
# of going unnoticed until someone leans on the gap.
#
# Each row: layer, header, and whether that layer's sources may include it.
set(LayerWalls
  raster     raster/PenLine.h              allowed
  raster     geometry/Point.h              forbidden
  raster     platform/Canvas.h             forbidden
  raster     tamrivel/WinTypes.h           forbidden
  platform   platform/Forms.h              allowed
  platform   tamrivel/WinTypes.h           allowed
  platform   raster/PenLine.h              allowed
  platform   tamrivel/HostRecords.h        forbidden
  platform   geometry/Point.h              forbidden
  geometry   geometry/Point.h              allowed
  geometry   raster/PenLine.h              allowed
  geometry   platform/Canvas.h             forbidden
  geometry   objects/RoiInfo.h             forbidden
  geometry   tamrivel/HostRecords.h        forbidden
  objects    platform/Canvas.h             allowed
  objects    geometry/DispTrans.h          allowed
  objects    controller/RoiProc.h          forbidden
  objects    ui/RoiForm.h                  forbidden
  objects    boundary/RoiCoordExport.h     forbidden
  controller objects/RoiInfo.h             allowed
  controller boundary/RoiCoordExport.h     forbidden
  controller ui/RoiForm.h                  forbidden
  ui         controller/RoiProc.h          allowed
  ui         boundary/RoiCoordExport.h     forbidden
  boundary   controller/RoiProc.h          allowed
)

# The build's own flags, so that a probe compiles for the same 32-bit target as the layer does.
separate_arguments(ProbeFlags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
string(JOIN "|" ProbeFlagsJoined ${ProbeFlags})
set(WallScript ${CMAKE_SOURCE_DIR}/cmake/CheckLayerWall.cmake)
set(WallDir ${CMAKE_BINARY_DIR}/layer_walls)
file(MAKE_DIRECTORY ${WallDir})

set(WallStamps)
set(Index 0)
list(LENGTH LayerWalls Count)
while(Index LESS Count)
  list(SUBLIST LayerWalls ${Index} 3 Row)
  list(GET Row 0 Layer)
  list(GET Row 1 Header)
  list(GET Row 2 Verdict)
  math(EXPR Index "${Index} + 3")

  string(MAKE_C_IDENTIFIER "${Layer}_${Header}" CaseName)
  set(Stamp ${WallDir}/${CaseName}.stamp)
  add_custom_command(
    OUTPUT ${Stamp}
    COMMAND ${CMAKE_COMMAND}
            -DCompiler=${CMAKE_CXX_COMPILER}
            "-DFlags=${ProbeFlagsJoined}"
            "-DIncludes=$<JOIN:$<TARGET_PROPERTY:tamrivel_${Layer},INCLUDE_DIRECTORIES>,|>"
            -DLayer=${Layer} -DHeader=${Header} -DVerdict=${Verdict}
            -DProbe=${WallDir}/${CaseName}.cpp -DStamp=${Stamp}
            -P ${WallScript}
    DEPENDS ${WallScript} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Layer wall: ${Layer} ${Verdict} ${Header}"
    VERBATIM)
  list(APPEND WallStamps ${Stamp})
endwhile()

add_custom_target(tamrivel_layer_walls ALL DEPENDS ${WallStamps})
