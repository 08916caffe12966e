# Lays out build/share/thornvale as it is installed. The drawings are linked, not copied, so an edited
# file shows at the next start without a build.
set(THORNVALE_DATA_DIR ${CMAKE_BINARY_DIR}/share/thornvale)
set(THORNVALE_SOUND_DIR ${THORNVALE_DATA_DIR}/sounds)
set(THORNVALE_LINKED_ASSETS art clips chunks screens settings.json)

file(MAKE_DIRECTORY ${THORNVALE_DATA_DIR}/fonts)
foreach(entry ${THORNVALE_LINKED_ASSETS})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${entry} ${THORNVALE_DATA_DIR}/${entry} SYMBOLIC)
endforeach()

# Copies a font under the name that the game knows it by.
function(bundle_font name file)
  find_file(FONT_${file} ${file} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES
            opentype/yanone-kaffeesatz opentype/lobster truetype/dejavu)
  configure_file(${FONT_${file}} ${THORNVALE_DATA_DIR}/fonts/${name}.font COPYONLY)
endfunction()

bundle_font(Mouse YanoneKaffeesatz-Bold.otf)
bundle_font(Verdana DejaVuSans.ttf)
bundle_font(Jolly lobster.otf)
bundle_font(EstrangeloEdessa YanoneKaffeesatz-Bold.otf)

add_custom_target(assets)
if(THORNVALE_PREBUILT_SOUNDS)
  file(CREATE_LINK ${THORNVALE_PREBUILT_SOUNDS} ${THORNVALE_SOUND_DIR} SYMBOLIC)
else()
  file(MAKE_DIRECTORY ${THORNVALE_SOUND_DIR})
  include(cmake/Music.cmake)
  include(cmake/Effects.cmake)
  add_dependencies(assets music effects)
endif()
