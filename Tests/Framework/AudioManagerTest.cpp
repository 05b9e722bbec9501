/*
 * Drives the audio manager over simulated frames and checks which of its two sources plays, with
 * which clip and when. Voice-overs and repeating reminders share audioSource while effects go to
 * sfxAudioSource, and much of what is tested follows from that sharing. Timing is read from the
 * start counter of the voice source, which StartsWithin samples once a frame. The last test covers
 * the separate SFXManager, which plays through the source on its own object.
 */
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Feedback/SFXManager.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

struct Module : TestWorld {
    Ref<AudioManager> manager;
    Asset<const AudioClip> voice = ToneClip(440, 2s);
    Asset<const AudioClip> reminder = ToneClip(660, 1s);

    // The base is built before the manager member, so the scene exists when At looks the component
    // up. The tests then begin with one frame already behind them.
    Module() : TestWorld{"- {id: Module, AudioManager: {}}"}, manager{At<AudioManager>("Module")} {
        Run(kFrame);
    }

    /// The times, from now, at which the voice source started over.
    std::vector<double> StartsWithin(Seconds duration) {
        std::vector<double> starts;
        const Seconds from = Now();
        unsigned count = manager->audioSource->StartCount();
        // The condition returns false throughout, so RunUntil spends the full duration and the
        // lambda serves as a probe in each frame. The exchange stores the new count and hands back
        // the old one; two starts within one frame would be noted once.
        RunUntil(
            [&] {
                if (std::exchange(count, manager->audioSource->StartCount()) != count)
                    starts.push_back(std::round((Now() - from).count() * 100) / 100);
                return false;
            },
            duration);
        return starts;
    }
};

TEST(AudioManager, MakesAVoiceSourceAndAnEffectsSourceBeforeItsFirstFrame) {
    Module world;
    EXPECT_EQ(world.At("Module")->GetAllInChildren<AudioSource>().size(), 2u);
    world.manager->PlayAudio(world.voice);
    world.manager->PlaySFXAudio(world.reminder);
    EXPECT_EQ(world.manager->audioSource->clip, world.voice);
    EXPECT_EQ(world.manager->sfxAudioSource->clip, world.reminder);
    EXPECT_TRUE(world.manager->audioSource->IsPlaying());
    EXPECT_TRUE(world.manager->sfxAudioSource->IsPlaying());
    EXPECT_THAT(world.log, Contains("SfxPlay"));
}

TEST(AudioManager, StopsEveryReminderScheduleWithOneStop) {
    Module world;
    world.manager->PlayRepeatingReminder(world.reminder, 1, 3);
    world.manager->PlayRepeatingReminder(world.reminder, 2, 3);
    // The schedules are 1, 4, 7 and 2, 5, 8 s; the window of 6 s takes in the first two of each.
    EXPECT_THAT(world.StartsWithin(6s), ElementsAre(1, 2, 4, 5));
    world.manager->StopRepeatingReminder();
    EXPECT_FALSE(world.manager->reminderPlaying);
    EXPECT_FALSE(world.manager->audioSource->IsPlaying());
    EXPECT_THAT(world.StartsWithin(10s), IsEmpty());
    EXPECT_THAT(world.log, Contains("Stop Reminder"));
}

TEST(AudioManager, RepeatsWhateverTheVoiceSourceHoldsAndStartsAReminderAtOnceWithoutDelay) {
    Module world;
    world.manager->PlayRepeatingReminder(world.reminder, 0, 8);
    EXPECT_THAT(world.StartsWithin(TestWorld::kFrame), ElementsAre(0.02));
    world.Run(1s);
    world.manager->PlayAudio(world.voice);
    world.Run(8s);
    EXPECT_EQ(world.manager->audioSource->clip, world.voice);
    // Since the reminder was scheduled 0.02 + 1 + 8 = 9.02 s have passed, and the restart at 8 s
    // leaves 1.02. Without it the 2 s voice clip, begun at 1.02 s, would have run out at 3.02 s.
    EXPECT_NEAR(world.manager->audioSource->Time().count(), 1.02, 1e-6);  // started again at 8 s

    // Stopping the reminder silences the voice-over that it had taken over.
    world.manager->StopRepeatingReminder();
    EXPECT_FALSE(world.manager->audioSource->IsPlaying());
}

TEST(AudioManager, StopsTheVoiceOnlyAfterPlayAudioWhateverClipItIsGiven) {
    Module world;
    world.manager->PlayRepeatingReminder(world.reminder, 0, 8);
    world.Run(100ms);
    world.manager->StopAudio(world.voice);
    EXPECT_TRUE(world.manager->audioSource->IsPlaying());  // a reminder is not a voice-over

    world.manager->PlayAudio(world.voice);
    // A clip other than the one playing still stops the voice; null, tried further down, does not.
    world.manager->StopAudio(world.reminder);
    EXPECT_FALSE(world.manager->audioSource->IsPlaying());
    EXPECT_FALSE(world.manager->audioPlaying);

    world.manager->PlayAudio(world.voice);
    world.manager->StopAudio(nullptr);
    EXPECT_TRUE(world.manager->audioSource->IsPlaying());
    EXPECT_THAT(world.log, Contains("Sound: Module not found"));
}

TEST(AudioManager, ChangesNoFlagForAMissingClipOrAReminderWithoutAPause) {
    Module world;
    world.manager->PlayAudio(nullptr);
    world.manager->PlayRepeatingReminder(nullptr, 0, 8);
    world.manager->PlaySFXAudio(nullptr);
    world.manager->PlayRepeatingReminder(world.reminder, 0, 0);
    EXPECT_FALSE(world.manager->audioPlaying);
    EXPECT_FALSE(world.manager->reminderPlaying);
    EXPECT_THAT(world.StartsWithin(1s), IsEmpty());
    // Three calls pass null; the fourth has a clip but a pause of zero, and adds no message.
    EXPECT_EQ(std::ranges::count(world.log, "Sound not found"), 3);
}

TEST(AudioManager, StopsTheReminderInTheFrameThatFindsItsSwitchSet) {
    Module world;
    world.manager->PlayRepeatingReminder(world.reminder, 0, 2);
    world.Run(500ms);
    world.manager->stopreminder = true;
    world.Run(TestWorld::kFrame);
    // The switch works once: the frame that obeys it also clears it. Left running, the reminder
    // would start again at 2 s and 4 s, inside the window checked next.
    EXPECT_FALSE(world.manager->stopreminder);
    EXPECT_FALSE(world.manager->reminderPlaying);
    EXPECT_THAT(world.StartsWithin(5s), IsEmpty());
}

TEST(SFXManager, PlaysItsStockClipsOnTheSourceOfItsObject) {
    TestWorld world{"- {id: Panel, AudioSource: {}, SFXManager: {}}"};
    const auto sfx = world.At<SFXManager>("Panel");
    sfx->sfxChime = ToneClip(880, 1s);
    sfx->sfxBuzzer = ToneClip(110, 1s);
    sfx->SFXChime();
    EXPECT_EQ(sfx->sfxAudioSource->clip, sfx->sfxChime);
    sfx->SFXBuzzer();
    EXPECT_EQ(sfx->sfxAudioSource->clip, sfx->sfxBuzzer);
    EXPECT_TRUE(sfx->sfxAudioSource->IsPlaying());
}

}  // namespace
}  // namespace tavik
