#pragma once

namespace thornvale {

// The classes that symbols can name, one table to a folder (its Classes.cpp).
void defineWorldClasses();     // elements/: also the blocks, ropes and chunks
void defineCharacterClasses(); // characters/: also the body, damage and spawn boxes
void defineInterfaceClasses(); // interfaces/
void defineScreenClasses();    // screens/

} // namespace thornvale
