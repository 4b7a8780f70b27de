# Prepares ${MR_WORKDIR}: copies data/Einstellungen into it where files are
# missing (a user's settings and history survive a rebuild) and packs the
# demo archives into ${MR_WORKDIR}/Demo when bigpack exists. The tools
# started from another folder read the Einstellungen beside their program,
# prepared the same way.
add_custom_target(workdir ALL
  COMMAND ${CMAKE_COMMAND}
          -DSRC=${PROJECT_SOURCE_DIR}/data/Einstellungen
          -DDST=${MR_WORKDIR}/Einstellungen
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyMissing.cmake
  COMMAND ${CMAKE_COMMAND}
          -DSRC=${PROJECT_SOURCE_DIR}/data/Einstellungen
          -DDST=${CMAKE_BINARY_DIR}/Einstellungen
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyMissing.cmake
  COMMENT "Preparing the working directory ${MR_WORKDIR} and the Einstellungen beside the tools")

if(MR_WITH_TOOLS AND EXISTS ${PROJECT_SOURCE_DIR}/tools/bigpack.cpp)
  file(GLOB_RECURSE _demo CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/demo/*)
  set(_main ${MR_WORKDIR}/Demo/Morvane_Demo.big)
  set(_eng ${MR_WORKDIR}/Demo/_____english_ini.big)
  # A cross build's bigpack runs through the build's emulator: node for the
  # web build, wine for the Windows build.
  set(_run)
  if(CMAKE_CROSSCOMPILING)
    set(_run ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  add_custom_command(OUTPUT ${_main} ${_eng}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MR_WORKDIR}/Demo
    COMMAND ${_run} $<TARGET_FILE:bigpack> ${PROJECT_SOURCE_DIR}/data/demo/main ${_main}
    COMMAND ${_run} $<TARGET_FILE:bigpack> ${PROJECT_SOURCE_DIR}/data/demo/english ${_eng}
    DEPENDS bigpack ${_demo}
    COMMENT "Packing the demo archives")
  add_custom_target(demo_archives ALL DEPENDS ${_main} ${_eng})
endif()
