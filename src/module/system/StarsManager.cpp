/*
 * Keeps the two star figures in one static wallet; the setters store what they are given, so a
 * caller that credits a star adds it up itself.
 */
#include "module/system/StarsManager.h"

namespace thornvale {

namespace {

struct Wallet {
    int total = 0;
    int spent = 0;
};

Wallet& wallet()
{
    static Wallet instance;
    return instance;
}

} // namespace

void StarsManager::init()
{
    wallet() = {};
}

int StarsManager::total()
{
    return wallet().total;
}

void StarsManager::setTotal(int total)
{
    wallet().total = total;
}

int StarsManager::spent()
{
    return wallet().spent;
}

void StarsManager::setSpent(int spent)
{
    wallet().spent = spent;
}

} // namespace thornvale
