/*
 * Stores each model row as a list without field names, so position alone tells the fields apart.
 * The encoders, the decoders and the row shapes that the load checks must keep one order: a moved
 * entry makes existing saves fail that check or fill the wrong field.
 */
#include "module/system/save/Codec.h"

namespace thornvale {

Value Codec::encode(const Upgrades::Row& row)
{
    return Value::List{row.title, row.level, row.max, row.baseCost};
}

Value Codec::encode(const ShopItems::Row& row)
{
    return Value::List{row.title, row.bought, row.cost, row.category, row.detail};
}

Value Codec::encode(const SkinManager::Row& row)
{
    return Value::List{row.title, row.cost, row.bought, row.index};
}

void Codec::decode(const Value& value, Upgrades::Row& row)
{
    row = {value[0].asText(), value[1].asInt(), value[2].asInt(), value[3].asInt()};
}

void Codec::decode(const Value& value, ShopItems::Row& row)
{
    row = {value[0].asText(), value[1].asBool(), value[2].asInt(), value[3].asText(), value[4].asText()};
}

void Codec::decode(const Value& value, SkinManager::Row& row)
{
    // The cost comes before the bought flag here, the reverse of a shop item's row.
    row = {value[0].asText(), value[1].asInt(), value[2].asBool(), value[3].asInt()};
}

} // namespace thornvale
