/*
 * Gives the shops their shared title format and payment. Paying marks the shop as used and saves
 * that only the first time, then lowers the total.
 */
#include "module/system/Catalogue.h"

#include "module/game/GlimonsManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/SaveManager.h"

#include <cctype>

namespace thornvale {

std::string Catalogue::upperCase(std::string title)
{
    for (char& letter : title)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return title;
}

void Catalogue::pay(int price)
{
    if (!Menu::hasUsedShop()) {
        Menu::setHasUsedShop(true);
        SaveManager::saveSystemInfo();
    }
    GlimonsManager::setTotal(GlimonsManager::total() - price);
}

} // namespace thornvale
