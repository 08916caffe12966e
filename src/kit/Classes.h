#pragma once

namespace thornvale {

/// Tells the library about the kit's classes that symbols can name.
void defineKitClasses();

} // namespace thornvale
