# A layer is the library built from src/NAME. Its include path holds a link to that folder and nothing
# else, so it can include only itself and the layers that it links.
function(add_layer name kind)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(${name} ${kind} ${sources})

  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})
endfunction()
