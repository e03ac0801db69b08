# seaside_asset_pack(TARGET GENERATOR program ARGS generator-args... INPUTS files...)
# The target that brings the asset pack up to date. The generator names every file of the pack
# in a depfile, so the build runs it when it, an input or a file of the pack changed, or when a
# file of the pack is missing (deleted by hand), and starts nothing when the pack is whole: the
# game's launch through ./seaside play waits on that check.
function(seaside_asset_pack target)
  cmake_parse_arguments(PARSE_ARGV 1 PACK "" "GENERATOR" "ARGS;INPUTS")
  set(done ${CMAKE_CURRENT_BINARY_DIR}/${target}.done)
  add_custom_command(OUTPUT ${done}
    COMMAND ${PACK_GENERATOR} ${PACK_ARGS} --done ${done} --depfile ${done}.d
    DEPENDS ${PACK_GENERATOR} ${PACK_INPUTS}
    DEPFILE ${done}.d
    COMMENT "Asset pack"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${done})
endfunction()
