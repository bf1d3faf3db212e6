# Configures the project with -DORVELA_UI=OFF in the folder BUILD (emptied first, removed when
# every step passed), builds only the command-line tool and its tests there, and runs the tool's
# tests (label "cli"). Fails when a step fails or when the configuration found any Qt package.
# SOURCE: the sources; GENERATOR, TYPE, CXX, LAUNCHER, SANITIZE: as the build that runs it.
foreach(Promenna SOURCE BUILD GENERATOR TYPE CXX)
  if(NOT DEFINED ${Promenna})
    message(FATAL_ERROR "${Promenna} not given")
  endif()
endforeach()
# Compilations of the build that runs this one count here too.
if(NOT DEFINED ENV{CCACHE_BASEDIR})
  get_filename_component(Zaklad "${SOURCE}/.." ABSOLUTE)
  set(ENV{CCACHE_BASEDIR} "${Zaklad}")
endif()
set(ENV{CCACHE_NOHASHDIR} 1)

function(Spust Popis)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Vysledek)
  if(NOT Vysledek EQUAL 0)
    message(FATAL_ERROR "${Popis} failed: ${Vysledek}")
  endif()
endfunction()

file(REMOVE_RECURSE "${BUILD}")
Spust("configuring without Qt" ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}"
  "-DCMAKE_BUILD_TYPE=${TYPE}" "-DCMAKE_CXX_COMPILER=${CXX}"
  "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}" -DORVELA_UI=OFF -DORVELA_BENCH=OFF
  "-DORVELA_SANITIZE=${SANITIZE}" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)

# No Qt package was looked up with success: no Qt6 entry of the cache names a folder.
file(STRINGS "${BUILD}/CMakeCache.txt" Qt REGEX "^Qt6[A-Za-z0-9_]*_DIR:[A-Z]+=")
foreach(Radek IN LISTS Qt)
  if(NOT Radek MATCHES "-NOTFOUND$")
    message(FATAL_ERROR "the build without Qt found a Qt package: ${Radek}")
  endif()
endforeach()

Spust("building the tool without Qt" ${CMAKE_COMMAND} --build "${BUILD}" -j 2 --target
  orvela-cli orvela_cli_tests orvela_animate_tests orvela_thumbnail_tests orvela_vector_tests)
Spust("the tool's tests without Qt" ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD}" -L "^cli$" -j 2
  --output-on-failure --no-tests=error)
file(REMOVE_RECURSE "${BUILD}")
