/*
 * Checks how the answer to the consent form decides whether ads start and what they are told, and
 * how the form stops the game while it is up. The scripted consent service either settles the
 * matter by itself or asks through the form, whose buttons the tests press. A stored answer is
 * used again on the next launch, and the time scale after the form depends on what the game did
 * before and beneath it.
 */
#include "engine/ui/ui_query.h"
#include "services/consent/consent_manager.h"
#include "services/services_fixture.h"

namespace tindrel {
namespace {

using Mode = ScriptedConsent::Mode;

class ConsentTest : public ServicesFixture {
protected:
    /// With the form up, and the game at that scale beneath it.
    void LaunchToTheForm(float timeScale = 1) {
        scripted.consent.mode = Mode::ASK;
        Boot();
        // Set after the boot but before the form comes up, so that the form meets this scale as
        // the game's own.
        Time::SetScale(timeScale);
        Wait(1);
    }

    // The ad units are handed over when ads are configured, so an empty list means that ads have
    // not started.
    bool AdsStarted() const { return !scripted.ads.Configured().adUnitIds.empty(); }
};

TEST_F(ConsentTest, TheAnswerAndTheRemoteSwitchDecideAndAdsAreToldTheTruth) {
    struct Case {
        Mode mode;
        const char* remoteSwitch;
        bool startsAds;
        bool isToldConsent;
    };
    // A failed consent request still starts ads, but they are told there is no consent. A refusal
    // keeps them off, and so does the remote switch even after the player has accepted.
    for (const Case& with : {Case{Mode::ERROR, "true", true, false}, Case{Mode::FORM_ERROR, "true", true, false},
                             Case{Mode::REFUSE, "true", false, false}, Case{Mode::ACCEPT, "true", true, true},
                             Case{Mode::ACCEPT, "false", false, false}}) {
        SCOPED_TRACE(static_cast<int>(with.mode));
        scripted.consent.mode = with.mode;
        scripted.remote.values["hien_qc"] = with.remoteSwitch;
        Launch();
        EXPECT_EQ(AdsStarted(), with.startsAds);
        EXPECT_EQ(scripted.ads.Configured().hasUserConsent, with.isToldConsent);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ConsentTest, TheFormHoldsTheGameAndAdsUntilItIsAnsweredAndIsShownOnce) {
    for (const bool accepts : {true, false}) {
        // Forgets the answer stored by the first pass; otherwise the form would not come up in the
        // second.
        store.SetInt("PrivacyConsent", -1);
        LaunchToTheForm();
        // The form, its pause and its hold on the input have to outlive a change of scene.
        World::Get().ReplaceScene([](Node&) {});
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(UiQuery::IsOverUi({1, 1}));
        EXPECT_FALSE(AdsStarted());

        Press(accepts ? "ConsentFormView.OnClickAccept" : "ConsentFormView.OnClickDecline");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(UiQuery::IsOverUi({1, 1}));
        EXPECT_EQ(AdsStarted(), accepts);

        // The service would still ask, but the stored answer settles it: no form, and ads as
        // decided before.
        Launch();
        EXPECT_FALSE(UiQuery::IsOverUi({1, 1}));
        EXPECT_EQ(AdsStarted(), accepts);
    }
}

TEST_F(ConsentTest, APauseFromBeforeTheFormOutlastsIt) {
    LaunchToTheForm(0);
    Press("ConsentFormView.OnClickAccept");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ConsentTest, APauseThatEndedUnderTheFormDoesNotComeBack) {
    LaunchToTheForm(0);
    // The game resumes beneath the form. Putting back the 0 found when the form opened would pause
    // it again.
    Time::SetScale(1);
    Press("ConsentFormView.OnClickAccept");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsentTest, DebugSettingsAndTheCallersHooksArePassedOn) {
    Launch();
    std::string calls;
    NewNode()
        .Add<ConsentManager>(ConsentManager::Parts{.isDebug = true, .testDeviceIds = {"abc"}})
        .InitConsent([&] { calls += "done"; }, [&] { calls += "pause "; }, [&] { calls += "resume "; });
    Step();
    // The game is resumed before the caller hears that consent is settled.
    EXPECT_EQ(calls, "pause resume done");
    // The first request is the one the launch made, without debug settings; the last comes from
    // the manager added here.
    EXPECT_FALSE(scripted.consent.requests.front().debug);
    EXPECT_THAT(scripted.consent.requests.back().debug.value().testDeviceIds, testing::ElementsAre("abc"));
}

}  // namespace
}  // namespace tindrel
