/*
 * Plays the cutscenes frame by frame and checks what is heard, how long lines can be read, what a
 * skip does, and how boss zones and the credits lead into and out of their scenes. The fixture's
 * begin() starts a scene with a callback that counts endings, onStage() finds its clip by symbol,
 * and skip() sends a click that is acted on in the next step. Tests hold a Ref to the clip, so it
 * can still be read after it has left the stage.
 */
#include "support/LevelFixture.h"

#include "kit/animations/AnimationLoop.h"
#include "kit/effects/Particle.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/TextLanguage.h"
#include "kit/utils/Service.h"
#include "module/characters/enemies/Boss.h"
#include "module/game/BonusManager.h"
#include "module/game/CutsceneManager.h"
#include "module/screens/CreditSecret.h"
#include "module/system/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/host/Input.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace thornvale {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Scene {
    const char* symbol;
    // These are text ids, which the test resolves through TextLanguage before it looks for them on
    // screen.
    std::vector<const char*> lines;
    /// Some of its sounds, with the frame on which each is first heard.
    std::map<std::string, int> sounds;
};

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.symbol;
}

const Scene SCENES[] = {
    {"IntroBoss1",
     {"intro1_prowler1", "intro1_boss1", "intro1_prowler2", "intro1_boss2", "intro1_prowler3",
      "intro1_prowler4"},
     {{"AtkSword1", 385}, {"BattleStart", 405}}},
    {"OutroBoss1",
     {"outro1_boss1", "outro1_prowler1", "outro1_boss2", "outro1_boss3", "outro1_prowler2"},
     {}},
    {"IntroBoss2", {"intro2_prowler1"}, {{"BombFall", 115}, {"BombHit", 153}, {"BattleClash", 276}}},
    {"OutroBoss2", {"outro2_prowler2", "outro2_prowler3"}, {{"GoblinTalk2", 174}, {"AtkFoot", 290}}},
    {"IntroBoss3",
     {"intro3_prowler1", "intro3_boss1", "intro3_prowler2"},
     {{"Tsoing", 222}, {"Burning", 433}}},
    {"OutroBoss3", {"outro3_boss1"}, {{"MiniExplo", 242}, {"SwordEchoe", 355}, {"Tink", 451}}},
    {"Outro", {}, {{"MusicTutorial", 58}, {"CrowdCheer", 293}, {"Chains", 378}, {"ProjStick", 489}}},
};

/// Collects the animations under `node` that the game's pause holds still.
void findHalted(const Container& node, std::set<std::string>& halted)
{
    // The search goes down through every inner container, also through a loop that is one itself,
    // so nested loops are found. Class names go into a set, so a loop held for many frames is
    // listed once.
    for (const Ref<Node>& child : node.children()) {
        if (const auto* loop = child->as<AnimationLoop>(); loop && !loop->isPlaying())
            halted.insert(loop->className());
        if (const Container* inner = child->asContainer())
            findHalted(*inner, halted);
    }
}

class Cutscenes : public LevelFixture {
protected:
    /// Waits for the title's own sounds to die away.
    Cutscenes() { play.step(120); }

    /// The clip on the stage with that symbol, if any.
    static Ref<Clip> onStage(std::string_view symbol)
    {
        for (const Ref<Node>& child : Global::stage().children())
            if (child->className() == symbol)
                return ref(child->as<Clip>());
        return nullptr;
    }

    /// Plays a boss's scene over a paused run, and the ending over the menus.
    Ref<Clip> begin(std::string_view symbol)
    {
        // Only the first call in a test starts a run. Later calls play their scene over the same
        // one, as the skip test does for each frame.
        if (symbol != "Outro" && !game().running())
            startEmpty();
        CutsceneManager::create(symbol, [this] { ++endings; });
        return onStage(symbol);
    }

    /// Clicks where the skip button is, which works before it has faded in.
    static void skip(const Clip& scene)
    {
        Input::mouseMove({scene.x() + 770, scene.y() + 574});
        Input::mouseDown();
        Input::mouseUp();
    }

    // The arrival may take zero frames, since the scene can be up already, but the departure has
    // to take at least one.
    void sitThrough(std::string_view symbol)
    {
        ASSERT_GE(framesUntil([&] { return onStage(symbol) != nullptr; }), 0) << symbol;
        ASSERT_GT(framesUntil([&] { return !onStage(symbol); }), 0) << symbol;
    }

    int endings = 0;
};

class EachCutscene : public Cutscenes, public testing::WithParamInterface<Scene> {};

TEST_P(EachCutscene, SoundsItsCuesAndLeavesEachLineUpLongEnoughToRead)
{
    const Scene& scene = GetParam();
    const Ref<Clip> clip = begin(scene.symbol);
    const WarningLog warnings;
    std::map<std::string, int> firstHeard;
    std::map<std::string, int> framesInFull;
    std::set<std::string> halted;
    // The body samples once before the first step and then after each step until the ending is
    // counted. The limit of 1000 frames keeps a scene that never ends from hanging the test.
    for (int frame = 0; endings == 0 && frame < 1000; ++frame, play.step()) {
        // emplace leaves an existing entry alone, so the frame kept is the first one.
        for (const std::string& sound : Audio::playing())
            firstHeard.emplace(sound, clip->currentFrame());
        // Counts are kept per exact text, so a line that is only partly shown counts under another
        // key and not towards its full form.
        for (const std::string& text : play.texts())
            ++framesInFull[text];
        findHalted(*clip, halted);
    }

    EXPECT_EQ(endings, 1);
    // Name and frame must both match; sounds that the scene does not list are allowed.
    EXPECT_THAT(firstHeard, testing::IsSupersetOf(scene.sounds));
    EXPECT_FALSE(firstHeard.contains("Foot4"));
    for (const char* id : scene.lines) {
        const std::string line(TextLanguage::textOrId(id));
        // The line must stay for 24 frames plus one for each byte, so one of 40 bytes needs 64. A
        // line that was never shown reads as 0 here and fails.
        EXPECT_GE(framesInFull[line], 24 + std::ssize(line)) << line;
    }
    EXPECT_THAT(halted, IsEmpty());
    EXPECT_THAT(warnings.lines, IsEmpty());
}

TEST_P(EachCutscene, EndsOnceAndFallsSilentWhereverItIsSkipped)
{
    const char* symbol = GetParam().symbol;
    // This copy is never put on the stage; it only tells which frame has the "closing" label or,
    // without one, which frame is the last.
    const Ref<Clip> unplayed = create<Clip>(symbol);
    if (unplayed->hasLabel("closing"))
        unplayed->stopAt("closing");
    else
        unplayed->stopAt(unplayed->totalFrames());
    // From the last frame on which there is anything to skip back to the first, under the black cover.
    for (int frame = unplayed->currentFrame() - 1; frame >= 1; --frame) {
        SCOPED_TRACE(frame);
        endings = 0;
        const Ref<Clip> clip = begin(symbol);
        // The scene begins on frame 1, so frame - 1 steps bring it to the frame under test, and
        // none are taken for frame 1.
        play.step(frame - 1);
        skip(*clip);
        play.step();
        ASSERT_FALSE(onStage(symbol));
        // Two more steps give a second call of the ending callback time to show before the count
        // is compared with one.
        play.step(2);
        EXPECT_EQ(endings, 1);
        for (const char* loop :
             {"AmbienceForest", "Crowd", "ProjFly", "MusicTutorial", "BattleStart", "Burning"})
            EXPECT_THAT(Audio::playing(), Not(Contains(loop)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, EachCutscene, testing::ValuesIn(SCENES));

class ClosingCutscene : public Cutscenes, public testing::WithParamInterface<const char*> {};

TEST_P(ClosingCutscene, PutsItsSkipButtonAwayAsThePictureFades)
{
    const Ref<Clip> clip = begin(GetParam());
    const Ref<Node> button = ref(Service::findChild<ButtonMax>(*clip));
    ASSERT_TRUE(button);
    ASSERT_TRUE(play.stepUntil([&] { return clip->currentLabel() == "closing"; }, 1000));
    // The button is still opaque on the first frame of the label and fully faded twelve steps
    // later. From then on a click must neither count an ending nor stop the clip.
    EXPECT_EQ(button->alpha(), 1);
    play.step(12);
    EXPECT_EQ(button->alpha(), 0);
    skip(*clip);
    play.step();
    EXPECT_EQ(endings, 0) << "a click on the faded button still skipped";
    EXPECT_TRUE(clip->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, ClosingCutscene,
                         testing::Values("Outro", "OutroBoss1", "OutroBoss2", "OutroBoss3"));

TEST_F(Cutscenes, ASkipLeavesOutTheCuesThatItJumpsOver)
{
    const Ref<Clip> clip = begin("IntroBoss2");
    // BombFall is first heard on frame 115 and BombHit on frame 153, so this skip falls between
    // the two. Running quickly through the remaining frames instead of jumping over them would set
    // off BombHit.
    play.step(140);
    skip(*clip);
    play.step();
    EXPECT_THAT(Audio::playing(), Not(Contains("BombHit")));
    EXPECT_EQ(clip->y(), 0);
}

TEST_F(Cutscenes, TheWizardsSparksFlyThoughTheRunIsPaused)
{
    const Ref<Clip> clip = begin("OutroBoss3");
    const auto sparks = [&] {
        // as<Particle>() gives null for other kinds of node, so this counts the particles directly
        // under the clip.
        return std::ranges::count_if(clip->children(),
                                     [](const Ref<Node>& child) { return child->as<Particle>(); });
    };
    // The three counts are taken after 245, 375 and 440 steps in all, the first of them shortly
    // after the MiniExplo cue on frame 242.
    play.step(245);
    ASSERT_TRUE(game().gamePaused());
    EXPECT_EQ(sparks(), 14);
    play.step(130);
    EXPECT_EQ(sparks(), 80);
    play.step(65);
    EXPECT_EQ(sparks(), 0);
}

class BossZone : public Cutscenes, public testing::WithParamInterface<int> {};

TEST_P(BossZone, GoesFromApproachToResult)
{
    // Bosses 1, 2 and 3 are met in zones 4, 7 and 10.
    const int zone = 1 + 3 * GetParam();
    const std::string number = std::to_string(GetParam());
    play.learnSkillsOf(zone);
    play.start(Harness::Mode::zone, zone);
    // The way there is cleared of everything.
    const auto approaching = [] {
        // The clearing is a side effect of the condition: each time it is evaluated it empties the
        // chunks present, including those that have come in since. The pause lock then tells that
        // the approach is over.
        for (const Ref<Node>& chunk : game().sequences().children())
            chunk->as<Clip>()->removeChildren();
        return game().pauseLocked();
    };
    ASSERT_TRUE(play.stepUntil(approaching, 9000));
    sitThrough("IntroBoss" + number);

    ASSERT_TRUE(SequenceManager::inBossFight());
    EXPECT_FALSE(game().gamePaused());
    const Ref<Boss> boss = ref(&game().boss().childAt<Boss>(0));
    // Each round renews the invincibility before its 50 frames and then lands one hit, so the hero
    // outlives the fight. Thirty rounds bound the loop if the boss does not die.
    for (int blows = 0; !boss->dead() && blows < 30; ++blows) {
        BonusManager::invincible().start(10);
        play.step(50);
        boss->forceHit();
    }
    ASSERT_GE(framesUntilShown("victory"), 0);
    sitThrough("OutroBoss" + number);

    EXPECT_EQ(game().sequences().childAt(0).className(), "SeqLoot" + number);
    ASSERT_GE(framesUntilShown("gameResult"), 0);
    EXPECT_FALSE(hero().dead());
    ASSERT_GE(framesUntil([&] { return play.click("CONTINUE"); }), 0);
    play.step(30);
    // Zones 4 and 7 go on without a scene, while zone 10 leads into the ending, and the survival
    // notice has to wait until that is over.
    ASSERT_EQ(CutsceneManager::playing(), zone == 10);
    if (zone == 10) {
        EXPECT_FALSE(play.shows("survivalUnlocked"));
        sitThrough("Outro");
        EXPECT_TRUE(play.shows("survivalUnlocked"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, BossZone, testing::Values(1, 2, 3));

TEST_F(Cutscenes, TheCreditsShowEverySlideAndGiveWayToTheTitleMusic)
{
    const WarningLog warnings;
    const Ref<CreditSecret> credits = create<CreditSecret>("CreditSecret");
    Global::stage().addChild(credits).playFrom(1);
    Sounds::playCreditMusic();
    play.step(209);
    const Ref<Clip> names = ref(&credits->child<Clip>("t1"));
    EXPECT_FALSE(play.click("PLAY")) << "the credits let a click through";

    // A slide takes 60 + 88 + 2 = 150 steps: it is opaque after 60 and gone after 148. The steps
    // add up over the slides, so a slide that ran long or short would put the later checks out of
    // place.
    for (int slide = 1; slide <= names->totalFrames(); ++slide) {
        SCOPED_TRACE(slide);
        // The three parts are separate clips, so their frames are compared with the slide number
        // to show that they turn over together.
        const auto expectParts = [&](double alpha) {
            for (const char* name : {"char", "t1", "t2"}) {
                const Clip& part = credits->child<Clip>(name);
                EXPECT_EQ(part.currentFrame(), slide) << name;
                EXPECT_EQ(part.alpha(), alpha) << name;
                EXPECT_EQ(part.x(), 400) << name;
            }
        };
        play.step(60);
        expectParts(1);
        play.step(88);
        expectParts(0);
        play.step(2);
    }

    // The credits take themselves off the stage exactly 50 frames after the last slide's turn.
    EXPECT_EQ(framesUntil([&] { return !credits->parent(); }), 50);
    play.step(15);
    // ElementsAre allows no other sound, so the credit music must have gone within these 15 steps.
    EXPECT_THAT(Audio::playing(), ElementsAre("MusicTitle"));
    EXPECT_THAT(warnings.lines, IsEmpty());
}

} // namespace

} // namespace thornvale
