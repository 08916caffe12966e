# `cmake --install build --prefix DIR` gives a tree that runs from wherever it is moved to.
set_target_properties(thornvale thornvale-shell PROPERTIES INSTALL_RPATH "$ORIGIN/../lib;$ORIGIN/Assets")
set_target_properties(module PROPERTIES INSTALL_RPATH "$ORIGIN/../../lib")
install(TARGETS thornvale thornvale-shell DESTINATION bin)
install(TARGETS module DESTINATION bin/Assets)
install(TARGETS platform DESTINATION lib)

install(DIRECTORY assets/art assets/clips assets/chunks assets/screens ${THORNVALE_DATA_DIR}/fonts
        DESTINATION share/thornvale)
# A build that borrows another build's sounds links to them; the tree gets the files, not the link.
file(REAL_PATH ${THORNVALE_SOUND_DIR} sound_files)
install(DIRECTORY ${sound_files}/ DESTINATION share/thornvale/sounds
        FILES_MATCHING PATTERN *.wav PATTERN *.ogg)
install(FILES assets/settings.json DESTINATION share/thornvale)

install(FILES packaging/thornvale.desktop DESTINATION share/applications)
install(FILES packaging/thornvale.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES README.md DESTINATION share/doc/thornvale)

# The fonts and the instruments travel with the game, so their licences do too.
foreach(package fonts-yanone-kaffeesatz fonts-dejavu-core fonts-lobster
                musescore-general-soundfont-small)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/thornvale/licences
          RENAME ${package}.txt OPTIONAL)
endforeach()
