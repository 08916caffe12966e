# The target `music`: renders each score assets/music/SYMBOL.abc to
# ${THORNVALE_SOUND_DIR}/SYMBOL.ogg. See docs/music.md.

if(NOT THORNVALE_SOUND_DIR)
    message(FATAL_ERROR "Set THORNVALE_SOUND_DIR before including Music.cmake")
endif()

function(thornvale_add_music)
    # The script finds these on the path; looking now gives the clearer error.
    find_program(THORNVALE_ABC2MIDI abc2midi REQUIRED)
    find_program(THORNVALE_FLUIDSYNTH fluidsynth REQUIRED)
    find_program(THORNVALE_SOX sox REQUIRED)
    find_file(THORNVALE_SOUNDFONT MuseScore_General_Lite.sf3
        PATHS /usr/share/sounds/sf3
        DOC "The instrument bank (Debian: musescore-general-soundfont-small)"
        REQUIRED)

    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
    set(renderer "${root}/tools/sound/render-music.sh")
    file(GLOB scores CONFIGURE_DEPENDS "${root}/assets/music/*.abc")

    set(pieces "")
    foreach(score IN LISTS scores)
        cmake_path(GET score STEM symbol)
        set(piece "${THORNVALE_SOUND_DIR}/${symbol}.ogg")
        add_custom_command(
            OUTPUT "${piece}"
            COMMAND "${renderer}" "${score}" "${THORNVALE_SOUNDFONT}" "${piece}"
            DEPENDS "${score}" "${renderer}" "${THORNVALE_SOUNDFONT}"
            COMMENT "Rendering ${symbol}"
            VERBATIM)
        list(APPEND pieces "${piece}")
    endforeach()

    add_custom_target(music ALL DEPENDS ${pieces})
endfunction()

thornvale_add_music()
