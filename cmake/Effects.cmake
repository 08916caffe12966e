# Renders each recipe of assets/effects to THORNVALE_SOUND_DIR/SYMBOL.wav; see docs/effects.md.

block()
    foreach(tool IN ITEMS sox awk abc2midi fluidsynth)
        find_program(THORNVALE_EFFECTS_${tool} ${tool} REQUIRED)
        mark_as_advanced(THORNVALE_EFFECTS_${tool})
    endforeach()
    find_file(THORNVALE_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
    set(renderer "${root}/tools/sound/render-effect.sh")
    set(synthesiser "${root}/tools/sound/effect-layer.awk")
    file(GLOB recipes CONFIGURE_DEPENDS "${root}/assets/effects/*.fx")

    set(sounds "")
    foreach(recipe IN LISTS recipes)
        cmake_path(GET recipe STEM symbol)
        set(sound "${THORNVALE_SOUND_DIR}/${symbol}.wav")
        add_custom_command(
            OUTPUT "${sound}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${THORNVALE_SOUND_DIR}"
            COMMAND "${renderer}" "${recipe}" "${sound}" "${THORNVALE_SOUNDFONT}"
            DEPENDS "${recipe}" "${renderer}" "${synthesiser}"
            COMMENT "Rendering effect ${symbol}"
            VERBATIM)
        list(APPEND sounds "${sound}")
    endforeach()

    add_custom_target(effects ALL DEPENDS ${sounds})
endblock()
