# Builds Arduino sketches for an Arduino Uno (atmega328p at 16 MHz) with
# Debian's AVR toolchain against Debian's Arduino core, as the Arduino build
# does, and fails on any compiler or linker error. Run with cmake -P:
#
#   -DSTEP=core   -DOUT=<folder>
#       compiles the Arduino core once into <folder>/core.a and notes where
#       the core is in <folder>/core-paths.cmake;
#   -DSTEP=sketch -DCORE=<folder of the core step> -DOUT=<folder>
#                 -DEXPORT_PROJECT=<program> -DKIND=<export kind>
#                 -DFIXTURE=<folder>
#       exports <folder>/project.txt with "export-project FILE KIND" (in the
#       fixture folder, so that the project's include files are found), then
#       compiles the sketch and every .cpp file of the fixture folder, as the
#       other files of the sketch folder, and links them with the core.

cmake_minimum_required(VERSION 3.20)

set(mcu_flags -mmcu=atmega328p -DF_CPU=16000000L -DARDUINO=10807 -DARDUINO_AVR_UNO -DARDUINO_ARCH_AVR)
# Debian's core 1.8.7 does not compile with its avr-gcc 5.4 without this.
set(common_flags ${mcu_flags} -DDECIMAL_DIG=__DECIMAL_DIG__ -Os -g -ffunction-sections -fdata-sections)
set(c_flags -std=gnu11)
set(cxx_flags -std=gnu++11 -fno-exceptions -fno-threadsafe-statics)

function(run_tool what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${what} failed (${result}):\n${command}\n${out}")
  endif()
  if(out)
    message("${out}")
  endif()
endfunction()

function(require_tool name)
  find_program(tool_${name} ${name})
  if(NOT tool_${name})
    message(FATAL_ERROR "${name} is missing: install gcc-avr, avr-libc and arduino-core-avr")
  endif()
endfunction()

# The core's folder is the one that holds the platform.txt of the
# arduino-core-avr package.
function(find_arduino_core out_var)
  execute_process(COMMAND dpkg -L arduino-core-avr RESULT_VARIABLE result OUTPUT_VARIABLE files ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the package arduino-core-avr is not installed")
  endif()
  string(REGEX MATCH "[^\n]*/platform\\.txt" platform "${files}")
  if(NOT platform)
    message(FATAL_ERROR "arduino-core-avr lists no platform.txt")
  endif()
  get_filename_component(folder "${platform}" DIRECTORY)
  set(${out_var} "${folder}" PARENT_SCOPE)
endfunction()

function(build_core)
  foreach(tool avr-gcc avr-g++ avr-ar)
    require_tool(${tool})
  endforeach()
  find_arduino_core(platform)
  set(core "${platform}/cores/arduino")
  set(variant "${platform}/variants/standard")
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}/obj")
  set(includes "-I${core}" "-I${variant}")
  file(GLOB sources "${core}/*.c" "${core}/*.cpp" "${core}/*.S")
  set(objects)
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME)
    set(object "${OUT}/obj/${name}.o")
    if(name MATCHES "\\.c$")
      run_tool("compiling ${name}" avr-gcc -c ${common_flags} ${c_flags} ${includes} "${source}" -o "${object}")
    elseif(name MATCHES "\\.cpp$")
      # The core is built as its own platform builds it.
      run_tool("compiling ${name}" avr-g++ -c ${common_flags} ${cxx_flags} -fpermissive ${includes} "${source}"
               -o "${object}")
    else()
      run_tool("assembling ${name}" avr-gcc -c ${mcu_flags} -x assembler-with-cpp ${includes} "${source}"
               -o "${object}")
    endif()
    list(APPEND objects "${object}")
  endforeach()
  run_tool("archiving the core" avr-ar rcs "${OUT}/core.a" ${objects})
  file(WRITE "${OUT}/core-paths.cmake" "set(core_includes \"${includes}\")\n")
endfunction()

function(build_sketch)
  foreach(tool avr-gcc avr-g++)
    require_tool(${tool})
  endforeach()
  if(NOT EXISTS "${CORE}/core.a" OR NOT EXISTS "${CORE}/core-paths.cmake")
    message(FATAL_ERROR "the Arduino core was not built (${CORE})")
  endif()
  include("${CORE}/core-paths.cmake")
  get_filename_component(name "${FIXTURE}" NAME)
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}")
  set(sketch "${OUT}/${name}.ino")

  execute_process(COMMAND "${EXPORT_PROJECT}" project.txt ${KIND} WORKING_DIRECTORY "${FIXTURE}"
                  RESULT_VARIABLE result OUTPUT_FILE "${sketch}" ERROR_VARIABLE messages)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "export-project ${KIND} failed for ${name} (${result}):\n${messages}")
  endif()
  file(READ "${sketch}" text)
  if(text MATCHES "could not be read")
    message(FATAL_ERROR "an include file of ${name} was not found: the sketch does not hold its text")
  endif()

  set(objects "${OUT}/${name}.ino.o")
  run_tool("compiling the sketch ${sketch}" avr-g++ -c ${common_flags} ${cxx_flags} ${core_includes}
           -x c++ "${sketch}" -o "${OUT}/${name}.ino.o")
  file(GLOB others "${FIXTURE}/*.cpp")
  foreach(source IN LISTS others)
    get_filename_component(other "${source}" NAME)
    run_tool("compiling ${other}" avr-g++ -c ${common_flags} ${cxx_flags} ${core_includes} "${source}"
             -o "${OUT}/${other}.o")
    list(APPEND objects "${OUT}/${other}.o")
  endforeach()
  run_tool("linking ${name}" avr-gcc -mmcu=atmega328p -Os -Wl,--gc-sections -o "${OUT}/${name}.elf" ${objects}
           "${CORE}/core.a" -lm)
  message("${name}: ${KIND} sketch built into ${OUT}/${name}.elf")
endfunction()

if(STEP STREQUAL "core")
  build_core()
elseif(STEP STREQUAL "sketch")
  build_sketch()
else()
  message(FATAL_ERROR "avr_build.cmake: STEP must be core or sketch")
endif()
