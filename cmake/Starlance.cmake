# Links the engine/game object libraries into a program. Object libraries only bring
# their objects to programs that name them directly, so every program lists them all.
function(starlance_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
