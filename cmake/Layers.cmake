# A layer is a static library made of every source below its folder; its
# folder is the include root that the layers above it see.
function(glorp_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${dir})
endfunction()
