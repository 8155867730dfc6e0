# Every string literal of the game is a code page 932 byte string at run time.
# clang writes only UTF-8 literals; it builds the fuzz targets, which show no text.
function(velmora_cp932 target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP932>)
  endif()
endfunction()

# A static library of every source file under one folder (its subfolders included).
# An empty folder still gives a library, so later layers can link it from the start.
function(velmora_library name folder)
  cmake_parse_arguments(ARG "NATIVE_CHARSET" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(NOT ARG_NATIVE_CHARSET)
    velmora_cp932(${name})
  endif()
endfunction()
