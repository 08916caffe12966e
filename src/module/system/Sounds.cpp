/*
 * Owns the game's sounds and decides which to play, how loud and from what offset. The registry
 * creates the sounds on first use and keeps them; public effects are found by Effect value,
 * private and numbered ones by symbol. Tables map items, enemies, projectiles and moves to a
 * Source and a volume, and read plays the matching row. Zone music and parachute sounds are chosen
 * by the state of Challenge, SequenceManager or Prowler at the time of the call, so they must be
 * stopped before that state changes.
 */
#include "module/system/Sounds.h"

#include "kit/utils/Maths.h"
#include "module/characters/Prowler.h"
#include "module/game/Challenge.h"
#include "module/game/SequenceManager.h"

#include <algorithm>
#include <map>
#include <span>

namespace thornvale {

namespace {

// Built from the same list as EFFECT_SYMBOLS, so an effect's value is the index of its symbol.
enum class Effect {
#define EFFECT(name, symbol) name,
#include "module/system/SoundEffects.inc"
#undef EFFECT
};

constexpr const char* EFFECT_SYMBOLS[] = {
#define EFFECT(name, symbol) symbol,
#include "module/system/SoundEffects.inc"
#undef EFFECT
};

// clang-format off
/// The sounds without an accessor of their own, which go by their symbol.
constexpr const char* PRIVATE_SYMBOLS[] = {
    "MusicTitle", "MusicCredits", "MusicTutorial", "MusicRuins", "MusicTown", "MusicVillage",
    "MusicChallenge", "MusicChallenge2", "MusicBoss", "MusicVictory", "MusicChallengeEnd",
    "MusicGameOver1", "Music100Complete",
    "ParachuteOpen", "ParachuteFloat", "JetStart", "JetLoop", "DuckHit",
    "TakeGlimons1", "TakeGlimons2", "TakePurse", "TakeLamp", "TakeHelmet", "TakeSapphire", "TakeEmerald",
    "TakeRuby", "TakeCross", "TakeArmor", "TakeProjectile", "TakeFlower", "TakeFeather",
};
// clang-format on

std::string symbolOf(const Sounds::List& list, int index)
{
    // Lists count from 0 and symbols from 1, so index 0 gives the prefix followed by 1.
    return std::string(list.prefix) + std::to_string(index + 1);
}

// Holds the sounds for the whole program, so the references handed out stay valid.
struct Registry {
    Registry()
    {
        // The order must follow the enum, since sound(Effect) uses the value as an index.
        for (const char* symbol : EFFECT_SYMBOLS)
            effects.push_back(make<SoundMax>(symbol));
        for (const char* symbol : PRIVATE_SYMBOLS)
            others[symbol] = make<SoundMax>(symbol);
        for (const Sounds::List& list :
             {Sounds::ENEMY_HITS, Sounds::JUMPS, Sounds::FOOTS, Sounds::GLIMETTE_LAUGH, Sounds::badgesWon})
            for (int index = 0; index < list.count; ++index)
                others[symbolOf(list, index)] = make<SoundMax>(symbolOf(list, index));
    }

    std::vector<Ref<SoundMax>> effects;
    std::map<std::string, Ref<SoundMax>> others;
};

const Registry& registry()
{
    static const Registry instance;
    return instance;
}

SoundMax& sound(Effect effect)
{
    return *registry().effects[static_cast<std::size_t>(effect)];
}

SoundMax& sound(const std::string& symbol)
{
    // A symbol that is neither in PRIVATE_SYMBOLS nor in one of the numbered lists makes at()
    // throw.
    return *registry().others.at(symbol);
}

/// Names a public effect or a private sound in a table.
class Source {
public:
    constexpr Source(Effect effect) : _effect(effect) {}
    constexpr Source(const char* symbol) : _symbol(symbol) {}

    // Looked up at each call, because the tables are constants and the sounds exist only at run
    // time.
    SoundMax& get() const { return _symbol ? sound(_symbol) : sound(_effect); }

private:
    Effect _effect{};
    // Null means that _effect names the sound.
    const char* _symbol = nullptr;
};

struct Row {
    std::string_view key;
    Source source;
    double volume;
    int offsetMs = 0;
};

constexpr Row ITEM_ROWS[] = {
    {"Glimon1", "TakeGlimons1", 0.1},
    {"Glimon2", "TakeGlimons2", 0.1},
    {"Glimon3", "TakeGlimons2", 0.2},
    {"Purse", "TakePurse", 0.5},
    {"Lamp", "TakeLamp", 0.3},
    {"Cup", "TakeLamp", 0.25},
    {"Helmet", "TakeHelmet", 0.3},
    {"Crown", "TakeHelmet", 0.3},
    {"Pearl", Effect::takePearl, 0.7},
    {"Sapphire", "TakeSapphire", 0.6},
    {"Emerald", "TakeEmerald", 0.65},
    {"Ruby", "TakeRuby", 0.7},
    {"Cross", "TakeCross", 0.75},
    {"ArmorItem", "TakeArmor", 1},
    {"ProjectileItem", "TakeProjectile", 0.5},
    {"Flower", "TakeFlower", 0.45},
    {"Feather", "TakeFeather", 0.7},
};

constexpr Row ENEMY_ATTACK_ROWS[] = {
    {"Bandit", Effect::swoosh1, 0.2},        {"Berserker", Effect::swooshLarge, 0.5},
    {"Brute", Effect::axeHit, 0.4},          {"Captain", Effect::swooshLarge, 0.5},
    {"Cultist", Effect::magicCultist, 0.15}, {"Engineer", Effect::swoosh2, 0.2},
    {"Guard", Effect::swoosh2, 0.2},         {"GuardElite", Effect::swoosh2, 0.2},
    {"Mage", Effect::fireball, 0.15},        {"Marauder", Effect::swoosh2, 0.2},
    {"Soldier", Effect::swoosh1, 0.2},       {"SoldierElite", Effect::swoosh1, 0.2},
};

// The keys are skin labels as SkinManager::getLabel cuts them: "ProjApple" gives "apple".
constexpr Row PROJECTILE_HIT_ROWS[] = {
    {"default", Effect::hitDagger, 0.7},
    {"apple", Effect::atkDefault, 0.45, 25},
    {"shuriken", Effect::hitDagger, 0.7},
    {"axe", Effect::hitDagger, 1},
    {"javelin", Effect::hitDagger, 0.7},
    {"bomb", Effect::atkDefault, 0.45, 25},
    {"duck", "DuckHit", 0.18},
    {"bow", Effect::hitDagger, 0.7},
};

constexpr Row PROJECTILE_THROW_ROWS[] = {
    {"default", Effect::throwProjectile, 0.7},  {"apple", Effect::throwProjectile, 0.7},
    {"shuriken", Effect::throwProjectile, 0.7}, {"axe", Effect::throwHeavy, 0.6},
    {"javelin", Effect::throwHeavy, 0.6},       {"bomb", Effect::throwProjectile, 0.7},
    {"duck", Effect::throwProjectile, 0.7},     {"bow", Effect::bowShoot, 0.55},
};

constexpr Row ATTACK_ROWS[] = {
    {"a1", Effect::atkSword1, 0.4}, {"a2", Effect::atkFoot, 0.4},   {"a3", Effect::atkPunch, 0.4},
    {"a4", Effect::atkSword1, 0.4}, {"a5", Effect::atkSword2, 0.4}, {"a6", Effect::atkDrop, 0.28},
    {"a7", Effect::atkDrop, 0.28},  {"a8", Effect::atkFoot, 0.45},  {"a9", Effect::atkSword2, 0.55},
};

/// What a blow with the weapon sounds like when the weapon is no blade.
struct Variants {
    std::string_view key;
    Effect blunt;
    Effect magic;
    Effect shovel;
};

// Only these four moves change with the weapon. Each key also needs a row in ATTACK_ROWS, whose
// volume the blunt version borrows.
constexpr Variants WEAPON_VARIANTS[] = {
    {"a1", Effect::atkBlunt1, Effect::atkMagic1, Effect::atkShovel1},
    {"a4", Effect::atkBlunt2, Effect::atkMagic2, Effect::atkShovel2},
    {"a5", Effect::atkBlunt1, Effect::atkMagic1, Effect::atkShovel1},
    {"a9", Effect::atkBlunt2, Effect::atkMagic2, Effect::atkShovel2},
};

/// In the order of Sounds::Table.
constexpr std::span<const Row> TABLES[] = {ITEM_ROWS, ENEMY_ATTACK_ROWS, PROJECTILE_HIT_ROWS,
                                           PROJECTILE_THROW_ROWS, ATTACK_ROWS};

// Linear search by key, for Row and Variants alike; a null result means that the key has no entry.
template <class Entry>
const Entry* findRow(std::span<const Entry> rows, std::string_view key)
{
    const auto found = std::ranges::find(rows, key, &Entry::key);
    return found == rows.end() ? nullptr : &*found;
}

void stopAll(std::initializer_list<Source> sources)
{
    for (const Source& source : sources)
        source.get().stop();
}

} // namespace

#define EFFECT(name, symbol)                                                                                 \
    SoundMax& Sounds::name()                                                                                 \
    {                                                                                                        \
        return sound(Effect::name);                                                                          \
    }
#include "module/system/SoundEffects.inc"
#undef EFFECT

SoundMax& Sounds::List::operator[](int index) const
{
    // The index must lie from 0 to count - 1, as the registry made no others.
    return sound(symbolOf(*this, index));
}

SoundMax& Sounds::List::random() const
{
    return (*this)[Maths::randInt(count)];
}

SoundMax& Sounds::gameMusic()
{
    // A challenge takes precedence over the zone, whatever biom it is set in.
    if (Challenge::running()) {
        const std::string kind = Challenge::getType(false);
        return sound(kind == "hunter" || kind == "acrobat" ? "MusicChallenge2" : "MusicChallenge");
    }
    if (SequenceManager::zone() == 0)
        return sound("MusicTutorial");
    if (SequenceManager::biom() == SequenceManager::TOWN)
        return sound("MusicTown");
    // Ruins also serve any biom that is neither town nor village.
    return sound(SequenceManager::biom() == SequenceManager::VILL ? "MusicVillage" : "MusicRuins");
}

SoundMax& Sounds::bossMusic()
{
    return sound("MusicBoss");
}

SoundMax& Sounds::paraStart()
{
    return sound(Prowler::paraIsJet() ? "JetStart" : "ParachuteOpen");
}

SoundMax& Sounds::paraLoop()
{
    return sound(Prowler::paraIsJet() ? "JetLoop" : "ParachuteFloat");
}

void Sounds::playGameMusic()
{
    // The tracks of the title and of a run's end would otherwise play on beneath the new one.
    stopAll({"MusicTitle", "MusicGameOver1", "MusicChallengeEnd"});
    gameMusic().read(0.5, 0, SoundMax::FOREVER);
}

void Sounds::playTitleMusic()
{
    sound("MusicCredits").stop();
    SoundMax& music = sound("MusicTitle");
    // Coming back to the title while its music plays restarts neither the track nor its fade.
    if (music.isPlaying())
        return;
    music.read(0.9, 0, SoundMax::FOREVER);
    music.fade(1.5, 0.12, 0.9);
}

void Sounds::playCreditMusic()
{
    sound("MusicTitle").stop();
    sound("MusicCredits").read(0.75, 0, SoundMax::FOREVER, false);
}

void Sounds::fadeCreditsMusic()
{
    // Starts from 0.75, the volume set by playCreditMusic; change both together or the fade begins
    // with a jump.
    sound("MusicCredits").fade(2, 0.75, 0, true);
}

void Sounds::playBossMusic()
{
    battleStart().stop();
    bossMusic().read(0.89, 0, SoundMax::FOREVER);
}

void Sounds::playVictory()
{
    sound("MusicVictory").read(0.85);
}

void Sounds::playWinChallenge()
{
    sound("MusicChallengeEnd").read(0.4);
}

void Sounds::playLoseMusic()
{
    if (Challenge::running())
        sound("MusicChallengeEnd").read(0.6);
    else
        sound("MusicGameOver1").read(0.76);
}

void Sounds::playSuccess()
{
    stopMusics();
    sound("Music100Complete").read(0.8);
}

void Sounds::playEndMusic()
{
    SoundMax& music = sound("MusicTutorial");
    music.read(0.5, 0, SoundMax::FOREVER);
    music.fade(2, 0.05, 0.5);
}

void Sounds::fadeEndMusic()
{
    // Starts from the 0.5 at which playEndMusic settles.
    sound("MusicTutorial").fade(1.5, 0.5, 0, true);
}

void Sounds::playAmbienceForest()
{
    ambianceForest().read(0.08, 0, SoundMax::FOREVER, false);
    ambianceForest().fade(3, 0, 0.08);
}

void Sounds::stopMusics()
{
    stopAll({"MusicChallengeEnd", "MusicChallenge", "MusicChallenge2", "MusicTitle", "MusicTutorial",
             "MusicVictory", "MusicBoss"});
    // The town, village and ruins tracks are not in the list above; they are stopped only while
    // gameMusic still selects them.
    gameMusic().stop();
}

void Sounds::stopCutscenes()
{
    stopAll({Effect::ambianceForest, Effect::crowd, Effect::projFly, "MusicTutorial", Effect::loadMagic});
}

void Sounds::stopFxLoop()
{
    stopAll({Effect::burning, Effect::ropeHang});
    // Stops the loop of the parachute now worn, so this must come before a change between the jet
    // and another one.
    paraLoop().stop();
}

void Sounds::read(Table table, std::string_view key)
{
    // A key without a row plays nothing.
    if (const Row* row = findRow(TABLES[table], key))
        row->source.get().read(row->volume, row->offsetMs);
}

void Sounds::readProjectileHit()
{
    read(PROJECTILE_HIT, Prowler::projectile());
}

void Sounds::readProwlerAttack(std::string_view move)
{
    // Move a9 plays atkBlunt2 at 0.55 with a blunt weapon, atkMagic2 at 0.62 from offset 20 with a
    // magic one and atkShovel2 at 0.27 with the shovel. Move a2 has no variants and plays atkFoot
    // at 0.4 whatever the weapon. Blunt is tested first, so it wins over the other two.
    const Variants* variants = findRow<Variants>(WEAPON_VARIANTS, move);
    if (variants && Prowler::weaponIsBlunt())
        sound(variants->blunt).read(findRow(TABLES[ATTACKS], move)->volume);
    else if (variants && Prowler::weaponIsMagic())
        sound(variants->magic).read(0.62, 20);
    else if (variants && Prowler::weapon() == "shovel")
        sound(variants->shovel).read(0.27);
    else
        read(ATTACKS, move);
}

void Sounds::stopEnemyAttackSound(std::string_view enemy)
{
    // Finds the sound as read does, so it stops the one that the attack started. Enemies with the
    // same effect share one sound: stopping the Guard's swoosh2 also silences the Engineer's.
    if (const Row* row = findRow(TABLES[ENEMY_ATTACKS], enemy))
        row->source.get().stop();
}

} // namespace thornvale
