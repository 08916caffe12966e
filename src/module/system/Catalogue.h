#pragma once

#include "platform/core/FatalError.h"

#include <string>
#include <string_view>

/// What the tables of upgrades, shop items and skins have in common.
namespace thornvale::Catalogue {

/// The row of an id. Ids come from the screens' drawings, so an unknown one is a faulty asset.
template <class Table>
auto& row(Table& table, std::string_view id)
{
    const auto found = table.find(id);
    if (found == table.end())
        throw FatalError("Nothing is for sale under the id \"" + std::string(id) + "\".");
    return found->second;
}

std::string upperCase(std::string title);
/// Takes a price from the bank. The first purchase ever also retires the map's hint about the shop.
void pay(int price);

} // namespace thornvale::Catalogue
